// Checks a screenshot: it must be a PNG of the expected size that shows a picture, not a blank or
// single-colour screen. Used by the screenshot smoke test.
//
//   png_check FILE WIDTH HEIGHT

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/render/ImageFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT\n");
        return 2;
    }
    engine::Image image;
    std::string error;
    if (!engine::ReadPng(argv[1], image, error)) {
        std::fprintf(stderr, "png_check: %s\n", error.c_str());
        return 1;
    }
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    if (image.width != width || image.height != height) {
        std::fprintf(stderr, "png_check: %s is %dx%d, expected %dx%d\n", argv[1], image.width,
                     image.height, width, height);
        return 1;
    }
    // A drawn scene has many colours and a real spread of brightness; a blank, cleared or
    // failed frame has one or two.
    std::set<uint32_t> colours;
    double sum = 0.0, sumSquares = 0.0;
    const size_t pixels = static_cast<size_t>(image.width) * image.height;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = &image.rgba[i * 4];
        colours.insert((uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
        const double luma = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
        sum += luma;
        sumSquares += luma * luma;
    }
    const double mean = sum / static_cast<double>(pixels);
    const double spread = std::sqrt(std::max(0.0, sumSquares / static_cast<double>(pixels) - mean * mean));
    std::printf("png_check: %s %dx%d, %zu colours, brightness %.1f +- %.1f\n", argv[1], image.width,
                image.height, colours.size(), mean, spread);
    if (colours.size() < 256 || spread < 8.0) {
        std::fprintf(stderr, "png_check: %s looks blank\n", argv[1]);
        return 1;
    }
    return 0;
}
