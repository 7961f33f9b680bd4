# SPDX-License-Identifier: MIT
# Records the user's own settings file before the tests (MODE=record) and
# fails after them (MODE=compare) if any test changed it: the tests keep
# theirs apart (tests/own_settings.h).
#   cmake -DMODE=record|compare -DSTORE=<file> -P check_user_settings.cmake
if(DEFINED ENV{XDG_CONFIG_HOME} AND NOT "$ENV{XDG_CONFIG_HOME}" STREQUAL "")
  set(folder "$ENV{XDG_CONFIG_HOME}")
else()
  set(folder "$ENV{HOME}/.config")
endif()
set(settings "${folder}/orlith-concrete/orlith-concrete/orlith-concrete.conf")
if(EXISTS "${settings}")
  file(SHA256 "${settings}" state)
else()
  set(state "absent")
endif()
if(MODE STREQUAL "record")
  file(WRITE "${STORE}" "${state}")
  message(STATUS "${settings}: ${state}")
else()
  file(READ "${STORE}" before)
  if(NOT before STREQUAL state)
    message(FATAL_ERROR "the tests changed the user's settings ${settings} (${before} -> ${state})")
  endif()
  message(STATUS "${settings} is as it was: ${state}")
endif()
