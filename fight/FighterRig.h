#pragma once
// Builders of the stand-up fight's objects, for the fight scene's builder and for tests:
// one FighterObject, the GameLogic controls and fight screen, the ring-centre trigger, and the
// wiring of every fight reference between them. Call them inside a scene builder (or between
// frames in a test); they create objects in the scene being built.
//
// What they leave to the match: the references to match components (the camera's
// CameraScript on HealthScript.MainCamGO, StartScriptS, EndingS, TimerGO, CamScript), the
// set-up's values (life, stamina, damage tables, defence, AI strength) and the body visual.
#include <array>
#include <string>

#include "platform/math/Math.h"

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
class GameObject;
class Image;
class RectTransform;
class Rigidbody;
class Text;
class Transform;
class VirtualJoystick;
}  // namespace engine

namespace fight {

class AICombat;
class AIMovement;
class ComboBarsScript;
class Controller;
class FighterMotion;
class FixRotationOnKeyFrame;
class HealthScript;
class HitScript;
class IK;
class Idle_Generator;
class InputScript;
class JoyStickShow;
class LookAtScript;
class MidPosition;
class Tackle;
class TouchScript;
class Tutorial_Send;

// Resource path of the fighters' animator controller.
inline constexpr const char* kFighterController = "NewBoxerAC 1";

struct FighterRigOptions {
    // The object's name; empty: "Player1" or "Player2" by side.
    std::string name;
    // The computer's fighter: tag "Player2", body "BodyP2", the computer flags, AICombat and
    // AIMovement. Otherwise the player's: "Player1" and "BodyP1".
    bool computer = false;
    engine::Vector3 position{0, 1.01f, 0};
    float yaw = 0;  // degrees about the vertical axis
    std::string controller = kFighterController;
    // The components the match switches on when a round goes live (InputScript, HealthScript,
    // Tackle, AICombat, AIMovement) start switched on; off by default, as in the fight scene.
    bool live = false;
};

// One fighter and its parts.
struct FighterRig {
    engine::GameObject* fighter = nullptr;
    engine::Animator* animator = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::AudioSource* audio = nullptr;
    InputScript* input = nullptr;
    HealthScript* health = nullptr;
    LookAtScript* lookAt = nullptr;
    Tackle* tackle = nullptr;
    FixRotationOnKeyFrame* poseFix = nullptr;
    Idle_Generator* idle = nullptr;
    IK* ik = nullptr;
    FighterMotion* motion = nullptr;
    Tutorial_Send* tutorial = nullptr;  // the step and punch clips' relay to the tutorial
    AICombat* combat = nullptr;      // computer only
    AIMovement* footwork = nullptr;  // computer only
    HitScript* rightHand = nullptr;
    HitScript* leftHand = nullptr;
    HitScript* rightLegLow = nullptr;
    HitScript* leftLegLow = nullptr;
    engine::GameObject* bodyCollider = nullptr;  // tagged "BodyP1" / "BodyP2"
    engine::GameObject* head = nullptr;          // the other fighter's look-at target
    engine::GameObject* knockDownSound = nullptr;
    engine::GameObject* waterDrops = nullptr;
    engine::GameObject* bloodDrops = nullptr;
};

// Builds one FighterObject in the current scene.
FighterRig BuildFighterObject(const FighterRigOptions& options);

// One fighter's bars and numbers.
struct FighterHud {
    engine::Image* lifeBar = nullptr;
    engine::RectTransform* poolBar = nullptr;  // life plus the recoverable pool
    engine::Image* energyBar = nullptr;
    engine::Text* lifeText = nullptr;
    engine::Text* energyText = nullptr;
    engine::Image* bodyImage = nullptr;  // tinted by the critical meter; flashes when critical
};

// The controls and the fight screen on the GameLogic object.
struct FightControls {
    engine::GameObject* gameLogic = nullptr;
    TouchScript* touch = nullptr;
    Controller* controller = nullptr;
    ComboBarsScript* comboBars = nullptr;
    JoyStickShow* joystickShow = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* joystick = nullptr;  // the virtual joystick "Movement"
    engine::VirtualJoystick* stick = nullptr;
    engine::GameObject* attackButtons = nullptr;        // holder of the punch buttons
    std::array<engine::GameObject*, 5> punchButtons{};  // touch buttons "1" to "5"
    engine::GameObject* comboBar = nullptr;             // holder of the special buttons
    std::array<engine::GameObject*, 3> specialButtons{};
    engine::Image* specialMeter = nullptr;              // the player's special-button meter bar
    engine::Image* groundMeter = nullptr;               // the player's ground meter bar
    engine::Text* specialMeterLabel = nullptr;  // the meters' captions beside them
    engine::Text* groundMeterLabel = nullptr;
    engine::GameObject* groundButtonsTop = nullptr;     // hidden until a ground phase
    engine::GameObject* groundButtonsBottom = nullptr;  // hidden until a ground phase
    std::array<engine::GameObject*, 3> groundTop{};
    std::array<engine::GameObject*, 3> groundBottom{};
    FighterHud player;
    FighterHud computer;
    engine::GameObject* cheerSound = nullptr;     // PlaySingleAudio of the crowd cheer
    engine::GameObject* criticalSound = nullptr;  // PlaySingleAudio of the critical state
    engine::AudioSource* particleSound = nullptr;
};

// Adds the controls to `gameLogic` (made as "GameLogic" when null) and builds the fight screen.
// TouchScript and Controller start switched off unless `live`.
FightControls BuildFightControls(engine::GameObject* gameLogic = nullptr, bool live = false);

// The ring-centre trigger volume (a box, kinematic body) with its MidPosition.
MidPosition* BuildRingCentre(const engine::Vector3& centre = {0, 1, 0},
                             const engine::Vector3& size = {3.2f, 2.5f, 3.2f});

// A solid floor for the fighters to stand on (top face at y = 0).
engine::GameObject* BuildFightFloor(float size = 14.0f);

// Sets every fight reference between the two fighters, the controls and the ring centre, and
// the fight scene's own values of these components (sounds, images, cut textures, curves,
// intervals). `ringCentre` may be null.
void WireFight(FighterRig& player, FighterRig& computer, FightControls& controls,
               MidPosition* ringCentre);

}  // namespace fight
