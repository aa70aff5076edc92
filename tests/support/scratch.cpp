/*
 * Gives a test a temporary current directory and handles whole files there by relative name. The
 * current directory belongs to the whole process, so nested Scratch objects must end in reverse
 * order. Failed reads and writes throw.
 */
#include "tests/support/scratch.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

Scratch::Scratch() : former_(fs::current_path()) {
    // mkdtemp writes the final name over the six X's in place.
    std::string pattern = fs::temp_directory_path() / "patr-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create " + pattern);
    }
    folder_ = pattern;
    fs::current_path(folder_);
}

Scratch::~Scratch() {
    // Leaving comes first, so that the process never stands in a removed folder.
    fs::current_path(former_);
    fs::remove_all(folder_);
}

void write_file(const std::string& name, const std::string& contents) {
    // Without the flush, a write that fails late would go unseen by this test.
    if (!(std::ofstream(name, std::ios::binary) << contents << std::flush)) {
        throw std::runtime_error("cannot write " + name);
    }
}

void write_files(const Files& files) {
    for (const auto& [name, contents] : files) {
        write_file(name, contents);
    }
}

std::string read_file(const std::string& name) {
    const std::ifstream file(name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + name);
    }
    std::ostringstream contents;
    // An empty file sets the failbit of `contents`, but still yields an empty string.
    contents << file.rdbuf();
    return contents.str();
}

Files read_files() {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        if (entry.is_regular_file()) {
            files[entry.path().filename()] = read_file(entry.path());
        }
    }
    return files;
}

std::string replaced(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t position = text.find(from);
    if (position == std::string::npos) {
        throw std::runtime_error("there is no " + from + " to replace");
    }
    return text.substr(0, position) + to + text.substr(position + from.size());
}

}  // namespace support
