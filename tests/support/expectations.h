// What every failed run must look like.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/runs.h"

namespace support {

/// Status 1, and one line on standard error that holds `message`.
inline void expect_error(const Outcome& outcome, const std::string& message) {
    EXPECT_EQ(outcome.status, 1) << message;
    EXPECT_THAT(outcome.errors, testing::HasSubstr(message));
    EXPECT_EQ(occurrences(outcome.errors, "\n"), 1) << message;
}

/// Status 2, with `last_lines` on standard output and nothing on standard error.
inline void expect_stop(const Outcome& outcome, const std::string& last_lines) {
    EXPECT_EQ(outcome.status, 2) << last_lines;
    EXPECT_THAT(outcome.output, testing::EndsWith('\n' + last_lines));
    EXPECT_EQ(outcome.errors, "");
}

}  // namespace support
