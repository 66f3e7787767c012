#pragma once
// The bytes of the preferences file, and nothing else: no file system, no logging.
//
//   offset 0   "KFPREFS\0"                       8 bytes
//   offset 8   format version                    u32 (1)
//   offset 12  entry count                       u32
//   offset 16  entries, sorted by key:
//                type                            u8  (1 int, 2 float, 3 text)
//                key length in code units        u32, then the units (u16 each)
//                value   int:   i32 | float: IEEE-754 bits, u32 | text: u32 length, then units
//   trailer    byte length of everything above   u32
//              CRC-32 (IEEE) of everything above u32
//
// All numbers are little-endian. The length and checksum trailer makes any truncation or
// corruption detectable; the atomic replace of the file makes it unlikely in the first place,
// but a disk or a hand edit can still damage it. Float entries keep their exact bits, and text
// keeps its code units exactly, lone surrogates included.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int32_t, float, std::u16string>;
// Sorted, so that the same preferences always give the same bytes.
using PreferenceMap = std::map<std::u16string, PreferenceValue>;

std::vector<uint8_t> EncodePreferences(const PreferenceMap& entries);

struct DecodedPreferences {
    bool ok = false;
    std::string error;  // what is wrong and at which byte, when !ok
    PreferenceMap entries;
};
DecodedPreferences DecodePreferences(const std::vector<uint8_t>& bytes);

uint32_t Crc32(const uint8_t* data, size_t size);

}  // namespace engine
