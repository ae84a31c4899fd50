#!/usr/bin/env bash
# The same mail merge from an address book in a data file and on a database
# server: RECORDS members (default 100,000) are imported into a data file,
# copied from it into a schema of a private PostgreSQL 15 cluster, and the
# same design is printed to PDF from each with ornisflex-batch. Shown per
# run: wall time, the batch program's CPU time, the server's CPU time (its
# backends, reaped by the postmaster), peak memory; then the ratio of the
# server run to the file run (target: at most 2). The two PDFs must hold the
# same text.
#
#   bench/data/server_vs_file.sh BUILD_DIR [RECORDS]
#
# BUILD_DIR is a build without sanitizers in which ornisflex-batch and
# batch_print_job were built. The cluster lives in a temporary folder, on a
# Unix socket only, run as "nobody" when this script runs as root, and is
# stopped at the end whatever happens.
set -euo pipefail

build=${1:?usage: server_vs_file.sh BUILD_DIR [RECORDS]}
records=${2:-100000}
ours="$build/src/cli/ornisflex-batch"
job="$build/bench/batch_print/batch_print_job"
pgbin=/usr/lib/postgresql/15/bin
for f in "$ours" "$job" "$pgbin/initdb" "$pgbin/pg_ctl" /usr/bin/time; do
  [ -x "$f" ] || { echo "missing: $f" >&2; exit 1; }
done
command -v pdftotext >/dev/null || { echo "missing: pdftotext" >&2; exit 1; }

work=$(mktemp -d /tmp/ornis-bench-XXXXXX)
chmod 711 "$work"  # the server user passes through to its own folder
as_server() { if [ "$(id -u)" = 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi; }
cleanup() {
  as_server "$pgbin/pg_ctl" -D "$work/pg/data" stop -m fast >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
echo "Load before the runs: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

mkdir -p "$work/pg"
[ "$(id -u)" = 0 ] && chown nobody:nogroup "$work/pg"
as_server "$pgbin/initdb" -D "$work/pg/data" -U ornis -A trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
as_server "$pgbin/pg_ctl" -D "$work/pg/data" -l "$work/pg/log" -w \
  -o "-k $work/pg -p 54399 -c listen_addresses= -c shared_buffers=128MB" start >/dev/null
postmaster=$(head -1 "$work/pg/data/postmaster.pid")
socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$work/pg")
address="postgresql://ornis@$socket:54399/postgres?schema=bench"

# server_cpu: CPU seconds of the postmaster and its reaped backends.
server_cpu() {
  awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15 + $16 + $17) / hz }' "/proc/$postmaster/stat"
}
# measure NAME COMMAND...: one line of figures, and "wall cpu server-cpu" in $work/NAME.m.
measure() {
  local name=$1
  shift
  local before after
  before=$(server_cpu)
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
  after=$(server_cpu)
  read -r seconds user system kilobytes <"$work/time"
  awk -v n="$name" -v s="$seconds" -v u="$user" -v y="$system" -v k="$kilobytes" -v b="$before" -v a="$after" \
    -v out="$work/$name.m" 'BEGIN {
      printf "  %-22s %7.2f s wall %7.2f s CPU %7.2f s server CPU %8.1f MB peak\n", n, s, u + y, a - b, k / 1024
      printf "%s %s %s\n", s, u + y, a - b > out
    }'
}

echo "Making the job: $records members"
"$job" make "$work/job" "$records"
measure "import into a file" "$ours" import "$work/job/job.csv" "$work/book.sqlite" --mode 3 --quiet
measure "copy to the server" "$ours" import "$work/book.sqlite" "$address" --mode 2 --quiet

echo "Printing every member to PDF:"
measure "from the file" "$ours" print "$work/job/job.dgn" --data "$work/book.sqlite" -o "$work/file.pdf" --quiet
measure "from the server" "$ours" print "$work/job/job.dgn" --data "$address" -o "$work/server.pdf" --quiet
read -r fs fc _ <"$work/from the file.m"
read -r ss sc sv <"$work/from the server.m"
awk -v fs="$fs" -v fc="$fc" -v ss="$ss" -v sc="$sc" -v sv="$sv" 'BEGIN {
  printf "  server / file: %.2f wall, %.2f CPU of the batch program, %.2f CPU with the server (target: at most 2)\n",
         ss / fs, sc / fc, (sc + sv) / fc
}'
if cmp -s <(pdftotext "$work/file.pdf" -) <(pdftotext "$work/server.pdf" -); then
  echo "  the two PDFs hold the same text ($(pdfinfo "$work/file.pdf" | awk '/^Pages:/ { print $2 }') pages)"
else
  echo "  the two PDFs differ" >&2
  exit 1
fi
echo "Load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
