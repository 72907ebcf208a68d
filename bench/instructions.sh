#!/usr/bin/env bash
# Instruction counts of the programs, the steady figures the goals are judged
# on: unlike a time, the count of a run is the same whatever else the machine
# is doing (valgrind's callgrind counts the instructions the program
# executes, loader and C library included).
#
#   start-up   a run of examples/sample_farm_day.dat (68 rows, file entry, the
#              report to a file), whole: the process's start, the dialogue,
#              the rows and the end
#   row        one report row: a run of 10,020 rows (hours 0 to 166, one row a
#              minute) less the 68-row run, divided by the rows between them
#   table row  one row of solargeom-table, CSV and JSON Lines: the table of the
#              10,020-row report less the table of the 68-row one, divided
#   chart      solargeom-chart of 31 one-day reports at 1-minute steps (1 to 31
#              June 1997 at the sample farm), cartesian and polar, whole
#
# Every count is taken with an empty environment (env -i): the C library's
# start reads every environment variable against its tunables, so the count
# of a start grows with the caller's environment (by some 26,000 with 47
# variables).
#
# usage: bench/instructions.sh [--once] BUILD_DIR   (a Release build)
# Goals (the programs as this tree builds them, static where the platform
# allows; see cmake/StaticRuntime.cmake), each a little above what the tree
# measures, so that a change making one 10% slower misses it:
#   start-up at most 250,000 instructions (240,077 measured)
#   a row at most 2,480 instructions (2,464): the 1,900 of the row's own
#   work with the C library's math (1,884 measured) and the 580 more that the
#   correctly rounded math functions take (solar/rounded_*.h)
#   a table row at most 2,820 (CSV, 2,697) and 2,850 (JSON Lines, 2,725)
#   the chart of 31 days of minutes at most 259,000,000 (cartesian,
#   246,944,306) and 262,000,000 (polar, 249,890,234) instructions: 0.31 and
#   0.42 of the chart before its label placement was made linear
#   (848,178,732 and 629,278,286). The day styles, the crossing key (some
#   50 of the month's sunrises and sunsets find no room for a label and are
#   keyed: about 3,900,000 to place their markers) and each day's spanned
#   minutes and highest step are in these; a point's title appended into one
#   string, and a day's number, colour and radii made once a day rather than
#   once a point, took some 36,000,000 out (the chart measured 283,470,214
#   and 286,416,017 before).
# The math functions take the processor's fused multiply-add where it has
# one (solar/product_dispatch.h); where it has none they take Dekker's
# products, and the start-up and the row are judged against 345,000 (328,382
# measured) and 3,980 (3,785).
# Exits 1 when one is missed; with --once the figures are printed and no goal
# judged (the counts do not depend on the machine's load, but a toolchain
# other than this project's builds other counts). A wrong report still fails.
set -euo pipefail
once=0
if [[ ${1:-} == --once ]]; then
  once=1
  shift
fi
build=${1:?usage: instructions.sh [--once] BUILD_DIR}
command -v valgrind > /dev/null || { echo "instructions.sh: valgrind is needed" >&2; exit 1; }
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$build" && pwd)
solargeom=$build_dir/driver/solargeom
table=$(cd "$build" && pwd)/table/solargeom-table
chart=$(cd "$build" && pwd)/chart/solargeom-chart
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if grep -qw fma /proc/cpuinfo 2>/dev/null; then
  readonly start_up_goal=250000 row_goal=2480
else
  readonly start_up_goal=345000 row_goal=3980
fi
readonly csv_row_goal=2820
readonly json_row_goal=2850
readonly cartesian_chart_goal=259000000
readonly polar_chart_goal=262000000
readonly month_first_day=152  # 1 June 1997
readonly month_days=31
readonly long_first_hour=0
readonly long_last_hour=166   # 167 hours of 60 one-minute rows: 10,020 rows

# The instructions of one run of the command, standard input from $1, in
# an empty environment, with its standard output to $work/stdout.
count() {
  local input=$1
  shift
  rm -f "$work/callgrind.out"
  env -i "$(command -v valgrind)" --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
    --dump-instr=no --compress-strings=no "$@" < "$input" > "$work/stdout" 2> "$work/valgrind.txt"
  awk '/^summary:/ { print $2 }' "$work/callgrind.out"
}

printf '2\n\n\n' > "$work/answers"
printf "1996 1 'Sample Farm' -5 40 -75 172 %d %d 1\n" "$long_first_hour" "$long_last_hour" > "$work/long.dat"

short=$(count "$work/answers" "$solargeom" "$here/examples/sample_farm_day.dat" "$work/short.txt")
cmp -s "$work/short.txt" "$here/examples/sample_farm_day.txt" ||
  { echo "the report differs from examples/sample_farm_day.txt" >&2; exit 1; }
long=$(count "$work/answers" "$solargeom" "$work/long.dat" "$work/long.txt")
short_rows=$(($(wc -l < "$work/short.txt") - 4))
long_rows=$(($(wc -l < "$work/long.txt") - 4))
[[ $long_rows -eq 10020 ]] || { echo "the long report has $long_rows rows, not 10020" >&2; exit 1; }

csv_short=$(count /dev/null "$table" "$work/short.txt")
csv_long=$(count /dev/null "$table" "$work/long.txt")
json_short=$(count /dev/null "$table" --format json "$work/short.txt")
json_long=$(count /dev/null "$table" --format json "$work/long.txt")

# Beside them, counted alike: the start-up's floor, a program making the same
# system calls and nothing else (bench/system_call_floor.cpp); and the row of
# the end-to-end baseline, the same solar routine with each row's text made
# by plain std::to_chars (bench/baseline_rows.cpp), over a run of 10,020 rows
# less one of 60.
floor_start=$(count "$work/answers" "$build_dir/bench/system_call_floor" "$here/examples/sample_farm_day.dat" "$work/floor.txt")
bare_long=$(count /dev/null "$build_dir/bench/baseline_rows" "$long_first_hour" "$long_last_hour")
bare_long_rows=$(wc -l < "$work/stdout")
bare_short=$(count /dev/null "$build_dir/bench/baseline_rows" 0 0)
bare_short_rows=$(wc -l < "$work/stdout")

month=()
for ((d = month_first_day; d < month_first_day + month_days; ++d)); do
  printf "1997 0 'Sample Farm' -5 40 -75 %d 0 23 1\n" "$d" > "$work/day$d.dat"
  "$solargeom" "$work/day$d.dat" "$work/day$d.txt" < "$work/answers" > /dev/null
  month+=("$work/day$d.txt")
done
cartesian_chart=$(count /dev/null "$chart" --projection cartesian "${month[@]}")
polar_chart=$(count /dev/null "$chart" "${month[@]}")
grep -q 'class="sun"' "$work/stdout" || { echo "the month's chart has no sun drawn" >&2; exit 1; }

awk -v once="$once" -v short="$short" -v long="$long" -v sr="$short_rows" -v lr="$long_rows" \
    -v cs="$csv_short" -v cl="$csv_long" -v js="$json_short" -v jl="$json_long" \
    -v sg="$start_up_goal" -v rg="$row_goal" -v cg="$csv_row_goal" -v jg="$json_row_goal" \
    -v fs="$floor_start" -v bl="$bare_long" -v blr="$bare_long_rows" -v bs="$bare_short" -v bsr="$bare_short_rows" \
    -v cc="$cartesian_chart" -v pc="$polar_chart" -v ccg="$cartesian_chart_goal" -v pcg="$polar_chart_goal" 'BEGIN {
  rows = lr - sr
  row = (long - short) / rows; csv = (cl - cs) / rows; json = (jl - js) / rows
  bare = (bl - bs) / (blr - bsr)
  judged = once ? ", not judged with --once" : ""
  printf "start-up, a run of %d rows:  %d instructions (goal at most %d%s)\n", sr, short, sg, judged
  printf "  its floor, the same system calls alone: %d instructions\n", fs
  printf "a report row:               %.0f instructions (goal at most %d%s)\n", row, rg, judged
  printf "  the plain to_chars baseline, a row: %.0f instructions\n", bare
  printf "a table row, CSV:           %.0f instructions (goal at most %d%s)\n", csv, cg, judged
  printf "a table row, JSON Lines:    %.0f instructions (goal at most %d%s)\n", json, jg, judged
  printf "a chart of 31 days of minutes, cartesian: %d instructions (goal at most %d%s)\n", cc, ccg, judged
  printf "a chart of 31 days of minutes, polar:     %d instructions (goal at most %d%s)\n", pc, pcg, judged
  exit (!once && (short > sg || row > rg || csv > cg || json > jg || cc > ccg || pc > pcg))
}'
