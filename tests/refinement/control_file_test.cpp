/*
 * Reads small control files and checks which names the first three cycles get and which are
 * refused. Each test adds its own ending to the shared records; cycle_names then reads mode,
 * inputs and outputs in file order and joins each cycle's three names, with - for a cycle that
 * gets none.
 */
#include "refinement/control_file.h"

#include <gmock/gmock.h>

#include "tests/support/runs.h"
#include "tests/support/scratch.h"

namespace refinement {
namespace {

using namespace support;
using testing::ElementsAre;

const std::string records = "'ABCD'\n'p.spc' 'k0' 'n0' 'rod'\n3\n'k' 'n' 'p'\n'log' 'ignored'\n";

/// The names that each of the first three cycles gets from the control file `text`, in a run that reads k.
std::vector<std::string> cycle_names(const std::string& text) {
    const Scratch scratch;
    write_file("control", text);
    ControlFile control(platform::File::for_reading("control"));
    Settings settings;
    control.read_mode(settings);
    settings.reads_k = true;
    control.read_inputs(settings);
    control.read_outputs(settings);

    std::vector<std::string> names;
    for (int cycle = 0; cycle < 3; ++cycle) {
        const std::optional<CycleFiles> files = control.read_cycle_files(settings);
        names.push_back(files ? files->KFILE.trimmed() + files->NFILE.trimmed() + files->PATRFILE.trimmed()
                              : "-");
    }
    return names;
}

TEST(ControlFile, OnlyACapitalNTurnsThePerCycleFilesOff) {
    EXPECT_THAT(cycle_names(records + "N\n'a' 'b' 'c'\n"), ElementsAre("-", "-", "-"));
    // Only the first character counts, so the blank before N keeps the files on. The slash after
    // 'd' leaves b and c from the cycle before, and the third cycle finds no record left.
    for (const char* record_8 : {"n", "'N'", "", " N"}) {
        EXPECT_THAT(cycle_names(records + record_8 + "\n'a' 'b' 'c'\n'd' /\n"),
                    ElementsAre("abc", "dbc", "-"));
    }
}

TEST(ControlFile, APerCycleRecordThatWouldLoseAFileIsPassedOver) {
    for (const char* bad : {"'k1' 'n1' /", "'k1' 'n1' 'p.spc'", ", 'n1' 'p1'", "k1 'n1' 'p1' 'leftover'",
                            "'ethanol_cycle_k' 'ethanol_cycle_n' 'p1'"}) {
        // The null between the commas falls back to n0 of the second record, so n1 of the record
        // passed over must leave no trace.
        EXPECT_THAT(cycle_names(records + "Y\n" + bad + "\n'a',,'c'\n"), ElementsAre("-", "an0c", "-"))
            << bad;
    }
}

TEST(ControlFile, NamesThatBecomeOneWhenCutAreAnError) {
    // Both names shrink to ethanol_run1, which is exactly 12 characters.
    const std::string long_log = replaced(records, "'log'", "'ethanol_run1.lst'") + "N\n";
    EXPECT_EQ(
        failure_of([&] { cycle_names(replaced(long_log, "'k0'", "'ethanol_run1_k.spc'")); }),
        "control, line 5: the names 'ethanol_run1_k.spc' and 'ethanol_run1.lst' are the same when cut to 12 "
        "characters");
    EXPECT_NO_THROW(cycle_names(replaced(long_log, "'k'", "'k0  '")))
        << "one name twice is the user's choice";
}

}  // namespace
}  // namespace refinement
