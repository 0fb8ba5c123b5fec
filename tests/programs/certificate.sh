#!/usr/bin/env bash
# A game trusts a server's own certificate only when it is given it, and says so when it does not trust it.
# Usage: certificate.sh FOLDER_OF_THE_PROGRAMS
source "$(dirname "$0")/checks.sh"
programs=$1
unset DISPLAY WAYLAND_DISPLAY

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test \
    -addext subjectAltName=IP:127.0.0.1 -out "$scratch/cert.pem" -keyout "$scratch/key.pem" 2>/dev/null
(cd / && exec "$programs/pinvale-server" --db "$scratch/db" --port 0 --cert "$scratch/cert.pem" \
    --key "$scratch/key.pem") >"$scratch/server.log" 2>&1 &
eventually grep -q 'https://' "$scratch/server.log"
url=$(grep -o -m1 'https://[0-9.:]*' "$scratch/server.log")

# openUserLevels PLAYER OPTION...: agrees to the terms and opens the feed, which needs a sign-in.
openUserLevels() {
    printf '%s\n' 'until "I agree" 60' 'tap agree' 'wait 3' 'tap userLevels' 'wait 3' texts |
        "$programs/pinvale-drive" --server "$url" --data-dir "$scratch/$1" "${@:2}" >"$scratch/$1.json" \
            2>"$scratch/$1.log" || true
}

openUserLevels untrusting
grep -q "The server's certificate is not trusted" "$scratch/untrusting.json" ||
    fail "the game does not say why it cannot sign in: $(tail -1 "$scratch/untrusting.json")"
grep -q "is not trusted: self-signed certificate" "$scratch/untrusting.log" ||
    fail "the game's log does not say why: $(cat "$scratch/untrusting.log")"
! grep -q 'signIn 200' "$scratch/server.log" || fail "a game signed in without trusting the certificate"

openUserLevels trusting --server-ca "$scratch/cert.pem"
grep -q 'signIn 200' "$scratch/server.log" || fail "the game given the certificate did not sign in"
! grep -q 'not trusted' "$scratch/trusting.json" "$scratch/trusting.log" || fail "the given certificate is not trusted"
