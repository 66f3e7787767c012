/*
 * Checks how typed values are kept as text in the preferences. Keys are scrambled, and so are the
 * values, except date-times, which are stored as a plain serial number. Tests write through
 * DatabaseManager and look at the raw store, or plant raw texts and read them through
 * DatabaseManager, which covers both the round trip and the stored form. All calls go to whichever
 * Preferences object is current, so a test must set its own first. The closing tests reopen a save
 * from disk and check the date-time serial by itself.
 */
#include "kit/database/DatabaseManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TextEncoding.h"
#include "kit/database/DateTimeSerial.h"
#include "kit/utils/Utility.h"
#include "support/TemporaryDirectory.h"

namespace VeskKit::Database {
namespace {

using engine::DateTime;
using Utils::Utility;

// Scrambling undoes itself, so this one helper both makes the stored form of a text and recovers
// the text from it.
std::u16string Scrambled(std::u16string_view text) {
    return Utility::Encrypt(text, DatabaseManager::kScrambleKey);
}

class DatabaseManagerTest : public ::testing::Test {
protected:
    DatabaseManagerTest() { engine::Preferences::SetCurrent(&prefs); }

    // The stored text under a key, as the preferences hold it.
    std::u16string Raw(std::string_view key) {
        // Only the key is scrambled here. The value comes back as it is stored, so callers put it
        // through Scrambled once more when they want the plain text.
        return prefs.GetString(Scrambled(engine::ToUtf16(key)), u"<missing>");
    }

    engine::Preferences prefs;
    engine::LogCapture log;
};

TEST_F(DatabaseManagerTest, ScramblingIsItsOwnInverseAndKeepsKeysApart) {
    // The last text has surrogates, a zero and the highest unit: scrambling works on 16-bit units,
    // not characters, and a zero must not end the text.
    const std::u16string texts[] = {u"",        u"GameMode",
                                    u"Ünïcødé", u"日本語",
                                    u"ἀλφα",    std::u16string{0xD800, 0xDFFF, 0x0000, 0xFFFF}};
    for (const auto& text : texts) {
        const std::u16string once = Scrambled(text);
        EXPECT_EQ(once.size(), text.size());
        EXPECT_EQ(Scrambled(once), text);
        // An empty text has no unit to change, so it is its own scrambled form.
        if (!text.empty()) {
            EXPECT_NE(once, text);
        }
    }
    // Only the key's low 16 bits matter.
    EXPECT_EQ(Utility::Encrypt(u"abc", 0x1234ABCD), Utility::Encrypt(u"abc", 0x7777ABCD));
    // Names that differ in a single unit stay different.
    EXPECT_NE(Scrambled(u"Normal_CurrentLevel"), Scrambled(u"Normal_CurrentLeveL"));
    EXPECT_NE(Scrambled(u"Coins"), Scrambled(u"Lives"));
}

// The saved file's form is fixed: a save written now must read in every later version.
TEST_F(DatabaseManagerTest, StoredFormIsStable) {
    DatabaseManager::SetInt("GameMode", 2);
    // Spelled out as units and not computed with Scrambled, because a changed key or method would
    // still pass every round trip while making existing saves unreadable.
    const std::u16string key = {0xC7E2, 0xC7C4, 0xC7C8, 0xC7C0, 0xC7E8, 0xC7CA, 0xC7C1, 0xC7C0};
    EXPECT_EQ(prefs.GetString(key), std::u16string{0xC797});

    DatabaseManager::SetTime("FREE_LIVES_TIME_KEY", DateTime::FromUtc(2024, 1, 1));
    EXPECT_EQ(Raw("FREE_LIVES_TIME_KEY"), u"-8584975396854775808");  // not scrambled

    // Numbers are written in a short form that still reads back exactly: 0.1 stays "0.1" and is
    // not spelled out to the digits of its binary value.
    DatabaseManager::SetDouble("Coins", 0.1);
    DatabaseManager::SetFloat("f", 1e20f);
    DatabaseManager::SetString("ab_testing_group", "B");
    EXPECT_EQ(Scrambled(Raw("Coins")), u"0.1");
    EXPECT_EQ(Scrambled(Raw("f")), u"1e+20");
    EXPECT_EQ(Scrambled(Raw("ab_testing_group")), u"B");
}

TEST_F(DatabaseManagerTest, TypedValuesRoundTripAndMissingKeysGiveTheDefault) {
    // The default 99 is not among the values, so a read that fell back to it would fail.
    for (int32_t value :
         {0, 7, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        DatabaseManager::SetInt("i", value);
        EXPECT_EQ(DatabaseManager::GetInt("i", 99), value);
    }
    for (float value : {0.1f, -0.0f, 3.4e38f, 1e-45f, -123.456f}) {
        DatabaseManager::SetFloat("f", value);
        // The bits are compared because -0.0f == 0.0f, and a plain comparison would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(DatabaseManager::GetFloat("f", 9.0f)),
                  std::bit_cast<uint32_t>(value));
    }
    // 1e15 + 0.5 needs 17 significant digits, and -5e-324 is the smallest step below zero, so a
    // form with fewer digits or a narrower range would show here.
    for (double value : {0.1, 1e300, 123456789.123456789, -5e-324, 1e15 + 0.5}) {
        DatabaseManager::SetDouble("d", value);
        EXPECT_EQ(DatabaseManager::GetDouble("d", 9.0), value);
    }
    EXPECT_EQ(DatabaseManager::GetInt("missing", -4), -4);
    EXPECT_EQ(DatabaseManager::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(DatabaseManager::GetDouble("missing", 2.5), 2.5);
    // A missing key is an ordinary case and stays silent, unlike a stored text that cannot be
    // read.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DatabaseManagerTest, BoolsAreTheIntOne) {
    EXPECT_TRUE(DatabaseManager::GetBool("SoundStatus", true));
    EXPECT_FALSE(DatabaseManager::GetBool("SoundStatus", false));
    DatabaseManager::SetBool("SoundStatus", false);
    EXPECT_FALSE(DatabaseManager::GetBool("SoundStatus", true));
    DatabaseManager::SetBool("SoundStatus", true);
    EXPECT_TRUE(DatabaseManager::GetBool("SoundStatus", false));
    DatabaseManager::SetInt("SoundStatus", 2);  // true exactly when 1
    // The default is true, so a false result shows that the 2 was read as a stored value and did
    // not fall back.
    EXPECT_FALSE(DatabaseManager::GetBool("SoundStatus", true));
}

TEST_F(DatabaseManagerTest, DateTimesRoundTripToTheTick) {
    const DateTime moments[] = {
        DateTime::FromUtc(2024, 3, 31, 1, 30, 0).AddSeconds(0.1234567),
        DateTime::FromUtc(1, 1, 1),
        DateTime::FromUtcTicks(-3600 * DateTime::TicksPerSecond),  // wraps by 2^62
        DateTime::FromUtcTicks(DateTime::MaxTicks),
    };
    for (DateTime moment : moments) {
        DatabaseManager::SetTime("t", moment);
        EXPECT_EQ(DatabaseManager::GetTime("t", DateTime()), moment);
        // The serial of a local time has bit 63 set, which is the sign bit, so its text starts
        // with a minus even for moments before year 1.
        EXPECT_EQ(Raw("t").front(), u'-');
    }
}

TEST_F(DatabaseManagerTest, UnreadableStoredTextsGiveTheDefaultAndAreLoggedOncePerKey) {
    const DateTime fallback = DateTime::FromUtc(2000, 1, 1);
    // Planted directly in the preferences, since the setters would write readable numbers. A
    // number with letters after it is rejected whole and not read as 12.
    prefs.SetString(Scrambled(u"Balance"), Scrambled(u"12abc"));
    prefs.SetString(Scrambled(u"GameMode"), Scrambled(u"99999999999"));  // beyond 32 bits
    prefs.SetString(Scrambled(u"f"), Scrambled(u"one"));
    // The texts for date-times are planted without scrambling, because that is how they are
    // stored; only their keys are scrambled.
    prefs.SetString(Scrambled(u"t1"), u"yesterday");
    // Adding back 2^63 leaves 4000000000000000000 ticks, more than a date-time can hold.
    prefs.SetString(Scrambled(u"t2"), u"-5223372036854775808");  // past year 9999
    prefs.SetString(Scrambled(u"t3"), u"");
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(DatabaseManager::GetDouble("Balance", 5.0), 5.0);
        EXPECT_EQ(DatabaseManager::GetInt("GameMode", 1), 1);
        EXPECT_EQ(DatabaseManager::GetFloat("f", 1.5f), 1.5f);
        EXPECT_EQ(DatabaseManager::GetTime("t1", fallback), fallback);
        EXPECT_EQ(DatabaseManager::GetTime("t2", fallback), fallback);
        EXPECT_EQ(DatabaseManager::GetTime("t3", fallback), fallback);
    }
    // Eighteen reads leave five entries, so reading a damaged key again adds nothing to the log.
    ASSERT_EQ(log.Entries().size(), 5u);
    EXPECT_TRUE(log.Contains("'Balance' is not a valid double (\"12abc\")"));
    EXPECT_TRUE(log.Contains("'t2' is not a valid date-time"));
}

// A number that parses but lies outside what its reader allows is as damaged as one that does
// not parse. Each case has its own key: a key is logged once per run.
TEST_F(DatabaseManagerTest, NumbersOutsideTheirRangeGiveTheDefaultAndAreLogged) {
    struct Case {
        const char16_t* stored;
        double read;  // what GetDoubleInRange(key, 7, 0, 1000) gives
        bool logged;
    };
    // Both bounds belong to the range: 0 and 1000 are read as they are, while 1000.5 gives the
    // default 7. Minus zero compares equal to 0 and passes too.
    const Case cases[] = {
        {u"nan", 7, true},   {u"inf", 7, true},    {u"-inf", 7, true},  {u"-3", 7, true},
        {u"1e308", 7, true}, {u"1000.5", 7, true}, {u"0", 0, false},   {u"1000", 1000, false},
        {u"-0", 0, false},   {u"12.25", 12.25, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string key = "range" + std::to_string(n++);
        SCOPED_TRACE(engine::ToUtf8(c.stored));
        prefs.SetString(Scrambled(engine::ToUtf16(key)), Scrambled(c.stored));
        // Cleared for each case, so the count below is this case's alone.
        log.Clear();
        EXPECT_EQ(DatabaseManager::GetDoubleInRange(key, 7.0, 0.0, 1000.0), c.read);
        EXPECT_EQ(log.Entries().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.Contains("'" + key + "' is not a number from 0 to 1000 (\"" +
                                     engine::ToUtf8(c.stored) + "\"); using the default"));
        }
    }
}

// Scrambled keys and values of characters above U+00FF are lone surrogates on disk; the save has
// to give them back exactly.
TEST(DatabasePersistenceTest, ScrambledTextsSurviveARestart) {
    testing_support::TemporaryDirectory dir;
    const std::u16string key = Scrambled(engine::ToUtf16("ἀλφα"));
    // Makes sure the chosen key really scrambles into the surrogate range; otherwise the test
    // would pass without touching what it is about.
    ASSERT_GE(key[0], 0xD800);
    ASSERT_LE(key[0], 0xDFFF);
    {
        // The inner block ends this object's life before a second one opens the same file, so the
        // values read below can only come from disk.
        engine::Preferences prefs(dir / "prefs.dat");
        engine::Preferences::SetCurrent(&prefs);
        DatabaseManager::SetInt("ἀλφα", 12);
        DatabaseManager::SetString("name", "Ἀθῆναι");
        DatabaseManager::SetTime("when", DateTime::FromUtcTicks(638396640001234567));
    }
    engine::Preferences prefs(dir / "prefs.dat");
    engine::Preferences::SetCurrent(&prefs);
    EXPECT_EQ(DatabaseManager::GetInt("ἀλφα", 0), 12);
    EXPECT_EQ(Scrambled(prefs.GetString(Scrambled(u"name"))), engine::ToUtf16("Ἀθῆναι"));
    EXPECT_EQ(DatabaseManager::GetTime("when", DateTime()).UtcTicks(), 638396640001234567);
}

TEST(DateTimeSerialTest, SerialFormMarksLocalTimes) {
    // 2024-01-01 is 638396640000000000 ticks. Setting bit 63 subtracts 2^63, or
    // 9223372036854775808, which gives the negative number here.
    EXPECT_EQ(ToSerial(DateTime::FromUtc(2024, 1, 1)), -8584975396854775807 - 1);
    EXPECT_EQ(FromSerial(-8584975396854775807 - 1), DateTime::FromUtc(2024, 1, 1));
    // A serial from a UTC-kind value (bit 62 instead of 63) still names its instant.
    EXPECT_EQ(FromSerial((int64_t{1} << 62) | 638396640000000000), DateTime::FromUtc(2024, 1, 1));
    // One tick before year 1 is negative and has to be wrapped by 2^62 to leave the top bits free
    // for the mark; reading must undo that.
    EXPECT_EQ(FromSerial(ToSerial(DateTime::FromUtcTicks(-1))), DateTime::FromUtcTicks(-1));
    // One tick past the maximum gives an empty result and is not clamped to the last valid moment.
    EXPECT_FALSE(FromSerial(DateTime::MaxTicks + 1));
}

}  // namespace
}  // namespace VeskKit::Database
