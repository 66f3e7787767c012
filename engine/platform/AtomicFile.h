#pragma once
// Replacing a file so that a crash or power cut at any instant leaves either the old contents or
// the new, never a mixture: write a temporary file beside it, flush it to disk, rename it over the
// old one (atomic on POSIX file systems) and flush the directory so the rename itself is durable.
//
// A crash before the rename leaves the temporary file behind; TemporaryPathFor names it so that
// the next start can remove it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Fault injection for tests: stop after writing `afterBytes` bytes of the temporary file, either
// as a failed write (cleans up and reports the error) or as a crash (returns at once and leaves
// the partial temporary file behind, exactly as a killed process would).
struct AtomicWriteFault {
    size_t afterBytes = 0;
    bool asCrash = false;
};

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Returns false and sets `error` (naming the path and the failing step) when the file could not
// be replaced; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string& error, const std::optional<AtomicWriteFault>& fault = {});

}  // namespace engine
