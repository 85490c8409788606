#!/usr/bin/env bash
# Installs what is needed, builds, and starts Kelpo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target Kelpo Preview
exec ./build/Kelpo "$@"
