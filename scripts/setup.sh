#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need; when all
# of them are installed already it does nothing (no apt-get update). "setup.sh fuzz"
# adds what scripts/fuzz.sh needs.
set -euo pipefail
source "$(dirname "$0")/packages.sh"
mapfile -t missing < <(kelpo_missing_packages "${1:-}")
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
