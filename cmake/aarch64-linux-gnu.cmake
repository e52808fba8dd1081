# Cross-compiling for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu)
# against Debian's arm64 packages (dpkg --add-architecture arm64), whose libraries live in
# /usr/lib/aarch64-linux-gnu beside the host's. The tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The arm64 packages' pkg-config files only, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Programs (javac, the host's tools) come from the host; libraries only from the arm64 folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)

# The tests (and GoogleTest's discovery at build time) run under emulation, with the arm64
# loader and libraries from /usr/aarch64-linux-gnu and /usr/lib/aarch64-linux-gnu.
find_program(ROULETTE_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ROULETTE_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
