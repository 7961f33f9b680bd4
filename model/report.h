// SPDX-License-Identifier: MIT
// The calculation as data: both curves, both backbones and the fifteen
// parameters, as CSV that reads the same in every locale.
#pragma once

#include <string>

#include "model/model.h"

namespace orlith {

// Comma-separated lines (CR LF), a header first, then the inputs, the
// coefficients of the code's formulas, the samples, the points, the
// parameters and the warnings:
//   kind,side,item,strain,stress,value,text
//   input,,class,,,,C30                   (when the strengths are a class's)
//   input,,fc,,,20.1,
//   coefficient,,alpha_a,,,2.148...,
//   confinement,compression,fcc,,,37.59...,  (a confined curve only)
//   sample,compression,1,<strain>,<stress>,,
//   point,tension,U,<strain>,<stress>,,
//   parameter,compression,Compression Stresses FY,,,8,8.000E+000
//   warning,,1,,,,<the warning's text>
// Numbers are the shortest texts that read back to the stored doubles, with
// "."; a parameter's value is its number stored as a double, its text the
// "%0.4e" text of "output data", with ".". Fields that hold a comma are
// quoted. Throws the output step's Failure when a parameter cannot be formed
// (a zero divisor).
std::string reportcsv(const Model& model);

// The point and parameter lines of that layout alone, each line after
// `prefix` and ended by `end`, for the command line's fit (which puts the
// class and code in front).
std::string backbonelines(const Model& model, std::string_view prefix, std::string_view end);

}  // namespace orlith
