#!/usr/bin/env bash
# Builds Frigano (release, the program only) and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target frigano
exec build/release/src/app/frigano "$@"
