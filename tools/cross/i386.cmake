# Cross-building for i386 with Debian's cross compiler (g++-i686-linux-gnu), the
# target's C library under /usr/i686-linux-gnu and any other library of the target
# installed through multiarch (/usr/lib/i686-linux-gnu). What the build runs of its
# own (the tests' discovery, ctest) runs under qemu-user, named here, so
# that no binfmt registration is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i686-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /usr/i686-linux-gnu)
