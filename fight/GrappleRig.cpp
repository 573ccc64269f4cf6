/*
 * Builds the grappling objects of a fight scene and connects them to the two fighters and the
 * controls. The tap bar and the spots come first, because their pointers are then handed to both
 * Tackles, both HealthScripts, the Controller and the computer's AICombat. Buttons reach the game
 * code through click calls that name a method by string. One loop wires both fighters, swapping
 * the roles of "me" and "other", and the rage objects and the random takedown button follow.
 * Everything made here that others may need is returned as plain pointers in a GrappleRig.
 */
#include "fight/GrappleRig.h"

#include <string>

#include "fight/AICombat.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/GrappleSpotsRig.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/RandomGround.h"
#include "fight/RandomRage.h"
#include "fight/RigParts.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "fight/FightCamera.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace fight {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using rig::asset;
using rig::button;
using rig::buttonOf;
using rig::image;
using rig::rect;

// The rage background pulses; RandomRage raises its speed while the rage runs.
constexpr const char* kRagePulseController = R"({"layers": [{"states": [
    {"name": "RagePulse", "clip": {"length": 0.6, "loop": true}}]}]})";

// Ground height of a fighter's origin on the mat, as the ground fight places them.
constexpr float kGroundY = 0.973f;

// Makes an empty object that carries just a pose; the yaw is in degrees about the vertical axis,
// with no pitch or roll.
engine::Transform* spot(const std::string& name, engine::Transform* parent, const Vector3& at,
                        float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setPosition(at);
    go->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
    return go->transform();
}

// The ground spots of one side. The player starts at -z facing +z, the computer at +z facing
// -z; `dir` is +1 for the player and -1 for the computer.
GroundSpots groundSpots(const std::string& side, engine::Transform* parent, float dir) {
    // For the player (dir 1) the top spot is at z -0.35 with yaw 0 and the reversal spot at z 0.4
    // with yaw 180. For the computer (dir -1) they are at z 0.35 with yaw 180 and z -0.4 with yaw
    // 0.
    const float facing = dir > 0 ? 0.0f : 180.0f;
    const float opposite = dir > 0 ? 180.0f : 0.0f;
    GroundSpots s;
    // On top after its own takedown: a little on its own side of the centre.
    s.tackleFinal = spot(side + "TackleFinalPos", parent, {0, kGroundY, -0.35f * dir}, facing);
    // Where a reversal puts the other fighter, facing back.
    s.endGroundIdle =
        spot(side + "EndGroundPosIdleGround", parent, {0, kGroundY, 0.4f * dir}, opposite);
    // Both x and z change sign with the side and the yaw gains 180 degrees, so the computer's
    // layout is the player's turned about the centre, not mirrored: (0.15, -0.3) at yaw 90 becomes
    // (-0.15, 0.3) at yaw 270.
    s.armbar = spot(side + "GroundArmbarPos", parent, {0.15f * dir, kGroundY, -0.3f * dir},
                    facing + 90.0f);
    s.kneeBar = spot(side + "KneeBar_Start_Pos", parent, {0, kGroundY, -0.45f * dir}, facing);
    s.guillotine = spot(side + "GuitineStartPos", parent, {0, kGroundY, -0.25f * dir}, facing);
    return s;
}

// The method is found by its name, so the compiler does not notice when a bound method is renamed;
// change the strings here with it. The default argument is for methods that take none.
void bindClick(engine::Button* b, engine::Component* target, const char* method,
               engine::MethodArg arg = {}) {
    b->onClick.addPersistentCall(target, method, std::move(arg));
}

}  // namespace

// Both fighters' tackle and health, and the canvas, controller, ground meter and both ground
// button groups of the controls, are used without a null check, so they must exist before the
// call. The camera is tested at each use.
GrappleRig BuildGrappleRig(FighterRig& player, FighterRig& computer, FightControls& controls,
                           fight::FightCamera* camera) {
    GrappleRig g;
    engine::Transform* canvas = controls.canvas->transform();
    Controller* controller = controls.controller;

    // --- the tap bar --------------------------------------------------------------------
    // Left of centre, clear of the swipe area (the right half of the screen). The object is
    // built active so that CornerMiniGame wakes with the load, reads the bar's full height
    // and hides the object.
    g.miniGame = GameObject::Create("MiniGame", canvas);
    rect(g.miniGame, {0.5f, 0.5f}, {0.5f, 0.5f}, {-560, 0}, {360, 520});
    g.border = image("MiniGameBorder", g.miniGame->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                     {-90, 0}, {96, kTapBarHeight + 40}, "FightAssets/PoolBar")
                   ->gameObject();
    // The frame is just a picture; as a raycast target it would catch touches meant for what lies
    // under it.
    g.border->getComponent<engine::Image>()->setRaycastTarget(false);
    // A vertical bar anchored at its bottom edge: its height is the fill.
    g.bar = image("ProgressBar", g.miniGame->transform(), {0.5f, 0.5f}, {0.5f, 0},
                  {-90, -kTapBarHeight / 2}, {60, kTapBarHeight}, "FightAssets/MeterBar");
    g.bar->setRaycastTarget(false);
    g.tapButton = button("TapButton", g.miniGame->transform(), {0.5f, 0.5f}, {80, 0}, {200, 200},
                         "FightAssets/SpecialButton");
    g.contest = g.miniGame->addComponent<CornerMiniGame>();
    // By the formula in the header a drain tick takes 0.3 / 6 = 0.05 of the fill at factor 1. With
    // four ticks a second that is a fifth of the bar each second, which the taps must outrun.
    g.contest->ProgressBarImg = g.bar;
    g.contest->IntervallGet = kTapBarFull;
    g.contest->Interval = kTapBarTick;
    g.contest->HardTime = kTapBarHardTime;
    g.contest->ArmbarDmg_P2 = kComputerArmbarDamage;
    g.contest->KneeBarDmg_P2 = kComputerKneeBarDamage;
    g.contest->GuitineDmg_P2 = kComputerGuillotineDamage;
    g.contest->Player_1 = player.fighter;
    g.contest->Player_2 = computer.fighter;
    g.contest->GroundButtons = controls.groundButtonsTop;
    if (camera) g.contest->MainCamScript = camera;
    bindClick(g.tapButton, g.contest, "ButtonPushEnergy");

    // --- spots ------------------------------------------------------------------------
    GameObject* spots = GameObject::Create("GrappleSpots");
    // This component moves the parent of all the spots while the fighters stand free, so the
    // positions below are offsets from the point between the fighters, not fixed places in the
    // ring. It does nothing until both fighters are set.
    auto* spotsRig = spots->addComponent<GrappleSpotsRig>();
    spotsRig->Player1 = player.fighter;
    spotsRig->Player2 = computer.fighter;
    // One clinch spot serves both sides: the Controller and AICombat get the same pointer further
    // down.
    g.clinchSpot = spot("ClinchStayPos", spots->transform(), {0, 1.01f, -0.4f}, 0);
    g.playerSpots = groundSpots("Player1", spots->transform(), 1);
    g.computerSpots = groundSpots("Player2", spots->transform(), -1);

    // --- ground buttons -------------------------------------------------------------------
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        g.topButtons.at(k) = buttonOf(controls.groundTop.at(k));
        g.bottomButtons.at(k) = buttonOf(controls.groundBottom.at(k));
    }
    // The order follows the controls' groundTop array: elbow, hammer fist, submission. The Tackle
    // gets the same three objects as SuperBunchBtn1 to 3, so a new order has to be made in both
    // places.
    bindClick(g.topButtons[0], player.tackle, "ElbowGround");
    bindClick(g.topButtons[1], player.tackle, "HammerSlamGroundF");
    bindClick(g.topButtons[2], player.tackle, "RandomSubmission");
    // All three reversals share one method and are told apart by the argument: button 0 calls
    // Submission2 with 1, button 1 with 2 and button 2 with 3.
    for (int i = 0; i < 3; ++i)
        bindClick(g.bottomButtons.at(static_cast<size_t>(i)), player.tackle, "Submission2",
                  engine::MethodArg(i + 1));
    // The punch buttons are children of their group's holder, so they appear and vanish with the
    // group and need no switching of their own.
    g.topPunch = button("GroundPunchTop", controls.groundButtonsTop->transform(), {0, 0}, {-180, 0},
                        {150, 150}, "FightAssets/PunchButton");
    g.bottomPunch = button("GroundPunchBottom", controls.groundButtonsBottom->transform(), {0, 0},
                           {-180, 0}, {150, 150}, "FightAssets/PunchButton");
    bindClick(g.topPunch, player.tackle, "RegularAttacks");
    bindClick(g.bottomPunch, player.tackle, "RegularAttacks");

    // --- special buttons -------------------------------------------------------------------
    const char* superBtn[3] = {"SuperBtn1", "SuperBtn2", "SuperBtn3"};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        g.specialButtons.at(k) = buttonOf(controls.specialButtons.at(k));
        bindClick(g.specialButtons.at(k), player.input, superBtn[k]);
    }

    // --- the Tackles ------------------------------------------------------------------------
    for (FighterRig* side : {&player, &computer}) {
        // "me" is the fighter whose scripts are being filled and "other" its opponent; the second
        // pass swaps them.
        FighterRig& me = *side;
        FighterRig& other = side == &player ? computer : player;
        const GroundSpots& s = side == &player ? g.playerSpots : g.computerSpots;
        Tackle* t = me.tackle;
        t->JoyStickGO = controls.joystick;
        t->EndGroundPosIdleGround = s.endGroundIdle;
        t->TackleFinalPos = s.tackleFinal;
        t->GroundArmbarPos = s.armbar;
        t->KneeBar_Start_Pos = s.kneeBar;
        t->GuitineStartPos = s.guillotine;
        // Both Tackles get the same on-screen controls, so whichever of them shows or hides a
        // group changes it for both.
        t->Activ_Ground_Bar = controls.groundButtonsTop;
        t->Passiv_Ground_Bar = controls.groundButtonsBottom;
        t->GroundBarGO = controls.groundMeter->gameObject();
        t->AllButtonsGO = controls.attackButtons;
        // This field takes the game object, despite having the component's name. The component
        // itself goes to the Controller and AICombat as MiniGameBorderScript.
        t->CornerMiniGame = g.miniGame;
        // The animators are relative: Player1AnimC is the Tackle's own fighter on either side, so
        // on the computer's Tackle it is the computer. The audio sources and Player1GO and
        // Player2GO below are absolute: 1 is the player on both Tackles. Don't make the two groups
        // alike.
        t->Player1AnimC = me.animator;
        t->Player2AnimC = other.animator;
        t->Player1AudioSource = player.audio;
        t->Player2AudioSource = computer.audio;
        t->GroundSound = asset<engine::AudioClip>("MatchSounds/CageHit");
        t->GrapSound = asset<engine::AudioClip>("MatchSounds/Ah");
        t->Player1GO = player.fighter;
        t->Player2GO = computer.fighter;
        t->SuperBunchBtn1 = controls.groundTop[0];
        t->SuperBunchBtn2 = controls.groundTop[1];
        t->SuperBunchBtn3 = controls.groundTop[2];
        t->SuperPassivBtn1 = controls.groundBottom[0];
        t->SuperPassivBtn2 = controls.groundBottom[1];
        t->SuperPassivBtn3 = controls.groundBottom[2];
        t->touchscript = controls.touch;
        t->ControllerScript = controller;
        if (camera) t->CamScript = camera;

        HealthScript* h = me.health;
        h->MiniGameBarBorderGO = g.border;
        h->ThisAudioSource = me.audio;
        h->this_InpustScript = me.input;
        // The order is armbar, kneebar, guillotine, the same as for the computer's damage
        // constants.
        h->SubmissionImage = {asset<engine::Sprite>("GroundSprites/Armbar"),
                              asset<engine::Sprite>("GroundSprites/Kneebar"),
                              asset<engine::Sprite>("GroundSprites/Guitine")};
        if (camera) h->camScript = camera;
    }

    controller->MiniGameBorderScript = g.contest;
    controller->ClinchStayPos = g.clinchSpot;
    if (camera) {
        // These are two separate fields whose names differ only in case, and the player's starters
        // read both: CamScript for MiddelPointsOnce and camScript for Player1TopBool. With one
        // left null, a takedown would do only half of its camera change.
        controller->CamScript = camera;
        controller->camScript = camera;
    }
    if (AICombat* ai = computer.combat) {
        ai->MiniGameBorderScript = g.contest;
        ai->ClinchStayPos = g.clinchSpot;
        // The computer's starters look up the look-at scripts and the Tackle on the animators'
        // objects when these references are null; set here, they spare that search at each grab.
        ai->AI_LoockAtScript = computer.lookAt;
        ai->playerLookAtScript = player.lookAt;
        ai->AI_Inputscript = computer.input;
        ai->TackleScript = computer.tackle;
        ai->AI_HealthScript = computer.health;
        ai->player1HealthScript = player.health;
        if (camera) ai->CamScript = camera;
    }

    // --- rage -------------------------------------------------------------------------------
    g.rageBackground = image("RageBackground", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                             {1920, 1080}, "FightAssets/PoolBar")
                           ->gameObject();
    // The image covers the whole 1920 x 1080 canvas area, so as a raycast target it would take the
    // touches from the controls beneath it.
    g.rageBackground->getComponent<engine::Image>()->setRaycastTarget(false);
    g.rageBackground->addComponent<engine::Animator>()->setRuntimeAnimatorController(
        engine::AnimatorController::FromJsonText(kRagePulseController));
    g.rageBackground->setActive(false);
    // The icons mirror each other: the player's hangs from the top left corner, 120 units in and
    // down, the computer's from the top right.
    g.playerRageIcon = image("RageIconPlayer1", canvas, {0, 1}, {0, 1}, {120, -120}, {80, 80},
                             "FightAssets/BodyIcon")
                           ->gameObject();
    g.computerRageIcon = image("RageIconPlayer2", canvas, {1, 1}, {1, 1}, {-120, -120}, {80, 80},
                               "FightAssets/BodyIcon")
                             ->gameObject();
    for (GameObject* icon : {g.playerRageIcon, g.computerRageIcon}) {
        icon->getComponent<engine::Image>()->setRaycastTarget(false);
        icon->setActive(false);
    }
    g.rageSounds = GameObject::Create("RageSounds");
    // The source must stay silent when the scene loads; the clip is given to RandomRage instead.
    g.rageSounds->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    GameObject* rageGO = GameObject::Create("Rage");
    for (int ai = 0; ai < 2; ++ai) {
        // Both RandomRage components sit on one object, so a lookup by type cannot tell them
        // apart; use the pointers in the GrappleRig or AIBool. They share the background and the
        // sound object, while each has its own icon.
        auto* rage = rageGO->addComponent<RandomRage>();
        rage->AIBool = ai == 1;
        rage->Interval = kRageInterval;
        // With the header's formula a draw succeeds with a chance of (5 - 1) / 99, about 0.04. At
        // one draw every 10 seconds that is a rage about every 250 seconds for each side.
        rage->RandomRangePercentage = kRagePercentage;
        rage->SoundsGO = g.rageSounds;
        rage->RageSound = asset<engine::AudioClip>("MatchSounds/CompleteCritical");
        rage->RageImgPlayer = ai ? g.computerRageIcon : g.playerRageIcon;
        rage->RageBGImage = g.rageBackground;
        rage->Player1 = player.fighter;
        rage->Player2 = computer.fighter;
        if (camera) rage->MainCamGO = camera->gameObject();
        (ai ? g.computerRage : g.playerRage) = rage;
    }

    // --- the random ground button -------------------------------------------------------------
    // A takedown offer among the stand-up attack buttons: the grab hides that holder, so it
    // can only be pressed from the stand-up. A press starts the takedown and hides it again.
    engine::Button* offer = button("RandomGroundButton", controls.attackButtons->transform(),
                                   {1, 0}, {-260, 420}, {150, 150}, "FightAssets/SpecialButton");
    g.randomGroundButton = offer->gameObject();
    bindClick(offer, controller, "GroundTakeDowns");
    // The argument 0 stands for false. The call is added second, after the takedown's.
    offer->onClick.addPersistentCall(g.randomGroundButton, "SetActive", engine::MethodArg(0));
    g.randomGroundButton->setActive(false);
    // The timer sits on the rage object and not on the button, because the button starts inactive
    // and an inactive object gets no updates that could bring it back.
    g.randomGround = rageGO->addComponent<RandomGround>();
    g.randomGround->Interval = kRandomGroundInterval;
    g.randomGround->RandomRangePercentage = kRandomGroundPercentage;
    g.randomGround->GroundBtnGO = g.randomGroundButton;
    return g;
}

}  // namespace fight
