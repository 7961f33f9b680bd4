// SPDX-License-Identifier: MIT
#include "output/projecthandover.h"

#include "model/common/jsontext.h"
#include "model/concrete/inputs.h"
#include "model/handover/opensees.h"

namespace orlith {

namespace {

// The Abaqus name and OpenSees tag of each material of the project.
struct ProjectHandover {
    std::vector<std::string> names;
    std::vector<int> tags;
};

ProjectHandover projecthandover(const Project& project, std::optional<int> firsttag) {
    ProjectHandover out;
    std::vector<std::string> labels;
    std::vector<bool> given;
    std::vector<std::optional<int>> kept;
    for (const ProjectMaterial& m : project.materials) {
        const std::string& own = m.abaqus.name;
        out.names.push_back(own.empty() ? materialname(curvesfrom(m.inputs), m.inputs.classname)
                                        : own);
        labels.push_back(m.name);
        given.push_back(!own.empty());
        kept.push_back(m.openseestag);
    }
    out.names = distinctnames(out.names, labels, given);
    out.tags = materialtags(kept);
    if (firsttag)
        for (std::size_t k = 0; k < out.tags.size(); ++k)
            out.tags[k] = *firsttag + static_cast<int>(k);
    return out;
}

}  // namespace

std::vector<HandedMaterial> handedmaterials(
    const Project& project, const std::vector<std::size_t>& places,
    const std::vector<ReportFacts>& facts,
    const std::function<CdpOptions(const ProjectMaterial&)>& options, std::optional<int> firsttag) {
    const ProjectHandover decided = projecthandover(project, firsttag);
    std::vector<HandedMaterial> handed;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const ProjectMaterial& material = project.materials.at(places[k]);
        HandedMaterial m{facts.at(k), material.name, options(material), decided.tags[places[k]]};
        m.cdp.name = decided.names[places[k]];
        handed.push_back(m);
    }
    return handed;
}

MaterialsText materialstext(ReportFormat format, const std::vector<HandedMaterial>& materials,
                            const FileUnits& units, bool force) {
    const bool opensees = format != ReportFormat::Abaqus;
    const OpenSeesLanguage language =
        format == ReportFormat::OpenSeesPython ? OpenSeesLanguage::Python : OpenSeesLanguage::Tcl;
    MaterialsText out;
    std::string text = opensees ? openseespreamble(language) : "";
    for (const HandedMaterial& m : materials) {
        try {
            const std::string comment = m.label.empty()
                                            ? ""
                                            : std::string(opensees ? "# " : "** ") +
                                                  "Project material " + jsonquoted(m.label) + "\n";
            if (opensees) {
                text += comment + openseesmaterial(m.facts.model, m.facts.inputs.classname, m.tag,
                                                   language, units.system, m.facts.inputs.basis);
                continue;
            }
            const AbaqusFile file =
                abaqusfile(m.facts.model, materialsource(m.facts), m.cdp, force, units);
            if (file.text.empty()) {
                out.refused += m.cdp.name + ":\n" + describebreaks(file.breaks);
                continue;
            }
            text += (text.empty() ? "" : "**\n") + comment + file.text;
        } catch (const MaterialError& e) {
            if (m.label.empty()) throw;
            throw MaterialError("Material " + jsonquoted(m.label) + ": " + e.message());
        }
    }
    if (out.refused.empty())
        out.text = text;
    else
        out.refused.pop_back();  // the last row's line end
    return out;
}

}  // namespace orlith
