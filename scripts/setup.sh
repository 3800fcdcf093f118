#!/usr/bin/env bash
# Installs the Debian packages the build, the data tools and the tests need, when missing. Every
# one is named, none comes in as a recommendation: a minimal Debian 12 (debootstrap minbase)
# builds and passes ./test.sh and .ci/run with these alone.
set -euo pipefail

packages=(
    # compilers, build and test tools
    build-essential cmake ninja-build pkg-config git
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # window, OpenGL (Mesa's software renderer for the GL tests), images, glyphs, music, speech
    libsdl2-dev libx11-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
    libjpeg62-turbo-dev libfreetype-dev libmpg123-dev libespeak-ng-dev
    # the program test scripts the pointer through XTest and counts the program's frames through
    # Damage, both linked at run time only
    libxtst6 libxdamage1
    # the data generators: effects, music encoding, speech, the fonts they draw with
    sox lame espeak-ng fonts-liberation2 fonts-dejavu-core
    # the GL tests' X server
    xvfb xauth
    # .ci/fuzz: clang with libFuzzer and its sanitizer runtimes
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # sudo resets the environment: the non-interactive front end is passed through env.
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: installing these needs root, and sudo is not there; as root run" >&2
            echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
