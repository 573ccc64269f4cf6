// The older knockout and replay flow on a small fixture: the fight stop, the replay cameras,
// the celebration, the final cameras, and the next fight with the fighters standing up.
#include <gtest/gtest.h>

#include "fight/FighterRig.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/TouchScript.h"
#include "match/ReplayCams.h"
#include "match/ReplayScript.h"
#include "match/StartScript.h"
#include "match/WinScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Puts a knockout's whole cast into one bare scene: two wired fighters, and one logic object
// carrying the win and replay scripts, which are handed the same fighters, cameras and border. The
// tests then call the scripts' entry points themselves and let game time run, so what they check
// is which objects are switched on at which second.
class OlderKnockout : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        load([this] {
            p1 = fight::BuildFighterObject({});
            fight::FighterRigOptions o;
            o.computer = true;
            p2 = fight::BuildFighterObject(o);
            controls = fight::BuildFightControls();
            fight::WireFight(p1, p2, controls, nullptr);
            logic = controls.gameLogic;
            start = logic->addComponent<match::StartScript>();
            // Disabled, the component is present on the logic object but its per-frame work stays
            // out of these tests.
            start->setEnabled(false);
            win = logic->addComponent<match::WinScript>();
            replay = logic->addComponent<match::ReplayScript>();
            // All ten share one name, so they can be told apart only through these pointers, never
            // by a lookup by name.
            for (auto* go : {&mainCam, &cam1, &cam2, &cam3, &winCam1, &winCam2, &border, &papers,
                             &celebrationWin, &celebrationLoose})
                *go = GameObject::Create("Object");
            for (GameObject* c : {cam1, cam2, cam3}) c->addComponent<match::ReplayCams>();
            // These start switched off, so finding one active later proves that the flow switched
            // it on.
            for (GameObject* go : {winCam1, winCam2, papers, celebrationWin, celebrationLoose})
                go->setActive(false);
            win->Player1 = replay->Player1 = p1.fighter;
            win->Player2 = replay->Player2 = p2.fighter;
            win->OldCarema = mainCam;
            win->WinCamera1 = replay->WinCamera1 = winCam1;
            win->WinCamera2 = winCam2;
            // Both border fields point at one object, so a single check of it covers both.
            win->BigBorderGO = border;
            win->HidePlayerBorder = border;
            replay->MainCamera = mainCam;
            replay->ReplayCam1 = cam1;
            replay->ReplayCam2 = cam2;
            replay->ReplayCam3 = cam3;
            replay->ParticlePapersGO = papers;
            replay->CelebrationCamPlayerWin = celebrationWin;
            replay->CelebrationCamPlayer1Loose = celebrationLoose;
        });
    }
    void runSeconds(double s) {
        // The small tolerance keeps rounding in the summed frame times from adding one more frame
        // at the end.
        double end = engine().time() + s;
        while (engine().time() < end - 1e-6) step();
    }
    fight::FighterRig p1, p2;
    fight::FightControls controls;
    GameObject* logic = nullptr;
    match::StartScript* start = nullptr;
    match::WinScript* win = nullptr;
    match::ReplayScript* replay = nullptr;
    // These have no initial value; the scene lambda in SetUp fills them before a test body runs.
    GameObject *mainCam, *cam1, *cam2, *cam3, *winCam1, *winCam2, *border, *papers,
        *celebrationWin, *celebrationLoose;
};

// The argument true sets Player1KOs, reaches each replay camera as Player1WinsBool, and later
// leads to the celebration for the user's loss.
TEST_F(OlderKnockout, WinStopsTheFightAndRunsTheCamerasToTheLastOne) {
    controls.touch->setEnabled(true);
    win->Win(true);
    EXPECT_FALSE(controls.touch->enabled());
    EXPECT_FALSE(border->activeSelf());
    EXPECT_TRUE(win->Player1KOs);
    for (GameObject* c : {cam1, cam2, cam3})
        EXPECT_TRUE(c->getComponent<match::ReplayCams>()->Player1WinsBool);
    replay->SecondCam();
    EXPECT_FALSE(cam1->activeSelf());
    EXPECT_TRUE(cam2->activeSelf());
    replay->ThirdCam();
    EXPECT_TRUE(cam3->activeSelf());
    // Counted from here, the checks fall at 3.6 s (papers and celebration camera), 6.7 s (first
    // final camera), 9.3 s (still the first) and 11.9 s (the second has replaced it).
    replay->startSequence("StartCelebration");
    runSeconds(3.6);
    EXPECT_TRUE(papers->activeSelf());
    EXPECT_TRUE(celebrationLoose->activeSelf()) << "the user's fighter lost";
    runSeconds(3.1);
    EXPECT_TRUE(replay->CelebrateOnce);
    EXPECT_TRUE(winCam1->activeSelf());
    EXPECT_FALSE(mainCam->activeSelf());
    runSeconds(2.6);
    EXPECT_TRUE(winCam1->activeSelf()) << "the final camera follows after 2.5 s";
    EXPECT_FALSE(win->StartWinBoardBool);
    runSeconds(2.6);
    EXPECT_TRUE(winCam2->activeSelf());
    EXPECT_FALSE(winCam1->activeSelf());
    // The celebration runs once.
    papers->setActive(false);
    // The papers were just switched off by hand, so a second full run would show itself by
    // switching them on again.
    replay->startSequence("StartCelebration");
    runSeconds(3.5);
    EXPECT_FALSE(papers->activeSelf());
}

TEST_F(OlderKnockout, TheNextFightStandsTheFightersUpWithTheirLife) {
    // The two starting lives differ, so a fighter restored with the other's value would fail the
    // checks below.
    p1.health->StartLife = 1000;
    p1.health->life = 0;
    p2.health->StartLife = 800;
    p2.health->life = 0;
    win->Win(false);
    replay->startSequence("StartNextFight");
    runSeconds(3.05);
    EXPECT_TRUE(mainCam->activeSelf());
    EXPECT_TRUE(border->activeSelf());
    EXPECT_FLOAT_EQ(p1.health->life, 1000);
    EXPECT_FLOAT_EQ(p2.health->life, 800);
    EXPECT_FALSE(p1.input->enabled());
    // The knockout pose flag is checked only now, about 3.25 s into the sequence, while the lives
    // and the main camera are already back at 3.05 s.
    runSeconds(0.2);
    EXPECT_FALSE(p2.animator->GetBool("StayUpKO"));
}

}  // namespace
