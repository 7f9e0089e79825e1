#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; then builds
# it again with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs it there, where any report fails its test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

"$root/scripts/suites.sh" build

# Also catch a stack slot used after its function returned, such as a local
# captured by a callback that outlives it; the caller's options come first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS=print_stacktrace=1
"$root/scripts/suites.sh" build-sanitize -DTARSILO_SANITIZE=ON
