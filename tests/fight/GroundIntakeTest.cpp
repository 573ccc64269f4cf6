// The ground intake: the damage rule, pool and cap, the takedown protection, the 5 % floor,
// blocks, sounds, the ground knockout with its outcome flags, and the player's ground meter.
#include <gtest/gtest.h>

#include <string>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "match/Ending.h"
#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight::HealthScript;

namespace {

class GroundIntake : public fight_test::FightScene {
  protected:
    void buildGround() {
        build();
        p2.combat->setEnabled(false);
        p2.footwork->setEnabled(false);
        border = GameObject::Create("TapBarBorder");
        border->setActive(false);
        for (fight::FighterRig* r : {&p1, &p2}) r->health->MiniGameBarBorderGO = border;
        step();
    }
    void hit(fight::FighterRig& r, float amount, int kind) {
        r.health->LifeFloat = amount;
        r.health->GetLifeGround(kind);
    }
    void setBelow(bool below) {
        p1.tackle->Player1_LAY_On_Ground_Bool = below;
        p2.tackle->Player1_LAY_On_Ground_Bool = below;
    }
    AudioClip* playing(const fight::FighterRig& r) const {
        return r.audio->isPlaying() ? r.audio->clip() : nullptr;
    }
    Sprite* spriteOf(GameObject* button) const {
        return static_cast<Sprite*>(button->getComponent<Image>()->sprite());
    }
    GameObject* border = nullptr;
};

}  // namespace

TEST_F(GroundIntake, DamageRuleAndPool) {
    buildGround();
    hit(p2, -40, 1);
    EXPECT_FLOAT_EQ(p2.health->life, 957) << "-40 x 1 - 3";
    EXPECT_FLOAT_EQ(p2.health->RecorveryDamage, 27.95f);
    EXPECT_TRUE(p2.health->LifeRegenBool);
    EXPECT_FLOAT_EQ(p2.health->RegenTimer, 0);
    EXPECT_EQ(p2.animator->GetInteger("Passiv"), 130);
    EXPECT_EQ(p2.health->KOInteger, 200);
    EXPECT_EQ(p2.health->LifeText->text(), "957");
    // The pool may grow to half of the starting life on the ground.
    for (int i = 0; i < 20; ++i) hit(p2, -40, 2);
    EXPECT_FLOAT_EQ(p2.health->RecorveryDamage, 500);
    EXPECT_EQ(p2.animator->GetInteger("Passiv"), 131);
    // The defence factor scales the amount, not the 3.
    p1.health->DefenceValue = 0.5f;
    hit(p1, -40, 0);
    EXPECT_FLOAT_EQ(p1.health->life, 977);
    // The tutorial keeps the pool.
    p1.health->TutorialBool = true;
    hit(p1, -40, 0);
    EXPECT_FLOAT_EQ(p1.health->RecorveryDamage, 23 * 0.65f);
}

TEST_F(GroundIntake, TakedownProtectionSavesOnce) {
    buildGround();
    p2.health->DoNot_KO_HIM_Now = true;
    hit(p2, -2000, 0);
    EXPECT_FLOAT_EQ(p2.health->life, 10);
    EXPECT_FALSE(p2.health->DoNot_KO_HIM_Now);
    EXPECT_FALSE(ending->WinnerBySubmission);

    // Unused by its takedown, the protection saves the next hit that would finish.
    p1.health->DoNot_KO_HIM_Now = true;
    hit(p1, -100, 0);
    EXPECT_TRUE(p1.health->DoNot_KO_HIM_Now);
    hit(p1, -5000, 1);
    EXPECT_FLOAT_EQ(p1.health->life, 10);
    EXPECT_FALSE(p1.health->DontCalcITonEndBool);
}

// Kinds 3 and 4 keep the user, and the computer under the user, at 5 % of the start.
TEST_F(GroundIntake, FivePercentFloor) {
    struct Case {
        bool computerHit;
        bool userBelow;
        int kind;
        bool floored;
    };
    const Case cases[] = {
        {false, false, 3, true}, {false, true, 4, true},   {true, true, 3, true},
        {true, false, 4, false}, {false, false, 1, false},
    };
    for (const Case& c : cases) {
        buildGround();
        setBelow(c.userBelow);
        fight::FighterRig& r = c.computerHit ? p2 : p1;
        r.health->life = 100;
        hit(r, -80, c.kind);
        std::string label = std::to_string(c.kind) + (c.computerHit ? " computer" : " user") +
                            (c.userBelow ? " below" : " on top");
        if (c.floored) {
            EXPECT_FLOAT_EQ(r.health->life, 50) << label;
            EXPECT_FALSE(r.health->DontCalcITonEndBool) << label;
        } else {
            EXPECT_FLOAT_EQ(r.health->life, 17) << label;
        }
        // Below the floor already, the floor lifts the fighter to it.
        if (c.floored) {
            r.health->life = 20;
            hit(r, 0, c.kind);
            EXPECT_FLOAT_EQ(r.health->life, 50) << label;
        }
    }
}

// A blocked ground hit costs life but neither redraws the bar nor finishes; the second block
// lowers the guard. A block that would take the last life keeps one point instead.
TEST_F(GroundIntake, BlockedHits) {
    buildGround();
    RectTransform* bar = p2.health->My_LifeBar_Rect.get();
    float full = bar->width();
    p2.animator->SetBool("BlockUp", true);
    hit(p2, -40, 1);
    EXPECT_FLOAT_EQ(p2.health->life, 957);
    EXPECT_FLOAT_EQ(bar->width(), full) << "not redrawn";
    EXPECT_EQ(playing(p2), p2.health->BlockSound.get());
    EXPECT_EQ(p2.health->SuperGroundAttacks, 0) << "a block fills no meter";
    EXPECT_TRUE(p2.animator->GetBool("BlockUp"));
    hit(p2, -40, 1);
    EXPECT_EQ(p2.health->BlockCounter, 0);
    EXPECT_FALSE(p2.animator->GetBool("BlockUp"));
    // The next intake catches the bar up.
    hit(p2, 3, 1);
    EXPECT_NEAR(bar->width(), full * 914 / 1000, 1e-3f);

    p1.animator->SetBool("BlockUp", true);
    hit(p1, -5000, 1);
    EXPECT_FLOAT_EQ(p1.health->life, 1);
    EXPECT_FALSE(p1.health->DontCalcITonEndBool);
    EXPECT_FALSE(ending->TKO_Bool);
    // The next open hit finishes.
    p1.animator->SetBool("BlockUp", false);
    hit(p1, -40, 1);
    EXPECT_TRUE(p1.health->DontCalcITonEndBool);
    EXPECT_TRUE(ending->TKO_Bool);
}

TEST_F(GroundIntake, SilentWhileTheTapBarShowsExceptTheKnee) {
    buildGround();
    hit(p2, -10, 1);
    EXPECT_EQ(playing(p2), p2.health->GroundPunchSound.get());
    p2.audio->Stop();
    border->setActive(true);
    hit(p2, -10, 1);
    EXPECT_EQ(playing(p2), nullptr);
    hit(p2, -10, 700);
    EXPECT_EQ(playing(p2), p2.health->GroundPunchSound.get());
    p2.audio->Stop();
    p2.animator->SetBool("BlockUp", true);
    hit(p2, -10, 2);
    EXPECT_EQ(playing(p2), nullptr) << "no block sound either";
}

TEST_F(GroundIntake, KnockoutFlagsPerKind) {
    struct Case {
        int kind;
        bool computerLoses;
        bool clinchDefender;
        bool tko, submission, ko;
        int koInteger;
    };
    const Case cases[] = {
        {1, true, false, true, false, false, 200},    {2, false, false, true, false, false, 201},
        {3, true, false, false, true, false, 202},    {0, true, false, false, true, false, 0},
        {500, false, false, false, true, false, 501}, {700, true, false, false, true, false, 0},
        {700, true, true, false, false, true, 0},     {1, true, true, true, false, true, 200},
    };
    for (const Case& c : cases) {
        buildGround();
        setBelow(false);
        fight::FighterRig& loser = c.computerLoses ? p2 : p1;
        fight::FighterRig& winner = c.computerLoses ? p1 : p2;
        loser.health->KOInteger = 0;
        if (c.clinchDefender) {
            loser.animator->Play("ClinchIdleDefnder", 4);
            step();
        }
        loser.animator->SetInteger("GroundInt", 3);
        winner.animator->SetInteger("GroundInt", 3);
        hit(loser, -5000, c.kind);
        std::string label = std::to_string(c.kind) + (c.clinchDefender ? " in the clinch" : "");
        EXPECT_EQ(ending->TKO_Bool, c.tko) << label;
        EXPECT_EQ(ending->WinnerBySubmission, c.submission) << label;
        EXPECT_EQ(ending->KO_Bool, c.ko) << label;
        EXPECT_TRUE(ending->EndingOnGroundBool) << label;
        EXPECT_EQ(ending->Player1WinsBool, c.computerLoses) << label;
        EXPECT_EQ(loser.health->KOInteger, c.koInteger) << label;
        EXPECT_FLOAT_EQ(loser.health->life, 0) << label;
        EXPECT_TRUE(loser.health->DontCalcITonEndBool) << label;
        EXPECT_EQ(loser.animator->GetInteger("GroundInt"), 0) << label;
        EXPECT_EQ(winner.animator->GetInteger("GroundInt"), 0) << label;
        if (c.kind == 500 || c.kind == 700) {
            EXPECT_EQ(loser.animator->GetInteger("SubmissionInt"), 501) << label;
            EXPECT_EQ(winner.animator->GetInteger("SubmissionInt"), 501) << label;
        }
        EXPECT_FALSE(controls.controller->enabled()) << label;
        EXPECT_FALSE(p1.lookAt->enabled()) << label;
        EXPECT_FALSE(p2.lookAt->enabled()) << label;
        EXPECT_FALSE(p2.combat->enabled()) << label;
        // The fight is over for the intake.
        float after = loser.health->life;
        hit(loser, -40, 1);
        EXPECT_FLOAT_EQ(loser.health->life, after) << label;
    }
}

// The computer's health model fills the user's ground buttons: 1, 2, 3, 1, ... every
// GroundPunchIntervall2 counted hits, with their pictures.
TEST_F(GroundIntake, GroundMeterCycleAndImages) {
    buildGround();
    HealthScript* h = p2.health;
    h->GroundPunchIntervall2 = 2;
    h->GroundBarMultiplicator = 50;
    Sprite* sub = h->ClinchImage.get();
    h->SubmissionImage = {sub};
    auto& top = controls.groundTop;
    hit(p2, -1, 1);
    EXPECT_FLOAT_EQ(controls.groundMeter->getComponent<RectTransform>()->width(), 50);
    EXPECT_FALSE(top[0]->activeSelf());
    hit(p2, -1, 1);
    EXPECT_TRUE(top[0]->activeSelf());
    EXPECT_EQ(spriteOf(top[0]), h->Elbow_Images.at(0).get());
    EXPECT_FLOAT_EQ(controls.groundMeter->getComponent<RectTransform>()->width(), 0);
    hit(p2, -1, 2);
    hit(p2, -1, 2);
    EXPECT_TRUE(top[1]->activeSelf());
    EXPECT_EQ(spriteOf(top[1]), h->Hammer_Images.at(0).get());
    hit(p2, -1, 1);
    hit(p2, -1, 1);
    EXPECT_TRUE(top[2]->activeSelf());
    EXPECT_EQ(spriteOf(top[2]), sub);
    EXPECT_EQ(h->SuperGroundBtnCounter, 0);
    // Button 1 again, already showing: one more elbow offered, the next picture.
    hit(p2, -1, 1);
    hit(p2, -1, 1);
    EXPECT_EQ(p1.input->SuperPunchAvaibleCounter, 1);
    EXPECT_EQ(spriteOf(top[0]), h->Elbow_Images.at(1).get());

    // Hits on the user never count; the computer's do not while a submission contest hurts.
    hit(p1, -1, 1);
    EXPECT_EQ(p1.health->SuperGroundAttacks, 0);
    GameObject* bar = GameObject::Create("MiniGame");
    auto* contest = bar->addComponent<fight::CornerMiniGame>();
    p2.tackle->CornerMiniGame = bar;
    for (bool* hurting : {&contest->Player1_DMG_MiniGame, &contest->Player2_DMG_MiniGame}) {
        *hurting = true;
        hit(p2, -1, 1);
        EXPECT_EQ(h->SuperGroundAttacks, 0);
        *hurting = false;
    }

    h->ResetGroundBtns();
    for (GameObject* b : top) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(h->SuperGroundAttacks, 0);

    // The user below: the bottom buttons fill.
    setBelow(true);
    for (int i = 0; i < 6; ++i) hit(p2, -1, 1);
    for (GameObject* b : controls.groundBottom) EXPECT_TRUE(b->activeSelf());
    for (GameObject* b : top) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(h->SuperGroundBtnCounter, 0);
    // An empty picture list leaves the button's picture as it is.
    setBelow(false);
    h->ResetGroundBtns();
    h->Elbow_Images.clear();
    Object* before = top[0]->getComponent<Image>()->sprite();
    hit(p2, -1, 1);
    hit(p2, -1, 1);
    EXPECT_TRUE(top[0]->activeSelf());
    EXPECT_EQ(top[0]->getComponent<Image>()->sprite(), before);
}
