// SPDX-License-Identifier: MIT
// Time to the game's first frame in headless Chromium on loopback: a fresh
// profile each run (nothing cached), the build served compressed by
// tests/web/lib/static-server.js, a phone's viewport. The time is taken in the
// page (performance.now() from the navigation's start) when the first frame
// has run: the snapshot's frame counter is 1 or more.
//   node bench/web/first-frame.js [RUNS] [DIR]
'use strict';
const path = require('node:path');
const { Phone } = require('../../tests/web/lib/phone');
const { startStaticServer } = require('../../tests/web/lib/static-server');

const runs = Number(process.argv[2] || 5);
const dir = path.resolve(process.argv[3] || path.join(__dirname, '..', '..', 'build-web', 'web'));

(async () => {
  const server = await startStaticServer(dir);
  // The server compresses each file once, on its first request: that is done
  // before the runs, as a host serves files compressed ahead of time.
  for (const f of ['index.html', 'shell.js', 'tocklark.js', 'tocklark.wasm', 'tocklark.data']) {
    await fetch(server.url + f, { headers: { 'Accept-Encoding': 'br, gzip' } }).then((r) => r.arrayBuffer());
  }
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const phone = await Phone.open();
    try {
      // Watches for the first frame from inside the page, every animation frame.
      await phone.page.evaluateOnNewDocument(() => {
        const look = () => {
          try {
            const s = window.tocklark && window.tocklark.state && window.tocklark.state();
            if (s && s.frame >= 1) { window.__firstFrameMs = performance.now(); return; }
          } catch (e) { /* not ready */ }
          requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      });
      await phone.goto(server.url + '?lang=en');
      const handle = await phone.page.waitForFunction(() => window.__firstFrameMs, { timeout: 60000, polling: 50 });
      const ms = await handle.jsonValue();
      times.push(ms);
      console.log(`run ${i + 1}: first frame at ${ms.toFixed(0)} ms`);
    } finally {
      await phone.close();
    }
  }
  await server.close();
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`first frame: median ${median.toFixed(0)} ms, best ${times[0].toFixed(0)} ms, worst ${times[times.length - 1].toFixed(0)} ms over ${runs} runs; target <= 3000 ms: ${median <= 3000 ? 'met' : 'NOT met'}`);
})().catch((e) => { console.error(e); process.exit(1); });
