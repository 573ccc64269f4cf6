/*
 * Turns a string into an alpha map: font finds or opens the face for a size, SDL_ttf draws the
 * text, and render copies out one channel. A failed drawing step gives back an empty image. Faces
 * stay open in fonts_ until the destructor.
 */
#include "window/TextRaster.h"
#include "window/SdlLibrary.h"

#include <algorithm>
#include <filesystem>

namespace window {

// The path is checked first, with the form of exists that reports errors instead of throwing, so a
// missing font is reported without opening the SDL libraries.
TextRaster::TextRaster(std::string fontPath) : path_(std::move(fontPath)) {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        error_ = "font " + path_ + " not found";
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    // Kept apart from ok_, so that TTF_Quit still runs when the first font fails to open.
    ttfStarted_ = true;
    ok_ = font(16) != nullptr;
}

TextRaster::~TextRaster() {
    // Fonts must be closed while SDL_ttf is still running.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

_TTF_Font* TextRaster::font(int pixels) {
    // Clamped before the lookup, so 170 and 200 share the face of 160.
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixels);
    if (!f) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    fonts_.emplace(pixels, f);
    return f;
}

TextImage TextRaster::render(const std::string& utf8, int pixels, int wrapWidth, TextAlign align) {
    TextImage image;
    if (!ok_ || utf8.empty()) return image;
    TTF_Font* f = font(pixels);
    if (!f) return image;
    // The alignment is stored in the cached font, so each call sets it anew.
    TTF_SetFontWrappedAlign(f, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(
        f, utf8.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!rendered) return image;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return image;
    image.width = surface->w;
    image.height = surface->h;
    image.coverage.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    SDL_LockSurface(surface);
    // RGBA32 means bytes in the order R, G, B, A on every platform, so offset 3 is alpha. Rows are
    // pitch bytes apart, which may be more than width * 4.
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.coverage[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                           static_cast<size_t>(x)] =
                bytes[static_cast<size_t>(y) * static_cast<size_t>(surface->pitch) +
                      static_cast<size_t>(x) * 4 + 3];
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace window
