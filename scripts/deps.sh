#!/usr/bin/env bash
# Installs the Debian packages that a step needs and are not there yet.
#   scripts/deps.sh run    - what building and running the program needs
#   scripts/deps.sh test   - that, and what the tests need
#   scripts/deps.sh bench  - that, and what the benchmark needs
set -euo pipefail

step=${1:-run}
packages=(g++ cmake make git qt6-base-dev fonts-liberation2)
case "$step" in
    run) ;;
    test) packages+=(binutils-mingw-w64-i686 clang libclang-rt-14-dev locales desktop-file-utils) ;;
    bench) packages+=(xvfb xauth) ;;
    *) echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -ne 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run as root:" >&2
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A generated Russian locale lets the tests check that numbers ignore the C library's locale.
if [ "$step" = test ] && [ "$(id -u)" -eq 0 ] && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || echo "note: could not generate ru_RU.UTF-8" >&2
fi
