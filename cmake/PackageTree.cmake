# Run by CPack on its staging tree (CPACK_PRE_BUILD_SCRIPTS), after the
# install and before the .deb is made of it; the tree is CPack's own, in the
# build tree.
#
# Every folder of the tree is set 0755: CPack makes the tree's top folder
# (usr/) itself, with the builder's umask, and the install leaves the modes
# of folders it did not make as they are (cmake/InstallFolders.cmake).
#
# The programs lose their .comment section (the compilers' names and
# versions), which CPack's strip keeps and a distribution's strip (dh_strip)
# removes; lintian calls it an unneeded section.

file(GLOB_RECURSE folders LIST_DIRECTORIES TRUE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                  WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()

file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT programs)
  message(FATAL_ERROR "No program in the package's tree ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_SOLARGEOM_OBJCOPY}" --remove-section=.comment "${program}"
                  RESULT_VARIABLE removed)
  if(NOT removed EQUAL 0)
    message(FATAL_ERROR "objcopy could not remove the .comment section of ${program}")
  endif()
endforeach()
