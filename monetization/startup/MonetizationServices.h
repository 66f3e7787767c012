#pragma once
// Fills the kit's seams with this layer's services at start-up: the menu scene's root starts the
// ads manager's banner and reads the remote switch for the connectivity watch through them.

namespace engine {
class Engine;
}

void InstallMonetizationServices(engine::Engine& engine);
