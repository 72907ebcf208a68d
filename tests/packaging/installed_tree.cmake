# What `make install` and the package put in place, checked on a fresh
# installation of the build tree BUILD under STAGE (a prefix of /usr):
#   - every program in bin has its manual page, compressed, with VERSION;
#   - the documentation folder's own files are the README and the licence
#     and the compressed changelog, LICENCE_FILES: by default copyright and
#     changelog.gz (a Debian package's changelog is changelog.Debian.gz; a
#     build that leaves them to the package installs neither), no more;
#   - every relative link of every installed Markdown document (the README's
#     links to docs/, the documents' links to their pictures) reaches a file
#     that is installed;
#   - installed under umask 077, every folder is 0755, every program in bin
#     0755 and every other file 0644, as a package must have them.
# Run by CTest: cmake -DBUILD=... -DSTAGE=... -DVERSION=... -DGZIP=...
#                    [-DLICENCE_FILES=...] -P installed_tree.cmake
# Without BUILD, STAGE is a tree installed already (the Debian package
# unpacked by dpkg-deb -x, in CI), checked as it is.

cmake_minimum_required(VERSION 3.20) # if(IN_LIST)

if(DEFINED BUILD)
  file(REMOVE_RECURSE ${STAGE})
  execute_process(COMMAND sh -c "umask 077 && exec \"$0\" --install \"$1\" --prefix \"$2\""
                          ${CMAKE_COMMAND} ${BUILD} ${STAGE}/usr
                  RESULT_VARIABLE installed OUTPUT_QUIET)
  if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
  endif()
endif()

set(failures "")
set(doc ${STAGE}/usr/share/doc/solargeom)

file(GLOB programs RELATIVE ${STAGE}/usr/bin ${STAGE}/usr/bin/*)
if(NOT programs)
  list(APPEND failures "no program in usr/bin")
endif()
foreach(program IN LISTS programs)
  set(page ${STAGE}/usr/share/man/man1/${program}.1.gz)
  if(NOT EXISTS ${page})
    list(APPEND failures "${program} has no manual page usr/share/man/man1/${program}.1.gz")
    continue()
  endif()
  execute_process(COMMAND ${GZIP} -dc ${page} OUTPUT_VARIABLE text RESULT_VARIABLE unpacked)
  string(REGEX MATCH "^\\.TH [^\n]*" title "${text}")
  if(NOT unpacked EQUAL 0)
    list(APPEND failures "${program}.1.gz is not gzip")
  elseif(NOT title MATCHES "\"solargeom ${VERSION}\"")
    list(APPEND failures "${program}.1.gz: its title line does not name solargeom ${VERSION}: ${title}")
  endif()
endforeach()

if(NOT DEFINED LICENCE_FILES)
  set(LICENCE_FILES copyright changelog.gz)
endif()
foreach(needed IN LISTS LICENCE_FILES ITEMS README.md)
  if(NOT EXISTS ${doc}/${needed})
    list(APPEND failures "usr/share/doc/solargeom/${needed} is not installed")
  endif()
endforeach()
file(GLOB doc_files LIST_DIRECTORIES FALSE RELATIVE ${doc} ${doc}/*)
foreach(installed IN LISTS doc_files)
  if(NOT installed IN_LIST LICENCE_FILES AND NOT installed STREQUAL "README.md")
    list(APPEND failures "usr/share/doc/solargeom/${installed} is installed, but is not wanted there")
  endif()
endforeach()

file(GLOB_RECURSE documents ${doc}/*.md)
foreach(document IN LISTS documents)
  file(READ ${document} text)
  get_filename_component(folder ${document} DIRECTORY)
  # Each "](target)" as "<link>target": CMake lists do not split inside
  # square brackets, so none may be left in the text.
  string(REPLACE "](" "<link>" text "${text}")
  string(REGEX REPLACE "[][;]" "" text "${text}")
  string(REGEX MATCHALL "<link>[^)]+" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^<link>([^#]*).*" "\\1" target "${link}")
    if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
      continue()  # a link within the page, or to the web
    endif()
    if(NOT EXISTS ${folder}/${target})
      file(RELATIVE_PATH shown ${doc} ${document})
      list(APPEND failures "${shown} links ${target}, which is not installed")
    endif()
  endforeach()
endforeach()

# Every entry's mode, as "mode type path" lines (find -printf: %m octal, %y f/d/l).
execute_process(COMMAND find ${STAGE}/usr -mindepth 1 -printf "%m %y %P\n"
                OUTPUT_VARIABLE entries RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  list(APPEND failures "find could not list ${STAGE}/usr")
endif()
string(REGEX MATCHALL "[^\n]+" entries "${entries}")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^([0-7]+) (.) (.*)$" parsed "${entry}")
  set(mode ${CMAKE_MATCH_1})
  set(type ${CMAKE_MATCH_2})
  set(path ${CMAKE_MATCH_3})
  if(type STREQUAL "d")
    set(wanted 755)
  elseif(type STREQUAL "f" AND path MATCHES "^bin/")
    set(wanted 755)
  elseif(type STREQUAL "f")
    set(wanted 644)
  else()
    list(APPEND failures "usr/${path} is neither a folder nor a regular file (${type})")
    continue()
  endif()
  if(NOT mode STREQUAL wanted)
    list(APPEND failures "usr/${path} has mode ${mode}, not ${wanted}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " shown)
  message(FATAL_ERROR "The installation is not as it should be:\n  ${shown}")
endif()
