/*
 * Holds one screen size for the whole process, at least 1 by 1, so code may divide by either side.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}
void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

}  // namespace engine
