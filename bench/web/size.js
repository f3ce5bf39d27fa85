// SPDX-License-Identifier: MIT
// The web build's download as a browser gets it from our static server:
// every file of build-web/web (or the folder given), raw, gzip -9 and
// brotli (quality 9, as tests/web/lib/static-server.js serves them); the
// .gz twins are other forms of the same files, not counted. Also what the
// title needs: everything but the late files (late/, fetched once the game
// runs).
//   node bench/web/size.js [DIR]
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const dir = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'build-web', 'web'));
const LIMIT = 15 * 1000 * 1000;
const rows = [];
(function walk(d) {
  for (const name of fs.readdirSync(d).sort()) {
    const f = path.join(d, name);
    if (fs.statSync(f).isDirectory()) walk(f);
    else if (!/\.(gz|br)$/.test(name)) rows.push(f);
  }
})(dir);
let raw = 0, gz = 0, br = 0, lateBr = 0, lateGz = 0;
console.log('file'.padEnd(36), 'raw'.padStart(12), 'gzip'.padStart(12), 'brotli'.padStart(12));
for (const f of rows) {
  const body = fs.readFileSync(f);
  const g = zlib.gzipSync(body, { level: 9 }).length;
  const b = zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length } }).length;
  raw += body.length; gz += g; br += b;
  if (path.relative(dir, f).startsWith('late' + path.sep)) { lateBr += b; lateGz += g; }
  console.log(path.relative(dir, f).padEnd(36), String(body.length).padStart(12), String(g).padStart(12), String(b).padStart(12));
}
console.log('total'.padEnd(36), String(raw).padStart(12), String(gz).padStart(12), String(br).padStart(12));
console.log(`before the title: ${((br - lateBr) / 1e6).toFixed(2)} MB brotli, ${((gz - lateGz) / 1e6).toFixed(2)} MB gzip; ` +
  `after it (late/): ${(lateBr / 1e6).toFixed(2)} MB brotli`);
const best = Math.min(gz, br);
console.log(`download: ${(best / 1e6).toFixed(2)} MB compressed (brotli ${(br / 1e6).toFixed(2)} MB, gzip ${(gz / 1e6).toFixed(2)} MB); target <= 15 MB: ${best <= LIMIT ? 'met' : 'NOT met'}`);
