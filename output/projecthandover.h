// SPDX-License-Identifier: MIT
// Several materials handed over in one file of another analysis program
// (Abaqus or OpenSees): each as it is written alone, the names and tags of a
// project's materials decided once for the window and the command line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/common/units.h"
#include "model/handover/abaqus.h"
#include "model/handover/reportfacts.h"
#include "project/projectfile.h"
#include "output/handover.h"

namespace orlith {

// One material of a file of several: its snapshot, the name its project
// gives it (a comment line names it; empty for none), its Abaqus options
// (the *Material name decided) and its OpenSees tag.
struct HandedMaterial {
    ReportFacts facts;
    std::string label;
    CdpOptions cdp;
    int tag = 1;
};

// The project's materials at these places with their snapshots (in the
// same order), each with the Abaqus options `options` gives it (those it
// keeps, or the command line's in their place). Names and tags are those of
// the whole project, whichever materials are written: each name a material
// keeps as it is and the others materialname's, made distinct by the
// materials' names (distinctnames); the tags the materials keep and the
// free ones (materialtags), or, with `firsttag`, from it on in the
// project's order.
std::vector<HandedMaterial> handedmaterials(
    const Project& project, const std::vector<std::size_t>& places,
    const std::vector<ReportFacts>& facts,
    const std::function<CdpOptions(const ProjectMaterial&)>& options, std::optional<int> firsttag);

// The file of these materials (Abaqus, or OpenSees with its preamble once),
// each as it is written alone, after a comment line naming its label where
// it has one. Where rows of materials break Abaqus's plastic-strain check
// and not `force`, `refused` names each of those materials with its rows
// (describebreaks; no line end after the last) and the text is empty.
// Throws the MaterialError of a material that cannot be made, naming its
// label where it has one.
struct MaterialsText {
    std::string text;
    std::string refused;
};
MaterialsText materialstext(ReportFormat format, const std::vector<HandedMaterial>& materials,
                            const FileUnits& units, bool force);

}  // namespace orlith
