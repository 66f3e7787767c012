#pragma once
// The windowed game: the window, GL renderer, sound device and controller rumble, on the real
// clock, until the window is closed (or the screenshot or frame timing asked for is done).

#include "app/Options.h"

int RunWindow(const Options& options);
