#!/bin/sh
# SPDX-License-Identifier: MIT
# strip as dh_strip strips the binaries of a Debian package: the symbols, and
# the compiler's .comment and .note sections.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
