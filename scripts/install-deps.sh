#!/usr/bin/env bash
# Installs the Debian packages Sylva needs to build, run and test. Safe to run again: only
# missing packages are installed.
set -euo pipefail

# Usage: scripts/install-deps.sh [--fuzz]   (--fuzz adds clang and its fuzzer runtime)
packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev
  # The toolbar icons are rendered from their SVG sources to PNG at build time.
  librsvg2-bin
  libcurl4-openssl-dev libssl-dev openssl ca-certificates
  libsodium-dev libstb-dev libcpp-httplib-dev libboost-dev
  libgdal-dev libgeos-dev zlib1g-dev
  # The tests convert OpenStreetMap XML to PBF, which GDAL cannot write.
  osmium-tool
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core libxml2-utils
  # The tests build a German locale from its source to check numbers and letters under a user's locale.
  locales
)

if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
