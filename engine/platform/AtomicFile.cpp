/*
 * Replaces a file by way of a temporary one beside it. The steps run in a fixed order: write,
 * flush, close, rename, then flush the directory. A failure before the rename is complete removes
 * the temporary file, except for a simulated crash, which leaves it there.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Reads errno, so call it before anything else can overwrite the failing call's value.
std::string Describe(const char* step, const std::filesystem::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

// write(2) may write less than asked or be interrupted; loop until done or a real error.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool SyncDirectoryOf(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path directory = path.parent_path();
    // A bare file name such as "save" has no parent part; its directory is the current one.
    if (directory.empty())
        directory = ".";
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open directory", directory);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        error = Describe("cannot flush directory", directory);
    ::close(fd);
    return synced;
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appended rather than swapped for the extension, so "a.json" becomes "a.json.tmp" in the same
    // directory, where a rename needs no copying. The name is fixed, so two writers must not work
    // on one path at once.
    temporary += ".tmp";
    return temporary;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string& error, const std::optional<AtomicWriteFault>& fault) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    // O_TRUNC discards whatever an earlier interrupted write left under this name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("cannot create", temporary);
        return false;
    }
    // Callers build the message before this runs, so close and unlink cannot disturb the errno it
    // describes.
    auto giveUp = [&](std::string message) {
        ::close(fd);
        ::unlink(temporary.c_str());
        error = std::move(message);
        return false;
    };

    // A fault at or beyond the end of the data is ignored: with 10 bytes, afterBytes 9 triggers it
    // and 10 does not.
    if (fault && fault->afterBytes < bytes.size()) {
        if (!WriteAll(fd, bytes.data(), fault->afterBytes)) {
            return giveUp(Describe("cannot write", temporary));
        }
        if (fault->asCrash) {
            ::close(fd);
            error = "simulated crash while writing " + temporary.string();
            return false;
        }
        // The partial write succeeded, so errno is set by hand for Describe to report a full disk.
        errno = ENOSPC;
        return giveUp(Describe("cannot write", temporary));
    }

    if (!WriteAll(fd, bytes.data(), bytes.size()))
        return giveUp(Describe("cannot write", temporary));
    // Flushed before the rename; otherwise the new name could reach the disk ahead of the
    // contents.
    if (::fsync(fd) != 0)
        return giveUp(Describe("cannot flush", temporary));
    // Does not go through giveUp, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        error = Describe("cannot close", temporary);
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("cannot rename over", path);
        ::unlink(temporary.c_str());
        return false;
    }
    // The new contents are in place; a failure to flush the directory only means the rename
    // might not survive a power cut, which is still reported so the caller can retry.
    return SyncDirectoryOf(path, error);
}

}  // namespace engine
