// SPDX-License-Identifier: MIT
// A project's materials handed over to another analysis program (Abaqus or
// OpenSees), from the project's state alone: its units and density, each
// concrete's options, the steel's model, and the names and tags decided
// once over all of them, concretes and steel together, for the window and
// the command line, for one material or for every one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/common/units.h"
#include "model/handover/abaqus.h"
#include "model/handover/reportfacts.h"
#include "model/handover/settings.h"
#include "output/handover.h"
#include "project/projectfile.h"

namespace orlith {

// The Abaqus name and OpenSees tag of every material of a project, in its
// order, and of its steel (whether the project has one or not). Each name a
// material keeps is as it is, the others materialname's (the steel's
// steelmaterialname's), made distinct without regard to case by the
// materials' names (distinctnames); the tags are those kept and, for the
// others, the smallest no material keeps, the steel after the concretes
// (materialtags), or, with `firsttag`, from it on in that order.
struct ProjectNames {
    std::vector<std::string> names;
    std::vector<int> tags;
    std::string steelname;
    int steeltag = 1;
};
ProjectNames projectnames(const Project& project, std::optional<int> firsttag = std::nullopt);

// What the snapshot of the project's material at `material` says besides its
// calculation: the sheet's `header`, the project file as `projectfile`
// shows it, the project's steel, and the material's name where the project
// has several.
FactsContext factscontext(const Project& project, std::size_t material, const ReportHeader& header,
                          const std::string& projectfile);

// One concrete of a file of several: its snapshot, the name its project
// gives it (a comment line names it; empty for none), its Abaqus options
// (the *Material name decided) and its OpenSees tag.
struct HandedMaterial {
    ReportFacts facts;
    std::string label;
    CdpOptions cdp;
    int tag = 1;
};

// Everything a file of a project's materials is written from: the
// concretes, the steel where it goes too, and the units of the file.
struct Handover {
    std::vector<HandedMaterial> materials;
    std::optional<HandedSteel> steel;
    // A steel that was asked for but has no curve yet (no eps_uy): a comment
    // line says it is left out.
    std::optional<SteelInputs> unfinishedsteel;
    HandoverSettings settings;
};

// The project's concretes at these places with their snapshots (in the
// same order), each with the Abaqus options `options` gives it (those it
// keeps, or the command line's in their place), and the steel with them
// when `steel` says so and the project has one; names and tags are
// projectnames'.
Handover projecthandover(const Project& project, const std::vector<std::size_t>& places,
                         const std::vector<ReportFacts>& facts,
                         const std::function<CdpOptions(const ProjectMaterial&)>& options,
                         bool steel, std::optional<int> firsttag = std::nullopt);

// The file of these materials (Abaqus, or OpenSees with its preamble once),
// each as it is written alone, after a comment line naming its label where
// it has one, and the steel last. Where rows of materials break Abaqus's
// plastic-strain check and not `force`, `refused` names each of those
// materials with its rows (describebreaks; no line end after the last) and
// the text is empty. Throws the MaterialError of a material that cannot be
// made, naming its label where it has one, and kNoMaterialFormat's for the
// sheet's or the CSV's format.
// Why a sheet's or a CSV's format makes no file of materials.
inline constexpr const char* kNoMaterialFormat =
    "A file of materials is an Abaqus (.inp), OpenSees (.tcl) or OpenSeesPy (.py) file";
struct MaterialsText {
    std::string text;
    std::string refused;
};
MaterialsText materialstext(ReportFormat format, const Handover& handover, bool force);

}  // namespace orlith
