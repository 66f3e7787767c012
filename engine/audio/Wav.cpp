/*
 * Reads WAV files into float samples, writes clips back as 16-bit files, and loads named clips for
 * the game. Start checks the header and only notes where the samples lie; DecodeSlice then
 * converts them piece by piece, and Finish converts what remains and gives up the clip.
 * AudioClip::Load does this in one go, while QueueLoad spreads it over jobs that share one
 * decoding. Both end in KeepClip, which stores the result, or its absence, under the resource
 * name.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preparation.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Far above any real recording rate; a header claiming more is not believed.
constexpr uint32_t kMaxSampleRate = 384000;

uint32_t U32(const char* p) {
    uint32_t v = 0;
    // Builds the little-endian value from its highest byte down, whatever the machine's byte
    // order: 44 AC 00 00 in hex gives 44100. The unsigned cast stops bytes above 127 from
    // spreading their sign.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[i]);
    return v;
}
uint16_t U16(const char* p) {
    return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8));
}

float FloatSample(const char* p) {
    float f = 0.0f;
    uint32_t raw = U32(p);
    std::memcpy(&f, &raw, sizeof f);
    // NaN and infinity become silence, since one such sample would spoil everything mixed with it.
    return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
}
float Pcm8Sample(const char* p) {
    // Samples of 8 bits are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 about
    // 0.992.
    return (static_cast<float>(static_cast<uint8_t>(p[0])) - 128.0f) / 128.0f;
}
float Pcm16Sample(const char* p) {
    return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
}
float Pcm24Sample(const char* p) {
    // Only the top byte is signed, and it carries the sign of the whole: FF FF FF gives 255 +
    // 65280 - 65536 = -1.
    int32_t v = static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8) |
                (static_cast<int8_t>(p[2]) * 65536);
    return static_cast<float>(v) / 8388608.0f;
}
float Pcm32Sample(const char* p) {
    return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
}

// One loop per sample format, the format chosen once: a clip of music is most of a megabyte of
// samples, decoded while a loading screen is up, and a choice made per sample made that a
// dropped frame.
template <size_t Bytes, float (*Read)(const char*)>
void DecodeSamples(const char* data, float* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = Read(data + i * Bytes);
}

void DecodeSamples(const char* data, int bits, bool isFloat, float* out, size_t count) {
    if (isFloat)
        return DecodeSamples<4, FloatSample>(data, out, count);
    switch (bits) {
        case 8:
            return DecodeSamples<1, Pcm8Sample>(data, out, count);
        case 16:
            return DecodeSamples<2, Pcm16Sample>(data, out, count);
        case 24:
            return DecodeSamples<3, Pcm24Sample>(data, out, count);
        // This is the 32-bit case; Start lets no other width through.
        default:
            return DecodeSamples<4, Pcm32Sample>(data, out, count);
    }
}

}  // namespace

std::optional<AudioClip> ParseWav(std::string_view bytes, const std::string& source,
                                  std::string& error) {
    // The bytes are copied because a decoding owns its data and may outlive the caller's view.
    std::optional<WavDecoding> decoding = WavDecoding::Start(std::string(bytes), source, error);
    if (!decoding)
        return std::nullopt;
    return decoding->Finish();
}

std::optional<WavDecoding> WavDecoding::Start(std::string file, const std::string& source,
                                              std::string& error) {
    // This view points into `file`, so the string must not be moved until the last use of the view
    // below.
    const std::string_view bytes = file;
    auto fail = [&](const std::string& what) {
        error = source + ": " + what;
        return std::nullopt;
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return fail("not a RIFF/WAVE file");
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    std::string_view data;
    bool haveData = false;
    size_t at = 12;
    // A chunk header takes 8 bytes; a shorter remainder at the end of the file is ignored.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = U32(bytes.data() + at + 4);
        const size_t body = at + 8;
        // The loop condition ensures that body is within the file, so the subtraction cannot wrap,
        // as adding a huge size to an offset might.
        if (size > bytes.size() - body)
            return fail("chunk \"" + std::string(id) + "\" at byte " + std::to_string(at) +
                        " claims " + std::to_string(size) + " bytes, past the end of the file");
        if (id == "fmt ") {
            if (size < 16)
                return fail("the format chunk is " + std::to_string(size) +
                            " bytes, expected 16 or more");
            const char* f = bytes.data() + body;
            format = U16(f);
            channels = U16(f + 2);
            rate = U32(f + 4);
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            if (format == kFormatExtensible) {
                if (size < 40)
                    return fail("the extensible format chunk is too short");
                format = U16(f + 24);  // the sub-format GUID starts with the plain format code
            }
            haveFormat = true;
        } else if (id == "data") {
            // Chunks may come in any order, as the format is checked after the loop. If there are
            // several data chunks, the last one counts.
            data = bytes.substr(body, size);
            haveData = true;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    if (!haveFormat)
        return fail("no format chunk");
    if (!haveData)
        return fail("no data chunk");
    const bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat)
        return fail("sample format " + std::to_string(format) + " is not PCM or float");
    if (channels != 1 && channels != 2)
        return fail(std::to_string(channels) + " channels; only mono and stereo are played");
    if (rate == 0 || rate > kMaxSampleRate)
        return fail("sample rate " + std::to_string(rate) + " is out of range");
    if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return fail(std::to_string(bits) + "-bit " + (isFloat ? "float" : "PCM") +
                    " samples are not supported");
    const size_t bytesPerSample = bits / 8;
    // The decoder steps by bytesPerSample alone, so samples must be tightly packed: 24-bit stereo
    // needs a block of 6 bytes.
    if (blockAlign != bytesPerSample * channels)
        return fail("block size " + std::to_string(blockAlign) + " does not match " +
                    std::to_string(channels) + " channels of " + std::to_string(bits) + " bits");

    WavDecoding decoding;
    decoding.clip_.sampleRate = static_cast<int>(rate);
    decoding.clip_.channels = channels;
    decoding.bits_ = bits;
    decoding.isFloat_ = isFloat;
    // Kept as an offset, not a pointer, because moving the string may move its characters.
    decoding.dataAt_ = static_cast<size_t>(data.data() - bytes.data());
    // Whole frames only.
    decoding.total_ = data.size() / bytesPerSample / channels * channels;
    decoding.samples_ = std::make_shared<std::vector<float>>();
    // Room for the whole clip is taken once, so no slice has to copy the samples decoded before
    // it.
    decoding.samples_->reserve(decoding.total_);
    decoding.bytes_ = std::move(file);
    return decoding;
}

bool WavDecoding::DecodeSlice(size_t samples) {
    // The number of samples decoded so far is the only record of progress. With 10 in total and
    // slices of 4, the calls decode 4, 4 and 2 and return true, true and false.
    const size_t at = samples_->size();
    const size_t count = std::min(samples, total_ - at);
    samples_->resize(at + count);
    DecodeSamples(bytes_.data() + dataAt_ + at * (bits_ / 8), bits_, isFloat_,
                  samples_->data() + at, count);
    return samples_->size() < total_;
}

AudioClip WavDecoding::Finish() {
    // Asking for the total is enough after any number of slices, since DecodeSlice cuts the count
    // to what is left.
    DecodeSlice(total_);
    // The file's bytes are released before the clip is handed on. With samples_ moved out below,
    // neither DecodeSlice nor Finish may be called again.
    bytes_ = {};
    AudioClip clip = std::move(clip_);
    clip.samples = std::move(samples_);
    return clip;
}

std::optional<WavDecoding> WavDecoding::Open(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": missing or unreadable";
        return std::nullopt;
    }
    // Read whole, in one call: a clip of music is megabytes.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // A failed tellg gives -1, which must not become a huge allocation; the next check reports it.
    // An empty file passes that check and is refused by Start.
    std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size < 0 || !in.read(bytes.data(), size)) {
        error = file.string() + ": unreadable";
        return std::nullopt;
    }
    std::optional<WavDecoding> decoding = Start(std::move(bytes), file.string(), error);
    // The file name without folder or extension; KeepClip replaces it with the full resource name.
    if (decoding)
        decoding->clip_.name = file.stem().string();
    return decoding;
}

std::optional<AudioClip> ReadWav(const std::filesystem::path& file, std::string& error) {
    std::optional<WavDecoding> decoding = WavDecoding::Open(file, error);
    if (!decoding)
        return std::nullopt;
    return decoding->Finish();
}

bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) {
        error = file.string() + ": a clip needs one or two channels and a sample rate";
        return false;
    }
    // Two bytes are written for each sample, with the channels already interleaved in the clip.
    const auto dataBytes = static_cast<uint32_t>(clip.samples->size() * 2);
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(kFormatPcm);
    u16(static_cast<uint16_t>(clip.channels));
    u32(static_cast<uint32_t>(clip.sampleRate));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    u32(static_cast<uint32_t>(clip.sampleRate * clip.channels * 2));
    u16(static_cast<uint16_t>(clip.channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    for (float s : *clip.samples) {
        // Clamping comes first so that the result fits 16 bits: 1.0 gives 32767, -1.0 gives -32767
        // and 0.5 rounds to 16384.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<uint16_t>(v));
    }
    std::ofstream stream(file, std::ios::binary);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Also catches a file that could not be opened, because the write then leaves the stream
    // failed.
    if (!stream) {
        error = file.string() + ": could not be written";
        return false;
    }
    return true;
}

namespace {

// The decoding of a clip's file by its resource name; nothing, with one error naming the file,
// when it is missing or malformed.
std::optional<WavDecoding> OpenClip(std::string_view name) {
    std::string error;
    std::optional<WavDecoding> decoding =
        WavDecoding::Open(Resources::PathOf(std::string(name) + ".wav"), error);
    if (!decoding)
        Log::Error("sound " + error);
    return decoding;
}

// Keeps the clip of `decoding` (or that it is missing) under `name`, as Load keeps it.
const AudioClip* KeepClip(std::string_view name, std::optional<WavDecoding>& decoding) {
    // The loader finishes the decoding, which uses it up, so `decoding` must not be read again
    // afterwards.
    return Resources::Load<AudioClip>(name, [&](std::string_view n) -> std::unique_ptr<AudioClip> {
        if (!decoding)
            return nullptr;
        auto clip = std::make_unique<AudioClip>(decoding->Finish());
        clip->name = std::string(n);
        return clip;
    });
}

// A slice of the clip's samples decoded a job: the job queues itself again until none is left,
// then keeps the clip. A clip loaded meanwhile (asked for before the loading screens were done)
// ends it.
struct DecodeClipSlice {
    std::string name;
    // The job is copied each time it is queued again; the shared pointer lets the copies continue
    // one decoding rather than each starting from its own.
    std::shared_ptr<std::optional<WavDecoding>> decoding;
    Preparation* queue;

    void operator()() const {
        if (Resources::Cached<AudioClip>(name))
            return;
        // An empty decoding, from a file that failed to open or parse, goes straight to KeepClip.
        // When the last slice returns false, the samples are complete and Finish has nothing left
        // to convert.
        if (*decoding && (*decoding)->DecodeSlice(AudioClip::kSamplesPerSlice))
            queue->Continue(*this);
        else
            KeepClip(name, *decoding);
    }
};

}  // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    // No file is opened for a cached or refused name; Resources::Load gets a loader that yields
    // nothing.
    if (Resources::Cached<AudioClip>(name) || !Resources::AdmitsName(name))
        return Resources::Load<AudioClip>(name, [](std::string_view) { return nullptr; });
    std::optional<WavDecoding> decoding = OpenClip(name);
    return KeepClip(name, decoding);
}

void AudioClip::QueueLoad(std::string name, Preparation& queue) {
    // The job holds its own copy of the name but only a reference to the queue, which must still
    // exist when the job runs.
    queue.Add([name = std::move(name), &queue] {
        // Tested when the job runs, not when it is queued, so a clip loaded in between is not read
        // a second time.
        if (Resources::Cached<AudioClip>(name) || !Resources::AdmitsName(name)) {
            Load(name);
            return;
        }
        // The file read and checked here, its samples on the jobs after.
        queue.Continue(DecodeClipSlice{
            name, std::make_shared<std::optional<WavDecoding>>(OpenClip(name)), &queue});
    });
}

}  // namespace engine
