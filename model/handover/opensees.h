// SPDX-License-Identifier: MIT
// The concrete as OpenSees's ConcreteD material, which is built on the
// GB 50010-2010 curves: one line of Tcl or one OpenSeesPy call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/common/units.h"
#include "model/concrete/model.h"

namespace orlith {

enum class OpenSeesLanguage { Tcl, Python };

// The material's eight numbers in its order: fc, epsc (both negative, as the
// material takes compression), ft, epst, Ec, alphac, alphat.
struct ConcreteD {
    double fc, epsc, ft, epst, ec, alphac, alphat;
};

// Of a 2010 model's unconfined curves; MaterialError (abaqus.h) for a 2002
// one.
ConcreteD concreted(const Model& model);

// OpenSees's Concrete04 in its order (OpenSeesPy documentation,
// uniaxialMaterial('Concrete04', matTag, fc, ec, ecu, Ec, fct, et, beta)):
// compression negative. Its compression envelope is Popovics' (1973),
// fc x n / (n - 1 + x^n) with n = Ec / (Ec - fc / ec), which with f'cc,
// eps_cc and Ec is Mander's confined curve itself; crushing at eps_cu. In
// tension it rises linearly to fct at fct / Ec and decays exponentially to
// beta fct at et: here ft, 5 epst and the code's own stress there over ft,
// so that the decay meets the code's curve at its last sample.
struct Concrete04 {
    double fc, ec, ecu, ec0, fct, et, beta;
};
// Of a 2010 model's confined curve; MaterialError for a 2002 one.
Concrete04 concrete04(const Model& model);

// What a file of such materials starts with: OpenSeesPy's import for
// ConcreteD's tension envelope (its own: (x - 1)^2 falling) against the
// code's ((x - 1)^1.7) at 5 epst, each as a fraction of ft. Throws as
// concreted does.
struct TensionEnvelopes {
    long double own = 0, code = 0;
};
TensionEnvelopes concretedtensionat5(const Model& model);

// Python, nothing for Tcl.
std::string openseespreamble(OpenSeesLanguage language);

// One material's line, LF-ended: `uniaxialMaterial Type tag v1 v2 ...` (Tcl)
// or `ops.uniaxialMaterial('Type', tag, v1, v2, ...)` (Python), the numbers
// as their shortest texts with ".".
std::string openseescall(OpenSeesLanguage language, const std::string& type, int tag,
                         const std::vector<double>& values);

// A comment line naming the class (or the strengths), the code and the
// units, then `uniaxialMaterial ConcreteD tag ...` (Concrete04, after a
// second comment line on its tension, for a confined curve) (Tcl) or
// `ops.uniaxialMaterial('ConcreteD', tag, ...)` (Python), LF-ended; the
// stresses and Ec in `units`' system (its density is not used); numbers are
// the shortest texts that read back to the doubles, with ".".
std::string openseesmaterial(const Model& model, const std::string& classname, int tag,
                             OpenSeesLanguage language, UnitSystem units = UnitSystem::NMm,
                             const BasisChoice& basis = {});

// The tags of a project's materials, in its order, from the tags each keeps
// (none: not kept): a kept tag as it is, and the others the smallest tags
// from 1 that no material keeps, in order, so that a material's tag is the
// same whichever of them are written.
std::vector<int> materialtags(const std::vector<std::optional<int>>& kept);

}  // namespace orlith
