#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test both programs.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config ccache clang-format
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-image-formats-plugins
  # Qt Charts draws the statistics chart; Debian 12 leaves its OpenGL build files out of its dependencies.
  qt6-charts-dev libqt6opengl6-dev
  # lupdate and lrelease (with their CMake support) for the translations, and
  # Qt's own translated texts, which the programs load beside theirs.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev
  python3 python3-pyftpdlib python3-openssl
  # The Debian package: its library dependencies, the check of its AppStream descriptions,
  # and lintian's check of the package itself.
  dpkg-dev appstream lintian
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
