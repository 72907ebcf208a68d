# The arithmetic every architecture must do alike, for every target of the
# tree (the programs, their libraries and the tests' second working of the
# method), so that one input gives one report wherever it is built.
#
#   -ffp-contract=off      no fused multiply-add: GCC contracts a*b+c into one
#                          rounding by default wherever the processor has the
#                          instruction (arm64, ppc64el, s390x, x86-64-v3), and
#                          -std=c++20 does not stop it in C++; the method is
#                          defined with a rounding after every operation, and
#                          a contracted step moves the last bits of a result
#                          onto the other side of a report's rounding tie
#   _FILE_OFFSET_BITS=64   64-bit file positions (off_t) on the 32-bit
#                          architectures too (i386, armhf), where the C
#                          library's default is 32 bits and the distribution's
#                          flags do not ask for more
#   -mpc64 (x87 only)      i386 computes doubles on the x87 unit, in 64-bit
#                          significands, and rounds them to 53 bits only when
#                          they are stored: a result then differs from the one
#                          every other architecture gives. The distribution's
#                          i386 baseline (i686) does not include SSE2, so the
#                          programs may not be built for SSE arithmetic;
#                          instead they start with the x87 precision set to
#                          53 bits (GCC links its crtprec64.o), which rounds
#                          every sum, product, quotient and square root as a
#                          double does. The exponent's range stays wider, which
#                          only values beyond a double's range or below its
#                          normal numbers could show; the solar routine and
#                          the report meet neither.

add_compile_options(-ffp-contract=off)
add_compile_definitions(_FILE_OFFSET_BITS=64)

include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#if !defined(__i386__) || defined(__SSE2_MATH__)
#error "doubles are not computed on the x87 unit here"
#endif
int main() { return 0; }
]=] SOLARGEOM_X87_MATH)
if(SOLARGEOM_X87_MATH)
  add_link_options(-mpc64)
endif()
