#pragma once
// WAV files: RIFF/WAVE with PCM (8, 16, 24 or 32 bits) or 32-bit float samples, one or two
// channels. Reading checks every size against the file, so a truncated or hostile file gives an
// error instead of reading past its end.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A WAV file's samples decoded a slice at a time, so that a long clip (the music, most of a
// megabyte of samples) can be decoded over several loading frames. The header is read and
// checked first; the samples come out as decoding them in one go would give them.
class WavDecoding {
public:
    // Checks WAV bytes (`source` names the file in the error); nothing on failure, with `error`.
    static std::optional<WavDecoding> Start(std::string bytes, const std::string& source,
                                            std::string& error);
    // Reads and checks a file.
    static std::optional<WavDecoding> Open(const std::filesystem::path& file, std::string& error);
    // Decodes the next `samples` samples (interleaved channels count one each); whether any are
    // left after them.
    bool DecodeSlice(size_t samples);
    // The clip, its samples decoded to the end; the decoding is used up.
    AudioClip Finish();

private:
    WavDecoding() = default;
    std::string bytes_;
    size_t dataAt_ = 0;  // where the samples start in bytes_
    size_t total_ = 0;   // samples in whole frames
    int bits_ = 16;
    bool isFloat_ = false;
    AudioClip clip_;
    std::shared_ptr<std::vector<float>> samples_;
};

// Parses WAV bytes; `source` names the file in the error. Nothing on failure, with `error` set.
std::optional<AudioClip> ParseWav(std::string_view bytes, const std::string& source,
                                  std::string& error);
std::optional<AudioClip> ReadWav(const std::filesystem::path& file, std::string& error);
// Writes 16-bit PCM (the sound tools' output); false with `error` set on failure.
bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error);

}  // namespace engine
