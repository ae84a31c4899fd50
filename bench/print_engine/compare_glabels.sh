#!/usr/bin/env bash
# The same mail merge, side by side: 10,000 address records on an A4 sheet of
# 2 x 8 labels (98.75 x 34.125 mm), five objects per label (a frame, three
# merged texts, a line), written to a 625-page PDF by this program's print
# engine and by glabels-3-batch. Prints wall and CPU time and peak memory of
# each.
#
#   bench/print_engine/compare_glabels.sh <bench_print_engine binary> [records]
#
# Build the binary without sanitizers (for example CMAKE_BUILD_TYPE=Release).
# glabels is installed with apt-get when it is missing; it is not a
# dependency of the project.
set -euo pipefail

bench=${1:?usage: compare_glabels.sh <bench_print_engine> [records]}
records=${2:-10000}

# shellcheck source=../peer-tools.sh
. "$(dirname "$0")/../peer-tools.sh"
require_peer_and_tools pdfinfo /usr/bin/time

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" --make-data "$work/book.sqlite" "$work/book.csv" "$records"

cat >"$work/labels.glabels" <<XML
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Compare" part="2x8" size="A4" description="2 x 8 on A4">
    <Meta category="label"/>
    <Label-rectangle id="0" width="98.75mm" height="34.125mm" round="2.5mm" x_waste="0mm" y_waste="0mm">
      <Markup-margin size="0mm"/>
      <Layout nx="2" ny="8" x0="5mm" y0="14mm" dx="101.25mm" dy="34.125mm"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-box x="2mm" y="2mm" w="94.75mm" h="30.125mm" line_width="0.2mm" line_color="0x000000ff" fill_color="0xffffffff" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
    <Object-text x="6mm" y="4mm" w="86mm" h="7mm" justify="Left" valign="Top" auto_shrink="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="Liberation Sans" font_size="12" font_weight="Regular" font_italic="False" color="0x000000ff" line_spacing="1"><Field name="Name"/></Span>
    </Object-text>
    <Object-text x="6mm" y="12mm" w="86mm" h="7mm" justify="Left" valign="Top" auto_shrink="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="Liberation Sans" font_size="10" font_weight="Regular" font_italic="False" color="0x000000ff" line_spacing="1"><Field name="Address"/></Span>
    </Object-text>
    <Object-text x="6mm" y="19mm" w="86mm" h="7mm" justify="Left" valign="Top" auto_shrink="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="Liberation Sans" font_size="10" font_weight="Regular" font_italic="False" color="0x000000ff" line_spacing="1"><Field name="PostCode"/></Span>
    </Object-text>
    <Object-line x="6mm" y="11mm" dx="86mm" dy="0mm" line_width="0.2mm" line_color="0x000000ff" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$work/book.csv"/>
</Glabels-document>
XML

measure() {  # name, command...
  local name=$1
  shift
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
  read -r seconds user system kilobytes <"$work/time"
  awk -v n="$name" -v s="$seconds" -v c="$(awk -v u="$user" -v y="$system" 'BEGIN { print u + y }')" -v k="$kilobytes" \
    'BEGIN { printf "%-16s %8.2f s wall %8.2f s CPU %9.1f MB peak\n", n, s, c, k / 1024 }'
}

echo "Merge of $records records, 2 x 8 labels on A4, five objects per label:"
measure "ornisflex" "$bench" --merge-to-pdf "$work/book.sqlite" "$work/ornis.pdf"
# glabels keeps the document's sheet as a user template in its configuration
# folder: give it a folder of its own. (Objects need their affine matrix, a0
# to a5: glabels takes missing entries as 0 and draws nothing.)
measure "glabels-3-batch" env HOME="$work" XDG_CONFIG_HOME="$work/config" glabels-3-batch -o "$work/glabels.pdf" "$work/labels.glabels"
for pdf in ornis glabels; do
  printf '%-16s %8s pages\n' "$pdf.pdf" "$(pdfinfo "$work/$pdf.pdf" | awk '/^Pages:/ {print $2}')"
done
