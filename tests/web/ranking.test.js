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

// The server on loopback; extra options (e.g. its allowed origins) follow.
// Its output (the request log) is kept in .log().
function startRankingServer(db, extra = []) {
  const child = spawn(SERVER, ['--db', `sqlite:${db}`, '--listen', '127.0.0.1:0', '--threads', '2', ...extra],
    { env: { ...process.env, ...KEYS }, stdio: ['ignore', 'pipe', 'pipe'] });
  let text = '';
  child.stderr.on('data', (d) => { text += d; });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no port from the server: ${text}`)), 15000);
    child.stdout.on('data', (d) => {
      text += d;
      const m = /listening on .*:(\d+)/.exec(text);
      if (m) { clearTimeout(timer); resolve({ child, port: Number(m[1]), log: () => text }); }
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

  const deskRows = uploadFromDesktop(tmp, ranking.port);
  const rows = await openRankingInPage(phone, tmp, site, site.url.replace(/\/$/, ''), 'en');
  assert.equal(rows.length, 2, JSON.stringify(rows));
  assert.ok(rows[0].startsWith('1. ') && rows[1].startsWith('2. '), JSON.stringify(rows));
  assertHolds(rows, deskRows[0]);
  assert.ok(site.log.some((l) => l.startsWith('proxy POST')), 'the page uploaded its own record');
  await phone.screenshot('ranking-en');
});

// The desktop player opens the ranking, which uploads its record; the rows
// it was shown.
function uploadFromDesktop(tmp, port) {
  const desk = path.join(tmp, 'desk');
  career(desk, 1);
  const script = path.join(tmp, 'ranking.txt');
  fs.writeFileSync(script, '150 down 270 600\n+2 move 270 700\n+40 up 270 700\n' +
    '+1 tap BtnTownPage\n+10 tap BtnRanking\n+1 wait net\n+30 wait net\n+10 quit\n');
  const deskState = path.join(tmp, 'desk.json');
  execFileSync(GAME, ['--headless', '--lang', 'en', '--data-dir', desk, '--ranking-server',
    `http://127.0.0.1:${port}`, '--seed', '1', '--frames', '4000', '--input', script,
  '--state-json', deskState], { env: { ...process.env, ...KEYS }, stdio: 'pipe' });
  const deskRows = JSON.parse(fs.readFileSync(deskState, 'utf8')).ui.ranking.rows;
  assert.equal(deskRows.length, 1, `the desktop alone on the server: ${deskRows}`);
  return deskRows;
}

// The browser's save: another career, with the server and keys in its
// ranking settings, written into the page's storage before the game starts;
// then the ranking opened by touch. until(ranking) says when the popup is
// done; its last ranking state is returned (the rows unless until is given).
async function openRankingInPage(phone, tmp, site, server, lang, until = null) {
  const web = path.join(tmp, 'web');
  career(web, 2);
  for (const f of ['ranking_store.sqlite', 'debug.log']) fs.rmSync(path.join(web, f), { force: true });
  fs.writeFileSync(path.join(web, 'ranking_settings.json'), JSON.stringify({
    server, app_key: KEYS.TOCKLARK_APP_KEY, client_key: KEYS.TOCKLARK_CLIENT_KEY }));
  await seedSave(phone, web);
  await phone.goto(`${site.url}?lang=${lang}&noads=1`);
  await leaveTitle(phone);
  await phone.tap('BtnTownPage');
  await phone.tap('BtnRanking');
  const check = until || ((r) => r.rows && r.rows.length >= 2);
  const shown = await phone.waitForState((s) => s.ui.ranking && check(s.ui.ranking),
    { what: 'the ranking popup done', timeout: 60000 });
  return until ? shown.ui.ranking : shown.ui.ranking.rows;
}

// The same record, whatever rank it has now.
function assertHolds(rows, deskRow) {
  // "1. Name" in English, "1位　Name" in Japanese.
  const record = (row) => row.replace(/^\d+(\. |位\s*)/, '');
  const deskRecord = record(deskRow);
  assert.ok(rows.some((r) => record(r) === deskRecord),
    `the desktop's record "${deskRecord}" among ${JSON.stringify(rows)}`);
}

// Where the request log stands once the desktop's requests are all in it
// (the server's output arrives while the test waits, not during the desktop
// run): its POST is there and nothing came for a while.
async function logAfterDesktop(ranking) {
  let last = -1;
  for (let i = 0; i < 100; ++i) {
    const now = ranking.log().length;
    if (now === last && /method=POST .*status=201/.test(ranking.log())) return now;
    last = now;
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error(`the desktop's upload is not in the server's log: ${ranking.log()}`);
}

// The request log's lines for a method, e.g. OPTIONS or POST, past the
// first `from` characters of the log.
const requests = (ranking, method, from = 0) => ranking.log().slice(from).split('\n')
  .filter((l) => l.includes(`method=${method} `));

// The page on one origin, the ranking server on another that lists the
// page's origin among those it answers: the browser sends its preflight for
// the signed headers, the server allows it, and the page uploads its record
// and lists it beside the desktop's.
test('the page ranks against a server on another origin that allows it', {
  skip: !fs.existsSync(SERVER) && `no native build at ${NATIVE}`,
}, async (t) => {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tocklark-rank-'));
  const site = await startStaticServer(requireBuild());
  const origin = site.url.replace(/\/$/, '');
  const ranking = await startRankingServer(path.join(tmp, 'ranking.db'),
    ['--cors-origins', `https://tocklark.example ${origin}`]);
  const phone = await Phone.open();
  t.after(async () => {
    await phone.close();
    await site.close();
    ranking.child.kill('SIGKILL');
    fs.rmSync(tmp, { recursive: true, force: true });
  });
  const deskRows = uploadFromDesktop(tmp, ranking.port);
  const pageFrom = await logAfterDesktop(ranking);
  const api = `http://localhost:${ranking.port}`;
  assert.notEqual(new URL(api).origin, origin);
  const rows = await openRankingInPage(phone, tmp, site, api, 'ja');
  assert.equal(rows.length, 2, JSON.stringify(rows));
  assertHolds(rows, deskRows[0]);
  const preflights = requests(ranking, 'OPTIONS', pageFrom);
  assert.ok(preflights.length > 0, 'the browser asked first');
  assert.ok(preflights.every((l) => l.includes('status=204')), preflights.join('\n'));
  assert.ok(requests(ranking, 'POST', pageFrom).some((l) => l.includes('status=201')), 'the page uploaded its record');
  assert.ok(!phone.console.some((l) => l.startsWith('pageerror')), phone.console.join('\n'));
  await phone.screenshot('ranking-cross-origin-ja');
});

// A server that does not list the page's origin: the browser refuses the
// answers, and the game says what it says when the ranking cannot be reached
// (in the popup, nothing more), keeping its place.
test('a server on another origin that does not allow the page fails as an unreachable ranking', {
  skip: !fs.existsSync(SERVER) && `no native build at ${NATIVE}`,
}, async (t) => {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tocklark-rank-'));
  const site = await startStaticServer(requireBuild());
  const ranking = await startRankingServer(path.join(tmp, 'ranking.db'),
    ['--cors-origins', 'https://tocklark.example']);
  const phone = await Phone.open();
  t.after(async () => {
    await phone.close();
    await site.close();
    ranking.child.kill('SIGKILL');
    fs.rmSync(tmp, { recursive: true, force: true });
  });
  uploadFromDesktop(tmp, ranking.port);
  const pageFrom = await logAfterDesktop(ranking);
  const shown = await openRankingInPage(phone, tmp, site, `http://127.0.0.1:${ranking.port}`, 'en',
    (r) => r.accessFailed && !r.uploading && !r.downloading && r.requestsOut === 0);
  assert.equal(shown.unreachableNote, true, JSON.stringify(shown));
  assert.deepEqual(shown.rows, [], 'no record got through');
  const preflights = requests(ranking, 'OPTIONS', pageFrom);
  assert.ok(preflights.length > 0 && preflights.every((l) => l.includes('status=403')), preflights.join('\n'));
  for (const method of ['GET', 'POST', 'PUT']) {
    assert.deepEqual(requests(ranking, method, pageFrom), [], `no ${method} past the refused preflight`);
  }
  // Nothing but the popup's note: no page error, no dialog, the page stays.
  assert.ok(!phone.console.some((l) => l.startsWith('pageerror')), phone.console.join('\n'));
  const state = await phone.state();
  assert.equal(state.ui.title, false);
  await phone.screenshot('ranking-refused-en');
});
