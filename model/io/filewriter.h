// SPDX-License-Identifier: MIT
// The one way the program writes a file: comp.txt, the command line's -o and
// the reports all hand their bytes to writefile, which decides how the target
// can be written without losing what was there.
//
// The rules, by what stands at the name:
// - nothing, or a regular file: the bytes go to a new file with a unique name
//   in the target's own directory, every write is checked, the file is
//   flushed to disk and then renamed over the target. Any failure removes the
//   new file and leaves the earlier one byte for byte. A replaced file keeps
//   its permission bits.
// - a symbolic link (also a chain of links, relative or absolute, or one that
//   points at nothing yet): written through to its final target by the rules
//   here, so the link stays. A loop of links is an error.
// - a regular file with other hard links, or one whose directory this user may
//   not add files to, or another user's file in a sticky directory: written in
//   place, since a replacement would split it from its links or cannot be
//   made. Its earlier bytes are read first and room for the new ones taken
//   before any is overwritten, so a full disk fails with the file as it was;
//   a write that fails all the same puts the earlier bytes back. Only a power
//   loss while the new bytes are being written can leave the file part new,
//   part old.
// - a character or block device, a named pipe or a socket: opened and written
//   in place, never replaced, so /dev/null and /dev/stdout work and a device
//   never turns into a file. A named pipe that no process reads is an error
//   rather than a wait without end.
// - a directory, or a file this user may not write: an error, and it is left
//   alone.
// The temporary name is never longer than the target's own name where the
// usual one would not fit, so any name the file system takes can be written.
#pragma once

#include <string>
#include <string_view>

#include "model/common/faults.h"

namespace orlith {

// A file that could not be written. message() is the form comp.txt's export
// reports ("Cannot create file "<path>". <reason>" when the file cannot be
// made or opened, "Stream write error" when writing it fails); described()
// names the file and the system's reason in both cases, for the other outputs.
class WriteError : public Failure {
  public:
    enum class Stage { Create, Write };
    WriteError(Stage stage, std::string path, std::string reason);
    Stage stage() const { return stage_; }
    const std::string& path() const { return path_; }      // full path
    const std::string& reason() const { return reason_; }  // the system's text
    std::string described() const;

  private:
    Stage stage_;
    std::string path_, reason_;
};

// Writes `bytes` to the file `name` (relative to the working directory, or
// absolute) by the rules above. Throws WriteError.
void writefile(const std::string& name, std::string_view bytes);

// Whether a name is this process's standard output: "-", as every
// command-line tool takes it, or a name that opens the very file standard
// output is (/dev/stdout, /dev/fd/1, /proc/self/fd/1, or the file a shell
// sent it to). What is meant for such a name goes to standard output as it
// is, appending where it appends, and never replaces the file behind it.
bool isstandardoutput(const std::string& name);

// Whether two names open one existing file (by its identity, not its name:
// through links and other spellings alike); false where either is none.
bool samefile(const std::string& a, const std::string& b);

}  // namespace orlith
