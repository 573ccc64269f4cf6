#pragma once
// Material: a shader name and named shader properties of three kinds (textures, colours,
// floats), as the engine's materials. A material asset is shared: every renderer that uses it
// sees a change at once. Renderers make their own copies on demand (Renderer::material()).
//
// A material has the properties its content declares plus every one set since. Reading a
// property it lacks gives the kind's default (no texture, Color(0, 0, 0, 0), 0) and logs
// nothing; HasProperty tells them apart.
//
// Content:
//   {"type": "Material", "shader": "Custom/Body",
//    "textures": {"_DiffuseBase": {"$ref": "Skins/Pale"}, "_Overlay_copy": null},
//    "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Shininess": 0.078}}
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Object.h"

namespace engine {

class AssetRefs;
class JsonValue;
class Texture;

class Material : public Object {
  public:
    static constexpr const char* kDefaultShader = "Standard";
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kMainColor = "_Color";

    explicit Material(std::string shader = kDefaultShader);
    // The engine's `new Material(source)`: same name, shader and properties; a new identity.
    Material(const Material& source);

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    // Null clears the texture; the property stays declared.
    void SetTexture(std::string_view property, Texture* texture);
    Texture* GetTexture(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    // Integers are stored as floats, as the engine's materials do.
    void SetInt(std::string_view property, int value) {
        SetFloat(property, static_cast<float>(value));
    }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    bool HasProperty(std::string_view property) const;

    // "_MainTex" and "_Color".
    Texture* mainTexture() const { return GetTexture(kMainTexture); }
    void setMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }
    Color color() const { return GetColor(kMainColor); }
    void setColor(const Color& color) { SetColor(kMainColor, color); }

    // Declared properties by kind, sorted by name (for a window and for dumps).
    std::vector<std::string> texturePropertyNames() const;
    std::vector<std::string> colorPropertyNames() const;
    std::vector<std::string> floatPropertyNames() const;

    // The entry's material; texture references resolve through `refs` (a missing one leaves
    // the property declared without texture, with a warning).
    static std::shared_ptr<Material> fromContent(const JsonValue& entry, std::string name,
                                                 AssetRefs* refs);

  private:
    std::string shader_;
    // Textures are kept alive by the materials that show them.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
