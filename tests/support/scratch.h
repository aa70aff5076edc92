// A current directory of one's own, and the files in it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace support {

/// An empty folder that is the current directory while this object lives.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

private:
    std::filesystem::path former_;
    std::filesystem::path folder_;
};

/// Contents by name.
using Files = std::map<std::string, std::string>;

void write_file(const std::string& name, const std::string& contents);
void write_files(const Files& files);
std::string read_file(const std::string& name);

/// Every regular file of the current directory.
Files read_files();

/// `text` with `to` in place of the first `from`, which must be there.
std::string replaced(const std::string& text, const std::string& from, const std::string& to);

}  // namespace support
