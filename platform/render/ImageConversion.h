#pragma once
// Image files into textures. Only PNG and JPEG are read, recognised by their signature, so bytes
// from outside (a download) never reach a decoder for a format the game does not use. Headless
// textures carry no pixels: loading an image gives the texture the image's size and, as its
// colour hint, the image's mean colour.
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace engine {

class Texture;

namespace ImageConversion {

// Images with a side longer than this are refused before their pixels are decoded.
constexpr int kMaxSide = 4096;

struct DecodedImage {
    int width = 0;
    int height = 0;
    Color mean;  // of every pixel, alpha included, in 0..1
};

// The image in `bytes`, or nothing with the reason in `*why` (when given): not PNG or JPEG, a
// damaged file, a side over kMaxSide.
std::optional<DecodedImage> Decode(std::string_view bytes, std::string* why = nullptr);

// Gives `texture` the image's size and mean colour.
void Apply(Texture& texture, const DecodedImage& image);

}  // namespace ImageConversion

}  // namespace engine
