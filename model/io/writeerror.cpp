// SPDX-License-Identifier: MIT
// The failure of the one safe writer, the same on every system.
#include <utility>

#include "model/io/filewriter.h"

namespace orlith {

WriteError::WriteError(Stage stage, std::string path, std::string reason)
    : Failure(stage == Stage::Create ? "Cannot create file \"" + path + "\". " + reason
                                     : std::string("Stream write error")),
      stage_(stage),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

std::string WriteError::described() const {
    return (stage_ == Stage::Create ? "Cannot create file \"" : "Cannot write file \"") + path_ +
           "\". " + reason_;
}

}  // namespace orlith
