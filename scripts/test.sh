#!/usr/bin/env bash
# Builds Frigano with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors,
# and runs every test. Usage: scripts/test.sh [preset]   (default: ci)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
