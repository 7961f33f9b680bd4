# SPDX-License-Identifier: MIT
# Fails for every source file without its SPDX licence line.
#   cmake -DSOURCES=<top of the tree> -P check_spdx.cmake
file(GLOB_RECURSE files RELATIVE "${SOURCES}"
  "${SOURCES}/*.cpp" "${SOURCES}/*.h" "${SOURCES}/*.cmake" "${SOURCES}/*.sh"
  "${SOURCES}/CMakeLists.txt" "${SOURCES}/*.desktop" "${SOURCES}/*.xml" "${SOURCES}/*.svg"
  "${SOURCES}/*.1" "${SOURCES}/.ci/run")
set(missing "")
foreach(file IN LISTS files)
  if(file MATCHES "^build" OR file MATCHES "/build/")
    continue()
  endif()
  file(STRINGS "${SOURCES}/${file}" lines LIMIT_COUNT 5)
  string(FIND "${lines}" "SPDX-License-Identifier: MIT" at)
  if(at EQUAL -1)
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "no SPDX-License-Identifier line in: ${missing}")
endif()
list(LENGTH files count)
message(STATUS "${count} files carry their licence line")
