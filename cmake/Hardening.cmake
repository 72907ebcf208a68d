# The hardening flags a Debian package is expected to carry, all in this one
# place, for every target of the tree (the programs and the libraries they
# link). Whoever changes how the programs are linked keeps these:
#
#   -fstack-protector-strong   canaries in functions with arrays or addresses taken
#   -D_FORTIFY_SOURCE=2        checked string and memory functions; glibc only
#                              honours it with the optimiser on, and warns at -O0,
#                              so only the optimised build types get it
#   -fPIE, -pie                a position-independent executable
#   -z relro, -z now           relocations resolved at start, then read-only
#
# A packager whose own flags already set _FORTIFY_SOURCE (dpkg-buildflags gives
# it, and a Debian build passes it in CXXFLAGS) keeps their level: it is not
# defined a second time.

option(SOLARGEOM_HARDENING "Build with stack protector, fortify, PIE, relro and now" ON)

if(SOLARGEOM_HARDENING)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  add_compile_options(-fstack-protector-strong)
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
