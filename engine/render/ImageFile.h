#pragma once
// PNG files in and out (screenshots, and tools that check them).

#include <filesystem>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

// Writes `image` as an RGBA PNG; false with a message naming the file on failure.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error);
// Reads a PNG (any channel count) as RGBA; false with a message naming the file on failure.
bool ReadPng(const std::filesystem::path& file, Image& image, std::string& error);

}  // namespace engine
