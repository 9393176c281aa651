#!/usr/bin/env python3
"""The benchmark's web server: serves the site (and the static yardstick
page as /static.html) on 127.0.0.1, each response compressed as gzip -9
when the browser takes gzip, and cacheable for an hour; it writes one line
per response, "PATH BYTES-SENT", to the log. Prints the port it listens on.
Run as: serve.py SITE_DIR STATIC_HTML LOG"""
import gzip
import http.server
import mimetypes
import os
import sys
import urllib.parse

site, static_page, log_path = sys.argv[1:4]
log = open(log_path, "a", buffering=1, encoding="utf-8")
types = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript",
         ".woff2": "font/woff2", ".bin": "application/octet-stream"}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path == "/static.html":
            file = static_page
        else:
            file = os.path.normpath(os.path.join(os.path.abspath(site), path.lstrip("/") or "index.html"))
            if not file.startswith(os.path.abspath(site)) or os.path.isdir(file):
                file = os.path.join(file, "index.html")
        try:
            with open(file, "rb") as data:
                body = data.read()
        except OSError:
            self.send_error(404)
            log.write(f"{path} 0\n")
            return
        kind = types.get(os.path.splitext(file)[1]) or mimetypes.guess_type(file)[0] or "application/octet-stream"
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Cache-Control", "max-age=3600")
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            body = gzip.compress(body, 9, mtime=0)
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        log.write(f"{path} {len(body)}\n")

    def log_message(self, *arguments):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
