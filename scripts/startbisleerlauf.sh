#!/usr/bin/env bash
# Start to idle of Frigano beside a bare Qt window with a line of text, in instructions:
# both programs (bench targets frigano_bisleerlauf, the program with the idle hook of
# bench/leerlauf.h, and frigano_leeresfenster text) run under callgrind in turns under one
# Xvfb, each with a fresh HOME, and end at their first idle after the window was painted;
# callgrind's counts up to there (--dump-before=frigano_leerlauf) are compared. One start of
# Frigano first, not counted, writes the example project into its folder, as a user's first
# start does. QT_HASH_SEED is 0 unless set ("random" for Qt's own random seed).
#
#   scripts/startbisleerlauf.sh [-n runs] [build folder]    (default 3, build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."

laeufe=3
while getopts "n:" opt; do
    case $opt in
    n) laeufe=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
bau=${1:-build/bench}
frigano=$bau/bench/frigano_bisleerlauf
leer=$bau/bench/frigano_leeresfenster
for p in "$frigano" "$leer"; do
    [[ -x $p ]] || { echo "$p fehlt: cmake --preset bench && cmake --build --preset bench" >&2; exit 1; }
done
saat=${QT_HASH_SEED:-0}

if [[ -z ${STARTBISLEERLAUF_IN_XVFB:-} ]]; then
    export STARTBISLEERLAUF_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" -n "$laeufe" "$bau"
fi

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT

# Instructions of one start of "$@" up to its idle.
messen() {
    local heim ausgabe
    heim=$(mktemp -d)
    ausgabe=$ordner/cg.$RANDOM
    if [[ $saat == random ]]; then
        unset QT_HASH_SEED
    else
        export QT_HASH_SEED=$saat
    fi
    HOME=$heim XDG_CONFIG_HOME=$heim/.config XDG_DATA_HOME=$heim/.local/share \
        XDG_CACHE_HOME=$heim/.cache QT_QPA_PLATFORM=xcb FRIGANO_BENCH_LEERLAUF=1 \
        valgrind --tool=callgrind --dump-before=frigano_leerlauf \
        --callgrind-out-file="$ausgabe" "$@" >/dev/null 2>&1
    rm -rf "$heim"
    [[ -f $ausgabe.1 ]] || { echo "$1 kam nicht in den Leerlauf" >&2; exit 1; }
    awk '/^summary:/ {print $2}' "$ausgabe.1"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }

messen "$frigano" restart >/dev/null
ergebnisse=$ordner/ergebnisse
for ((i = 1; i <= laeufe; i++)); do
    f=$(messen "$frigano" restart)
    t=$(messen "$leer" text)
    echo "Lauf $i: Frigano $f, Fenster mit Text $t"
    echo "frigano $f" >>"$ergebnisse"
    echo "text $t" >>"$ergebnisse"
done
fm=$(awk '$1 == "frigano" {print $2}' "$ergebnisse" | median)
tm=$(awk '$1 == "text" {print $2}' "$ergebnisse" | median)
awk -v f="$fm" -v t="$tm" -v n="$laeufe" -v s="$saat" 'BEGIN {
    printf "Mediane aus %d Laeufen (QT_HASH_SEED=%s), Befehle bis zum Leerlauf:\n", n, s
    printf "Frigano %.2f M, Fenster mit Text %.2f M, Verhaeltnis %.3f\n", f / 1e6, t / 1e6, f / t
}'
