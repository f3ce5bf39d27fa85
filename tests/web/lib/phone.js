// SPDX-License-Identifier: MIT
// Debian's Chromium, headless, as a phone held upright: 412 x 915 CSS pixels
// at 2.625 device pixels each, touch, mobile. Touches go through the DevTools
// protocol's Input.dispatchTouchEvent, as a finger's would.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.TOCKLARK_CHROMIUM || '/usr/bin/chromium';
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: false };
const PHONE_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/120.0.0.0 Mobile Safari/537.36';
const SHOTS = process.env.TOCKLARK_WEB_SHOTS || path.join(__dirname, '..', 'shots');

function chromiumArgs() {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-features=Translate,MediaRouter',
    '--autoplay-policy=no-user-gesture-required', '--mute-audio',
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling',
    '--disable-backgrounding-occluded-windows',
    // Nothing leaves the machine: every name but loopback's is unknown (a tab
    // the game opens shows the browser's error page at its address).
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost',
  ];
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

class Phone {
  // popupBlocking: Chromium's popup blocker on, as in a phone's browser (a
  // new tab then needs the player's gesture).
  static async open({ profile, popupBlocking = false } = {}) {
    const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'tocklark-chromium-'));
    const browser = await puppeteer.launch({
      executablePath: CHROMIUM,
      headless: true,
      userDataDir,
      args: chromiumArgs(),
      ignoreDefaultArgs: popupBlocking ? ['--disable-popup-blocking'] : [],
      defaultViewport: PHONE,
      protocolTimeout: 120000,
    });
    const phone = new Phone(browser, userDataDir, !profile);
    phone.page = (await browser.pages())[0] || await browser.newPage();
    await phone.page.emulate({ viewport: PHONE, userAgent: PHONE_UA });
    phone.cdp = await phone.page.createCDPSession();
    phone.console = [];
    phone.page.on('console', (m) => phone.console.push(`${m.type()}: ${m.text()}`));
    phone.page.on('pageerror', (e) => phone.console.push(`pageerror: ${e.message}`));
    return phone;
  }

  constructor(browser, userDataDir, ownsProfile) {
    this.browser = browser;
    this.userDataDir = userDataDir;
    this.ownsProfile = ownsProfile;
  }

  async close() {
    await this.browser.close().catch(() => {});
    if (this.ownsProfile) fs.rmSync(this.userDataDir, { recursive: true, force: true });
  }

  async goto(url) {
    await this.page.goto(url, { waitUntil: 'load', timeout: 60000 });
  }

  // The game's snapshot (window.tocklark.state()), or null before it runs.
  async state() {
    return this.page.evaluate(() => (window.tocklark && window.tocklark.state) ? window.tocklark.state() : null);
  }

  // Polls the snapshot until check(state) is true; the last snapshot otherwise
  // goes into the error.
  async waitForState(check, { timeout = 60000, what = 'the game state', interval = 100 } = {}) {
    const end = Date.now() + timeout;
    let last = null;
    for (;;) {
      try {
        last = await this.state();
        if (last && check(last)) return last;
      } catch (e) {
        last = { error: e.message };
      }
      if (Date.now() > end) {
        const ui = last && last.ui ? JSON.stringify(last.ui).slice(0, 1500) : JSON.stringify(last).slice(0, 500);
        throw new Error(`timed out waiting for ${what}; last ui: ${ui}`);
      }
      await new Promise((r) => setTimeout(r, interval));
    }
  }

  async touch(type, x, y) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: type === 'touchEnd' || type === 'touchCancel' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
  }

  async frames(n) {
    await this.page.evaluate((count) => new Promise((done) => {
      let left = count;
      const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), n);
  }

  // A press and release at [x, y] (CSS pixels), a few frames apart.
  async tapAt(x, y) {
    await this.touch('touchStart', x, y);
    await this.frames(3);
    await this.touch('touchEnd', x, y);
    await this.frames(2);
  }

  // Taps the shown target NAME at the centre the page reports for it, once
  // it has stood still for two snapshots.
  async tap(name, { timeout = 60000 } = {}) {
    let before = null;
    const s = await this.waitForState((st) => {
      const r = st.ui && st.ui.buttonRects && st.ui.buttonRects[name];
      if (!r) { before = null; return false; }
      const still = before && before[0] === r[0] && before[1] === r[1];
      before = r;
      return still;
    }, { timeout, what: `the target ${name}`, interval: 150 });
    const [x, y] = s.ui.buttonRects[name];
    await this.tapAt(x, y);
    return [x, y];
  }

  // Press, move in steps (one a frame) and release.
  async drag(x1, y1, x2, y2, { steps = 10, holdFrames = 0 } = {}) {
    await this.touch('touchStart', x1, y1);
    await this.frames(2);
    for (let i = 1; i <= steps; ++i) {
      await this.touch('touchMove', x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps);
      await this.frames(1);
    }
    if (holdFrames) await this.frames(holdFrames);
    await this.touch('touchEnd', x2, y2);
    await this.frames(2);
  }

  async screenshot(name) {
    fs.mkdirSync(SHOTS, { recursive: true });
    const file = path.join(SHOTS, `${name}.png`);
    // The loading screen fades out over the game's first frames.
    await this.page.waitForFunction(() => {
      const box = document.getElementById('loading');
      return !box || box.classList.contains('gone') || box.style.display === 'none';
    }, { timeout: 5000 }).catch(() => {});
    await this.page.screenshot({ path: file });
    return file;
  }
}

module.exports = { Phone, PHONE, SHOTS };
