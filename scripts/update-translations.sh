#!/usr/bin/env bash
# Gathers the program's texts from src/ into every translations/*.ts with
# lupdate: new texts join as unfinished entries, texts gone from the program
# are dropped, existing translations are kept.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LUPDATE="${LUPDATE:-}"
if [ -z "$LUPDATE" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then LUPDATE="$candidate"; break; fi
  done
fi
if [ -z "$LUPDATE" ]; then
  echo "lupdate not found (Debian package qt6-l10n-tools)" >&2
  exit 1
fi

cd "$root"
for language in en ko zh_CN; do
  "$LUPDATE" -silent -no-obsolete -locations none -extensions cpp,h \
    -source-language zh_CN -target-language "$language" \
    src -ts "translations/ornisflex_${language}.ts"
done
