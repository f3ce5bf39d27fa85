// SPDX-License-Identifier: MIT
// The page as an installable app: Chromium's installability check, the
// offline cache (play with the network cut) and a new build replacing it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { Phone } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { copyBuild, refreshShell } = require('./lib/build');

function pngSize(buf) {
  assert.equal(buf.subarray(1, 4).toString('latin1'), 'PNG');
  return [buf.readUInt32BE(16), buf.readUInt32BE(20)];
}

// Loads the page and waits until its service worker controls it with every
// file of the build in its cache; returns the worker's version.
async function loadControlled(phone, url) {
  await phone.goto(url);
  await phone.page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
    { timeout: 60000 });
  return phone.page.waitForFunction(async () => {
    const keys = (await caches.keys()).filter((k) => k.startsWith('tocklark-'));
    if (keys.length !== 1) return false;
    const cached = await (await caches.open(keys[0])).keys();
    const text = await (await fetch('sw.js', { cache: 'no-store' })).text();
    const files = JSON.parse(/var FILES = (\[[\s\S]*?\]);/.exec(text)[1]);
    return cached.length === files.length ? keys[0] : false;
  }, { timeout: 60000, polling: 250 }).then((h) => h.jsonValue());
}

test('the app installs: manifest, icons and service worker pass Chromium\'s check', async () => {
  const dir = copyBuild();
  const server = await startStaticServer(dir);
  const phone = await Phone.open();
  try {
    await loadControlled(phone, server.url);
    const { installabilityErrors } = await phone.cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], JSON.stringify(installabilityErrors));

    const manifest = await phone.cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const data = JSON.parse(manifest.data);
    assert.equal(data.display, 'fullscreen');
    assert.equal(data.orientation, 'portrait');
    assert.equal(data.name, 'Tocklark');
    assert.match(data.theme_color, /^#[0-9a-f]{6}$/i);
    for (const size of [192, 512]) {
      const icon = data.icons.find((i) => i.sizes === `${size}x${size}`);
      assert.ok(icon, `an icon of ${size} px`);
      assert.deepEqual(pngSize(fs.readFileSync(path.join(dir, icon.src))), [size, size]);
    }
    // Our icon, not an empty square: the badge has several colours.
    const big = await phone.page.evaluate(async () => {
      const img = new Image();
      img.src = 'icons/icon-512.png';
      await img.decode();
      const c = document.createElement('canvas');
      c.width = c.height = 512;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const px = g.getImageData(0, 0, 512, 512).data;
      const colours = new Set();
      for (let i = 0; i < px.length; i += 4 * 97) if (px[i + 3]) colours.add(`${px[i]},${px[i + 1]},${px[i + 2]}`);
      return colours.size;
    });
    assert.ok(big >= 5, `the 512 px icon shows ${big} colours`);
  } finally {
    await phone.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('offline: with the network cut, a reload starts the game from the cache', async () => {
  const dir = copyBuild();
  const server = await startStaticServer(dir);
  const phone = await Phone.open();
  try {
    await loadControlled(phone, server.url + '?lang=en');
    await phone.waitForState((s) => s.ui, { what: 'the game online' });
    await server.close();
    await phone.cdp.send('Network.enable');
    await phone.cdp.send('Network.emulateNetworkConditions',
      { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const served = server.log.length;
    await phone.page.reload({ waitUntil: 'load', timeout: 60000 });
    const s = await phone.waitForState((st) => st.ui && st.ui.title && st.frame > 90, { what: 'the title offline' });
    assert.equal(server.log.length, served, 'nothing reached the server');
    assert.ok(s.ui.title);
    await phone.screenshot('offline-title');
  } finally {
    await phone.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a new build served replaces the offline cache', async () => {
  const dir = copyBuild();
  const server = await startStaticServer(dir);
  const phone = await Phone.open();
  try {
    const first = await loadControlled(phone, server.url);
    const index = path.join(dir, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
      .replace('<title>', '<meta name="tocklark-build" content="second">\n<title>'));
    refreshShell(dir);
    await phone.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    const second = await phone.page.waitForFunction(async (old) => {
      const keys = (await caches.keys()).filter((k) => k.startsWith('tocklark-'));
      return keys.length === 1 && keys[0] !== old ? keys[0] : false;
    }, { timeout: 60000, polling: 250 }, first).then((h) => h.jsonValue());
    assert.notEqual(second, first);
    // Served from the new cache even with the network cut.
    await server.close();
    await phone.cdp.send('Network.enable');
    await phone.cdp.send('Network.emulateNetworkConditions',
      { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await phone.page.reload({ waitUntil: 'load', timeout: 60000 });
    const marker = await phone.page.$eval('meta[name="tocklark-build"]', (m) => m.content);
    assert.equal(marker, 'second');
  } finally {
    await phone.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
