// SPDX-License-Identifier: MIT
// The program's start: the application object with its title and icon, the
// main window, and the event loop until the window is closed.
#pragma once

#include <functional>

namespace orlith {

class TForm1;

// Runs the program; `created`, when given, sees the window before it is shown.
int runapplication(int argc, char** argv, const std::function<void(TForm1&)>& created = {});

}  // namespace orlith
