# Cross-building for s390x with Debian's cross compiler (g++-s390x-linux-gnu), the
# target's C library under /usr/s390x-linux-gnu and any other library of the target
# installed through multiarch (/usr/lib/s390x-linux-gnu). What the build runs of its
# own (the tests' discovery, ctest) runs under qemu-user, named here, so
# that no binfmt registration is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
