// SPDX-License-Identifier: MIT
// Lighthouse's mobile audit (lighthouse 12.2.3 from bench/web/package.json)
// of the web build served on loopback, against Debian's Chromium: the
// performance and best-practices scores, and the audits that lost points.
//   node bench/web/lighthouse.js [DIR]      (npm ci in bench/web first)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { startStaticServer } = require('../../tests/web/lib/static-server');

const dir = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'build-web', 'web'));
const bin = path.join(__dirname, 'node_modules', '.bin', 'lighthouse');

(async () => {
  if (!fs.existsSync(bin)) throw new Error('no lighthouse: run npm ci in bench/web');
  const server = await startStaticServer(dir);
  // The server compresses each file on its first request: that is done
  // before the audit, as a host serves files compressed ahead of time.
  for (const f of fs.readdirSync(dir)) {
    if (fs.statSync(path.join(dir, f)).isFile()) {
      await fetch(server.url + f, { headers: { 'Accept-Encoding': 'br, gzip' } }).then((r) => r.arrayBuffer());
    }
  }
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'tk-lighthouse-'));
  const report = path.join(out, 'report.json');
  const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${path.join(out, 'profile')}`];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  try {
    // Run asynchronously: the page's server lives in this process.
    const code = await new Promise((resolve, reject) => {
      const child = spawn(bin, [server.url + '?lang=en', '--quiet', '--output=json', `--output-path=${report}`,
        '--only-categories=performance,best-practices', '--form-factor=mobile',
        `--chrome-flags=${flags.join(' ')}`, '--max-wait-for-load=30000',
        ...(process.env.TOCKLARK_LIGHTHOUSE_REPORT ? ['--save-assets'] : [])],
      { env: { ...process.env, CHROME_PATH: process.env.TOCKLARK_CHROMIUM || '/usr/bin/chromium' }, stdio: 'inherit' });
      child.on('error', reject);
      child.on('exit', resolve);
    });
    if (code !== 0) throw new Error(`lighthouse exited with ${code}`);
  } finally {
    await server.close();
  }
  const lhr = JSON.parse(fs.readFileSync(report, 'utf8'));
  for (const id of ['performance', 'best-practices']) {
    const c = lhr.categories[id];
    const score = Math.round(c.score * 100);
    console.log(`${c.title}: ${score}; target >= 90: ${score >= 90 ? 'met' : 'NOT met'}`);
    for (const ref of c.auditRefs) {
      const a = lhr.audits[ref.id];
      if (ref.weight > 0 && a.score !== null && a.score < 0.9) {
        console.log(`  ${a.id}: ${a.score} ${a.displayValue || ''}`);
      }
    }
  }
  for (const m of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index']) {
    console.log(`  ${m}: ${lhr.audits[m].displayValue}`);
  }
  // TOCKLARK_LIGHTHOUSE_REPORT=FILE keeps the whole report (the long tasks,
  // the filmstrip) for a closer look.
  if (process.env.TOCKLARK_LIGHTHOUSE_REPORT) {
    const keep = process.env.TOCKLARK_LIGHTHOUSE_REPORT;
    fs.copyFileSync(report, keep);
    for (const f of fs.readdirSync(out)) {
      if (f.endsWith('.trace.json') || f.endsWith('.devtoolslog.json')) fs.copyFileSync(path.join(out, f), keep.replace(/\.json$/, '') + '-' + f);
    }
  }
  fs.rmSync(out, { recursive: true, force: true });
})().catch((e) => { console.error(e); process.exit(1); });
