#pragma once
// A small fight scene for the fight tests: floor, ring centre, the two fighters, the GameLogic
// controls, the grappling objects (tap bar, ground buttons, spots, rage) and (optionally) the
// match's StartScript, Ending and camera, with the values the match's set-up would write.
// Input goes through the engine's input queue.
#include <string>

#include "fight/FighterRig.h"
#include "fight/GrappleRig.h"
#include "platform/math/Math.h"
#include "tests/support/EngineFixture.h"

namespace match {
class CameraScript;
class Ending;
class StartScript;
}  // namespace match

namespace fight_test {

struct SceneOptions {
    // Fighter centres this far apart on the z axis, the player at -z facing +z.
    float distance = 1.1f;
    // Add the match's StartScript (switched off) and Ending on the GameLogic object, and the
    // fight camera's CameraScript (switched off).
    bool withMatch = true;
    // Switch the fight on at once, as the match does when a round goes live.
    bool live = true;
    // Run the engine with the development shortcuts.
    bool dev = false;
    uint32_t seed = 12345;
};

class FightScene : public testing_support::EngineTest {
  protected:
    // Starts a fresh engine (headless, 1920 x 1080) and loads the scene.
    void build(const SceneOptions& options = {});
    // What the round controller does for the fight components when a round goes live.
    void goLive();

    // --- input through the queue -------------------------------------------------------
    // A touch that goes down, waits a frame, moves to `to` (if different) and lifts; the
    // frame of the lift is stepped.
    void swipe(engine::Vector2 from, engine::Vector2 to, int finger = 1);
    void tap(engine::Vector2 at, int finger = 1) { swipe(at, at, finger); }
    // Holds the joystick (its thumb lands at its centre) and pushes it by (x, y) of its radius.
    void holdStick(engine::Vector2 push, int finger = 7);
    void releaseStick(int finger = 7);
    engine::Vector2 stickCentre() const;

    void stepSeconds(float seconds);
    // The frames until the animator has started the strike with this AttackId (its state is
    // current on layer 1), at most `maxFrames`.
    bool runUntilStrike(fight::FighterRig& r, const char* state, int maxFrames = 30);

    int attack(const fight::FighterRig& r) const;
    bool inState(const fight::FighterRig& r, int layer, const char* state) const;

    // The damage every AttackId deals in these tests.
    static float damageOf(int attackId);
    // Taps the tap bar's button once through the input queue (two frames).
    void tapBar();
    // The tap bar is showing (a contest runs).
    bool contestShown() const;

    SceneOptions options_;
    fight::FighterRig p1, p2;
    fight::FightControls controls;
    fight::GrappleRig grapple;
    fight::MidPosition* mid = nullptr;
    match::Ending* ending = nullptr;
    match::StartScript* start = nullptr;
    match::CameraScript* camera = nullptr;  // switched off: it only records shakes and turns
};

}  // namespace fight_test
