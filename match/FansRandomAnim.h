#pragma once
// A crowd member: plays "ArmWave", "Yelling" or "HandsUp" at random every IntervallTime s.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

namespace match {

class FansRandomAnim : public engine::Behaviour {
  public:
    engine::Handle<engine::Animator> FanAnimC;
    float IntervallTime = 5;
    float timer = 0;
    int RandomAnimtation = 0;

    void Start() override;
    void Update() override;

    static void Reflect(engine::ClassBuilder<FansRandomAnim>& c);

  private:
    void playRandom();
};

}  // namespace match
