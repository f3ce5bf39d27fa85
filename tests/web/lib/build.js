// SPDX-License-Identifier: MIT
// Where the web build is, and fresh copies of it that a test may change.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const WEB_DIR = process.env.TOCKLARK_WEB_DIR || path.join(ROOT, 'build-web', 'web');

function sheetc() {
  const candidates = [process.env.TOCKLARK_SHEETC,
    path.join(ROOT, 'build-web-host', 'tools', 'tk_sheetc'),
    path.join(ROOT, 'build', 'tools', 'tk_sheetc')].filter(Boolean);
  const found = candidates.find((c) => fs.existsSync(c));
  if (!found) throw new Error(`no tk_sheetc (tried ${candidates.join(', ')})`);
  return found;
}

function requireBuild() {
  for (const f of ['index.html', 'tocklark.js', 'sw.js', 'manifest.webmanifest']) {
    if (!fs.existsSync(path.join(WEB_DIR, f))) {
      throw new Error(`${WEB_DIR} has no ${f}: build it with scripts/web.sh --no-serve`);
    }
  }
  return WEB_DIR;
}

// A copy of the build in a temporary folder.
function copyBuild() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tocklark-web-'));
  fs.cpSync(requireBuild(), dir, { recursive: true });
  return dir;
}

// Runs the page folder's last step again (icons, the worker's list and version).
function refreshShell(dir) {
  return execFileSync('python3', [path.join(ROOT, 'scripts', 'web-shell.py'), dir, '--sheetc', sheetc()],
    { encoding: 'utf8' });
}

module.exports = { ROOT, WEB_DIR, requireBuild, copyBuild, refreshShell };
