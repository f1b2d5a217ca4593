#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail
# clang-14 and libclang-rt-14-dev (its fuzzer and sanitizer runtimes, which Debian only
# recommends) build the fuzzer of the print-file reader. xvfb is the X server of the tests that
# look at the screen.
packages=(cmake ninja-build make g++ qt6-base-dev qt6-base-dev-tools libgl-dev poppler-utils
          fonts-dejavu-core clang-14 libclang-rt-14-dev xvfb)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
