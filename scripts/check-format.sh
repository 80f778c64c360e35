#!/usr/bin/env bash
# Checks that every C++ source and header is laid out as .clang-format at the root says; lists the
# files that are not, with the command that mends them. Exits non-zero when any file differs.
set -uo pipefail
cd "$(dirname "$0")/.."
# The files git tracks, or in an unpacked source tree without git, every .cpp and .h outside the
# build directories.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
command -v clang-format >/dev/null || {
  echo "format: clang-format is not installed (scripts/setup.sh installs it)"
  exit 1
}
# One run over all files; each place that differs is reported as "FILE:LINE:COLUMN: error: ...".
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1)
result=$?
mapfile -t differing < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
if ((result != 0 && ${#differing[@]} == 0)); then
  echo "format: clang-format failed:"
  echo "$report"
  exit 1
fi
if ((${#differing[@]})); then
  echo "format: ${#differing[@]} of ${#files[@]} C++ files differ from .clang-format:"
  printf '  %s\n' "${differing[@]}"
  echo "format: mend them with: clang-format -i ${differing[*]}"
  exit 1
fi
echo "format: all ${#files[@]} C++ files follow .clang-format"
