#!/usr/bin/env bash
# Every kro command that meets bad input ends with its exit code (1, or the
# command-line parser's code for a refused option) and a last line on
# standard error that names the fault; none may end in a signal.
# Usage: command_failures.sh KRO_BINARY ASSETS_DIR
set -uo pipefail
kro=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$assets" "$work/assets"
sed -i '2s/,30,/,lots,/' "$work/assets/master/enemies.csv"
printf '%s' '{"nodes": [{"position": [0, 0, 1e999]}, {"position": [0, 0, 1]}]}' >"$work/huge.json"
printf '%s' '{"nodes": [{"position": [0, 0, 1e39]}, {"position": [0, 0, 1]}]}' >"$work/beyond.json"

failures=0
# exit code | error lines (* for any: the game's own log lines come first) | text of the last line | command
# (each runs with the broken sheets where it loads them, and a data folder of its own)
usage=105  # the parser's code for an option value it refuses
mkdir -p "$work/blocked/prefs.sqlite3"  # a store that can never be opened, even by root
cases=(
  '1|1|enemies.csv row 2 cell 5|autoplay --frames 5'
  '1|1|enemies.csv row 2 cell 5|snapshot --scene TitleScene --out '"$work"'/s.png'
  '1|1|enemies.csv row 2 cell 5|bake --template Enemy_Chaser --out '"$work"'/bake'
  '1|1|not JSON|spline --nodes '"$work"'/huge.json --out '"$work"'/a.obj'
  '1|1|beyond the float range|spline --nodes '"$work"'/beyond.json --out '"$work"'/b.obj'
  "$usage"'|1|--data-dir: the folder name is empty|save check --data-dir ""'
  "$usage"'|1|--data-dir: the folder name is empty|autoplay --frames 1 --data-dir ""'
  '1|1|too small to read the game in|play --width 200 --height 300'
  '1|*|the save could not be written|autoplay --frames 300 --quiet --data-dir '"$work"'/blocked'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r want wantLines expected command <<<"$entry"
  assets_dir="$work/assets"
  [[ $command == *blocked* ]] && assets_dir=$assets
  KRO_ASSETS="$assets_dir" XDG_DATA_HOME="$work/data" eval "\"$kro\" $command" >"$work/out" 2>"$work/err"
  code=$?
  # The parser adds its "--help" hint on a line of its own.
  grep -v -- "--help" "$work/err" >"$work/lines"
  lines=$(wc -l <"$work/lines")
  if [ "$code" -ne "$want" ] || { [ "$wantLines" != "*" ] && [ "$lines" -ne "$wantLines" ]; } ||
    ! tail -n 1 "$work/lines" | grep -qF -- "$expected"; then
    echo "FAIL: kro $command -> exit $code, $lines error lines (wanted $want, $wantLines, last naming \"$expected\"):"
    cat "$work/err"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "every command failed cleanly"
exit "$failures"
