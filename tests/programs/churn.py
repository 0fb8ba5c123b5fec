#!/usr/bin/env python3
"""Starts pinvale-server on a new database, and lets many players, from several loopback addresses, open a new
connection for every request, as a game does that reconnects after each idle second. With --hang-ups, beside them and
from addresses of their own, a few players give up on every request: each sends it and drops the connection at once
with a reset, and opens its next one from the same port, as behind a NAT that hands a port on as soon as it is free.
Fails unless the server stays up, answers every request of the players who wait 200 within a few seconds (--slowest)
and holds every coin that it acknowledged, then stops cleanly.

    tests/programs/churn.py SERVER SECONDS [--clients N] [--addresses N] [--hang-ups N] [--slowest S] [--port P]
"""

import argparse
import http.client
import json
import multiprocessing
import os
import signal
import socket
import struct
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from soak import start_server  # noqa: E402

# Processes that the players who wait are spread over.
PROCESSES = 4
# The players who hang up come from 127.0.0.101 on, each from one port below the ephemeral range that follows from the
# server's, so that runs against servers on other ports keep apart.
HANG_UP_ADDRESS = 101
HANG_UP_PORTS = 20000
HANG_UP_REQUEST = (b"POST /api/getTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                   b"Content-Length: 2\r\n\r\n{}")


# Lets the system pick the port at connect time, so that a port whose last connection to the server is still in
# TIME_WAIT can serve a new one: without it, a few addresses run out of ports within a minute.
IP_BIND_ADDRESS_NO_PORT = 24


class Connection(http.client.HTTPConnection):
    def connect(self):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.setsockopt(socket.IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, 1)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.sock.settimeout(self.timeout)
        self.sock.bind(self.source_address)
        self.sock.connect((self.host, self.port))


def addresses(count):
    return [f"127.0.0.{n}" for n in range(1, count + 1)]


class Player:
    def __init__(self, port, number, sources, allowed):
        self.port = port
        self.source = sources[number % len(sources)]
        self.allowed = allowed
        self.headers = {"Content-Type": "application/json"}
        self.turn = number
        self.acknowledged = 0
        self.requests = 0
        self.slowest = 0.0
        session = self.call("signIn", titleId="A1B2C", deviceId=f"churn-{number:04}", createAccount=True)
        self.headers["Authorization"] = "Bearer " + session["token"]

    def call(self, name, /, **arguments):
        started = time.monotonic()
        connection = Connection("127.0.0.1", self.port, timeout=self.allowed, source_address=(self.source, 0))
        try:
            connection.request("POST", "/api/" + name, json.dumps(arguments), self.headers)
            response = connection.getresponse()
            body = response.read()
        except TimeoutError:
            raise RuntimeError(f"{name}: no answer within {self.allowed} s") from None
        finally:
            connection.close()
        took = time.monotonic() - started
        self.requests += 1
        self.slowest = max(self.slowest, took)
        if response.status != 200:
            raise RuntimeError(f"{name}: {response.status} {body[:200]!r}")
        if took > self.allowed:
            raise RuntimeError(f"{name}: answered after {took:.1f} s")
        return json.loads(body)

    def step(self):
        self.turn += 1
        if self.turn % 3 == 0:
            self.call("addCurrency", change={"currency": "CN", "amount": 1})
            self.acknowledged += 1
        elif self.turn % 3 == 1:
            self.call("getInventory")
        else:
            self.call("getTime")


def hang_up(port, seconds, number, results):
    """Sends a request and resets the connection, again and again from one address and port; every other time it
    first reads the answer. What the server makes of these is not checked, only that the others are served."""
    source = (f"127.0.0.{HANG_UP_ADDRESS + number}", HANG_UP_PORTS + port % 10000)
    deadline = time.monotonic() + seconds
    turn = sent = 0
    while time.monotonic() < deadline:
        turn += 1
        with socket.socket() as connection:
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            connection.settimeout(5)
            try:
                connection.bind(source)
                connection.connect(("127.0.0.1", port))
                connection.sendall(HANG_UP_REQUEST)
                sent += 1
                if turn % 2:
                    connection.recv(4096)
            except OSError:
                time.sleep(0.01)
    results.put(sent)


def churn_from(port, seconds, numbers, sources, allowed, results):
    """Plays the players `numbers` from one process, so that the load is not held to one interpreter's pace."""
    deadline = time.monotonic() + seconds
    failures = []
    players = {}

    def play(number):
        try:
            players[number] = Player(port, number, sources, allowed)
            while time.monotonic() < deadline:
                players[number].step()
        except Exception as failure:  # noqa: BLE001 - every failure is reported below
            failures.append(f"player {number}: {failure!r}")

    threads = [threading.Thread(target=play, args=(n,)) for n in numbers]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for number, player in players.items():
        try:
            coins = player.call("getInventory")["CN"]
            if coins != player.acknowledged:
                failures.append(f"player {number}: {coins} coins, {player.acknowledged} acknowledged")
        except Exception as failure:  # noqa: BLE001
            failures.append(f"player {number}: {failure!r}")
    results.put((sum(player.requests for player in players.values()),
                 max((player.slowest for player in players.values()), default=0.0), failures))


def churn(port, seconds, options):
    results, dropped = multiprocessing.Queue(), multiprocessing.Queue()
    sources = addresses(options.addresses)
    players = [multiprocessing.Process(target=churn_from, args=(port, seconds, range(first, options.clients, PROCESSES),
                                                                sources, options.slowest, results))
               for first in range(PROCESSES)]
    hang_ups = [multiprocessing.Process(target=hang_up, args=(port, seconds, n, dropped))
                for n in range(options.hang_ups)]
    for process in players + hang_ups:
        process.start()
    requests, slowest, failures = 0, 0.0, []
    for _ in players:
        done, longest, failed = results.get()
        requests += done
        slowest = max(slowest, longest)
        failures += failed
    resets = sum(dropped.get() for _ in hang_ups)
    for process in players + hang_ups:
        process.join()
    if hang_ups and resets == 0:
        failures.append("the players who hang up never sent a request")
    return requests, slowest, resets, failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("seconds", type=float)
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--addresses", type=int, default=4, help="loopback addresses of the players who wait")
    parser.add_argument("--hang-ups", type=int, default=0, help="players who reset every connection")
    parser.add_argument("--slowest", type=float, default=5, help="seconds within which every answer comes")
    parser.add_argument("--port", type=int, default=18170)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        log_path = os.path.join(folder, "server.log")
        with open(log_path, "w") as log:
            server = start_server(options.server, folder, options.port, log)
        try:
            started = time.monotonic()
            requests, slowest, resets, failures = churn(options.port, options.seconds, options)
            rate = requests / (time.monotonic() - started)
            if server.poll() is not None:
                failures.insert(0, f"the server ended with {server.returncode}")
        finally:
            if server.poll() is None:
                server.send_signal(signal.SIGTERM)
            status = server.wait(timeout=60)
        if status != 0:
            failures.insert(0, f"the server stopped with {status}")
        print(f"{requests} requests on as many connections, {rate:.0f} a second, the slowest answered in "
              f"{slowest:.2f} s, beside {resets} dropped at once; {len(failures)} failures")
        if failures:
            print("\n".join(failures[:20]), file=sys.stderr)
            with open(log_path) as log:
                print("".join(line for line in log if "[info]" not in line)[-4000:], file=sys.stderr)
            sys.exit(1)


if __name__ == "__main__":
    main()
