/*
 * Stores a material's properties in three maps, one per kind, and builds materials from JSON
 * content. The setters insert or overwrite an entry, the getters fall back to a default for a
 * missing one, and fromContent goes through the same setters, so loaded and later-set properties
 * behave alike. A registration at the end ties the "Material" content type to fromContent.
 */
#include "platform/render/Material.h"

#include "platform/base/Json.h"
#include "platform/render/Texture.h"

namespace engine {

Material::Material(std::string shader) : shader_(std::move(shader)) {}

// The maps are copied, so setting a property on one material leaves the other alone, but the
// texture pointers are shared: both show the same Texture objects.
Material::Material(const Material& source)
    : Object(source),
      shader_(source.shader_),
      textures_(source.textures_),
      colors_(source.colors_),
      floats_(source.floats_) {}

// The maps compare with std::less<>, so find takes the string_view as it is and a key string is
// built only for a new property.
void Material::SetTexture(std::string_view property, Texture* texture) {
    auto it = textures_.find(property);
    if (it == textures_.end())
        textures_.emplace(std::string(property), detail::sharedOf(texture));
    else
        it->second = detail::sharedOf(texture);
}

Texture* Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.get();
}

void Material::SetColor(std::string_view property, const Color& color) {
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), color);
    else
        it->second = color;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color() : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), value);
    else
        it->second = value;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

// The kinds do not share a namespace: one name can be declared as a texture and a float at once.
bool Material::HasProperty(std::string_view property) const {
    return textures_.find(property) != textures_.end() || colors_.find(property) != colors_.end() ||
           floats_.find(property) != floats_.end();
}

namespace {

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> out;
    out.reserve(map.size());
    // std::map iterates in key order, which is what makes the names sorted.
    for (const auto& [name, value] : map) out.push_back(name);
    return out;
}

}  // namespace

std::vector<std::string> Material::texturePropertyNames() const { return keysOf(textures_); }
std::vector<std::string> Material::colorPropertyNames() const { return keysOf(colors_); }
std::vector<std::string> Material::floatPropertyNames() const { return keysOf(floats_); }

std::shared_ptr<Material> Material::fromContent(const JsonValue& entry, std::string name,
                                                AssetRefs* refs) {
    auto material = std::make_shared<Material>(entry.getString("shader", kDefaultShader));
    material->setName(std::move(name));
    auto warn = [&](const std::string& message) {
        if (refs) refs->warn(message);
    };
    JsonValue textures = entry["textures"];
    // Runs for each key whatever resolveRef gives: a null result still declares the property.
    for (const std::string& key : textures.keys())
        material->SetTexture(key,
                             detail::resolveRef<Texture>(textures[key], refs, "texture of " + key));
    JsonValue colors = entry["colors"];
    for (const std::string& key : colors.keys()) {
        bool ok = true;
        Color c = detail::colorFromJson(colors[key], Color::white, &ok);
        // A bad colour is skipped, leaving the property undeclared; the white fallback is not
        // stored.
        if (ok)
            material->SetColor(key, c);
        else
            warn("colour " + key + " is not a colour: " + colors[key].dump());
    }
    JsonValue floats = entry["floats"];
    for (const std::string& key : floats.keys()) {
        if (floats[key].isNumber())
            material->SetFloat(key, floats[key].asFloat());
        else
            warn("float " + key + " is not a number: " + floats[key].dump());
    }
    return material;
}

namespace {

// Its initializer does the registering; the variable itself is not read, hence maybe_unused.
[[maybe_unused]] const bool registered = detail::registerContentType(
    "Material", [](const JsonValue& e, const std::string& name, AssetRefs* refs) {
        return std::vector<std::shared_ptr<Object>>{Material::fromContent(e, name, refs)};
    });

}  // namespace

}  // namespace engine
