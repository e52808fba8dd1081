#!/usr/bin/env bash
# `cmake --install` into a fresh prefix, then the installed programs on their own: roulette
# --version, a headless script on the installed asset pack (and only on it: with a file of that
# pack taken away the installed game misses it), and a host build that finds the library with
# find_package(Roulette), links it and calls it.
set -euo pipefail
build=$1
host_flags=${2:-} # the sanitizer build's: its library needs the host linked with its runtime
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
for program in roulette roulette_odds roulette_soak roulette_configserver roulette_store_attack; do
    [ -x "$prefix/usr/bin/$program" ] || fail "$program was not installed"
done
[ -f "$prefix/usr/include/roulette/roulette_library.h" ] || fail "the library's header is missing"

version=$("$prefix/usr/bin/roulette" --version)
[[ $version =~ ^roulette\ [0-9]+\.[0-9]+\.[0-9]+\ \(commit\ .*\)$ ]] || fail "--version said: $version"

# Moved away from the build, as a package would be: nothing may point back into the build folder.
mv "$prefix/usr" "$prefix/moved"
play() { # data folder
    printf 'wait 5\ndump screen\n' |
        "$prefix/moved/bin/roulette" --headless --seed 7 --clock 1766476800000 --data "$1" 2>"$1.log"
}
mkdir "$prefix/data"
screen=$(play "$prefix/data") || fail "the installed game failed: $(cat "$prefix/data.log")"
[[ $screen == *'"screen"'* ]] || fail "no screen dump: $screen"
mv "$prefix/moved/share/roulette/assets/LevelInfo.plist" "$prefix/LevelInfo.plist"
mkdir "$prefix/data2"
play "$prefix/data2" >/dev/null || true
grep -q "LevelInfo.plist" "$prefix/data2.log" ||
    fail "the installed game did not miss the file taken from its pack: it reads another pack"

# A host build of its own, with the library found as a package.
mkdir "$prefix/host"
cat >"$prefix/host/CMakeLists.txt" <<'HOST'
cmake_minimum_required(VERSION 3.25)
project(host C)
find_package(Roulette 1 REQUIRED)
add_executable(host host.c)
target_link_libraries(host PRIVATE Roulette::roulette)
HOST
cat >"$prefix/host/host.c" <<'HOST'
#include <roulette_library.h>
#include <stdio.h>
int main(void) {
    /* The library's text release takes no game: a call that proves the link and the load. */
    roulette_release_text(0);
    puts("host ran");
    return 0;
}
HOST
cmake -S "$prefix/host" -B "$prefix/host/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/moved" \
    -DCMAKE_C_FLAGS="$host_flags" -DCMAKE_EXE_LINKER_FLAGS="$host_flags" >"$prefix/host.log" 2>&1 || fail "find_package(Roulette) failed: $(cat "$prefix/host.log")"
cmake --build "$prefix/host/build" >>"$prefix/host.log" 2>&1 ||
    fail "the host did not build: $(cat "$prefix/host.log")"
[ "$("$prefix/host/build/host")" = "host ran" ] || fail "the host did not run"
library=$(find "$prefix/moved" -name libroulette.so | head -1)
soname=$(objdump -p "$library" | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = "libroulette.so.1" ] || fail "the library's SONAME is $soname"
echo "installed, moved, played and linked: $version"
