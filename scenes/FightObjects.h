#pragma once
// The fight objects the fight scene "MMA_GameScene" is made of, built by one function so that
// the tutorial scene carries the very same fight: the GameLogic object with the match and
// control components, the two fighters, the cameras, the arenas, the fight screen with its
// controls and tap bar, and the result board. The parts other scenes set up again are
// returned.
#include "fight/FighterRig.h"
#include "fight/GrappleRig.h"

namespace engine {
class GameObject;
}
namespace match {
class CameraScript;
class Ending;
class RoundTimer;
class SkipScript;
class SpawnScript;
class StartScript;
}  // namespace match

namespace scenes {

struct FightObjects {
    engine::GameObject* logic = nullptr;  // "GameLogic"
    fight::FighterRig player;
    fight::FighterRig computer;
    fight::FightControls controls;
    fight::GrappleRig grapple;
    engine::GameObject* mainCam = nullptr;
    match::CameraScript* camScript = nullptr;
    engine::GameObject* openingCam = nullptr;  // the big arena's, shown first
    engine::GameObject* canvas = nullptr;
    engine::GameObject* fightUi = nullptr;
    engine::GameObject* bigBorder = nullptr;
    engine::GameObject* skipButton = nullptr;
    engine::GameObject* board = nullptr;
    match::SpawnScript* spawn = nullptr;
    match::StartScript* start = nullptr;
    match::SkipScript* skip = nullptr;
    match::RoundTimer* timer = nullptr;
    match::Ending* ending = nullptr;
};

// Builds the fight scene's objects into the scene being loaded.
FightObjects BuildFightObjects();

}  // namespace scenes
