#pragma once
// A headless engine with an in-memory store and a small sound table of its own (short clips of
// known length written into a temporary assets folder), the sounds controller and the haptics
// controller in the scene, and the first half second run so that the rope sound's and the tap's
// gaps have passed.

#include <fstream>
#include <string>

#include "casual/sounds/SoundsController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Wav.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "kit/haptics/HapticsController.h"
#include "support/EngineFixture.h"
#include "support/TemporaryDirectory.h"

namespace sounds_testing {

// Clip lengths at pitch 1.
constexpr double kEffectSeconds = 0.25;
constexpr double kMusicSeconds = 1.0;

class SoundsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        WriteClip("Effect", kEffectSeconds);
        WriteClip("Music", kMusicSeconds);
        WriteClip("SwipeA", kEffectSeconds);
        WriteClip("SwipeB", kEffectSeconds);
        std::ofstream(assets / "Sounds.json") << R"({
            "m_SoundEffectArray": [
                {"type": "ButtonClick", "clip": "Sounds/Effect"},
                {"type": "PinSelect", "clip": "Sounds/Effect"},
                {"type": "PinDeselect", "clip": "Sounds/Effect"},
                {"type": "RopeClear", "clip": "Sounds/Effect"},
                {"type": "Star", "clip": "Sounds/Effect"},
                {"type": "CoinCollect", "clip": "Sounds/Effect"},
                {"type": "MenuOpen", "clip": "Sounds/Effect"},
                {"type": "BackgroundMusic", "clip": "Sounds/Music"}],
            "m_MultiSoundEffectArray": [
                {"type": "Swipe", "clip": ["Sounds/SwipeA", "Sounds/SwipeB"]}]})";
        engine::Resources::Clear();
        engine::Resources::SetRoot(assets.path());
        engine::Haptics::ClearRecord();
        engine::GameObject& root = engine::GameObject::Create("Sounds");
        controller = &root.AddComponent<SoundsController>();
        engine::GameObject::Create("Haptics").AddComponent<HapticsController>();
        RunSeconds(0.5);
    }
    void TearDown() override {
        engine::Resources::Clear();
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        engine::Preferences::SetCurrent(nullptr);
        engine::Haptics::ClearRecord();
    }

    void WriteClip(const std::string& name, double seconds) {
        std::filesystem::create_directories(assets / "Sounds");
        engine::AudioClip clip;
        clip.samples = std::make_shared<std::vector<float>>(
            static_cast<size_t>(seconds * clip.sampleRate), 0.25f);
        std::string error;
        ASSERT_TRUE(engine::WriteWav(assets / ("Sounds/" + name + ".wav"), clip, error)) << error;
    }

    engine::AudioSystem& audio() { return engine.System<engine::AudioSystem>(); }
    // How many sounds of this clip ("Effect") have started.
    int Started(const std::string& clip) {
        int n = 0;
        for (const engine::PlayedSound& s : audio().played()) n += s.clip == "Sounds/" + clip;
        return n;
    }
    const engine::PlayedSound& Last() { return audio().played().back(); }
    int Taps() {
        int n = 0;
        for (const engine::HapticEvent& e : engine::Haptics::Record())
            n += e.kind == engine::HapticEvent::Kind::Feedback;
        return n;
    }

    testing_support::TemporaryDirectory assets;
    engine::Preferences prefs;
    SoundsController* controller = nullptr;
};

}  // namespace sounds_testing
