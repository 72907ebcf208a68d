# Installation and the Debian package.
#
# `make install` puts the program and its companions (solargeom-chart,
# solargeom-table) in bin, the manual pages in man1 and the
# sample data files (with the reports they give) in the documentation folder,
# all under CMAKE_INSTALL_PREFIX and DESTDIR. `make package` builds the same
# layout into a .deb with CPack.

include(GNUInstallDirs)

install(TARGETS solargeom solargeom-chart solargeom-table RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/solargeom.1 ${PROJECT_SOURCE_DIR}/docs/solargeom-chart.1 ${PROJECT_SOURCE_DIR}/docs/solargeom-table.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/sunpath.md
              ${PROJECT_SOURCE_DIR}/docs/sunpath-example.svg ${PROJECT_SOURCE_DIR}/docs/sunpath-year.svg
              ${PROJECT_SOURCE_DIR}/docs/sunpath-year.png DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "solargeom")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "solargeom project")
set(CPACK_PACKAGE_CONTACT "solargeom maintainers <maintainers@solargeom.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solar zenith angle and azimuth at a site, through one day")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "solargeom computes the sun's zenith angle and azimuth for one study site\n"
    "at every time step of one day, by a low-precision solar-position method,\n"
    "and writes them as a fixed-layout report file. The site data are typed\n"
    "at the console or read from a data file. Its companions draw reports as\n"
    "sun-path diagrams (solargeom-chart) and write their rows as CSV or JSON\n"
    "Lines (solargeom-table).")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# The C and C++ runtime libraries the program links: found by dpkg-shlibdeps
# where it is installed (dpkg-dev), named by hand otherwise.
find_program(SOLARGEOM_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SOLARGEOM_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()

include(CPack)
