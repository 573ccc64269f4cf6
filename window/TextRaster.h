#pragma once
// Texts to coverage images with SDL2_ttf and the CJK font (simplified Chinese and Latin).
// Fonts are opened per pixel size on first use. Not thread-safe: the main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct _TTF_Font;

namespace window {

// Coverage 0..255, one byte a pixel, top row first.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

enum class TextAlign { Left, Center, Right };

class TextRaster {
  public:
    // The font at `fontPath`; ok() is false (and error() says why) when it cannot be opened.
    explicit TextRaster(std::string fontPath);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Wraps at `wrapWidth` pixels (0: only at line breaks); lines aligned within the block.
    // An empty image when the text is empty or the font is missing.
    TextImage render(const std::string& utf8, int pixels, int wrapWidth, TextAlign align);

    static constexpr int kMinPixels = 6;
    static constexpr int kMaxPixels = 160;

  private:
    _TTF_Font* font(int pixels);
    std::string path_;
    bool ok_ = false;
    bool ttfStarted_ = false;
    std::string error_;
    std::map<int, _TTF_Font*> fonts_;
};

}  // namespace window
