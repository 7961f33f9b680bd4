// SPDX-License-Identifier: MIT
// The concrete as OpenSees's ConcreteD material, which is built on the
// GB 50010-2010 curves: one line of Tcl or one OpenSeesPy call.
#pragma once

#include <string>

#include "model/model.h"
#include "model/units.h"

namespace orlith {

enum class OpenSeesLanguage { Tcl, Python };

// The material's eight numbers in its order: fc, epsc (both negative, as the
// material takes compression), ft, epst, Ec, alphac, alphat.
struct ConcreteD {
    double fc, epsc, ft, epst, ec, alphac, alphat;
};

// Of a 2010 model's curves; MaterialError (abaqus.h) for a 2002 or a
// confined one.
ConcreteD concreted(const Model& model);

// What a file of such materials starts with: OpenSeesPy's import for
// Python, nothing for Tcl.
std::string openseespreamble(OpenSeesLanguage language);

// A comment line naming the class (or the strengths), the code and the
// units, then `uniaxialMaterial ConcreteD tag ...` (Tcl) or
// `ops.uniaxialMaterial('ConcreteD', tag, ...)` (Python), LF-ended; the
// stresses and Ec in `units`' system (its density is not used); numbers are
// the shortest texts that read back to the doubles, with ".".
std::string openseesmaterial(const Model& model, const std::string& classname, int tag,
                             OpenSeesLanguage language, UnitSystem units = UnitSystem::NMm);

}  // namespace orlith
