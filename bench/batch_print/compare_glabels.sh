#!/usr/bin/env bash
# ornisflex-batch print beside glabels-3-batch on the same machine and the
# same job: the A4 product of 2 x 8 labels, per label a rounded rectangle,
# two merged text fields and a Code 128 barcode of a merged field, merged
# from a CSV file. First 2,000 records with both programs (wall time, CPU
# time, peak memory, the time ratio and the memory ratio), then our PDF is
# checked (pages, text places, barcodes), then 100,000 and 1,000,000 records
# with ours alone (time and peak memory, which should not grow), and the
# time to the first preview page of the 100,000-record run.
#
#   bench/batch_print/compare_glabels.sh BUILD_DIR [RECORDS] [LARGE_RECORDS] [HUGE_RECORDS]
#
# BUILD_DIR is a build without sanitizers (CMAKE_BUILD_TYPE=Release) in which
# the targets ornisflex-batch and batch_print_job were built. HUGE_RECORDS 0
# leaves the largest run out. SKIP_PEER=1 measures ours alone (no ratios).
# The targets: at least 25 times faster than glabels-3-batch with at most a
# fifth of its peak memory on 2,000 records; 100,000 records in under 6 s and
# 1,000,000 in under 60 s, with the same peak memory (within 10 %) for all
# three; the first preview page of 100,000 records in under 0.3 s. glabels is
# installed with apt-get when it is missing; it is not a dependency of the
# project. Run it with nice -n -5 on a quiet machine; the load is shown.
set -euo pipefail

build=${1:?usage: compare_glabels.sh BUILD_DIR [RECORDS] [LARGE_RECORDS] [HUGE_RECORDS]}
records=${2:-2000}
large=${3:-100000}
huge=${4:-1000000}
skip_peer=${SKIP_PEER:-0}
ours="$build/src/cli/ornisflex-batch"
job="$build/bench/batch_print/batch_print_job"
for f in "$ours" "$job"; do
  [ -x "$f" ] || { echo "missing: $f (build the targets ornisflex-batch and batch_print_job)" >&2; exit 1; }
done

if [ "$skip_peer" = 1 ]; then
  for tool in pdfinfo pdftotext pdftoppm zbarimg /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
  done
else
  # shellcheck source=../peer-tools.sh
  . "$(dirname "$0")/../peer-tools.sh"
  require_peer_and_tools pdfinfo pdftotext pdftoppm zbarimg /usr/bin/time
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "Load before the runs: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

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
# ours NAME RECORDS: makes the job of RECORDS records and prints it with ours.
ours_run() {
  local name=$1 n=$2
  "$job" make "$work/$name" "$n"
  measure "$name" "$ours" print "$work/$name/job.dgn" --data "$work/$name/job.csv" -o "$work/$name.pdf" --quiet
  echo "  pages: $(pages "$work/$name.pdf")"
}

echo "Mail merge of $records records, 2 x 8 labels on A4 (rounded rectangle, two merged texts, Code 128):"
ours_run small "$records"
if [ "$skip_peer" != 1 ]; then
  # glabels keeps the document's sheet as a user template in its configuration
  # folder: give it a folder of its own.
  measure "glabels-3-batch" env HOME="$work" XDG_CONFIG_HOME="$work/config" \
    glabels-3-batch -o "$work/glabels.pdf" "$work/small/job.glabels"
  echo "  pages: glabels $(pages "$work/glabels.pdf")"
  read -r our_s _ our_k <"$work/small.m"
  read -r gl_s _ gl_k <"$work/glabels-3-batch.m"
  awk -v a="$our_s" -v b="$gl_s" -v m="$our_k" -v n="$gl_k" 'BEGIN {
    ratio = a > 0 ? b / a : 0
    printf "  time: ours is %.1f times faster (target: at least 25)\n", ratio
    printf "  peak memory: ours is %.2f of glabels (target: at most 0.2)\n", m / n
  }'
else
  echo "  (glabels-3-batch left out: no ratios)"
fi

echo "Checking our PDF (pages, text places to 0.1 mm, every barcode decoded):"
"$job" verify "$work/small.pdf" "$work/small/job.csv" | sed 's/^/  /'

echo "Mail merge of $large records, ours alone:"
ours_run large "$large"
read -r small_s _ small_k <"$work/small.m"
read -r big_s _ big_k <"$work/large.m"
awk -v s="$big_s" -v k="$big_k" -v m="$small_k" 'BEGIN {
  printf "  %.1f s (target: under 6); peak memory %.1f MB against %.1f MB for the small job (%+.1f %%)\n",
         s, k / 1024, m / 1024, (k - m) * 100 / m
}'
if [ "$huge" -gt 0 ]; then
  echo "Mail merge of $huge records, ours alone:"
  ours_run huge "$huge"
  rm -f "$work/huge.pdf"
  read -r huge_s _ huge_k <"$work/huge.m"
  awk -v s="$huge_s" -v k="$huge_k" -v m="$small_k" 'BEGIN {
    printf "  %.1f s (target: under 60); peak memory %.1f MB against %.1f MB for the small job (%+.1f %%)\n",
           s, k / 1024, m / 1024, (k - m) * 100 / m
  }'
fi

echo "Preview of the $large-record run (the data table open, pages recorded on demand):"
"$job" preview "$work/large" | sed 's/^/  /'
echo "Load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
