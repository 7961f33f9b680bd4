# SPDX-License-Identifier: MIT
# Read by CPack for each package: the zip unpacks into a folder of its own
# name; the installer has no such folder (it installs into the one chosen).
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
