// SPDX-License-Identifier: MIT
// Failing system calls on demand, for the export's fault tests. The test
// program is linked with --wrap for each call named here, so that every call
// the export makes passes through a wrapper that counts it, logs its name and
// fails the chosen one with the chosen errno. Only calls made while armed
// count; everything else passes straight through.
#pragma once

#include <string>
#include <vector>

namespace orlith::syscallfaults {

// Starts counting calls; the `count` calls from index `failat` on (0-based;
// -1 for none) fail with `error`.
void arm(int failat, int error, int count = 1);
// Stops counting and gives the names of the calls made while armed.
std::vector<std::string> disarm();

}  // namespace orlith::syscallfaults
