#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks to build, run and test Travamint.
# Installs nothing when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    qt6-svg-dev qt6-qpa-plugins qt6-l10n-tools python3 libgl-dev libx11-dev libxkbcommon-dev
    fonts-liberation fonts-dejavu-core fonts-dejavu-extra fonts-comic-neue libqt6sql6-sqlite qt6-translations-l10n
    xvfb xauth x11-utils xdotool imagemagick poppler-utils openbox weston qt6-wayland
    clang-14 libclang-rt-14-dev libbenchmark-dev
    desktop-file-utils appstream time lintian man-db openssl ca-certificates
    at-spi2-core dbus dbus-bin python3-pyatspi gir1.2-atspi-2.0 python3-gi
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
