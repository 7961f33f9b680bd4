// SPDX-License-Identifier: MIT
// The calculation sheet, painted page by page onto a PDF writer or a printer:
// the header an engineer signs, the warnings, the inputs, the calculation by
// its clauses with every coefficient, both charts, the backbone and the
// parameters with their units and sources. Margins of 15 mm; as many pages as
// the content needs, numbered "1/2".
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <string>

#include "model/abaqus.h"
#include "model/model.h"

namespace orlith {

// What the person saving the sheet says of it.
struct ReportHeader {
    QString project, member, engineer, checker, remarks;
};

// What a report shows besides the model.
struct ReportContent {
    const Model* model = nullptr;
    std::string separator = ".";  // for the numbers a person reads (PDF)
    QString classname;            // the strength class, or empty for typed strengths
    QString modulus;              // the elastic modulus field's text
    QString code;                 // the design code of the curves
    QStringList names, texts;     // the fifteen parameters, as the fields hold them
    ReportHeader header;
    QString inputfile;   // the project file, if any
    CdpOptions cdp;      // an Abaqus material's options
    bool force = false;  // an Abaqus material although rows break the plastic-strain check
};

// Paints the sheet on the device (its page size and margins already set);
// the number of pages painted.
int paintsheet(QPagedPaintDevice& device, const ReportContent& content);

// Ticks at round values (1, 2 or 5 times a power of ten) from `low` to
// `high`, about `count` of them, the first at or below low and the last at or
// above high.
std::vector<double> roundticks(double low, double high, int count);

}  // namespace orlith
