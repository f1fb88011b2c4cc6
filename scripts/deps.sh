#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the program need.
# Safe to run twice: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils
  zlib1g-dev libzip-dev libpugixml-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev
  libsane-dev sane-utils libsane1
  libreoffice-writer-nogui libreoffice-calc-nogui python3-uno poppler-utils fonts-liberation2
  xvfb xauth imagemagick python3
  dpkg-dev file desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
