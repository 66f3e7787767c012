#pragma once
// Set once by every target that reaches the engine core: no log on the console (a run reads
// millions of inputs, most of them reported as malformed) and the game's assets as the resource
// root, so that nested templates and sound clips load as in the game.

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

inline void SetUpFuzzEnvironment() {
    static const bool done = [] {
        engine::Log::SetConsole(false);
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        return true;
    }();
    (void)done;
}
