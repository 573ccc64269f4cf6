#pragma once
// Textures and sprites: named assets without pixels. Headless runs only need their identity
// (every load of a path gives the same instance) and their size; a window draws each texture
// in its colour hint, so different textures look different.
//
// Content (docs/engine/render-audio.md has every format):
//   {"type": "Texture", "width": 512, "height": 256, "color": [0.8, 0.6, 0.5]}
//   {"type": "Sprite", "texture": {"$ref": "Folder/Name"}, "rect": [0, 0, 64, 64]}
//   {"type": "Image", "width": 128, "height": 128}   -> its Texture, then its Sprite
// This header also holds what every render and audio asset factory shares: AssetRefs, the
// colour and vector readers, and the registration with the resource cache.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/math/Vector.h"

namespace engine {

class JsonValue;

// How an asset factory reaches the assets its entry references ({"$ref": "Folder/Name"}). The
// resource cache passes one backed by its load context; tests pass a stub or null (every
// reference then reads as missing).
class AssetRefs {
  public:
    virtual ~AssetRefs() = default;
    // The first object at `path` that passes `test`, loading it on first use; null if none.
    virtual Object* load(std::string_view path, Resources::TypeTest test) = 0;
    // Logs a warning that names the entry being loaded.
    virtual void warn(std::string message) = 0;
};

class Texture : public Object {
  public:
    static constexpr int kDefaultWidth = 256;
    static constexpr int kDefaultHeight = 256;

    explicit Texture(std::string name = {}, int width = kDefaultWidth, int height = kDefaultHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below 1 become 1.
    void setSize(int width, int height);

    // A colour for a window to draw this texture in: the content's "color" when given, else
    // one derived from the name (the same name always gives the same colour, on every run).
    Color colorHint() const;
    void setColorHint(const Color& color);
    void clearColorHint() { hasHint_ = false; }
    static Color colorForName(std::string_view name);

    // The entry's texture: "width", "height" (defaults above), optional "color".
    static std::shared_ptr<Texture> fromContent(const JsonValue& entry, std::string name,
                                                AssetRefs* refs);

  private:
    int width_;
    int height_;
    Color hint_;
    bool hasHint_ = false;
};

// The engine's name for the textures the game loads from its folders.
using Texture2D = Texture;

// Pixels of a sprite's texture, from the bottom-left corner.
struct SpriteRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Sprite : public Object {
  public:
    // A rect left empty covers the whole texture.
    Sprite(std::string name, Texture* texture, SpriteRect rect = {},
           Vector2 pivot = Vector2(0.5f, 0.5f));

    // The texture it shows (shared: the same instance the texture's path loads).
    Texture* texture() const { return texture_.get(); }
    const SpriteRect& rect() const { return rect_; }
    // Relative to the rect: (0, 0) bottom-left, (1, 1) top-right.
    Vector2 pivot() const { return pivot_; }

    // "texture" ({"$ref"}), optional "rect" [x, y, width, height] and "pivot" [x, y]. A sprite
    // whose texture is missing is still made (without texture) and the cache is warned.
    static std::shared_ptr<Sprite> fromContent(const JsonValue& entry, std::string name,
                                               AssetRefs* refs);

  private:
    std::shared_ptr<Texture> texture_;
    SpriteRect rect_;
    Vector2 pivot_;
};

// An "Image" entry: its Texture, then a Sprite over the whole texture, both named after the
// entry, as the engine lists a folder of images. Accepts the keys of both.
std::vector<std::shared_ptr<Object>> imageFromContent(const JsonValue& entry,
                                                      const std::string& name, AssetRefs* refs);

namespace detail {

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA". Anything else
// gives the fallback and sets *ok to false when given.
Color colorFromJson(const JsonValue& value, const Color& fallback, bool* ok = nullptr);
// [x, y] and [x, y, z]; missing components keep the fallback's.
Vector2 vector2FromJson(const JsonValue& value, const Vector2& fallback);
Vector3 vector3FromJson(const JsonValue& value, const Vector3& fallback);

// Resolves a {"$ref": "Folder/Name"} value to an asset of type T. A missing key (null value)
// gives null quietly; a reference that finds nothing gives null and a warning.
Object* resolveRef(const JsonValue& ref, Resources::TypeTest test, AssetRefs* refs,
                   std::string_view what);
template <class T>
T* resolveRef(const JsonValue& ref, AssetRefs* refs, std::string_view what) {
    return static_cast<T*>(resolveRef(ref, &Resources::isOf<T>, refs, what));
}

// A shared pointer to an engine object (every Object is made with make_shared); null for null.
template <class T>
std::shared_ptr<T> sharedOf(T* object) {
    if (!object) return nullptr;
    return std::static_pointer_cast<T>(
        std::const_pointer_cast<Object>(static_cast<const Object*>(object)->shared_from_this()));
}

using ContentMaker = std::function<std::vector<std::shared_ptr<Object>>(
    const JsonValue& entry, const std::string& name, AssetRefs* refs)>;

// Registers a content type with the resource cache; the factory sees the load context
// through AssetRefs, so it can also be used and tested on its own.
bool registerContentType(std::string typeName, ContentMaker make);

// True when the render and audio content types reached the resource cache.
bool contentTypesRegistered();

}  // namespace detail

}  // namespace engine
