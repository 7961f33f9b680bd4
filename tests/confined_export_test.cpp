// SPDX-License-Identifier: MIT
// Confined concrete handed over: Concrete04 whose Popovics envelope, ported
// here from its published equation, is the confined curve; an Abaqus
// material whose compression table is the confined curve past 0.4 f'cc, with
// plastic strains Abaqus takes.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/concrete/curves.h"
#include "model/concrete/inputs.h"
#include "model/concrete/presets.h"
#include "model/handover/abaqus.h"
#include "model/handover/opensees.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

// A class by the 2010 code, confined by HRB400 hoops at a volumetric ratio
// of 1.2 % with the usual effectiveness.
Model confined(const char* name) {
    for (const ClassPreset& p : classpresets)
        if (p.name == name) {
            Inputs inputs = classinputs(p, DesignCode::GB2010);
            inputs.confinement = {true, 0.012, 400, 0.75, 0.09};
            return curvesfrom(inputs);
        }
    ADD_FAILURE() << name;
    return {};
}

// The numbers after the tag of the material line (the file's last line).
std::vector<long double> materialnumbers(const std::string& text) {
    std::string line = text.substr(0, text.size() - 1);
    line = line.substr(line.rfind('\n') + 1);
    std::istringstream in(line);
    std::string word;
    std::vector<long double> numbers;
    int count = 0;
    while (in >> word)
        if (++count > 3) numbers.push_back(std::stod(word));  // as written: doubles
    return numbers;
}

// Popovics (1973), as OpenSees's Concrete04 documents it: for compression
// strain e (negative) and its fc, ec (negative) and Ec,
// sigma = fc (e / ec) n / (n - 1 + (e / ec)^n), n = Ec / (Ec - fc / ec).
long double popovics(long double e, long double fc, long double ec, long double ec0) {
    const long double n = ec0 / (ec0 - fc / ec);
    const long double x = e / ec;
    return fc * x * n / (n - 1 + std::pow(x, n));
}

TEST(ConfinedExport, Concrete04sEnvelopeIsTheConfinedCurve) {
    for (const char* name : {"C20", "C40", "C60", "C80"}) {
        SCOPED_TRACE(name);
        const Model m = confined(name);
        const std::string tcl = openseesmaterial(m, name, 4, OpenSeesLanguage::Tcl);
        EXPECT_NE(tcl.find("\nuniaxialMaterial Concrete04 4 -"), std::string::npos) << tcl;
        const std::vector<long double> v = materialnumbers(tcl);
        ASSERT_EQ(v.size(), 7u);  // fc ec ecu Ec fct et beta
        EXPECT_LT(v[0], 0);
        EXPECT_LT(v[1], 0);
        EXPECT_LT(v[2], v[1]);  // crushing past the peak
        EXPECT_EQ(v[3], m.ec);
        EXPECT_EQ(v[4], m.ft);
        for (int i = 0; i < kSamples; ++i) {
            const long double s = -popovics(-m.comstrain[i], v[0], v[1], v[3]);
            EXPECT_NEAR(static_cast<double>(s), m.comstress[i], 1e-12 * m.comstress[i])
                << "sample " << i + 1;
        }
        // The last sample is the crushing strain.
        EXPECT_EQ(-v[2], m.comstrain[kSamples - 1]);
        // The exponential decay of tension meets the code's curve at 5 epst.
        EXPECT_EQ(v[5], m.tenstrain[kSamples - 1]);
        EXPECT_NEAR(static_cast<double>(v[6] * v[4]), m.tenstress[kSamples - 1],
                    1e-15 * m.tenstress[kSamples - 1]);
        // Python: the same numbers.
        const std::string py = openseesmaterial(m, name, 4, OpenSeesLanguage::Python);
        EXPECT_NE(py.find("\nops.uniaxialMaterial('Concrete04', 4, -"), std::string::npos);
    }
}

TEST(ConfinedExport, TheAbaqusCompressionTableIsTheConfinedCurve) {
    for (const DamageMethod method : {DamageMethod::Energy, DamageMethod::Ratio})
        for (const char* name : {"C20", "C40", "C60", "C80"}) {
            SCOPED_TRACE(std::string(name) + " " + damagemethodname(method));
            const Model m = confined(name);
            CdpOptions o;
            o.damage = method;
            const CdpTables t = cdptables(m, o);
            EXPECT_TRUE(plasticstrainbreaks(t, m.ec).empty());
            // 0.4 f'cc first, then every confined sample above it.
            EXPECT_EQ(t.compression[0].stress, m.confined.fcc * 2 / 5);
            const std::size_t first = kSamples - (t.compression.size() - 1);
            EXPECT_GT(m.comstress[first], 0.4 * m.confined.fcc);
            if (first > 0) {
                EXPECT_LE(m.comstress[first - 1], 0.4 * m.confined.fcc);
            }
            for (std::size_t r = 1; r < t.compression.size(); ++r) {
                const CdpRow& row = t.compression[r];
                EXPECT_EQ(row.stress, m.comstress[first + r - 1]);
                const long double total = row.strain + row.stress / static_cast<long double>(m.ec);
                EXPECT_NEAR(static_cast<double>(total), m.comstrain[first + r - 1],
                            1e-15 * m.comstrain[first + r - 1]);
            }
            // The tension table is the unconfined one.
            Model plain = m;
            plain.confinement.enabled = false;
            computecurves(plain);
            const CdpTables u = cdptables(plain, o);
            ASSERT_EQ(t.tension.size(), u.tension.size());
            for (std::size_t r = 0; r < t.tension.size(); ++r)
                EXPECT_EQ(t.tension[r].stress, u.tension[r].stress);
            const std::string text = abaqusmaterial(m, {name, "t", "d", {}}, o);
            EXPECT_NE(text.find(std::string("*Material, name=") + name + "_confined_GB2010\n"),
                      std::string::npos);
            EXPECT_NE(text.find("** Compression confined (Mander, Priestley & Park 1988): f'cc "),
                      std::string::npos);
        }
}

TEST(ConfinedExport, WhatTheConfinedCurveCannotTakeIsRefused) {
    const Model m = confined("C40");
    CdpOptions o;
    o.endstrain = 0.03;
    EXPECT_NE(failuremessage([&] { cdptables(m, o); })
                  .find("The confined compression table ends where the hoops fracture, at the "
                        "strain 0.02"),
              std::string::npos);
    o = {};
    o.damage = DamageMethod::Code;
    EXPECT_EQ(failuremessage([&] { cdptables(m, o); }), kCodeDamageRefused);
    EXPECT_EQ(failuremessage([&] { concreted(m); }),
              "ConcreteD is built on the unconfined curves; a confined one is Concrete04");
}

}  // namespace
}  // namespace orlith
