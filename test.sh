#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UBSan, then runs
# every test program in parallel against real embedded databases.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/deps.sh test

BUILD=build/test
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVAR_SANITIZE=ON -DZELVAR_BENCH=OFF >/dev/null
cmake --build "$BUILD"

# The engine is loaded as a plugin that is not instrumented; what it keeps
# until exit is not ours to report.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
# Leak detection stays on, but thread-local storage is not scanned as
# roots: the leak checker's walk of the dynamic TLS of the engine's threads
# crashes it now and then ("Tracer caught signal 11") however the engine is
# loaded. What system libraries keep only in their thread caches is
# suppressed by name in tests/lsan.supp.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0:use_tls=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
