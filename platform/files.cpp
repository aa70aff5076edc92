#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/signals.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The system would take such a name to end at the null character, and so to mean another file.
bool holds_null(const std::string& name) {
    return name.find('\0') != std::string::npos;
}

/// What the system knows of the file, or nothing with the reason in `errno`.
std::optional<struct stat> status_of(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

/// False unless both exist.
bool is_same_file(const std::optional<struct stat>& one, const std::optional<struct stat>& other) {
    return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
}

bool equal_in_any_case(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, {}, upper_case, upper_case);
}

/// The path under which the file `name` is read.
std::string spelling_on_disk(const std::string& name) {
    if (status_of(name) || errno != ENOENT) {
        return name;
    }
    const std::string directory = name.substr(0, name.rfind('/') + 1);
    const std::string_view wanted = std::string_view(name).substr(directory.size());
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir((directory + '.').c_str()), ::closedir);
    std::vector<std::string> matches;
    while (const dirent* entry = entries ? ::readdir(entries.get()) : nullptr) {
        if (equal_in_any_case(entry->d_name, wanted)) {
            matches.push_back(directory + entry->d_name);
        }
    }
    return matches.size() == 1 ? matches.front() : name;
}

/// Where a chain of symbolic links ends, whether or not a file is there yet. A loop ends anywhere.
fs::path end_of_links(fs::path path) {
    constexpr int most_links = 64;  // more than the system follows
    std::error_code not_a_link;
    for (int links = 0; links < most_links; ++links) {
        const fs::path target = fs::read_symlink(path, not_a_link);
        if (not_a_link) {
            break;
        }
        path = path.parent_path() / target;
    }
    return path;
}

/// An unused name in the directory of `target`, from where a rename can replace it in one step.
std::string name_beside(const fs::path& target) {
    for (int attempt = 0;; ++attempt) {
        const fs::path name = target.parent_path() / join(".unfinished-", ::getpid(), '-', attempt);
        if (!status_of(name)) {
            return name;
        }
    }
}

/// A rename asks no leave of the file that it replaces, so its protection has to be looked up.
bool is_write_protected(const std::string& name, const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.c_str(), W_OK) != 0;
}

/// Hands on the permissions, owner and group of `old` as far as the system allows. Not every file system
/// keeps them, and only root may give a file away, but any member of the group may keep that.
void inherit_access(int descriptor, const struct stat& old) {
    constexpr auto same_owner = static_cast<uid_t>(-1);
    ::fchmod(descriptor, old.st_mode & 0777);
    for (const uid_t owner : {old.st_uid, same_owner}) {
        if (::fchown(descriptor, owner, old.st_gid) == 0) {
            return;
        }
    }
}

}  // namespace

OpenError::OpenError(std::string_view name, int system_code)
    : Error(name, "cannot open: ", std::strerror(system_code)), system_code_(system_code) {}

bool OpenError::file_is_missing() const {
    return system_code_ == ENOENT || system_code_ == ENOTDIR;
}

Presence look_for(const std::string& name) {
    if (holds_null(name)) {
        return Presence::name_rejected;
    }
    if (status_of(spelling_on_disk(name))) {
        return Presence::present;
    }
    return errno == ENOENT ? Presence::missing : Presence::name_rejected;
}

bool would_write_over(const std::string& written, const std::string& other, Access access_to_other) {
    const auto written_status = status_of(written);
    if (written_status && S_ISCHR(written_status->st_mode)) {
        return false;
    }
    const auto other_status = status_of(other);
    const bool by_lookup = !other_status && errno == ENOENT && access_to_other == Access::read;
    if (!by_lookup && (written_status || other_status)) {
        return is_same_file(written_status, other_status);
    }
    if (written == other || (by_lookup && is_same_file(written_status, status_of(spelling_on_disk(other))))) {
        return true;
    }
    // A file that is yet to be made is known by its directory and its name there.
    const fs::path first = end_of_links(written);
    const fs::path second = end_of_links(other);
    const bool names_match = by_lookup
                                 ? equal_in_any_case(first.filename().native(), second.filename().native())
                                 : first.filename() == second.filename();
    return names_match &&
           is_same_file(status_of(first.parent_path() / "."), status_of(second.parent_path() / "."));
}

File::File(std::string name, const std::string& path, int flags) : name_(std::move(name)) {
    if (holds_null(name_)) {
        throw OpenError(name_, EINVAL);
    }
    descriptor_ = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor_ < 0) {
        throw OpenError(name_, errno);
    }
}

File File::for_reading(const std::string& name) {
    const std::string path = spelling_on_disk(name);
    if (const auto status = status_of(path); status && S_ISDIR(status->st_mode)) {
        throw OpenError(name, EISDIR);
    }
    return {name, path, O_RDONLY};
}

File File::for_writing(const std::string& name) {
    File file(name, name, O_WRONLY | O_CREAT);
    const auto status = status_of(name);
    file.holds_old_contents_ = status && S_ISREG(status->st_mode);
    return file;
}

File File::for_appending(const std::string& name) {
    return {name, name, O_WRONLY | O_CREAT | O_APPEND};
}

File::File(File&& other) noexcept {
    *this = std::move(other);
}

File& File::operator=(File&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(descriptor_, other.descriptor_);
    std::swap(holds_old_contents_, other.holds_old_contents_);
    return *this;
}

File::~File() {
    if (is_open()) {
        ::close(descriptor_);
    }
}

void File::check(bool succeeded, std::string_view action) const {
    if (!succeeded) {
        throw Error(name_, "cannot ", action, ": ", std::strerror(errno));
    }
}

std::string File::read_at_most(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t received = ::read(descriptor_, &bytes[filled], count - filled);
        check(received >= 0, "read");
        if (received == 0) {
            break;
        }
        filled += received;
    }
    bytes.resize(filled);
    return bytes;
}

std::string File::read(std::size_t count, std::string_view what) {
    std::string bytes = read_at_most(count);
    if (bytes.size() < count) {
        throw Error(name_, "the file ends within ", what, ", after ", bytes.size(), " of ", count, " bytes");
    }
    return bytes;
}

std::vector<std::string> File::read_lines() {
    constexpr std::size_t block_size = 4096;
    try {
        std::stringstream text;
        text.exceptions(std::ios::badbit);  // Or the stream would take a lack of memory for the text's end.
        for (std::string block; !(block = read_at_most(block_size)).empty();) {
            text << block;
        }
        std::vector<std::string> lines;
        while (std::optional<std::string> line = next_line(text)) {
            lines.push_back(std::move(*line));
        }
        return lines;
    } catch (const std::bad_alloc&) {
        throw Error(name_, "cannot read: not enough memory");
    }
}

void File::write(std::string_view bytes) {
    if (std::exchange(holds_old_contents_, false)) {
        check(::ftruncate(descriptor_, 0) == 0, "write");
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        check(written >= 0, "write");
        bytes.remove_prefix(written);
    }
}

void File::write_line(std::string_view line) {
    write(std::string(line) + '\n');
}

void File::close() {
    if (is_open()) {
        check(::close(std::exchange(descriptor_, -1)) == 0, "close");
    }
}

void replace_file(const std::string& name, std::string_view contents) {
    const std::optional<struct stat> old = status_of(name);
    if (!old && errno != ENOENT) {
        throw OpenError(name, errno);
    }
    if (old && !S_ISREG(old->st_mode)) {
        File device = File::for_writing(name);
        device.write(contents);
        device.close();
        return;
    }
    if (old && is_write_protected(name, *old)) {
        throw OpenError(name, EACCES);
    }

    const fs::path target = end_of_links(name);
    const std::string unfinished = name_beside(target);
    const HeldSignals until_renamed_or_removed;
    File file(name, unfinished, O_WRONLY | O_CREAT | O_EXCL);
    try {
        if (old) {
            inherit_access(file.descriptor_, *old);
        }
        file.write(contents);
        if (old) {
            // The old contents go only once the new ones are on the disk.
            file.check(::fsync(file.descriptor_) == 0, "write");
        }
        file.close();
        file.check(std::rename(unfinished.c_str(), target.c_str()) == 0, "replace");
    } catch (...) {
        ::unlink(unfinished.c_str());
        throw;
    }
}

}  // namespace platform
