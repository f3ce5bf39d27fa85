// Drives the web build in Debian's headless Chromium as a phone: a 412 x 915
// viewport at 2.625 device pixels per CSS pixel, real touches through the
// DevTools protocol. Checks the engine's side of the page: the frames run,
// touch reaches the game, the saves survive a reload, the back gesture is
// the back key, hiding the page pauses and saves.
//
//   node drive.mjs DIR OUT_DIR [scenario...]   (default: every scenario, see `scenarios` below)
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
  console.error('usage: node drive.mjs DIR OUT_DIR [scenario ...]');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.css': 'text/css',
};
// The ranking server's API (/1/...) is passed through to a local
// tocklark-server when one runs (the ranking scenario): the game's origin
// and the API's are then one, with no cross-origin requests.
let apiPort = 0;
function proxy(req, res) {
  const out = http.request({ host: '127.0.0.1', port: apiPort, path: req.url, method: req.method, headers: req.headers }, (answer) => {
    res.writeHead(answer.statusCode, answer.headers);
    answer.pipe(res);
  });
  out.on('error', () => { res.writeHead(502); res.end(); });
  req.pipe(out);
}
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  if (apiPort && url.pathname.startsWith('/1/')) { proxy(req, res); return; }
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

// Each scenario has a browser context of its own: its own saves (kept in
// IndexedDB across its reloads and tabs), none of another scenario's.
let context = null;
async function openPhone(query) {
  const page = await context.newPage();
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
  return waitFor(page, (s) => s.ui.title === false && s.ui.menu && s.ui.menu.open, 'the title swiped away by touch');
}

// A new save, the title swiped away, rank 1 stage 1 by touch, a fling by
// touch, the quest to its end, the result, the town. Returns the town's state.
async function playOneQuest(page, client, tag, bot) {
  await leaveTitle(page, client);
  await tap(page, client, 'BtnQuestSelect');
  await tap(page, client, 'Row0');
  await tap(page, client, 'Row0');
  await shot(page, `stage-board-${tag}`);
  await tap(page, client, 'BtnStart');
  const inQuest = await waitFor(page, (s) => s.world && s.world.mRank === 1 && s.hero && s.hero.mState !== undefined && s.world.mQuestTimer > 0, 'the quest starts');
  await new Promise((r) => setTimeout(r, 2000));
  const x0 = (await state(page)).hero.x;
  // Press, pull back and hold: the release flings the hero the other way.
  await swipe(client, 206, 520, 110, 640, 10, 450);
  await new Promise((r) => setTimeout(r, 600));
  const moved = await state(page);
  check(moved.hero && Math.abs(moved.hero.x - x0) > 0.05, `the hero moves by touch (${x0} -> ${moved.hero && moved.hero.x})`);
  await shot(page, `quest-${tag}`);
  await waitFor(page, (s) => s.ui.buttons.includes('BtnGoTown'), 'the quest ends on the result', 90);
  await new Promise((r) => setTimeout(r, 1500));
  await shot(page, `result-${tag}`);
  await tap(page, client, 'BtnGoTown');
  const town = await waitFor(page, (s) => s.world && s.world.mRank === 0 && s.ui.buttons.includes('BtnQuestSelect'), 'back in the town');
  await new Promise((r) => setTimeout(r, 2000));
  await shot(page, `town-${tag}`);
  void inQuest; void bot;
  return (await state(page)) || town;
}

// Puts a star file made by a desktop career into the browser's saves and
// reloads (a new save's beginner menu has no ranking button).
async function useDesktopStars(page, starFile) {
  const stars = fs.readFileSync(starFile).toString('base64');
  const stored = await page.evaluate((b64) => new Promise((done) => {
    const FS = window.tocklark.module.FS;
    FS.writeFile('/save/tklark_star.bytes', Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
    FS.syncfs(false, (err) => done(!err));
  }), stars);
  check(stored, 'the desktop career\'s stars stored in the browser');
  await page.reload({ waitUntil: 'load' });
  const again = await waitFor(page, (st) => st.ui && st.ui.title === true && st.frame > 30, 'the game starts with the stars');
  check(again && again.ui.menu && again.ui.menu.beginner === false, 'the town menu is no longer the beginner\'s');
}

function desktopBuild() {
  const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
  return process.env.TOCKLARK_BUILD || path.join(root, 'build');
}

const scenarios = {
  // With no server the ranking is kept in SQLite inside the browser's storage.
  async localranking() {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tk-weblocal-'));
    const { spawnSync } = await import('node:child_process');
    spawnSync(path.join(desktopBuild(), 'tocklark'), ['--headless', '--autoplay', '3', '--seed', '1', '--data-dir', work], { timeout: 60000 });
    const { page, client } = await openPhone('lang=ja&noads=1');
    await waitFor(page, (st) => st.ui && st.ui.title === true && st.frame > 30, 'the game starts');
    await useDesktopStars(page, path.join(work, 'tklark_star.bytes'));
    await leaveTitle(page, client);
    await tap(page, client, 'BtnTownPage');
    await tap(page, client, 'BtnRanking');
    const listed = await waitFor(page, (s) => s.ui.ranking && s.ui.ranking.rows.length === 1, 'the local ranking lists the player', 20);
    await new Promise((r) => setTimeout(r, 1000));
    await shot(page, 'ranking-local-ja');
    const flushed = await page.waitForFunction(() => window.tocklark.savesFlushed(), { timeout: 20000 }).then(() => true, () => false);
    check(flushed && !!listed, 'the saves flushed');
    // The store is written behind the data folder's back: the late flush takes it.
    await new Promise((r) => setTimeout(r, 11000));
    await page.reload({ waitUntil: 'load' });
    await waitFor(page, (st) => st.ui && st.frame > 10, 'the game starts again');
    const size = await page.evaluate(() => { try { return window.tocklark.module.FS.stat('/save/ranking_store.sqlite').size; } catch (e) { return -1; } });
    check(size > 0, `the local ranking store is kept in the browser (${size} bytes)`);
    await page.close();
    fs.rmSync(work, { recursive: true, force: true });
  },

  // Only the first finger plays: a second finger's fling does nothing while
  // the first one rests; sound starts with the first touch.
  async fingers() {
    const { page, client } = await openPhone('lang=en&noads=1');
    await waitFor(page, (st) => st.ui && st.ui.title === true && st.frame > 60, 'the title is shown');
    // Headless Chromium lets sound start without a gesture; a phone's does
    // not: the context is held as a phone holds it until the first touch.
    const before = await page.evaluate(async () => {
      const a = window.tocklark.module.SDL2;
      if (!a || !a.audioContext) return 'none';
      await a.audioContext.suspend();
      return a.audioContext.state;
    });
    check(before === 'suspended', `sound held before any touch (${before})`);
    const point = (id, x, y) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 });
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(1, 100, 300)] });
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(1, 100, 300), point(2, 206, 600)] });
    for (let i = 1; i <= 8; ++i) {
      await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point(1, 100, 300), point(2, 206, 600 + 12 * i)] });
      await new Promise((r) => setTimeout(r, 16));
    }
    await new Promise((r) => setTimeout(r, 700));
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [point(1, 100, 300)] });
    await new Promise((r) => setTimeout(r, 200));
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await new Promise((r) => setTimeout(r, 1500));
    const s1 = await state(page);
    check(s1.ui.title === true, 'a second finger\'s fling leaves the title as it is');
    const after = await page.evaluate(() => { const a = window.tocklark.module.SDL2; return a && a.audioContext ? a.audioContext.state : 'none'; });
    check(after === 'running', `sound starts on the first touch (${before} -> ${after})`);
    // The same fling by the first finger alone swipes the title away.
    await leaveTitle(page, client);
    await page.close();
  },

  // A desktop browser: the mouse is the finger.
  async mouse() {
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.goto(base + '?lang=en&noads=1', { waitUntil: 'load' });
    await waitFor(page, (st) => st.ui && st.ui.title === true && st.frame > 60, 'the title is shown');
    const size = await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; });
    check(size[0] === 1280 && size[1] === 800, `the canvas fills the window (${size})`);
    await page.mouse.move(640, 500);
    await page.mouse.down();
    for (let i = 1; i <= 8; ++i) { await page.mouse.move(640, 500 + 8 * i); await new Promise((r) => setTimeout(r, 16)); }
    await new Promise((r) => setTimeout(r, 700));
    await page.mouse.up();
    await waitFor(page, (st) => st.ui.title === false && st.ui.menu && st.ui.menu.open, 'the title swiped away by the mouse');
    const s = await waitFor(page, (st) => st.ui.buttonRects.BtnQuestSelect, 'the quest button shown');
    await new Promise((r) => setTimeout(r, 800));
    const [x, y] = (await state(page)).ui.buttonRects.BtnQuestSelect;
    await page.mouse.click(x, y);
    await waitFor(page, (st) => st.ui.popup && st.ui.popup.list !== undefined, 'a click opens the quest list');
    await shot(page, 'desktop-mouse');
    void s;
    await page.close();
  },

  // A record uploaded by the desktop game to a local server is listed by the
  // browser's ranking popup (the browser's fetch, signed by its own HMAC).
  async ranking() {
    const bin = desktopBuild();
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tk-webrank-'));
    const keys = { TOCKLARK_APP_KEY: 'web-app-key', TOCKLARK_CLIENT_KEY: 'web-client-key' };
    const { spawn, spawnSync } = await import('node:child_process');
    const srv = spawn(path.join(bin, 'tocklark-server'), ['--db', `sqlite:${work}/ranking.db`, '--listen', '127.0.0.1:0', '--threads', '2'],
      { env: { ...process.env, ...keys }, stdio: ['ignore', 'pipe', 'pipe'] });
    let said = '';
    srv.stdout.on('data', (d) => { said += d; });
    srv.stderr.on('data', (d) => { said += d; });
    for (let i = 0; i < 100 && !/:(\d+)/.test(said); ++i) await new Promise((r) => setTimeout(r, 100));
    const m = said.match(/127\.0\.0\.1:(\d+)/) || said.match(/port (\d+)/);
    if (!check(!!m, `the local ranking server runs (${said.trim()})`)) { srv.kill(); return; }
    apiPort = Number(m[1]);
    try {
      // The desktop game uploads its record there.
      const script = path.join(work, 'desktop.txt');
      // A star on the first stage (the beginner's menu has no ranking button), then the upload.
      spawnSync(path.join(bin, 'tocklark'), ['--headless', '--autoplay', '3', '--seed', '1', '--data-dir', path.join(work, 'desktop')],
        { env: { ...process.env, ...keys }, timeout: 60000 });
      fs.writeFileSync(script, '150 down 270 600\n+2 move 270 700\n+40 up 270 700\n+1 tap BtnTownPage\n+10 tap BtnRanking\n+1 wait net\n+30 wait net\n+10 quit\n');
      const desk = spawnSync(path.join(bin, 'tocklark'), ['--headless', '--data-dir', path.join(work, 'desktop'), '--ranking-server',
        `http://127.0.0.1:${apiPort}`, '--input', script, '--frames', '3000', '--state-json', path.join(work, 'desk.json')],
      { env: { ...process.env, ...keys }, timeout: 120000 });
      const deskState = JSON.parse(fs.readFileSync(path.join(work, 'desk.json'), 'utf8'));
      const deskRows = deskState.ui.ranking ? deskState.ui.ranking.rows : [];
      check(desk.status === 0 && deskRows.length === 1, `the desktop game uploaded and lists its record (${desk.status}, ${JSON.stringify(deskRows)})`);
      // The browser's game, with the same keys and the same server (through its own origin).
      const { page, client } = await openPhone(`lang=en&noads=1&bot=1&server=${encodeURIComponent(base.replace(/\/$/, ''))}&appkey=${keys.TOCKLARK_APP_KEY}&clientkey=${keys.TOCKLARK_CLIENT_KEY}`);
      await waitFor(page, (st) => st.ui && st.ui.title === true && st.frame > 30, 'the game starts');
      // The desktop career's stars (its star file, not its identity) go
      // into the browser's saves, as a player restoring a copy would.
      await useDesktopStars(page, path.join(work, 'desktop', 'tklark_star.bytes'));
      await leaveTitle(page, client);
      await tap(page, client, 'BtnTownPage');
      await tap(page, client, 'BtnRanking');
      const listed = await waitFor(page, (s) => s.ui.ranking && s.ui.ranking.rows.length >= 2 && s.ui.ranking.requestsOut === 0,
        'the browser lists its own record and the desktop\'s', 30);
      if (listed) check(listed.ui.ranking.rows.length === 2, `two records listed (${JSON.stringify(listed.ui.ranking.rows)})`);
      await new Promise((r) => setTimeout(r, 1000));
      await shot(page, 'ranking-en');
      await page.close();
    } finally {
      apiPort = 0;
      srv.kill();
      fs.rmSync(work, { recursive: true, force: true });
    }
  },

  // Another phone's shape: the game fills the page's width at any factor,
  // the bars go above and below.
  async width() {
    const page = await context.newPage();
    await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.goto(base + '?lang=en&noads=1', { waitUntil: 'load' });
    await waitFor(page, (st) => st.ui && st.ui.title === true && st.frame > 60, 'the title is shown');
    const file = path.join(outDir, 'width-390.png');
    await page.screenshot({ path: file });
    // Just inside the left and right edges, half way down, the game's
    // picture, not black bars (the screenshot is in CSS pixels).
    const { execFileSync } = await import('node:child_process');
    const px = (x, y) => execFileSync('convert', [file, '-format', `%[fx:int(255*(r+g+b))]`, '-crop', `1x1+${x}+${y}`, 'info:']).toString();
    const lit = (v) => Number(v) > 30;
    const left = px(1, 422), right = px(388, 422), top = px(195, 2);
    check(lit(left) && lit(right), `the game fills the width (edges ${left}, ${right})`);
    check(!lit(top), `a bar above (${top})`);
    console.log(`  screenshot ${file}`);
    await page.close();
  },

  // The name field takes a phone's keyboard: the page's own text field is
  // focused while the game edits, and what is typed there (a composed
  // Japanese text too) reaches the game once.
  async keyboard() {
    const { page, client } = await openPhone('lang=ja&noads=1');
    await leaveTitle(page, client);
    await tap(page, client, 'BtnOption');
    await tap(page, client, 'InputName');
    const focused = await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'tocklark-text',
      { timeout: 10000 }).then(() => true, () => false);
    check(focused, 'the page\'s text field has the focus (a phone shows its keyboard)');
    const name0 = (await state(page)).save.mPlayerName;
    for (let i = 0; i < [...name0].length; ++i) await page.keyboard.press('Backspace');
    await client.send('Input.insertText', { text: 'Sora' });
    await client.send('Input.imeSetComposition', { text: 'の旅', selectionStart: 2, selectionEnd: 2 });
    await client.send('Input.insertText', { text: 'の旅' });
    await new Promise((r) => setTimeout(r, 300));
    await shot(page, 'keyboard-ja');
    await page.keyboard.press('Enter');
    const s = await waitFor(page, (st) => st.save.mPlayerName === 'Soraの旅', 'the name typed once and kept', 10);
    check(!!s, `the name (${(await state(page)).save.mPlayerName})`);
    const blurred = await page.waitForFunction(() => !document.activeElement || document.activeElement.id !== 'tocklark-text',
      { timeout: 3000 }).then(() => true, () => false);
    check(blurred, 'the text field lets go once the edit ends');
    await page.close();
  },

  // The game's work per frame in the busiest field (stage 2-10, the pilot
  // playing), as the page measures it.
  async speed() {
    const { page } = await openPhone('lang=en&noads=1&bot=1&stage=2:10&seed=1');
    await waitFor(page, (st) => st.world && st.world.mRank === 2 && st.frame > 60, 'the quest in stage 2-10');
    // The new save's hero falls there within seconds: samples from its first four.
    const samples = [];
    for (let i = 0; i < 10; ++i) {
      await new Promise((r) => setTimeout(r, 400));
      samples.push(await page.evaluate(() => window.tocklark.frameWorkMs()));
    }
    const s = await state(page);
    const fps = await page.evaluate(() => new Promise((done) => {
      let n = 0; const t0 = performance.now();
      const step = () => (++n === 120 ? done(120000 / (performance.now() - t0)) : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }));
    samples.sort((a, b) => a - b);
    console.log(`  frame work ms: median ${samples[5].toFixed(2)}, min ${samples[0].toFixed(2)}, max ${samples[9].toFixed(2)}; ${fps.toFixed(1)} frames a second; monsters ${s.monsters ? s.monsters.length : '?'}`);
    check(samples[5] > 0, 'frame work measured');
    await shot(page, 'speed-2-10');
    await page.close();
  },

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

  // Without the pilot in English (the fling is ours alone, the clock ends
  // the quest), with it in Japanese.
  async quest() {
    for (const lang of ['en', 'ja']) {
      const bot = lang === 'ja';
      const { page, client } = await openPhone(`lang=${lang}&noads=1${bot ? '&bot=1' : ''}`);
      await playOneQuest(page, client, lang, bot);
      await page.close();
    }
  },

  // The quest count survives a reload (the saves live in IndexedDB).
  async reload() {
    const { page, client } = await openPhone('lang=en&noads=1&bot=1');
    const first = await waitFor(page, (st) => st.ui && st.ui.title === true && st.save, 'the game starts');
    const before = first ? first.save.mTotalQuestNum : -1;
    const town = await playOneQuest(page, client, 'reload', true);
    const count = town && town.save ? town.save.mTotalQuestNum : -1;
    check(count === before + 1, `one more quest counted (${before} -> ${count})`);
    const flushed = await page.waitForFunction(() => window.tocklark.savesFlushed(), { timeout: 20000 }).then(() => true, () => false);
    check(flushed, 'the saves reached IndexedDB');
    await page.reload({ waitUntil: 'load' });
    const after = await waitFor(page, (s) => s.ui && s.ui.title === true && s.frame > 30, 'the game starts again');
    check(after && after.save && after.save.mTotalQuestNum === count, `the quest count after the reload (${after && after.save && after.save.mTotalQuestNum})`);
    // And once more from a new tab of the same browser (a closed tab).
    await page.close();
    const again = await openPhone('lang=en&noads=1');
    const third = await waitFor(again.page, (s) => s.ui && s.ui.title === true && s.frame > 30, 'the game starts in a new tab');
    check(third && third.save && third.save.mTotalQuestNum === count, `the quest count in a new tab (${third && third.save && third.save.mTotalQuestNum})`);
    await again.page.close();
  },

  // The browser's back closes the topmost popup and stays on the game.
  async back() {
    const { page, client } = await openPhone('lang=en&noads=1');
    await leaveTitle(page, client);
    await tap(page, client, 'BtnQuestSelect');
    const open = await waitFor(page, (s) => s.ui.popup && s.ui.popup.list !== undefined, 'the quest list is open');
    const url = page.url();
    await page.goBack();
    const closed = await waitFor(page, (s) => s.ui.popup === null, 'the back gesture closed the popup', 10);
    check(page.url() === url, 'still on the game page');
    await page.goBack();
    const menu = await waitFor(page, (s) => s.ui.menu && s.ui.menu.open === false, 'a second back closes the menu board', 10);
    await shot(page, 'after-back');
    void open; void closed; void menu;
    await page.close();
  },

  // Hiding the page pauses the game and saves the play time.
  async hide() {
    const { page, client } = await openPhone('lang=en&noads=1');
    await leaveTitle(page, client);
    await new Promise((r) => setTimeout(r, 2500));
    // The page goes to the background as a phone's browser sends it: hidden, then pagehide.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const flushed = await page.waitForFunction(() => window.tocklark.savesFlushed(), { timeout: 20000 }).then(() => true, () => false);
    check(flushed, 'the saves reached IndexedDB on hiding');
    const hidden = await state(page);
    check(hidden.paused === true, `the game is paused while hidden (${hidden.paused})`);
    const played = hidden.save.mTotalPlayTime;
    await page.reload({ waitUntil: 'load' });
    const after = await waitFor(page, (s) => s.ui && s.frame > 10, 'the game starts again');
    check(after && after.save.mTotalPlayTime >= played && played >= 2, `the play time saved on hiding (${played} -> ${after && after.save.mTotalPlayTime})`);
    await page.close();
  },
};

const order = wanted.length ? wanted : Object.keys(scenarios);
for (const name of order) {
  if (!scenarios[name]) { check(false, `no scenario ${name}`); continue; }
  console.log(`# ${name}`);
  context = await browser.createBrowserContext();
  try {
    await scenarios[name]();
  } catch (e) {
    check(false, `${name}: ${e.stack || e}`);
  }
  await context.close();
}
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
process.exit(failed ? 1 : 0);
