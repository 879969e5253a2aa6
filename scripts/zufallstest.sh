#!/usr/bin/env bash
# Runs the random-event test longer and with any seeds, on the real X platform under Xvfb:
# each seed in a process of its own (the sanitizer build's test program), its output in
# build/zufall/saat_<seed>.log.
#
#   scripts/zufallstest.sh [-n EVENTS] [SEED ...]
#
# Default: 5000 events per seed, one seed from the clock. Needs xvfb-run (Debian: xvfb) and
#   cmake --preset ci && cmake --build --preset ci --target frigano_app_zufall_tests
# FRIGANO_ZUFALL_PLATTFORM=offscreen runs without an X server; FRIGANO_ZUFALL_PROGRAMM names
# another build of the test program.
set -euo pipefail
cd "$(dirname "$0")/.."

ereignisse=5000
while getopts "n:" opt; do
    case "$opt" in
        n) ereignisse="$OPTARG" ;;
        *) sed -n '2,12p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
saaten=("$@")
if [ ${#saaten[@]} -eq 0 ]; then
    saaten=($(($(date +%s) % 1000000 + 1)))
fi

programm="${FRIGANO_ZUFALL_PROGRAMM:-$PWD/build/ci/tests/app/frigano_app_zufall_tests}"
protokolle="$PWD/build/zufall"
plattform="${FRIGANO_ZUFALL_PLATTFORM:-xcb}"
mkdir -p "$protokolle"
heim="$(mktemp -d)"
trap 'rm -rf "$heim"' EXIT
# The X platform's D-Bus library keeps a buffer until the end; that is not ours.
echo "leak:libdbus-1.so" >"$heim/lsan.supp"

fehler=0
for saat in "${saaten[@]}"; do
    log="$protokolle/saat_$saat.log"
    start=$(date +%s)
    lauf=(env HOME="$heim" XDG_CONFIG_HOME="$heim/.config" XDG_RUNTIME_DIR="$heim"
        LSAN_OPTIONS="suppressions=$heim/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1
        FRIGANO_ZUFALL_SAAT="$saat" FRIGANO_ZUFALL_EREIGNISSE="$ereignisse"
        FRIGANO_ZUFALL_PLATTFORM="$plattform"
        "$programm" --gtest_filter=Zufall.SeedFromTheEnvironment)
    if [ "$plattform" = xcb ]; then
        lauf=(xvfb-run -a -s "-screen 0 1280x1024x24" "${lauf[@]}")
    fi
    if "${lauf[@]}" >"$log" 2>&1; then
        ergebnis="ok"
    else
        ergebnis="FEHLER (siehe $log)"
        fehler=1
    fi
    echo "Saat $saat: $ergebnis, $(grep -o '[0-9]* Ereignisse, [0-9]* Neustarts' "$log" || echo '? Ereignisse'), $(($(date +%s) - start)) s"
done
exit "$fehler"
