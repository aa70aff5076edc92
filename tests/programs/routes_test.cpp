/*
 * Runs one job of each of three programs by the fast and the plain route, each in a Scratch of its
 * own, and demands identical screen text and identical files.
 */
#include <gtest/gtest.h>

#include "tests/support/jobs.h"

namespace {

using namespace support;

TEST(Routes, GiveTheSameScreenAndTheSameFiles) {
    for (const Job& job : {zavo_job(1650), mirq_job(1650), lombirax_job(1650)}) {
        const auto results_of = [&](platform::Route route) {
            const Scratch scratch;
            const Outcome outcome = job.run(route);
            EXPECT_EQ(outcome.status, 0);
            return std::pair(outcome.output, read_files());
        };
        EXPECT_TRUE(results_of(platform::Route::fast) == results_of(platform::Route::plain))
            << job.program.name;
    }
}

}  // namespace
