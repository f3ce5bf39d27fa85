// SPDX-License-Identifier: MIT
// The page's share library (web/library_share.js) linked into a small
// Emscripten program and called as the engine calls it, in Chromium: the Web
// Share API with the screenshot file where the browser can share files, text
// and link only where it cannot, 0 (the caller opens the share page) where
// there is no share sheet; new tabs for http(s) addresses only.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { test, before, after } = require('node:test');
const { Phone } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { ROOT } = require('./lib/build');

let dir;
let server;
before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tocklark-share-'));
  execFileSync('emcc', [path.join(__dirname, 'fixtures', 'share_caller.c'), '-O1', '-o', path.join(dir, 'caller.js'),
    '--js-library', path.join(ROOT, 'web', 'library_share.js'),
    '-sEXPORTED_RUNTIME_METHODS=ccall,FS', '-sEXIT_RUNTIME=0', '-sENVIRONMENT=web'],
  { env: { ...process.env, NODE_PATH: '/usr/share/nodejs' }, stdio: 'pipe' });
  fs.writeFileSync(path.join(dir, 'index.html'),
    '<!doctype html><meta charset="utf-8"><title>share</title><script src="caller.js"></script>');
  server = await startStaticServer(dir);
});
after(async () => {
  if (server) await server.close();
  fs.rmSync(dir, { recursive: true, force: true });
});

// A page where navigator.share / canShare are as given ('none' removes them).
async function open(kind) {
  const phone = await Phone.open();
  await phone.page.evaluateOnNewDocument((k) => {
    window.__shared = [];
    if (k === 'none') {
      delete Navigator.prototype.share;
      delete Navigator.prototype.canShare;
      return;
    }
    Navigator.prototype.share = function (data) {
      window.__shared.push({ text: data.text, url: data.url,
        files: (data.files || []).map((f) => ({ name: f.name, type: f.type, size: f.size })) });
      return k === 'cancel' ? Promise.reject(new DOMException('closed', 'AbortError')) : Promise.resolve();
    };
    Navigator.prototype.canShare = function (data) { return k === 'files' && !!data.files; };
  }, kind);
  await phone.goto(server.url);
  await phone.page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun);
  return phone;
}

const call = (phone, fn, types, args) => phone.page.evaluate((f, t, a) => Module.ccall(f, 'number', t, a), fn, types, args);

const CASES = [
  { what: 'can share files: text, link and the picture', kind: 'files', result: 1, files: [{ name: 'tocklark.png', type: 'image/png', size: 16 }], log: 'shared' },
  { what: 'shares no files: text and link', kind: 'text', result: 1, files: [], log: 'shared' },
  { what: 'has the sheet closed by the player', kind: 'cancel', result: 1, files: [], log: 'cancelled' },
  { what: 'has no share sheet: 0, for the share page', kind: 'none', result: 0, files: null, log: 'unsupported' },
];
for (const c of CASES) {
  test(`share where the browser ${c.what}`, async (t) => {
    const phone = await open(c.kind);
    t.after(() => phone.close());
    assert.equal(await call(phone, 'write_picture', [], []), 1);
    const got = await call(phone, 'share', ['string', 'string', 'string'],
      ['I play Tocklark', 'https://store.example/tocklark', '/tocklark_ss.png']);
    assert.equal(got, c.result);
    await phone.page.waitForFunction(() => {
      const log = (window.tocklark && window.tocklark.shareLog) || [];
      return log.length && log[log.length - 1].result !== 'pending';
    });
    const log = await phone.page.evaluate(() => window.tocklark.shareLog);
    assert.equal(log[log.length - 1].result, c.log);
    const shared = await phone.page.evaluate(() => window.__shared);
    if (c.files === null) {
      assert.deepEqual(shared, []);
    } else {
      assert.deepEqual(shared, [{ text: 'I play Tocklark', url: 'https://store.example/tocklark', files: c.files }]);
    }
  });
}

test('a missing screenshot still shares text and link', async (t) => {
  const phone = await open('files');
  t.after(() => phone.close());
  assert.equal(await call(phone, 'share', ['string', 'string', 'string'], ['hi', 'https://a.example/', '/none.png']), 1);
  const shared = await phone.page.evaluate(() => window.__shared);
  assert.deepEqual(shared, [{ text: 'hi', url: 'https://a.example/', files: [] }]);
});

test('new tabs open for http(s) addresses only', async (t) => {
  const phone = await open('text');
  t.after(() => phone.close());
  const tab = new Promise((resolve) => phone.browser.once('targetcreated', (target) => resolve(target.url())));
  // A tab needs the page's user activation, as a player's tap gives it. The
  // address stays on loopback (this server answers it).
  await phone.page.mouse.click(10, 10);
  const page = `${server.url}review`;
  assert.equal(await call(phone, 'open_url', ['string'], [page]), 1);
  assert.equal(await tab, page);
  for (const bad of ['javascript:alert(1)', 'file:///etc/passwd', 'ftp://x.example/', '']) {
    assert.equal(await call(phone, 'open_url', ['string'], [bad]), 0, bad);
  }
  const log = await phone.page.evaluate(() => window.tocklark.shareLog.map((e) => e.result));
  assert.deepEqual(log, ['opened', 'refused', 'refused', 'refused', 'refused']);
});
