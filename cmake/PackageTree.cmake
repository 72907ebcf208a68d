# Run by CPack on its staging tree (CPACK_PRE_BUILD_SCRIPTS), after the
# install and before the .deb is made of it; the tree is CPack's own, in the
# build tree.
#
# Every folder of the tree is set 0755: CPack makes the tree's top folder
# (usr/) itself, with the builder's umask, and the install leaves the modes
# of folders it did not make as they are (cmake/InstallFolders.cmake).

file(GLOB_RECURSE folders LIST_DIRECTORIES TRUE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                  WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
