# Cross-building for arm64 with Debian's cross compiler (g++-aarch64-linux-gnu), the
# target's C library under /usr/aarch64-linux-gnu and any other library of the target
# installed through multiarch (/usr/lib/aarch64-linux-gnu). What the build runs of its
# own (the tests' discovery, ctest) runs under qemu-user, named here, so
# that no binfmt registration is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
