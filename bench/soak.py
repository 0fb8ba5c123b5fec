#!/usr/bin/env python3
"""Runs pinvale-server on a new database under a steady mixed load on loopback, and prints its resident memory.

    bench/soak.py build/pinvale-server MINUTES [--port P] [--clients N]

Each client signs in as one of a fixed set of players and keeps one connection; in every ten calls it reads its
balance, its account, a board around itself and a page of the feed, and writes a coin, a score, a key of its data
and, now and then, a new level. The load and the run both stop by themselves.
"""

import argparse
import http.client
import json
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

SAMPLE_SECONDS = 60
LIMIT_REACHED = 429
STARTUP_TRIES = 300
MAX_CALLS_PER_CLIENT = 50_000_000
FEED_FILTER = "ContentType eq 'PlayerGeneratedLevel2' and DisplayProperties/version le 3"


class Client:
    def __init__(self, port, number):
        self.connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
        self.number = number
        self.turn = number
        self.headers = {"Content-Type": "application/json"}
        session = self.call("signIn", titleId="00000", deviceId=f"soak-{number:04}", createAccount=True)
        self.headers["Authorization"] = "Bearer " + session["token"]
        self.player = session["signIn"]["playerId"]

    def call(self, name, /, allowed=(200,), **arguments):
        self.connection.request("POST", "/api/" + name, json.dumps(arguments), self.headers)
        response = self.connection.getresponse()
        body = response.read()
        if response.status not in allowed:
            raise RuntimeError(f"{name}: {response.status} {body[:200]!r}")
        return json.loads(body) if response.status == 200 else None

    def step(self):
        self.turn += 1
        kind = self.turn % 10
        if kind == 0:
            self.call("addCurrency", change={"currency": "CN", "amount": 1})
        elif kind == 1:
            self.call("updateStatistic", name="Highscore", value=self.turn % 100_000, version=None)
        elif kind == 2:
            self.call("updatePlayerData", data={"soak": str(self.turn)}, permission=0)
        elif kind == 3 and self.turn % 50 == 3:
            code = f"{self.number:04}{self.turn:012}".ljust(200, "x")
            # Past the daily limit of levels the call is refused, which is part of the load too.
            self.call("createItem", allowed=(200, LIMIT_REACHED), utcOffsetMinutes=0, item={
                "contentType": "PlayerGeneratedLevel2", "title": {"NEUTRAL": "User Level"},
                "description": {"NEUTRAL": code},
                "displayProperties": {"levelCode": code, "creatorAccountID": self.player, "version": 3}})
        elif kind <= 4:
            self.call("getInventory")
        elif kind == 5:
            self.call("getAccountById", playerId=self.player)
        elif kind <= 7:
            self.call("getLeaderboardAroundPlayer", name="Highscore", count=10, version=None)
        else:
            self.call("searchItems", search={"text": "User Level", "filter": FEED_FILTER,
                                             "orderBy": "lastModifiedDate desc", "count": 20})


def wait_until_listening(port):
    for _ in range(STARTUP_TRIES):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.1)
    raise RuntimeError("the server did not start")


def start_server(server, folder, port, output=subprocess.DEVNULL):
    """pinvale-server on a new database in `folder`, once it listens on `port`; its output goes to `output`."""
    process = subprocess.Popen([server, "--db", os.path.join(folder, "db"), "--port", str(port)], stdout=output,
                               stderr=output)
    try:
        wait_until_listening(port)
    except BaseException:
        process.kill()
        process.wait()
        raise
    return process


def resident_kib(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            fields[key] = value.split()[0] if value.split() else ""
    return int(fields["VmRSS"]), int(fields["VmHWM"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("minutes", type=float)
    parser.add_argument("--port", type=int, default=18150)
    parser.add_argument("--clients", type=int, default=32)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        server = start_server(options.server, folder, options.port)
        try:
            run(server.pid, options)
        finally:
            server.terminate()
            server.wait(timeout=30)


def run(pid, options):
    deadline = time.monotonic() + options.minutes * 60
    calls = [0] * options.clients
    failures = []

    def load(number):
        try:
            client = Client(options.port, number)
            while time.monotonic() < deadline and calls[number] < MAX_CALLS_PER_CLIENT:
                client.step()
                calls[number] += 1
        except Exception as failure:  # noqa: BLE001 - reported below, and the run goes on with the others
            failures.append(repr(failure))

    threads = [threading.Thread(target=load, args=(n,), daemon=True) for n in range(options.clients)]
    for thread in threads:
        thread.start()
    started = time.monotonic()
    print("minutes  calls  resident_MB  peak_MB", flush=True)
    while True:
        rss, peak = resident_kib(pid)
        print(f"{(time.monotonic() - started) / 60:7.1f} {sum(calls):7} {rss / 1024:11.1f} {peak / 1024:8.1f}",
              flush=True)
        if time.monotonic() >= deadline:
            break
        time.sleep(min(SAMPLE_SECONDS, max(0.0, deadline - time.monotonic())))
    for thread in threads:
        thread.join(timeout=15)
    if failures:
        print(f"{len(failures)} clients failed; the first: {failures[0]}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
