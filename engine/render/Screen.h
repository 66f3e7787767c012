#pragma once
// The size of the screen the game draws to, in pixels (the window's drawable area, or the
// headless default of a portrait phone). Screen positions everywhere in the engine are pixels
// from the top-left corner, x to the right and y down.

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 1170;

    static int width();
    static int height();
    // Set by the window when it opens or is resized; sizes below 1 are taken as 1.
    static void SetSize(int width, int height);
};

}  // namespace engine
