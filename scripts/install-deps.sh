#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and testing Tocklark needs, if any
# are missing: with apt-get as root, through sudo otherwise.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  libgtest-dev libbenchmark-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libsqlite3-dev
  fonts-ipafont-gothic
  # The ranking server: HTTP, JSON, signatures, its two databases, the load client.
  libcpp-httplib-dev nlohmann-json3-dev libssl-dev libsqlite3-dev libpq-dev postgresql wrk
  # The sanitizer build's window is opened on a virtual display (scripts/test.sh).
  xvfb xauth
  # The ranking server's event-driven front end (Boost.Asio).
  libboost-dev
  # The proxy in front of several ranking servers (scripts/proxy-check.sh, a test).
  haproxy
  # Sounds encoded to Ogg Vorbis at build time; manual pages from --help.
  libvorbis-dev libogg-dev help2man
)
# A script may name more (scripts/package.sh: its checkers).
PACKAGES+=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: these packages are missing and there is neither root nor sudo to install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
  exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "error: apt-get not found; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
