#!/usr/bin/env python3
"""Starts pinvale-server on a new database and holds 10,000 kept-alive connections open, 50 from each of 200 loopback
addresses (127.0.1.1 to 127.0.1.200), while a newcomer signs in every second. Each connection has had one answer and
has begun its next request, which it never finishes: idle, as far as the server can tell, until its deadline. Prints
the server's resident memory before and while they are held, and each sign-in's time.

    bench/idle-connections.py SERVER [--port P] [--connections N]
"""

import argparse
import http.client
import json
import multiprocessing
import os
import resource
import selectors
import socket
import sys
import tempfile
import time

from soak import resident_kib, start_server

ADDRESSES = 200
HOLD_SECONDS = 6
REQUEST = b"GET /health HTTP/1.1\r\nHost: x\r\n\r\n"
NEXT_REQUEST_BEGUN = b"GET /health HTTP/1.1\r\n"


def open_connections(port, count):
    """Opens `count` connections, each answered once, and returns them once each has begun its next request."""
    selector = selectors.DefaultSelector()
    waiting = 0
    held = []
    for number in range(count):
        connection = socket.socket()
        connection.bind((f"127.0.1.{1 + number % ADDRESSES}", 0))
        connection.connect(("127.0.0.1", port))
        connection.sendall(REQUEST)
        connection.setblocking(False)
        selector.register(connection, selectors.EVENT_READ, bytearray())
        waiting += 1
        held.append(connection)
    deadline = time.monotonic() + 30
    while waiting and time.monotonic() < deadline:
        for key, _ in selector.select(timeout=1):
            data = key.fileobj.recv(4096)
            if not data:
                raise RuntimeError("the server hung up before answering")
            key.data.extend(data)
            if b"\r\n\r\n" in key.data:
                selector.unregister(key.fileobj)
                key.fileobj.sendall(NEXT_REQUEST_BEGUN)
                waiting -= 1
    if waiting:
        raise RuntimeError(f"{waiting} connections were not answered")
    return held


def still_open(connections):
    """How many the server has not hung up on."""
    selector = selectors.DefaultSelector()
    for connection in connections:
        selector.register(connection, selectors.EVENT_READ)
    return len(connections) - len(selector.select(timeout=0))


def sign_ins(port, times, stop):
    number = 0
    while not stop.is_set():
        number += 1
        start = time.monotonic()
        try:
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            body = json.dumps({"titleId": "A1B2C", "deviceId": f"newcomer-{number}", "createAccount": True})
            connection.request("POST", "/api/signIn", body, {"Content-Type": "application/json"})
            ok = connection.getresponse().status == 200
            connection.close()
        except OSError:
            ok = False
        times.put(time.monotonic() - start if ok else float("inf"))
        stop.wait(max(0.0, 1 - (time.monotonic() - start)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("--port", type=int, default=18160)
    parser.add_argument("--connections", type=int, default=10_000)
    options = parser.parse_args()
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))

    with tempfile.TemporaryDirectory() as folder:
        server = start_server(options.server, folder, options.port)
        # In a process of their own, so that opening the connections does not hold them up.
        times, stop = multiprocessing.Queue(), multiprocessing.Event()
        newcomers = multiprocessing.Process(target=sign_ins, args=(options.port, times, stop))
        try:
            newcomers.start()
            time.sleep(3)
            before, _ = resident_kib(server.pid)
            opened = time.monotonic()
            held = open_connections(options.port, options.connections)
            print(f"{len(held)} connections answered and held after {time.monotonic() - opened:.1f} s")
            time.sleep(HOLD_SECONDS)
            during, _ = resident_kib(server.pid)
            print(f"still open: {still_open(held)}")
            print(f"resident memory: {before} KiB before, {during} KiB while held: "
                  f"{(during - before) * 1024 / len(held) / 1000:.1f} KB a connection")
        finally:
            stop.set()
            if newcomers.is_alive():
                newcomers.join()
            server.terminate()
            server.wait(timeout=60)
        times = [times.get() for _ in range(times.qsize())]
        slowest = max(times) if times else float("inf")
        print(f"{len(times)} sign-ins, the slowest in {slowest:.3f} s")
        sys.exit(0 if slowest < 1 else 1)


if __name__ == "__main__":
    main()
