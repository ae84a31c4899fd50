#!/bin/sh
# Runs the page benchmark once per object kind, each in a process of its own
# (so that the peak memory is that kind's), recording only and recording
# then writing the PDF. Usage: run_kinds.sh <bench_page_objects> [extra args]
set -eu
bench=${1:?usage: run_kinds.sh <bench_page_objects> [benchmark arguments]}
shift
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for kind in Text WordArt Barcode PostalBarcode Gradient; do
  for mode in Record RecordToPdf; do
    "$bench" --benchmark_filter="^BM_${mode}_${kind}/" "$@" 2>/dev/null | grep '^BM_' || true
  done
done
