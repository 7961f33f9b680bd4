// SPDX-License-Identifier: MIT
#include "model/opensees.h"

#include "model/abaqus.h"
#include "model/curves.h"
#include "model/numbertext.h"

namespace orlith {

ConcreteD concreted(const Model& m) {
    checkmaterialcurves(m, "ConcreteD is built on");
    const CurveParameters k = curveparameters(m);
    return {-m.compeak, -m.epsc, m.ft, m.epst, m.ec, k.alphac, k.alphat};
}

std::string openseespreamble(OpenSeesLanguage language) {
    return language == OpenSeesLanguage::Python ? "import openseespy.opensees as ops\n" : "";
}

std::string openseesmaterial(const Model& m, const std::string& classname, int tag,
                             OpenSeesLanguage language, UnitSystem units) {
    ConcreteD d = concreted(m);
    for (double* stress : {&d.fc, &d.ft, &d.ec}) *stress = stressin(units, *stress);
    const bool python = language == OpenSeesLanguage::Python;
    std::string numbers;
    for (const double v : {d.fc, d.epsc, d.ft, d.epst, d.ec, d.alphac, d.alphat})
        numbers += (python ? ", " : " ") + shortesttext(v);
    const std::string what = classname.empty()
                                 ? "fc " + shortesttext(m.compeak) + ", ft " + shortesttext(m.ft)
                                 : classname;
    std::string out =
        "# " + what + ", GB 50010-2010 curves; " + std::string(unitfacts(units).label) + "\n";
    out += python ? "ops.uniaxialMaterial('ConcreteD', " + std::to_string(tag) + numbers + ")\n"
                  : "uniaxialMaterial ConcreteD " + std::to_string(tag) + numbers + "\n";
    return out;
}

}  // namespace orlith
