// SPDX-License-Identifier: MIT
// The fifteen material parameters of the output fields, in the order in which
// "output data" forms and writes them: what each is called on the reference
// pictures, which side and point it is read from, and where its field lies.
// The window places its fields and names them from this table, the pictures
// tool draws the boxes and labels under them from it, and the output step
// takes the values by it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/concrete/model.h"

namespace orlith {

enum class Quantity { Strain, Stress };

// One value of a backbone point.
struct Term {
    int point = 0;  // 1..10; 0 for none
    Quantity quantity = Quantity::Strain;
};

// The reference pages, in the order of their tabs.
enum class OutputPage { BasicRelationship, StrengthLoss };

// A field's place on its page, in pixels at 96 dpi. The picture on the page
// lies at (8, 8), so the box under the field is this less 8, 8.
struct FieldBox {
    int left, top, width, height;
};

struct OutputParameter {
    int field;                // number of the output field, EditN
    Side side;                // the side it describes
    std::string_view symbol;  // short name: "E", "FY", "DU", "FR/FU"
    std::string_view group;   // the frame of the picture it sits in
    std::string_view label;   // the row label beside its box on the picture
    std::string_view reads;   // what it is read from, in words
    OutputPage page;
    FieldBox box;
    Term value;    // the value, or the dividend of a quotient
    Term divisor;  // point 0 when the value is not a quotient
};

// What a parameter's value is: a stress (or a modulus: a stress over a
// strain), a strain, or a ratio of two alike.
enum class ParameterUnit { Stress, Strain, Ratio };
constexpr ParameterUnit parameterunit(const OutputParameter& row) {
    if (row.divisor.point != 0 && row.value.quantity == row.divisor.quantity)
        return ParameterUnit::Ratio;
    return row.value.quantity == Quantity::Stress ? ParameterUnit::Stress : ParameterUnit::Strain;
}

inline constexpr int kOutputCount = 15;
inline constexpr int kFirstOutputField = 6;  // the fields are Edit6..Edit20

namespace outputtable_detail {
constexpr auto S = Quantity::Stress;
constexpr auto D = Quantity::Strain;
constexpr auto C = Side::Compression;
constexpr auto T = Side::Tension;
constexpr auto Basic = OutputPage::BasicRelationship;
constexpr auto Loss = OutputPage::StrengthLoss;
constexpr Term None{};
}  // namespace outputtable_detail

// clang-format off
inline constexpr std::array<OutputParameter, kOutputCount> outputtable = [] {
    using namespace outputtable_detail;
    constexpr std::string_view kRatio = "stress of point R divided by the stress of point U";
    return std::array<OutputParameter, kOutputCount>{{
    // field, side, symbol, group, label,
    //  reads, page, box, value, divisor
    {6, C, "E", "Stiffness, K0", "Modulus, E",
     "stress of point Y divided by its strain", Basic, {113, 110, 67, 22}, {1, S}, {1, D}},
    {9, C, "FY", "Compression Stresses", "FY",
     "stress of point Y", Basic, {391, 56, 67, 22}, {1, S}, None},
    {10, C, "FU", "Compression Stresses", "FU",
     "stress of point U", Basic, {391, 80, 67, 22}, {2, S}, None},
    {7, T, "FY", "Tension Stresses", "FY",
     "stress of point Y", Basic, {254, 56, 67, 22}, {6, S}, None},
    {8, T, "FU", "Tension Stresses", "FU",
     "stress of point U", Basic, {254, 80, 67, 22}, {7, S}, None},
    {13, C, "DU", "Compression Strains", "DU",
     "strain of point U", Basic, {391, 144, 67, 22}, {2, D}, None},
    {14, C, "DX", "Compression Strains", "DX",
     "strain of point X", Basic, {391, 168, 67, 22}, {5, D}, None},
    {11, T, "DU", "Tension Strains", "DU",
     "strain of point U", Basic, {254, 144, 67, 22}, {7, D}, None},
    {12, T, "DX", "Tension Strains", "DX",
     "strain of point X", Basic, {254, 168, 67, 22}, {10, D}, None},
    {17, C, "DL", "Compression Strains", "DL",
     "strain of point L", Loss, {228, 34, 73, 22}, {3, D}, None},
    {18, C, "DR", "Compression Strains", "DR",
     "strain of point R", Loss, {228, 64, 73, 22}, {4, D}, None},
    {15, T, "DL", "Tension Strains", "DL",
     "strain of point L", Loss, {64, 34, 73, 22}, {8, D}, None},
    {16, T, "DR", "Tension Strains", "DR",
     "strain of point R", Loss, {64, 64, 73, 22}, {9, D}, None},
    {20, C, "FR/FU", "Compression Strains", "FR/FU",
     kRatio, Loss, {236, 96, 64, 22}, {4, S}, {2, S}},
    {19, T, "FR/FU", "Tension Strains", "FR/FU",
     kRatio, Loss, {80, 96, 57, 22}, {9, S}, {7, S}},
    }};
}();
// clang-format on

// The parameter's name as the pictures write it, with its group:
// "Compression Stresses FY", "Stiffness, K0 Modulus, E".
inline std::string outputname(const OutputParameter& p) {
    return std::string(p.group) + " " + std::string(p.label);
}

// The row of output field EditN; nullptr for a number that is not one.
constexpr const OutputParameter* outputforfield(int field) {
    for (const OutputParameter& p : outputtable)
        if (p.field == field) return &p;
    return nullptr;
}

}  // namespace orlith
