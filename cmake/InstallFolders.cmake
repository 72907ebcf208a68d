# Run by `cmake --install` (and by CPack) before the first file is installed:
# makes every folder of SOLARGEOM_INSTALL_FOLDERS that is missing, from the
# top down, each one 0755. install()'s own folders are made by mkdir(2),
# which takes the builder's umask away from the mode CMake asks for, so under
# umask 077 they came out 0700 and an installed documentation folder could
# not be read by other users.
#
# The install changes the mode of no folder it did not make. A folder that
# exists is left as it is, and so is the stage (DESTDIR) with everything above
# it: a missing stage is made as `mkdir -p` makes it, with the umask, since it
# is the packager's folder, not a part of the installed tree. (The walk once
# went on past a missing stage up to /, and set /tmp to 0755.) The package's
# own tree is CPack's to set: cmake/PackageTree.cmake.
#
# SOLARGEOM_INSTALL_FOLDERS holds paths relative to the prefix (or absolute),
# set by the install rule before the one that includes this script.

set(open_folder OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(stage "$ENV{DESTDIR}")
string(REGEX REPLACE "/+$" "" stage "${stage}")
if(stage AND NOT IS_DIRECTORY "${stage}")
  file(MAKE_DIRECTORY "${stage}")
endif()
foreach(folder IN LISTS SOLARGEOM_INSTALL_FOLDERS)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  set(folder "${stage}${folder}")
  # The missing folders, deepest first, up to the first that exists; the walk
  # stops at the stage, which exists by now.
  set(missing "")
  while(NOT IS_DIRECTORY "${folder}")
    list(APPEND missing "${folder}")
    get_filename_component(parent "${folder}" DIRECTORY)
    if(parent STREQUAL folder)
      break()
    endif()
    set(folder "${parent}")
  endwhile()
  list(REVERSE missing)
  foreach(made IN LISTS missing)
    file(MAKE_DIRECTORY "${made}")
    file(CHMOD "${made}" DIRECTORY_PERMISSIONS ${open_folder})
  endforeach()
endforeach()
