#pragma once
// The generated look of textures. Textures are named entries without pixels, so each is drawn
// in its colour hint with a pattern picked from its name: the same name gives the same look on
// every run, and two skins or two pairs of gloves look different.
#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace window {

enum class Pattern : int { Plain = 0, Stripes = 1, Checks = 2, Dots = 3, Diagonal = 4, Grain = 5 };

struct Look {
    engine::Color color = engine::Color::white;
    Pattern pattern = Pattern::Plain;
    float scale = 1.0f;     // repeats per 64 pixels on the UI, per shape in 3D
    float strength = 0.0f;  // brightness swing of the pattern, 0..1
};

// FNV-1a of the bytes: stable on every platform and run.
uint32_t nameHash(std::string_view name);

// Plain white for no texture.
Look lookOfTexture(const engine::Texture* texture);

// A material as drawn: the texture in `textureProperty` (or "_MainTex" when that slot is empty
// and `mainTextureFallback`) tinted by "_Color" and "_TintColor" where declared. Plain white
// for no material.
Look lookOfMaterial(const engine::Material* material, std::string_view textureProperty,
                    bool mainTextureFallback = true);

// Component-wise product, alpha included.
engine::Color multiply(const engine::Color& a, const engine::Color& b);

}  // namespace window
