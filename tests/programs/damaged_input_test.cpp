// A small valid run of each program, with one input damaged at a time.
#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <regex>

#include "tests/support/jobs.h"
#include "tests/support/spectra.h"

namespace {

using namespace support;

// These are used both as text in control files and, through strtof, as floats in spectra, where
// 1E-45 becomes the smallest positive float.
const std::vector<std::string> extreme_numbers{"0", "-1", "1E38", "1E-45", "-2147483648"};

/// Every number or name of a text in turn replaced by each extreme, a slash, and a null.
void add_extreme_values(const std::string& text, std::vector<std::string>& variants) {
    std::vector<std::string> replacements = extreme_numbers;
    // In list-directed input a slash ends the record and leaves the remaining items as they were,
    // while "1*" skips a single item.
    replacements.insert(replacements.end(), {"/", "1*"});
    // Blanks, commas and line ends separate the values; quotes are part of a match, so a quoted
    // name without blanks is replaced together with its quotes.
    const std::regex value("[^ ,\n]+");
    for (std::sregex_iterator match(text.begin(), text.end(), value), end; match != end; ++match) {
        for (const std::string& replacement : replacements) {
            variants.push_back(text.substr(0, match->position()) + replacement + match->suffix().str());
        }
    }
}

/// The same for a spectrum file's count, its axis ends and some of its points, and extreme exponents.
void add_extreme_fields(const std::string& bytes, std::vector<std::string>& variants) {
    for (const std::string& number : extreme_numbers) {
        const float extreme = std::strtof(number.c_str(), nullptr);
        // The count is at offset 4 and the two axis ends are at 8 and 12, each stored as a float.
        for (const std::size_t offset : {4, 8, 12}) {
            variants.push_back(patched(bytes, offset, bytes_of(extreme)));
        }
        for (const double share : {0.0, 0.33, 1.0}) {
            // Decoded anew for each share, so that a variant has one extreme point only. The index
            // is cut to a whole number: of 11 points, the shares choose 0, 3 and 10.
            Spectrum spectrum = decode(bytes);
            spectrum.y[static_cast<std::size_t>(share * static_cast<double>(spectrum.y.size() - 1))] =
                extreme;
            variants.push_back(encode(spectrum));
        }
    }
    for (const int IEXP : {-32768, -140, -30, 30, 127, 32767}) {
        // The exponent is a 16-bit number at offset 2, low byte first: 30 is stored as 1E 00, and
        // -140 as 74 FF.
        variants.push_back(patched(bytes, 2, {static_cast<char>(IEXP), static_cast<char>(IEXP >> 8)}));
    }
}

// Returns the empty text, 20 beginnings cut at random, 80 copies with one byte changed, and then
// the extreme values. The good text must not be empty, since its size is used as a divisor.
std::vector<std::string> damaged_variants(const std::string& name, const std::string& good,
                                          std::mt19937& random) {
    const bool is_spectrum = name.ends_with(".spc");
    std::vector<std::string> variants{""};
    for (int count = 0; count < 20; ++count) {
        variants.push_back(good.substr(0, random() % good.size()));
    }
    for (int count = 0; count < 80; ++count) {
        // Half of the changes go where they are least likely to be refused or to go unnoticed.
        const bool aimed = count % 2 == 0;
        // The first 16 bytes of a spectrum hold the exponent, the count and the axis ends.
        const std::size_t offset = random() % (aimed && is_spectrum ? 16 : good.size());
        // The divisor 19 is the number of characters in the string and has to change with it.
        const char byte =
            aimed && !is_spectrum ? "0123456789-.E,/*' \n"[random() % 19] : static_cast<char>(random());
        variants.push_back(patched(good, offset, {byte}));
    }
    is_spectrum ? add_extreme_fields(good, variants) : add_extreme_values(good, variants);
    return variants;
}

/// A damaged name may bring null characters into a text, and a pattern would look no further.
std::string without_nulls(std::string text) {
    std::erase(text, '\0');
    return text;
}

void expect_only_numbers(const std::string& name, const std::string& contents) {
    // Spectra are recognised by their first two bytes, a null and an M, whatever the file is
    // called; the rest is searched as text.
    if (contents.starts_with(std::string("\0M", 2))) {
        const Spectrum spectrum = decode(contents);
        EXPECT_TRUE(std::isfinite(spectrum.first) && std::isfinite(spectrum.last)) << name;
        EXPECT_TRUE(std::ranges::all_of(spectrum.y, [](float y) { return std::isfinite(y); })) << name;
    } else {
        // The character before and the one after are part of the pattern, so that a word such as
        // "infinite" is not taken for a number.
        EXPECT_THAT(without_nulls(contents), testing::Not(testing::ContainsRegex("[ =:-](nan|inf)[^i]")))
            << name;
    }
}

// A run may succeed (0), fail with exactly one line on the error stream (1), or stop with an
// explanation in its normal output (2). In each case the inputs must be unchanged and the results
// free of NaN and infinity.
void expect_sound_end(const Job& job) {
    const Scratch scratch;
    const Outcome outcome = job.run();
    ASSERT_THAT(outcome.status, testing::AnyOf(0, 1, 2));
    if (outcome.status == 1) {
        EXPECT_THAT(outcome.errors,
                    testing::MatchesRegex(std::string(job.program.name) + ": [^\n]+: [^\n]+\n"));
    } else {
        EXPECT_EQ(outcome.errors, "");
    }
    if (outcome.status == 2) {
        EXPECT_THAT(without_nulls(outcome.output),
                    testing::ContainsRegex("re-start|re-run|offset|TOO MANY|NO VALUE|ERROR OPENING"));
    }
    // The inputs are compared and then taken out, which leaves only the files that the run itself
    // wrote.
    Files results = read_files();
    for (const auto& [name, contents] : job.files) {
        EXPECT_TRUE(results[name] == contents) << name << " was changed";
        results.erase(name);
    }
    for (const auto& [name, contents] : results) {
        expect_only_numbers(name, contents);
    }
}

// The undamaged job has to succeed first; otherwise a failure further down would say nothing about
// the damage.
void damage_each_input(const Job& good) {
    const Scratch scratch;
    ASSERT_EQ(good.run().status, 0);

    // The fixed seed makes the same variants come in the same order in each run, so a failure can
    // be repeated.
    std::mt19937 random(2024);
    const std::string answers = "the typed answers";
    Files inputs = good.files;
    // Typed answers are damaged like a text file, under a name that no real file has. Empty ones
    // are left out, because damaged_variants needs at least one character.
    if (!good.typed.empty()) {
        inputs[answers] = good.typed;
    }
    for (const auto& [name, contents] : inputs) {
        for (const std::string& variant : damaged_variants(name, contents, random)) {
            Job job = good;
            (name == answers ? job.typed : job.files[name]) = variant;
            expect_sound_end(job);
            // An ASSERT inside expect_sound_end leaves only that function, so the failure is
            // looked up here. Stopping at once names the one variant to blame.
            ASSERT_FALSE(testing::Test::HasFailure()) << name << ": " << testing::PrintToString(variant);
        }
    }
}

TEST(DamagedInput, Zavo) {
    damage_each_input(zavo_job(66));
}

TEST(DamagedInput, Mirq) {
    damage_each_input(mirq_job(66));
}

TEST(DamagedInput, Lombirax) {
    damage_each_input(lombirax_job(110));
}

// The manual program takes answers at its prompts, so its typed text is damaged as well as its
// files.
TEST(DamagedInput, LombiraxManual) {
    damage_each_input(manual_job(110));
}

}  // namespace
