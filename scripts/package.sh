#!/usr/bin/env bash
# Builds the Debian package of the program from a release build of its own
# (build/package, or $ZELVAR_PACKAGE_BUILD), checks it with the package test and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

BUILD="${ZELVAR_PACKAGE_BUILD:-build/package}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVAR_TESTS=OFF -DZELVAR_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target zelvar zelvar-text
rm -f "$BUILD"/zelvar_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD"/zelvar_*.deb)
bash tests/packaging/package_test.sh --deb "$deb" --source "$PWD"
echo "$PWD/$deb"
