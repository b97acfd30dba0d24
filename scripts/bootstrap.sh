#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any of them is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  libfreetype-dev libharfbuzz-dev libthai-dev libfribidi-dev
  nlohmann-json3-dev libpugixml-dev libzip-dev libcurl4-openssl-dev libsqlite3-dev zlib1g-dev nettle-dev
  libwebkit2gtk-4.1-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core fonts-noto-core fonts-droid-fallback fonts-nanum
  clang-format xvfb xauth
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
