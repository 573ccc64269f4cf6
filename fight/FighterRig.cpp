/*
 * Builds the objects of a stand-up fight and then connects them. BuildFighterObject and
 * BuildFightControls create objects, add components and return plain structs of raw pointers,
 * while BuildRingCentre and BuildFightFloor add the trigger volume and the ground. WireFight comes
 * last, because it reads those structs to fill in the fields that point at the other fighter, the
 * controls and the loaded assets. The helpers in the unnamed namespace make the repeated parts:
 * hitboxes, effects, sounds and the bars of each side.
 */
#include "fight/FighterRig.h"

#include <memory>
#include <string>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/ComboBarsScript.h"
#include "fight/Controller.h"
#include "fight/FighterMotion.h"
#include "fight/FixRotationOnKeyFrame.h"
#include "fight/HealthScript.h"
#include "fight/HitScript.h"
#include "fight/IK.h"
#include "fight/Idle_Generator.h"
#include "fight/InputScript.h"
#include "fight/JoyStickShow.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/RigParts.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "fight/Tutorial_Send.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/physics/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/TouchControls.h"
#include "platform/core/Transform.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"

namespace fight {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using rig::asset;
using rig::button;
using rig::caption;
using rig::child;
using rig::image;
using rig::rect;

// Rest offsets of the hitboxes in the fighter's own space (the strike clips move them from
// here; content/tools/make_fighter_controller.py is tuned to them).
constexpr Vector3 kLeftHandRest{-0.22f, 0.45f, 0.25f};
// The left hand's offset with x negated, so that both sides reach equally far; the legs are paired
// the same way.
constexpr Vector3 kRightHandRest{0.22f, 0.45f, 0.25f};
// Offsets count from the fighter's origin: at the default spawn height of 1.01 the legs rest at
// 0.46 above the floor and the hands at 1.46.
constexpr Vector3 kLeftLegRest{-0.15f, -0.55f, 0.05f};
constexpr Vector3 kRightLegRest{0.15f, -0.55f, 0.05f};

// LookAtScript.TimerFloat as the fight scene sets it: each facing update (every third physics
// step) turns 0.3 of the way to the opponent, 0.45 during the walk-in.
constexpr float kStandUpTurning = 0.45f;

// Small effect controllers: the drop effect plays "Drops"; the body icon flashes.
constexpr const char* kDropsController = R"({"layers": [{"states": [
    {"name": "Idle"}, {"name": "Drops", "clip": {"length": 0.8}}]}]})";
// There is no idle state here, unlike in the drops controller, so the animator running it has to
// be off while the icon should stay steady; hud() builds it disabled.
constexpr const char* kFlashController = R"({"layers": [{"states": [
    {"name": "Flash", "clip": {"length": 0.4, "loop": true}}]}]})";

// Makes one strike volume as a child of the fighter. The collider and its object are switched off
// separately, so the volume can touch something only after both have been turned on.
HitScript* hitbox(const std::string& name, engine::Transform* parent, const Vector3& rest,
                  float radius, float height, bool computer) {
    GameObject* go = child(name, parent, rest);
    auto* capsule = go->addComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->radius = radius;
    capsule->height = height;
    capsule->direction = 2;
    capsule->setEnabled(false);
    auto* hit = go->addComponent<HitScript>();
    hit->AI_Bool = computer;
    go->setActive(false);
    return hit;
}

// The animator sits on the returned object itself, and WireFight fetches it from there with
// getComponent, so it must not move to a child. The object stays inactive until the effect is
// wanted.
GameObject* effect(const std::string& name, engine::Transform* parent, const char* json) {
    GameObject* go = child(name, parent, {0, 0.8f, 0.1f});
    auto* animator = go->addComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(engine::AnimatorController::FromJsonText(json));
    go->setActive(false);
    return go;
}

// Callers pass the bare clip name: "KOSound" becomes the resource path "FightAssets/KOSound".
engine::AudioClip* sound(const char* name) {
    return asset<engine::AudioClip>(std::string("FightAssets/") + name);
}

// Makes a label with a fixed 160 x 40 box and sets no content; the HealthScript that WireFight
// gives it to holds it from then on.
engine::Text* text(const std::string& name, engine::Transform* parent, Vector2 anchor,
                   Vector2 position) {
    GameObject* go = GameObject::Create(name, parent);
    rect(go, anchor, position, {160, 40});
    auto* t = go->addComponent<engine::Text>();
    t->setFontSize(28);
    return t;
}

// Builds the bars, numbers and body icon of one side. Both sides share the same numbers; only the
// anchor corner and the sign of the x offset differ.
FighterHud hud(const std::string& side, engine::Transform* canvas, bool right) {
    // Top-left for the player, top-right for the computer.
    Vector2 anchor = right ? Vector2(1, 1) : Vector2(0, 1);
    // Points from the screen edge towards the middle: an offset of 40 becomes 40 from the left
    // corner for the player and -40 from the right corner for the computer.
    float dir = right ? -1.0f : 1.0f;
    FighterHud h;
    // The pool bar and the life bar share one rectangle, so their order under the canvas decides
    // which lies over the other. The pool is created first and should stay first.
    engine::Image* pool =
        image(side + "PoolBar", canvas, anchor, {dir * 40, -40}, {600, 36}, "FightAssets/PoolBar");
    h.poolBar = pool->getComponent<engine::RectTransform>();
    h.lifeBar =
        image(side + "LifeBar", canvas, anchor, {dir * 40, -40}, {600, 36}, "FightAssets/LifeBar");
    h.energyBar = image(side + "EnergyBar", canvas, anchor, {dir * 40, -84}, {400, 20},
                        "FightAssets/EnergyBar");
    // Each number starts 20 past the inner end of its bar: 40 + 600 + 20 = 660 for life, and 40 +
    // 400 + 20 = 460 for energy.
    h.lifeText = text(side + "LifeText", canvas, anchor, {dir * 660, -40});
    h.energyText = text(side + "EnergyText", canvas, anchor, {dir * 460, -80});
    h.bodyImage = image(side + "BodyImage", canvas, anchor, {dir * 40, -120}, {64, 96},
                        "FightAssets/BodyIcon");
    auto* flash = h.bodyImage->gameObject()->addComponent<engine::Animator>();
    flash->setRuntimeAnimatorController(engine::AnimatorController::FromJsonText(kFlashController));
    flash->setEnabled(false);
    return h;
}

// Puts the audio source and the PlaySingleAudio on the same object. Play on awake is off, so
// building the scene makes no noise.
GameObject* soundPlayer(const std::string& name, engine::Transform* parent, const char* clip) {
    GameObject* go = GameObject::Create(name, parent);
    auto* source = go->addComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    auto* player = go->addComponent<modes::PlaySingleAudio>();
    player->SoundFile = sound(clip);
    return go;
}

// Accepts null, because the player's rig has no AICombat or AIMovement; BuildFighterObject can
// then run the same calls for both sides.
template <class T>
void setLive(T* component, bool live) {
    if (component) component->setEnabled(live);
}

// The order is right hand, left hand, right leg, left leg. The Controller gets one such list per
// fighter, so an index means the same limb on both sides. All four hitboxes must exist, as they
// are dereferenced unchecked.
std::vector<engine::Handle<engine::GameObject>> hitboxObjects(const FighterRig& r) {
    return {r.rightHand->gameObject(), r.leftHand->gameObject(), r.rightLegLow->gameObject(),
            r.leftLegLow->gameObject()};
}

}  // namespace

// Works from the outside in: the object and its tag, the child parts, the components on the
// fighter itself, and last the switches for a live round. References to the opponent or the
// controls stay unset until WireFight runs.
FighterRig BuildFighterObject(const FighterRigOptions& options) {
    const bool ai = options.computer;
    FighterRig r;
    r.fighter =
        GameObject::Create(options.name.empty() ? (ai ? "Player2" : "Player1") : options.name);
    // The tag follows the side and ignores a custom name: a computer fighter named "Boxer" is
    // still tagged "Player2".
    r.fighter->setTag(ai ? "Player2" : "Player1");
    engine::Transform* t = r.fighter->transform();
    t->setPosition(options.position);
    t->setRotation(engine::Quaternion::Euler(0, options.yaw, 0));

    // The motion markers come first so the animator finds them by name.
    child(FighterMotion::kRootMotion, t);
    child(FighterMotion::kLungeMotion, t);
    r.rightHand = hitbox("RightHand", t, kRightHandRest, 0.09f, 0.3f, ai);
    r.leftHand = hitbox("LeftHand", t, kLeftHandRest, 0.09f, 0.3f, ai);
    r.rightLegLow = hitbox("RightLegLow", t, kRightLegRest, 0.1f, 0.35f, ai);
    r.leftLegLow = hitbox("LeftLegLow", t, kLeftLegRest, 0.1f, 0.35f, ai);
    r.bodyCollider = child("Body", t, {0, 0.05f, 0});
    r.bodyCollider->setTag(ai ? "BodyP2" : "BodyP1");
    // This trigger spans -0.8 to 0.9 in height with radius 0.28, so it lies inside the solid
    // capsule added below, which spans -1 to 1 with radius 0.3. It is separate from the solid one
    // because a trigger detects overlap without pushing.
    auto* bodyCapsule = r.bodyCollider->addComponent<engine::CapsuleCollider>();
    bodyCapsule->isTrigger = true;
    bodyCapsule->radius = 0.28f;
    bodyCapsule->height = 1.7f;
    r.head = child("Head", t, {0, 0.8f, 0.05f});
    r.knockDownSound = child("KnockDownSound", t);
    r.knockDownSound->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    r.waterDrops = effect("WaterDrops", t, kDropsController);
    r.bloodDrops = effect("BloodDrops", t, kDropsController);

    r.animator = r.fighter->addComponent<engine::Animator>();
    // If the controller can't be loaded the animator stays without one; FighterMotion then yields
    // zero velocity and the fighter does not walk.
    if (auto* controller = engine::Resources::Load<engine::AnimatorController>(options.controller))
        r.animator->setRuntimeAnimatorController(controller);
    r.body = r.fighter->addComponent<engine::Rigidbody>();
    r.body->mass = 80;
    // Keeps contacts from toppling or spinning the body; the facing is turned by script instead.
    r.body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    r.capsule = r.fighter->addComponent<engine::CapsuleCollider>();
    r.capsule->radius = 0.3f;
    // Half of this is 1.0, so at the default height of 1.01 the fighter starts 0.01 above the
    // floor.
    r.capsule->height = 2.0f;
    r.audio = r.fighter->addComponent<engine::AudioSource>();
    r.audio->setPlayOnAwake(false);

    r.input = r.fighter->addComponent<InputScript>();
    // The side flag is stored separately in InputScript, HealthScript, Tackle and each HitScript,
    // spelled AI_Bool, AIBool or AiBool. They have to agree, so all are set from the same value.
    r.input->AI_Bool = ai;
    r.health = r.fighter->addComponent<HealthScript>();
    r.health->AIBool = ai;
    r.lookAt = r.fighter->addComponent<LookAtScript>();
    r.tackle = r.fighter->addComponent<Tackle>();
    r.tackle->AiBool = ai;
    r.poseFix = r.fighter->addComponent<FixRotationOnKeyFrame>();
    r.idle = r.fighter->addComponent<Idle_Generator>();
    r.ik = r.fighter->addComponent<IK>();
    r.motion = r.fighter->addComponent<FighterMotion>();
    r.tutorial = r.fighter->addComponent<Tutorial_Send>();
    // For the player both pointers stay null, which setLive and WireFight allow for.
    if (ai) {
        r.combat = r.fighter->addComponent<AICombat>();
        r.footwork = r.fighter->addComponent<AIMovement>();
    }
    // Only these five follow the option. FighterMotion is not among them, so clips such as the
    // walk-in can move a fighter before the round goes live.
    setLive(r.input, options.live);
    setLive(r.health, options.live);
    setLive(r.tackle, options.live);
    setLive(r.combat, options.live);
    setLive(r.footwork, options.live);
    return r;
}

// Adds a new set of components and a new canvas on each call, so it should run once per GameLogic
// object. Only TouchScript and Controller follow `live`; the other two components are left as
// created.
FightControls BuildFightControls(GameObject* gameLogic, bool live) {
    FightControls c;
    c.gameLogic = gameLogic ? gameLogic : GameObject::Create("GameLogic");
    c.touch = c.gameLogic->addComponent<TouchScript>();
    c.controller = c.gameLogic->addComponent<Controller>();
    c.comboBars = c.gameLogic->addComponent<ComboBarsScript>();
    c.joystickShow = c.gameLogic->addComponent<JoyStickShow>();
    c.touch->setEnabled(live);
    c.controller->setEnabled(live);

    c.canvas = GameObject::Create("FightCanvas");
    // Laid out for 1920 x 1080 and scaled to the screen like the match's own canvas.
    auto* fightCanvas = c.canvas->addComponent<engine::Canvas>();
    fightCanvas->setScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    fightCanvas->setReferenceResolution({1920, 1080}, 0.5f);
    engine::Transform* canvas = c.canvas->transform();

    // The joystick on the lower left; the thumb's landing point is its centre.
    c.joystick = image("Movement", canvas, {0, 0}, {60, 60}, {420, 420}, "FightAssets/JoystickPad")
                     ->gameObject();
    c.stick = c.joystick->addComponent<engine::VirtualJoystick>();
    c.stick->setJoystickName("Movement");
    c.stick->setMode(engine::JoystickMode::Floating);

    // The punch buttons along the bottom right, below the swipe area.
    c.attackButtons = GameObject::Create("AttackButtons", canvas);
    rect(c.attackButtons, {1, 0}, {-40, 40}, {880, 180});
    // A step of 176 is the 160 wide button plus a gap of 16. The fifth starts at 704 and ends at
    // 864, inside the 880 wide holder.
    for (int i = 0; i < 5; ++i) {
        std::string name = std::to_string(i + 1);
        engine::Image* button =
            image("Button" + name, c.attackButtons->transform(), {0, 0},
                  {static_cast<float>(i) * 176.0f, 0}, {160, 160}, "FightAssets/PunchButton");
        button->gameObject()->addComponent<engine::TouchButton>()->setButtonName(name);
        // Jab, hook, uppercut, body punch and body hook, in button order: index 2 puts the
        // uppercut on touch button "3". Reordering the list without the button names would
        // mislabel the punches.
        static const char* const punches[] = {"刺拳", "摆拳", "上勾拳", "腹拳", "腹勾拳"};
        caption(button->gameObject(), punches[i], 34);
        // at() throws if the loop count ever exceeds the array size of 5, where plain indexing
        // would write past the end.
        c.punchButtons.at(static_cast<size_t>(i)) = button->gameObject();
    }

    // The special buttons on the upper left, outside the swipe area; shown as they fill.
    c.comboBar = GameObject::Create("ComboBar", canvas);
    rect(c.comboBar, {0, 1}, {40, -260}, {600, 160});
    // A step of 180 leaves 30 between the 150 wide buttons; the third ends at 510 of the holder's
    // 600.
    for (int i = 0; i < 3; ++i) {
        GameObject* special =
            button("SpecialButton" + std::to_string(i + 1), c.comboBar->transform(), {0, 0},
                   {static_cast<float>(i) * 180.0f, 0}, {150, 150}, "FightAssets/SpecialButton")
                ->gameObject();
        special->setActive(false);
        caption(special, "必杀 " + std::to_string(i + 1));
        c.specialButtons.at(static_cast<size_t>(i)) = special;
    }
    // The holder is hidden as well as each button in it, so a special button appears only once
    // both it and the holder are active.
    c.comboBar->setActive(false);
    // The two meters are stacked 30 apart and are 18 high, which leaves 12 between them. Both end
    // at x = 440, and their captions start 10 further on, at 450.
    c.specialMeter =
        image("SpecialMeter", canvas, {0, 1}, {40, -440}, {400, 18}, "FightAssets/MeterBar");
    c.groundMeter =
        image("GroundMeter", canvas, {0, 1}, {40, -470}, {400, 18}, "FightAssets/MeterBar");
    c.specialMeterLabel = rig::label("SpecialMeterLabel", canvas, {0, 1}, {450, -431}, "必杀");
    c.groundMeterLabel = rig::label("GroundMeterLabel", canvas, {0, 1}, {450, -461}, "地面");

    // The first pass makes the "GroundButton" set for the top position, the second the
    // "PassivGroundButton" set for the bottom. Both groups take the same rectangle, so only one
    // should be shown at a time.
    for (int bottom = 0; bottom < 2; ++bottom) {
        GameObject* group =
            GameObject::Create(bottom ? "GroundButtonsBottom" : "GroundButtonsTop", canvas);
        rect(group, {1, 0}, {-40, 260}, {560, 160});
        for (int i = 0; i < 3; ++i) {
            GameObject* ground =
                button((bottom ? "PassivGroundButton" : "GroundButton") + std::to_string(i + 1),
                       group->transform(), {0, 0}, {static_cast<float>(i) * 180.0f, 0}, {150, 150},
                       "FightAssets/SpecialButton")
                    ->gameObject();
            ground->setActive(false);
            // The captions read "defence" for the bottom set and "ground" for the top set, each
            // followed by its number from 1 to 3.
            caption(ground, (bottom ? "防守 " : "地面 ") + std::to_string(i + 1));
            (bottom ? c.groundBottom : c.groundTop).at(static_cast<size_t>(i)) = ground;
        }
        // As with the special buttons, the group and its buttons are hidden separately and both
        // must be activated.
        group->setActive(false);
        (bottom ? c.groundButtonsBottom : c.groundButtonsTop) = group;
    }

    c.player = hud("Player", canvas, false);
    c.computer = hud("Computer", canvas, true);

    c.cheerSound = soundPlayer("CheerSound", c.gameLogic->transform(), "CheerSound");
    c.criticalSound = soundPlayer("CriticalSound", c.gameLogic->transform(), "CriticalSound");
    // A bare source without PlaySingleAudio: WireFight hands HealthScript this source and the clip
    // as two separate fields.
    GameObject* particle = GameObject::Create("ParticleSound", c.gameLogic->transform());
    c.particleSound = particle->addComponent<engine::AudioSource>();
    c.particleSound->setPlayOnAwake(false);
    return c;
}

// The body is kinematic and free of gravity so that the volume stays where it is put. By default
// it reaches 1.6 from the centre in x and z and from -0.25 to 2.25 in height, which takes in a
// standing fighter. Its two fighters are set later by WireFight.
MidPosition* BuildRingCentre(const Vector3& centre, const Vector3& size) {
    GameObject* go = GameObject::Create("RingCentre");
    go->transform()->setPosition(centre);
    auto* box = go->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    auto* body = go->addComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return go->addComponent<MidPosition>();
}

GameObject* BuildFightFloor(float size) {
    GameObject* go = GameObject::Create("FightFloor");
    // Half of the 1.0 thickness, which brings the top face to 0. If the thickness changes, this
    // has to change with it.
    go->transform()->setPosition({0, -0.5f, 0});
    go->addComponent<engine::BoxCollider>()->size = Vector3(size, 1.0f, size);
    return go;
}

// Needs both rigs and the controls fully built, since each side reads parts of the other. The loop
// sets what both fighters have in common, seen from `me` towards `other`; the code after it sets
// what exists once: the player's controls, the computer's AI and the ring centre.
void WireFight(FighterRig& player, FighterRig& computer, FightControls& controls,
               MidPosition* ringCentre) {
    Controller* controller = controls.controller;
    for (FighterRig* side : {&player, &computer}) {
        FighterRig& me = *side;
        FighterRig& other = side == &player ? computer : player;
        // The side is decided by the argument's position and not by the rig's tag or flags, so the
        // computer's rig must be passed second.
        const bool ai = side == &computer;

        InputScript* in = me.input;
        in->MyRightHand = me.rightHand;
        in->MyLeftHand = me.leftHand;
        in->MyRightLegLow = me.rightLegLow;
        in->MyLeftLegLow = me.leftLegLow;
        in->PlayerAnimator = me.animator;
        in->LookAtScript = me.lookAt;
        in->OtherPlayerAnimC = other.animator;
        // The opponent's health, not the fighter's own, despite the plain field name; the
        // Controller gets the player's own as MyHealthScript.
        in->HealthScript = other.health;
        // Both sides get the computer's AICombat, the player's InputScript included. It is null
        // when the second rig was built without the computer option.
        in->AI_CombatScript = computer.combat;
        in->ControllerScript = controller;
        in->GroundKOSound = sound("KnockDownSound");
        in->KnockDownSoundGO = me.knockDownSound;
        in->PunchSound1 = sound("PunchSound1");
        in->PunchSound2 = sound("PunchSound2");
        in->KickSound1 = sound("KickSound1");
        in->KickSound2 = sound("KickSound2");
        in->KorvashPunchClip = sound("KorvashPunch");
        in->KorvashKick1Clip = sound("KorvashKick1");
        in->KorvashKick2Clip = sound("KorvashKick2");
        // The special buttons belong to the player, so these fields stay untouched on the
        // computer's InputScript.
        if (!ai) {
            in->SuperPunchBtn1 = controls.specialButtons[0];
            in->SuperPunchBtn2 = controls.specialButtons[1];
            in->SuperPunchBtn3 = controls.specialButtons[2];
        }

        // A hitbox belongs to the striking fighter: it gets that fighter's input and audio source,
        // but the health of the one being struck.
        for (HitScript* h : {me.rightHand, me.leftHand, me.rightLegLow, me.leftLegLow}) {
            h->InputScript = in;
            h->otherHealthScript = other.health;
            h->AudioSource = me.audio;
        }

        me.lookAt->OtherOpponent = other.fighter;
        me.lookAt->PlayerAnimator = me.animator;
        // The scene's turning factor: without one the fighters would not face each other
        // until a ground phase first starts the smoothing.
        me.lookAt->TimerFloat = kStandUpTurning;
        me.ik->avatar = me.animator;
        // Aims at the head object of the other rig, so the gaze follows it as that fighter moves.
        me.ik->lookAtObj = other.head->transform();

        HealthScript* h = me.health;
        const FighterHud& bars = ai ? controls.computer : controls.player;
        h->PlayerAnimator = me.animator;
        h->OtherPlayerAnimC = other.animator;
        h->Other_Inputscript = other.input;
        h->Controller_Script = controller;
        h->LifeBar = bars.lifeBar;
        h->EnergyBar = bars.energyBar;
        h->HealthBGBorder = bars.poolBar;
        h->LifeText = bars.lifeText;
        h->EnergyText = bars.energyText;
        h->BodyImage = bars.bodyImage;
        h->lifePercentage = 100;
        h->IntervalRegen = 1.5f;
        h->SuperPunchIntervall = 5;
        // Stamina comes back slowly when spent and faster near full.
        h->StaminaRegenerationCruve = engine::AnimationCurve::Linear(0, 0.25f, 1, 0.6f);
        // Emptied first so that wiring the same fighter again still leaves exactly five textures,
        // "Cut1" to "Cut5".
        h->CutsTexture.clear();
        for (int k = 1; k <= 5; ++k)
            h->CutsTexture.emplace_back(
                asset<engine::Texture>("FightAssets/Cut" + std::to_string(k)));
        // One flag per cut texture; the count has to match the loop above.
        h->OnceCutBool.assign(5, false);
        h->BlockSound = sound("BlockSound");
        h->KO_SOund = sound("KOSound");
        h->GroundPunchSound = sound("GroundPunchSound");
        h->ParticleSound = sound("ParticleSound");
        h->ParticleSoundGO = controls.particleSound;
        h->CherringSoundGO = controls.cheerSound;
        h->CriticalSoundGO = controls.criticalSound;
        h->WaterDropsAnimC = me.waterDrops->getComponent<engine::Animator>();
        h->BloodDropsAnimC = me.bloodDrops->getComponent<engine::Animator>();
        h->ClinchImage = asset<engine::Sprite>("MoveSprites/Clinch");
        h->Clinch_Knee_Image = asset<engine::Sprite>("MoveSprites/KneeClinch");
        // Both picture pairs are ordered left, then right, so index 0 is the left strike in each.
        h->Hammer_Images = {asset<engine::Sprite>("GroundSprites/LeftHammer"),
                            asset<engine::Sprite>("GroundSprites/RightHammer")};
        h->Elbow_Images = {asset<engine::Sprite>("GroundSprites/GroundElbowLeft"),
                           asset<engine::Sprite>("GroundSprites/GroundElbowRight")};
        // The player's meters and buttons hang on the computer's HealthScript, whose field name
        // KickBarOtherPlayer takes the same view. The three special buttons are the same objects
        // that the player's InputScript holds, so a change made through one is seen by the other.
        if (ai) {
            h->KickBarOtherPlayer = controls.specialMeter;
            h->GroundBarImage = controls.groundMeter;
            h->SuperPunchBtn1 = controls.specialButtons[0];
            h->SuperPunchBtn2 = controls.specialButtons[1];
            h->SuperPunchBtn3 = controls.specialButtons[2];
            h->SuperGroundBtn1 = controls.groundTop[0];
            h->SuperGroundBtn2 = controls.groundTop[1];
            h->SuperGroundBtn3 = controls.groundTop[2];
            h->SuperGroundBtn1_Passiv = controls.groundBottom[0];
            h->SuperGroundBtn2_Passiv = controls.groundBottom[1];
            h->SuperGroundBtn3_Passiv = controls.groundBottom[2];
        }
    }

    // There is one Controller and it serves the player: the player's animator and health are its
    // own side, and the computer appears only as the opponent.
    controller->PlayerAnimator = player.animator;
    controller->touchscript = controls.touch;
    controller->JoyStickGO = controls.joystick;
    controller->MyHealthScript = player.health;
    controller->OtherPlayerAnimC = computer.animator;
    controller->MidPositionScript = ringCentre;
    controller->Player1Collider = hitboxObjects(player);
    controller->Player2Collider = hitboxObjects(computer);

    controls.touch->PlayerAnimator = player.animator;
    controls.touch->HealthScriptS = player.health;
    // TouchScript and Controller point at each other, so this link can be closed only after both
    // exist.
    controls.touch->Controller = controller;
    controls.comboBars->ComboBarGO = controls.comboBar;
    controls.joystickShow->ShowGameObjectGO = {controls.joystick};

    // Skipped when the second rig has no AICombat; the rest of the fight is still wired.
    if (AICombat* ai = computer.combat) {
        ai->AI_Animator = computer.animator;
        ai->touchscript = controls.touch;
        ai->JoyStickGO = controls.joystick;
        ai->AIMovement = computer.footwork;
        ai->Player1Animator = player.animator;
        ai->playerLookAtScript = player.lookAt;
        ai->ControllerPlayer1 = controller;
        ai->MidPositionScript = ringCentre;
    }
    if (AIMovement* footwork = computer.footwork) {
        footwork->AI_AnimC = computer.animator;
        footwork->OtherPlayer = player.fighter;
    }
    // Without a ring centre the Controller and AICombat have already been given null for it above.
    if (ringCentre) {
        ringCentre->Player1GO = player.fighter;
        ringCentre->Player2GO = computer.fighter;
    }
}

}  // namespace fight
