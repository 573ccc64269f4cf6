#pragma once
// Helpers the match components share: the fight-value formulas of the set-up, the stored
// game mode and stages, and the descendant search of fighter bodies.
#include <string>
#include <vector>

namespace engine {
class Transform;
class GameObject;
}  // namespace engine
namespace fighters {
class FighterStats;
}

namespace match {

// The lowest factor on damage taken: at very high Defense the formula 1 - D / 4750 would
// reach zero or below (hits that heal); the factor stops here instead.
inline constexpr float kMinDefenceValue = 0.05f;

// a / b for strengths, with an empty b counting as the largest ratio the formulas use (3)
// and two empty strengths as equal.
float StrengthRatio(float a, float b);

// (P / 2000 + 0.1 + Sp x (0.5 x P / 2000) / 2000) x side x 3; side 0.75 user, 0.85 opponent.
float AttackFactor(float power, float speed, float side);
// St x 50 / 2000 + 75.
float StartEnergyOf(float stamina);
// 1 - D / 4750, at least kMinDefenceValue.
float DefenceValueOf(float defense);
// The computer's 150 damage values by AttackId (negative: life the user loses).
std::vector<float> OpponentDamageTable(float punchDmg, float specialKickDmg, float specialPunchDmg,
                                       float q, float a2);

// "Current_GameMode.txt?tag=Name", "" when absent.
std::string StoredGameMode();
bool IsChallengeMode(const std::string& mode);
// "LW", "MW", "HW", "Rumble" for a challenge mode; "" otherwise.
std::string ChallengeKey(const std::string& mode);
// "Lightweight", "Middleweight", "Heavyweight", "Rumble" for a challenge mode.
std::string ChallengeClass(const std::string& mode);
// The career's stages won: "<Current_Career_Fighter>Career.txt?tag=CareerStage". A missing
// tag reads 0 with a warning (the career screens write it before a career fight).
int CareerStagesWon();
std::string CareerStageKey();

// The first descendant of that name: the direct child first, else each child's subtree in
// order; null when none.
engine::Transform* FindDeepChild(engine::Transform* parent, const std::string& name);

// The first live component of that type among the active scene's objects.
template <class T>
T* FindObjectOfType();

}  // namespace match

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

template <class T>
T* match::FindObjectOfType() {
    for (engine::GameObject* go : engine::Engine::current().allObjects(false))
        if (T* c = go->getComponent<T>()) return c;
    return nullptr;
}
