#!/usr/bin/env bash
# Instructions a row, counted by callgrind, of solargeom and of
# solargeom-table: a steady figure where times on a busy machine are not.
#
# A row's cost is the difference of two runs that differ only in their rows,
# divided by the difference of their rows, so the start, the dialogue and
# the heading fall out:
#
#   solargeom        a run of 10,020 rows (hours 0 to 166, one a minute)
#                    minus a run of examples/sample_farm_day.dat (68 rows),
#                    both from a data file, the report to a file
#   solargeom-table  the table (CSV, then JSON Lines) of the 10,020-row report
#                    minus that of the 68-row report, to a file
#
# usage: bench/instructions.sh [--raw] DIR [BASE_DIR]
# DIR holds the programs, as a build tree (driver/solargeom,
# table/solargeom-table) or side by side (solargeom, solargeom-table). With
# BASE_DIR, the programs of an earlier commit are counted the same way and
# each figure is shown as a ratio to theirs. Prints one line a figure; with
# --raw, one "name value" pair a line instead (row, csv, json, and with
# BASE_DIR base_row, base_csv, base_json), for a script that judges them.
# Judges no goal itself. callgrind runs are slow: the whole takes some 10 s.
set -euo pipefail
raw=0
if [[ ${1:-} == --raw ]]; then
  raw=1
  shift
fi
dir=${1:?usage: instructions.sh [--raw] DIR [BASE_DIR]}
base=${2:-}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

program() {  # DIR NAME SUBFOLDER: the program NAME in DIR
  if [[ -x $1/$3/$2 ]]; then echo "$1/$3/$2"; else echo "$1/$2"; fi
}

# The instructions callgrind counts in one run of the command, standard input
# from the first argument, standard output to the second.
instructions() {
  local input=$1 output=$2
  shift 2
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" < "$input" > "$output" 2> "$work/callgrind.txt"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.txt"
}

printf "1996 1 'Sample Farm' -5 40 -75 172 0 166 1\n" > "$work/large.dat"
cp "$source_dir/examples/sample_farm_day.dat" "$work/small.dat"

# Prints "row csv json" for the programs of one folder.
count() {
  local solargeom table size large small rows_large rows_small format
  solargeom=$(program "$1" solargeom driver)
  table=$(program "$1" solargeom-table table)
  for size in large small; do
    printf '2\n%s\n%s\n' "$work/$size.dat" "$work/$size.txt" > "$work/$size.answers"
    rm -f "$work/$size.txt"
    instructions "$work/$size.answers" /dev/null "$solargeom" > "$work/$size.count"
  done
  rows_large=$(($(wc -l < "$work/large.txt") - 4))
  rows_small=$(($(wc -l < "$work/small.txt") - 4))
  if ((rows_large != 10020 || rows_small != 68)); then
    echo "instructions.sh: the reports have $rows_large and $rows_small rows, not 10020 and 68" >&2
    exit 1
  fi
  large=$(cat "$work/large.count")
  small=$(cat "$work/small.count")
  echo -n "$(((large - small) / (rows_large - rows_small)))"
  for format in csv json; do
    large=$(instructions /dev/null /dev/null "$table" --format "$format" "$work/large.txt")
    small=$(instructions /dev/null /dev/null "$table" --format "$format" "$work/small.txt")
    echo -n " $(((large - small) / (rows_large - rows_small)))"
  done
  echo
}

read -r row csv json < <(count "$dir")
if [[ -n $base ]]; then
  read -r base_row base_csv base_json < <(count "$base")
fi

if ((raw)); then
  printf 'row %d\ncsv %d\njson %d\n' "$row" "$csv" "$json"
  if [[ -n $base ]]; then printf 'base_row %d\nbase_csv %d\nbase_json %d\n' "$base_row" "$base_csv" "$base_json"; fi
  exit 0
fi
line() {  # LABEL VALUE [BASE]
  if [[ -n ${3:-} ]]; then
    awk -v label="$1" -v value="$2" -v old="$3" \
      'BEGIN { printf "%-28s %6d instructions (before: %d, ratio %.3f)\n", label, value, old, value / old }'
  else
    printf '%-28s %6d instructions\n' "$1" "$2"
  fi
}
line "solargeom, a report row:" "$row" "${base_row:-}"
line "solargeom-table, CSV row:" "$csv" "${base_csv:-}"
line "solargeom-table, JSON row:" "$json" "${base_json:-}"
