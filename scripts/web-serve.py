#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves the web build's folder on loopback as a host should: the right
types (application/wasm, so the browser compiles the game while it
downloads), the .gz twins that scripts/web-shell.py wrote, sent with
Content-Encoding: gzip to a browser that takes it, and no-cache (a new
build is seen at once; the service worker keeps the offline copy).

  scripts/web-serve.py DIR PORT
"""
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".css": "text/css; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
    ".ogg": "audio/ogg",
    ".ttf": "font/ttf",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        twin = path + ".gz"
        takes_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not os.path.isfile(path):
            self.send_error(404, "not found")
            return None
        served = twin if takes_gzip and os.path.isfile(twin) else path
        f = open(served, "rb")
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(size))
        if served == twin:
            self.send_header("Content-Encoding", "gzip")
        if os.path.isfile(twin):
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        return f

    def log_message(self, fmt, *args):
        pass


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: scripts/web-serve.py DIR PORT")
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
