#!/usr/bin/env bash
# The same bytes on every architecture: builds the three programs for this
# machine and, with Debian's cross compilers, for each architecture named,
# then runs them all on one fixed sweep of data files and on the reports
# those give, and compares every output byte for byte with this machine's.
# The cross-built programs run under qemu-user, called by name (no binfmt
# registration is needed). Every difference is printed, one line each with
# both sides; the exit status is 1 when there is any, 0 when there is none.
#
#   tools/cross/compare.sh [--build DIR] [--cases N] [--no-sweep] [--report-only] [ARCH...]
#
# ARCH is arm64, s390x, i386, armhf (each with tools/cross/ARCH.cmake);
# no-fma: this machine's own programs again, under qemu-x86_64 as a
# processor without fused multiply-add (Nehalem): the C library's functions
# and our own math functions' exact products (solar/product_dispatch.h) both
# choose their variant by the processor at run time; or x86-64-v3: the programs built for x86-64's third level (fused
# multiply-add in its instructions), run here when this processor has it and
# left out with a line when it has not. Default: no-fma arm64 s390x i386. DIR defaults to build/cross;
# N, the count of sweep files, to 300; JOBS, the runs at once, to nproc.
#
# Before the sweep, for arm64: the product's libraries hold no fused
# multiply-add (the build turns contraction off, cmake/FloatingPoint.cmake);
# for arm64 and i386: the unit tests of the solar routine and of the field
# writer pass under emulation. --no-sweep stops there: the builds and these
# checks only. --report-only prints the sweep's differences as ever but does
# not let them set the exit status (the builds and the checks before the
# sweep still do).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
emulator_of() {
  case $1 in
    arm64) echo "qemu-aarch64 -L /usr/aarch64-linux-gnu" ;;
    s390x) echo "qemu-s390x -L /usr/s390x-linux-gnu" ;;
    i386) echo "qemu-i386 -L /usr/i686-linux-gnu" ;;
    armhf) echo "qemu-arm -L /usr/arm-linux-gnueabihf" ;;
  esac
}

# ---- One run (called back through xargs, a few runs to a call): ARCH KIND CASE OUT.
# KIND report: solargeom on data file CASE; the others run a companion on
# the report this machine's solargeom gave for CASE, or on CASE itself when
# it is a report (.txt).
run_one() {
  local arch=$1 kind=$2 case=$3 out=$4 bin emulator="" environment=()
  case $arch in
    native) bin=$build/native ;;
    no-fma) bin=$build/native; emulator="qemu-x86_64 -cpu Nehalem" ;;
    *) bin=$build/$arch; emulator=$(emulator_of "$arch") ;;
  esac
  local dir=$out/$arch/$kind/$(basename "$case")
  mkdir -p "$dir"
  local native_report=$out/native/report/$(basename "$case")/report.txt
  [ "${case%.txt}" = "$case" ] || native_report=$case
  local status=0
  case $kind in
    report)
      (cd "$dir" && printf '2\n\n\n' | env "${environment[@]}" $emulator "$bin/driver/solargeom" "$case" report.txt \
         >stdout 2>stderr) || status=$?
      ;;
    table-csv)
      env "${environment[@]}" $emulator "$bin/table/solargeom-table" "$native_report" >"$dir/stdout" 2>"$dir/stderr" || status=$?
      ;;
    table-horizon)
      env "${environment[@]}" $emulator "$bin/table/solargeom-table" --format json --horizon "$profile" "$native_report" \
        >"$dir/stdout" 2>"$dir/stderr" || status=$?
      ;;
    chart)
      env "${environment[@]}" $emulator "$bin/chart/solargeom-chart" "$native_report" >"$dir/stdout" 2>"$dir/stderr" || status=$?
      ;;
    chart-horizon)
      env "${environment[@]}" $emulator "$bin/chart/solargeom-chart" --projection cartesian --horizon "$profile" \
        "$native_report" >"$dir/stdout" 2>"$dir/stderr" || status=$?
      ;;
  esac
  echo "$status" >"$dir/status"
}
if [ "${1:-}" = --run-one ]; then
  shift
  build=$1; profile=$2; shift 2
  while [ $# -ge 4 ]; do
    run_one "$1" "$2" "$3" "$4"
    shift 4
  done
  exit 0
fi

build=build/cross
cases=300
sweep_wanted=yes
sweep_fails=yes
arches=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --cases) cases=$2; shift 2 ;;
    --no-sweep) sweep_wanted=no; shift ;;
    --report-only) sweep_fails=no; shift ;;
    *) arches+=("$1"); shift ;;
  esac
done
[ ${#arches[@]} -gt 0 ] || arches=(no-fma arm64 s390x i386)
# x86-64-v3 runs natively: only on a processor of that level, which the C
# library's loader tells.
if [[ " ${arches[*]} " = *" x86-64-v3 "* ]] &&
   ! /lib64/ld-linux-x86-64.so.2 --help 2>/dev/null | grep -q 'x86-64-v3 (supported'; then
  echo "x86-64-v3: this processor is not of that level, left out"
  kept=()
  for arch in "${arches[@]}"; do [ "$arch" = x86-64-v3 ] || kept+=("$arch"); done
  arches=("${kept[@]}")
fi
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
programs=(solargeom solargeom-chart solargeom-table)
profile=$source_dir/examples/sample_farm_horizon.txt

# ---- The builds: Release, warnings as errors, the programs only.
configure_and_build() {
  local arch=$1 tree=$build/$1 target=()
  case $arch in
    native) ;;
    x86-64-v3) target=(-DCMAKE_CXX_FLAGS=-march=x86-64-v3) ;;
    *) target=(-DCMAKE_TOOLCHAIN_FILE="$here/$arch.cmake") ;;
  esac
  cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSOLARGEOM_WERROR=ON \
        -DSOLARGEOM_TESTS=OFF "${target[@]}" >"$build/$arch.configure.log"
  cmake --build "$tree" -j "$jobs" --target "${programs[@]}" >"$build/$arch.build.log" ||
    { cat "$build/$arch.build.log" >&2; echo "the build for $arch failed" >&2; exit 1; }
  echo "built for $arch: $tree"
}
configure_and_build native
for arch in "${arches[@]}"; do
  [ "$arch" = no-fma ] || configure_and_build "$arch"
done

failed=0

# ---- arm64: no fused multiply-add in the product's code. The correctly
# ---- rounded math functions (solar/rounded_*, precise_*, wide_float) are the
# ---- one exception: their exact products (double_double.h) call std::fma by
# ---- name where the processor has it, and an exact product is the same
# ---- however it is made; no contraction made any of them (-ffp-contract=off).
fused_pattern='[[:space:]](fmadd|fmsub|fnmadd|fnmsub|fmla|fmls)[[:space:]]'
exact_products='^(rounded_|precise_|wide_float)'
if [[ " ${arches[*]} " = *" arm64 "* ]]; then
  libraries=("$build"/arm64/*/lib*.a)
  if [ ! -f "$build/arm64/solar/libsolar.a" ]; then
    echo "arm64: no solar/libsolar.a among the libraries built, the solar routine's code is not checked" >&2
    failed=1
  fi
  for library in "${libraries[@]}"; do
    aarch64-linux-gnu-objdump -d "$library" >"$build/arm64.disassembly"
    # Each member's fused instructions, those of the exact products apart.
    read -r fused deliberate < <(awk -v pattern="$fused_pattern" -v exact="$exact_products" '
      /file format/ { member = $1; sub(/:$/, "", member); next }
      $0 ~ pattern { if (member ~ exact) deliberate++; else { fused++; print > "/dev/stderr" } }
      END { print fused + 0, deliberate + 0 }' "$build/arm64.disassembly" 2>"$build/arm64.fused")
    echo "arm64: $fused fused multiply-adds in ${library#"$build"/arm64/}$( ((deliberate)) && echo " (and $deliberate std::fma of the math functions' exact products)")"
    if [ "$fused" -ne 0 ]; then
      head -10 "$build/arm64.fused"
      failed=1
    fi
  done
fi

# ---- The unit tests of the solar routine (the bit-for-bit comparison with
# ---- the tests' second working of the method among them) and of the field
# ---- writer, under emulation: for arm64 and i386, whose test libraries
# ---- install through multiarch (libgtest-dev:arm64, libgtest-dev:i386).
field_writer_tests='WriterTest.*:FieldRowLayoutTest.*:FieldDifferential.*:FieldEdit*:DecimalForm*:FloatFixedText*'
field_writer_tests+=':EveryRoundingMode/*:Convert*'
# Without the death tests: under qemu-user (7.2) a forked child that aborts
# sometimes never ends (it spins; seen on i386 every time, on arm64 now and
# then), where the same abort without the fork ends at once. What they check,
# that the process stops, is no matter of arithmetic.
unit_filter() { # FILTER
  case $1 in
    *-*) echo "$1:*DeathTest.*" ;;
    *) echo "$1-*DeathTest.*" ;;
  esac
}
# A run that still outlives this is stopped and counts as failed (the math
# functions' comparison with MPFR takes some 10 s natively, minutes under
# emulation on a busy machine; the bit test about a minute on arm64, four on
# i386, whose x87 the emulator works in software).
unit_seconds=1200
# One test program under emulation, its verdict in a file of its own: the
# programs run side by side (each is one process), the verdicts are printed
# in order once all have ended.
unit_run() { # ARCH PROGRAM FILTER RUN
  local arch=$1 program=$2 log=$build/$1-$2-$4.log
  # The bit test's multi-precision reference on one thread: a new thread's
  # start spins under qemu-user 7.2.
  if SOLAR_REFERENCE_THREADS=1 timeout "$unit_seconds" $(emulator_of "$arch") "$build/$arch-tests/tests/$program" \
       --gtest_filter="$(unit_filter "$3")" >"$log" 2>&1; then
    echo "$arch: $program ($3) under emulation: $(grep -Eo 'PASSED.*' "$log"), $(grep -c '^\[  SKIPPED \] [A-Z]' "$log" || true) skipped" \
      >"$log.verdict"
  else
    { grep -E '^\[  FAILED|Failure' "$log" | head -20 || true
      echo "$arch: $program ($3) failed under emulation (the whole output: $log)"; } >"$log.verdict"
    return 1
  fi
}
unit_runs=()
for arch in "${arches[@]}"; do
  case $arch in arm64 | i386) ;; *) continue ;; esac
  tests=$build/$arch-tests
  cmake -S "$source_dir" -B "$tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLARGEOM_WERROR=ON \
        -DSOLARGEOM_TESTS=ON -DCMAKE_TOOLCHAIN_FILE="$here/$arch.cmake" >"$build/$arch-tests.configure.log"
  cmake --build "$tests" -j "$jobs" --target solar_tests textio_tests >"$build/$arch-tests.build.log" ||
    { cat "$build/$arch-tests.build.log" >&2; echo "the $arch unit tests did not build" >&2; exit 1; }
  # Without the math functions' comparisons with MPFR, some millions of
  # multi-precision calls that take tens of minutes under emulation (the
  # sweep holds their results to this machine's, which make test holds to
  # MPFR's): the bit test and the rest of the solar routine's tests.
  unit_runs+=("$arch solar_tests *-RoundedMath.*:Builds/RoundedMathBuild.*"
              "$arch textio_tests $field_writer_tests")
done
unit_pids=()
for i in "${!unit_runs[@]}"; do
  read -r arch program filter <<<"${unit_runs[$i]}"
  unit_run "$arch" "$program" "$filter" "$i" &
  unit_pids+=($!)
done
for i in "${!unit_runs[@]}"; do
  wait "${unit_pids[$i]}" || failed=1
  read -r arch program filter <<<"${unit_runs[$i]}"
  cat "$build/$arch-$program-$i.log.verdict"
done

if [ "$sweep_wanted" = no ]; then
  exit "$failed"
fi

# ---- The sweep: fixed data files, the same on every run of this script.
sweep=$build/sweep
rm -rf "$sweep"
mkdir -p "$sweep/data"
cp "$here"/cases/*.dat "$sweep/data/"
# A linear congruential sequence in the shell's 64-bit integers: reproducible
# on every machine, no floating point in the making of the inputs.
seed=20261231
next() { seed=$(((seed * 6364136223846793005 + 1442695040888963407) & 0x7fffffffffffffff)); value=$(((seed >> 17) % $1)); }
decimal() { # a value of [-limit, limit] with `places` decimals: limit places
  local limit=$1 places=$2 scale=1 i
  for ((i = 0; i < places; i++)); do scale=$((scale * 10)); done
  next $((2 * limit * scale + 1))
  local v=$((value - limit * scale)) sign=""
  [ $v -ge 0 ] || { sign=-; v=$((-v)); }
  printf '%s%d.%0*d' "$sign" $((v / scale)) "$places" $((v % scale))
}
steps=(1 5 7 10 15 20 30 60)
for ((n = 1; n <= cases; n++)); do
  next 151; year=$((1950 + value))
  next 2; summer=$value
  next 27; zone=$((value - 12))
  next 3; places=$((value == 0 ? 2 : value == 1 ? 6 : 14))
  lat=$(decimal 89 "$places")
  lon=$(decimal 179 4)
  next 366; day=$((value + 1))
  next 24; first=$value
  next 6; last=$((first + value > 23 ? 23 : first + value))
  next ${#steps[@]}; step=${steps[$value]}
  printf "%d %d 'Sweep %d' %d %s %s %d %d %d %d\n" "$year" "$summer" "$n" "$zone" "$lat" "$lon" "$day" "$first" "$last" \
    "$step" >"$sweep/data/sweep_$(printf %03d "$n").dat"
done
data_files=("$sweep"/data/*.dat)
echo "sweep: ${#data_files[@]} data files (the issue's reproducers among them: $(ls "$here"/cases/*.dat | wc -l))"

# ---- The runs: this machine's first (the companions read its reports).
run_all() { # ARCH KIND...: every case through each kind
  local arch=$1 kind case
  shift
  for kind in "$@"; do
    if [ "$kind" = report ]; then set -- "${data_files[@]}"; else set -- "${data_files[@]}" "${reports[@]}"; fi
    for case in "$@"; do printf '%s %s %s %s\n' "$arch" "$kind" "$case" "$sweep/out"; done
  done | xargs -P "$jobs" -n 64 bash "$0" --run-one "$build" "$profile"
}
# Reports given as they are: the skyline's tie, a row at bearing 281.50 of
# the sample farm's profile, where its interpolation falls on a tie of the
# skyline's second decimal.
reports=("$here"/cases/*.txt)
companion_kinds=(table-csv table-horizon chart chart-horizon)
for arch in native "${arches[@]}"; do
  run_all "$arch" report
  run_all "$arch" "${companion_kinds[@]}"
done

# ---- The comparison: every file of every run against this machine's; a
# ---- file missing on either side is a difference too.
echo
total=0
for arch in "${arches[@]}"; do
  compared=$(find "$sweep/out/native" -type f | wc -l)
  differing=0
  while read -r file; do
    differing=$((differing + 1))
    native=$sweep/out/native/$file
    other=$sweep/out/$arch/$file
    if [ ! -f "$native" ] || [ ! -f "$other" ]; then
      echo "$arch $file: written by one side only"
      continue
    fi
    # Each differing line, this machine's and the other's, one under the other.
    diff <(tr -d '\r' <"$native") <(tr -d '\r' <"$other") | grep '^[<>]' | head -6 |
      sed "s|^<|$arch $file: x86-64 |; s|^>|$arch $file: $arch   |" | cut -c1-220 || true
  done < <(diff -rq "$sweep/out/native" "$sweep/out/$arch" |
             sed -E "s|^Files $sweep/out/native/([^ ]*) and .* differ$|\1|; s|^Only in $sweep/out/[^/]*/?([^:]*): (.*)$|\1/\2|; s|^/||")
  echo "$arch: $differing of $compared outputs differ from this machine's"
  total=$((total + differing))
done
if [ "$total" -ne 0 ]; then
  if [ "$sweep_fails" = yes ]; then
    failed=1
  else
    echo "the sweep: $total differing outputs, reported only (--report-only)"
  fi
fi
exit "$failed"
