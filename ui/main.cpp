// SPDX-License-Identifier: MIT
#include "ui/program.h"

int main(int argc, char** argv) {
    return orlith::runprogram(argc, argv);
}
