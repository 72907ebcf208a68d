#!/usr/bin/env bash
# A corpus of charts for proving that a change to solargeom-chart keeps every
# byte: the charts of the test inputs (examples/, the companions' and the
# horizon readers' seed corpora, with and without each profile), the docs'
# pictures, and a year of charts (365 one-day reports of a northern site, and
# every fifth day of a southern, a polar, a tropical, an equatorial and a
# summer-time one; 12 charts of 31 days each; reports that run past
# midnight and over the year's end; two months of 1-minute steps), every one
# in both projections, with and without a profile. Refusals are kept too:
# each case leaves its standard output (NAME.svg) and its standard error
# with its exit status (NAME.err).
#
#   chart_corpus.sh reports SOLARGEOM DIR   write the reports with SOLARGEOM into DIR/reports
#   chart_corpus.sh draw CHART DIR NAME     draw every case with CHART into DIR/NAME
#   chart_corpus.sh compare DIR NAME OTHER  cmp every file of DIR/NAME with DIR/OTHER
#
# e.g. the charts of main against the worktree's:
#   git archive main | tar -x -C build/main/src  (and build its solargeom-chart)
#   tools/chart_corpus/chart_corpus.sh reports build/release/driver/solargeom build/corpus
#   tools/chart_corpus/chart_corpus.sh draw build/main/bld/chart/solargeom-chart build/corpus before
#   tools/chart_corpus/chart_corpus.sh draw build/release/chart/solargeom-chart build/corpus after
#   tools/chart_corpus/chart_corpus.sh compare build/corpus before after
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${JOBS:-4}

# site code | summer time (1) or winter (0) | name | hours to Greenwich, latitude, longitude
sites=(
  "a|0|'Corpus Farm'|-5 40 -75"
  "s|0|'Southern Bay'|10 -33.87 151.21"
  "p|0|'Polar Station'|1 78.22 15.65"
  "t|0|'Tropic Field'|-6 10 -84"
  "e|0|'Equator Post'|0 0.5 -30"
  "m|1|'Corpus Farm'|-5 40 -75"
)

# report SOLARGEOM DIR NAME YEAR SUMMER 'NAME' PLACE DAY FIRST LAST STEP
report() {
  local sg=$1 dir=$2 name=$3
  echo "$4 $5 $6 $7 $8 $9 ${10} ${11}" > "$dir/$name.dat"
  (cd "$dir" && printf '2\n\n\n' | "$sg" "$name.dat" "$name.txt" > /dev/null) || echo "chart_corpus: no report $name" >&2
  rm -f "$dir/$name.dat"
}

reports() {
  local sg dir
  sg=$(realpath "$1")
  dir=$(realpath -m "$2")/reports
  rm -rf "$dir"
  mkdir -p "$dir"
  for s in "${sites[@]}"; do
    IFS='|' read -r code summer name place <<< "$s"
    for d in $(seq 1 365); do
      report "$sg" "$dir" "${code}_d$(printf %03d "$d")" 1997 "$summer" "$name" "$place" "$d" 0 23 10 &
      (( d % 16 == 0 )) && wait
    done
    report "$sg" "$dir" "${code}_long" 1996 "$summer" "$name" "$place" 170 0 100 20 &
    report "$sg" "$dir" "${code}_yearend" 1995 "$summer" "$name" "$place" 364 12 60 15 &
    wait
  done
  for d in $(seq 1 31); do
    report "$sg" "$dir" "a_min$(printf %02d "$d")" 1997 0 "'Corpus Farm'" "-5 40 -75" $((150 + d)) 0 23 1 &
    report "$sg" "$dir" "p_min$(printf %02d "$d")" 1997 0 "'Polar Station'" "1 78.22 15.65" $((150 + d)) 0 23 1 &
    (( d % 8 == 0 )) && wait
  done
  wait
}

emit() { printf '%s\t%s\n' "$1" "$2"; }

# Every case: its name, a tab, its arguments (paths from the project's root).
cases() {
  local R=$1
  local projections=(polar cartesian)
  local examples=(examples/sample_farm.txt examples/sample_farm_day.txt examples/sample_farm_dec.txt
                  examples/sample_farm_jun.txt examples/sample_farm_mar.txt)
  local own=(examples/sample_farm_horizon.txt examples/sample_farm_pvgis.txt examples/terrain_48.txt)
  local profiles=("${own[@]}" tests/fuzz_horizon/corpus/*)
  local year3="examples/sample_farm_jun.txt examples/sample_farm_mar.txt examples/sample_farm_dec.txt"
  local p r b h
  for p in "${projections[@]}"; do
    for r in "${examples[@]}"; do
      b=$(basename "$r" .txt)
      emit "ex_${b}_$p" "--projection $p $r"
      for h in "${own[@]}"; do emit "ex_${b}_${p}_$(basename "$h")" "--projection $p --horizon $h $r"; done
    done
    emit "ex_year3_$p" "--projection $p $year3"
    for r in tests/fuzz_companions/corpus/*; do
      b=$(basename "$r")
      emit "fc_${b}_$p" "--projection $p $r"
      emit "fc_${b}_${p}_h" "--projection $p --horizon examples/sample_farm_horizon.txt $r"
    done
    for h in "${profiles[@]}"; do
      b=$(basename "$h")
      emit "hz_${b}_${p}_day" "--projection $p --horizon $h examples/sample_farm_day.txt"
      emit "hz_${b}_${p}_year" "--projection $p --horizon $h $year3"
      emit "hz_${b}_${p}_south" "--projection $p --horizon-origin south --horizon $h $year3"
      emit "hz_${b}_${p}_southsite" "--projection $p --horizon $h $R/s_d172.txt $R/s_d355.txt"
    done
    emit "hz_two_$p" "--projection $p --horizon examples/sample_farm_horizon.txt --horizon examples/terrain_48.txt $year3"
  done
  emit docs_sunpath-year "$year3"
  emit docs_sunpath-example "examples/sample_farm_day.txt"
  emit docs_sunpath-cartesian "--projection cartesian $year3"
  emit docs_shading-polar "--horizon examples/sample_farm_horizon.txt $year3"
  emit docs_shading-cartesian "--projection cartesian --horizon examples/sample_farm_horizon.txt $year3"
  local starts=(1 32 60 91 121 152 182 213 244 274 305 335)
  local site every hz d m k f files
  for site in a s p t e m; do
    hz=examples/sample_farm_horizon.txt
    [[ $site == s ]] && hz=examples/terrain_48.txt
    every=1
    [[ $site != a ]] && every=5
    for p in "${projections[@]}"; do
      for d in $(seq 1 "$every" 365); do
        f=$R/${site}_d$(printf %03d "$d").txt
        emit "y_${site}_d${d}_$p" "--projection $p $f"
        emit "y_${site}_d${d}_${p}_h" "--projection $p --horizon $hz $f"
      done
      for m in $(seq 0 11); do
        files=""
        for k in $(seq 0 30); do
          d=$(( starts[m] + k ))
          (( d > 365 )) && d=$(( d - 365 ))
          files="$files $R/${site}_d$(printf %03d "$d").txt"
        done
        emit "m_${site}_$((m + 1))_$p" "--projection $p$files"
        emit "m_${site}_$((m + 1))_${p}_h" "--projection $p --horizon $hz$files"
      done
      for r in long yearend; do
        emit "${r}_${site}_$p" "--projection $p $R/${site}_$r.txt"
        emit "${r}_${site}_${p}_h" "--projection $p --horizon $hz $R/${site}_$r.txt"
      done
    done
  done
  for p in "${projections[@]}"; do
    emit "mixed_$p" "--projection $p $R/m_d172.txt $R/a_d172.txt $R/a_d355.txt $R/m_d080.txt"
    for site in a p; do
      files=$(printf '%s ' "$R"/${site}_min*.txt)
      emit "min31_${site}_$p" "--projection $p $files"
      emit "min31_${site}_${p}_h" "--projection $p --horizon examples/sample_farm_horizon.txt $files"
    done
  done
}

draw() {
  local chart dir out
  chart=$(realpath "$1")
  dir=$(realpath -m "$2")
  out=$dir/$3
  rm -rf "$out"
  mkdir -p "$out"
  cd "$root"
  export chart out
  cases "$(realpath --relative-to="$root" "$dir/reports")" | tr '\t' '\n' |
    xargs -d '\n' -n 2 -P "$jobs" sh -c '"$chart" $1 > "$out/$0.svg" 2> "$out/$0.err"; echo "status $?" >> "$out/$0.err"'
  echo "$(ls "$out" | grep -c '\.svg$') cases drawn: $(grep -l 'status 0' "$out"/*.err | wc -l) charts, the rest refused"
}

compare() {
  local a=$1/$2 b=$1/$3 n=0 bad=0 f
  for f in "$a"/*; do
    n=$((n + 1))
    cmp -s "$f" "$b/$(basename "$f")" || { bad=$((bad + 1)); echo "differs: $(basename "$f")"; }
  done
  [[ $(ls "$a" | wc -l) == $(ls "$b" | wc -l) ]] || { echo "the two hold different files"; bad=$((bad + 1)); }
  echo "$n files compared, $bad differ"
  [[ $bad == 0 ]]
}

case ${1:-} in
  reports) reports "${2:?SOLARGEOM}" "${3:?DIR}" ;;
  draw) draw "${2:?CHART}" "${3:?DIR}" "${4:?NAME}" ;;
  compare) compare "${2:?DIR}" "${3:?NAME}" "${4:?OTHER}" ;;
  *) sed -n '2,24p' "$0" >&2; exit 2 ;;
esac
