/*
 * Exercises Preferences against real files in a temporary directory: values are set and saved
 * through one instance, then read through a second one that stands for the next start of the game.
 * Around that round trip the tests break things at chosen points: a write that stops part way, a
 * file whose bytes are damaged, and a path the device will not let it read. For each they check
 * what is left on disk, what a later instance loads and how many errors reach the log. Destroying
 * an instance also saves its pending changes, so the inner scopes are part of what is tested.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "engine/core/Log.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using testing_support::TemporaryDirectory;

// A file that cannot be opened reads as an empty vector, so comparing with non-empty bytes also
// proves that the file exists.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, so nothing of a longer earlier file remains behind the new bytes.
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Units no UTF-8 text can carry: both kinds of lone surrogate, a reversed pair, and the extremes.
const std::u16string kOddKey = {u'k', 0xD800, u'e', 0xDFFF, 0xDC00, 0xD800, 0x0000, 0xFFFF};
// The high surrogate is followed by a plain 'A', so it does not pair with the low one after it.
// The zero unit in the middle would cut the text short if its length came from a terminator.
const std::u16string kOddText = {0xDBFF, 0x0041, 0xDC01, 0xC3E9, 0x0000, 0xFFFE};

// Each test gets a fresh directory and log capture. Instances local to a test body are destroyed
// before these members, so their final save still has a directory to write into and a log to
// report to.
class PreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / "prefs.dat"; }

    // A file holding one int, saved through a first instance.
    void SaveBaseline() {
        Preferences first(File());
        first.SetInt("level", 7);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(first.Save());
    }

    TemporaryDirectory dir;
    LogCapture log;
};

TEST_F(PreferencesTest, ValuesSurviveARestartExactly) {
    {
        Preferences first(File());
        // The smallest int, written as a subtraction because 2147483648 does not fit an int before
        // the minus sign is applied.
        first.SetInt("coins", -2147483647 - 1);
        first.SetFloat("volume", 0.1f);
        first.SetFloat(u"negative zero", -0.0f);
        first.SetString("name", "Ünïcødé ✓ 🎉");
        first.SetString(kOddKey, kOddText);
        first.SetInt("gone", 3);
        // Set and deleted before the first save, so the key must not turn up in the file.
        first.DeleteKey("gone");
        EXPECT_TRUE(first.Save());
        first.SetInt("unsaved until quit", 42);  // the destructor saves this
    }
    Preferences second(File());
    EXPECT_EQ(second.GetInt("coins", 0), -2147483647 - 1);
    EXPECT_EQ(second.GetFloat("volume", 0.0f), 0.1f);
    // Negative zero compares equal to 0.0f, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(second.GetFloat(u"negative zero", 1.0f)));
    EXPECT_EQ(second.GetString("name"), "Ünïcødé ✓ 🎉");
    EXPECT_EQ(second.GetString(kOddKey), kOddText);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_EQ(second.GetInt("unsaved until quit", 0), 42);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferencesTest, MissingKeysAndOtherTypesGiveTheDefault) {
    // Without a path there is no file behind the instance; the values live in memory.
    Preferences prefs;
    prefs.SetInt("n", 5);
    prefs.SetString("s", "text");
    EXPECT_EQ(prefs.GetInt("missing", -1), -1);
    // Types are not converted: the stored int 5 gives the default 2.5f and not 5.0f.
    EXPECT_EQ(prefs.GetFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetInt("s", 9), 9);
    EXPECT_EQ(prefs.GetString("n", "default"), "default");
    prefs.SetFloat("n", 1.5f);  // a set replaces the type too
    EXPECT_EQ(prefs.GetFloat("n", 0.0f), 1.5f);
    EXPECT_EQ(prefs.GetInt("n", -1), -1);
}

TEST_F(PreferencesTest, OnlyChangesMakeASaveWrite) {
    Preferences prefs(File());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.SaveCount(), 1u);
    // Setting an equal value and deleting an absent key leave the instance unchanged, so the next
    // Save returns true without writing and the count stays at 1.
    prefs.SetInt("a", 1);  // same value
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.SaveCount(), 1u);
}

// A process killed while writing the temporary file, at any point of it, leaves the previous save
// readable, and the next start clears the unfinished temporary file away.
TEST_F(PreferencesTest, CrashDuringSaveKeepsThePreviousFile) {
    SaveBaseline();
    const std::vector<uint8_t> before = ReadBytes(File());
    // The baseline takes 43 bytes: header 16, type 1, key length 4, "level" 10, value 4, trailer
    // 8. The stops are thus before the first byte, inside the header, at byte 21, and at 53, past
    // the length of the old file. The long key added below takes 72 bytes by itself, so the write
    // is still under way at 53.
    for (size_t afterBytes : {size_t{0}, size_t{5}, before.size() / 2, before.size() + 10}) {
        SCOPED_TRACE(afterBytes);
        {
            Preferences prefs(File());
            prefs.SetInt("level", 8);
            prefs.SetString("much longer entry to change the size", "of the file being written");
            // With asCrash set, Save leaves the partial temporary file where it is, as a killed
            // process would. An ordinary failure cleans it up.
            prefs.InjectWriteFault({.afterBytes = afterBytes, .asCrash = true});
            EXPECT_FALSE(prefs.Save());
            EXPECT_TRUE(std::filesystem::exists(TemporaryPathFor(File())));
        }  // a crashed instance writes nothing more, even on destruction
        EXPECT_EQ(ReadBytes(File()), before);
        // Loading is what clears the temporary file, so this instance has to be built before the
        // check that the file is gone.
        Preferences restarted(File());
        EXPECT_EQ(restarted.GetInt("level", 0), 7);
        EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(File())));
    }
}

TEST_F(PreferencesTest, FailedWriteIsReportedOnceAndRetried) {
    SaveBaseline();
    const std::vector<uint8_t> before = ReadBytes(File());
    Preferences prefs(File());
    prefs.SetInt("level", 8);
    // An ordinary failure, such as a full disk: the temporary file is removed, the old save stays
    // and the change remains pending for another try.
    prefs.InjectWriteFault({.afterBytes = 12, .asCrash = false});
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(File())));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Error);
    EXPECT_TRUE(log.Contains(TemporaryPathFor(File()).string()));

    // The injected fault applies to one save, so the same instance now succeeds with the change it
    // kept.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(File()).GetInt("level", 0), 8);
}

// One way to spoil a good file. The bytes are passed by value, so a case can edit its copy freely,
// and lambdas without captures convert to the plain function pointer.
struct Damage {
    const char* name;
    std::vector<uint8_t> (*apply)(std::vector<uint8_t>);
};

const Damage kDamages[] = {
    {"empty",
     [](std::vector<uint8_t>) {
         return std::vector<uint8_t>{};
     }},
    {"truncated by one byte",
     [](std::vector<uint8_t> b) {
         b.pop_back();
         return b;
     }},
    {"cut in half",
     [](std::vector<uint8_t> b) {
         b.resize(b.size() / 2);
         return b;
     }},
    {"one byte appended",
     [](std::vector<uint8_t> b) {
         b.push_back(0);
         return b;
     }},
    {"bit flipped in an entry",
     [](std::vector<uint8_t> b) {
         // Byte 20 is the top byte of the first entry's key length, which starts at 17 after the
         // type. Flipping this bit turns the length 5 into 0x10000005.
         b[20] ^= 0x10;
         return b;
     }},
    {"not ours",
     [](std::vector<uint8_t>) {
         // These 12 bytes are shorter than the 16-byte header.
         std::string text = "{\"level\": 7}";
         return std::vector<uint8_t>(text.begin(), text.end());
     }},
};

TEST_F(PreferencesTest, DamagedFileIsReportedOnceKeptAsideAndTheGameStartsEmpty) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // Each round starts from a good file again; the round before left one with level 1.
        SaveBaseline();
        const std::vector<uint8_t> damaged = damage.apply(ReadBytes(File()));
        WriteBytes(File(), damaged);
        // Dropping earlier entries makes the count of one below belong to this load alone.
        log.Clear();

        Preferences prefs(File());
        EXPECT_FALSE(prefs.HasKey("level"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].type, LogType::Error);
        EXPECT_TRUE(log.Contains(File().string()));
        const std::filesystem::path backup = dir / "prefs.dat.damaged";
        EXPECT_EQ(ReadBytes(backup), damaged);
        // The damaged file was moved, not copied, which leaves its name free for the next save.
        EXPECT_FALSE(std::filesystem::exists(File()));

        // The game carries on and saves normally afterwards.
        prefs.SetInt("level", 1);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(File()).GetInt("level", 0), 1);
        EXPECT_EQ(log.Entries().size(), 1u);
        // If this backup stayed, the next round's would get a numbered name and the comparison
        // above would read the old bytes.
        std::filesystem::remove(backup);
    }
}

TEST_F(PreferencesTest, EarlierBackupsAreNeverOverwritten) {
    for (int round = 0; round < 3; ++round) {
        // The last byte carries the round number, which shows below which file went to which
        // backup name.
        WriteBytes(File(), {1, 2, 3, static_cast<uint8_t>(round)});
        // Constructing the instance is enough to have the file moved aside.
        Preferences prefs(File());
    }
    EXPECT_EQ(ReadBytes(dir / "prefs.dat.damaged"), (std::vector<uint8_t>{1, 2, 3, 0}));
    EXPECT_EQ(ReadBytes(dir / "prefs.dat.damaged.1"), (std::vector<uint8_t>{1, 2, 3, 1}));
    EXPECT_EQ(ReadBytes(dir / "prefs.dat.damaged.2"), (std::vector<uint8_t>{1, 2, 3, 2}));
}

// A file far larger than any save is damage, found from its size: it is kept aside unread.
TEST_F(PreferencesTest, AHugeFileIsKeptAsideWithoutBeingRead) {
    SaveBaseline();
    // 200 << 20 is 209715200, the number the log message must contain.
    std::filesystem::resize_file(File(), 200u << 20);  // sparse: cheap to make and to move
    Preferences prefs(File());
    EXPECT_FALSE(prefs.HasKey("level"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("209715200 bytes, more than the"));
    EXPECT_EQ(std::filesystem::file_size(dir / "prefs.dat.damaged"), 200u << 20);
}

// What the device does to the file is not damage: nothing is moved aside, and a file that could
// not be read is never saved over, so its progress is still there once the problem is mended.
struct DeviceProblem {
    const char* name;
    // Part of the message expected in the log, so that the error names the actual cause and not
    // just the file.
    const char* logged;
    // Makes the problem at `file` (after a baseline save there); false when it cannot be made
    // here (permissions mean nothing to root).
    bool (*make)(const std::filesystem::path& file);
};

const DeviceProblem kDeviceProblems[] = {
    {"a directory in the way", "it is a directory",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         // The inner directory keeps the outer one from being empty, so a plain remove could not
         // clear it away.
         std::filesystem::create_directories(file / "something");
         return true;
     }},
    {"no permission to read", "Permission denied",
     [](const std::filesystem::path& file) {
         std::filesystem::permissions(file, std::filesystem::perms::none);
         // Root can read the file despite its permissions, so for root the case is skipped.
         return geteuid() != 0;
     }},
    {"a link that leads nowhere it can be read", "Too many levels of symbolic links",
     [](const std::filesystem::path& file) {
         std::filesystem::rename(file, file.string() + ".real");
         // The link's target is its own name, so following it never ends and opening it fails. The
         // real save lies beside it under another name.
         std::filesystem::create_symlink(file.filename(), file);
         return true;
     }},
};

TEST_F(PreferencesTest, ProblemsOfTheDeviceLoseNothingAndMoveNothing) {
    for (const DeviceProblem& problem : kDeviceProblems) {
        SCOPED_TRACE(problem.name);
        // A directory for each case, so that what one leaves behind cannot affect the next.
        TemporaryDirectory place;
        const std::filesystem::path file = place / "prefs.dat";
        {
            Preferences first(file);
            // No explicit Save: the end of the scope writes the baseline.
            first.SetInt("level", 7);
        }
        if (!problem.make(file))
            continue;
        // symlink_status looks at the link itself; status would try to follow the looping one.
        const auto before = std::filesystem::symlink_status(file).type();
        log.Clear();
        {
            Preferences prefs(file);
            EXPECT_FALSE(prefs.HasKey("level"));
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].type, LogType::Error);
            EXPECT_TRUE(log.Contains(file.string())) << log.Entries()[0].message;
            EXPECT_TRUE(log.Contains(problem.logged)) << log.Entries()[0].message;

            prefs.SetInt("level", 1);
            // Since loading failed, saving is refused; otherwise a file with level 1 could replace
            // progress that was merely unreadable.
            EXPECT_FALSE(prefs.Save());
            EXPECT_EQ(prefs.FailedSavesInARow(), 1u);
            EXPECT_EQ(log.Entries().size(), 2u);
        }  // the final save at quit fails the same way
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        EXPECT_FALSE(std::filesystem::exists(place / "prefs.dat.damaged"));
        // One entry for the load and one for the first failed save. The repeated failure at
        // destruction adds none.
        EXPECT_EQ(log.Entries().size(), 2u);
    }
}

TEST_F(PreferencesTest, CurrentFallsBackToMemoryWhenNothingIsInstalled) {
    // Goes into the shared fallback instance, which outlives this test.
    Preferences::Current().SetInt("probe", 1);
    {
        Preferences installed(File());
        Preferences::SetCurrent(&installed);
        EXPECT_EQ(&Preferences::Current(), &installed);
        EXPECT_FALSE(Preferences::Current().HasKey("probe"));
    }  // an installed instance uninstalls itself when it goes
    EXPECT_EQ(Preferences::Current().GetInt("probe", 0), 1);
    // Removes the probe from the shared fallback so that later tests do not find it.
    Preferences::Current().DeleteKey("probe");
}

}  // namespace
}  // namespace engine
