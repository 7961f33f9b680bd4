// SPDX-License-Identifier: MIT
// Project files as the program wrote them in format version 1, with one
// material at the top: kept as they were written, to be read today.
#pragma once

namespace orlith::testing {

// C30 of 2010, best fit, no header.
inline constexpr const char* kVersionOneC30 = R"orlith({
  "format": "orlith-concrete-project",
  "version": 1,
  "written_by": "Orlith concrete 0.1.0",
  "header": {"project": "", "member": "",
    "engineer": "", "checker": "", "remarks": ""},
  "design_code": "2010",
  "unit_system": "N mm",
  "curve_shown": "compression",
  "class": "C30",
  "inputs": {"fc": "20.1", "ft": "2.01", "ec": "30000"},
  "confinement": null,
  "backbones_set_for": {"design_code": "2010", "fc": 20.1, "ft": 2.01, "ec": 30000,
    "confinement": null},
  "backbones": {
    "compression": [
      {"point": "Y", "strain": 0.0006850612935796027, "stress": 15.814606583719907},
      {"point": "U", "strain": 0.0014711280049382203, "stress": 20.1},
      {"point": "L", "strain": 0.0014711280049382203, "stress": 20.1},
      {"point": "R", "strain": 0.005587909131733401, "stress": 7.891388675931231},
      {"point": "X", "strain": 0.007355640024691102, "stress": 7.891388675931231}
    ],
    "tension": [
      {"point": "Y", "strain": 5.511731859897873e-05, "stress": 1.3864337009715575},
      {"point": "U", "strain": 7.30720821120441e-05, "stress": 1.7713034964128296},
      {"point": "L", "strain": 0.0001246615991261591, "stress": 1.7713034964128296},
      {"point": "R", "strain": 0.0003221945164260158, "stress": 0.7607287641895722},
      {"point": "X", "strain": 0.0004738154653323762, "stress": 0.7607287641895722}
    ]
  }
}
)orlith";

// C40 of 2010 confined by the detailing of a 600 x 600 column.
inline constexpr const char* kVersionOneCore = R"orlith({
  "format": "orlith-concrete-project",
  "version": 1,
  "written_by": "Orlith concrete 0.1.0",
  "header": {"project": "", "member": "",
    "engineer": "", "checker": "", "remarks": ""},
  "design_code": "2010",
  "unit_system": "N mm",
  "curve_shown": "compression",
  "class": "C40",
  "inputs": {"fc": "26.8", "ft": "2.39", "ec": "32500"},
  "confinement": {"section": {"shape": "rect", "b": "600", "h": "600", "cover": "40", "hoop_dia": "10", "hoop_spacing": "100", "legs_x": "4", "legs_y": "4", "bars_per_face": "4", "bar_dia": "25"}, "fyh": "400", "eps_su": "0.09"},
  "backbones_set_for": {"design_code": "2010", "fc": 26.8, "ft": 2.39, "ec": 32500,
    "confinement": {"rho_s": 0.012319971190548208, "fyh": 400, "ke": 0.7343042943897884, "eps_su": 0.09, "rho_x": 0.006159985595274104, "rho_y": 0.006159985595274104}},
  "backbones": {
    "compression": [
      {"point": "Y", "strain": 0.0012297555721287527, "stress": 26.244440692352406},
      {"point": "U", "strain": 0.003262542181527577, "stress": 36.67372524436974},
      {"point": "L", "strain": 0.007363627800066292, "stress": 36.67372524436974},
      {"point": "R", "strain": 0.018993201993876763, "stress": 30.479134172345876},
      {"point": "X", "strain": 0.020495926202145878, "stress": 30.479134172345876}
    ],
    "tension": [
      {"point": "Y", "strain": 5.746702022392931e-05, "stress": 1.568754219104772},
      {"point": "U", "strain": 7.787037428999331e-05, "stress": 2.056709226750367},
      {"point": "L", "strain": 0.0001334433667866335, "stress": 2.056709226750367},
      {"point": "R", "strain": 0.00032744202755918817, "stress": 0.7772994036705262},
      {"point": "X", "strain": 0.0005202573536116654, "stress": 0.7772994036705262}
    ]
  }
}
)orlith";

}  // namespace orlith::testing
