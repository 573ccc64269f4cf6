#pragma once
// A frame read back from the window, and PNG files of it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace window {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel

    // Screen coordinates as the engine's: pixels from the bottom-left. Throws std::out_of_range
    // outside the image.
    Pixel at(int x, int yFromBottom) const;
};

// False, with the reason in `error`, when the file cannot be written.
bool writePng(const Screenshot& shot, const std::filesystem::path& path, std::string& error);
// Reads a PNG written by writePng (8-bit RGB or RGBA); false and why when it cannot.
bool readPng(const std::filesystem::path& path, Screenshot& shot, std::string& error);

}  // namespace window
