/*
 * Turns JSON content entries into textures and sprites, and holds the colour, vector and reference
 * readers those entries go through. During static initialisation three makers are registered by
 * type name. When the resource cache loads an entry, the wrapper from registerContentType gives
 * the maker a ContextRefs, through which it loads other assets and reports warnings. A malformed
 * colour or reference does not stop the load: the reader falls back, and the texture or sprite is
 * still made. A sprite holds a share of its texture, so the texture lives at least as long.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace engine {

// ---------------------------------------------------------------------------
// Texture

Texture::Texture(std::string name, int width, int height)
    : Object(std::move(name)), width_(std::max(1, width)), height_(std::max(1, height)) {}

// Sprites fix their rect when they are built, so resizing a texture does not change the rect of a
// sprite already made from it.
void Texture::setSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Color Texture::colorHint() const { return hasHint_ ? hint_ : colorForName(name()); }

void Texture::setColorHint(const Color& color) {
    hint_ = color;
    hasHint_ = true;
}

// Hashes the name, takes hue, saturation and value from different parts of the hash, then converts
// them to RGB. Saturation stays within 0.35..0.75 and value within 0.55..0.90, so no name gives
// black, white or a pure grey.
Color Texture::colorForName(std::string_view name) {
    // FNV-1a: the same bytes give the same colour on every platform and run.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    float hue = static_cast<float>(h % 360u) / 60.0f;  // sector 0..6
    float saturation = 0.35f + static_cast<float>((h >> 9) % 41u) / 100.0f;
    float value = 0.55f + static_cast<float>((h >> 17) % 36u) / 100.0f;
    float chroma = value * saturation;
    // The second strongest channel, rising and falling across each pair of sectors. With h % 360 =
    // 90, hue is 1.5 and x is half the chroma; sector 1 then gives r = x, g = chroma, a yellowish
    // green.
    float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    // Lifts all three channels so the strongest equals value: value 0.8 and saturation 0.5 give
    // chroma 0.4 and m 0.4, so channels run from 0.4 to 0.8.
    float m = value - chroma;
    return {r + m, g + m, b + m, 1.0f};
}

std::shared_ptr<Texture> Texture::fromContent(const JsonValue& entry, std::string name,
                                              AssetRefs* refs) {
    auto texture = std::make_shared<Texture>(std::move(name), entry.getInt("width", kDefaultWidth),
                                             entry.getInt("height", kDefaultHeight));
    if (entry.has("color")) {
        // Must start true, because colorFromJson only ever clears it. On failure the white
        // fallback is dropped and no hint is set, so colorHint keeps deriving the colour from the
        // name.
        bool ok = true;
        Color c = detail::colorFromJson(entry["color"], Color::white, &ok);
        if (ok)
            texture->setColorHint(c);
        else if (refs)
            refs->warn("texture colour is not a colour: " + entry["color"].dump());
    }
    return texture;
}

// ---------------------------------------------------------------------------
// Sprite

Sprite::Sprite(std::string name, Texture* texture, SpriteRect rect, Vector2 pivot)
    : Object(std::move(name)), texture_(detail::sharedOf(texture)), rect_(rect), pivot_(pivot) {
    // One empty side is enough to replace the whole rect, offset included: {10, 10, 0, 64} on a
    // 512x256 texture becomes {0, 0, 512, 256}. Without a texture the default texture size stands
    // in, so the rect still has an area.
    if (rect_.width <= 0 || rect_.height <= 0) {
        rect_ = texture ? SpriteRect{0, 0, static_cast<float>(texture->width()),
                                     static_cast<float>(texture->height())}
                        : SpriteRect{0, 0, static_cast<float>(Texture::kDefaultWidth),
                                     static_cast<float>(Texture::kDefaultHeight)};
    }
}

namespace {

// Anything but an array of four gives an empty rect, which the Sprite constructor widens to the
// whole texture.
SpriteRect rectFromJson(const JsonValue& value) {
    SpriteRect r;
    if (value.isArray() && value.size() == 4) {
        r.x = value.at(0).asFloat();
        r.y = value.at(1).asFloat();
        r.width = value.at(2).asFloat();
        r.height = value.at(3).asFloat();
    }
    return r;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::fromContent(const JsonValue& entry, std::string name,
                                            AssetRefs* refs) {
    Texture* texture = nullptr;
    if (entry.has("texture"))
        texture = detail::resolveRef<Texture>(entry["texture"], refs, "sprite texture");
    else if (refs)
        refs->warn("sprite has no \"texture\"");
    return std::make_shared<Sprite>(std::move(name), texture, rectFromJson(entry["rect"]),
                                    detail::vector2FromJson(entry["pivot"], {0.5f, 0.5f}));
}

std::vector<std::shared_ptr<Object>> imageFromContent(const JsonValue& entry,
                                                      const std::string& name, AssetRefs* refs) {
    auto texture = Texture::fromContent(entry, name, refs);
    // The texture must already be owned by a shared_ptr here, since the Sprite constructor gets
    // its share through shared_from_this.
    auto sprite = std::make_shared<Sprite>(name, texture.get(), rectFromJson(entry["rect"]),
                                           detail::vector2FromJson(entry["pivot"], {0.5f, 0.5f}));
    return {texture, sprite};
}

// ---------------------------------------------------------------------------
// Shared content readers

namespace detail {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Array components are passed on as they are, without clamping to 0..1. One bad component or digit
// rejects the whole colour, so the result is never a mix of parsed and fallback channels.
Color colorFromJson(const JsonValue& value, const Color& fallback, bool* ok) {
    auto fail = [&] {
        if (ok) *ok = false;
        return fallback;
    };
    if (value.isArray()) {
        size_t n = value.size();
        if (n != 3 && n != 4) return fail();
        for (size_t i = 0; i < n; ++i)
            if (!value.at(i).isNumber()) return fail();
        return {value.at(0).asFloat(), value.at(1).asFloat(), value.at(2).asFloat(),
                n == 4 ? value.at(3).asFloat() : 1.0f};
    }
    if (value.isString()) {
        std::string s = value.asString();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return fail();
        float channels[4] = {0, 0, 0, 1};
        // Reads two digits per channel, starting after the '#'. "#FF8000" gives 255/255, 128/255
        // and 0/255, and alpha keeps its preset 1 because only the nine-character form reaches k =
        // 3.
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return fail();
            channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    return fail();
}

// Extra elements are ignored: with fallback (0.5, 0.5), [3] gives (3, 0.5) and [3, 4, 5] gives (3,
// 4).
Vector2 vector2FromJson(const JsonValue& value, const Vector2& fallback) {
    Vector2 v = fallback;
    if (!value.isArray()) return v;
    if (value.size() > 0) v.x = value.at(0).asFloat(v.x);
    if (value.size() > 1) v.y = value.at(1).asFloat(v.y);
    return v;
}

Vector3 vector3FromJson(const JsonValue& value, const Vector3& fallback) {
    Vector3 v = fallback;
    if (!value.isArray()) return v;
    if (value.size() > 0) v.x = value.at(0).asFloat(v.x);
    if (value.size() > 1) v.y = value.at(1).asFloat(v.y);
    if (value.size() > 2) v.z = value.at(2).asFloat(v.z);
    return v;
}

Object* resolveRef(const JsonValue& ref, Resources::TypeTest test, AssetRefs* refs,
                   std::string_view what) {
    if (ref.isNull()) return nullptr;
    std::string path = ref.getString("$ref");
    if (!ref.isObject() || path.empty()) {
        std::string message = std::string(what) + " is not a {\"$ref\": path}: " + ref.dump();
        if (refs)
            refs->warn(message);
        else
            Log::Warning(message);
        return nullptr;
    }
    // With null refs nothing can be loaded, so even a well-formed reference takes the not-found
    // path and is reported through Log.
    Object* found = refs ? refs->load(path, test) : nullptr;
    if (!found) {
        std::string message = std::string(what) + " \"" + path + "\" not found";
        if (refs)
            refs->warn(message);
        else
            Log::Warning(message);
    }
    return found;
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Content types

namespace {

// The initialiser runs the registrations as a side effect, before main in an ordinary program, so
// no explicit setup call is needed.
const bool registered = [] {
    bool ok = detail::registerContentType(
        "Texture", [](const JsonValue& e, const std::string& name, AssetRefs* refs) {
            return std::vector<std::shared_ptr<Object>>{Texture::fromContent(e, name, refs)};
        });
    detail::registerContentType(
        "Sprite", [](const JsonValue& e, const std::string& name, AssetRefs* refs) {
            return std::vector<std::shared_ptr<Object>>{Sprite::fromContent(e, name, refs)};
        });
    detail::registerContentType("Image", &imageFromContent);
    return ok;
}();

}  // namespace

namespace {
// Adapts the resource cache's load context to AssetRefs.
class ContextRefs final : public AssetRefs {
  public:
    // Keeps only a reference, so the context must outlive this adapter.
    explicit ContextRefs(AssetLoadContext& ctx) : ctx_(ctx) {}
    Object* load(std::string_view path, Resources::TypeTest test) override {
        return ctx_.load(path, test);
    }
    void warn(std::string message) override { ctx_.warn(std::move(message)); }

  private:
    AssetLoadContext& ctx_;
};
}  // namespace

bool detail::registerContentType(std::string typeName, ContentMaker make) {
    // The lambda holds its own copy of make, as it is called long after this function returns. The
    // ContextRefs lives on the stack for one call, so a maker must not store the pointer it
    // receives.
    registerAssetType(std::move(typeName), [make](const JsonValue& entry, AssetLoadContext& ctx) {
        ContextRefs refs(ctx);
        return make(entry, std::string(ctx.name()), &refs);
    });
    return true;
}

bool detail::contentTypesRegistered() { return registered; }

}  // namespace engine
