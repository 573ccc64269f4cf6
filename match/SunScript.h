#pragma once
// Light intensity from the object's yaw and height.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"

namespace engine {
class Light;
}

namespace match {

class SunScript : public engine::Behaviour {
  public:
    float DayIntensity = 1.43f;
    float NightIntensity = 0;  // N: the light's intensity at start
    float Difference = 0;      // D = DayIntensity - N
    float StartHeight = 0;     // y0

    void Start() override;
    void Update() override;

    static void Reflect(engine::ClassBuilder<SunScript>& c);

  private:
    // The yaw is read again only when the sun turns (it mostly stands still).
    engine::Quaternion lastRotation_{0, 0, 0, 0};
    float lastYaw_ = 0;
    engine::KeptComponent<engine::Light> light_;
};

}  // namespace match
