// Files by name. Every failure is an error that names the file and gives the system's reason.
//
// A file to be read or tested that is not there under its exact name is the one file of its directory whose
// name differs only in letter case. Files are written under the name as given.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace platform {

/// A file could not be opened. Some callers have a stop text or another question for this.
class OpenError : public Error {
public:
    OpenError(std::string_view name, int system_code);
    [[nodiscard]] bool file_is_missing() const;

private:
    int system_code_;
};

enum class Presence { present, missing, name_rejected };

Presence look_for(const std::string& name);

inline bool exists(const std::string& name) {
    return look_for(name) == Presence::present;
}

enum class Access { read, write };

/// Whether `written` is the file that is read or written as `other`: by the same name, by another path,
/// through a link, or by the letter-case lookup of a read. Neither has to exist yet. A device such as
/// /dev/null holds nothing to write over.
bool would_write_over(const std::string& written, const std::string& other, Access access_to_other);

/// An open file. Nothing is buffered: what has been written survives any later failure of the run.
class File {
public:
    static File for_reading(const std::string& name);

    /// Takes an existing file or creates a missing one. The first write cuts it to nothing.
    static File for_writing(const std::string& name);

    static File for_appending(const std::string& name);

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    [[nodiscard]] bool is_open() const { return descriptor_ >= 0; }
    [[nodiscard]] const std::string& name() const { return name_; }

    /// The next `count` bytes. If the file ends sooner, the error says that it ends within `what`.
    std::string read(std::size_t count, std::string_view what);

    /// The rest of the file as lines of text.
    std::vector<std::string> read_lines();

    void write(std::string_view bytes);
    void write_line(std::string_view line);

    /// A written file is complete only when this has succeeded. Does nothing if the file is not open.
    void close();

private:
    friend void replace_file(const std::string& name, std::string_view contents);

    File(std::string name, const std::string& path, int flags);
    std::string read_at_most(std::size_t count);
    void check(bool succeeded, std::string_view action) const;

    std::string name_;
    int descriptor_ = -1;
    bool holds_old_contents_ = false;
};

/// Makes `contents` the file `name`, all or nothing: after a failure the old file is intact, and neither a
/// failure nor an ending signal leaves anything over. Permissions, owner and group stay as far as they can. A
/// symbolic link is followed, a device or pipe is written directly, and a write-protected file cannot be
/// opened.
void replace_file(const std::string& name, std::string_view contents);

}  // namespace platform
