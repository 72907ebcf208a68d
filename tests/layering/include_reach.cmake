# What one library's code can include, tried with the include path it is
# compiled with: for each folder of the product, a file that includes one of
# its headers either compiles (the folder is the library's own, or the layer
# table allows it: cmake/Layers.cmake) or fails for want of the header.
#
#   cmake -DCOMPILER=c++ -DINCLUDES=a|b -DOWN=chart -DALLOWED=report|companion
#         -DPROBES=<folder>=<header>|... -DWORK=<folder of the probe files> -P include_reach.cmake

cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")
string(REPLACE "|" ";" probes "${PROBES}")
set(flags -std=c++20 -fsyntax-only)
foreach(folder ${includes})
  list(APPEND flags -I${folder})
endforeach()
file(MAKE_DIRECTORY ${WORK})

set(wrong "")
foreach(probe ${probes})
  string(REPLACE "=" ";" pair "${probe}")
  list(GET pair 0 folder)
  list(GET pair 1 header)
  set(source ${WORK}/${OWN}_includes_${folder}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} ${source} RESULT_VARIABLE status ERROR_VARIABLE errors
                  OUTPUT_QUIET)
  if(folder STREQUAL OWN OR folder IN_LIST allowed)
    if(NOT status EQUAL 0)
      string(APPEND wrong "${OWN} may include ${header}, but it does not compile:\n${errors}\n")
    endif()
  elseif(status EQUAL 0)
    string(APPEND wrong "${OWN} may not include ${header}, but it compiles\n")
  elseif(NOT errors MATCHES "${header}(: No such file|' file not found)")
    string(APPEND wrong "${OWN} including ${header} fails, but not for want of it:\n${errors}\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
message(STATUS "${OWN} reaches what the layer table allows it and nothing else")
