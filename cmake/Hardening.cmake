# The hardening flags a Debian package is expected to carry, all in this one
# place, for every target of the tree (the programs and the libraries they
# link). Whoever changes how the programs are linked keeps these:
#
#   -fstack-protector-strong   canaries in functions with arrays or addresses taken
#   -D_FORTIFY_SOURCE=2        checked string and memory functions; glibc only
#                              honours it with the optimiser on, and warns at -O0,
#                              so every build type that optimises gets it and no
#                              other: Release, RelWithDebInfo and MinSizeRel, and
#                              any other (None, a packager's, Debug) whose flags
#                              end with an -O other than -O0
#   -fPIE, -pie                a position-independent executable
#   -z relro, -z now           relocations resolved at start, then read-only
#
# A packager whose own flags already set _FORTIFY_SOURCE (dpkg-buildflags gives
# it, and a Debian build passes it in CXXFLAGS) keeps their level: it is not
# defined a second time. CMake does not read CPPFLAGS, so Debian's flags
# exported by hand (CXXFLAGS="-g -O2 ...", CMAKE_BUILD_TYPE=None) lack it and
# get ours.

option(SOLARGEOM_HARDENING "Build with stack protector, fortify, PIE, relro and now" ON)

if(SOLARGEOM_HARDENING)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  add_compile_options(-fstack-protector-strong)
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    # The build types whose flags optimise: the last -O of the common flags
    # and the type's own wins, as it does on the compiler's command line.
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
      set(build_types ${CMAKE_CONFIGURATION_TYPES})
    elseif(CMAKE_BUILD_TYPE)
      set(build_types ${CMAKE_BUILD_TYPE})
    else()
      set(build_types None)
    endif()
    set(optimising "")
    foreach(type IN LISTS build_types)
      string(TOUPPER "${type}" upper)
      string(REGEX MATCHALL "(^| )-O[^ ]*" levels " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}}")
      list(POP_BACK levels level)
      if(level AND NOT level MATCHES "-O0$")
        list(APPEND optimising ${type})
      endif()
    endforeach()
    if(multi_config)
      list(JOIN optimising "," optimising)
      add_compile_options($<$<CONFIG:${optimising}>:-D_FORTIFY_SOURCE=2>)
    elseif(optimising)
      add_compile_options(-D_FORTIFY_SOURCE=2)
    endif()
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
