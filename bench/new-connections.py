#!/usr/bin/env python3
"""Starts pinvale-server on a new database, opens 60 connections that then stay idle, and measures how many new
connections a second it serves one after another, each with one health check. With --bare, the program is the bare
server (bench/BareServer.h), which takes only its port.

    bench/new-connections.py build/pinvale-server PORT
    bench/new-connections.py build/pinvale-bare-server PORT --bare
"""

import http.client
import os
import subprocess
import sys
import tempfile
import time

from soak import wait_until_listening

IDLE = 60
FRESH = 2000


def health(port):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    connection.request("GET", "/health")
    connection.getresponse().read()
    return connection


def main():
    server_path, port = sys.argv[1], int(sys.argv[2])
    bare = sys.argv[3:] == ["--bare"]
    with tempfile.TemporaryDirectory() as folder:
        command = [server_path, str(port)] if bare else [server_path, "--db", os.path.join(folder, "db"), "--port",
                                                          str(port)]
        server = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_until_listening(port)
            idle = [health(port) for _ in range(IDLE)]
            start = time.monotonic()
            for _ in range(FRESH):
                health(port).close()
            print(f"{FRESH / (time.monotonic() - start):.0f} new connections a second")
            del idle
        finally:
            server.terminate()
            server.wait(timeout=30)


if __name__ == "__main__":
    main()
