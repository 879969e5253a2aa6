#!/usr/bin/env bash
# Start-up of Frigano beside a bare Qt program (bench target frigano_leeresfenster: an empty
# QMainWindow, and the same window showing a line of text), in turns under one Xvfb, each
# with a fresh HOME: the time from the
# start to the shown main window (wall clock, and the CPU time of all the process's threads),
# and the resident memory after a second of idling (Frigano with its example project). Both
# programs run alike: same core, same fresh folders, same polling for the window from the next
# core.
# Prints the medians of each and the ratios Frigano / bare program (empty and with text), and
# the machine's load.
#
#   scripts/startvergleich.sh [-n runs] [-c core] [build folder]    (default 12, 2, build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."

laeufe=12
kern=2
while getopts "n:c:" opt; do
    case $opt in
    n) laeufe=$OPTARG ;;
    c) kern=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
bau=${1:-build/bench}
wachkern=$(((kern + 1) % $(nproc)))
frigano=$bau/src/app/frigano
leer=$bau/bench/frigano_leeresfenster
for p in "$frigano" "$leer"; do
    [[ -x $p ]] || { echo "$p fehlt: cmake --preset bench && cmake --build --preset bench" >&2; exit 1; }
done

if [[ -z ${STARTVERGLEICH_IN_XVFB:-} ]]; then
    export STARTVERGLEICH_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" -n "$laeufe" -c "$kern" "$bau"
fi

# CPU time of all threads of process $1 in nanoseconds.
cpu_ns() {
    local summe=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$t" 2>/dev/null || continue
        summe=$((summe + ns))
    done
    echo "$summe"
}

# One start of "$@": prints "wall_ms cpu_ms rss_kib".
messen() {
    local heim start pid ende cpu rss
    heim=$(mktemp -d)
    start=$(date +%s%N)
    HOME=$heim XDG_CONFIG_HOME=$heim/.config XDG_DATA_HOME=$heim/.local/share \
        XDG_CACHE_HOME=$heim/.cache QT_QPA_PLATFORM=xcb taskset -c "$kern" "$@" \
        >/dev/null 2>&1 &
    pid=$!
    # The polling runs beside the measured core, not on it.
    until taskset -c "$wachkern" xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "Programm endete vor dem Fenster" >&2; exit 1; }
    done
    ende=$(date +%s%N)
    cpu=$(cpu_ns "$pid")
    sleep 1
    rss=$(awk '/^VmRSS:/ {print $2}' /proc/"$pid"/status)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$heim"
    echo "$(((ende - start) / 1000)) $((cpu / 1000)) $rss"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }

ergebnisse=$(mktemp)
trap 'rm -f "$ergebnisse"' EXIT
echo "Last vorher: $(uptime)"
for ((i = 1; i <= laeufe; i++)); do
    # In turns, the order changing from run to run.
    if ((i % 2)); then
        echo "frigano $(messen "$frigano" restart)" >>"$ergebnisse"
        echo "leer $(messen "$leer")" >>"$ergebnisse"
        echo "text $(messen "$leer" text)" >>"$ergebnisse"
    else
        echo "text $(messen "$leer" text)" >>"$ergebnisse"
        echo "leer $(messen "$leer")" >>"$ergebnisse"
        echo "frigano $(messen "$frigano" restart)" >>"$ergebnisse"
    fi
done
echo "Last nachher: $(uptime)"

wert() { awk -v p="$1" -v f="$2" '$1 == p {print $f}' "$ergebnisse" | median; }
fw=$(wert frigano 2) fc=$(wert frigano 3) fr=$(wert frigano 4)
lw=$(wert leer 2) lc=$(wert leer 3) lr=$(wert leer 4)
tw=$(wert text 2) tc=$(wert text 3) tr=$(wert text 4)
awk -v n="$laeufe" -v fw="$fw" -v fc="$fc" -v fr="$fr" -v lw="$lw" -v lc="$lc" -v lr="$lr" \
    -v tw="$tw" -v tc="$tc" -v tr="$tr" 'BEGIN {
    printf "Mediane aus %d Laeufen je Programm, Kern '"$kern"':\n", n
    printf "%-10s %12s %12s %12s\n", "", "Wand ms", "CPU ms", "Speicher MB"
    printf "%-10s %12.1f %12.1f %12.1f\n", "Frigano", fw / 1000, fc / 1000, fr / 1024
    printf "%-10s %12.1f %12.1f %12.1f\n", "Leer", lw / 1000, lc / 1000, lr / 1024
    printf "%-10s %12.1f %12.1f %12.1f\n", "Mit Text", tw / 1000, tc / 1000, tr / 1024
    printf "%-10s %12.2f %12.2f %12.2f\n", "zu Leer", fw / lw, fc / lc, fr / lr
    printf "%-10s %12.2f %12.2f %12.2f\n", "zu Text", fw / tw, fc / tc, fr / tr
}'
