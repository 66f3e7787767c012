#!/usr/bin/env bash
# Builds the game (installing missing Debian packages first) and starts it. Every argument goes to
# the game: scripts/play.sh --help lists them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release --parallel "${KNOTFALL_JOBS:-$(nproc)}" --target knotfall
exec build/release/knotfall --assets "$root/assets" "$@"
