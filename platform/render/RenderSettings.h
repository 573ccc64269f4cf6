#pragma once
// RenderSettings: the scene-wide look (fog and ambient light), as the engine's lighting
// settings. The values belong to the current engine, and every scene starts with the
// defaults below: a load puts them back before the next scene's builder runs, and the
// builder sets what its scene has.
#include "platform/math/Color.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
  public:
    struct Values {
        bool fog = false;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        FogMode fogMode = FogMode::ExponentialSquared;
        float fogDensity = 0.01f;
        float fogStartDistance = 0.0f;  // linear fog, world units
        float fogEndDistance = 300.0f;
        Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
        float ambientIntensity = 1.0f;
    };

    static bool fog() { return values().fog; }
    static void setFog(bool on) { values().fog = on; }
    static Color fogColor() { return values().fogColor; }
    static void setFogColor(const Color& c) { values().fogColor = c; }
    static FogMode fogMode() { return values().fogMode; }
    static void setFogMode(FogMode mode) { values().fogMode = mode; }
    static float fogDensity() { return values().fogDensity; }
    static void setFogDensity(float density) { values().fogDensity = density; }
    static float fogStartDistance() { return values().fogStartDistance; }
    static void setFogStartDistance(float d) { values().fogStartDistance = d; }
    static float fogEndDistance() { return values().fogEndDistance; }
    static void setFogEndDistance(float d) { values().fogEndDistance = d; }
    static Color ambientLight() { return values().ambientLight; }
    static void setAmbientLight(const Color& c) { values().ambientLight = c; }
    static float ambientIntensity() { return values().ambientIntensity; }
    static void setAmbientIntensity(float i) { values().ambientIntensity = i; }

    // The current engine's values (a window reads them all at once).
    static Values& values();
    static void reset() { values() = Values{}; }
};

}  // namespace engine
