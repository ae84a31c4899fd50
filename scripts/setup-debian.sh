#!/usr/bin/env bash
# Installs every Debian package Ornis Flex needs to build, run and test.
# Idempotent: when everything is present it says nothing and changes nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-svg-dev libqt6svg6
  libqt6opengl6-dev libgl-dev qt6-image-formats-plugins qt6-translations-l10n qt6-l10n-tools
  libjpeg62-turbo-dev mdbtools-dev libfreexl-dev pxlib-dev libxml2-dev libminizip-dev python3-xlwt
  libgtest-dev libgmock-dev libbenchmark-dev
  libzxing-dev zbar-tools poppler-utils libzint-dev libwmf-bin emf2svg
  fonts-wqy-zenhei fonts-liberation2 fonts-urw-base35
  xvfb xauth sqlite3 libsqlite3-dev python3
  cups cups-client cups-filters
  postgresql-15
  glabels-data
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin man-db
  xdg-utils libfile-mimeinfo-perl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
