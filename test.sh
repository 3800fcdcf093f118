#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test (GL tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
# KS_BENCH=OFF leaves the benchmarks out of the build (the CI runs none of them).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KS_BENCH:+-DKS_BENCH=$KS_BENCH} >/dev/null
cmake --build build
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export LIBGL_ALWAYS_SOFTWARE=1
# The tests run side by side, more of them than there are cores: each renders in its own thread,
# since the software renderer's helper threads would only wait for each other on the cores.
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
# Mesa compiles the shaders of the fixed pipeline anew in every process unless it finds them in
# its cache; the GL tests share one. (Each program test points XDG_CACHE_HOME at a folder of its
# own, which Mesa would take for its cache as well.)
export MESA_SHADER_CACHE_DIR="${MESA_SHADER_CACHE_DIR:-$PWD/build/mesa-cache}"
# Three times as many tests as cores, so the cores stay busy while some tests wait on the X server
# or the disk. No test waits for a time: the GL tests' clock moves by the frames they draw, so a
# busy machine only makes them take longer.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j "$((3 * $(nproc)))" "$@"
