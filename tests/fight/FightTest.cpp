// A whole stand-up fight: the seeded computer against a scripted player who plays through the
// input queue (joystick steps, taps and swipes), run to a knockout, and replayed with the same
// seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "match/Ending.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Input.h"
#include "platform/core/RandomFacade.h"
#include "platform/device/Screen.h"
#include "platform/ui/VirtualJoystick.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight_test::FightScene;
using fight_test::SceneOptions;

namespace {

// What one fight came to, and a digest of every frame of it.
struct FightRecord {
    uint64_t digest = 1469598103934665603ull;
    int frames = 0;
    bool knockout = false;
    bool playerWon = false;
    int finishingMove = 0;
    int playerLanded = 0, computerLanded = 0;
    int playerThrown = 0, computerThrown = 0;
    int computerBlocks = 0;
    std::string summary;

    void mix(uint64_t value) {
        digest ^= value;
        digest *= 1099511628211ull;
    }
    void mix(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        mix(static_cast<uint64_t>(bits));
    }
};

class StandUpFight : public FightScene {
  protected:
    // The scripted player: closes in with the joystick, then throws taps and swipes on the right
    // half of the screen, steps back now and then, and holds a two-finger block when the computer
    // winds up. Every decision depends only on the fight's state, so a seed replays exactly.
    // The scripted player plays like a person: the thumb on the joystick to close in or to
    // step away, then off it to tap and swipe on the right half of the screen (a finger held
    // there while the thumb stays on the stick is the block, which stops punches). Every decision
    // depends only on the fight's state, so a seed replays exactly.
    void playerFrame(int frame) {
        if (frame % 6 != 0) return;  // a person acts a few times a second
        InputQueue& q = Input::queue();
        const Vector2 stick = stickCentre();
        const float radius = controls.stick->radius();
        const float d = p1.lookAt->Distance;
        const int phase = (frame / 6) % 20;
        if (swipeFinger_) {
            q.touchUp(8);
            swipeFinger_ = false;
            return;
        }
        bool computerStriking = !inState(p2, 1, "NoAttack");
        if (d > 1.15f || phase == 13) {
            // Steps: forward to close in, now and then one back.
            float push = d > 1.15f ? 0.5f : -0.5f;
            if (!stickHeld_) {
                q.touchDown(7, stick.x, stick.y);
                stickHeld_ = true;
            }
            q.touchMove(7, stick.x + push * radius, stick.y);
            return;
        }
        if (computerStriking && phase % 4 == 1) {
            // The guard: the thumb on the stick and a second finger held still.
            if (!stickHeld_) {
                q.touchDown(7, stick.x, stick.y);
                stickHeld_ = true;
            }
            q.touchDown(8, 1500, 650);
            swipeFinger_ = true;
            return;
        }
        if (stickHeld_) {
            q.touchUp(7);
            stickHeld_ = false;
            return;
        }
        if (!inState(p1, 1, "NoAttack")) return;
        Vector2 from{1300.0f + 10.0f * static_cast<float>(phase), 600};
        Vector2 to = from;
        switch (phase % 4) {
            case 1:
                to = from + Vector2(300, 20);
                break;  // hook
            case 2:
                to = from + Vector2(-10, 300);
                break;  // uppercut
            case 3:
                to = from + Vector2(0, -250);
                break;  // body punch
            default:
                break;  // tap: jab
        }
        q.touchDown(8, from.x, from.y);
        if (!(to == from)) q.touchMove(8, to.x, to.y);
        swipeFinger_ = true;
    }

    FightRecord fight(uint32_t seed, int maxFrames) {
        build(SceneOptions{.distance = 3.0f, .seed = seed});
        stickHeld_ = swipeFinger_ = false;
        for (fight::FighterRig* r : {&p1, &p2}) {
            r->health->StartLife = r->health->life = 700;
            r->input->DodgeChance = 12;
        }
        p2.combat->Blockchance = 25;
        p2.combat->MoreAgressivF = 0.6f;
        p2.combat->RandomGroundF = 30;
        p2.footwork->StartBlockChance = 25;
        FightRecord rec;
        for (int frame = 0; frame < maxFrames; ++frame) {
            playerFrame(frame);
            step();
            rec.frames = frame + 1;
            rec.mix(p1.health->life);
            rec.mix(p2.health->life);
            rec.mix(p1.health->energy);
            rec.mix(p2.health->energy);
            rec.mix(p1.fighter->transform()->position().z);
            rec.mix(p2.fighter->transform()->position().z);
            rec.mix(static_cast<uint64_t>(attack(p1) * 1000 + attack(p2)));
            if (p1.health->DontCalcITonEndBool || p2.health->DontCalcITonEndBool) break;
        }
        rec.knockout = ending->KO_Bool;
        rec.playerWon = ending->Player1WinsBool;
        rec.finishingMove = ending->LastPunchInt;
        rec.playerLanded = p1.input->TotalPunches + p1.input->TotalKicks;
        rec.computerLanded = p2.input->TotalPunches + p2.input->TotalKicks;
        rec.playerThrown = p1.input->TotalPunchesStarted + p1.input->TotalKicksStarted;
        rec.computerThrown = p2.input->TotalPunchesStarted + p2.input->TotalKicksStarted;
        rec.computerBlocks = p2.input->TotalBlocks;
        rec.mix(static_cast<uint64_t>(Random::generator().state().x));
        rec.summary = std::string(rec.playerWon ? "player" : "computer") + " wins by KO with " +
                      std::to_string(rec.finishingMove) + " after " +
                      std::to_string(rec.frames / 60) + " s; landed " +
                      std::to_string(rec.playerLanded) + "/" + std::to_string(rec.playerThrown) +
                      " vs " + std::to_string(rec.computerLanded) + "/" +
                      std::to_string(rec.computerThrown);
        return rec;
    }

    bool stickHeld_ = false;
    bool swipeFinger_ = false;
};

}  // namespace

TEST_F(StandUpFight, SeededFightRunsToAKnockoutAndReplaysIdentically) {
    const int kMaxFrames = 60 * 60 * 4;  // four minutes of fighting at most
    FightRecord first = fight(20240611, kMaxFrames);
    ASSERT_TRUE(first.knockout) << "no knockout in " << first.frames / 60
                                << " s: " << first.summary;
    EXPECT_LT(first.frames, kMaxFrames);
    EXPECT_GT(first.playerThrown, 5) << first.summary;
    EXPECT_GT(first.computerThrown, 3) << first.summary;
    EXPECT_GT(first.playerLanded, 0) << first.summary;
    EXPECT_GT(first.computerLanded, 0) << first.summary;
    EXPECT_NE(first.finishingMove, 0);
    EXPECT_EQ(errors(), "");
    RecordProperty("fight", first.summary);

    FightRecord again = fight(20240611, kMaxFrames);
    EXPECT_EQ(again.digest, first.digest);
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_EQ(again.summary, first.summary);

    FightRecord other = fight(7, kMaxFrames);
    EXPECT_NE(other.digest, first.digest) << "another seed, another fight";
}
