// SPDX-License-Identifier: MIT
// A frame's work in the browser against the native headless frame, side by
// side, in the busiest field (--stage 2:10, the pilot playing, seed 1), with
// the same save on both sides: a 500-quest career of the native game, so the
// hero lasts the quest:
// - browser: the web build in headless Chromium (WebAssembly, WebGL through
//   SwiftShader), the time of each main-loop iteration (Emscripten's
//   preMainLoop/postMainLoop hooks around the game's frame), frames 120-1800;
// - native: build/tocklark --headless on the same stage and seed, the wall
//   time of 2400 frames less that of 600, per frame.
//   node bench/web/frame-work.js [WEB_DIR] [NATIVE_BUILD]
'use strict';
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { Phone } = require('../../tests/web/lib/phone');
const { startStaticServer } = require('../../tests/web/lib/static-server');
const { seedSave } = require('../../tests/web/lib/game');
const fs = require('node:fs');
const os = require('node:os');

const root = path.join(__dirname, '..', '..');
const dir = path.resolve(process.argv[2] || path.join(root, 'build-web', 'web'));
const native = path.resolve(process.argv[3] || path.join(root, 'build'), 'tocklark');
const STAGE = ['--stage', '2:10', '--bot', '--seed', '1', '--lang', 'en'];
const FIRST = 120, LAST = 1800;

const save = fs.mkdtempSync(path.join(os.tmpdir(), 'tk-frame-save-'));
execFileSync(native, ['--headless', '--autoplay', '500', '--seed', '1', '--data-dir', save], { stdio: 'ignore' });
for (const f of ['ranking_store.sqlite', 'debug.log']) fs.rmSync(path.join(save, f), { force: true });

function nativeSeconds(frames) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tk-frame-'));
  fs.cpSync(save, data, { recursive: true });
  const start = process.hrtime.bigint();
  execFileSync(native, ['--headless', ...STAGE, '--frames', String(frames), '--data-dir', data], { stdio: 'ignore' });
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  fs.rmSync(data, { recursive: true, force: true });
  return seconds;
}

(async () => {
  const server = await startStaticServer(dir);
  const phone = await Phone.open();
  let browserMs;
  let questFrames = 0;
  try {
    await phone.page.evaluateOnNewDocument((args) => {
      window.__frameWork = [];
      let t0 = 0;
      // Only the frames of the quest itself count: the world in rank 2 and
      // no popup (the result) over it.
      window.Module = { arguments: args,
        preMainLoop: () => { t0 = performance.now(); },
        postMainLoop: () => {
          const ms = performance.now() - t0;
          const s = window.tocklark && window.tocklark.state && window.tocklark.state();
          if (s && s.world && s.world.mRank === 2 && !s.ui.popup) window.__frameWork.push(ms);
          else if (window.__frameWork.length) window.__questOver = true;
        } };
    }, STAGE.filter((a) => a !== '--lang' && a !== 'en'));
    await seedSave(phone, save);
    await phone.goto(server.url + '?lang=en&noads=1');
    const s = await phone.waitForState((st) => st.world && st.world.mRank === 2, { what: 'the stage 2-10' });
    void s;
    await phone.page.waitForFunction((n) => window.__frameWork.length > n || window.__questOver,
      { timeout: 120000, polling: 500 }, LAST);
    const work = await phone.page.evaluate((a, b) => window.__frameWork.slice(a, b), FIRST, LAST);
    questFrames = work.length;
    if (questFrames < 300) throw new Error(`only ${questFrames} quest frames measured`);
    work.sort((x, y) => x - y);
    const mean = work.reduce((x, y) => x + y, 0) / work.length;
    browserMs = { mean, median: work[Math.floor(work.length / 2)], p95: work[Math.floor(work.length * 0.95)] };
    await phone.screenshot('bench-busiest-field');
  } finally {
    await phone.close();
    await server.close();
  }
  const frames = FIRST + questFrames;
  const best = (n) => Math.min(...Array.from({ length: 5 }, () => nativeSeconds(n)));
  const short = best(FIRST);
  const long = best(frames);
  const nativeMs = ((long - short) / questFrames) * 1000;
  console.log(`browser: ${browserMs.mean.toFixed(2)} ms a frame (median ${browserMs.median.toFixed(2)}, 95th ${browserMs.p95.toFixed(2)}) over ${questFrames} quest frames`);
  console.log(`native headless (ticked, not drawn): ${nativeMs.toFixed(3)} ms a frame (${frames} frames ${long.toFixed(2)} s, ${FIRST} frames ${short.toFixed(2)} s)`);
  const ratio = browserMs.mean / nativeMs;
  console.log(`ratio browser/native headless: ${ratio.toFixed(1)}; target <= 2: ${ratio <= 2 ? 'met' : 'NOT met'}`);
  // The native frame that does the browser's work too: ticked and drawn by
  // the engine's rasterizer (bench/render_frame.cpp).
  const bench = path.join(path.dirname(native), 'bench', 'bench_render_frame');
  if (require('node:fs').existsSync(bench)) {
    let text;
    try {
      text = execFileSync(bench, ['--benchmark_filter=BM_BusiestFieldFrameDrawn', '--benchmark_format=json'],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    } catch (e) {
      text = e.stdout; // the program may fail on its way out after printing its figures
    }
    const out = JSON.parse(text);
    const drawn = out.benchmarks[0].real_time * (out.benchmarks[0].time_unit === 'us' ? 0.001 : 1);
    const r = browserMs.mean / drawn;
    console.log(`native ticked and drawn (bench_render_frame BM_BusiestFieldFrameDrawn): ${drawn.toFixed(2)} ms; ratio browser/native drawn: ${r.toFixed(2)}; target <= 2: ${r <= 2 ? 'met' : 'NOT met'}`);
  }
})().catch((e) => { console.error(e); process.exit(1); });
