#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#
#   scripts/test.sh [PRESET [CMAKE_OPTION...]]     PRESET is test (the default) or sanitize
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

preset=${1:-test}
require_packages g++ make cmake libgtest-dev libgmock-dev libbenchmark-dev tmux
cmake --preset "$preset" "${@:2}"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)"
