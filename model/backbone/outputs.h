// SPDX-License-Identifier: MIT
// The fifteen material parameters read off the two backbones, as the texts
// shown in the output fields Edit6..Edit20.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/concrete/model.h"

namespace orlith {

// Forms the parameters in their fixed order (E, compression FY and FU, tension
// FY and FU, compression DU and DX, tension DU and DX, compression DL and DR,
// tension DL and DR, compression and tension FR/FU), formats each with
// "%0.4e" and hands it to the sink with its field number (6..20) before the
// next one is formed. A zero divisor in a quotient throws, leaving exactly the
// earlier rows handed over.
void outputparameters(const Model& model, std::string_view separator,
                      const std::function<void(int field, const std::string& text)>& sink);

struct OutputParameter;

// A value as the output fields show it: "%0.4e" (four decimals and a
// three-digit exponent), with the separator given.
std::string outputtext(long double value, std::string_view separator);

// One parameter's value in extended precision, as "output data" formats it;
// a zero divisor throws.
long double parametervalue(const Model& model, const OutputParameter& row);

// Why a backbone's parameters cannot be handed over although each can be
// formed: the first whose value passes the range of a double (a strain of
// 1e-320 under Y's stress makes E about 1e321, which no file or analysis
// program holds): "the compression parameter E (stress of point Y divided
// by its strain) would be 1.581E+321, beyond the range of a double". Empty
// when none does (a zero divisor is output data's own failure).
std::string parameterbeyonddouble(const Model& model);

// "compression_FY", "tension_FR_FU": a parameter's name for scripts.
std::string parameterkey(const OutputParameter& row);

}  // namespace orlith
