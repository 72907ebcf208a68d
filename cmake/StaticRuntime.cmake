# How the programs are linked: wholly static where the platform can, else
# with the C++ runtime linked in, else as the toolchain links by default.
#
# Most of what a run of one day costs is the start of the process. With the
# C library shared, the dynamic loader maps libc and libm and binds their
# symbols before main (with -z now, every one of them): of the 408,490
# instructions of a run of examples/sample_farm_day.dat, 220,000 were the
# loader's. A static program has no loader: the same run takes about
# 229,000. The programs stay position independent (static PIE), so they keep
# address-space randomisation, and every hardening flag of
# cmake/Hardening.cmake applies as before: static PIE relocates itself at
# start and then makes its relocations read-only (relro, now).
#
# Why -static-pie goes alone: the compiler driver wraps -static-libstdc++ as
# "-Bstatic -lstdc++ -Bdynamic", and that -Bdynamic makes the linker take the
# C and math libraries that follow as shared ones. The program then has
# libc.so.6 among its needs but no loader to load it (a static PIE has no
# interpreter), and dies at its first call into the C library. -static-pie
# links the C++ runtime statically by itself.
#
# A distribution links shared (debian/rules turns both options off), so that
# the C library's security updates reach the programs. Sanitizer builds keep
# the shared runtime, which the sanitizers' own runtime expects. A toolchain
# that cannot link or run a static PIE falls back to the C++ runtime linked
# in.

option(SOLARGEOM_STATIC_PROGRAMS "Link the programs wholly statically (static PIE), for a faster start" ON)
option(SOLARGEOM_STATIC_CXX_RUNTIME "Link the C++ runtime (libstdc++, libgcc) into programs that are not wholly static" ON)

include(CheckLinkerFlag)
include(CheckCXXSourceRuns)
check_linker_flag(CXX "-static-libstdc++" SOLARGEOM_HAS_STATIC_LIBSTDCXX)
# Relative relocations packed as a bitmap (DT_RELR), where the linker and the
# C library know them: a static PIE applies its own relocations at every
# start, and the packed form takes a quarter fewer instructions to apply.
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" SOLARGEOM_HAS_PACKED_RELOCATIONS)

# Whether a static program links and runs here, with the hardening flags the
# programs carry: static PIE where the programs are PIE, plain static where
# they are not.
if(CMAKE_POSITION_INDEPENDENT_CODE)
  set(SOLARGEOM_STATIC_LINK_FLAG -static-pie)
else()
  set(SOLARGEOM_STATIC_LINK_FLAG -static)
endif()
#
# The probe calls what the programs call through the C library's fortified
# entry points (_FORTIFY_SOURCE makes memset with an unknown length
# __memset_chk): on i386 that one is not position independent in libc.a
# ("unsupported non-PIC call to IFUNC"), so a static PIE of ours cannot be
# linked there although an empty one can. A cross build cannot run the
# probe, and links it.
if(SOLARGEOM_STATIC_PROGRAMS AND NOT SOLARGEOM_SANITIZE)
  string(JOIN " " CMAKE_REQUIRED_FLAGS ${CMAKE_CXX_COMPILE_OPTIONS_PIE} -O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${SOLARGEOM_STATIC_LINK_FLAG})
  set(static_probe [[
    #include <cmath>
    #include <cstdio>
    #include <cstring>
    #include <string>
    int main(int argc, char**) {
        char block[64] = {};
        std::memset(block, 'x', static_cast<std::size_t>(argc));
        std::string text(block);
        return std::puts(text.c_str()) < 0 || !(std::sin(argc) > 0.0);
    }]])
  if(CMAKE_CROSSCOMPILING)
    include(CheckCXXSourceCompiles)
    check_cxx_source_compiles("${static_probe}" SOLARGEOM_CAN_LINK_STATIC)
  else()
    check_cxx_source_runs("${static_probe}" SOLARGEOM_CAN_LINK_STATIC)
  endif()
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

if(SOLARGEOM_STATIC_PROGRAMS AND SOLARGEOM_CAN_LINK_STATIC AND NOT SOLARGEOM_SANITIZE)
  set(SOLARGEOM_PROGRAMS_LINKED "static")
elseif(SOLARGEOM_STATIC_CXX_RUNTIME AND SOLARGEOM_HAS_STATIC_LIBSTDCXX AND NOT SOLARGEOM_SANITIZE)
  set(SOLARGEOM_PROGRAMS_LINKED "C++ runtime static")
else()
  set(SOLARGEOM_PROGRAMS_LINKED "shared")
endif()
message(STATUS "solargeom: programs linked ${SOLARGEOM_PROGRAMS_LINKED}")

# Links `target`, a program, as the options and the toolchain allow.
function(solargeom_link_program target)
  if(SOLARGEOM_PROGRAMS_LINKED STREQUAL "static")
    # The program's own sources compiled as the libraries are, and linked by
    # the one flag: CMake's PIE property would add -pie (or -no-pie) to the
    # link, which the compiler drivers take before, against or beside it.
    get_target_property(pie ${target} POSITION_INDEPENDENT_CODE)
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE)
    if(pie)
      target_compile_options(${target} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    endif()
    target_link_options(${target} PRIVATE ${SOLARGEOM_STATIC_LINK_FLAG})
    if(SOLARGEOM_HAS_PACKED_RELOCATIONS)
      target_link_options(${target} PRIVATE LINKER:-z,pack-relative-relocs)
    endif()
  elseif(SOLARGEOM_PROGRAMS_LINKED STREQUAL "C++ runtime static")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
