#!/usr/bin/env bash
# usage: PackageCheck.sh SOURCE_DIR BUILD_DIR WORK_DIR
# Builds the Debian package from BUILD_DIR (a release build of the programs,
# made by the start-up test) with scripts/build-deb.sh (or takes the package
# ORNIS_PACKAGE names), unpacks it into a
# fresh root under WORK_DIR and checks what it installs: the programs, their
# data, the desktop file, file types, metainfo, manual pages, completion and
# icons; runs the validators and lintian (a missing tool is skipped with a
# message) and prints a sample design with the installed batch program.
set -euo pipefail
src="$1"
build="$2"
work="$3"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
have() { command -v "$1" >/dev/null 2>&1; }

[ -f "$build/CMakeCache.txt" ] || { echo "FAILED: no build in $build (the start-up test makes it)"; exit 1; }
rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" QT_QPA_PLATFORM=offscreen
unset ASAN_OPTIONS UBSAN_OPTIONS

# ORNIS_PACKAGE names a package made already: only the checks run.
deb="${ORNIS_PACKAGE:-}"
[ -n "$deb" ] || deb="$(ORNIS_NO_SETUP=1 bash "$src/scripts/build-deb.sh" "$build" | tail -n 1)"
[ -f "$deb" ] || { echo "FAILED: scripts/build-deb.sh made no package ($deb)"; exit 1; }
echo "package: $deb"
root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

# Control fields: dependencies from the shared libraries and the named ones.
control="$(dpkg-deb -f "$deb" Package Version Architecture Depends)"
echo "$control"
for dep in libqt6core6 libqt6widgets6 libc6 libqt6sql6-sqlite fonts-wqy-zenhei fonts-liberation2; do
  grep -q "\b$dep\b" <<<"$control" || fail "Depends lacks $dep"
done

# The installed files.
for f in bin/ornisflex bin/ornisflex-batch \
         share/applications/ornisflex.desktop share/mime/packages/ornisflex.xml \
         share/metainfo/com.pavorin.ornisflex.metainfo.xml \
         share/man/man1/ornisflex.1.gz share/man/man1/ornisflex-batch.1.gz \
         share/bash-completion/completions/ornisflex-batch \
         share/doc/ornisflex/copyright share/doc/ornisflex/changelog.gz \
         share/ornisflex/Pavorin.sqlite "share/ornisflex/samples/Sample Address Book.sqlite" \
         share/ornisflex/postal/Postal.sqlite share/ornisflex/Help/index.html; do
  [ -s "$usr/$f" ] || fail "the package lacks /usr/$f"
done
for d in Image Template Template/Wizard ClipArt Help; do
  [ -n "$(ls -A "$usr/share/ornisflex/$d" 2>/dev/null)" ] || fail "the package's /usr/share/ornisflex/$d is empty"
done
# The icons, when the sources hold them.
if [ -d "$src/data/icons/hicolor" ]; then
  for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    [ ! -f "$src/data/icons/hicolor/$size/apps/ornisflex.png" ] || [ -s "$usr/share/icons/hicolor/$size/apps/ornisflex.png" ] ||
      fail "the package lacks the $size icon"
  done
fi
# Nothing of the build tree is named in what the programs read.
if grep -rIl --exclude-dir=Help -- "$build" "$usr" 2>/dev/null | head -n 3 | grep -q .; then
  fail "installed files name the build folder $build"
fi

# Validators.
if have desktop-file-validate; then
  desktop-file-validate "$usr/share/applications/ornisflex.desktop" || fail "desktop-file-validate"
else
  echo "skipped: desktop-file-validate is not installed"
fi
if have appstreamcli; then
  appstreamcli validate --no-net "$usr/share/metainfo/com.pavorin.ornisflex.metainfo.xml" || fail "appstreamcli validate"
else
  echo "skipped: appstreamcli is not installed"
fi
if have man; then
  for page in ornisflex ornisflex-batch; do
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
  done
fi
if have lintian; then
  set +e
  report="$(lintian --fail-on error "$deb" 2>&1)"
  status=$?
  set -e
  grep -v "running with root privileges" <<<"$report" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors"
else
  echo "skipped: lintian is not installed"
fi

# File types: the installed shared-mime-info data names each kind by its
# extension and by its first bytes; the desktop file opens designs.
if have update-mime-database && have gio; then
  update-mime-database "$usr/share/mime" >/dev/null 2>&1
  samples="$work/types"
  mkdir -p "$samples"
  design="$(ls "$usr/share/ornisflex/Template/Wizard/"*.dgn | head -n 1)"
  report="$(ls "$usr/share/ornisflex/Template/"*.dgp | head -n 1)"
  cp "$design" "$samples/a.dgn"
  cp "$design" "$samples/a.dgt"
  cp "$design" "$samples/design-without-extension"
  cp "$report" "$samples/a.dgp"
  cp "$report" "$samples/report-without-extension"
  printf '\x96\x00\x00\x00' > "$samples/a.clp"
  while read -r file expected; do
    got="$(XDG_DATA_DIRS="$usr/share:/usr/share" gio info "$samples/$file" 2>/dev/null |
           sed -n 's/^ *standard::content-type: //p')"
    [ "$got" = "$expected" ] || fail "$file is '$got', not $expected"
  done <<'CASES'
a.dgn application/x-ornisflex-design
a.dgt application/x-ornisflex-template
design-without-extension application/x-ornisflex-design
a.clp application/x-ornisflex-clip
a.dgp application/x-ornisflex-report-template
report-without-extension application/x-ornisflex-report-template
CASES
else
  echo "skipped: the file-type check needs update-mime-database and gio"
fi
if have xdg-mime; then
  for type in application/x-ornisflex-design application/x-ornisflex-template; do
    got="$(XDG_DATA_DIRS="$usr/share" xdg-mime query default "$type")"
    [ "$got" = "ornisflex.desktop" ] || fail "xdg-mime gives '$got' for $type"
  done
fi

# The installed batch program prints a sample design with the installed data:
# a wizard sample on its sheet, and a mail merge with the sample address book.
batch="$usr/bin/ornisflex-batch"
design="$(ls "$usr/share/ornisflex/Template/Wizard/"*.dgn | head -n 1)"
"$batch" --version || fail "ornisflex-batch --version"
"$batch" print "$design" -o "$work/sheet.pdf" --quiet || fail "ornisflex-batch print $design"
head -c 5 "$work/sheet.pdf" 2>/dev/null | grep -q '%PDF-' || fail "no PDF from the installed program"
"$batch" print "$design" --data "$usr/share/ornisflex/samples/Sample Address Book.sqlite" --kind data \
  -o "$work/merge.pdf" --quiet || fail "ornisflex-batch print with the installed sample address book"
head -c 5 "$work/merge.pdf" 2>/dev/null | grep -q '%PDF-' || fail "no PDF from the mail merge"
# The installed postal-code data is found beside the program.
"$batch" postal search --limit 1 "" >/dev/null || fail "ornisflex-batch postal search finds no installed postal data"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package check passed"
