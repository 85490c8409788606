#!/usr/bin/env bash
# Starts Kelpo: installs the Debian packages that are missing, builds what changed,
# then runs ./build/Kelpo. The first start takes some minutes; later ones seconds.
# The build holds everything `cmake --install build` puts in place and the report
# tools of the README (write_report, print_to_pdf, print_to_docx).
#
#   bash scripts/run-kelpo.sh                 build and start Kelpo
#   bash scripts/run-kelpo.sh --build-only    build only (no graphical session needed)
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi

# Kelpo shows windows: without a graphical session there is nothing to start.
if ! $build_only && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kelpo is a desktop program and needs a graphical session: start this script from a terminal of your desktop (neither DISPLAY nor WAYLAND_DISPLAY is set); to build only: bash scripts/run-kelpo.sh --build-only" >&2
  echo "Kelpo はデスクトップ用のプログラムです。このスクリプトはデスクトップの端末から起動してください（DISPLAY も WAYLAND_DISPLAY も設定されていません）。ビルドだけなら bash scripts/run-kelpo.sh --build-only です。" >&2
  exit 1
fi

bash scripts/setup.sh
if [ ! -f build/CMakeCache.txt ]; then
  source scripts/build_options.sh
  cmake -S . -B build "${KELPO_BUILD_OPTIONS[@]}"
fi
cmake --build build -j"$(nproc)" --target Kelpo Preview write_report print_to_pdf print_to_docx
if $build_only; then
  exit 0
fi
exec ./build/Kelpo "$@"
