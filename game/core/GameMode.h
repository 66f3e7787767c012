#pragma once
// The play modes. A mode's name starts its level-index store key (name + "_CurrentLevel").

#include <cstdint>
#include <optional>
#include <string_view>

enum class GameMode : int32_t {
    Normal = 0,
    Boss = 1,
    Challenge = 2,
};

constexpr std::string_view GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Normal:
            return "Normal";
        case GameMode::Boss:
            return "Boss";
        case GameMode::Challenge:
            return "Challenge";
    }
    return {};
}

// The mode of that name, if there is one.
constexpr std::optional<GameMode> GameModeFromName(std::string_view name) {
    for (GameMode mode : {GameMode::Normal, GameMode::Boss, GameMode::Challenge}) {
        if (GameModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

// How a mode reads in the event journal.
constexpr std::string_view EventPayloadText(GameMode mode) {
    return GameModeName(mode);
}
