#pragma once
// Light: a light's settings, kept as state for a window to draw with. Lights on inactive
// objects, and disabled ones, give no light (isActiveAndEnabled).
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"

namespace engine {

namespace detail {
class ComponentRoster;
}

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
  public:
    Light();
    Light(const Light& other);
    ~Light() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }
    bool isActiveAndEnabled() const { return isLive(); }

    LightType type = LightType::Point;
    float intensity = 1.0f;
    Color color = Color::white;
    float range = 10.0f;      // point and spot lights, world units
    float spotAngle = 30.0f;  // degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;

    // Live lights, in creation order.
    static std::vector<Light*> allLights();

  private:
    std::shared_ptr<detail::ComponentRoster> roster_;
};

}  // namespace engine
