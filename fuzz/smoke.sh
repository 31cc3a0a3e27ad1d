#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each one for a while (60 s by default); prints exec/s per
# target and fails on any finding. Not part of ./test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tools/deps.sh --fuzz
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
targets=(scene input_script language_table saved_map)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 4 --target "${targets[@]/#/fuzz_}"
declare -A seeds=(
  [scene]="data/scenes data/templates fuzz/corpus/scene"
  [input_script]="data/solutions fuzz/corpus/input_script"
  [language_table]="data/Language fuzz/corpus/language_table"
  [saved_map]="fuzz/corpus/saved_map"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  read -r -a dirs <<<"${seeds[$t]}"
  build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$PWD/" \
      "$work/$t" "${dirs[@]}" 2>"$work/$t.log" || { tail -40 "$work/$t.log"; exit 1; }
  echo "$t: $(grep -m1 -o 'stat::average_exec_per_sec: *[0-9]*' "$work/$t.log" | grep -o '[0-9]*$') exec/s," \
       "$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t.log" | grep -o '[0-9]*$') runs, no finding"
done
