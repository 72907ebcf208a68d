# Cross-building for armhf with Debian's cross compiler (g++-arm-linux-gnueabihf), the
# target's C library under /usr/arm-linux-gnueabihf and any other library of the target
# installed through multiarch (/usr/lib/arm-linux-gnueabihf). What the build runs of its
# own (the tests' discovery, ctest) runs under qemu-user, named here, so
# that no binfmt registration is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
