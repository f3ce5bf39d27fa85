// SPDX-License-Identifier: MIT
// The game's own share button (the credits' "Share"), pressed by touch on a
// phone: where the browser has a share sheet, the text, the store link and
// the screenshot (a PNG of the game's screen) reach the Web Share API while
// the tap's user activation still holds; where it has none, the web share
// page opens in a new tab. The store and privacy pages open in new tabs.
// Chromium's popup blocker stays on, as on a phone.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { Phone, SHOTS } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { requireBuild } = require('./lib/build');
const { leaveTitle, seedSave, desktopCareer, NATIVE } = require('./lib/game');

const STORE_LINK = 'https://tklk.example/s';
const SHARE_PAGE = 'https://social.example/intent/tweet?';

// navigator.share and canShare faked in the page ('files': files can be
// shared; 'none': no share sheet at all). What the page hands over is kept in
// window.__shared: the text, the link, whether the tap's activation still
// held, and each file's name, type, size, first bytes and PNG size.
async function fakeShare(phone, kind) {
  await phone.page.evaluateOnNewDocument((k) => {
    window.__shared = [];
    if (k === 'none') {
      delete Navigator.prototype.share;
      delete Navigator.prototype.canShare;
      return;
    }
    Navigator.prototype.canShare = function (data) { return !!(data && data.files); };
    Navigator.prototype.share = function (data) {
      const entry = { text: data.text, url: data.url, active: navigator.userActivation.isActive, files: [] };
      window.__shared.push(entry);
      return Promise.all((data.files || []).map(async (f) => {
        const bytes = new Uint8Array(await f.arrayBuffer());
        const view = new DataView(bytes.buffer);
        entry.files.push({ name: f.name, type: f.type, size: f.size,
          head: Array.from(bytes.slice(0, 8)), base64: btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join('')),
          width: bytes.length >= 24 ? view.getUint32(16) : 0, height: bytes.length >= 24 ? view.getUint32(20) : 0 });
        // What the picture shows: the share of its pixels that are not black.
        const bitmap = await createImageBitmap(f);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        const px = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
        let lit = 0;
        for (let i = 0; i < px.length; i += 4) if (px[i] + px[i + 1] + px[i + 2] > 48) ++lit;
        entry.files[entry.files.length - 1].lit = lit / (px.length / 4);
      })).then(() => { entry.done = true; });
    };
  }, kind);
}

// The web addresses of the tabs the page opens (nothing leaves the machine:
// they show the browser's error page at their address).
function watchTabs(phone) {
  const urls = [];
  const game = phone.page.target();
  const note = (target) => {
    if (target !== game && target.type() === 'page' && target.url() !== 'about:blank') urls.push(target.url());
  };
  phone.browser.on('targetcreated', note);
  phone.browser.on('targetchanged', note);
  return urls;
}

// Waits (by the clock: the game's page stops drawing while a new tab is in
// front) until a tab's address passes check; then closes the other tabs and
// brings the game back to the front. The address, or undefined.
async function waitForTab(phone, tabs, check, ms = 20000) {
  const end = Date.now() + ms;
  while (!tabs.some(check) && Date.now() < end) await new Promise((r) => setTimeout(r, 100));
  for (const p of await phone.browser.pages()) if (p !== phone.page) await p.close();
  await phone.page.bringToFront();
  return tabs.find(check);
}

async function openCredits(phone, server, lang) {
  await phone.goto(`${server.url}?lang=${lang}&noads=1`);
  await leaveTitle(phone);
  await phone.tap('BtnTownPage');
  await phone.tap('BtnCredit');
  await phone.waitForState((s) => s.ui.buttonRects && s.ui.buttonRects.BtnTweet, { what: 'the credits' });
}

// A desktop career's save (the credits are on the town's second page, shown
// past the first stages), one for all the tests.
let careerDir = null;
function career() {
  if (!careerDir) {
    careerDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tocklark-share-career-'));
    desktopCareer(careerDir, 3);
    for (const f of ['ranking_store.sqlite', 'debug.log']) fs.rmSync(path.join(careerDir, f), { force: true });
    process.on('exit', () => fs.rmSync(careerDir, { recursive: true, force: true }));
  }
  return careerDir;
}

async function open(t, kind) {
  const server = await startStaticServer(requireBuild());
  const phone = await Phone.open({ popupBlocking: true });
  t.after(async () => { await phone.close(); await server.close(); });
  await fakeShare(phone, kind);
  await seedSave(phone, career());
  return { server, phone };
}

const SKIP = { skip: !fs.existsSync(path.join(NATIVE, 'tocklark')) && `no native build at ${NATIVE}` };

test('the share button hands the text, the store link and the screenshot to the browser (en)', SKIP, async (t) => {
  const { server, phone } = await open(t, 'files');
  const tabs = watchTabs(phone);
  await openCredits(phone, server, 'en');
  await phone.screenshot('share-credits-en');
  await phone.tap('BtnTweet');
  await phone.page.waitForFunction(() => window.__shared.length > 0 && window.__shared[0].done, { timeout: 30000 });
  const shared = await phone.page.evaluate(() => window.__shared);
  assert.equal(shared.length, 1, JSON.stringify(shared));
  const [s] = shared;
  assert.equal(s.text, '#Tocklark [DL]');
  assert.equal(s.url, STORE_LINK);
  assert.equal(s.active, true, 'shared while the tap still counts as the player\'s gesture');
  assert.equal(s.files.length, 1, 'the screenshot goes with it');
  const [f] = s.files;
  assert.equal(f.name, 'tocklark.png');
  assert.equal(f.type, 'image/png');
  assert.deepEqual(f.head, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG');
  assert.ok(f.size > 1000, `a real picture, ${f.size} bytes`);
  assert.ok(f.width >= 270 && f.height > f.width, `the upright game screen, ${f.width} x ${f.height}`);
  // The game's screen, not the cleared canvas: the credits fill most of it
  // (only the bars above and below the game are black).
  assert.ok(f.lit > 0.5, `the picture shows the game: ${(f.lit * 100).toFixed(1)} % of it not black`);
  fs.mkdirSync(SHOTS, { recursive: true });
  fs.writeFileSync(path.join(SHOTS, 'share-picture-en.png'), Buffer.from(f.base64, 'base64'));
  const log = await phone.page.evaluate(() => window.tocklark.shareLog);
  assert.deepEqual(log.map((e) => [e.kind, e.file, e.result]), [['share', true, 'shared']]);
  assert.deepEqual(tabs, [], 'no share page when the share sheet took it');
  // The game goes on: the credits are still there and the button works again.
  await phone.frames(90);
  await phone.tap('BtnTweet');
  await phone.page.waitForFunction(() => window.__shared.length === 2 && window.__shared[1].done, { timeout: 30000 });
});

test('without a share sheet the share button opens the web share page in a new tab (ja)', SKIP, async (t) => {
  const { server, phone } = await open(t, 'none');
  const tabs = watchTabs(phone);
  await openCredits(phone, server, 'ja');
  await phone.screenshot('share-credits-ja');
  await phone.tap('BtnTweet');
  const page = await waitForTab(phone, tabs, (u) => u.startsWith(SHARE_PAGE));
  assert.ok(page, `the share page in a new tab: ${JSON.stringify(tabs)}`);
  const q = new URL(page).searchParams;
  assert.equal(q.get('url'), STORE_LINK);
  assert.equal(q.get('hashtags'), 'トクラーク');
  assert.match(q.get('text'), /^\[暇時間\]/);
  const log = await phone.page.evaluate(() => window.tocklark.shareLog);
  assert.deepEqual(log.map((e) => [e.kind, e.result]), [['share', 'unsupported'], ['open', 'opened']]);
  assert.equal(await phone.page.evaluate(() => window.__shared.length), 0);
});

test('the store and privacy buttons open their pages in new tabs', SKIP, async (t) => {
  const { server, phone } = await open(t, 'files');
  const tabs = watchTabs(phone);
  await openCredits(phone, server, 'en');
  for (const [button, url] of [['BtnCheckUpdate', 'https://store.example/app/tocklark'],
    ['BtnPrivacyPolicy', 'https://tocklark.example/privacy/']]) {
    // Pressed and let go by touch; the tab opens as the finger lifts, and the
    // game's page stops drawing behind it.
    const [x, y] = (await phone.state()).ui.buttonRects[button];
    await phone.touch('touchStart', x, y);
    await phone.frames(3);
    await phone.touch('touchEnd', x, y);
    assert.ok(await waitForTab(phone, tabs, (u) => u === url), `${button} opens ${url}: ${JSON.stringify(tabs)}`);
  }
  const log = await phone.page.evaluate(() => window.tocklark.shareLog);
  assert.deepEqual(log.map((e) => [e.kind, e.result]), [['open', 'opened'], ['open', 'opened']]);
  // The game's page stays where it was.
  assert.ok(phone.page.url().startsWith(server.url));
});
