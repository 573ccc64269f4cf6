#pragma once
// Shows a ground button at random moments for the whole fight (never hides it).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fight {

class RandomGround : public engine::Behaviour {
  public:
    float RandomTimer = 0;
    float Interval = 0;               // seconds between draws (scene)
    float RandomRangePercentage = 0;  // chance setting of the draw (scene)
    engine::Handle<engine::GameObject> GroundBtnGO;

    void Update() override;

    static void Reflect(engine::ClassBuilder<RandomGround>& c);
};

}  // namespace fight
