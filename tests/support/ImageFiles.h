#pragma once
// Image files made in memory for tests: a picture of one colour on its left half and another on
// its right (equal halves for an even width), encoded as PNG or JPEG.
#include <cstdint>
#include <string>

namespace testing_support {

struct Rgba {
    uint8_t r, g, b, a;
};

std::string PngOf(int width, int height, Rgba left, Rgba right);
// JPEG has no alpha: the colours' alpha is dropped.
std::string JpegOf(int width, int height, Rgba left, Rgba right);

}  // namespace testing_support
