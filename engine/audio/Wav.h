#pragma once
// WAV files: RIFF/WAVE with PCM (8, 16, 24 or 32 bits) or 32-bit float samples, one or two
// channels. Reading checks every size against the file, so a truncated or hostile file gives an
// error instead of reading past its end.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Parses WAV bytes; `source` names the file in the error. Nothing on failure, with `error` set.
std::optional<AudioClip> ParseWav(std::string_view bytes, const std::string& source,
                                  std::string& error);
std::optional<AudioClip> ReadWav(const std::filesystem::path& file, std::string& error);
// Writes 16-bit PCM (the sound tools' output); false with `error` set on failure.
bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error);

}  // namespace engine
