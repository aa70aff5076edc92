// The input and output of one run of ZAVO, MIRQ or LOMBIRAX.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/program.h"
#include "spcfile/file_name.h"
#include "spcfile/screen.h"
#include "spcfile/unit_pool.h"

namespace spcfile {

class Io {
public:
    explicit Io(platform::Machine& host) : machine(host), screen(host.console) {}

    /// Lets a blank name stand for the next unused command-line argument, if there is one.
    void take_argument(FileName& name);

    /// The same, but without an argument it asks at the console what to open on `unit`.
    void fill_in(int unit, FileName& name);

    /// The path to open on `unit`.
    std::string path_for(int unit, FileName name) {
        fill_in(unit, name);
        return name.path();
    }

    platform::File open_existing(int unit, const FileName& name) {
        return platform::File::for_reading(path_for(unit, name));
    }

    /// The listing or result file.
    platform::File open_listing(const FileName& name) {
        return platform::File::for_writing(path_for(listing_unit, name));
    }

    platform::Machine& machine;
    Screen screen;
    UNITPOOL pool;

private:
    std::size_t arguments_used_ = 0;
};

}  // namespace spcfile
