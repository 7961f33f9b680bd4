// SPDX-License-Identifier: MIT
#include "model/io/projectlock.h"

#include <filesystem>
#include <functional>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orlith {

namespace {

[[noreturn]] void busy(const std::string& name) {
    throw LockError(name +
                    ": another program is saving this project; nothing was written (try again "
                    "when it has finished)");
}

}  // namespace

#ifdef _WIN32

ProjectLock::ProjectLock(const std::string& name, std::chrono::milliseconds wait) {
    // One mutex for every spelling of the file's name: its full path, in
    // lower case (Windows' names are), hashed into the mutex's name.
    std::error_code ignored;
    std::wstring full = std::filesystem::absolute(std::filesystem::u8path(name), ignored).wstring();
    for (wchar_t& c : full) c = static_cast<wchar_t>(towlower(c));
    const std::wstring mutex =
        L"Local\\orlith-concrete-project-" + std::to_wstring(std::hash<std::wstring>{}(full));
    const HANDLE handle = CreateMutexW(nullptr, FALSE, mutex.c_str());
    if (handle == nullptr) busy(name);
    const DWORD waited = WaitForSingleObject(handle, static_cast<DWORD>(wait.count()));
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(handle);
        busy(name);
    }
    handle_ = handle;
}

ProjectLock::~ProjectLock() {
    if (!handle_) return;
    ReleaseMutex(static_cast<HANDLE>(handle_));
    CloseHandle(static_cast<HANDLE>(handle_));
}

#else

ProjectLock::ProjectLock(const std::string& name, std::chrono::milliseconds wait) {
    std::filesystem::path folder = std::filesystem::path(name).parent_path();
    if (folder.empty()) folder = ".";
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is the save's own failure to name.
    if (fd_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > until) {
            close(fd_);
            fd_ = -1;
            busy(name);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

ProjectLock::~ProjectLock() {
    if (fd_ >= 0) close(fd_);  // which releases the lock
}

#endif

}  // namespace orlith
