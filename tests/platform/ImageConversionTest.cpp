// Image files into textures: PNG and JPEG give the texture the picture's size and mean colour;
// everything else is refused before a decoder sees more than its header.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/ImageConversion.h"
#include "platform/render/Texture.h"
#include "tests/support/ImageFiles.h"

namespace {

namespace Images = engine::ImageConversion;
using testing_support::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};

void expectColor(const engine::Color& c, float r, float g, float b, float a, float tolerance) {
    EXPECT_NEAR(c.r, r, tolerance);
    EXPECT_NEAR(c.g, g, tolerance);
    EXPECT_NEAR(c.b, b, tolerance);
    EXPECT_NEAR(c.a, a, tolerance);
}

TEST(ImageConversion, PngGivesItsSizeAndMeanColour) {
    auto image = Images::Decode(testing_support::PngOf(4, 2, kRed, kBlue));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 2);
    // Half red, half blue.
    expectColor(image->mean, 0.5f, 0, 0.5f, 1, 1e-6f);

    // Alpha is averaged like the colours.
    auto seeThrough = Images::Decode(testing_support::PngOf(2, 1, kWhite, kClear));
    ASSERT_TRUE(seeThrough);
    expectColor(seeThrough->mean, 0.5f, 0.5f, 0.5f, 0.5f, 1e-6f);
}

TEST(ImageConversion, JpegGivesItsSizeAndMeanColour) {
    // One flat grey: lossy coding keeps a flat picture within a step or two.
    const Rgba grey{128, 128, 128, 255};
    auto image = Images::Decode(testing_support::JpegOf(16, 8, grey, grey));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    expectColor(image->mean, 128.0f / 255, 128.0f / 255, 128.0f / 255, 1, 0.02f);
}

TEST(ImageConversion, ApplyGivesTheTextureTheImage) {
    engine::Texture texture("Downloaded", 1, 1);
    auto image = Images::Decode(testing_support::PngOf(4, 2, kRed, kBlue));
    ASSERT_TRUE(image);
    Images::Apply(texture, *image);
    EXPECT_EQ(texture.width(), 4);
    EXPECT_EQ(texture.height(), 2);
    expectColor(texture.colorHint(), 0.5f, 0, 0.5f, 1, 1e-6f);
}

struct RefusedCase {
    const char* name;
    std::string bytes;
    const char* reason;  // a part of the reason given
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedImage : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedImage, GivesNothingAndSaysWhy) {
    std::string why;
    EXPECT_FALSE(Images::Decode(GetParam().bytes, &why));
    EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

std::string truncatedPng() {
    std::string png = testing_support::PngOf(8, 8, kRed, kBlue);
    return png.substr(0, png.size() / 2);
}

std::string tgaLike() {
    // An uncompressed 2 x 2 true-colour TGA: a format without a signature, which a decoder
    // trying every format would accept from almost any bytes.
    std::string tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0};
    tga += std::string(12, '\x7f');
    return tga;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, RefusedImage,
    ::testing::Values(
        RefusedCase{"Empty", "", "not a PNG or JPEG"},
        RefusedCase{"Html", "<html><body>Not Found</body></html>", "not a PNG or JPEG"},
        RefusedCase{"Bitmap", "BM\x36\x00\x00\x00\x00\x00", "not a PNG or JPEG"},
        RefusedCase{"Targa", tgaLike(), "not a PNG or JPEG"},
        RefusedCase{"PngSignatureOnly", "\x89PNG\r\n\x1a\n", "damaged"},
        RefusedCase{"TruncatedPng", truncatedPng(), "damaged"},
        RefusedCase{"TooWide", testing_support::PngOf(5000, 1, kRed, kRed), "5000 x 1 pixels"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
