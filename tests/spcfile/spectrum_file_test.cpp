/*
 * Checks the binary spectrum file byte by byte: what SCWRITE stores, what READSC recovers, how
 * points are scaled and which damage or failure is reported. The fixture shares a Host, a record
 * and a buffer Y between its write and read helpers, so one test can write a file, patch its bytes
 * and read it back. The pool of unit numbers that file access draws on is tested at the end.
 */
#include "spcfile/spectrum_file.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/runs.h"
#include "tests/support/scratch.h"
#include "tests/support/spectra.h"

namespace spcfile {
namespace {

using namespace support;
using namespace std::string_literals;
using platform::Stop;
using testing::ElementsAre;

class SpectrumFile : public testing::Test {
protected:
    // Sets the count in the shared record first, so the record always matches the points. A test
    // that needs another count has to call SCWRITE itself.
    void write(const std::vector<float>& points, const std::string& name = "a.spc") {
        record.NPTS = static_cast<std::int16_t>(points.size());
        SCWRITE(host.io, FileName(name), points, record);
    }
    Status read(const std::string& name = "a.spc") {
        return READSC(host.io, FileName(name), Y, record).ISTAT;
    }

    /// 1, -0.5 and 0.25 from 4000 to 3000 cm-1, spelled out by hand.
    const std::string three_points = "\x00\x4D\x02\x00"s + "\x00\x00\x40\x40"s + "\x00\x00\x7A\x45"s +
                                     "\x00\x80\x3B\x45"s + "\x01\x02" + "\xD1\x07\x01\x1F\x09\x05" +
                                     "16.00   " + std::string(32, '\0') + 'M' + std::string(191, '\0') +
                                     "\x00\x40\x00\x00"s + "\x00\xE0\x00\x00"s + "\x00\x10\x00\x00"s;
    Scratch scratch;
    Host host;
    SPCREC record{.FIRST = 4000, .LAST = 3000, .XTYPE = 1, .YTYPE = 2, .RESOL = 16.04F, .MEMO = {'M'}};
    // Four places make the reading limit 4, and a 7 that survives shows that nothing was written
    // past the count.
    std::vector<float> Y = {7, 7, 7, 7};
};

TEST_F(SpectrumFile, IsWrittenByteForByteOverALongerOne) {
    // The old file is longer than the new one, so bytes left behind would show.
    write_file("a.spc", std::string(1000, 'x'));
    write({1, -0.5F, 0.25F});
    EXPECT_EQ(read_files(), (Files{{"a.spc", three_points}}));
}

TEST_F(SpectrumFile, WithACountBelowOneIsItsHeaderAlone) {
    // Y still holds four points, but none is written. The exponent becomes 0 and the count goes
    // into the header as it is, even -3.
    for (const std::int16_t NPTS : {0, -3}) {
        record.NPTS = NPTS;
        SCWRITE(host.io, FileName("a.spc"), Y, record);
        EXPECT_EQ(read_file("a.spc"), patched(three_points.substr(0, 256), 2, "\0\0"s + bytes_of(NPTS)));
    }
}

TEST_F(SpectrumFile, IsReadWithItsCountTruncatedAndItsHighWordsFirst) {
    record = {};
    // The file is A.SPC but is asked for as a.spc, so the search must ignore case. The count 3.9
    // is cut to 3. The words 0x0001 and 0x8002 make 0x18002, so the low word must be added without
    // a sign.
    write_file("A.SPC", patched(patched(three_points, 1, "\x00\x02\x00"s + bytes_of(3.9F)), 260,
                                "\xFF\xFF\xFF\xFF\x01\x00\x02\x80"s));
    EXPECT_EQ(read(), Status::done);
    EXPECT_THAT(Y, ElementsAre(1, -0x1p-30F, 0x18002p-30F, 7));
    EXPECT_THAT(record, testing::FieldsAre(3, 4000, 3000, 1, 2, 16, decltype(record.MEMO){'M'}));
    // All 20 units are free again, so reading gave back the one it took.
    EXPECT_EQ(host.io.pool.NFREE, 20);
}

TEST_F(SpectrumFile, ScalesItsLargestMagnitudeExactlyHoweverSmallOrLarge) {
    // The exponent brings the largest magnitude to at least 2^30 and below 2^31. For 3 it is 3,
    // since 3 * 2^(32 - 3) is about 1.6E9; an exponent of 2 would exceed a signed 32-bit integer.
    const std::pair<float, int> cases[] = {
        {3, 3},         {0.5F, 1},           {-0.25F, 0},       {0.2499F, -1},
        {0x1p-10F, -8}, {0x1.8p-110F, -108}, {0x1p-149F, -147}, {3E38F, 129}};
    for (const auto& [value, IEXP] : cases) {
        write({0, value});
        EXPECT_EQ(read_file("a.spc").substr(2, 2),
                  (std::string{static_cast<char>(IEXP), static_cast<char>(IEXP >> 8)}));
        EXPECT_THAT(load_spectrum("a.spc").y, ElementsAre(0, value));
        read();
        EXPECT_EQ(Y[1], value);
    }
    // The 1 sets the exponent to 2, so one unit is 2^-30, and -1.75 units become -1.
    write({1, -0x1.Cp-30F});
    EXPECT_EQ(load_spectrum("a.spc").y[1], -0x1p-30F) << "a fraction of the last unit is cut toward zero";
}

TEST_F(SpectrumFile, ReadsItsResolutionWithOneImpliedDecimal) {
    // Four characters are read, so the 9 of 4.09 is left out. Without a point the last digit is
    // the decimal: 4 gives 0.4, and 1 2 gives 1.2 because blanks are skipped. Text that is no
    // number gives 0.
    const std::pair<std::string, float> cases[] = {{" 4.09", 4},   {"   4", 0.4F}, {"1 2 ", 1.2F},
                                                   {"  .5", 0.5F}, {"    ", 0},    {"****", 0}};
    for (const auto& [RESTEXT, RESOL] : cases) {
        write_file("a.spc", patched(three_points, 24, RESTEXT));
        read();
        EXPECT_EQ(record.RESOL, RESOL) << RESTEXT;
    }
}

TEST_F(SpectrumFile, DamageIsAnError) {
    // The count 65539 is 65536 + 3 and would pass for 3 if it were narrowed to 16 bits before the
    // check. An exponent of 0x7FFF takes the first point beyond the range of a float.
    const std::pair<std::string, std::string> cases[] = {
        {three_points.substr(0, 255), "ends within its header"},
        {three_points.substr(0, 267), "ends within its points, after 11 of 12 bytes"},
        {patched(three_points, 1, "\x4B"), "0x4B marks another layout"},
        {patched(three_points, 1, "\x4C"), "0x4C marks another layout"},
        {patched(three_points, 2, "\xFF\x7F"), "point 1 is not a finite number"},
        {patched(three_points, 4, bytes_of(5)), "has 5 points, but the limit is 4"},
        {patched(three_points, 4, bytes_of(65539)), "has 65539 points"},
        {patched(three_points, 4, bytes_of(-1)), "points is given as -1"},
        {patched(three_points, 4, bytes_of(NAN)), "points is given as nan"},
        {patched(three_points, 12, bytes_of(INFINITY)), "found 4000 and inf"},
    };
    for (const auto& [bytes, message] : cases) {
        write_file("a.spc", bytes);
        EXPECT_THAT(failure_of([&] { read(); }), testing::MatchesRegex("a.spc: .*" + message + ".*"));
    }
}

TEST_F(SpectrumFile, NoFailureTouchesOrLeavesAFile) {
    write_files({{"a.spc", "old"}, {"locked.spc", "old"}});
    // Mode 0444 does not hold back a process with root rights, so this case relies on an ordinary
    // user.
    std::filesystem::permissions("locked.spc", std::filesystem::perms(0444));
    std::filesystem::create_directory("folder");
    const Files before = read_files();

    EXPECT_EQ(failure_of<Stop>([&] { write({0, -0.0F}); }), "NO VALUE GT ZERO");
    // The file a.spc exists and must still hold its old text, so the points have to be checked
    // before the file is opened for writing.
    EXPECT_EQ(failure_of([&] { write({1, NAN}); }), "a.spc: point 2 is not a finite number");
    for (const char* name : {"locked.spc", "folder", "no/a.spc"}) {
        EXPECT_EQ(failure_of<Stop>([&] { write({1}, name); }), "ERROR OPENING SPECTRA-CALC FILE IN SCWRITE");
    }
    EXPECT_EQ(failure_of([&] { read("b.spc"); }), "b.spc: cannot open: No such file or directory");
    EXPECT_EQ(failure_of<Stop>([&] { read("folder"); }), "ERROR OPENING SPECTRA-CALC FILE IN READSC");
    EXPECT_EQ(read_files(), before);
}

TEST(UnitPool, HandsOutTheFirstFreeUnitAndTakesBackOnlyThoseThatAreOut) {
    Host host;
    UNITPOOL& pool = host.io.pool;
    std::vector<int> units;
    std::int16_t IU = 0;
    // Units 5 and 6 are never handed out. When no unit is free, IU keeps its value, here 22 from
    // the last success.
    while (GETCHAN(pool, IU) == Status::done) {
        units.push_back(IU);
    }
    EXPECT_THAT(units, ElementsAre(1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22));
    EXPECT_EQ(GETCHAN(pool, IU), Status::no_unit_free);
    EXPECT_EQ(IU, 22);

    pool.file_on(7) = platform::File::for_reading("/dev/null");
    // Returning 7 also closes its file. The second 7 and the 5 are not out, so they bring a
    // message but still Status::done, and the free count rises by two only. Unit 7 is then handed
    // out before 9 although 9 came back first.
    for (const std::int16_t unit : {9, 7, 7, 5}) {
        EXPECT_EQ(PUTCHAN(pool, host.io.screen, unit), Status::done);
    }
    EXPECT_FALSE(pool.file_on(7).is_open());
    EXPECT_EQ(pool.NFREE, 2);
    EXPECT_EQ(host.output.str(),
              "PUTCHAN:  UNIT           7 WAS NOT OPEN. \nPUTCHAN:  UNIT           5 WAS NOT OPEN. \n");
    GETCHAN(pool, IU);
    EXPECT_EQ(IU, 7);
}

}  // namespace
}  // namespace spcfile
