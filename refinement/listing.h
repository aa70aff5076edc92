// The listing of a refinement. Like every output, it waits until the names of all inputs are known.
#pragma once

#include <exception>
#include <string>

#include "platform/files.h"
#include "refinement/run_files.h"

namespace refinement {

class Listing {
public:
    explicit Listing(RunFiles& files) : files_(files) {
        const std::string path = files_.name_of(Role::listing).path();
        files_.write_when_safe([this, path] { file_ = platform::File::for_writing(path); });
    }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    /// A run that fails while its outputs wait still leaves them, up to that point.
    ~Listing() {
        try {
            files_.release_writes();
        } catch (const std::exception&) {
            // The failure that ends the run is the one to report.
        }
    }

    void write_line(const std::string& line) {
        files_.write_when_safe([this, line] { file_.write_line(line); });
    }

    void close() {
        files_.release_writes();
        file_.close();
    }

private:
    RunFiles& files_;
    platform::File file_;
};

}  // namespace refinement
