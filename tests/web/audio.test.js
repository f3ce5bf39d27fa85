// SPDX-License-Identifier: MIT
// The game's sounds reach the page's audio output once a touch has unlocked
// it: music and effects are Ogg Vorbis in the web build, decoded by the
// game's mixer. The output is read where SDL hands its samples to Web Audio
// (the script processor's output buffers).
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Phone } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { requireBuild } = require('./lib/build');

test('music and sounds play after the first touch', async (t) => {
  const server = await startStaticServer(requireBuild());
  const phone = await Phone.open();
  t.after(async () => { await phone.close(); await server.close(); });
  await phone.page.evaluateOnNewDocument(() => {
    window.__audioPeak = 0;
    window.__audioBuffers = 0;
    const Ctx = window.AudioContext || window.webkitAudioContext;
    const create = Ctx.prototype.createScriptProcessor;
    Ctx.prototype.createScriptProcessor = function (...args) {
      const node = create.apply(this, args);
      let handler = null;
      Object.defineProperty(node, 'onaudioprocess', {
        get: () => handler,
        set: (fn) => {
          handler = fn;
          node.addEventListener('audioprocess', (e) => {
            window.__audioBuffers++;
            for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c) {
              const data = e.outputBuffer.getChannelData(c);
              for (let i = 0; i < data.length; i += 7) {
                const v = Math.abs(data[i]);
                if (v > window.__audioPeak) window.__audioPeak = v;
              }
            }
          });
        },
      });
      // The real handler runs first (it fills the buffer), then ours reads it.
      node.addEventListener('audioprocess', (e) => { if (handler) handler.call(node, e); });
      return node;
    };
  });
  await phone.goto(`${server.url}?lang=en&noads=1`);
  await phone.waitForState((s) => s.ui && s.ui.title && s.frame > 60, { what: 'the title' });
  await phone.tapAt(206, 600);
  const peak = await phone.page.waitForFunction(() => window.__audioPeak > 0.01 && window.__audioPeak,
    { timeout: 30000, polling: 200 }).then((h) => h.jsonValue()).catch(() => null);
  const buffers = await phone.page.evaluate(() => window.__audioBuffers);
  assert.ok(buffers > 0, 'the game opened its audio output');
  assert.ok(peak > 0.01, `something is heard (peak ${peak}, ${buffers} buffers)`);
});
