#!/usr/bin/env bash
# ornisflex-batch print beside glabels-3-batch on the same machine and the
# same job: the A4 product of 2 x 8 labels, per label a rounded rectangle,
# two merged text fields and a Code 128 barcode of a merged field, merged
# from a CSV file. First 2,000 records with both programs (wall time, CPU
# time, peak memory, the time ratio and the memory ratio), then our PDF is
# checked (pages, text places, barcodes), then 100,000 records with ours alone.
#
#   bench/batch_print/compare_glabels.sh BUILD_DIR [RECORDS] [LARGE_RECORDS]
#
# BUILD_DIR is a build without sanitizers (CMAKE_BUILD_TYPE=Release) in which
# the targets ornisflex-batch and batch_print_job were built. The targets:
# ten times faster than glabels-3-batch with at most half its peak memory on
# 2,000 records; 100,000 records in under a minute with no more memory than
# 2,000. glabels is installed with apt-get when it is missing; it is not a
# dependency of the project.
set -euo pipefail

build=${1:?usage: compare_glabels.sh BUILD_DIR [RECORDS] [LARGE_RECORDS]}
records=${2:-2000}
large=${3:-100000}
ours="$build/src/cli/ornisflex-batch"
job="$build/bench/batch_print/batch_print_job"
for f in "$ours" "$job"; do
  [ -x "$f" ] || { echo "missing: $f (build the targets ornisflex-batch and batch_print_job)" >&2; exit 1; }
done

# shellcheck source=../peer-tools.sh
. "$(dirname "$0")/../peer-tools.sh"
require_peer_and_tools pdfinfo pdftotext pdftoppm zbarimg /usr/bin/time

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure NAME COMMAND...: runs it, leaves "seconds cpu-seconds kilobytes" in
# $work/NAME.m and prints a line.
measure() {
  local name=$1
  shift
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
  read -r seconds user system kilobytes <"$work/time"
  local cpu
  cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
  echo "$seconds $cpu $kilobytes" >"$work/$name.m"
  awk -v n="$name" -v s="$seconds" -v c="$cpu" -v k="$kilobytes" \
    'BEGIN { printf "  %-28s %8.2f s wall %8.2f s CPU %9.1f MB peak\n", n, s, c, k / 1024 }'
}
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }

"$job" make "$work/small" "$records"
echo "Mail merge of $records records, 2 x 8 labels on A4 (rounded rectangle, two merged texts, Code 128):"
measure "ornisflex-batch print" "$ours" print "$work/small/job.dgn" --data "$work/small/job.csv" \
  -o "$work/ours.pdf" --quiet
# glabels keeps the document's sheet as a user template in its configuration
# folder: give it a folder of its own.
measure "glabels-3-batch" env HOME="$work" XDG_CONFIG_HOME="$work/config" \
  glabels-3-batch -o "$work/glabels.pdf" "$work/small/job.glabels"
echo "  pages: ours $(pages "$work/ours.pdf"), glabels $(pages "$work/glabels.pdf")"
read -r our_s _ our_k <"$work/ornisflex-batch print.m"
read -r gl_s _ gl_k <"$work/glabels-3-batch.m"
awk -v a="$our_s" -v b="$gl_s" -v m="$our_k" -v n="$gl_k" 'BEGIN {
  ratio = a > 0 ? b / a : 0
  printf "  time: ours is %.1f times faster (target: at least 10)\n", ratio
  printf "  peak memory: ours is %.2f of glabels (target: at most 0.5)\n", m / n
}'

echo "Checking our PDF (pages, text places to 0.1 mm, every barcode decoded):"
"$job" verify "$work/ours.pdf" "$work/small/job.csv" | sed 's/^/  /'

"$job" make "$work/large" "$large"
echo "Mail merge of $large records, ours alone:"
measure "ornisflex-batch print" "$ours" print "$work/large/job.dgn" --data "$work/large/job.csv" \
  -o "$work/large.pdf" --quiet
echo "  pages: $(pages "$work/large.pdf")"
read -r big_s _ big_k <"$work/ornisflex-batch print.m"
awk -v s="$big_s" -v k="$big_k" -v m="$our_k" 'BEGIN {
  printf "  %.1f s (target: under 60); peak memory %.1f MB against %.1f MB for the small job\n", s, k / 1024, m / 1024
}'
