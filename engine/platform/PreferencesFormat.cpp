/*
 * Turns a preference map into one checksummed block of bytes and back. Encoding appends header and
 * entries to a growing vector, then measures and checksums them for the trailer. Decoding checks
 * the signature and the trailer first, then the version, and only then walks the entries with a
 * bounds-checked reader. The first problem ends decoding with a fresh result, so a caller gets
 * either the full map or an error with an empty one. The two directions spell out the layout
 * separately and have to change together.
 */
#include "engine/platform/PreferencesFormat.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Exactly eight bytes, because the version is read at offset 8; the whole array is written, zero
// included.
constexpr char kMagic[8] = {'K', 'F', 'P', 'R', 'E', 'F', 'S', '\0'};
constexpr uint32_t kVersion = 1;
// Signature 8 + version 4 + count 4. The trailer is two u32 values.
constexpr size_t kHeaderSize = 16;
constexpr size_t kTrailerSize = 8;

// These numbers are stored in files, so renumbering one would make existing files read wrongly.
enum class EntryType : uint8_t { Int = 1, Float = 2, Text = 3 };

// Shifting makes the output independent of the host's byte order: 0x01020304 goes out as 04 03 02
// 01.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutUnits(std::vector<uint8_t>& out, const std::u16string& text) {
    PutU32(out, static_cast<uint32_t>(text.size()));
    for (char16_t unit : text) {
        out.push_back(static_cast<uint8_t>(unit));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
}

// Reads forward through the entry area, refusing to step past its end.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t Offset() const { return offset_; }
    // Cannot wrap below zero: each read checks this before it moves offset_.
    size_t Remaining() const { return size_ - offset_; }

    bool U8(uint8_t& out) {
        if (Remaining() < 1)
            return false;
        out = data_[offset_++];
        return true;
    }
    bool U32(uint32_t& out) {
        if (Remaining() < 4)
            return false;
        out = 0;
        // Widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit a
        // signed int.
        for (int i = 0; i < 4; ++i) out |= uint32_t{data_[offset_ + i]} << (8 * i);
        offset_ += 4;
        return true;
    }
    // Halving what remains, rather than doubling length, avoids overflow: with 7 bytes left, 3
    // units pass and 4 are refused. After a failure the length may already be consumed, so the
    // caller has to give up on the reader.
    bool Units(std::u16string& out) {
        uint32_t length = 0;
        if (!U32(length))
            return false;
        // Checked before allocating, so a damaged length cannot ask for gigabytes.
        if (Remaining() / 2 < length)
            return false;
        out.resize(length);
        for (uint32_t i = 0; i < length; ++i) {
            out[i] = static_cast<char16_t>(data_[offset_] | (data_[offset_ + 1] << 8));
            offset_ += 2;
        }
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

// Does no bounds check; the size test at the top of DecodePreferences is what makes its offsets
// valid.
uint32_t ReadU32At(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

DecodedPreferences Fail(std::string error) {
    DecodedPreferences result;
    result.error = std::move(error);
    return result;
}

}  // namespace

// Handles a byte at a time through a table built on the first call. Empty input gives 0, and the
// ASCII digits "123456789" give 0xCBF43926.
uint32_t Crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> EncodePreferences(const PreferenceMap& entries) {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            out.push_back(static_cast<uint8_t>(EntryType::Int));
            PutUnits(out, key);
            // The cast keeps the bit pattern, so -1 is stored as FF FF FF FF and the cast back in
            // DecodePreferences restores it.
            PutU32(out, static_cast<uint32_t>(*i));
        } else if (const auto* f = std::get_if<float>(&value)) {
            out.push_back(static_cast<uint8_t>(EntryType::Float));
            PutUnits(out, key);
            PutU32(out, std::bit_cast<uint32_t>(*f));
        } else {
            out.push_back(static_cast<uint8_t>(EntryType::Text));
            PutUnits(out, key);
            PutUnits(out, std::get<std::u16string>(value));
        }
    }
    // Both values are taken before the trailer is appended. A checksum computed after writing the
    // length would cover four bytes too many, and decoding would reject the file. An empty map has
    // length 16 and gives 24 bytes in all.
    const auto length = static_cast<uint32_t>(out.size());
    const uint32_t crc = Crc32(out.data(), out.size());
    PutU32(out, length);
    PutU32(out, crc);
    return out;
}

DecodedPreferences DecodePreferences(const std::vector<uint8_t>& bytes) {
    // Also keeps the subtraction for body from wrapping and the reads at fixed offsets in range.
    if (bytes.size() < kHeaderSize + kTrailerSize) {
        return Fail("file is " + std::to_string(bytes.size()) + " bytes, too short for a header");
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        return Fail("not a preferences file (bad signature)");
    }
    const size_t body = bytes.size() - kTrailerSize;
    const uint32_t statedLength = ReadU32At(bytes, body);
    if (statedLength != body) {
        return Fail("length trailer says " + std::to_string(statedLength) + " bytes, file has " +
                    std::to_string(body) + " (truncated or extended)");
    }
    if (ReadU32At(bytes, body + 4) != Crc32(bytes.data(), body)) {
        return Fail("checksum mismatch (contents damaged)");
    }
    const uint32_t version = ReadU32At(bytes, 8);
    if (version != kVersion) {
        return Fail("unknown format version " + std::to_string(version));
    }
    const uint32_t count = ReadU32At(bytes, 12);

    DecodedPreferences result;
    Reader reader(bytes.data() + kHeaderSize, body - kHeaderSize);
    // The count sizes no allocation. One that is too high fails at the first read past the end;
    // one that is too low leaves bytes over for the check after the loop.
    for (uint32_t n = 0; n < count; ++n) {
        // Counted from the start of the file, so the first entry is reported at byte 16.
        const size_t at = kHeaderSize + reader.Offset();
        auto bad = [&](std::string_view what) {
            return Fail("entry " + std::to_string(n) + " at byte " + std::to_string(at) + ": " +
                        std::string(what));
        };
        uint8_t type = 0;
        std::u16string key;
        if (!reader.U8(type) || !reader.Units(key))
            return bad("key runs past the end");
        PreferenceValue value;
        switch (static_cast<EntryType>(type)) {
            case EntryType::Int: {
                uint32_t raw = 0;
                if (!reader.U32(raw))
                    return bad("value runs past the end");
                value = static_cast<int32_t>(raw);
                break;
            }
            case EntryType::Float: {
                uint32_t raw = 0;
                if (!reader.U32(raw))
                    return bad("value runs past the end");
                value = std::bit_cast<float>(raw);
                break;
            }
            case EntryType::Text: {
                std::u16string text;
                if (!reader.Units(text))
                    return bad("value runs past the end");
                value = std::move(text);
                break;
            }
            default:
                return bad("unknown entry type " + std::to_string(type));
        }
        // emplace leaves an existing key alone and returns false, so a repeated key is an error
        // instead of one value silently winning.
        if (!result.entries.emplace(std::move(key), std::move(value)).second) {
            return bad("duplicate key");
        }
    }
    if (reader.Remaining() != 0) {
        return Fail(std::to_string(reader.Remaining()) + " bytes left after " +
                    std::to_string(count) + " entries");
    }
    result.ok = true;
    return result;
}

}  // namespace engine
