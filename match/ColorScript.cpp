/*
 * Runs one endless sequence, started with the component, that steps a counter through three tints
 * of a shared material. The first tint follows a zero wait, later ones 2.5 seconds each.
 */
#include "match/ColorScript.h"

#include "platform/math/Color.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"

namespace match {

void ColorScript::Start() { startSequence(ColorCycle(0.0f), "ColorCycle"); }

engine::Sequence ColorScript::ColorCycle(float wait) {
    float next = wait;
    for (;;) {
        ColorCounter += 1;
        co_await engine::WaitForSeconds{next};
        if (LightMaterial) {
            if (ColorCounter == 1) LightMaterial->SetColor("_TintColor", engine::Color(1, 0, 0, 1));
            if (ColorCounter == 2) LightMaterial->SetColor("_TintColor", engine::Color(0, 0, 1, 1));
            if (ColorCounter == 3) LightMaterial->SetColor("_TintColor", engine::Color(1, 1, 1, 1));
        }
        // Wrapping to 0 after white makes the next increment give 1, which is red again. The
        // counter advances even when no material is set.
        if (ColorCounter >= 3) ColorCounter = 0;
        next = 2.5f;
    }
}

void ColorScript::ColorFunc() {}

void ColorScript::Reflect(engine::ClassBuilder<ColorScript>& c) {
    c.method("ColorFunc", &ColorScript::ColorFunc)
        .field("LightMaterial", &ColorScript::LightMaterial);
}

ENGINE_REGISTER(ColorScript);

}  // namespace match
