/*
 * Turns a texture's name and colour hint into a repeatable colour and pattern, then combines that
 * with a material's colours. lookOfMaterial finds the texture, lets lookOfTexture derive the base
 * look and multiplies in the colours the material declares; nothing is cached or shared between
 * calls.
 */
#include "window/Look.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace window {

uint32_t nameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

engine::Color multiply(const engine::Color& a, const engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Look lookOfTexture(const engine::Texture* texture) {
    Look look;
    if (!texture) return look;
    look.color = texture->colorHint();
    // Other bits of the hash than the colour hint's, so colour and pattern vary apart.
    uint32_t h = nameHash(texture->name());
    uint32_t mixed = (h >> 23) ^ (h << 3);
    look.pattern = static_cast<Pattern>(mixed % 6u);
    // Two other bits of the hash pick a whole scale from 2 to 5; bits of value 3 give 5.
    look.scale = 2.0f + static_cast<float>((h >> 5) % 4u);
    look.strength = look.pattern == Pattern::Plain ? 0.0f : 0.12f;
    return look;
}

Look lookOfMaterial(const engine::Material* material, std::string_view textureProperty,
                    bool mainTextureFallback) {
    if (!material) return {};
    const engine::Texture* texture = material->GetTexture(textureProperty);
    if (!texture && mainTextureFallback) texture = material->mainTexture();
    Look look = lookOfTexture(texture);
    if (material->HasProperty(engine::Material::kMainColor))
        look.color = multiply(look.color, material->color());
    if (material->HasProperty("_TintColor")) {
        engine::Color tint = material->GetColor("_TintColor");
        // The tint's alpha is replaced by 1, so it cannot change the transparency reached so far.
        look.color = multiply(look.color, engine::Color(tint.r, tint.g, tint.b, 1.0f));
    }
    return look;
}

}  // namespace window
