# The C++ runtime (libstdc++ and libgcc) linked into the release programs
# themselves. Most of what a run of one day costs is the start of the process,
# and most of that start was the dynamic loader binding libstdc++'s symbols
# (with -z now, every one of them before main): about 1.65 of the 1.98 million
# instructions of a run of examples/sample_farm_day.dat. Linked in, the run
# takes 0.42 million. The C library and the math library stay shared, so they
# keep getting their security updates from the system; the hardening flags
# (cmake/Hardening.cmake) apply as before: the programs are still PIE, with
# relro and now.
#
# Sanitizer builds keep the shared runtime, which the sanitizers' own runtime
# expects. A packager who wants the shared runtime turns the option off.

option(SOLARGEOM_STATIC_CXX_RUNTIME "Link the C++ runtime (libstdc++, libgcc) into the programs" ON)

include(CheckLinkerFlag)
check_linker_flag(CXX "-static-libstdc++" SOLARGEOM_HAS_STATIC_LIBSTDCXX)

# Links the C++ runtime into `target` when the option is on and the
# toolchain can.
function(solargeom_link_cxx_runtime_statically target)
  if(SOLARGEOM_STATIC_CXX_RUNTIME AND SOLARGEOM_HAS_STATIC_LIBSTDCXX AND NOT SOLARGEOM_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
