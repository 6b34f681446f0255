#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and
# runs every test twice: in the normal build and under AddressSanitizer and
# UndefinedBehaviorSanitizer. Fails, too, when the tests changed the work
# tree: they write only in their own temporary folders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh"

# The work tree's changes, untracked files included and ignored ones (the
# build folders) not. Outside a git checkout nothing is checked.
tree_state() { git -C "$root" status --porcelain --untracked-files=all -- .; }
tree_checked=no
if command -v git >/dev/null && git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  tree_checked=yes
  tree_before=$(tree_state)
else
  echo "== not a git checkout: the work tree will not be checked after the tests"
fi

export QT_QPA_PLATFORM=offscreen

echo "== build (RelWithDebInfo, warnings as errors)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=ON >/dev/null
cmake --build "$root/build" -j"$jobs"
echo "== tests"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

echo "== build (sanitizers)"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON -DORVANE_WERROR=ON \
  -DORVANE_BUILD_GUI=OFF -DORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
echo "== tests (sanitizers)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

if [ "$tree_checked" = yes ]; then
  echo "== work tree"
  tree_after=$(tree_state)
  if [ "$tree_after" != "$tree_before" ]; then
    echo "the work tree changed while the tests ran (< before, > after):"
    diff <(printf '%s\n' "$tree_before") <(printf '%s\n' "$tree_after") | grep '^[<>]' || true
    exit 1
  fi
fi
