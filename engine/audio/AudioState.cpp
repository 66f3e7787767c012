// The sounds in the scenario driver's state: "sounds", the latest sounds started, oldest first,
// each with its clip, volume, pitch, looping, when it started (real time since start-up), where
// in the sound output it begins and whether it still sounds, so that a script needs no sound card
// to know what was heard and a recording of the device can be read at the right places.

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

const bool soundsState = [] {
    StateDump::AddSection("sounds", [](nlohmann::json& state) {
        nlohmann::json sounds = nlohmann::json::array();
        const AudioSystem& audio = Engine::Current().System<AudioSystem>();
        for (const PlayedSound& s : audio.played()) {
            sounds.push_back({{"clip", s.clip},
                              {"volume", s.volume},
                              {"pitch", s.pitch},
                              {"loop", s.loop},
                              {"time", s.time},
                              {"at", s.at},
                              {"playing", audio.IsPlaying(s)}});
        }
        state["sounds"] = std::move(sounds);
    });
    return true;
}();

}  // namespace
}  // namespace engine
