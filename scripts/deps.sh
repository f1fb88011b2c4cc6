#!/usr/bin/env bash
# Installs the Debian packages Zelvar needs, never removing one.
#
#   scripts/deps.sh run    what building and running the program needs, and
#                          the desktop LibreOffice (Writer, Calc, the UNO
#                          bridge for Python) unless a LibreOffice Writer is
#                          installed already
#   scripts/deps.sh test   the same, what the tests need besides, and the
#                          office in whichever variant is installed: the
#                          headless one ("-nogui") only when there is none
#
# Safe to run twice: packages already present are left alone. apt is asked
# first what it would do; when it would remove any package (the desktop and
# the headless LibreOffice exclude each other) nothing is installed and the
# script stops saying so.
set -euo pipefail

MODE="${1:-test}"
case "$MODE" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

# Building and running the program.
RUN_PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  firebird-dev libfbclient2 firebird3.0-server-core
  zlib1g-dev libzip-dev libpugixml-dev libxlsxwriter-dev
  libsane-dev libsane1
  python3 fonts-liberation2
)
# The tests besides: GoogleTest, the Firebird server they start on the
# loopback address, SANE's test scanner, PDF and image tools, a virtual
# screen, and the packaging checks.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev
  firebird3.0-server firebird3.0-utils
  sane-utils poppler-utils
  xvfb xauth imagemagick
  dpkg-dev file desktop-file-utils appstream
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# The office: the variant of the Writer installed, else the one this mode
# wants.
if installed libreoffice-writer; then
  OFFICE=(libreoffice-writer libreoffice-calc python3-uno)
elif installed libreoffice-writer-nogui; then
  OFFICE=(libreoffice-writer-nogui libreoffice-calc-nogui python3-uno)
  if [ "$MODE" = run ]; then
    echo "Внимание: установлен LibreOffice без графического интерфейса (libreoffice-writer-nogui)." >&2
    echo "Zelvar не сможет показать в нём заполненный документ. Чтобы работать с документами," >&2
    echo "замените его настольным LibreOffice (это удалит пакеты *-nogui):" >&2
    echo "  sudo apt-get install libreoffice-writer libreoffice-calc python3-uno" >&2
  fi
elif [ "$MODE" = run ]; then
  OFFICE=(libreoffice-writer libreoffice-calc python3-uno)
else
  OFFICE=(libreoffice-writer-nogui libreoffice-calc-nogui python3-uno)
fi

PACKAGES=("${RUN_PACKAGES[@]}" "${OFFICE[@]}")
if [ "$MODE" = test ]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Устанавливаются пакеты: ${missing[*]}"
$SUDO apt-get update -qq
# What apt would do, before it does it.
plan="$(LC_ALL=C apt-get -s install --no-install-recommends "${missing[@]}")"
removed="$(printf '%s\n' "$plan" | awk '/^Remv /{print $2}')"
if [ -n "$removed" ]; then
  echo "Установка остановлена: apt удалил бы установленные пакеты:" >&2
  printf '  %s\n' $removed >&2
  echo "Zelvar не удаляет пакеты. Установите нужное вручную или удалите мешающие пакеты сами:" >&2
  echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
