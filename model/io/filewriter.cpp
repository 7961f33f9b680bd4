// SPDX-License-Identifier: MIT
#include "model/io/filewriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

namespace orlith {

namespace {

// The full path that a name resolves to. When the working directory has been
// removed, getcwd fails but the kernel still knows the path it had.
std::string fullpath(const std::string& name) {
    if (name.starts_with('/')) return name;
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

// Writes every byte; false with errno set when the system takes no more.
bool writeall(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;  // nothing taken and no reason given
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string directoryof(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that writing to `name` reaches: `name` itself, or, when it is a
// symbolic link, what the link (through any chain of links) points at, which
// need not exist yet. Empty, with errno set, when a link cannot be looked at
// (writing then could replace the link by a file) or the links loop.
std::string linktarget(const std::string& name) {
    std::string path = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) return errno == ENOENT ? path : std::string();
        if (!S_ISLNK(status.st_mode)) return path;
        char buffer[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
        if (length < 0) return std::string();
        if (length == 0 || length == static_cast<ssize_t>(sizeof buffer)) {
            errno = ENAMETOOLONG;
            return std::string();
        }
        const std::string target(buffer, static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : directoryof(path) + "/" + target;
    }
    errno = ELOOP;
    return std::string();
}

// A temporary name beside `target`: its own name, a random part and ".tmp".
// Where that would pass the longest name a directory entry can have, the
// target's name is cut (at a character's start) so that the temporary name is
// no longer than the target's.
std::string temporaryname(const std::string& target, const std::string& random) {
    const std::size_t slash = target.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::string tail = "." + random + ".tmp";
    std::size_t keep = target.size() - start;
    if (keep + tail.size() > NAME_MAX) {
        keep = keep > tail.size() ? keep - tail.size() : 0;
        // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
        while (keep > 0 && (static_cast<unsigned char>(target[start + keep]) & 0xC0) == 0x80)
            --keep;
    }
    return target.substr(0, start + keep) + tail;
}

// A new file with a name of its own beside the target, removed again unless it
// is kept.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (made_ && !kept_) unlink(name_.c_str());
    }
    // Creates it exclusively, trying other names while one is taken (a file
    // left by a crashed run, say). -1 with errno when it cannot be made.
    int create(const std::string& target, mode_t mode) {
        static std::atomic<std::uint64_t> counter{0};
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::uint64_t seed = static_cast<std::uint64_t>(now.tv_nsec) ^
                             (static_cast<std::uint64_t>(getpid()) << 32) ^ counter++;
        for (int attempt = 0; attempt < 100; ++attempt) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            name_ = temporaryname(target, suffix(seed >> 16));
            fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                made_ = true;
                return fd_;
            }
            if (errno != EEXIST) return -1;
        }
        return -1;  // errno is EEXIST
    }
    const char* name() const { return name_.c_str(); }
    bool closefile() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }
    void keep() { kept_ = true; }

  private:
    static std::string suffix(std::uint64_t bits) {
        static constexpr char kLetters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::string text;
        for (int i = 0; i < 8; ++i, bits /= 62) text += kLetters[bits % 62];
        return text;
    }
    std::string name_;
    int fd_ = -1;
    bool made_ = false;
    bool kept_ = false;
};

// Whether an error says that this user may not create or replace a file
// there, where writing the existing file in place may still be allowed.
bool refused(int error) {
    return error == EACCES || error == EPERM;
}

}  // namespace

void writefile(const std::string& name, std::string_view bytes) {
    const auto fail = [&](WriteError::Stage stage, int error) {
        throw WriteError(stage, fullpath(name), errortext(error));
    };
    const auto cannotcreate = [&](int error) { fail(WriteError::Stage::Create, error); };
    const auto writefailed = [&](int error) { fail(WriteError::Stage::Write, error); };
    // Writes an open file and closes it, every step checked.
    const auto finish = [&](int fd, bool flush) {
        bool written = writeall(fd, bytes) && (!flush || fsync(fd) == 0);
        const int error = errno;
        if (close(fd) != 0 && written) written = false;
        if (!written) writefailed(written ? errno : error);
    };
    // The write in place, where replacing the file is impossible or would
    // break it, one writer at a time: the earlier bytes are read first, room for the new ones is
    // taken before any is overwritten (a full disk then fails with the file
    // as it was), and a write that fails all the same puts the earlier bytes
    // back.
    const auto writeinplace = [&](const std::string& path) {
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) cannotcreate(errno);
        // One writer at a time in the one file every name sees: two saves in
        // place at once would mix their bytes. Held until it is closed.
        while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        std::string earlier;
        const auto fail = [&](int error, bool restore) {
            // The earlier bytes again, as far as the system lets.
            if (restore && lseek(fd, 0, SEEK_SET) == 0 && writeall(fd, earlier))
                if (ftruncate(fd, static_cast<off_t>(earlier.size())) == 0) fsync(fd);
            close(fd);
            writefailed(error);
        };
        for (char block[4096];;) {
            const ssize_t got = read(fd, block, sizeof block);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) fail(errno, false);
            if (got == 0) break;
            earlier.append(block, static_cast<std::size_t>(got));
        }
        if (bytes.size() > earlier.size()) {
            const int error = posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
            // A file system without it (EOPNOTSUPP) writes as it can.
            if (error != 0 && error != EOPNOTSUPP && error != EINVAL) fail(error, true);
        }
        if (lseek(fd, 0, SEEK_SET) != 0 || !writeall(fd, bytes) ||
            ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || fsync(fd) != 0)
            fail(errno, true);
        if (close(fd) != 0) {
            // What was written is on disk, yet the system says the file did
            // not close well: the earlier bytes again, as for any failure.
            const int error = errno;
            const int again = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (again >= 0) {
                if (writeall(again, earlier) &&
                    ftruncate(again, static_cast<off_t>(earlier.size())) == 0)
                    fsync(again);
                close(again);
            }
            writefailed(error);
        }
    };

    // What stands at the name, through any links (/dev/stdout's too): opening
    // it for writing tells whether it may be written, and what it is. Without
    // waiting: a named pipe that no process reads then fails at once.
    const int existing = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (existing < 0) {
        const int error = errno;
        struct stat status {};
        if (error == ENXIO && stat(name.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
            throw WriteError(WriteError::Stage::Create, fullpath(name),
                             "No process reads from the named pipe");
        if (error != ENOENT) cannotcreate(error);
    }
    struct stat status {};
    if (existing >= 0 && fstat(existing, &status) != 0) {
        const int error = errno;
        close(existing);
        cannotcreate(error);  // not knowing what it is, it cannot be replaced safely
    }
    if (existing >= 0 && !S_ISREG(status.st_mode)) {
        // A device, a pipe or a socket is written where it is, and waited for.
        const int flags = fcntl(existing, F_GETFL);
        if (flags < 0 || fcntl(existing, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            const int error = errno;
            close(existing);
            cannotcreate(error);
        }
        return finish(existing, false);
    }
    if (existing >= 0) close(existing);
    const bool known = existing >= 0;

    // Through a symbolic link to the file it names, so that the link stays.
    const std::string target = linktarget(name);
    if (target.empty()) cannotcreate(errno);
    // A file with other hard links is written in place: a replacement would
    // split it from them.
    if (known && status.st_nlink > 1) return writeinplace(target);

    TemporaryFile temporary;
    // A new file gets what new files get: 0666 less the umask.
    const int fd = temporary.create(target, known ? (status.st_mode & 07777) : 0666);
    if (fd < 0) {
        // A directory that this user may not add files to, while the file
        // itself may be written: write it in place.
        if (refused(errno)) return writeinplace(target);
        cannotcreate(errno);
    }
    if (known) fchmod(fd, status.st_mode & 07777);  // the umask must not narrow a kept mode
    if (!writeall(fd, bytes) || fsync(fd) != 0) writefailed(errno);
    if (!temporary.closefile()) writefailed(errno);
    if (rename(temporary.name(), target.c_str()) != 0) {
        // Another user's file in a sticky directory cannot be replaced, but
        // may be writable.
        if (known && refused(errno)) return writeinplace(target);
        cannotcreate(errno);
    }
    temporary.keep();
}

bool isstandardoutput(const std::string& name) {
    if (name == "-") return true;
    struct stat out {
    }, named{};
    return fstat(STDOUT_FILENO, &out) == 0 && stat(name.c_str(), &named) == 0 &&
           out.st_dev == named.st_dev && out.st_ino == named.st_ino;
}

bool samefile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace orlith
