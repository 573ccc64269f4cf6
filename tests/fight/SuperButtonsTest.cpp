// The player's special buttons, pressed as a player would (a touch on the button through the
// input queue): what each code does, the super strikes, the high kick, the strike buttons'
// availability every physics step, and the bar that holds them.
#include <gtest/gtest.h>

#include <string>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/ComboBarsScript.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/InputScript.h"
#include "fight/MidPosition.h"
#include "fight/TouchScript.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight_test::FightScene;
using fight_test::SceneOptions;

namespace {

class SuperButtons : public FightScene {
  protected:
    void rig() {
        build();
        p2.combat->setEnabled(false);
        p2.footwork->setEnabled(false);
        // The fight screen binds each button to its press handler.
        static const char* kHandlers[] = {"SuperBtn1", "SuperBtn2", "SuperBtn3"};
        for (int k = 0; k < 3; ++k) {
            auto* b = button(k + 1)->getComponent<Button>();
            if (b->onClick.persistentCallCount() == 0)
                b->onClick.addPersistentCall(p1.input, kHandlers[k]);
        }
        controls.comboBar->setActive(true);
        p1.input->SuperPunchesF = {108, 113};
        p1.input->SuperKicksF = {15, 20};
        controls.controller->TakeDownList = {1};
        step(3);  // the ring centre counts both fighters, the facing measures the distance
    }
    GameObject* button(int k) { return controls.specialButtons.at(static_cast<size_t>(k - 1)); }
    int& code(int k) {
        return k == 1   ? p1.input->SuperBtn1Int
               : k == 2 ? p1.input->SuperBtn2Int
                        : p1.input->SuperBtn3Int;
    }
    // What the health model does when it fills a button (grapple codes are grapple buttons).
    void offer(int k, int c) {
        button(k)->setActive(true);
        code(k) = c;
        GameObject* grapple = c >= 3 ? button(k) : nullptr;
        (k == 1   ? p1.input->GroundBtnGO1
         : k == 2 ? p1.input->GroundBtnGO2
                  : p1.input->GroundBtnGO3) = grapple;
        fight::Controller* c2 = controls.controller;
        (k == 1 ? c2->GroundBtnGO1 : k == 2 ? c2->GroundBtnGO2 : c2->GroundBtnGO3) = grapple;
    }
    void press(int k) { tap(button(k)->getComponent<RectTransform>()->screenRect().center(), 3); }
    Color colour(int k) { return button(k)->getComponent<Image>()->color(); }
    bool usable(int k) { return button(k)->getComponent<Button>()->enabled(); }
};

TEST_F(SuperButtons, EachCodeDoesWhatItOffers) {
    struct Case {
        int k;
        int code;
        int attack;      // the player's "Attack" after the press
        int submission;  // the player's "SubmissionInt" after the press
        bool grapple;    // a grapple event started
    };
    const Case cases[] = {
        {1, 0, 0, 0, false},    // only hides the button
        {2, 1, 113, 0, false},  // super punch at Punch_ID2
        {3, 2, 20, 0, false},   // super kick at Kick_ID3
        {1, 3, 0, 0, true},     // takedown
        {2, 4, 0, 200, true},   // clinch
        {3, 5, 0, 202, true},   // clinch knee
    };
    for (const Case& c : cases) {
        rig();
        p1.input->Punch_ID2 = 1;
        p1.input->Kick_ID3 = 1;
        offer(c.k, c.code);
        press(c.k);
        std::string what = "button " + std::to_string(c.k) + " code " + std::to_string(c.code);
        EXPECT_FALSE(button(c.k)->activeSelf()) << what;
        EXPECT_EQ(code(c.k), 0) << what;
        EXPECT_EQ(attack(p1), c.attack) << what;
        EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), c.submission) << what;
        EXPECT_EQ(p1.input->NoEventBool, c.grapple) << what;
        EXPECT_EQ(controls.controller->GroundTakeDown_Counter, c.code == 3 ? 1 : 0) << what;
        // No longer a grapple button, on both copies.
        GameObject* slot = c.k == 1   ? p1.input->GroundBtnGO1.get()
                           : c.k == 2 ? p1.input->GroundBtnGO2.get()
                                      : p1.input->GroundBtnGO3.get();
        GameObject* slot2 = c.k == 1   ? controls.controller->GroundBtnGO1.get()
                            : c.k == 2 ? controls.controller->GroundBtnGO2.get()
                                       : controls.controller->GroundBtnGO3.get();
        EXPECT_EQ(slot, nullptr) << what;
        EXPECT_EQ(slot2, nullptr) << what;
        // A grapple opens its tap contest.
        EXPECT_EQ(contestShown(), c.grapple) << what;
        EXPECT_EQ(grapple.contest->PlayerTackleDown, c.code == 3) << what;
        EXPECT_EQ(grapple.contest->Clich_Stay_Event, c.code == 4 || c.code == 5) << what;
    }
}

TEST_F(SuperButtons, ButtonOnesCounterFallsAndTheButtonStillHides) {
    rig();
    p1.input->SuperBtn1Counter = 2;
    offer(1, 1);
    press(1);
    EXPECT_EQ(p1.input->SuperBtn1Counter, 1);
    EXPECT_FALSE(button(1)->activeSelf());
    EXPECT_EQ(attack(p1), 108);
}

TEST_F(SuperButtons, SuperStrikesDropTheGuardAndReadTheStoredIndex) {
    rig();
    fight::InputScript* in = p1.input;
    p1.animator->SetBool("BlockUp", true);
    in->Kick_ID1 = 1;
    in->SuperHardKicksFunc(1);
    EXPECT_EQ(attack(p1), 20);
    EXPECT_FALSE(p1.animator->GetBool("BlockUp"));
    // Any other button number only drops the guard.
    p1.animator->SetInteger("Attack", 5);
    p1.animator->SetBool("BlockUp", true);
    in->SuperPunchesFunc(4);
    EXPECT_EQ(attack(p1), 5);
    EXPECT_FALSE(p1.animator->GetBool("BlockUp"));
    // An index outside the list throws nothing and sets nothing.
    in->Punch_ID1 = 7;
    in->SuperPunchesFunc(1);
    EXPECT_EQ(attack(p1), 5);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "special button 1"));
    // The computer's copy first cancels a strike it is throwing.
    p2.input->SuperPunchesF = {110};
    p2.input->Punch_ID2 = 0;
    p2.animator->SetInteger("Attack", 3);
    p2.input->SuperPunchesFunc(0);
    EXPECT_EQ(attack(p2), 0);
    p2.input->SuperPunchesFunc(2);
    EXPECT_EQ(attack(p2), 110);
}

TEST_F(SuperButtons, HighKickThrowsFifteenAndKeepsButtonThreesCode) {
    rig();
    offer(3, 4);
    p1.input->HighKick();
    EXPECT_EQ(attack(p1), 15);
    EXPECT_FALSE(button(3)->activeSelf());
    EXPECT_EQ(code(3), 4);
}

TEST_F(SuperButtons, StrikeButtonsGreyOutWhileTheFighterIsNotFree) {
    rig();
    // A state played now is current after this frame's evaluation; step(3) takes in a physics
    // step after it.
    const Color white(1, 1, 1, 1), grey(0.5f, 0.5f, 0.5f, 1);
    offer(1, 1);
    offer(2, 4);  // a clinch: the Controller's
    offer(3, 2);
    step(3);
    EXPECT_EQ(colour(1), white);
    EXPECT_TRUE(usable(1));
    EXPECT_EQ(colour(3), white);

    // The touch controls lower "BlockUp" every frame without a two-finger block.
    controls.touch->setEnabled(false);
    p1.animator->SetBool("BlockUp", true);
    step(3);
    EXPECT_EQ(colour(1), grey);
    EXPECT_FALSE(usable(1));
    EXPECT_FALSE(usable(3));
    p1.animator->SetBool("BlockUp", false);
    controls.touch->setEnabled(true);
    // Usable again once the guard has come down (the block layer back in "NoBlock").
    EXPECT_TRUE(engine().runUntil([&] { return usable(1); }, 120));

    // Any special, grapple or ground state of the fighter greys them too.
    p1.animator->Play("ClinchIdleA", 4);
    step(3);
    EXPECT_EQ(colour(1), grey);
    EXPECT_FALSE(usable(1));
    p1.animator->Play("New State", 4);
    step(3);
    EXPECT_TRUE(usable(1));

    // During a grapple event the strike buttons are grey, the clinch button keeps what the
    // Controller gives it (the fighters are close and in the ring centre).
    p1.input->NoEventBool = true;
    step(3);
    EXPECT_EQ(colour(1), grey);
    EXPECT_FALSE(usable(3));
    EXPECT_EQ(colour(2), white);
    EXPECT_TRUE(usable(2));
    // A grey strike button cannot be pressed.
    press(1);
    EXPECT_TRUE(button(1)->activeSelf());
    EXPECT_EQ(code(1), 1);
    EXPECT_EQ(attack(p1), 0);
}

TEST_F(SuperButtons, TheComputersCopyLeavesTheButtonsAlone) {
    rig();
    GameObject* other = GameObject::Create("Other", controls.canvas->transform());
    auto* image = other->addComponent<Image>();
    image->setColor(Color(1, 0, 0, 1));
    p2.input->SuperPunchBtn1 = other;
    p2.input->NoEventBool = true;
    step(2);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
}

TEST_F(SuperButtons, TheComboBarShowsAndHides) {
    rig();
    controls.comboBar->setActive(false);
    controls.comboBars->ShowComboBtns();
    EXPECT_TRUE(controls.comboBar->activeSelf());
    controls.comboBars->HideComboBtns();
    EXPECT_FALSE(controls.comboBar->activeSelf());
    controls.comboBars->ComboBarGO = nullptr;
    controls.comboBars->ShowComboBtns();  // nothing to show, nothing thrown
}

}  // namespace
