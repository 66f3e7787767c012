// The shipped sound table, its clips and the view templates' buttons, as the game loads them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "casual/sounds/SoundsData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = KNOTFALL_ASSETS_DIR;

class ShippedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Clear();
        engine::Resources::SetRoot(kAssets);
    }
};

double Rms(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

TEST_F(ShippedSoundsTest, EverySoundTheGamePlaysHasAClipThatLoads) {
    engine::LogCapture log;
    const SoundsData* data = SoundsData::Load();
    ASSERT_NE(data, nullptr);
    for (SoundType type : {SoundType::ButtonClick, SoundType::PinSelect, SoundType::PinDeselect,
                           SoundType::RopeClear, SoundType::CoinCollect, SoundType::LevelComplete,
                           SoundType::LevelFail, SoundType::Confetti, SoundType::Star,
                           SoundType::MenuOpen, SoundType::Swipe, SoundType::BackgroundMusic}) {
        const engine::AudioClip* clip = data->Clip(type);
        ASSERT_NE(clip, nullptr) << SoundTypeName(type);
        EXPECT_GT(clip->length(), 0.05) << SoundTypeName(type);
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(ShippedSoundsTest, TheMusicLoopsForHalfAMinuteWithoutASeam) {
    const engine::AudioClip* music = SoundsData::Load()->Clip(SoundType::BackgroundMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->length(), 30.0);
    const std::vector<float>& s = *music->samples;
    // From the last sample to the first, the wave moves no more than it does anywhere inside.
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    // Nor does it fade in or out at the seam: its first and last tenths of a second are about as
    // loud as the same places of a bar in the middle.
    const auto tenth = static_cast<size_t>(music->sampleRate / 10);
    const size_t middle = s.size() / 2;
    const double start = Rms(s, 0, tenth), end = Rms(s, s.size() - tenth, tenth);
    EXPECT_NEAR(20.0 * std::log10(start / Rms(s, middle, tenth)), 0.0, 6.0);
    EXPECT_NEAR(20.0 * std::log10(end / Rms(s, middle - tenth, tenth)), 0.0, 6.0);
}

TEST_F(ShippedSoundsTest, TheWholeSetStaysSmall) {
    uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "Sounds")) bytes += entry.file_size();
    EXPECT_LT(bytes, 3u * 1024 * 1024);
}

TEST_F(ShippedSoundsTest, AFaultyRecordIsReportedWithItsPathAndLeftOut) {
    const nlohmann::json table = nlohmann::json::parse(R"({
        "m_SoundEffectArray": [
            {"type": "PinSelect", "clip": "Sounds/PinSelect"},
            {"type": "NoSuchSound", "clip": "Sounds/PinSelect"},
            {"type": "RopeClear", "clip": "Sounds/Missing"},
            {"clip": "Sounds/Star"}],
        "m_MultiSoundEffectArray": [
            {"type": 17, "clip": ["Sounds/Swipe", 5]},
            {"type": "Star", "clip": "Sounds/Star"}]})");
    engine::LogCapture log;
    const SoundsData data =
        SoundsData::Read(engine::FieldReader(table, "Sounds.json", "", nullptr));
    ASSERT_EQ(data.m_SoundEffectArray.size(), 1u);
    EXPECT_EQ(data.m_SoundEffectArray[0].type, SoundType::PinSelect);
    ASSERT_EQ(data.m_MultiSoundEffectArray.size(), 1u);
    EXPECT_EQ(data.m_MultiSoundEffectArray[0].type, SoundType::Swipe);
    EXPECT_EQ(data.m_MultiSoundEffectArray[0].clip.size(), 1u);
    for (const char* expected :
         {"Sounds.json: /m_SoundEffectArray/1/type: expected a sound type",
          "Sounds/Missing.wav: missing or unreadable",
          "Sounds.json: /m_SoundEffectArray/2/clip: expected the name of a sound",
          "Sounds.json: /m_SoundEffectArray/3/type: expected the record's sound type",
          "Sounds.json: /m_MultiSoundEffectArray/0/clip/1: expected a text",
          "Sounds.json: /m_MultiSoundEffectArray/1/clip: expected an array"})
        EXPECT_TRUE(log.Contains(expected)) << expected;
}

// Every button a player can press makes its sound: each object with a Button in the view
// templates (and the pieces and UI templates that screens are built from) carries PlaySfxOnClick
// beside it. A new view's buttons need the one line
// {"type": "PlaySfxOnClick"} (with "soundType" when the button has a sound of its own).
void ExpectSoundOnEveryButton(const nlohmann::json& object, const std::string& where) {
    bool button = false, sound = false;
    for (const nlohmann::json& c : object.value("components", nlohmann::json::array())) {
        button |= c.value("type", "") == "Button";
        sound |= c.value("type", "") == "PlaySfxOnClick";
    }
    EXPECT_TRUE(!button || sound) << where << " has a Button without PlaySfxOnClick";
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
        ExpectSoundOnEveryButton(child, where + "/" + child.value("name", "?"));
}

TEST_F(ShippedSoundsTest, EveryButtonOfEveryViewPlaysItsSound) {
    int templates = 0;
    for (const char* folder : {"views", "pieces", "ui"}) {
        for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path());
            ExpectSoundOnEveryButton(nlohmann::json::parse(in),
                                     std::string(folder) + "/" + entry.path().filename().string());
            ++templates;
        }
    }
    EXPECT_GT(templates, 0);
}

}  // namespace
