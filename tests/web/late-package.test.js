// SPDX-License-Identifier: MIT
// The music and the whole font are fetched after the game has started (the
// page's late files): the title's piece, asked for before its file was
// there, starts by itself once the file is in (no second touch, no scene
// change), and the texts are drawn from the whole font once it is in.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Phone } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { requireBuild } = require('./lib/build');

// Records the loudest sample SDL hands to Web Audio since the last reset.
function listenToTheOutput() {
  window.__audioPeak = 0;
  const Ctx = window.AudioContext || window.webkitAudioContext;
  const create = Ctx.prototype.createScriptProcessor;
  Ctx.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    let handler = null;
    Object.defineProperty(node, 'onaudioprocess', { get: () => handler, set: (fn) => { handler = fn; } });
    node.addEventListener('audioprocess', (e) => {
      if (handler) handler.call(node, e);
      for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c) {
        const data = e.outputBuffer.getChannelData(c);
        for (let i = 0; i < data.length; i += 7) window.__audioPeak = Math.max(window.__audioPeak, Math.abs(data[i]));
      }
    });
    return node;
  };
}

test('the music held back until after the start plays once its file is in, and the whole font is used', async (t) => {
  const server = await startStaticServer(requireBuild());
  const phone = await Phone.open();
  t.after(async () => { await phone.close(); await server.close(); });
  await phone.page.evaluateOnNewDocument(listenToTheOutput);
  // The music's data is held until the test lets it go.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  let asked = false;
  // The page's requests, not the offline cache's worker, are watched.
  await phone.page.setBypassServiceWorker(true);
  await phone.page.setRequestInterception(true);
  phone.page.on('request', (request) => {
    if (request.url().includes('/late/assets/Sounds/bgm_town.ogg')) {
      asked = true;
      held.then(() => request.continue());
    } else {
      request.continue();
    }
  });
  await phone.goto(`${server.url}?lang=en&noads=1`);
  await phone.waitForState((s) => s.ui && s.ui.title && s.frame > 60, { what: 'the title' });
  assert.ok(asked, 'the page asked for the music once the game ran');
  const exists = () => phone.page.evaluate(() => window.Module.FS.analyzePath('/assets/Sounds/bgm_town.ogg').exists);
  assert.equal(await exists(), false, 'the music is not in before its package');
  // The first touch unlocks the sound; what it plays dies away, then the
  // output is silent: the title's music has no file yet.
  await phone.tapAt(206, 600);
  await new Promise((r) => setTimeout(r, 2500));
  await phone.page.evaluate(() => { window.__audioPeak = 0; });
  await new Promise((r) => setTimeout(r, 1000));
  const quiet = await phone.page.evaluate(() => window.__audioPeak);
  assert.ok(quiet < 0.01, `silent while the music is held back (peak ${quiet})`);
  release();
  await phone.page.waitForFunction(() => window.Module.FS.analyzePath('/assets/Sounds/bgm_town.ogg').exists,
    { timeout: 30000, polling: 100 });
  const peak = await phone.page.waitForFunction(() => window.__audioPeak > 0.01 && window.__audioPeak,
    { timeout: 15000, polling: 200 }).then((h) => h.jsonValue()).catch(() => null);
  assert.ok(peak > 0.01, `the music starts once its file is in (peak ${peak})`);
  // The whole font comes next; the texts are drawn from it from then on.
  await phone.page.waitForFunction(() => window.Module.FS.analyzePath('/fonts/ipagp-full.ttf').exists,
    { timeout: 30000, polling: 100 });
  await phone.frames(2);
  const log = await phone.page.evaluate(() => window.Module.FS.readFile('/save/debug.log', { encoding: 'utf8' }));
  assert.match(log, /page: the late files are in/);
  assert.match(log, /text: the whole font is in/);
  const state = await phone.state();
  assert.ok(state.ui && state.ui.title, 'still the title, drawn with the whole font');
});
