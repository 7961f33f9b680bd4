// SPDX-License-Identifier: MIT
#include "ui/application.h"

int main(int argc, char** argv) {
    return orlith::runapplication(argc, argv);
}
