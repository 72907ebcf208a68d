#!/usr/bin/env bash
# Checks the layout of every C++ file against .clang-format, without changing
# anything; lists the files that differ and exits 1 if any does.
#   tools/check_format.sh          check (make format-check)
#   tools/check_format.sh --fix    lay the files out in place (make format)
# The layout is clang-format 14's: another version lays some lines out
# otherwise, so it is refused unless CLANG_FORMAT names it.
set -euo pipefail
cd "$(dirname "$0")/.."

tool=${CLANG_FORMAT:-}
if [[ -z $tool ]]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1; then tool=$candidate; break; fi
  done
  [[ -n $tool ]] || { echo "check_format: clang-format 14 is not installed" >&2; exit 2; }
  version=$("$tool" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
  [[ $version == 14 ]] || { echo "check_format: $tool is version $version, not 14 (set CLANG_FORMAT to use it anyway)" >&2; exit 2; }
fi

# The files: those git knows, or (in a copy without git) every one beside them.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print | sed 's|^\./||' | sort)
fi

if [[ ${1:-} == --fix ]]; then
  "$tool" -i --style=file "${files[@]}"
  exit 0
fi
differ=0
for file in "${files[@]}"; do
  if ! "$tool" --style=file "$file" | cmp -s - "$file"; then
    echo "not laid out as .clang-format says: $file"
    differ=1
  fi
done
[[ $differ == 0 ]] && echo "check_format: ${#files[@]} files laid out as .clang-format says"
exit $differ
