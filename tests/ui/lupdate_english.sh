#!/usr/bin/env bash
# Runs lupdate over the window's sources into a copy of lintara_en.ts and
# fails when any text is left unfinished: a tr() text without its English,
# or an English text changed since it was translated.
# Arguments: LUPDATE TS-FILE LUPDATE-ARGUMENTS... (ending in -ts)
set -euo pipefail
LUPDATE=$1
TS=$2
shift 2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp "$TS" "$WORK/lintara_en.ts"
"$LUPDATE" "$@" "$WORK/lintara_en.ts"
if grep -q 'type="unfinished"' "$WORK/lintara_en.ts"; then
  echo "Texts without English (run the target lintara_lupdate and translate them):" >&2
  grep -B2 'type="unfinished"' "$WORK/lintara_en.ts" | grep '<source>' >&2
  exit 1
fi
echo "lupdate: every window text has its English"
