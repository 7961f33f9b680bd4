# SPDX-License-Identifier: MIT
# Draws the pictures and icons anew into a scratch directory and compares
# them with the committed ones.
#   cmake -DTOOL=<make-pictures> -DRESOURCES=<dir> -P compare_pictures.cmake
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/pictures-check")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
execute_process(COMMAND "${TOOL}" "${RESOURCES}" "${scratch}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make-pictures failed: ${result}")
endif()
file(GLOB_RECURSE drawn RELATIVE "${scratch}" "${scratch}/*")
foreach(name IN LISTS drawn)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${scratch}/${name}" "${RESOURCES}/${name}"
    RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${name} differs from what the pictures tool draws now; run make-pictures resources")
  endif()
endforeach()
list(LENGTH drawn count)
if(count LESS 11)
  message(FATAL_ERROR "only ${count} pictures drawn")
endif()
message(STATUS "${count} pictures match")
file(REMOVE_RECURSE "${scratch}")
