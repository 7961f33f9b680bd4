# SPDX-License-Identifier: MIT
# Fails for every source below the window that includes the window's code:
# data flows down (ui -> output -> project -> model; ui -> chart -> model),
# so the command line, the writers, the project files, the chart and the
# model never include ui/, and the model includes only itself.
#   cmake -DSOURCES=<top of the tree> -P check_layers.cmake
set(rules
  "cli|ui/"
  "output|ui/"
  "project|ui/;output/;cli/;chart/"
  "chart|ui/;output/;cli/;project/"
  "model|ui/;output/;cli/;project/;chart/")
set(broken "")
set(count 0)
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(REMOVE_AT parts 0)
  file(GLOB_RECURSE files "${SOURCES}/${folder}/*.cpp" "${SOURCES}/${folder}/*.h")
  foreach(file IN LISTS files)
    math(EXPR count "${count} + 1")
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      foreach(above IN LISTS parts)
        if(line MATCHES "^#include \"${above}")
          file(RELATIVE_PATH shown "${SOURCES}" "${file}")
          list(APPEND broken "${shown}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(broken)
  string(REPLACE ";" "\n  " shown "${broken}")
  message(FATAL_ERROR "includes against the flow of data:\n  ${shown}")
endif()
message(STATUS "${count} files include only what lies below them")
