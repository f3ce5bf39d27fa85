// SPDX-License-Identifier: MIT
// The browser and the desktop share one ranking server on loopback: a desktop
// client uploads its record, then the page (its save made by a desktop
// career, its ranking settings pointing at the server through the page's own
// origin) opens the ranking by touch and lists both records.
'use strict';
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn, execFileSync } = require('node:child_process');
const { test } = require('node:test');
const { Phone } = require('./lib/phone');
const { startStaticServer } = require('./lib/static-server');
const { ROOT, requireBuild } = require('./lib/build');
const { leaveTitle, seedSave } = require('./lib/game');

const NATIVE = process.env.TOCKLARK_NATIVE_BUILD || path.join(ROOT, 'build');
const GAME = path.join(NATIVE, 'tocklark');
const SERVER = path.join(NATIVE, 'tocklark-server');
const KEYS = { TOCKLARK_APP_KEY: crypto.randomBytes(12).toString('hex'),
  TOCKLARK_CLIENT_KEY: crypto.randomBytes(12).toString('hex') };

function startRankingServer(db) {
  const child = spawn(SERVER, ['--db', `sqlite:${db}`, '--listen', '127.0.0.1:0', '--threads', '2'],
    { env: { ...process.env, ...KEYS }, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`no port from the server: ${text}`)), 15000);
    child.stdout.on('data', (d) => {
      text += d;
      const m = /listening on .*:(\d+)/.exec(text);
      if (m) { clearTimeout(timer); resolve({ child, port: Number(m[1]) }); }
    });
    child.on('exit', (code) => reject(new Error(`the server exited (${code}): ${text}`)));
  });
}

// A desktop career past stage 1-2, so the town shows its ranking button.
function career(dir, seed) {
  execFileSync(GAME, ['--headless', '--autoplay', '15', '--seed', String(seed), '--data-dir', dir], { stdio: 'pipe' });
}

test('the ranking popup in the browser lists a record a desktop client uploaded', {
  skip: !fs.existsSync(SERVER) && `no native build at ${NATIVE}`,
}, async (t) => {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tocklark-rank-'));
  const ranking = await startRankingServer(path.join(tmp, 'ranking.db'));
  const site = await startStaticServer(requireBuild(),
    { proxy: { prefix: '/1/', target: `http://127.0.0.1:${ranking.port}` } });
  const phone = await Phone.open();
  t.after(async () => {
    await phone.close();
    await site.close();
    ranking.child.kill('SIGKILL');
    fs.rmSync(tmp, { recursive: true, force: true });
  });

  // The desktop player opens the ranking, which uploads its record.
  const desk = path.join(tmp, 'desk');
  career(desk, 1);
  const script = path.join(tmp, 'ranking.txt');
  fs.writeFileSync(script, '150 down 270 600\n+2 move 270 700\n+40 up 270 700\n' +
    '+1 tap BtnTownPage\n+10 tap BtnRanking\n+1 wait net\n+30 wait net\n+10 quit\n');
  const deskState = path.join(tmp, 'desk.json');
  execFileSync(GAME, ['--headless', '--lang', 'en', '--data-dir', desk, '--ranking-server',
    `http://127.0.0.1:${ranking.port}`, '--seed', '1', '--frames', '4000', '--input', script,
  '--state-json', deskState], { env: { ...process.env, ...KEYS }, stdio: 'pipe' });
  const deskRows = JSON.parse(fs.readFileSync(deskState, 'utf8')).ui.ranking.rows;
  assert.equal(deskRows.length, 1, `the desktop alone on the server: ${deskRows}`);

  // The browser's save: another career, with the server and keys in its
  // ranking settings, written into the page's storage before the game starts.
  const web = path.join(tmp, 'web');
  career(web, 2);
  for (const f of ['ranking_store.sqlite', 'debug.log']) fs.rmSync(path.join(web, f), { force: true });
  fs.writeFileSync(path.join(web, 'ranking_settings.json'), JSON.stringify({
    server: site.url.replace(/\/$/, ''), app_key: KEYS.TOCKLARK_APP_KEY, client_key: KEYS.TOCKLARK_CLIENT_KEY }));
  await seedSave(phone, web);
  await phone.goto(`${site.url}?lang=en&noads=1`);
  await leaveTitle(phone);
  await phone.tap('BtnTownPage');
  await phone.tap('BtnRanking');
  const shown = await phone.waitForState((s) => s.ui.ranking && s.ui.ranking.rows && s.ui.ranking.rows.length >= 2,
    { what: 'both records in the ranking', timeout: 60000 });
  const rows = shown.ui.ranking.rows;
  assert.equal(rows.length, 2, JSON.stringify(rows));
  assert.ok(rows[0].startsWith('1. ') && rows[1].startsWith('2. '), JSON.stringify(rows));
  // The same record, whatever rank it has now.
  const deskRecord = deskRows[0].replace(/^\d+\. /, '');
  assert.ok(rows.some((r) => r.replace(/^\d+\. /, '') === deskRecord),
    `the desktop's record "${deskRecord}" among ${JSON.stringify(rows)}`);
  assert.ok(site.log.some((l) => l.startsWith('proxy POST')), 'the page uploaded its own record');
  await phone.screenshot('ranking-en');
});
