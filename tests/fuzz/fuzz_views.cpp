// Views and the UI and render components they are made of: any text is refused as JSON naming
// the file, or built with every component's reader (labels, images, layouts, buttons, scroll
// views, cameras, renderers) and laid out through two headless frames. A fuzzed view can hold
// the game's own pieces.

#include "tests/fuzz/FuzzTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BuildForTwoFrames(data, size, "views/Fuzz");
    return 0;
}
