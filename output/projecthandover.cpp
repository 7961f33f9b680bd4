// SPDX-License-Identifier: MIT
#include "output/projecthandover.h"

#include "model/common/jsontext.h"
#include "model/concrete/inputs.h"
#include "model/handover/opensees.h"
#include "model/handover/steelfiles.h"

namespace orlith {

ProjectNames projectnames(const Project& project, std::optional<int> firsttag) {
    ProjectNames out;
    std::vector<std::string> names, labels;
    std::vector<bool> given;
    std::vector<std::optional<int>> kept;
    for (const ProjectMaterial& m : project.materials) {
        const std::string& own = m.abaqus.name;
        names.push_back(own.empty() ? materialname(m.inputs) : own);
        labels.push_back(m.name);
        given.push_back(!own.empty());
        kept.push_back(m.openseestag);
    }
    // The steel last, in every list: a project without one still keeps its
    // place, so that the concretes' names and tags do not depend on it.
    names.push_back(project.steel ? steelmaterialname(*project.steel) : "");
    labels.emplace_back(kSteelMaterialLabel);
    given.push_back(false);
    kept.push_back(project.handover.steeltag);
    names = distinctnames(names, labels, given);
    std::vector<int> tags = materialtags(kept);
    if (firsttag)
        for (std::size_t k = 0; k < tags.size(); ++k) tags[k] = *firsttag + static_cast<int>(k);
    out.steelname = names.back();
    out.steeltag = tags.back();
    names.pop_back();
    tags.pop_back();
    out.names = names;
    out.tags = tags;
    return out;
}

FactsContext factscontext(const Project& project, std::size_t material, const ReportHeader& header,
                          const std::string& projectfile) {
    // In a project of several, what is handed over says which material it is.
    return {header, projectfile, project.steel,
            project.materials.size() > 1 ? project.materials.at(material).name : ""};
}

Handover projecthandover(const Project& project, const std::vector<std::size_t>& places,
                         const std::vector<ReportFacts>& facts,
                         const std::function<CdpOptions(const ProjectMaterial&)>& options,
                         bool steel, std::optional<int> firsttag) {
    const ProjectNames decided = projectnames(project, firsttag);
    Handover out;
    out.settings = project.handover;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const ProjectMaterial& material = project.materials.at(places[k]);
        HandedMaterial m{facts.at(k), material.name, options(material), decided.tags[places[k]]};
        m.cdp.name = decided.names[places[k]];
        out.materials.push_back(m);
    }
    if (steel && project.steel) {
        if (project.steel->epsuy)
            out.steel = HandedSteel{*project.steel, project.handover.steelmodel, decided.steelname,
                                    decided.steeltag};
        else
            out.unfinishedsteel = project.steel;
    }
    return out;
}

MaterialsText materialstext(ReportFormat format, const Handover& handover, bool force) {
    bool abaqus = false;
    switch (format) {
        case ReportFormat::Abaqus:
            abaqus = true;
            break;
        case ReportFormat::OpenSeesTcl:
        case ReportFormat::OpenSeesPython:
            break;
        case ReportFormat::Pdf:
        case ReportFormat::Csv:
            throw MaterialError(kNoMaterialFormat);
    }
    const OpenSeesLanguage language = openseeslanguage(format).value_or(OpenSeesLanguage::Tcl);
    const FileUnits& units = handover.settings.units;
    const std::string comment = abaqus ? "** " : "# ";
    MaterialsText out;
    std::string text = abaqus ? "" : openseespreamble(language);
    const auto labelline = [&](const std::string& label) {
        return label.empty() ? "" : comment + "Project material " + jsonquoted(label) + "\n";
    };
    for (const HandedMaterial& m : handover.materials) {
        try {
            if (!abaqus) {
                text += labelline(m.label) +
                        openseesmaterial(m.facts.model, m.facts.inputs.classname, m.tag, language,
                                         units.system, m.facts.inputs.basis);
                continue;
            }
            const AbaqusFile file =
                abaqusfile(m.facts.model, materialsource(m.facts), m.cdp, force, units);
            if (file.text.empty()) {
                out.refused += m.cdp.name + ":\n" + describebreaks(file.breaks);
                continue;
            }
            text += (text.empty() ? "" : "**\n") + labelline(m.label) + file.text;
        } catch (const MaterialError& e) {
            if (m.label.empty()) throw;
            throw MaterialError("Material " + jsonquoted(m.label) + ": " + e.message());
        }
    }
    if (const std::optional<HandedSteel>& s = handover.steel) {
        try {
            const SteelCurve curve = steelcurve(s->inputs);
            text += abaqus ? (text.empty() ? "" : "**\n") + labelline(kSteelMaterialLabel) +
                                 abaqussteel(s->inputs, curve, programname(), materialday(),
                                             steelunits(handover.settings), s->name)
                           : labelline(kSteelMaterialLabel) + openseessteel(s->inputs, curve,
                                                                            s->model, s->tag,
                                                                            language, units.system);
        } catch (const Failure& e) {
            throw MaterialError(std::string("The steel: ") + e.message());
        }
    }
    if (const std::optional<SteelInputs>& s = handover.unfinishedsteel)
        text += comment + "The steel " + (s->grade.empty() ? steelmaterialname(*s) : s->grade) +
                " is left out: its eps_uy, the end of the yield plateau, is not given yet\n";
    if (out.refused.empty())
        out.text = text;
    else
        out.refused.pop_back();  // the last row's line end
    return out;
}

}  // namespace orlith
