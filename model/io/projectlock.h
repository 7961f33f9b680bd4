// SPDX-License-Identifier: MIT
// A lock that makes one read-modify-write of a project (read it, change it,
// write it whole again) the only one at a time: two programs adding a
// material each to one file would otherwise both read the file before
// either wrote it, and the last writer's would lose the other's material.
// The lock is on the folder that holds the file (an advisory lock on POSIX;
// a named mutex of the file's full name on Windows): the file itself is
// replaced by every save, so a lock on it would not outlive the save that
// holds it. It waits a little for another holder, then gives up.
#pragma once

#include <chrono>
#include <string>

#include "model/common/faults.h"

namespace orlith {

// Another program kept the project locked for the whole wait: the message
// names the file and says what to do.
class LockError : public Failure {
  public:
    using Failure::Failure;
};

class ProjectLock {
  public:
    // Holds the lock of the project file `name` (which need not exist yet),
    // waiting up to `wait` for another holder; LockError after that.
    explicit ProjectLock(const std::string& name,
                         std::chrono::milliseconds wait = std::chrono::seconds(10));
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

  private:
    void* handle_ = nullptr;  // the mutex on Windows
    int fd_ = -1;             // the folder's, on POSIX
};

}  // namespace orlith
