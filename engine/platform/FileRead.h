#pragma once
// Reading a whole small file that the game itself wrote (the preferences), telling apart the ways
// it can fail: a missing file is a first start, something in the way or a file the game may not
// read is the device's problem and no reason to throw progress away, and a file far larger than
// the game ever writes is damage, found out from its size before a byte of it is read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class FileReadStatus {
    Read,        // `bytes` holds the whole file
    Missing,     // nothing at the path
    NotAFile,    // a directory (or a device, a pipe...) stands at the path
    TooLarge,    // a regular file of more than the limit; nothing was read
    Unreadable,  // it is there but could not be opened or read (permissions, I/O error)
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Missing;
    std::vector<uint8_t> bytes;
    uint64_t size = 0;  // the file's size, for TooLarge
    std::string error;  // the system's reason, for NotAFile and Unreadable
};

FileRead ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes);

}  // namespace engine
