// SPDX-License-Identifier: MIT
// The column core of the documented example (docs/examples/C40-core.*) and the
// section tests: C40 by the 2010 code, HRB400 hoops, 600 x 600, cover 40,
// 4 + 4 legs of 10 at 100, 12 bars of 25 (4 on each face).
#pragma once

#include <QStringList>

namespace orlith {

inline const QStringList kCoreColumn{
    "--code", "2010",      "--class", "C40",        "--confined", "--hoop",
    "HRB400", "--section", "rect",    "--width",    "600",        "--depth",
    "600",    "--cover",   "40",      "--hoop-dia", "10",         "--hoop-spacing",
    "100",    "--legs-x",  "4",       "--legs-y",   "4",          "--bars-per-face",
    "4",      "--bar-dia", "25"};

}  // namespace orlith
