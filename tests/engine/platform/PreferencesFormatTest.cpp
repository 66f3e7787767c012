/*
 * Pins down the byte format of saved preferences by encoding a small map and decoding it again,
 * whole or damaged. Cuts and flipped bits leave the trailer out of step with the bytes before it.
 * The structural cases instead edit one field of a good file and reseal the trailer, so the
 * decoder has to find the fault in the header or the entries themselves.
 */
#include "engine/platform/PreferencesFormat.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Holds an int, a float, a string whose key and value are lone surrogates, and an empty string
// under an empty key.
PreferenceMap Sample() {
    return {{u"int", int32_t{-5}},
            {u"float", 3.25f},
            {std::u16string{0xDC00, 0xD800}, std::u16string{0xD83D}},
            {u"", std::u16string{}}};
}

void PutU32At(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    // Lowest byte first: 0x7FFFFFFF is stored as FF FF FF 7F.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Rewrites the trailer so that a structural fault is not caught by the checksum alone.
void Reseal(std::vector<uint8_t>& bytes) {
    // The trailer is the last 8 bytes: the body's length, then a CRC-32 of the body. Fewer than 8
    // bytes would make this subtraction wrap around.
    const size_t body = bytes.size() - 8;
    PutU32At(bytes, body, static_cast<uint32_t>(body));
    PutU32At(bytes, body + 4, Crc32(bytes.data(), body));
}

TEST(PreferencesFormatTest, RoundTripsAndIsDeterministic) {
    const std::vector<uint8_t> bytes = EncodePreferences(Sample());
    EXPECT_EQ(bytes, EncodePreferences(Sample()));
    DecodedPreferences decoded = DecodePreferences(bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.entries, Sample());
}

TEST(PreferencesFormatTest, EveryTruncationAndEveryFlippedByteIsDetected) {
    const std::vector<uint8_t> bytes = EncodePreferences(Sample());
    for (size_t size = 0; size < bytes.size(); ++size) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(size));
        EXPECT_FALSE(DecodePreferences(cut).ok) << "truncated to " << size;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::vector<uint8_t> flipped = bytes;
        flipped[i] ^= 0x01;
        EXPECT_FALSE(DecodePreferences(flipped).ok) << "byte " << i;
    }
}

TEST(PreferencesFormatTest, StructuralFaultsBehindAValidChecksumAreRejected) {
    // The layout below adds up to 35 bytes, 27 of them body.
    const std::vector<uint8_t> good = EncodePreferences({{u"k", int32_t{1}}});
    // header 16 | type 1 | key length 4 | 'k' 2 | value 4 | trailer 8
    struct Case {
        const char* name;
        size_t offset;
        uint32_t value;
        const char* expected;
    };
    const Case cases[] = {
        {"unknown type", 16, 0x09, "unknown entry type 9"},
        {"key length past the end", 17, 0x7FFFFFFF, "past the end"},
        {"more entries than present", 12, 2, "past the end"},
        {"fewer entries than present", 12, 0, "left after"},
        {"future version", 8, 2, "version 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        // The type is a single byte; a four-byte write here would also overwrite the first three
        // bytes of the key length at 17.
        if (c.offset == 16) {
            bytes[16] = static_cast<uint8_t>(c.value);
        } else {
            PutU32At(bytes, c.offset, c.value);
        }
        Reseal(bytes);
        DecodedPreferences decoded = DecodePreferences(bytes);
        EXPECT_FALSE(decoded.ok);
        // Matching the message proves that the intended check refused the file, not some other
        // one.
        EXPECT_NE(decoded.error.find(c.expected), std::string::npos) << decoded.error;
    }
}

}  // namespace
}  // namespace engine
