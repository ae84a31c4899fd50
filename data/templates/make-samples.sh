#!/usr/bin/env bash
# Makes the sample page of every report template (report-*.png beside its
# .dgp) with the program itself: the first page of the report of the sample
# address book, as ornisflex-batch report records and draws it.
#
#   data/templates/make-samples.sh [BUILD_DIR]
#
# BUILD_DIR is a build folder in which ornisflex-batch and the staged sample
# address book are built (default: build-test beside the sources).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:-$HERE/../../build-test}
BATCH=$BUILD/src/cli/ornisflex-batch
BOOK="$BUILD/src/share/ornisflex/samples/Sample Address Book.sqlite"
for f in "$BATCH" "$BOOK"; do
  [[ -e "$f" ]] || { echo "make-samples.sh: $f is missing (build ornisflex-batch first)" >&2; exit 2; }
done
for template in "$HERE"/report-*.dgp; do
  ASAN_OPTIONS=detect_leaks=0 "$BATCH" report --template "$template" --data "$BOOK" --order "이름" \
    -o "${template%.dgp}.png" --dpi 60 --quiet
  echo "${template%.dgp}.png"
done
