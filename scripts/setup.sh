#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. Fast when all are present.
set -euo pipefail
packages=(
  cmake g++ ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libssl-dev
  libcpp-httplib-dev libfmt-dev libcli11-dev libutfcpp-dev libcairo2-dev libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  fonts-dejavu-core fonts-liberation2 python3 curl
  chromium python3-websocket iproute2
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
