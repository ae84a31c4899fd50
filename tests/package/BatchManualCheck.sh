#!/usr/bin/env bash
# usage: BatchManualCheck.sh ORNISFLEX_BATCH
# The manual page and the bash completion that ornisflex-batch writes from
# its help texts: the page formats without warnings and holds every command
# and every option its help names; the completion offers the right words.
set -euo pipefail
export LC_ALL=C.UTF-8
batch="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

"$batch" help --man > "$work/ornisflex-batch.1"
"$batch" help --bash-completion > "$work/completion.bash"

# The page, as man shows it.
if command -v man >/dev/null 2>&1; then
  LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -E UTF-8 -l "$work/ornisflex-batch.1" > "$work/page.txt" 2> "$work/warnings.txt" ||
    fail "man cannot format the page"
  [ ! -s "$work/warnings.txt" ] || fail "man warns: $(cat "$work/warnings.txt")"
  # Dashes are real hyphens where the page is read.
  commands="$("$batch" --help | sed -n '/^Commands:/,/^$/p' | awk '/^  [a-z]/ {print $1}')"
  [ -n "$commands" ] || fail "--help lists no commands"
  for c in $commands; do
    grep -q "^   $c\$" "$work/page.txt" || fail "the page has no section for $c"
    for option in $("$batch" help "$c" | grep -oE -- '(^|[[:space:]\[(|,/])--?[A-Za-z][A-Za-z0-9-]*' | grep -oE -- '--?[A-Za-z][A-Za-z0-9-]*' | sort -u); do
      grep -qF -- "$option" "$work/page.txt" || fail "the page lacks $option of $c"
    done
  done
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS "EXIT STATUS" EXAMPLES; do
    grep -q "^$section\$" "$work/page.txt" || fail "the page has no $section section"
  done
else
  echo "skipped: man is not installed"
fi

# Completion: the words typed so far, and what must be offered (exactly).
bash -n "$work/completion.bash" || fail "the completion script is not valid bash"
while IFS='|' read -r line expected; do
  got="$(bash -c '
    source "$1"
    eval "COMP_WORDS=($2)"; COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _ornisflex_batch
    [ ${#COMPREPLY[@]} -eq 0 ] || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$work/completion.bash" "$line")"
  [ "${got% }" = "$expected" ] || fail "completing '$line': '${got% }', not '$expected'"
done <<'CASES'
ornisflex-batch pr|print
ornisflex-batch print --kin|--kind
ornisflex-batch print --kind ''|data labels sheets
ornisflex-batch print --code-page ''|CP949 GBK
ornisflex-batch print --out|--outlines --output
ornisflex-batch data ''|check compact
ornisflex-batch postal search --by ''|address code
ornisflex-batch maze --path b|block
ornisflex-batch report --range ''|all group= selected
ornisflex-batch help ma|maze
ornisflex-batch help --m|--man
ornisflex-batch print design.dgn -o ''|
ornisflex-batch --v|--version
CASES

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "manual page and completion checked"
