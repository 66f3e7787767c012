#include "engine/platform/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

FileRead Failed(FileReadStatus status, std::string error) {
    FileRead result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes) {
    // Non-blocking, so that a pipe left at the path cannot hang the start; the descriptor is
    // checked to be a regular file before anything is read from it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return Failed(FileReadStatus::Missing, {});
        if (errno == EISDIR)
            return Failed(FileReadStatus::NotAFile, "it is a directory");
        return Failed(FileReadStatus::Unreadable, std::strerror(errno));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Failed(FileReadStatus::Unreadable, std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return Failed(FileReadStatus::NotAFile, "it is a directory");
    if (!S_ISREG(info.st_mode))
        return Failed(FileReadStatus::NotAFile, "it is not a regular file");

    FileRead result;
    result.size = static_cast<uint64_t>(info.st_size);
    if (result.size > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        return result;
    }
    // Read to the end rather than to the size seen: a file growing meanwhile still ends up
    // bounded, by the limit checked again below.
    result.bytes.reserve(static_cast<size_t>(result.size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failed(FileReadStatus::Unreadable, std::strerror(errno));
        }
        if (got == 0)
            break;
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
        if (result.bytes.size() > maxBytes) {
            result.size = result.bytes.size();
            result.bytes.clear();
            result.status = FileReadStatus::TooLarge;
            return result;
        }
    }
    result.size = result.bytes.size();
    result.status = FileReadStatus::Read;
    return result;
}

}  // namespace engine
