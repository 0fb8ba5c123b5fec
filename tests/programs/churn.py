#!/usr/bin/env python3
"""Starts pinvale-server on a new database, and lets many players, from four loopback addresses, open a new
connection for every request, as a game does that reconnects after each idle second. Fails unless the server stays up,
answers every request 200 and holds every coin that it acknowledged, then stops cleanly.

    tests/programs/churn.py SERVER SECONDS [--clients N] [--port P]
"""

import argparse
import http.client
import json
import multiprocessing
import os
import signal
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from soak import start_server  # noqa: E402

ADDRESSES = ["127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"]
TIMEOUT = 30


class Player:
    def __init__(self, port, number):
        self.port = port
        self.source = ADDRESSES[number % len(ADDRESSES)]
        self.headers = {"Content-Type": "application/json"}
        self.turn = number
        self.acknowledged = 0
        self.requests = 0
        session = self.call("signIn", titleId="A1B2C", deviceId=f"churn-{number:04}", createAccount=True)
        self.headers["Authorization"] = "Bearer " + session["token"]

    def call(self, name, /, **arguments):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=TIMEOUT,
                                                source_address=(self.source, 0))
        try:
            connection.request("POST", "/api/" + name, json.dumps(arguments), self.headers)
            response = connection.getresponse()
            body = response.read()
        finally:
            connection.close()
        self.requests += 1
        if response.status != 200:
            raise RuntimeError(f"{name}: {response.status} {body[:200]!r}")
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


def churn_from(port, seconds, numbers, results):
    """Plays the players `numbers` from one process, so that the load is not held to one interpreter's pace."""
    deadline = time.monotonic() + seconds
    failures = []
    players = {}

    def play(number):
        try:
            players[number] = Player(port, number)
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
    results.put((sum(player.requests for player in players.values()), failures))


def churn(port, seconds, clients):
    results = multiprocessing.Queue()
    processes = [multiprocessing.Process(target=churn_from, args=(port, seconds, range(first, clients, len(ADDRESSES)),
                                                                  results))
                 for first in range(len(ADDRESSES))]
    for process in processes:
        process.start()
    requests, failures = 0, []
    for _ in processes:
        done, failed = results.get()
        requests += done
        failures += failed
    for process in processes:
        process.join()
    return requests, failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("seconds", type=float)
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--port", type=int, default=18170)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        log_path = os.path.join(folder, "server.log")
        with open(log_path, "w") as log:
            server = start_server(options.server, folder, options.port, log)
        try:
            started = time.monotonic()
            requests, failures = churn(options.port, options.seconds, options.clients)
            rate = requests / (time.monotonic() - started)
            if server.poll() is not None:
                failures.append(f"the server ended with {server.returncode}")
        finally:
            if server.poll() is None:
                server.send_signal(signal.SIGTERM)
            status = server.wait(timeout=60)
        if status != 0:
            failures.append(f"the server stopped with {status}")
        print(f"{requests} requests on as many connections, {rate:.0f} a second; {len(failures)} failures")
        if failures:
            print("\n".join(failures[:20]), file=sys.stderr)
            with open(log_path) as log:
                print("".join(line for line in log if "[info]" not in line)[-4000:], file=sys.stderr)
            sys.exit(1)


if __name__ == "__main__":
    main()
