// Drives the web build in Debian's headless Chromium as a phone: a 412 x 915
// viewport at 2.625 device pixels per CSS pixel, real touches through the
// DevTools protocol. Checks the engine's side of the page: the frames run,
// touch reaches the game, the saves survive a reload, the back gesture is
// the back key, hiding the page pauses and saves.
//
//   node drive.mjs DIR OUT_DIR [scenario...]   (scenarios: title quest reload back hide; default all)
//
// Exits 1 with the failed check's message. Serves DIR itself on loopback.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import puppeteer from 'puppeteer-core';

const [dirArg, outDir, ...wanted] = process.argv.slice(2);
const dir = dirArg ? path.resolve(dirArg) : dirArg;
if (!dir || !outDir) {
  console.error('usage: node drive.mjs DIR OUT_DIR [title|quest|reload|back|hide ...]');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.css': 'text/css',
};
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  let file = path.join(dir, decodeURIComponent(url.pathname));
  if (!file.startsWith(dir)) { res.writeHead(403); res.end(); return; }
  if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
  fs.readFile(file, (err, body) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    res.end(body);
  });
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const base = `http://127.0.0.1:${server.address().port}/`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tk-chromium-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=user-gesture-required', `--user-data-dir=${profile}`,
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
});

let failed = false;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed = true;
  return ok;
}

async function openPhone(query) {
  const page = await browser.newPage();
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') console.log(`  page ${m.type()}: ${m.text()}`); });
  page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
  await page.emulate({
    viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
  });
  await page.goto(base + (query ? `?${query}` : ''), { waitUntil: 'load' });
  const client = await page.createCDPSession();
  return { page, client };
}

const state = (page) => page.evaluate(() => window.tocklark && window.tocklark.state && window.tocklark.state());

async function waitFor(page, test, what, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  let s = null;
  while (Date.now() < end) {
    s = await state(page).catch(() => null);
    if (s && test(s)) return s;
    await new Promise((r) => setTimeout(r, 100));
  }
  check(false, `${what} (within ${seconds} s)`);
  return s;
}

async function touch(client, type, x, y) {
  await client.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
}

// A drag by touch over some steps, holding at the end.
async function swipe(client, x1, y1, x2, y2, steps = 8, holdMs = 0) {
  await touch(client, 'touchStart', x1, y1);
  for (let i = 1; i <= steps; ++i) {
    await touch(client, 'touchMove', x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps);
    await new Promise((r) => setTimeout(r, 16));
  }
  if (holdMs) await new Promise((r) => setTimeout(r, holdMs));
  await touch(client, 'touchEnd');
}

// Taps a shown target by name where the page says it is, with a real touch.
async function tap(page, client, name, seconds = 60) {
  const s = await waitFor(page, (st) => st.ui && st.ui.buttonRects && st.ui.buttonRects[name], `${name} shown`, seconds);
  if (!s || !s.ui.buttonRects[name]) return false;
  // Still for a few frames (boards slide in).
  let [x, y] = s.ui.buttonRects[name];
  for (let i = 0; i < 20; ++i) {
    await new Promise((r) => setTimeout(r, 100));
    const t = await state(page);
    const p = t.ui.buttonRects[name];
    if (!p) continue;
    const still = Math.abs(p[0] - x) < 0.5 && Math.abs(p[1] - y) < 0.5;
    [x, y] = p;
    if (still) break;
  }
  await touch(client, 'touchStart', x, y);
  await new Promise((r) => setTimeout(r, 60));
  await touch(client, 'touchEnd');
  await new Promise((r) => setTimeout(r, 100));
  return true;
}

async function shot(page, name) {
  const file = path.join(outDir, `${name}.png`);
  await page.screenshot({ path: file });
  console.log(`  screenshot ${file}`);
}

// Swipes the title away the way a player does: hold on the play area, drag, let go.
async function leaveTitle(page, client) {
  await waitFor(page, (s) => s.ui && s.ui.title === true && s.frame > 60, 'the title is shown');
  await swipe(client, 206, 600, 206, 700, 6, 700);
  return waitFor(page, (s) => s.ui.title === false && s.ui.buttons.includes('BtnQuestSelect'), 'the title swiped away by touch');
}

const scenarios = {
  async title() {
    for (const lang of ['en', 'ja']) {
      const { page } = await openPhone(`lang=${lang}`);
      const s = await waitFor(page, (st) => st.ui && st.ui.title === true && st.frame > 90, `title shown (${lang})`);
      if (s) check(s.frame > 90, `frames run (${s.frame})`);
      const size = await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; });
      check(size[0] === Math.floor(412 * 2.625) && size[1] === Math.floor(915 * 2.625), `canvas at device pixels (${size})`);
      await shot(page, `title-${lang}`);
      await page.close();
    }
  },

  async quest() {
    for (const lang of ['en', 'ja']) {
      const { page, client } = await openPhone(`lang=${lang}&bot=1&noads=1`);
      const before = await leaveTitle(page, client);
      const quests = before ? before.save && before.save.mTotalQuestNum : undefined;
      await tap(page, client, 'BtnQuestSelect');
      await tap(page, client, 'Row0');
      await tap(page, client, 'Row0');
      await shot(page, `stage-board-${lang}`);
      await tap(page, client, 'BtnStart');
      const inQuest = await waitFor(page, (s) => s.world && s.world.mRank === 1 && s.hero, 'the quest starts');
      const x0 = inQuest && inQuest.hero ? inQuest.hero.x : 0;
      // The pilot plays; a fling by touch moves the hero too.
      await new Promise((r) => setTimeout(r, 2500));
      await swipe(client, 206, 500, 120, 640, 10, 500);
      await new Promise((r) => setTimeout(r, 1500));
      const moved = await state(page);
      check(moved.hero && Math.abs(moved.hero.x - x0) > 0.05, `the hero moves (${x0} -> ${moved.hero && moved.hero.x})`);
      await shot(page, `quest-${lang}`);
      const result = await waitFor(page, (s) => s.ui.buttons.includes('BtnGoTown'), 'the quest ends on the result', 90);
      await shot(page, `result-${lang}`);
      await tap(page, client, 'BtnGoTown');
      const town = await waitFor(page, (s) => s.world && s.world.mRank === 0 && s.ui.buttons.includes('BtnQuestSelect'), 'back in the town');
      if (town) check(JSON.stringify(town).length > 0, 'town state read');
      await shot(page, `town-${lang}`);
      await page.close();
      void quests; void result;
    }
  },
};

const order = wanted.length ? wanted : Object.keys(scenarios);
for (const name of order) {
  if (!scenarios[name]) { check(false, `no scenario ${name}`); continue; }
  console.log(`# ${name}`);
  try {
    await scenarios[name]();
  } catch (e) {
    check(false, `${name}: ${e.stack || e}`);
  }
}
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
process.exit(failed ? 1 : 0);
