#!/bin/bash
# Times the installed program's start: from the command to its main window
# shown on the screen (mapped under Xvfb), on a first start (a fresh home: the
# data folder and its database are made) and on later starts; then, the same
# way, a bare Qt Widgets program that maps one main window (build/bench/BareWindow),
# which the later starts are compared with.
#
#   bench/startup-installed.sh [RUNS] [NIDOTECA] [ARGUMENTS...]
#
# Without NIDOTECA (or with "") the build tree is installed into a temporary
# DESTDIR (cmake --install build --prefix /usr) and that copy is timed; give
# /usr/bin/nidoteca to time the program installed from the package. The
# ARGUMENTS go to the program: "--lang en" times a start with the English
# translation loaded, "--lang pt" one in the language of the sources.
set -euo pipefail
runs=${1:-10}
program=${2:-}
shift $(( $# > 2 ? 2 : $# ))
arguments=("$@")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/nidoteca-startup.XXXXXX)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

if [ -z "$program" ]; then
  DESTDIR="$work/root" cmake --install "$here/build" --prefix /usr --strip >/dev/null
  program="$work/root/usr/bin/nidoteca"
fi

# Xvfb picks a free display itself and says which.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
unset XDG_DATA_HOME XDG_CONFIG_HOME QT_QPA_PLATFORM NIDOTECA_TEST

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Milliseconds from the start until the main window ("Nidoteca", or
# "Nidoteca - nidoteca.db" once its database is open) is viewable.
time_start() {
  local home=$1 run=${2:-$program} start pid id
  start=$(now_ms)
  # The program gets the arguments it was given; the bare window none.
  local extra=()
  [ "$run" = "$program" ] && extra=("${arguments[@]}")
  HOME=$home "$run" "${extra[@]}" >/dev/null 2>>"$work/errors" &
  pid=$!
  while :; do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"Nidoteca( - [^"]*)?": \(/ {print $1; exit}')
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
      break
    fi
    if ! kill -0 $pid 2>/dev/null; then
      echo "the program ended before its window was shown:" >&2; cat "$work/errors" >&2; exit 1
    fi
  done
  echo $(( $(now_ms) - start ))
  # Let the start finish (the splash goes), then end it.
  sleep 0.5
  kill $pid; wait $pid 2>/dev/null || true
}

summary() {
  sort -n | awk '{a[NR]=$1} END {printf "min %d ms, median %d ms, max %d ms (%d runs)\n", a[1], a[int((NR+1)/2)], a[NR], NR}'
}

echo "program: $program ${arguments[*]}"
first=()
for i in $(seq "$runs"); do
  mkdir -p "$work/home-$i"
  first+=("$(time_start "$work/home-$i")")
  test -f "$work/home-$i/.local/share/Nidoteca/nidoteca.db" || { echo "no database made" >&2; exit 1; }
done
later=()
for i in $(seq "$runs"); do
  later+=("$(time_start "$work/home-1")")
done
echo "first start (database made): ${first[*]}"
printf '  '; printf '%s\n' "${first[@]}" | summary
echo "later starts:                ${later[*]}"
printf '  '; printf '%s\n' "${later[@]}" | summary
bare_program="$here/build/bench/BareWindow"
if [ -x "$bare_program" ]; then
  bare=()
  for i in $(seq "$runs"); do
    bare+=("$(time_start "$work/home-1" "$bare_program")")
  done
  echo "bare Qt Widgets window:      ${bare[*]}"
  printf '  '; printf '%s\n' "${bare[@]}" | summary
  median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  l=$(printf '%s\n' "${later[@]}" | median)
  b=$(printf '%s\n' "${bare[@]}" | median)
  awk -v l="$l" -v b="$b" 'BEGIN { r = l / b; printf "@@\tstart to the main window mapped, installed (median) vs a bare Qt Widgets window\t%d ms\t%d ms\t%.2fx\t<= 1.50x\t%s\n", l, b, r, r <= 1.5 ? "ok" : "MISSED" }'
fi
