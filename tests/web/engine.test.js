// SPDX-License-Identifier: MIT
// The engine's side of the page, on a phone: only the first finger plays and
// sound starts with the first touch; hiding the page pauses the game and
// puts its saves into IndexedDB; with no ranking server the ranking is kept
// in SQLite inside the browser's storage.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Phone } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { requireBuild } = require('./lib/build');

const NATIVE = process.env.TOCKLARK_NATIVE_BUILD || path.join(__dirname, '..', '..', 'build');

async function open(t, query) {
  const server = await startStaticServer(requireBuild());
  const phone = await Phone.open();
  t.after(async () => { await phone.close(); await server.close(); });
  await phone.goto(`${server.url}?${query}`);
  await phone.waitForState((s) => s.ui && s.ui.title === true && s.frame > 60, { what: 'the title' });
  return { phone, server };
}

const audioState = (phone) => phone.page.evaluate(() => {
  const sdl = window.tocklark.module.SDL2;
  return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
});

const savesFlushed = (phone) => phone.page.waitForFunction(() => window.tocklark.savesFlushed(), { timeout: 20000 });

test('a second finger does not play, and sound starts on the first touch', async (t) => {
  const { phone } = await open(t, 'lang=en&noads=1');
  // A phone's browser holds sound until a gesture (this Chromium would not).
  await phone.page.evaluate(() => window.tocklark.module.SDL2.audioContext.suspend());
  assert.equal(await audioState(phone), 'suspended');

  const point = (id, x, y) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 });
  const send = (type, touchPoints) => phone.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  // The first finger rests; the second makes the fling that swipes the title.
  await send('touchStart', [point(1, 100, 300)]);
  await send('touchStart', [point(1, 100, 300), point(2, 206, 600)]);
  for (let i = 1; i <= 8; ++i) {
    await send('touchMove', [point(1, 100, 300), point(2, 206, 600 + 12 * i)]);
    await phone.frames(1);
  }
  await phone.frames(40);
  await send('touchEnd', [point(1, 100, 300)]);
  await phone.frames(5);
  await send('touchEnd', []);
  await phone.frames(60);
  assert.equal((await phone.state()).ui.title, true, 'the title stays');
  assert.equal(await audioState(phone), 'running', 'sound runs after the first touch');

  // The same fling by one finger swipes it away.
  await phone.drag(206, 600, 206, 700, { steps: 6, holdFrames: 40 });
  await phone.waitForState((s) => s.ui.title === false, { what: 'the title swiped by one finger' });
});

test('hiding the page pauses the game and saves it into IndexedDB', async (t) => {
  const { phone, server } = await open(t, 'lang=en&noads=1');
  await phone.drag(206, 600, 206, 700, { steps: 6, holdFrames: 40 });
  await phone.waitForState((s) => s.ui.title === false, { what: 'the town' });
  // A few seconds of play time.
  await phone.waitForState((s) => s.save.mTotalPlayTime >= 3, { what: 'three seconds played' });
  // The page goes to the background as a phone's browser sends it away.
  await phone.page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await savesFlushed(phone);
  const hidden = await phone.state();
  assert.equal(hidden.paused, true, 'paused while hidden');
  const played = hidden.save.mTotalPlayTime;
  // The once-a-second tick stands still with the rest of the game.
  await new Promise((r) => setTimeout(r, 2500));
  assert.equal((await phone.state()).save.mTotalPlayTime, played, 'no play time counted while hidden');

  await phone.goto(`${server.url}?lang=en&noads=1`);
  const again = await phone.waitForState((s) => s.ui && s.frame > 10, { what: 'the game again' });
  assert.ok(again.save.mTotalPlayTime >= played, `play time kept (${played} -> ${again.save.mTotalPlayTime})`);
  assert.equal(again.paused, false);
});

test('with no server the ranking is kept in the browser', async (t) => {
  // A desktop career's stars (the beginner's menu has no ranking button).
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tocklark-web-local-'));
  t.after(() => fs.rmSync(work, { recursive: true, force: true }));
  const career = spawnSync(path.join(NATIVE, 'tocklark'), ['--headless', '--autoplay', '3', '--seed', '1', '--data-dir', work],
    { timeout: 60000 });
  assert.equal(career.status, 0, String(career.stderr));

  const { phone, server } = await open(t, 'lang=ja&noads=1');
  const stars = fs.readFileSync(path.join(work, 'tklark_star.bytes')).toString('base64');
  const stored = await phone.page.evaluate((b64) => new Promise((done) => {
    const FS = window.tocklark.module.FS;
    FS.writeFile('/save/tklark_star.bytes', Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
    FS.syncfs(false, (err) => done(!err));
  }), stars);
  assert.ok(stored, 'the stars stored');
  await phone.goto(`${server.url}?lang=ja&noads=1`);
  const town = await phone.waitForState((s) => s.ui && s.ui.title === true && s.frame > 60, { what: 'the title' });
  assert.equal(town.ui.menu.beginner, false);
  await phone.drag(206, 600, 206, 700, { steps: 6, holdFrames: 40 });
  await phone.waitForState((s) => s.ui.title === false, { what: 'the town' });
  await phone.tap('BtnTownPage');
  await phone.tap('BtnRanking');
  const listed = await phone.waitForState((s) => s.ui.ranking && s.ui.ranking.rows.length === 1, { what: 'the local ranking' });
  assert.match(listed.ui.ranking.rows[0], /^1/);
  await phone.screenshot('ranking-local-ja');

  // The store is written past the data folder's operations: the late flush
  // (within 10 s) takes it into IndexedDB.
  await new Promise((r) => setTimeout(r, 11000));
  await phone.goto(`${server.url}?lang=ja&noads=1`);
  await phone.waitForState((s) => s.ui && s.frame > 10, { what: 'the game again' });
  const size = await phone.page.evaluate(() => window.tocklark.module.FS.stat('/save/ranking_store.sqlite').size);
  assert.ok(size > 0, `the store kept (${size} bytes)`);
});
