// SPDX-License-Identifier: MIT
// Property: any bytes are either refused with a ProjectError or read into a
// project that writes and reads back to itself (its materials with their
// inputs, texts and backbones bit for bit and what they were set for, the
// current one, the header), its pairs at one stress, its materials named
// once each.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "project/projectfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    orlith::Project project;
    try {
        project = orlith::readprojectjson(bytes, "fuzz.orlith");
    } catch (const orlith::ProjectError&) {
        return 0;
    }
    // At least one material, the current one of them, each named once.
    if (project.materials.empty() || project.current >= project.materials.size()) std::abort();
    for (std::size_t k = 0; k < project.materials.size(); ++k) {
        const orlith::Backbones& read = project.materials[k].backbones;
        for (const orlith::Backbone* b : {&read.compoint, &read.tenpoint})
            if (!((*b)[1].stress == (*b)[2].stress) || !((*b)[3].stress == (*b)[4].stress))
                std::abort();
        for (std::size_t other = 0; other < k; ++other)
            if (project.materials[other].name == project.materials[k].name) std::abort();
    }
    const orlith::Project again =
        orlith::readprojectjson(orlith::projectjson(project, "fuzz"), "again.orlith");
    // Equal: the inputs, their texts, the header and the backbones bit for
    // bit with the inputs they were set for.
    if (!(again == project)) std::abort();
    return 0;
}
