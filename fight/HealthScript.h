#pragma once
// A fighter's health, stamina and damage model: the values the fight set-up and the
// move-set loader write before the fight, and what the match reads and calls. The fight
// behaviour is added with the fight. The computer's HealthScript runs the player's special
// buttons, so it holds the images of the player's super moves, takedowns and submissions.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace engine {
class Sprite;
class SkinnedMeshRenderer;
}  // namespace engine

namespace fight {

class HealthScript : public engine::Behaviour {
  public:
    // Button images, entry for entry with the player's SuperKicksF, SuperPunchesF,
    // TakeDownList and SubmissionList (an image missing from the content is a null entry).
    std::vector<engine::Handle<engine::Sprite>> KickImage;
    std::vector<engine::Handle<engine::Sprite>> PunchImage;
    std::vector<engine::Handle<engine::Sprite>> GroundImage;
    std::vector<engine::Handle<engine::Sprite>> SubmissionImage;
    bool AIBool = false;  // the computer's copy
    float life = 0;
    float StartLife = 0;
    float energy = 0;
    float StartEnergy = 0;
    float MaxEnergyPool = 0;
    // Amount applied by the next UpdateLife.
    float LifeFloat = 0;
    // Factor on every damage taken.
    float DefenceValue = 1;
    // The body of the spawned fighter.
    engine::Handle<engine::SkinnedMeshRenderer> PlayerMeshM;
    int MaxStepsCounter = 0;
    int CriticalCounter = 0;
    int CriticalInt = 0;
    // The opponent's order of special-button kinds ("P", "K", "G", "CD", "CK").
    std::vector<std::string> SpecialGenerationList;
    int GroundPunchIntervall2 = 0;
    float DamagePowerValue = 0;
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

    static void Reflect(engine::ClassBuilder<HealthScript>& c);
};

}  // namespace fight
