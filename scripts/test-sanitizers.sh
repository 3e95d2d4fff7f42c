#!/usr/bin/env bash
# Builds the whole project again in build-san with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test there. Any report ends the process that made it, so its test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Benchmarks measure the plain build; here they would only take time.
scripts/build.sh build-san -DHS_SANITIZERS=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
export QT_QPA_PLATFORM=offscreen
# Leak checking is off: LeakSanitizer's own tracer crashes on a process where the embedded Firebird
# engine's threads meet Qt's (tests/reports), and without thread-local scanning it reports
# glib's and the loader's thread-local blocks. Memory errors and undefined behaviour stay fatal.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-san --output-on-failure --timeout 1800 "$@"
