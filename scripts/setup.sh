#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with; only the missing ones.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config git ccache python3
  lld  # links the test programs several times faster than GNU ld
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsimdjson-dev libssl-dev zlib1g-dev libzip-dev
  libgmp-dev libfmt-dev libcli11-dev
  libboost-dev  # only the benchmarks: a decimal reference for the number display
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev
  libfreetype-dev fonts-dejavu-core fonts-noto-cjk  # text: measured with FreeType, drawn with SDL2_ttf
  libicu-dev
  xvfb xauth  # the window test opens a real window on a virtual display
  xdg-utils  # the system opener hands web pages to the browser
  libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
