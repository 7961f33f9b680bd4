// SPDX-License-Identifier: MIT
// The calculation as data: the header, both curves, both backbones with
// their J, the fifteen parameters and the energy factors, as CSV that reads
// the same in every locale. Rendered from the one snapshot (reportfacts.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/common/units.h"
#include "model/handover/reportfacts.h"

namespace orlith {

// A field as CSV has it (RFC 4180): quoted, with its quotes doubled, when it
// holds a comma, a quote or a line end; a text a spreadsheet would take for
// a formula (=, +, -, @, a tab or a CR first, and no number) kept as text by
// a leading apostrophe.
std::string csvfield(const std::string& text);

// Comma-separated lines (CR LF), a header first, then what the sheet says of
// itself, the inputs, the coefficients of the code's formulas, the samples,
// the points with J, the parameters, the energy factors and the warnings:
//   kind,side,item,strain,stress,value,text
//   header,,project,,,,Tower A          (likewise member, engineer, checker,
//                                         remarks, and input_file: the project)
//   header,,material,,,,core              (one material of a project of several)
//   input,,class,,,,C30                   (when the strengths are a class's)
//   input,,fc,,,20.1,
//   coefficient,,alpha_a,,,2.148...,
//   confinement,compression,fcc,,,37.59...,  (a confined curve only)
//   sample,compression,1,<strain>,<stress>,,
//   point,tension,U,<strain>,<stress>,,
//   misfit,compression,J,,,<J>,           (or no value and the reason)
//   parameter,compression,Compression Stresses FY,,,8,8.000E+000
//   energy_factor,compression,U,,,<factor>,<text>
//   warning,,1,,,,<the warning's text>
// Numbers are the shortest texts that read back to the stored doubles, with
// "."; a parameter's value is its number stored as a double, its text the
// "%0.4e" text of "output data", with ".". Fields that hold a comma, a quote
// or a line end are quoted. Raises the output step's Failure when a
// parameter cannot be formed (a zero divisor).
std::string reportcsv(const ReportFacts& facts);

// The same for the materials of a project, each line after a first column
// that names its material (f.material): the header lines once (their
// material empty), then each material's lines in the order above, the
// project's steel last (its material empty).
std::string reportcsv(const std::vector<ReportFacts>& materials);

// The point, J, parameter and energy lines of that layout alone, each line
// after `prefix` and ended by `end`, for the command line's fit (which puts
// the class and code in front); stresses, moduli and J in `units` (J in its
// stress unit squared), strains and ratios as they are.
std::string backbonelines(const ReportFacts& facts, std::string_view prefix, std::string_view end,
                          UnitSystem units = UnitSystem::NMm);

}  // namespace orlith
