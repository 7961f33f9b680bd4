// SPDX-License-Identifier: MIT
#include "tests/syscall_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

namespace orlith::syscallfaults {

namespace {

bool armed = false;
int failat = -1;
int failcount = 0;
int failerror = 0;
std::vector<std::string> calls;

// Whether the call now being made is the one to fail (errno set then).
bool fails(const char* name) {
    if (!armed) return false;
    const int index = static_cast<int>(calls.size());
    const bool chosen = failat >= 0 && index >= failat && index < failat + failcount;
    calls.emplace_back(name);
    if (chosen) errno = failerror;
    return chosen;
}

}  // namespace

void arm(int index, int error, int count) {
    calls.clear();
    failat = index;
    failcount = count;
    failerror = error;
    armed = true;
}

std::vector<std::string> disarm() {
    armed = false;
    return calls;
}

}  // namespace orlith::syscallfaults

using orlith::syscallfaults::fails;

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
int __real_fchmod(int fd, mode_t mode);
int __real_fstat(int fd, struct stat* status);
int __real_lstat(const char* path, struct stat* status);
int __real_unlink(const char* path);
ssize_t __real_readlink(const char* path, char* buffer, size_t size);
char* __real_getcwd(char* buffer, size_t size);
int __real_stat(const char* path, struct stat* status);
int __real_fcntl(int fd, int command, ...);
ssize_t __real_read(int fd, void* data, size_t size);
off_t __real_lseek(int fd, off_t offset, int whence);
int __real_ftruncate(int fd, off_t length);
int __real_posix_fallocate(int fd, off_t offset, off_t length);

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (fails("open")) return -1;
    return __real_open(path, flags, mode);
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
    return fails("write") ? -1 : __real_write(fd, data, size);
}
int __wrap_fsync(int fd) {
    return fails("fsync") ? -1 : __real_fsync(fd);
}
int __wrap_close(int fd) {
    // A failing close still closes, as the kernel's does.
    if (fails("close")) {
        const int error = errno;
        __real_close(fd);
        errno = error;
        return -1;
    }
    return __real_close(fd);
}
int __wrap_rename(const char* from, const char* to) {
    return fails("rename") ? -1 : __real_rename(from, to);
}
int __wrap_fchmod(int fd, mode_t mode) {
    return fails("fchmod") ? -1 : __real_fchmod(fd, mode);
}
int __wrap_fstat(int fd, struct stat* status) {
    return fails("fstat") ? -1 : __real_fstat(fd, status);
}
int __wrap_lstat(const char* path, struct stat* status) {
    return fails("lstat") ? -1 : __real_lstat(path, status);
}
int __wrap_unlink(const char* path) {
    return fails("unlink") ? -1 : __real_unlink(path);
}
ssize_t __wrap_readlink(const char* path, char* buffer, size_t size) {
    return fails("readlink") ? -1 : __real_readlink(path, buffer, size);
}
char* __wrap_getcwd(char* buffer, size_t size) {
    return fails("getcwd") ? nullptr : __real_getcwd(buffer, size);
}

int __wrap_stat(const char* path, struct stat* status) {
    return fails("stat") ? -1 : __real_stat(path, status);
}
int __wrap_fcntl(int fd, int command, ...) {
    // The writer's commands take an int argument or none.
    va_list arguments;
    va_start(arguments, command);
    const int argument = va_arg(arguments, int);
    va_end(arguments);
    return fails("fcntl") ? -1 : __real_fcntl(fd, command, argument);
}

ssize_t __wrap_read(int fd, void* data, size_t size) {
    return fails("read") ? -1 : __real_read(fd, data, size);
}
off_t __wrap_lseek(int fd, off_t offset, int whence) {
    return fails("lseek") ? -1 : __real_lseek(fd, offset, whence);
}
int __wrap_ftruncate(int fd, off_t length) {
    return fails("ftruncate") ? -1 : __real_ftruncate(fd, length);
}
int __wrap_posix_fallocate(int fd, off_t offset, off_t length) {
    // It gives its error back rather than in errno.
    return fails("posix_fallocate") ? errno : __real_posix_fallocate(fd, offset, length);
}

}  // extern "C"
