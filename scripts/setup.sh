#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; installs nothing that is
# already there, so it is cheap to run again.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libjpeg-dev libxcb1-dev
    fonts-urw-base35 fonts-dejavu-core fonts-liberation
    # the picture generator, whose tests run with the others
    python3 librsvg2-bin libjpeg-turbo-progs
    # the sanitizer build and the fuzzer
    clang libclang-rt-14-dev
)

"$(dirname "${BASH_SOURCE[0]}")/install-missing.sh" "${packages[@]}"
