/*
 * Turns the bytes of an image file into a size and a mean colour, and hands both to a texture.
 * Decode checks the cheap things first, signature, byte length and header, and only then unpacks
 * the pixels, which it averages and frees before returning. A refusal at any stage goes out
 * through one helper as an empty optional.
 */
#include "platform/render/ImageConversion.h"

#include <climits>
#include <cstring>
#include <memory>

#include <stb_image.h>

#include "platform/render/Texture.h"

namespace engine::ImageConversion {

namespace {

bool startsWith(std::string_view bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::memcmp(bytes.data(), signature.data(), signature.size()) == 0;
}

std::optional<DecodedImage> fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<DecodedImage> Decode(std::string_view bytes, std::string* why) {
    static constexpr char kPng[] = "\x89PNG\r\n\x1a\n";
    static constexpr char kJpeg[] = "\xff\xd8\xff";
    // sizeof counts the literal's closing zero byte, hence the - 1: 8 bytes are compared for PNG,
    // 3 for JPEG.
    const bool png = startsWith(bytes, std::string_view(kPng, sizeof kPng - 1));
    const bool jpeg = startsWith(bytes, std::string_view(kJpeg, sizeof kJpeg - 1));
    if (!png && !jpeg) return fail(why, "not a PNG or JPEG image");
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return fail(why, "the file is too large");

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header first: a small file can claim a huge picture.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return fail(why, std::string("a damaged image: ") + stbi_failure_reason());
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return fail(why, "an image of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels (at most " + std::to_string(kMaxSide) + " a side)");

    // The last argument, 4, asks for RGBA whatever the file holds, so the loop below can step four
    // bytes a pixel; channels still reports the file's own count.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) return fail(why, std::string("a damaged image: ") + stbi_failure_reason());

    double sum[4] = {0, 0, 0, 0};
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const stbi_uc* p = pixels.get();
    for (size_t i = 0; i < count; ++i, p += 4)
        for (int c = 0; c < 4; ++c) sum[c] += p[c];
    // Bytes run 0..255, so this brings the mean to 0..1: red values 255 and 0 over two pixels give
    // 255 / 510 = 0.5.
    const double scale = 255.0 * static_cast<double>(count);
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.mean = Color(static_cast<float>(sum[0] / scale), static_cast<float>(sum[1] / scale),
                       static_cast<float>(sum[2] / scale), static_cast<float>(sum[3] / scale));
    return image;
}

void Apply(Texture& texture, const DecodedImage& image) {
    texture.setSize(image.width, image.height);
    texture.setColorHint(image.mean);
}

}  // namespace engine::ImageConversion
