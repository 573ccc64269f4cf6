#pragma once
// The computer's footwork: every 5th frame, at most once per 0.65 s (plus Add_ExtraTime), a
// step chosen by distance band, a random number and the fighter's state (fresh, tired,
// dazed), written as the animator's step booleans.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fight {

class AICombat;
class HealthScript;
class InputScript;
class LookAtScript;

class AIMovement : public engine::Behaviour {
  public:
    float Timer = 0;
    int RandomMovementInt = 0;
    engine::Handle<engine::Animator> AI_AnimC;
    engine::Handle<engine::GameObject> OtherPlayer;
    // 3D distance between the two fighters' positions, refreshed every turn.
    float Distance = 0;
    int StepCounter = 0;
    int notEveryFrame = 0;
    float Add_ExtraTime = 0;
    float StartBlockChance = 0;

    void Update() override;

    void ResetMovement();
    void MoveRandom2();
    void DefensiveMovement();
    void Escape();
    void WaitForOpponent();
    void RotationMovement();

    static void Reflect(engine::ClassBuilder<AIMovement>& c);

  private:
    engine::KeptComponent<fight::HealthScript> health_;
    engine::KeptComponent<fight::InputScript> input_;

    bool staggerRoll() const;
    void setBlockChance(float value);
    void set(const char* flag);
};

}  // namespace fight
