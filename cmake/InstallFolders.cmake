# Run by `cmake --install` (and by CPack) before the first file is installed:
# makes every folder of SOLARGEOM_INSTALL_FOLDERS that is missing, from the
# top down, each one 0755. install()'s own folders are made by mkdir(2),
# which takes the builder's umask away from the mode CMake asks for, so under
# umask 077 they came out 0700 and an installed documentation folder could
# not be read by other users. Without DESTDIR, folders that exist already are
# left as they are: the install changes no mode it did not make. Under a
# DESTDIR, a staging tree that the install owns (CPack makes its usr/ before
# it runs the install, with the umask), every folder below DESTDIR on the
# way to ours is set 0755 too.
#
# SOLARGEOM_INSTALL_FOLDERS holds paths relative to the prefix (or absolute),
# set by the install rule before the one that includes this script.

set(open_folder OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
foreach(folder IN LISTS SOLARGEOM_INSTALL_FOLDERS)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  set(stage "$ENV{DESTDIR}")
  string(REGEX REPLACE "/+$" "" stage "${stage}")
  set(folder "${stage}${folder}")
  # The folders to set on the way, deepest first: under a stage all of them
  # below it, otherwise the missing ones.
  set(on_the_way "")
  while((stage AND NOT folder STREQUAL stage) OR NOT IS_DIRECTORY "${folder}")
    list(APPEND on_the_way "${folder}")
    get_filename_component(parent "${folder}" DIRECTORY)
    if(parent STREQUAL folder)
      break()
    endif()
    set(folder "${parent}")
  endwhile()
  list(REVERSE on_the_way)
  foreach(made IN LISTS on_the_way)
    file(MAKE_DIRECTORY "${made}")
    file(CHMOD "${made}" DIRECTORY_PERMISSIONS ${open_folder})
  endforeach()
endforeach()
