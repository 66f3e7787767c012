#pragma once
// Sets up this layer's services in a new engine, before its first frame: the service settings
// and data directory, the worker threads' hand-back, the analytics object (the four clients, the
// revenue reports, ByteBrew's start) and the kit's seams (the menu scene's root starts the ads
// manager's banner and reads the remote switch for the connectivity watch through them).

namespace engine {
class Engine;
}

// `unattended`: nobody is at the screen (headless runs, scripts on a virtual clock): test ads keep
// their short, self-closing form, and frames wait a moment for answers from workers, so that a
// run on a virtual clock sees them when a real one would. Otherwise test ads run the player's
// length and wait for their close button.
struct MonetizationStart {
    bool unattended = true;
    // --fresh-data: this layer's files in the data directory (the analytics files and outbox, the
    // crash reports, a scenario's memory report) go first, as the saved progress does.
    bool freshData = false;
};
void InstallMonetizationServices(engine::Engine& engine, MonetizationStart start);
