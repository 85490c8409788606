#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev \
  qt6-base-dev libqt6opengl6-dev libxkbcommon-dev libgl-dev qt6-charts-dev qt6-svg-dev libqt6svg6-dev qt6-qpa-plugins \
  libzip-dev libqpdf-dev \
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig \
  locales xvfb xauth poppler-utils
