/*
 * Puts two fighters, their controls and the grappling objects into a fresh engine, gives them the
 * numbers the tests rely on, and drives that scene for them. build() creates and fills everything
 * inside one load callback; goLive() switches the fight components on afterwards, unless the
 * options leave that to the test. The input helpers put touch events on the engine's queue and
 * step after each one, so calling them also moves the fight's clock on. Progress is read back
 * mainly from the animators.
 */
#include "tests/fight/FightScene.h"

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/CameraScript.h"
#include "match/Ending.h"
#include "match/StartScript.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"

namespace fight_test {

using engine::Vector2;
using engine::Vector3;

// The bounds differ in kind: 12 still belongs to the first tier, while 100 already starts the
// last. So 12 gives -40, 13 and 99 give -60, and 100 gives -80.
float FightScene::damageOf(int attackId) {
    if (attackId <= 12) return -40.0f;
    if (attackId < 100) return -60.0f;
    return -80.0f;
}

void FightScene::build(const SceneOptions& options) {
    options_ = options;
    // Every build starts a fresh engine, so a seed replays exactly.
    engine_.reset();
    engine::EngineConfig config;
    config.seed = options.seed;
    config.dev = options.dev;
    // The assignment would free an old engine only after the new one had been constructed, so the
    // reset above is what keeps two engines from existing at once on a rebuild.
    engine_ = std::make_unique<engine::Engine>(config);
    load([&] {
        fight::BuildFightFloor();
        mid = fight::BuildRingCentre();
        fight::FighterRigOptions a;
        a.position = Vector3(0, 1.01f, -options.distance / 2);
        p1 = fight::BuildFighterObject(a);
        fight::FighterRigOptions b;
        b.computer = true;
        b.position = Vector3(0, 1.01f, options.distance / 2);
        b.yaw = 180;
        p2 = fight::BuildFighterObject(b);
        controls = fight::BuildFightControls();
        fight::WireFight(p1, p2, controls, mid);
        // Without the match this stays null, and the grapple rig is built with no camera. The
        // camera must be created before that rig, which takes it as an argument.
        match::CameraScript* cam = nullptr;
        if (options.withMatch) {
            auto* camGO = engine::GameObject::Create("MainCamera");
            cam = camera = camGO->addComponent<match::CameraScript>();
            camera->setEnabled(false);
        }
        grapple = fight::BuildGrappleRig(p1, p2, controls, cam);

        // The set-up's values.
        for (fight::FighterRig* r : {&p1, &p2}) {
            r->health->StartLife = r->health->life = 1000;
            r->health->StartEnergy = r->health->energy = 100;
            r->health->DefenceValue = 1;
            r->health->MaxStepsCounter = 20;
            r->input->AttackListDmg.clear();
            // One entry per id from 0 to 149, so the position in the list is the attack id.
            // Clearing first matters, because entries left by the rig would shift that match.
            for (int id = 0; id < 150; ++id) r->input->AttackListDmg.push_back(damageOf(id));
            r->input->DodgeChance = 0;
        }
        p2.health->SpecialGenerationList = {"P", "K", "G"};
        p1.health->SpecialGenerationList = {"P", "K", "CD"};
        p2.combat->Blockchance = 0;
        p2.combat->SuperPunchesF = {108, 113};
        p2.combat->SuperKicksF = {15, 20};

        // The grappling set-up: every takedown and submission, ground damages, speeds.
        controls.controller->TakeDownList = {1, 2, 3};
        p2.combat->TakeDownList = {1, 2};
        p2.combat->Player1SpeedF = p2.combat->Player2SpeedF = 1;
        p1.tackle->SubmissionList = {1, 2, 3};
        for (fight::FighterRig* r : {&p1, &p2}) {
            fight::Tackle* t = r->tackle;
            t->Damage_RegularPunches = 50;
            t->MultiplyDmgValue = -1;
            t->Damage_LeftGroundHammer = t->Damage_RightGroundHammer = 70;
            t->Damage_LeftElbow = t->Damage_RightElbow = 80;
            t->TakeDownDamageF = {60, 50, 40};
            t->Player1SpeedF = t->Player2SpeedF = 1;
            r->animator->SetFloat("Speed", 1);
        }
        grapple.contest->ArmbarDmg_P1 = 9;
        grapple.contest->KneeBarDmg_P1 = 10;
        grapple.contest->GuitineDmg_P1 = 11;

        if (options.withMatch) {
            ending = controls.gameLogic->addComponent<match::Ending>();
            ending->Player1GO = p1.fighter;
            ending->Player2GO = p2.fighter;
            start = controls.gameLogic->addComponent<match::StartScript>();
            start->setEnabled(false);
            start->Player1 = p1.fighter;
            start->Player2 = p2.fighter;
            start->player1Inputscript = p1.input;
            start->player2Inputscript = p2.input;
            start->Controller_Script = controls.controller;
            start->JoyStickGO = controls.joystick;
            for (fight::FighterRig* r : {&p1, &p2}) {
                r->health->EndingS = ending;
                r->health->StartScriptS = start;
                r->health->MainCamGO = camera->gameObject();
            }
        }
    });
    // Components go live only after the load, when the references and values above are in place.
    if (options.live) goLive();
}

void FightScene::goLive() {
    for (fight::FighterRig* r : {&p1, &p2}) {
        r->health->setEnabled(true);
        r->input->setEnabled(true);
        r->tackle->setEnabled(true);
        r->animator->SetLayerWeight(2, 0);
        r->animator->SetBool("StartFight", false);
        r->lookAt->setEnabled(true);
    }
    controls.controller->setEnabled(true);
    controls.touch->setEnabled(true);
    p2.combat->setEnabled(true);
    p2.footwork->setEnabled(true);
}

void FightScene::swipe(Vector2 from, Vector2 to, int finger) {
    engine::InputQueue& q = engine::Input::queue();
    q.touchDown(finger, from.x, from.y);
    step();
    // A tap comes here with equal points, so it skips the move and takes two frames; a swipe takes
    // three.
    if (!(from == to)) {
        q.touchMove(finger, to.x, to.y);
        step();
    }
    q.touchUp(finger);
    step();
}

Vector2 FightScene::stickCentre() const {
    engine::Rect area = controls.stick->area();
    return area.center();
}

// The finger stays down on return. End the hold with releaseStick() and the same finger number, or
// the touch lasts into later frames.
void FightScene::holdStick(Vector2 push, int finger) {
    engine::InputQueue& q = engine::Input::queue();
    Vector2 c = stickCentre();
    q.touchDown(finger, c.x, c.y);
    step();
    if (push.x != 0 || push.y != 0) {
        // The push is a share of the radius: x = 0.5 with a radius of 100 adds 50 to the centre's
        // x.
        float radius = controls.stick->radius();
        q.touchMove(finger, c.x + push.x * radius, c.y + push.y * radius);
        step();
    }
}

void FightScene::releaseStick(int finger) {
    engine::Input::queue().touchUp(finger);
    step();
}

void FightScene::stepSeconds(float seconds) {
    // Adding a half rounds to the nearest frame at 60 a second, since the cast alone cuts off:
    // 0.33 s is 19.8 frames and becomes 20, not 19.
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    step(frames);
}

bool FightScene::runUntilStrike(fight::FighterRig& r, const char* state, int maxFrames) {
    return engine().runUntil([&] { return inState(r, 1, state); }, maxFrames);
}

// Finger 9 differs from the defaults 1 and 7, so the bar can be tapped while the stick is held.
void FightScene::tapBar() { tap(grapple.tapButton->rectTransform()->screenCenter(), 9); }

bool FightScene::contestShown() const { return grapple.miniGame->activeInHierarchy(); }

int FightScene::attack(const fight::FighterRig& r) const {
    return r.animator->GetInteger("Attack");
}

bool FightScene::inState(const fight::FighterRig& r, int layer, const char* state) const {
    return r.animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
}

}  // namespace fight_test
