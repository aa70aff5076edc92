/*
 * Checks how files are found, read, written and replaced, on real files in a scratch folder and on
 * system devices. The replacement tests look at the whole folder or at the file's metadata
 * afterwards, so that leftovers, lost contents and changed ownership show up. Cases that need a
 * signal or another user run in the child process of a death test, which keeps their effects away
 * from the tests that follow.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/runs.h"
#include "tests/support/scratch.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(Files, AreFoundInAnotherLetterCaseUnlessThatIsAmbiguous) {
    const Scratch scratch;
    fs::create_directory("sub");
    write_files({{"sub/ZAVO.asc", "one"}, {"twin.a", "lower"}, {"TWIN.A", "upper"}});

    EXPECT_THAT(File::for_reading("sub/zavo.ASC").read_lines(), ElementsAre("one"));
    EXPECT_THAT(File::for_reading("TWIN.A").read_lines(), ElementsAre("upper"));
    EXPECT_EQ(look_for("sub/Zavo.Asc"), Presence::present);
    // Both twin.a and TWIN.A would match, so neither is chosen; the exact name above is found in
    // spite of its twin.
    EXPECT_EQ(look_for("Twin.a"), Presence::missing);
    // The explicit length of 8 keeps the null character and the b behind it in the name.
    EXPECT_EQ(look_for(std::string("twin.a\0b", 8)), Presence::name_rejected);

    // Writing follows the same search as reading: the existing ZAVO.asc gets the new text.
    replace_file("sub/zavo.asc", "two");
    EXPECT_EQ(read_file("sub/ZAVO.asc"), "one");
}

TEST(Files, TextEndsItsLinesInAnyUsualWay) {
    const Scratch scratch;
    // The character \032 (Ctrl-Z) ends the text wherever it stands, so "c" and "d" are not read,
    // and a newline after it adds no line.
    for (const char* text :
         {"a\n\nb\n", "a\r\n\r\nb\r\n", "a\n\nb", "a\n\nb\032c\nd", "a\r\n\r\nb\r\n\032\n"}) {
        write_file("text", text);
        EXPECT_THAT(File::for_reading("text").read_lines(), ElementsAre("a", "", "b")) << text;
    }
}

TEST(Files, AnOldFileIsCutByTheFirstWriteAndNotBefore) {
    const Scratch scratch;
    write_file("listing", "a long old listing");
    File file = File::for_writing("listing");
    EXPECT_EQ(read_file("listing"), "a long old listing");
    file.write_line("one");
    file.write_line("two");
    EXPECT_EQ(read_file("listing"), "one\ntwo\n");
}

TEST(Files, AFailedWriteOrCloseIsAnError) {
    EXPECT_EQ(failure_of([] { replace_file("/dev/full", "x"); }),
              "/dev/full: cannot write: No space left on device");

    // A new descriptor gets the lowest free number, so opening and closing one here tells which
    // number the File below will hold. Closing that number behind its back makes its own close
    // fail.
    const int next_descriptor = ::open("/dev/null", O_RDONLY);
    ::close(next_descriptor);
    File file = File::for_writing("/dev/null");
    ::close(next_descriptor);
    EXPECT_EQ(failure_of([&] { file.close(); }), "/dev/null: cannot close: Bad file descriptor");
}

TEST(ReplaceFile, LeavesTheOldFileAndNothingElseWhenTheDiskFills) {
    const Scratch scratch;
    write_file("k.spc", "old");
    rlimit former{};
    ::getrlimit(RLIMIT_FSIZE, &former);
    // Only the soft limit is lowered; the hard one must stay, or the former limit could not be
    // restored without privileges.
    const rlimit small{100, former.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the test program. Once it is ignored,
    // the write fails with "File too large" instead.
    std::signal(SIGXFSZ, SIG_IGN);

    ::setrlimit(RLIMIT_FSIZE, &small);
    // The message is kept and compared only after the limit is back, so that the test's own output
    // is not limited too.
    const std::string failure = failure_of([] { replace_file("k.spc", std::string(1000, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &former);

    EXPECT_EQ(failure, "k.spc: cannot write: File too large");
    EXPECT_EQ(read_files(), (Files{{"k.spc", "old"}}));
}

/// Has the system send `signal` at the moment when a file appears in the current folder.
void signal_on_creation(int signal) {
    // SIGQUIT normally dumps core, and a core file in the current folder would count as a leftover
    // in the comparison of files.
    const rlimit no_core{};
    ::setrlimit(RLIMIT_CORE, &no_core);
    // An ignored signal stays ignored across fork and exec, so the default action is set
    // explicitly.
    std::signal(signal, SIG_DFL);
    // The descriptor stays open on purpose, since closing it would cancel the notification.
    const int folder = ::open(".", O_RDONLY);
    ::fcntl(folder, F_SETSIG, signal);
    ::fcntl(folder, F_NOTIFY, DN_CREATE);
}

TEST(ReplaceFile, FinishesBeforeASignalEndsTheProgram) {
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        const Scratch scratch;
        write_file("k.spc", "old");
        // The signal comes when the replacement creates its new file, with the work half done. The
        // process must still die of that signal, but only after the new contents are in place and
        // no other file is left.
        EXPECT_EXIT((signal_on_creation(signal), replace_file("k.spc", "new")),
                    testing::KilledBySignal(signal), "");
        EXPECT_EQ(read_files(), (Files{{"k.spc", "new"}}));
    }
}

TEST(ReplaceFile, KeepsOwnerAndGroupAsFarAsItMay) {
    constexpr uid_t owner = 1001;
    constexpr uid_t colleague = 1002;
    constexpr gid_t team = 2001;
    const Scratch scratch;
    write_file("k.spc", "old");
    // The colleague needs write access to the folder to create a file in it, and gets access to
    // k.spc itself through the group bits of 0660.
    fs::permissions(".", fs::perms::all);
    fs::permissions("k.spc", fs::perms(0660));
    if (::chown("k.spc", owner, team) != 0) {
        GTEST_SKIP() << "only root can act for other users";
    }
    const auto owner_and_group = [] {
        struct stat status {};
        ::stat("k.spc", &status);
        return std::pair(status.st_uid, status.st_gid);
    };
    replace_file("k.spc", "by root");
    EXPECT_EQ(owner_and_group(), std::pair(owner, team));

    const auto replace_as_colleague = [&] {
        // Groups must be set before the user, because after setuid the process may no longer
        // change them. The colleague's main group is not the team, so a new file would not get the
        // team's group by itself. If a step fails, the process does not exit here and the test
        // fails.
        if (::setgroups(1, &team) == 0 && ::setgid(colleague) == 0 && ::setuid(colleague) == 0) {
            replace_file("k.spc", "by a colleague");
            ::_exit(0);
        }
    };
    EXPECT_EXIT(replace_as_colleague(), testing::ExitedWithCode(0), "");
    // An ordinary user cannot give a file away, so the owner changes, but may hand it to a group
    // he belongs to.
    EXPECT_EQ(owner_and_group(), std::pair(colleague, team));
}

TEST(ReplaceFile, FollowsLinksKeepsPermissionsAndSparesDevices) {
    const Scratch scratch;
    fs::create_directory("sub");
    write_file("sub/real", "a longer old text");
    fs::permissions("sub/real", fs::perms(0640));
    // A relative target counts from the folder of the link, so this one means sub/real. The next
    // link points to a file that does not exist yet and has to be created through it.
    fs::create_symlink("real", "sub/link");
    fs::create_symlink("sub/future", "dangling");
    fs::create_symlink("/dev/null", "sink");

    for (const char* link : {"sub/link", "dangling", "sink"}) {
        replace_file(link, "new");
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_EQ(read_file("sub/real"), "new");
    EXPECT_EQ(fs::status("sub/real").permissions(), fs::perms(0640));
    EXPECT_EQ(read_file("sub/future"), "new");
    EXPECT_TRUE(fs::is_character_file("sink"));
}

}  // namespace
}  // namespace platform
