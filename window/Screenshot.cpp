/*
 * Looks up pixels in a captured frame and moves frames to and from PNG files through libpng's
 * simplified API. The file functions report failure by returning false with a reason, whereas at()
 * throws.
 */
#include "window/Screenshot.h"
#include "window/SdlLibrary.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace window {

Pixel Screenshot::at(int x, int yFromBottom) const {
    if (x < 0 || x >= width || yFromBottom < 0 || yFromBottom >= height)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(yFromBottom) +
                                ") is outside the " + std::to_string(width) + "x" +
                                std::to_string(height) + " screenshot");
    // Rows are stored top first, so the row is flipped: in a 4x3 image, at(1, 0) reads row 2, at
    // byte (2 * 4 + 1) * 3 = 27.
    size_t row = static_cast<size_t>(height - 1 - yFromBottom);
    size_t i = (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb.at(i), rgb.at(i + 1), rgb.at(i + 2)};
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

}  // namespace

bool writePng(const Screenshot& shot, const std::filesystem::path& path, std::string& error) {
    // libpng is not told the buffer's length, so a short rgb would be read past its end. Checking
    // before the file is opened also keeps a bad shot from truncating an existing file.
    if (shot.width <= 0 || shot.height <= 0 ||
        shot.rgb.size() != static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height) * 3) {
        error = "empty screenshot";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(shot.width);
    image.height = static_cast<png_uint_32>(shot.height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_stdio(&image, file.get(), 0, shot.rgb.data(), 0, nullptr)) {
        error = std::string("libpng: ") + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool readPng(const std::filesystem::path& path, Screenshot& shot, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = std::string("libpng: ") + image.message;
        return false;
    }
    // The format must be set before the size is computed from it. With no background given, libpng
    // blends transparent pixels onto the zeroed buffer, that is, onto black.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = std::string("libpng: ") + image.message;
        png_image_free(&image);
        return false;
    }
    shot.width = static_cast<int>(image.width);
    shot.height = static_cast<int>(image.height);
    shot.rgb = std::move(pixels);
    return true;
}

}  // namespace window
