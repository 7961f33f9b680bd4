// SPDX-License-Identifier: MIT
// How a project's materials are handed over to other analysis programs,
// kept in the project and read by every path that writes a material file
// (one material, every material, the command line from the saved project):
// the units and the concrete's density of the files, the steel's OpenSees
// model, and the OpenSees tag the steel keeps. The concretes' own names and
// tags stand with each concrete (ProjectMaterial).
#pragma once

#include <optional>

#include "model/common/units.h"
#include "model/handover/steelfiles.h"

namespace orlith {

struct HandoverSettings {
    FileUnits units;  // the concrete's density; the steel's is kSteelDensity
    SteelModel steelmodel = SteelModel::Hysteretic;
    std::optional<int> steeltag;  // none: the first tag no other material has
    bool operator==(const HandoverSettings&) const = default;
};

// The units a steel's file is written in: the project's, with steel's density.
inline FileUnits steelunits(const HandoverSettings& settings) {
    return {settings.units.system, kSteelDensity};
}

}  // namespace orlith
