#!/usr/bin/env bash
# Starts the loopback stand-in for the verification services and points a data folder at it.
#   scripts/verify-stand-in.sh [DATA_DIR] [PORT]
# Writes DATA_DIR/verification.json (owner-only) and serves until Ctrl-C; then play with
#   build/release/app/mma --data-dir DATA_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
data="${1:-/tmp/mma-gate}"
port="${2:-18080}"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target verify-stand-in mma >/dev/null
# A throwaway app code for the stand-in's account (32 lowercase hex digits).
code="$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')"
mkdir -p "$data"
umask 077
cat >"$data/verification.json" <<JSON
{"identity_check_url": "http://127.0.0.1:$port/lianzhuo/idcard",
 "app_code": "$code",
 "play_time_url": "http://127.0.0.1:$port",
 "timeout_seconds": 10}
JSON
echo "verification settings: $data/verification.json; play with: build/release/app/mma --data-dir $data" >&2
exec build/release/verify-stand-in "$port" "$code"
