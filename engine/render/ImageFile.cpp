/*
 * Writes and reads PNG files through the stb libraries, with pixels held as tightly packed RGBA,
 * four bytes each.
 */
#include "engine/render/ImageFile.h"

// Static, so that another module using stb in its own translation unit cannot clash with ours.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace engine {

bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error) {
    // The buffer must match the size exactly, as stb reads it by width and height alone: a 2 by 3
    // image needs 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = file.string() + ": no image to write";
        return false;
    }
    if (file.has_parent_path()) {
        std::error_code ignored;
        // A failure here is not reported, because the write below then fails and gives the
        // message.
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        error = file.string() + ": could not be written";
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& file, Image& image, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb convert to RGBA; `channels` receives the file's own count.
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        error = file.string() + ": not a readable PNG (" + stbi_failure_reason() + ")";
        return false;
    }
    image.width = width;
    image.height = height;
    // The pixels belong to stb, so they are copied before being freed. On failure `image` is left
    // untouched.
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine
