// SPDX-License-Identifier: MIT
// The one safe writer on Windows: the same guarantees as on other systems,
// with Windows' own calls. Paths are UTF-16 throughout (a folder such as
// "C:\Users\张伟\Documents\项目 1" works), and a path past MAX_PATH is
// written through the "\\?\" form, which has no such limit.
//
// - nothing, or a disk file: the bytes go to a new file beside the target,
//   every write checked, flushed (FlushFileBuffers), then put in the
//   target's place: ReplaceFileW where a file was (it keeps its attributes
//   and security), MoveFileExW (write-through) where none was. Any failure
//   removes the new file and leaves the earlier one byte for byte.
// - a file another program holds open without sharing (a spreadsheet), or a
//   file with the read-only attribute: an error with the system's reason,
//   and the file is left alone.
// - a file with other hard links: written in place, since a replacement
//   would split it from them; also where the folder takes no new file but
//   the file may be written.
// - a device ("NUL", "CON"): written where it is.
// - a folder: an error.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "model/io/filewriter.h"

namespace orlith {

namespace {

std::wstring wide(const std::string& text) {
    if (text.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
    return out;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length,
                        nullptr, nullptr);
    return out;
}

// The full path of a name, as the user reads it (no "\\?\").
std::wstring fullpath(const std::wstring& name) {
    const DWORD length = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (length == 0) return name;
    std::wstring out(length, L'\0');
    const DWORD written = GetFullPathNameW(name.c_str(), length, out.data(), nullptr);
    out.resize(written);
    return out;
}

// The form that the file calls take whatever the length: "\\?\C:\..." or
// "\\?\UNC\server\share\...". A device name ("NUL") stays as it is.
std::wstring longform(const std::wstring& full) {
    if (full.starts_with(LR"(\\?\)") || full.starts_with(LR"(\\.\)")) return full;
    if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
    if (full.size() >= 3 && full[1] == L':') return LR"(\\?\)" + full;
    return full;
}

// The system's text for an error in the user's language, without trailing
// blanks, line ends and full stops, as on other systems.
std::string errortext(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text =
        length != 0 && buffer ? std::wstring(buffer, length) : L"Error " + std::to_wstring(error);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\r' || text.back() == L'\n' ||
                             text.back() == L'.' || text.back() == L'\u3002'))
        text.pop_back();
    return narrow(text);
}

// Writes every byte; false with the error set when the system takes no more.
bool writeall(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);  // nothing taken and no reason given
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A temporary name beside `target`: its own name, a random part and ".tmp".
// Where that would pass the longest name a folder entry can have (255 UTF-16
// units), the target's name is cut (not inside a surrogate pair) so that the
// temporary name is no longer than the target's.
std::wstring temporaryname(const std::wstring& target, const std::wstring& random) {
    constexpr std::size_t kLongestName = 255;
    const std::size_t separator = target.find_last_of(L"\\/");
    const std::size_t start = separator == std::wstring::npos ? 0 : separator + 1;
    const std::wstring tail = L"." + random + L".tmp";
    std::size_t keep = target.size() - start;
    if (keep + tail.size() > kLongestName) {
        keep = keep > tail.size() ? keep - tail.size() : 0;
        while (keep > 0 && target[start + keep] >= 0xDC00 && target[start + keep] <= 0xDFFF) --keep;
    }
    return target.substr(0, start + keep) + tail;
}

// A new file beside the target, removed again unless it is kept.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        if (made_ && !kept_) DeleteFileW(name_.c_str());
    }
    // Creates it exclusively, trying other names while one is taken.
    HANDLE create(const std::wstring& target) {
        static std::atomic<std::uint64_t> counter{0};
        LARGE_INTEGER now{};
        QueryPerformanceCounter(&now);
        std::uint64_t seed = static_cast<std::uint64_t>(now.QuadPart) ^
                             (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32) ^ counter++;
        for (int attempt = 0; attempt < 100; ++attempt) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            name_ = temporaryname(target, suffix(seed >> 16));
            file_ = CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file_ != INVALID_HANDLE_VALUE) {
                made_ = true;
                return file_;
            }
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return file_;
        }
        return file_;  // the last error says the names were taken
    }
    const std::wstring& name() const { return name_; }
    bool closefile() {
        const HANDLE file = file_;
        file_ = INVALID_HANDLE_VALUE;
        return CloseHandle(file) != 0;
    }
    void keep() { kept_ = true; }

  private:
    static std::wstring suffix(std::uint64_t bits) {
        static constexpr wchar_t kLetters[] =
            L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::wstring text;
        for (int i = 0; i < 8; ++i, bits /= 62) text += kLetters[bits % 62];
        return text;
    }
    std::wstring name_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
    bool made_ = false;
    bool kept_ = false;
};

}  // namespace

void writefile(const std::string& name, std::string_view bytes) {
    const std::wstring full = fullpath(wide(name));
    const std::wstring path = longform(full);
    const auto fail = [&](WriteError::Stage stage, DWORD error) {
        throw WriteError(stage, narrow(full), errortext(error));
    };
    const auto cannotcreate = [&](DWORD error) { fail(WriteError::Stage::Create, error); };
    const auto writefailed = [&](DWORD error) { fail(WriteError::Stage::Write, error); };
    // Writes an open file and closes it, every step checked.
    const auto finish = [&](HANDLE file, bool flush) {
        bool written = writeall(file, bytes) && (!flush || FlushFileBuffers(file));
        const DWORD error = GetLastError();
        if (!CloseHandle(file) && written) return writefailed(GetLastError());
        if (!written) writefailed(error);
    };
    // The write in place, where replacing is impossible or would break the
    // file: the earlier bytes are read first, room for the new ones is taken
    // (the end of the file set there) before any is overwritten, so that a
    // full disk fails with the file as it was; a write that fails all the
    // same puts the earlier bytes back.
    const auto writeinplace = [&] {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) cannotcreate(GetLastError());
        std::string earlier;
        const auto moveto = [&](std::size_t offset) {
            LARGE_INTEGER at;
            at.QuadPart = static_cast<LONGLONG>(offset);
            return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
        };
        const auto fail = [&](DWORD error, bool restore) {
            if (restore && moveto(0) && writeall(file, earlier) && SetEndOfFile(file))
                FlushFileBuffers(file);
            CloseHandle(file);
            writefailed(error);
        };
        for (char block[4096];;) {
            DWORD got = 0;
            if (!ReadFile(file, block, sizeof block, &got, nullptr)) fail(GetLastError(), false);
            if (got == 0) break;
            earlier.append(block, got);
        }
        if (bytes.size() > earlier.size() && !(moveto(bytes.size()) && SetEndOfFile(file)))
            fail(GetLastError(), true);
        if (!moveto(0) || !writeall(file, bytes) || !SetEndOfFile(file) || !FlushFileBuffers(file))
            fail(GetLastError(), true);
        if (!CloseHandle(file)) writefailed(GetLastError());
    };

    // What stands at the name: opening it for writing, as another program's
    // lock allows, tells whether it may be written and what it is. The open
    // asks for no sharing but reading, as the replacement will need.
    const HANDLE existing =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    bool known = false;
    if (existing == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) cannotcreate(error);  // held, read-only, a folder
    } else {
        if (GetFileType(existing) != FILE_TYPE_DISK) return finish(existing, false);  // a device
        if (!GetFileInformationByHandle(existing, &information)) {
            const DWORD error = GetLastError();
            CloseHandle(existing);
            cannotcreate(error);
        }
        CloseHandle(existing);
        known = true;
    }
    if (known && information.nNumberOfLinks > 1) return writeinplace();

    TemporaryFile temporary;
    const HANDLE file = temporary.create(path);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED && known) return writeinplace();
        cannotcreate(error);
    }
    if (!writeall(file, bytes) || !FlushFileBuffers(file)) writefailed(GetLastError());
    if (!temporary.closefile()) writefailed(GetLastError());
    const bool placed = known
                            ? ReplaceFileW(path.c_str(), temporary.name().c_str(), nullptr,
                                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                            : MoveFileExW(temporary.name().c_str(), path.c_str(),
                                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!placed) cannotcreate(GetLastError());
    temporary.keep();
}

namespace {

// A file's volume and index, which name it whatever its path; none where it
// cannot be opened.
std::optional<BY_HANDLE_FILE_INFORMATION> identity(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (file == nullptr || file == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(file, &info))
        return std::nullopt;
    return info;
}

std::optional<BY_HANDLE_FILE_INFORMATION> identity(const std::string& name) {
    const HANDLE file = CreateFileW(longform(fullpath(wide(name))).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::optional<BY_HANDLE_FILE_INFORMATION> info = identity(file);
    CloseHandle(file);
    return info;
}

bool same(const std::optional<BY_HANDLE_FILE_INFORMATION>& a,
          const std::optional<BY_HANDLE_FILE_INFORMATION>& b) {
    return a && b && a->dwVolumeSerialNumber == b->dwVolumeSerialNumber &&
           a->nFileIndexHigh == b->nFileIndexHigh && a->nFileIndexLow == b->nFileIndexLow;
}

}  // namespace

bool isstandardoutput(const std::string& name) {
    if (name == "-") return true;
    // The same file: the same volume and the same file index.
    return same(identity(GetStdHandle(STD_OUTPUT_HANDLE)), identity(name));
}

bool samefile(const std::string& a, const std::string& b) {
    return same(identity(a), identity(b));
}

}  // namespace orlith
