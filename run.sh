#!/usr/bin/env bash
# Builds a release build and starts the program on an embedded demo
# database, created with the demo data on the first run.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/deps.sh run

BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVAR_TESTS=OFF -DZELVAR_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target zelvar

DATA="${XDG_DATA_HOME:-$HOME/.local/share}/Zelvar/Zelvar"
DB="$DATA/zelvar.fdb"
mkdir -p "$DATA"
if [ ! -f "$DB" ]; then
  echo "Создаётся демонстрационная база данных $DB"
  "$BUILD/zelvar" --create-database "$DB" --demo
fi
if [ ! -f "$DATA/setup.ini" ]; then
  printf '[BaseSetting]\nServer=\nDataBasePath=%s\nRecordLimit=500\n' "$DB" > "$DATA/setup.ini"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Нет графического дисплея (DISPLAY не задан): запустите ./run.sh в графическом сеансе или через xvfb-run."
  exit 0
fi
exec "$BUILD/zelvar" "$@"
