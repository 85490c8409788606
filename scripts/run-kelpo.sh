#!/usr/bin/env bash
# Starts Kelpo: installs the Debian packages that are missing, builds what changed,
# then runs ./build/Kelpo. The first start takes some minutes; later ones seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

# Kelpo shows windows: without a graphical session there is nothing to build for.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kelpo is a desktop program and needs a graphical session: start this script from a" >&2
  echo "terminal of your desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  exit 1
fi

bash scripts/setup.sh
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)" --target Kelpo Preview
exec ./build/Kelpo "$@"
