#pragma once
// Health, stamina and damage of one fighter (the fields and operations the match uses).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"

namespace fight {

class HealthScript : public engine::Behaviour {
  public:
    bool AIBool = false;  // the computer's copy
    float life = 0;
    float StartLife = 0;
    float energy = 0;
    float StartEnergy = 0;
    float MaxEnergyPool = 0;
    float LifeFloat = 0;
    float DefenceValue = 1;
    float DamagePowerValue = 0;
    int MaxStepsCounter = 0;
    int CriticalCounter = 0;
    int CriticalInt = 0;
    int GroundPunchIntervall2 = 0;
    std::vector<std::string> SpecialGenerationList;
    engine::Handle<engine::SkinnedMeshRenderer> PlayerMeshM;
    bool BetweenTheRoundsRegen = false;
    bool TutorialBool = false;
    bool TutorialBool_Critical = false;
    bool CountBlocking_Tutorial = false;
    engine::Handle<engine::GameObject> Tutorial_GO;

    // life = min(life + LifeFloat x DefenceValue, StartLife).
    void UpdateLife() { life = std::min(life + LifeFloat * DefenceValue, StartLife); }
    // energy += x x 1.5 (computer) or x 1.9 (user), clamped to 0 .. StartEnergy.
    void GetEnergy(float x) {
        energy = std::clamp(energy + x * (AIBool ? 1.5f : 1.9f), 0.0f, std::max(StartEnergy, 0.0f));
    }
};

}  // namespace fight
