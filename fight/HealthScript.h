#pragma once
// A fighter's health, stamina and damage model. Only the values the fight set-up and the
// move-set loader write before the fight are here; the fight behaviour is added with the
// fight. The computer's HealthScript runs the player's special buttons, so it holds the
// images of the player's super moves, takedowns and submissions.
#include <string>
#include <vector>

#include "platform/Component.h"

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
    float life = 0;
    float StartLife = 0;
    float energy = 0;
    float StartEnergy = 0;
    // Factor on every damage taken.
    float DefenceValue = 0;
    // The body of the spawned fighter.
    engine::Handle<engine::SkinnedMeshRenderer> PlayerMeshM;
    int MaxStepsCounter = 0;
    // The opponent's order of special-button kinds ("P", "K", "G", "CD", "CK").
    std::vector<std::string> SpecialGenerationList;
    int GroundPunchIntervall2 = 0;
    float DamagePowerValue = 0;

    static void Reflect(engine::ClassBuilder<HealthScript>& c);
};

}  // namespace fight
