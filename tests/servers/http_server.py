#!/usr/bin/env python3
"""The tests' own HTTP server, on 127.0.0.1 at a free port. Standard library only.

    http_server.py --dir DIR [--lifetime SECONDS]

It writes its port to DIR/port and its process id to DIR/pid once it listens, and appends one
JSON line per request to DIR/requests.jsonl (request line and headers). It ends when killed, or by
itself after --lifetime seconds.

The behaviour is chosen by the path:
  /case/<name>            the behaviour <name>
  /archive/lh/new.dat     the behaviour named in DIR/mode (default "body")
Behaviours:
  body       200 with Content-Length and the bytes of DIR/body
  nolength   200 without Content-Length: the bytes of DIR/body, then the connection closes
  setup      200 with Content-Length and the bytes of DIR/setup
  slow       as body, but 1 KiB at a time with a pause of 20 ms after each
  redirect   302 to /case/body
  relative   302 to "body" (relative to /case/)
  loop       302 to itself
  https      302 to https://127.0.0.1/
  notfound   404 with a short page
  stall      200 with Content-Length 100, then nothing until the client goes
  early      200 with Content-Length 1000, 10 bytes, then the connection closes
  reset      200 with Content-Length 1000, 10 bytes, then the connection is reset
  endless    200 without Content-Length, bytes until the client goes (at most 64 MiB)
  headonly   a status line and fields without the blank line, then the connection closes
  trickle    200 with Content-Length 30, then one byte a second
  longhead   200 whose head is DIR/headsize bytes long (blank line included, default 65536),
             filled by one long field and sent in pieces of 1 KiB, then the body "ok"
  bulk       200 with Content-Length DIR/bulksize (default 100 MiB) and that many bytes
A request in proxy form (an absolute address) is served by its path as well.
"""
import argparse
import json
import os
import socket
import socketserver
import struct
import sys
import threading
import time
from urllib.parse import urlsplit

ENDLESS_LIMIT = 64 * 1024 * 1024
STALL_LIMIT = 120


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        head = b""
        while b"\r\n\r\n" not in head and b"\n\n" not in head and len(head) < 65536:
            chunk = self.request.recv(4096)
            if not chunk:
                return
            head += chunk
        lines = head.decode("latin-1").replace("\r\n", "\n").split("\n")
        parts = lines[0].split(" ")
        target = parts[1] if len(parts) > 1 else "/"
        fields = {}
        for line in lines[1:]:
            if ":" in line:
                name, value = line.split(":", 1)
                fields[name.strip()] = value.strip()
        self.server.log({"line": lines[0], "target": target, "headers": fields})
        path = urlsplit(target).path if "://" in target else target.split("?")[0]
        if path.startswith("/case/"):
            name = path[len("/case/"):]
        elif path == "/archive/lh/new.dat":
            name = self.server.read("mode", b"body").decode().strip() or "body"
        else:
            name = "notfound"
        getattr(self, "case_" + name, self.case_notfound)(path)

    def send(self, data):
        try:
            self.request.sendall(data)
            return True
        except OSError:
            return False

    def status(self, code, reason, fields=()):
        text = "HTTP/1.0 %d %s\r\n" % (code, reason)
        for name, value in fields:
            text += "%s: %s\r\n" % (name, value)
        return (text + "\r\n").encode("latin-1")

    def case_body(self, path):
        body = self.server.read("body", b"")
        self.send(self.status(200, "OK", [("Content-Type", "text/plain"), ("Content-Length", len(body))]) + body)

    def case_setup(self, path):
        body = self.server.read("setup", b"")
        self.send(self.status(200, "OK", [("Content-Type", "application/octet-stream"), ("Content-Length", len(body))])
                  + body)

    def case_slow(self, path):
        body = self.server.read("body", b"")
        if not self.send(self.status(200, "OK", [("Content-Length", len(body))])):
            return
        for start in range(0, len(body), 1024):
            if not self.send(body[start:start + 1024]):
                return
            time.sleep(0.02)

    def case_nolength(self, path):
        self.send(self.status(200, "OK", [("Content-Type", "text/plain")]) + self.server.read("body", b""))

    def redirect(self, location):
        self.send(self.status(302, "Found", [("Location", location), ("Content-Length", 0)]))

    def case_redirect(self, path):
        self.redirect("/case/body")

    def case_relative(self, path):
        self.redirect("body")

    def case_loop(self, path):
        self.redirect(path)

    def case_https(self, path):
        self.redirect("https://127.0.0.1/case/body")

    def case_notfound(self, path):
        page = b"<html><body>not here</body></html>"
        self.send(self.status(404, "Not Found", [("Content-Length", len(page))]) + page)

    def case_stall(self, path):
        self.send(self.status(200, "OK", [("Content-Length", 100)]))
        self.request.settimeout(STALL_LIMIT)
        try:
            while self.request.recv(1024):
                pass
        except OSError:
            pass

    def case_early(self, path):
        self.send(self.status(200, "OK", [("Content-Length", 1000)]) + b"0123456789")

    def case_reset(self, path):
        self.send(self.status(200, "OK", [("Content-Length", 1000)]) + b"0123456789")
        time.sleep(0.2)
        # Closed here with no lingering, before the server's own shutdown could send a FIN.
        # (the socket's file objects would keep it open: its descriptor is closed directly).
        self.request.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        os.close(self.request.detach())

    def case_endless(self, path):
        if not self.send(self.status(200, "OK", [("Content-Type", "application/octet-stream")])):
            return
        block = b"x" * 8192
        sent = 0
        while sent < ENDLESS_LIMIT and self.send(block):
            sent += len(block)

    def case_trickle(self, path):
        if not self.send(self.status(200, "OK", [("Content-Length", 30)])):
            return
        for _ in range(30):
            time.sleep(1)
            if not self.send(b"x"):
                return

    def case_longhead(self, path):
        size = int(self.server.read("headsize", b"65536"))
        start = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\nX-Pad: "
        end = "\r\n\r\n"
        head = (start + "p" * max(0, size - len(start) - len(end)) + end).encode("latin-1")
        for offset in range(0, len(head), 1024):
            if not self.send(head[offset:offset + 1024]):
                return
        self.send(b"ok")

    def case_bulk(self, path):
        size = int(self.server.read("bulksize", str(100 * 1024 * 1024).encode()))
        if not self.send(self.status(200, "OK", [("Content-Type", "application/octet-stream"),
                                                 ("Content-Length", size)])):
            return
        block = bytes(range(256)) * 256
        while size > 0 and self.send(block[:size]):
            size -= len(block)

    def case_headonly(self, path):
        self.send(b"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, folder):
        super().__init__(("127.0.0.1", 0), Handler)
        self.folder = folder
        self.lock = threading.Lock()

    def read(self, name, default):
        try:
            with open(os.path.join(self.folder, name), "rb") as f:
                return f.read()
        except OSError:
            return default

    def log(self, entry):
        with self.lock, open(os.path.join(self.folder, "requests.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")


def publish(folder, name, text):
    """Written whole or not at all: the fixture polls for these files."""
    temporary = os.path.join(folder, name + ".tmp")
    with open(temporary, "w") as f:
        f.write(text)
    os.replace(temporary, os.path.join(folder, name))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--lifetime", type=float, default=900)
    args = parser.parse_args()
    server = Server(args.dir)
    threading.Timer(args.lifetime, lambda: os._exit(0)).start()
    publish(args.dir, "pid", str(os.getpid()))
    publish(args.dir, "port", str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
