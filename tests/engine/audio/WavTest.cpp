/*
 * The tests build WAV files in memory or on disk and check three ways to decode them: whole, in
 * slices, and as jobs on a preparation queue. Whole decoding is checked against known sample
 * values, and the other two must then match it bit for bit. Files with one fault each must be
 * refused with an error that names the file and the reason. The loading tests also check that a
 * clip, once loaded, is kept under its resource name. They change the global resource root and set
 * it again at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/core/Preparation.h"
#include "engine/core/Resources.h"

namespace {

// A WAV file assembled byte by byte, so each test can break exactly one thing.
struct WavBytes {
    // In the WAV format 1 means integer PCM and 3 means floating point.
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    // Added to the correct block size, so 0 gives a valid header.
    int blockAlignDelta = 0;
    // Raw sample bytes, already in the layout that format and bits describe.
    std::string data;
    bool withFormat = true;
    bool withData = true;
    int dataSizeDelta = 0;  // claims more data bytes than are there

    // Puts the chunks together first, since the RIFF header in front needs their total size. The
    // order is the unknown chunk, the format, then the data; either of the last two can be left
    // out.
    std::string Build() const {
        std::string chunks;
        // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
        auto u32 = [](std::string& out, uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [](std::string& out, uint16_t v) {
            out.push_back(static_cast<char>(v & 0xFF));
            out.push_back(static_cast<char>(v >> 8));
        };
        // An unknown chunk with an odd size first: readers must skip it and its pad byte.
        chunks += "LIST";
        u32(chunks, 3);
        chunks += "abc";
        chunks.push_back('\0');
        if (withFormat) {
            chunks += "fmt ";
            u32(chunks, 16);
            u16(chunks, format);
            u16(chunks, channels);
            u32(chunks, rate);
            // Bytes per second: the default mono 16-bit format at 22050 Hz gives 44100.
            u32(chunks, rate * channels * bits / 8);
            u16(chunks, static_cast<uint16_t>(channels * bits / 8 + blockAlignDelta));
            u16(chunks, bits);
        }
        if (withData) {
            chunks += "data";
            // Only the stated size is changed; the bytes that follow stay the same. The sum is
            // made in signed numbers so that the delta could also be negative.
            u32(chunks, static_cast<uint32_t>(static_cast<int>(data.size()) + dataSizeDelta));
            chunks += data;
        }
        std::string file = "RIFF";
        // The RIFF size covers the word WAVE and the chunks, but not the eight bytes before them.
        // It is taken from the real length, so a false data size stays the only fault in the file.
        u32(file, static_cast<uint32_t>(4 + chunks.size()));
        return file + "WAVE" + chunks;
    }
};

// Sample values as 16-bit little-endian bytes; -32768, for example, becomes 00 80.
std::string Int16s(std::initializer_list<int16_t> values) {
    std::string out;
    for (int16_t v : values) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    return out;
}

TEST(WavTest, ReadsEverySupportedSampleFormat) {
    struct Case {
        const char* what;
        uint16_t format, bits;
        std::string data;
        float first, second;
    };
    float half = 0.5f;
    // Two floats of four bytes each, copied in the machine's own byte order, which is the file's
    // order on a little-endian machine.
    std::string floats(8, '\0');
    std::memcpy(floats.data(), &half, 4);
    const float minusOne = -1.0f;
    std::memcpy(floats.data() + 4, &minusOne, 4);
    // Each case encodes 0.5 and then -1. Eight-bit samples are unsigned around 128, so 0xC0 gives
    // (192 - 128) / 128 = 0.5 and 0 gives -1; the wider ones are signed, so 24-bit 0x400000 is
    // half of 0x800000. The strings with zero bytes need their length given, or they would end at
    // the first zero.
    const Case cases[] = {
        {"8-bit", 1, 8, std::string{static_cast<char>(0xC0), static_cast<char>(0x00)}, 0.5f, -1.0f},
        {"16-bit", 1, 16, Int16s({16384, -32768}), 0.5f, -1.0f},
        {"24-bit", 1, 24, std::string("\x00\x00\x40\x00\x00\x80", 6), 0.5f, -1.0f},
        {"32-bit", 1, 32, std::string("\x00\x00\x00\x40\x00\x00\x00\x80", 8), 0.5f, -1.0f},
        {"float", 3, 32, floats, 0.5f, -1.0f},
    };
    for (const Case& c : cases) {
        WavBytes wav;
        wav.format = c.format;
        wav.bits = c.bits;
        wav.data = c.data;
        std::string error;
        auto clip = engine::ParseWav(wav.Build(), "test.wav", error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->sampleRate, 22050) << c.what;
        ASSERT_EQ(clip->frames(), 2u) << c.what;
        EXPECT_NEAR((*clip->samples)[0], c.first, 1e-4f) << c.what;
        EXPECT_NEAR((*clip->samples)[1], c.second, 1e-4f) << c.what;
    }
}

// The samples of a decoding sliced anywhere, mid-frame included, bit for bit those of one decode.
std::vector<float> DecodedInSlices(std::optional<engine::WavDecoding> decoding, size_t slice,
                                   size_t& slices) {
    // Counting starts at 1 because the call that returns false has still decoded the last slice.
    // The decoding passed in must hold a value, as it is used unchecked.
    slices = 1;
    while (decoding->DecodeSlice(slice)) ++slices;
    return *decoding->Finish().samples;
}

// Bytes are compared rather than values because noise read as floats can contain NaN, which never
// equals itself.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// The loading screens decode the music a slice a frame: every format, cut in slices of any size,
// gives exactly the samples of decoding it whole, and so does the shipped music.
TEST(WavTest, SlicedDecodingGivesTheSamplesOfTheWholeDecode) {
    std::string noise;
    // 6006 bytes are 1001 whole stereo frames at 24 bits, but at 16 and 32 bits they end inside a
    // frame, so the cut-off tail is covered too.
    for (uint32_t i = 0, h = 1; i < 6 * 1001; ++i) {
        // A fixed generator gives the same noise on every run. The top byte is used because the
        // low bits of such a generator repeat after a short cycle.
        h = h * 1664525u + 1013904223u;
        noise.push_back(static_cast<char>(h >> 24));
    }
    for (const auto& [format, bits] : {std::pair<uint16_t, uint16_t>{1, 8}, {1, 16}, {1, 24},
                                       {1, 32}, {3, 32}}) {
        WavBytes wav;
        wav.format = format;
        wav.bits = bits;
        wav.channels = 2;
        wav.data = noise;
        std::string error;
        const auto whole = engine::ParseWav(wav.Build(), "noise.wav", error);
        ASSERT_TRUE(whole) << bits << "-bit: " << error;
        // Slices of 1 and 7 samples cut stereo frames in two; the last size does everything in one
        // slice.
        for (const size_t slice : {size_t{1}, size_t{7}, size_t{1000}, whole->samples->size()}) {
            size_t slices = 0;
            const auto sliced = DecodedInSlices(
                engine::WavDecoding::Start(wav.Build(), "noise.wav", error), slice, slices);
            EXPECT_TRUE(SameBits(sliced, *whole->samples)) << bits << "-bit in slices of " << slice;
            // The slice count is rounded up: 2002 samples in slices of 1000 take 3.
            EXPECT_EQ(slices, (whole->samples->size() + slice - 1) / slice);
        }
    }
    const auto music = std::filesystem::path(KNOTFALL_ASSETS_DIR) / "Sounds" / "BackgroundMusic.wav";
    std::string error;
    const auto whole = engine::ReadWav(music, error);
    ASSERT_TRUE(whole) << error;
    size_t slices = 0;
    const auto sliced = DecodedInSlices(engine::WavDecoding::Open(music, error),
                                        engine::AudioClip::kSamplesPerSlice, slices);
    EXPECT_TRUE(SameBits(sliced, *whole->samples));
    EXPECT_GE(slices, 8u) << "the music is decoded over several loading frames";
}

TEST(WavTest, MalformedFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        // Changes one field of an otherwise valid file before it is built.
        std::function<void(WavBytes&)> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"claims more data than it has", [](WavBytes& w) { w.dataSizeDelta = 1000; },
         "past the end of the file"},
        {"no format", [](WavBytes& w) { w.withFormat = false; }, "no format chunk"},
        {"no data", [](WavBytes& w) { w.withData = false; }, "no data chunk"},
        {"compressed", [](WavBytes& w) { w.format = 2; }, "is not PCM or float"},
        {"surround", [](WavBytes& w) { w.channels = 6; }, "6 channels"},
        {"12-bit", [](WavBytes& w) { w.bits = 12; }, "12-bit PCM"},
        {"no rate", [](WavBytes& w) { w.rate = 0; }, "sample rate 0"},
        {"bad block size", [](WavBytes& w) { w.blockAlignDelta = 1; }, "block size 3"},
    };
    for (const Case& c : cases) {
        WavBytes wav;
        // Eight bytes of mono 16-bit data. The correct block size is 2, so the bad one reads as 3
        // in its message.
        wav.data = Int16s({1, 2, 3, 4});
        c.spoil(wav);
        std::string error;
        EXPECT_FALSE(engine::ParseWav(wav.Build(), "Sounds/pop.wav", error)) << c.what;
        EXPECT_NE(error.find("Sounds/pop.wav: "), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(engine::ParseWav("RIFF", "short.wav", error));
    EXPECT_NE(error.find("not a RIFF/WAVE file"), std::string::npos);
    // A cut-off last frame is dropped rather than read half.
    WavBytes odd;
    odd.channels = 2;
    // Six bytes, while a stereo 16-bit frame takes four: one full frame and half of another.
    odd.data = Int16s({1, 2, 3});
    auto clip = engine::ParseWav(odd.Build(), "odd.wav", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), 1u);
}

TEST(WavTest, WrittenClipsReadBackAndLoadByResourceName) {
    const auto root = std::filesystem::path(testing::TempDir()) / "wav-assets";
    std::filesystem::create_directories(root / "Sounds");
    engine::AudioClip clip;
    clip.sampleRate = 44100;
    clip.channels = 2;
    clip.samples =
        std::make_shared<std::vector<float>>(std::vector<float>{0.0f, 0.25f, -0.5f, 1.0f});
    std::string error;
    ASSERT_TRUE(engine::WriteWav(root / "Sounds" / "Pop.wav", clip, error)) << error;
    {
        // The inner block closes the stream, so the bytes are on disk before the clip is loaded.
        std::ofstream broken(root / "Sounds" / "Broken.wav", std::ios::binary);
        broken << "RIFF....WAVEjunk";
    }

    engine::Resources::SetRoot(root);
    const engine::AudioClip* loaded = engine::AudioClip::Load("Sounds/Pop");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "Sounds/Pop");
    EXPECT_EQ(loaded->sampleRate, 44100);
    EXPECT_EQ(loaded->channels, 2);
    ASSERT_EQ(loaded->samples->size(), 4u);
    // Allows for one step of a 16-bit sample, the rounding that writing may bring.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR((*loaded->samples)[i], (*clip.samples)[i], 1.0f / 32767.0f);
    // The same pointer shows that the second call returned the kept clip and did not read the file
    // again.
    EXPECT_EQ(engine::AudioClip::Load("Sounds/Pop"), loaded);  // kept

    engine::LogCapture log;
    EXPECT_EQ(engine::AudioClip::Load("Sounds/Broken"), nullptr);
    EXPECT_EQ(engine::AudioClip::Load("Sounds/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.wav: no format chunk"));
    EXPECT_TRUE(log.Contains("Missing.wav: missing or unreadable"));
    engine::Resources::SetRoot("assets");
}

// Queued on the preparation queue, a long clip is read on one job and decoded a slice a job, then
// kept as Load keeps it; a clip asked for before its jobs are done is decoded there, once, and
// the jobs left stop. A malformed file gives one error and null, as Load does.
TEST(WavTest, QueuedClipsAreDecodedASliceAJobAndKeptAsLoadKeepsThem) {
    const auto root = std::filesystem::path(testing::TempDir()) / "wav-queued";
    std::filesystem::create_directories(root / "Sounds");
    // Five samples more than three slices, so a short fourth slice is needed.
    auto samples = std::make_shared<std::vector<float>>(3 * engine::AudioClip::kSamplesPerSlice + 5);
    for (size_t i = 0; i < samples->size(); ++i)
        (*samples)[i] = static_cast<float>(i % 200) / 100.0f - 1.0f;
    engine::AudioClip clip;
    clip.samples = samples;
    std::string error;
    ASSERT_TRUE(engine::WriteWav(root / "Sounds" / "Long.wav", clip, error)) << error;
    ASSERT_TRUE(engine::WriteWav(root / "Sounds" / "Early.wav", clip, error)) << error;
    {
        std::ofstream broken(root / "Sounds" / "Broken.wav", std::ios::binary);
        broken << "RIFF....WAVEjunk";
    }
    engine::Resources::SetRoot(root);
    // The reference is read back from the file rather than taken from the samples above, because
    // writing rounds them and the comparison is exact.
    const auto expected = engine::ReadWav(root / "Sounds" / "Long.wav", error);
    ASSERT_TRUE(expected) << error;

    engine::Preparation queue;
    engine::AudioClip::QueueLoad("Sounds/Long", queue);
    size_t jobs = 0;
    while (queue.RunNext()) {
        ++jobs;
        // The clip must not be found in the cache while any of its jobs is still to come; it
        // appears with the last one.
        EXPECT_EQ(engine::Resources::Cached<engine::AudioClip>("Sounds/Long"), queue.pending() == 0);
    }
    EXPECT_EQ(jobs, 1u + 4u) << "read, then four slices";
    const engine::AudioClip* loaded = engine::AudioClip::Load("Sounds/Long");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "Sounds/Long");
    EXPECT_TRUE(SameBits(*loaded->samples, *expected->samples));

    engine::AudioClip::QueueLoad("Sounds/Early", queue);
    // These two jobs read the file and decode the first slice, so Load meets a clip that is only
    // partly decoded.
    queue.RunNext();
    queue.RunNext();
    const engine::AudioClip* early = engine::AudioClip::Load("Sounds/Early");
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(SameBits(*early->samples, *expected->samples));
    // One job was still queued when Load finished the clip. It runs, finds nothing to do and
    // queues no other, which leaves the queue empty.
    EXPECT_TRUE(queue.RunNext());
    EXPECT_EQ(queue.pending(), 0u) << "the slices left stop";
    // Still the same pointer, so the leftover job did not replace the clip that callers may
    // already hold.
    EXPECT_EQ(engine::AudioClip::Load("Sounds/Early"), early);

    engine::LogCapture log;
    engine::AudioClip::QueueLoad("Sounds/Broken", queue);
    // Runs until the queue is empty, so the error below comes from the queued jobs and not from
    // the Load after them.
    while (queue.RunNext()) {
    }
    EXPECT_TRUE(log.Contains("Broken.wav: no format chunk"));
    EXPECT_EQ(engine::AudioClip::Load("Sounds/Broken"), nullptr);
    engine::Resources::SetRoot("assets");
}

}  // namespace
