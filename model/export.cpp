#include "model/export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

#include "model/faults.h"
#include "model/numbertext.h"

namespace orlith {

std::string comptext(const Model& model, std::string_view separator) {
    std::string text = "strain,stress\r\n";
    for (int i = 0; i < kSamples; ++i) {
        text += formatnumbers("%0.4e,%0.4e", {model.comstrain[i], model.comstress[i]}, separator);
        text += "\r\n";
    }
    return text;
}

namespace {

// The full path that a name in the working directory resolves to. When the
// working directory has been removed, getcwd fails but the kernel still knows
// the path it had.
std::string fullpath(const char* name) {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) != nullptr) return std::string(buffer) + "/" + name;
    const ssize_t length = readlink("/proc/self/cwd", buffer, sizeof buffer - 1);
    if (length <= 0) return name;
    std::string cwd(buffer, static_cast<std::size_t>(length));
    constexpr std::string_view kDeleted = " (deleted)";
    if (cwd.ends_with(kDeleted)) cwd.resize(cwd.size() - kDeleted.size());
    return cwd + "/" + name;
}

// The system's text for an error, without trailing blanks, line ends and full
// stops.
std::string errortext(int error) {
    std::string text = std::strerror(error);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '.'))
        text.pop_back();
    return text;
}

[[noreturn]] void cannotcreate(int error) {
    throw Failure("Cannot create file \"" + fullpath(kExportName) + "\". " + errortext(error));
}

[[noreturn]] void writefailed() {
    throw Failure("Stream write error");
}

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
  public:
    TemporaryFile() {
        static std::atomic<unsigned> counter{0};
        name_ = std::string(kExportName) + "." + std::to_string(getpid()) + "." +
                std::to_string(counter++) + ".tmp";
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (!kept_) unlink(name_.c_str());
    }
    const char* name() const { return name_.c_str(); }
    int create(mode_t mode) {
        fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        kept_ = fd_ < 0;  // nothing to remove when it was never made
        return fd_;
    }
    bool closefile() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }
    void keep() { kept_ = true; }

  private:
    std::string name_;
    int fd_ = -1;
    bool kept_ = true;
};

bool writeall(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void exportcurve(const Model& model, std::string_view separator) {
    const std::string text = comptext(model, separator);

    // An existing comp.txt that could not be opened for writing (a directory, a
    // file without write access) is reported as before and left alone. Its
    // permission bits carry over to the replacement.
    mode_t mode = 0666;
    const int existing = open(kExportName, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (existing >= 0) {
        struct stat status {};
        if (fstat(existing, &status) == 0) mode = status.st_mode & 07777;
        close(existing);
    } else if (errno != ENOENT) {
        cannotcreate(errno);
    }

    TemporaryFile temporary;
    const int fd = temporary.create(mode);
    if (fd < 0) cannotcreate(errno);
    if (existing >= 0) fchmod(fd, mode);  // the umask must not narrow a kept mode
    if (!writeall(fd, text) || fsync(fd) != 0 || !temporary.closefile()) writefailed();
    if (rename(temporary.name(), kExportName) != 0) cannotcreate(errno);
    temporary.keep();
}

}  // namespace orlith
