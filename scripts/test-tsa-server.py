#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A time-stamping server for scripts/check-signing.sh, on this machine's loopback only: answers each RFC 3161
request posted to it with `openssl ts -reply` and the configuration given (a throwaway test authority's key).

    test-tsa-server.py CONFIG PORT_FILE

It listens on a free port of 127.0.0.1, writes the port's number to PORT_FILE once it listens, and serves until
it is stopped."""
import http.server
import os
import subprocess
import sys
import tempfile

config, port_file = sys.argv[1], sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        with tempfile.TemporaryDirectory() as folder:
            query_file = os.path.join(folder, "query")
            reply_file = os.path.join(folder, "reply")
            with open(query_file, "wb") as f:
                f.write(query)
            made = subprocess.run(["openssl", "ts", "-reply", "-config", config, "-queryfile", query_file,
                                   "-out", reply_file], capture_output=True, check=False)
            reply = None
            if made.returncode == 0:
                with open(reply_file, "rb") as f:
                    reply = f.read()
        if reply is None:
            self.send_response(400)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".new", "w", encoding="ascii") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".new", port_file)
server.serve_forever()
