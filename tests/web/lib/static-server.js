// SPDX-License-Identifier: MIT
// A static server for the page's folder on loopback, as a host would serve
// it: the right types, gzip or brotli when the browser asks, no caching
// headers that would hide a new build. close() cuts the network for good.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.css': 'text/css; charset=utf-8',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.json', '.css', '.ttf', '.txt']);

// proxy: { prefix, target } forwards the requests under prefix to another
// server on loopback (the ranking server beside the page, as one origin).
function startStaticServer(root, { port = 0, proxy = null } = {}) {
  const packed = new Map(); // path + encoding -> compressed bytes
  const log = [];
  const sockets = new Set();
  let closing = null;
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (proxy && url.pathname.startsWith(proxy.prefix)) {
      log.push(`proxy ${req.method} ${url.pathname}`);
      const target = new URL(proxy.target);
      const out = http.request({ host: target.hostname, port: target.port, method: req.method,
        path: req.url, headers: req.headers, timeout: 15000 }, (answer) => {
        res.writeHead(answer.statusCode, answer.headers);
        answer.pipe(res);
      });
      out.on('error', () => { if (!res.headersSent) res.writeHead(502); res.end(); });
      req.pipe(out);
      return;
    }
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    log.push(rel);
    if (!file.startsWith(path.resolve(root) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      return;
    }
    const ext = path.extname(file);
    const headers = { 'Content-Type': TYPES[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    let body = fs.readFileSync(file);
    const accept = String(req.headers['accept-encoding'] || '');
    if (COMPRESSIBLE.has(ext)) {
      const enc = /\bbr\b/.test(accept) ? 'br' : /\bgzip\b/.test(accept) ? 'gzip' : '';
      if (enc) {
        const key = `${file}|${enc}|${require('node:crypto').createHash('sha1').update(body).digest('hex')}`;
        if (!packed.has(key)) {
          packed.set(key, enc === 'br'
            ? zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } })
            : zlib.gzipSync(body, { level: 9 }));
        }
        body = packed.get(key);
        headers['Content-Encoding'] = enc;
        headers['Vary'] = 'Accept-Encoding';
      }
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      const address = `http://127.0.0.1:${server.address().port}/`;
      resolve({
        url: address,
        log,
        // Idempotent: a test's clean-up may close it again.
        close: () => closing || (closing = new Promise((done) => {
          for (const s of sockets) s.destroy();
          server.close(() => done());
        })),
      });
    });
  });
}

module.exports = { startStaticServer };
