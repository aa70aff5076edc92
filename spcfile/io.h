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

    /// The path to open on `unit`. A blank name stands for the next unused command-line argument or, when
    /// there is none, for the answer to a question at the console.
    std::string path_for(int unit, const FileName& name);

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
