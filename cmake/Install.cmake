# Installation and the Debian package.
#
# `make install` puts the programs in bin, their manual pages (with the
# project's version, compressed) in man1, and in the documentation folder the
# README with the documents it links (under docs/, as in the source tree), the
# sample data files with the reports they give, the licence (LICENSE, as
# copyright) and the changelog (CHANGELOG; neither where
# SOLARGEOM_INSTALL_COPYRIGHT_AND_CHANGELOG is off), all under
# CMAKE_INSTALL_PREFIX and DESTDIR. `make package` builds the same layout
# into a .deb with CPack; the source package in debian/ builds it with
# debhelper (dpkg-buildpackage).
#
# A new companion program is one more name in SOLARGEOM_PROGRAMS and its page
# docs/<name>.1; nothing else here changes.

include(GNUInstallDirs)

# A distribution's package installs the licence and the changelog itself
# (debhelper's dh_installdocs and dh_installchangelogs: debian/copyright, and
# CHANGELOG with debian/changelog): its build turns this off, so that CMake
# installs no second copy of them.
option(SOLARGEOM_INSTALL_COPYRIGHT_AND_CHANGELOG "Install the licence (copyright) and the changelog" ON)

set(SOLARGEOM_PROGRAMS solargeom solargeom-chart solargeom-table solargeom-days)

# Folders 0755 and files 0644 (programs 0755) whatever the builder's umask.
# The files' modes are install()'s defaults; the folders are made beforehand
# by cmake/InstallFolders.cmake (install() would make them with the umask
# taken off), so this rule comes before every other.
set(folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR}/docs ${CMAKE_INSTALL_DOCDIR}/examples)
# Static programs in a package built here carry lintian's word on them (the
# Debian source package links them shared and has overrides of its own).
set(SOLARGEOM_LINTIAN_OVERRIDES ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
if(SOLARGEOM_PROGRAMS_LINKED STREQUAL "static")
  list(APPEND folders ${SOLARGEOM_LINTIAN_OVERRIDES})
endif()
install(CODE "set(SOLARGEOM_INSTALL_FOLDERS \"${folders}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallFolders.cmake)

find_program(SOLARGEOM_GZIP gzip REQUIRED)

# A copy of `source` at `staged`, compressed the way Debian wants: best
# compression and no name or time stamp in the header, so that the same input
# always gives the same bytes. `staged` is made at configure time (with
# @PROJECT_VERSION@ replaced when `configured`); its .gz joins target `docs`.
function(solargeom_compressed source staged configured)
  if(configured)
    configure_file(${source} ${staged} @ONLY)
  else()
    configure_file(${source} ${staged} COPYONLY)
  endif()
  add_custom_command(OUTPUT ${staged}.gz
                     COMMAND ${SOLARGEOM_GZIP} -9 -n -k -f ${staged}
                     DEPENDS ${staged}
                     COMMENT "Compressing ${staged}"
                     VERBATIM)
  set_property(GLOBAL APPEND PROPERTY SOLARGEOM_COMPRESSED ${staged}.gz)
endfunction()

# ---- The programs and their manual pages.

install(TARGETS ${SOLARGEOM_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(SOLARGEOM_PROGRAMS_LINKED STREQUAL "static")
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/static-programs.lintian-overrides
          DESTINATION ${SOLARGEOM_LINTIAN_OVERRIDES} RENAME solargeom)
endif()
foreach(program IN LISTS SOLARGEOM_PROGRAMS)
  set(page ${PROJECT_SOURCE_DIR}/docs/${program}.1)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "${program} has no manual page: docs/${program}.1")
  endif()
  solargeom_compressed(${page} ${PROJECT_BINARY_DIR}/man/${program}.1 TRUE)
  install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# ---- The documentation folder.

# The README and what its links reach, at the same relative paths.
file(GLOB SOLARGEOM_DOCUMENTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.svg
                                                 ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${SOLARGEOM_DOCUMENTS} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The licence (LICENSE, installed as copyright) and the changelog
# (CHANGELOG, compressed; in Debian's changelog format, which lintian wants
# of the CPack .deb's), whose newest entry must name the version being
# built. debian/ is the Debian package's and is not in the release tarball
# (make dist); where it is present, its copyright must hold LICENSE's
# copyright line and permission notice (in Debian's machine-readable format:
# each line indented by one blank and an empty line written " ."), and its
# changelog's newest entry must be a package of this version (0.1.0-1 is the
# first package of 0.1.0).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Copyright (c) 2026 The solargeom authors\n\n" copyright_at)
string(FIND "${licence}" "Permission is hereby granted" notice_at)
if(copyright_at EQUAL -1 OR notice_at EQUAL -1)
  message(FATAL_ERROR "LICENSE has lost its copyright line or its permission notice")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG newest_release LIMIT_COUNT 1)
if(NOT newest_release MATCHES "^solargeom \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "CHANGELOG has no entry for version ${PROJECT_VERSION} at its top: ${newest_release}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
                                                              ${PROJECT_SOURCE_DIR}/CHANGELOG)
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/copyright)
  string(SUBSTRING "${licence}" ${notice_at} -1 notice)
  string(STRIP "${notice}" notice)
  string(REPLACE "\n\n" "\n.\n" notice "${notice}")
  string(REPLACE "\n" "\n " notice "${notice}")
  file(READ ${PROJECT_SOURCE_DIR}/debian/copyright debian_copyright)
  string(FIND "${debian_copyright}" "\nCopyright: 2026 The solargeom authors\n" debian_copyright_at)
  string(FIND "${debian_copyright}" "\nLicense: Expat\n ${notice}\n" debian_notice_at)
  if(debian_copyright_at EQUAL -1 OR debian_notice_at EQUAL -1)
    message(FATAL_ERROR "debian/copyright does not hold LICENSE's copyright line and permission notice")
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog newest_entry LIMIT_COUNT 1)
  if(NOT newest_entry MATCHES "^solargeom \\(${PROJECT_VERSION}-[0-9A-Za-z.+~]+\\) ")
    message(FATAL_ERROR "debian/changelog has no package of version ${PROJECT_VERSION} at its top: ${newest_entry}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/copyright
                                                                ${PROJECT_SOURCE_DIR}/debian/changelog)
endif()
if(SOLARGEOM_INSTALL_COPYRIGHT_AND_CHANGELOG)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
  solargeom_compressed(${PROJECT_SOURCE_DIR}/CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog FALSE)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

get_property(compressed GLOBAL PROPERTY SOLARGEOM_COMPRESSED)
add_custom_target(docs ALL DEPENDS ${compressed})

# ---- The Debian package.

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
    "Lines (solargeom-table), and make a year of a site's reports, one run a\n"
    "day, in one command (solargeom-days).")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# Control files 0644 whatever the builder's umask; the packaged folders are
# made 0755 by the install itself (cmake/InstallFolders.cmake), and the ones
# CPack made before it by cmake/PackageTree.cmake, which also takes the
# .comment section out of the programs.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageTree.cmake)
set(CPACK_SOLARGEOM_OBJCOPY ${CMAKE_OBJCOPY})
# The C and C++ runtime libraries the program links: found by dpkg-shlibdeps
# where it is installed (dpkg-dev), named by hand otherwise.
find_program(SOLARGEOM_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SOLARGEOM_PROGRAMS_LINKED STREQUAL "static")
  # Static programs depend on no library.
elseif(SOLARGEOM_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()

include(CPack)
