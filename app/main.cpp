// Knotfall: chooses the back-ends for the way the game runs (window, headless or scenario) and
// runs the engine loop.

#include "app/Options.h"
#include "app/Session.h"

int main(int argc, char** argv) {
    Options options;
    if (auto exitCode = ParseOptions(argc, argv, options))
        return *exitCode;
    return RunSession(options);
}
