#!/usr/bin/env python3
"""A local HTTP server for end-to-end scripts, on 127.0.0.1 only.

Answers every GET with the body given (a remote configuration) and every POST
with 200, logs each request as a JSON line, writes its port to PORTFILE and
stops by itself after MAXSECONDS (or when terminated).

usage: local_server.py PORTFILE LOGFILE MAXSECONDS BODY
"""
import http.server
import json
import sys
import threading


def main():
    port_file, log_file, max_seconds, body = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
    payload = body.encode()

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def record(self, data=""):
            with open(log_file, "a") as log:
                log.write(json.dumps({"method": self.command, "path": self.path, "body": data}) + "\n")

        def do_GET(self):
            self.record()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(payload)))
            self.end_headers()
            self.wfile.write(payload)

        def do_POST(self):
            length = int(self.headers.get("Content-Length", 0))
            self.record(self.rfile.read(length).decode(errors="replace"))
            self.send_response(200)
            self.send_header("Content-Length", "0")
            self.end_headers()

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    import os
    os.replace(port_file + ".tmp", port_file)
    threading.Timer(max_seconds, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
