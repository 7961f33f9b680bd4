// SPDX-License-Identifier: MIT
// The program's entry, declared without any of Qt's headers: main() then
// compiles at once instead of parsing them again after the window's library.
#pragma once

namespace orlith {

// Runs the program as runapplication does, with no hook.
int runprogram(int argc, char** argv);

}  // namespace orlith
