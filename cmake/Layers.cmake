# The layers: which folders each library's code may include, written once.
#
#   solar             nothing
#   textio_stateless  nothing
#   textio            textio_stateless
#   driver            solar, textio
#   companion         nothing
#   report            companion
#   chart, table      report, companion
#   days              report, companion
#
# Each library's own folder is always in reach. The tests, the benchmarks,
# the tools and the fuzz targets stand outside the table and see the whole
# tree (their CMakeLists put the project root on their include path).
#
# The build keeps the table, not a test of it: each library is compiled with
# one include root of its own in the build tree, holding links to its own
# folder and to the folders it may use and to no other, and hands the same
# root to whatever links it. An include of a folder out of reach, as
# "driver/run_driver.h" from chart/, then fails to compile ("No such file").
# textio_stateless is kept apart inside textio's own folder in the same way
# (textio/CMakeLists.txt), so it appears here only as what textio may use.
set(SOLARGEOM_LAYER_solar "")
set(SOLARGEOM_LAYER_textio "")  # textio_stateless: its files are in textio/ itself
set(SOLARGEOM_LAYER_driver solar textio)
set(SOLARGEOM_LAYER_companion "")
set(SOLARGEOM_LAYER_report companion)
set(SOLARGEOM_LAYER_chart report companion)
set(SOLARGEOM_LAYER_table report companion)
set(SOLARGEOM_LAYER_days report companion)

set(SOLARGEOM_LAYER_ROOTS ${PROJECT_BINARY_DIR}/layers)

# solargeom_layer(TARGET FOLDER): TARGET, the library built from the
# project's folder FOLDER, sees that folder and what the table allows it.
function(solargeom_layer target folder)
  if(NOT DEFINED SOLARGEOM_LAYER_${folder})
    message(FATAL_ERROR "the layer table has no row for ${folder}")
  endif()
  set(root ${SOLARGEOM_LAYER_ROOTS}/${folder})
  set(reach ${folder} ${SOLARGEOM_LAYER_${folder}})
  file(MAKE_DIRECTORY ${root})
  # A link the table no longer allows is taken away (the link alone: a
  # remove of a link never touches what it leads to).
  file(GLOB present RELATIVE ${root} LIST_DIRECTORIES true ${root}/*)
  foreach(name ${present})
    if(NOT name IN_LIST reach)
      file(REMOVE ${root}/${name})
    endif()
  endforeach()
  foreach(reached ${reach})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${reached} ${root}/${reached} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
