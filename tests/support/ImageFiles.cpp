/*
 * Fills an RGBA pixel buffer in memory and has stb_image_write encode it; the encoder hands its
 * output piece by piece to a callback that appends to a string.
 */
#include "tests/support/ImageFiles.h"

#include <stb_image_write.h>

#include <vector>

namespace testing_support {

namespace {

std::vector<uint8_t> halves(int width, int height, Rgba left, Rgba right) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer division gives an odd middle column to the right: at width 5, columns 0 and
            // 1 are left, 2 to 4 right.
            const Rgba& c = x < width / 2 ? left : right;
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    return pixels;
}

void append(void* context, void* data, int size) {
    // The context is the address of the caller's output string.
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

}  // namespace

std::string PngOf(int width, int height, Rgba left, Rgba right) {
    std::vector<uint8_t> pixels = halves(width, height, left, right);
    std::string out;
    // The last argument is the row stride in bytes; rows are packed without padding.
    stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::string JpegOf(int width, int height, Rgba left, Rgba right) {
    std::vector<uint8_t> pixels = halves(width, height, left, right);
    std::string out;
    stbi_write_jpg_to_func(append, &out, width, height, 4, pixels.data(), 100);
    return out;
}

}  // namespace testing_support
