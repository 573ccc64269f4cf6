#pragma once
// Builder of the grappling's scene objects, on top of a fight made with fight/FighterRig.h: the
// tap bar "MiniGame" with its CornerMiniGame, border and tap button, the spots of the ground
// fight and the clinch, the ground buttons' bindings, the special buttons' bindings, the rage
// objects and the random ground button, and every grappling reference between them, the two
// fighters and the controls. Call it inside a scene builder, after WireFight.
//
// What it leaves to the match (as WireFight does): the set-up's values (takedown and
// submission lists, ground damages, speeds and idle floats, attack factors).
#include <array>

#include "fight/FighterRig.h"
#include "platform/math/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace fight {
class FightCamera;
}

namespace fight {

class CornerMiniGame;
class RandomGround;
class RandomRage;

// The tap contest's scene values. Taps needed to fill the bar without drain: more than
// kTapBarFull. A drain tick every kTapBarTick seconds takes kTapBarHardTime x factor / kTapBarFull
// of the fill, so about six taps a second win even the harder repeats of a kind.
inline constexpr float kTapBarFull = 6.0f;
inline constexpr float kTapBarTick = 0.25f;
inline constexpr float kTapBarHardTime = 0.3f;
// Full height of the bar in canvas units (the bar grows upwards from its bottom edge).
inline constexpr float kTapBarHeight = 420.0f;
// The computer's submission damage per tick base (armbar, kneebar, guillotine).
inline constexpr float kComputerArmbarDamage = 8.0f;
inline constexpr float kComputerKneeBarDamage = 9.0f;
inline constexpr float kComputerGuillotineDamage = 10.0f;
// Rage: a draw every kRageInterval seconds with about (percentage - 1) / 99 chance, so one rage
// in roughly half of the 3-round fights per side.
inline constexpr float kRageInterval = 10.0f;
inline constexpr float kRagePercentage = 5.0f;
// The random ground button: rarer still.
inline constexpr float kRandomGroundInterval = 15.0f;
inline constexpr float kRandomGroundPercentage = 4.0f;

// The ground fight's spots of one fighter's Tackle.
struct GroundSpots {
    engine::Transform* tackleFinal = nullptr;    // TackleFinalPos
    engine::Transform* endGroundIdle = nullptr;  // EndGroundPosIdleGround
    engine::Transform* armbar = nullptr;         // GroundArmbarPos
    engine::Transform* kneeBar = nullptr;        // KneeBar_Start_Pos
    engine::Transform* guillotine = nullptr;     // GuitineStartPos
};

struct GrappleRig {
    engine::GameObject* miniGame = nullptr;  // "MiniGame"; CornerMiniGame hides it at wake-up
    CornerMiniGame* contest = nullptr;
    engine::Image* bar = nullptr;             // ProgressBarImg
    engine::GameObject* border = nullptr;     // HealthScript.MiniGameBarBorderGO
    engine::Button* tapButton = nullptr;      // calls CornerMiniGame.ButtonPushEnergy
    engine::Transform* clinchSpot = nullptr;  // ClinchStayPos
    GroundSpots playerSpots;
    GroundSpots computerSpots;
    // Top group: elbow, hammer fist, submission; bottom group: the three reversals.
    std::array<engine::Button*, 3> topButtons{};
    std::array<engine::Button*, 3> bottomButtons{};
    engine::Button* topPunch = nullptr;               // Tackle.RegularAttacks, in the top group
    engine::Button* bottomPunch = nullptr;            // Tackle.RegularAttacks, in the bottom group
    std::array<engine::Button*, 3> specialButtons{};  // InputScript.SuperBtn1..3
    RandomRage* playerRage = nullptr;
    RandomRage* computerRage = nullptr;
    engine::GameObject* playerRageIcon = nullptr;
    engine::GameObject* computerRageIcon = nullptr;
    engine::GameObject* rageBackground = nullptr;  // has its own animator
    engine::GameObject* rageSounds = nullptr;
    RandomGround* randomGround = nullptr;
    engine::GameObject* randomGroundButton = nullptr;  // in the stand-up attack buttons
};

// Builds the grappling objects and wires them. `camera` (may be null) is the fight camera:
// it becomes CornerMiniGame.MainCamScript, the Tackles', Controller's and AICombat's CamScript,
// and the rage's MainCamGO. The computer's fighter must have its AICombat.
GrappleRig BuildGrappleRig(FighterRig& player, FighterRig& computer, FightControls& controls,
                           fight::FightCamera* camera = nullptr);

}  // namespace fight
