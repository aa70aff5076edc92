// `FNAME`, a file name as ZAVO, MIRQ and LOMBIRAX hold it: 12 characters, padded with blanks.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/text.h"

namespace spcfile {

class FileName {
public:
    static constexpr std::size_t length = 12;

    /// A longer text is cut.
    explicit FileName(std::string_view text = {}) : padded_(text) { padded_.resize(length, ' '); }

    /// As printed lines show it.
    [[nodiscard]] const std::string& padded() const { return padded_; }

    /// As the file system knows it.
    [[nodiscard]] std::string path() const {
        return stand_in_.empty() ? std::string(platform::without_trailing_blanks(padded_)) : stand_in_;
    }

    /// It names no file yet.
    [[nodiscard]] bool is_blank() const { return path().empty(); }

    /// Gives a blank name a path of any length. Printed lines still show the blanks.
    void stand_for(std::string path) { stand_in_ = std::move(path); }

    /// Writes `extension` over the characters that follow the first `base_length`, if there is room for it.
    bool put_extension(std::size_t base_length, std::string_view extension) {
        if (base_length + extension.size() > length) {
            return false;
        }
        extension.copy(&padded_[base_length], extension.size());
        return true;
    }

private:
    std::string padded_;
    std::string stand_in_;
};

}  // namespace spcfile
