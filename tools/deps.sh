#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and benchmarking
# need, skipping the ones already there. Used by run.sh and test.sh.
set -euo pipefail

packages=(
    build-essential cmake ccache ninja-build
    clang-14 libclang-rt-14-dev lld-14
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
    qt6-documentation-tools libqt6sql6-sqlite sqlite3
    libbenchmark-dev libmpfr-dev libgmp-dev libqalculate-dev
    python3 python3-jsonschema
    xvfb xauth xdotool fonts-dejavu-core libxcb1-dev gdb dbus-daemon valgrind
    qt6-base-private-dev
    qt6-translations-l10n
    libgtk-3-0 fonts-dejavu-extra
    fonts-wqy-microhei fonts-tlwg-loma-ttf fonts-lohit-deva fonts-lohit-beng-bengali
    fonts-lohit-taml fonts-lohit-telu
    desktop-file-utils appstream
    sway xwayland qt6-wayland wtype grim x11-xserver-utils
    at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
