# SPDX-License-Identifier: MIT
# The window's start-up code laid out together. The kernel maps a program's
# pages around each one it runs (64 kB at a time), and the few hundred
# functions a start-up runs (about 160 kB of code, libjpeg's decoder among
# them) lay spread over all of the program's code, nearly all of which was
# then resident. With each function in a section of its own and lld placing
# the ones cmake/startup-order.txt lists (tools/startup-order.sh finds them)
# first, they take a few such windows. A listed name the code no longer has
# is passed over: a list out of date costs memory, never correctness.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" ORLITH_HAVE_LLD)
if(NOT ORLITH_HAVE_LLD)
  message(STATUS "No lld: the start-up code is not laid out together")
endif()
set(ORLITH_STARTUP_ORDER ${CMAKE_CURRENT_LIST_DIR}/startup-order.txt)

function(orlith_order_startup target)
  if(ORLITH_HAVE_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld
      -Wl,--symbol-ordering-file=${ORLITH_STARTUP_ORDER} -Wl,--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ORLITH_STARTUP_ORDER})
  endif()
endfunction()
