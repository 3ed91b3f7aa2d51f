#!/bin/sh
# Every source line changed since the style was written down (the commit in tests/format/base)
# follows .clang-format; lines older than that keep the layout they had. Prints the formatting
# diff and fails when one does not; `git clang-format $(cat tests/format/base)` applies it.
set -eu
cd "$(dirname "$0")/../.."
if ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "format: not a git checkout, nothing to compare"
    exit 77
fi
base=$(cat tests/format/base)
if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
    echo "format: the base commit $base is not in this clone"
    exit 1
fi
out=$(git clang-format --diff --extensions h,cpp "$base" -- 2>&1) || true
case "$out" in
    "no modified files to format"* | "clang-format did not modify any files"*) exit 0 ;;
esac
printf '%s\n' "$out"
exit 1
