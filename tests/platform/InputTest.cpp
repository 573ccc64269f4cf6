// Input through the queue: touch phases, keys, axes, mouse, the development shortcuts, the
// touch-controls buttons, the virtual joystick and the screen.
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/device/Screen.h"
#include "platform/ui/TouchControls.h"
#include "platform/ui/VirtualJoystick.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct Seen {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// There is no default label, so a compiler that checks enum switches can point out a phase added
// later. A value outside the enumerators falls through to the "?" below.
std::string phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// "Began 100,200 +0,0" for each touch, as a frame reports them.
std::vector<std::string> frameTouches() {
    // The finger id comes first in the real string, as in "1 Began 100,200 +0,0". Entries keep the
    // index order of Input::GetTouch, so tests with several fingers depend on that order as well
    // as on the contents.
    std::vector<std::string> out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        // The cast cuts toward zero, so 19.99 would print as 19. The tests therefore stay with
        // whole pixel coordinates, where nothing is lost.
        auto num = [](float v) { return std::to_string(static_cast<int>(v)); };
        // The plus sign is fixed text in front of the delta and not its sign: a delta of (10, -20)
        // prints as "+10,-20".
        out.push_back(std::to_string(t.fingerId) + " " + phaseName(t.phase) + " " +
                      num(t.position.x) + "," + num(t.position.y) + " +" + num(t.deltaPosition.x) +
                      "," + num(t.deltaPosition.y));
    }
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

// Tests put events in the queue, run a frame with step() and then read the state through Input.
// Nothing queued shows up before that frame has run.
class InputTest : public testing_support::EngineTest {
  protected:
    InputQueue& queue() { return Input::queue(); }
    // Runs the frame first and reads afterwards, so the lines describe the frame that has just
    // consumed the queued events. An empty result means that no touch was reported in it.
    Lines stepAndRead() {
        step();
        return frameTouches();
    }
    // Replaces the engine with one whose dev flag is chosen by the test. The scene of the old
    // engine is gone afterwards, so the caller has to load one again before stepping.
    void restartWith(bool dev) {
        // Needed before the assignment below: make_unique builds the new engine before the pointer
        // lets go of the old one, so without this line two engines would be alive at once.
        engine_.reset();
        EngineConfig config;
        config.seed = 12345;
        config.dev = dev;
        engine_ = std::make_unique<Engine>(config);
    }
};

// Follows one finger through its whole life. Each delta is measured from the position reported in
// the frame before, not from where the touch began.
TEST_F(InputTest, SwipeReportsBeganMovedStationaryEndedWithDeltasThenGoes) {
    load([] {});
    queue().touchDown(1, 100, 200);
    EXPECT_EQ(stepAndRead(), (Lines{"1 Began 100,200 +0,0"}));
    EXPECT_EQ(stepAndRead(), (Lines{"1 Stationary 100,200 +0,0"}));
    queue().touchMove(1, 130, 260);
    // The delta is (130 - 100, 260 - 200) = (30, 60).
    EXPECT_EQ(stepAndRead(), (Lines{"1 Moved 130,260 +30,60"}));
    // Moves of one finger in one frame merge into one Moved with the whole delta.
    queue().touchMove(1, 140, 270);
    queue().touchMove(1, 150, 290);
    // The delta spans both moves, from 130,260 to 150,290. Reporting just the last move would give
    // +10,20 here.
    EXPECT_EQ(stepAndRead(), (Lines{"1 Moved 150,290 +20,30"}));
    // A move to where the finger already is changes nothing.
    queue().touchMove(1, 150, 290);
    EXPECT_EQ(stepAndRead(), (Lines{"1 Stationary 150,290 +0,0"}));
    queue().touchUp(1);
    // touchUp carries no position, so the ended touch keeps its last one, with a zero delta.
    EXPECT_EQ(stepAndRead(), (Lines{"1 Ended 150,290 +0,0"}));
    EXPECT_EQ(stepAndRead(), Lines{}) << "an ended touch is reported for one frame";
}

// Each finger or key takes one change per frame and leaves the rest queued, so a press and release
// that arrive together can't cancel out before the game sees them.
TEST_F(InputTest, LaterChangesOfOneInputInAFrameWaitForTheNextFrames) {
    load([] {});
    // Down, move and up of one finger queued together: each is seen in a frame of its own,
    // while another finger's events are not held back.
    queue().touchDown(1, 10, 10);
    queue().touchMove(1, 20, 10);
    queue().touchDown(2, 500, 500);
    queue().touchUp(1);
    queue().touchUp(2);
    // Finger 2 begins in this frame although finger 1's waiting move was queued ahead of it. The
    // five events spread over three frames: both downs, then move 1 and up 2, then up 1.
    EXPECT_EQ(stepAndRead(), (Lines{"1 Began 10,10 +0,0", "2 Began 500,500 +0,0"}));
    EXPECT_EQ(stepAndRead(), (Lines{"1 Moved 20,10 +10,0", "2 Ended 500,500 +0,0"}));
    EXPECT_EQ(stepAndRead(), (Lines{"1 Ended 20,10 +0,0"}));
    EXPECT_EQ(stepAndRead(), Lines{});

    // The same for keys: a press and a release in one frame are two frames.
    queue().keyDown(KeyCode::Space);
    queue().keyUp(KeyCode::Space);
    step();
    // All three queries are checked in each frame, because a press and release merged into one
    // frame would show down and up together, or nothing at all.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// Events for fingers that never went down must neither create a touch nor hold up the valid
// touchDown queued behind them in the same frame.
TEST_F(InputTest, CancelledTouchIsReportedOnceAndUnknownFingersAreIgnored) {
    load([] {});
    queue().touchMove(7, 1, 1);  // never went down
    queue().touchUp(8);
    queue().touchDown(3, 40, 50);
    EXPECT_EQ(stepAndRead(), (Lines{"3 Began 40,50 +0,0"}));
    queue().touchCancel(3);
    // Like an ended touch, a cancelled one keeps its last position and is gone in the next frame.
    EXPECT_EQ(stepAndRead(), (Lines{"3 Canceled 40,50 +0,0"}));
    EXPECT_EQ(stepAndRead(), Lines{});
}

TEST_F(InputTest, GetTouchIsCheckedLikeTheEngine) {
    load([] {});
    // With no touches even index 0 is out of range, so callers have to compare with touchCount
    // first.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    queue().touchDown(4, 1, 2);
    step();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    // The index is signed, so the lower bound needs its own check.
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, QuickTapsAtOnePlaceCountUp) {
    load([] {});
    // One tap takes two frames, down and up. The count is read between them, while the touch is
    // still listed; after the touchUp frame a read at index 0 would soon throw.
    auto tap = [&](float x, float y) {
        queue().touchDown(1, x, y);
        step();
        int count = Input::GetTouch(0).tapCount;
        queue().touchUp(1);
        step();
        return count;
    };
    EXPECT_EQ(tap(100, 100), 1);
    // This tap is 5 pixels right and 2 up from the last one, which still counts as the same place.
    EXPECT_EQ(tap(105, 102), 2);
    EXPECT_EQ(tap(106, 100), 3);
    // About 794 pixels from the previous tap, so the count starts again at 1 although the time
    // between them is short.
    EXPECT_EQ(tap(900, 100), 1) << "far away";
    // 40 frames of 1/60 s are about 0.67 s. The next tap is at the same place as the last, so time
    // alone must restart the count.
    step(40);  // more than half a second
    EXPECT_EQ(tap(900, 100), 1) << "too late";
}

// Covers two lookups that differ on failure: keyCodeFromName throws for an unknown name, while
// parseKeyCode returns KeyCode::None. parseKeyCode also takes enumerator spellings such as
// "LeftArrow".
TEST_F(InputTest, KeysByCodeAndByName) {
    load([] {});
    struct Case {
        const char* name;
        KeyCode key;
    };
    // Mixed-case entries such as "Left Shift" and "MOUSE 2" are here because letter case must not
    // matter. Brackets mark the keypad: "7" is the digit row, "[9]" the keypad.
    const Case cases[] = {{"space", KeyCode::Space},
                          {"a", KeyCode::A},
                          {"A", KeyCode::A},
                          {"left", KeyCode::LeftArrow},
                          {"left shift", KeyCode::LeftShift},
                          {"0", KeyCode::Alpha0},
                          {"7", KeyCode::Alpha7},
                          {"[1]", KeyCode::Keypad1},
                          {"f5", KeyCode::F5},
                          {"return", KeyCode::Return},
                          {"escape", KeyCode::Escape},
                          {"mouse 0", KeyCode::Mouse0},
                          {"Left Shift", KeyCode::LeftShift},
                          {"F12", KeyCode::F12},
                          {"MOUSE 2", KeyCode::Mouse2},
                          {"[9]", KeyCode::Keypad9},
                          {"z", KeyCode::Z}};
    for (const Case& c : cases) {
        EXPECT_EQ(keyCodeFromName(c.name), c.key) << c.name;
        EXPECT_EQ(parseKeyCode(c.name), c.key) << c.name;
    }
    // The edges of the name lookup: empty, far longer than a key name, one past the highest
    // function key in the table above, and a leading space, which is not trimmed away.
    for (const std::string& bad : {std::string(), std::string("spacebar"), std::string(40, 'a'),
                                   std::string("f13"), std::string(" a")})
        EXPECT_THROW(keyCodeFromName(bad), std::invalid_argument) << "'" << bad << "'";
    EXPECT_EQ(parseKeyCode("LeftArrow"), KeyCode::LeftArrow);
    EXPECT_EQ(parseKeyCode("Alpha3"), KeyCode::Alpha3);
    EXPECT_EQ(parseKeyCode("nonsense"), KeyCode::None);
    EXPECT_EQ(keyName(KeyCode::UpArrow), "up");
    // Written as try and catch and not as EXPECT_THROW, because the exact message is part of what
    // is checked. FAIL covers the case where nothing is thrown.
    try {
        Input::GetKey("banana");
        FAIL() << "an unknown key name must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Input Key named: banana is unknown");
    }

    queue().keyDown("q");
    step();
    EXPECT_TRUE(Input::GetKeyDown("q"));
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    // anyKey follows held keys and anyKeyDown new presses, so the two part in the next frame, when
    // "q" is still held.
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    queue().keyDown("q");  // a repeat while held changes nothing
    step();
    EXPECT_FALSE(Input::GetKeyDown("q"));
    EXPECT_TRUE(Input::GetKey("q"));
    EXPECT_FALSE(Input::anyKeyDown());
    queue().keyUp(KeyCode::Q);
    step();
    EXPECT_TRUE(Input::GetKeyUp("q"));
    EXPECT_FALSE(Input::GetKey("q"));
    EXPECT_FALSE(Input::anyKey());
}

// GetAxisRaw jumps straight to -1, 0 or 1 from the held keys, while GetAxis moves toward that
// target by a fixed step per frame. The expected values below are counts of 0.05 steps.
TEST_F(InputTest, AxesSmoothTowardsTheirKeysAndSnapOnReversal) {
    load([] {});  // 1/60 s frames: 3 units a second is 0.05 a frame
    queue().keyDown(KeyCode::RightArrow);
    step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    step(9);
    // Ten frames so far, the first and these nine: 10 * 0.05 = 0.5.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
    step(30);
    // Forty steps would add up to 2.0 without the cap. The comparison is exact because the value
    // must land on 1, not near it.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "capped at 1";

    // Reversal: the value snaps to 0 and moves on from there.
    queue().keyUp(KeyCode::RightArrow);
    queue().keyDown(KeyCode::A);
    step();
    // From 1 the axis drops to 0 and takes one step, giving -0.05. Without the snap it would read
    // 0.95 here. Release and press are different keys, so one frame takes both.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    step(3);
    // Released: gravity brings it back at the same rate.
    queue().keyUp(KeyCode::A);
    step();
    // Three more frames had brought it to -0.20, and one frame of gravity takes it back by 0.05 to
    // -0.15.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // Three frames would be enough to cover 0.15. The extra ones show that gravity stops at
    // exactly 0 and does not swing past it.
    step(10);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    // Both directions held cancel out; W and the up arrow are the same axis.
    queue().keyDown(KeyCode::W);
    queue().keyDown(KeyCode::DownArrow);
    step();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    queue().keyUp(KeyCode::DownArrow);
    // Two frames with W alone: 2 * 0.05 = 0.1. The frame with both keys held had a target of 0 and
    // added nothing.
    step(2);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.1f, 1e-5f);
    // Paused game: axes still move (unscaled time).
    Time::setTimeScale(0);
    step();
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.15f, 1e-5f);
    // Takes effect at once, without a frame, even though W is still held.
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);

    try {
        Input::GetAxis("Fire9");
        FAIL() << "an unknown axis must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Input Axis Fire9 is not setup");
    }
    // Axis names are matched with their letter case, unlike the key names tested above.
    EXPECT_THROW(Input::GetAxisRaw("horizontal"), std::invalid_argument) << "names are exact";
}

// Frames without events once everything has settled skip the input pass; what the game reads
// must be the same as after a full pass, and the first event after them must be taken.
TEST_F(InputTest, FramesWithoutEventsKeepTheStateAndTheNextEventIsTaken) {
    load([] {});
    queue().keyDown(KeyCode::D);
    queue().mouseScroll(0, 2);
    step();
    queue().keyUp(KeyCode::D);
    step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_EQ(Input::mouseScrollDelta().y, 0.0f) << "a scroll lasts its frame";
    // 0.05 up, then gravity at 0.05 a frame: back at exactly 0, then nothing moves.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // These frames bring no events and have nothing left to smooth, so they exercise the skipped
    // pass. The values read afterwards must be the settled ones.
    step(5);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);

    // The first event after quiet frames. If the skip also missed new events, this touch would
    // appear late or not at all.
    queue().touchDown(4, 10, 20);
    EXPECT_EQ(stepAndRead(), (Lines{"4 Began 10,20 +0,0"}));
    // A touch that is down needs the pass even without events: Began has to turn into Stationary,
    // and later Ended has to disappear.
    EXPECT_EQ(stepAndRead(), (Lines{"4 Stationary 10,20 +0,0"}));
    queue().touchUp(4);
    EXPECT_EQ(stepAndRead(), (Lines{"4 Ended 10,20 +0,0"}));
    EXPECT_EQ(stepAndRead(), Lines{});
    EXPECT_EQ(stepAndRead(), Lines{});

    queue().keyDown(KeyCode::Space);
    step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // A held key with no events: the down flag must clear after its one frame while the held state
    // stays.
    step(3);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "down for one frame only";
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    queue().keyUp(KeyCode::Space);
    step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    step(2);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
}

// The first half reads the mouse as buttons, position and scroll; the second half turns on
// mouse-as-touch and sees the same button as a finger.
TEST_F(InputTest, MouseButtonsScrollAndMouseAsTouch) {
    load([] {});
    queue().mouseMove(300, 400);
    queue().mouseDown(0);
    queue().mouseScroll(0, 2);
    // Move, button and scroll are separate inputs, so a single frame takes all three.
    step();
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Mouse buttons are also key codes, so both ways of asking must agree.
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse is no touch by default";
    step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    queue().mouseUp(0);
    step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::system().setMouseAsTouch(true);
    queue().mouseDown(0);
    // The mouse appears as finger 99. It begins at the position left by the earlier move, since
    // pressing the button carries no position of its own.
    EXPECT_EQ(stepAndRead(), (Lines{"99 Began 300,400 +0,0"}));
    queue().mouseMove(310, 380);
    EXPECT_EQ(stepAndRead(), (Lines{"99 Moved 310,380 +10,-20"}));
    queue().mouseUp(0);
    EXPECT_EQ(stepAndRead(), (Lines{"99 Ended 310,380 +0,0"}));
}

TEST_F(InputTest, TypedTextAndEditingKeysFillTheInputString) {
    load([] {});
    queue().text("你好");
    queue().keyDown(KeyCode::Backspace);
    queue().keyDown(KeyCode::Return);
    step();
    // Characters follow queue order: the typed text, then '\b' for Backspace and '\n' for Return.
    // The string belongs to one frame and is empty in the next.
    EXPECT_EQ(Input::inputString(), "你好\b\n");
    step();
    EXPECT_EQ(Input::inputString(), "");
}

// Runs the same input in both kinds of run. Input and TouchControls answer in either, while
// DevInput answers only with the dev flag set.
TEST_F(InputTest, DevelopmentShortcutsAnswerOnlyInDevRuns) {
    for (bool dev : {false, true}) {
        restartWith(dev);
        load([] {
            auto* canvas = GameObject::Create("Canvas");
            canvas->addComponent<RectTransform>();
            canvas->addComponent<Canvas>();
            auto* b = GameObject::Create("DevButton", canvas->transform());
            b->addComponent<RectTransform>()->setAnchoredPosition({0, 0});  // screen centre
            b->addComponent<TouchButton>()->setButtonName("y");
        });
        queue().keyDown("r");
        // The centre of the 1920x1080 screen, where the button was placed.
        queue().touchDown(1, 960, 540);
        step();
        EXPECT_TRUE(Input::GetKeyDown("r"));
        EXPECT_TRUE(TouchControls::GetButtonDown("y"));
        EXPECT_EQ(DevInput::enabled(), dev);
        EXPECT_EQ(DevInput::GetKeyDown("r"), dev);
        EXPECT_EQ(DevInput::GetKey(KeyCode::R), dev);
        EXPECT_EQ(DevInput::GetButtonDown("y"), dev);
        EXPECT_EQ(DevInput::GetButton("y"), dev);
        // The name is checked before the dev flag decides the answer, so a typing mistake shows up
        // in normal runs too.
        EXPECT_THROW(DevInput::GetKeyDown("not a key"), std::invalid_argument)
            << "misspelt shortcuts fail in every run";
    }
}

// --- touch-controls buttons ----------------------------------------------------

class TouchControlsTest : public InputTest {
  protected:
    // Buttons "1" at (100..300, 100..300) and "2" at (400..600, 100..300), in pixels.
    void SetUp() override {
        InputTest::SetUp();
        load([this] {
            auto* canvas = GameObject::Create("Canvas");
            canvas->addComponent<RectTransform>();
            canvas->addComponent<Canvas>();
            one = button(canvas, "1", 100);
            two = button(canvas, "2", 400);
        });
    }
    // With anchors and pivot at the lower left, the anchored position is the button's lower-left
    // corner in pixels. For x = 100 and a size of 200 it spans 100 to 300 both ways.
    GameObject* button(GameObject* canvas, const char* name, float x) {
        auto* go = GameObject::Create(std::string("Button") + name, canvas->transform());
        auto* rt = go->addComponent<RectTransform>();
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition({x, 100});
        rt->setSizeDelta({200, 200});
        go->addComponent<TouchButton>()->setButtonName(name);
        return go;
    }
    // Set by the scene builder in SetUp. The scene owns the objects, so these pointers must not be
    // deleted here.
    GameObject* one = nullptr;
    GameObject* two = nullptr;
};

TEST_F(TouchControlsTest, PressedThisFrameOnlyOnceThenHeldUntilTheFingerLifts) {
    queue().touchDown(1, 150, 150);
    step();
    EXPECT_TRUE(TouchControls::GetButtonDown("1"));
    EXPECT_TRUE(TouchControls::GetButton("1"));
    EXPECT_FALSE(TouchControls::GetButtonDown("2"));
    queue().touchMove(1, 700, 700);  // sliding off keeps it held
    step();
    EXPECT_FALSE(TouchControls::GetButtonDown("1"));
    EXPECT_TRUE(TouchControls::GetButton("1"));
    EXPECT_FALSE(TouchControls::GetButtonUp("1"));
    queue().touchUp(1);
    step();
    EXPECT_TRUE(TouchControls::GetButtonUp("1"));
    EXPECT_FALSE(TouchControls::GetButton("1"));
    step();
    EXPECT_FALSE(TouchControls::GetButtonUp("1"));
    // An unknown button name simply reads as not pressed, while an unknown key name throws.
    EXPECT_FALSE(TouchControls::GetButtonDown("no such button"));
}

TEST_F(TouchControlsTest, SeveralFingersHoldSeveralButtons) {
    queue().touchDown(1, 150, 150);
    queue().touchDown(2, 450, 150);
    step();
    EXPECT_TRUE(TouchControls::GetButtonDown("1"));
    EXPECT_TRUE(TouchControls::GetButtonDown("2"));
    // A second finger on a held button is no new press, and it keeps it held.
    queue().touchDown(3, 160, 160);
    step();
    EXPECT_FALSE(TouchControls::GetButtonDown("1"));
    queue().touchUp(1);
    step();
    // Finger 3 is still on the button, so lifting the finger that first pressed it is no release.
    // The release comes when the last finger lifts, below.
    EXPECT_FALSE(TouchControls::GetButtonUp("1"));
    EXPECT_TRUE(TouchControls::GetButton("1"));
    EXPECT_TRUE(TouchControls::GetButton("2"));
    queue().touchUp(3);
    step();
    EXPECT_TRUE(TouchControls::GetButtonUp("1"));
    EXPECT_TRUE(TouchControls::GetButton("2"));
}

TEST_F(TouchControlsTest, OnlyATouchThatBeginsInsidePresses) {
    queue().touchDown(1, 50, 50);
    step();
    queue().touchMove(1, 150, 150);
    step();
    // Finger 1 is now inside the button but began at 50,50, so its move does not count as a press.
    EXPECT_FALSE(TouchControls::GetButton("1"));
    // The upper and right edges are outside, the lower and left ones inside.
    queue().touchDown(2, 300, 150);
    queue().touchDown(3, 400, 100);
    step();
    // Button 1 covers 100 <= x < 300, so x = 300 misses it. Button 2 starts at 400,100 and takes a
    // touch on exactly that corner.
    EXPECT_FALSE(TouchControls::GetButton("1"));
    EXPECT_TRUE(TouchControls::GetButtonDown("2"));
}

TEST_F(TouchControlsTest, HiddenButtonsAreReleasedAndAnswerNothing) {
    queue().touchDown(1, 150, 150);
    step();
    one->setActive(false);
    // Read without a frame in between: hiding the button releases it at once, and find no longer
    // returns it.
    EXPECT_FALSE(TouchControls::GetButton("1"));
    EXPECT_EQ(TouchControls::find("1"), nullptr);
    queue().touchDown(2, 160, 160);
    step();
    EXPECT_FALSE(TouchControls::GetButtonDown("1"));
    one->setActive(true);
    step();
    // Fingers 1 and 2 are both still down over the button, but neither begins in this frame, so a
    // new touch is needed to press it.
    EXPECT_FALSE(TouchControls::GetButton("1")) << "the fingers held before do not come back";
    // An ASSERT, so that the test stops here and the next line never follows a null pointer.
    ASSERT_NE(TouchControls::find("1"), nullptr);
    EXPECT_EQ(TouchControls::find("1")->gameObject(), one);
}

// --- virtual joystick ------------------------------------------------------------

class JoystickTest : public InputTest {
  protected:
    // A 400x400 stick centred at (300, 300) pixels; radius 200.
    void SetUp() override {
        InputTest::SetUp();
        load([this] {
            auto* canvas = GameObject::Create("Canvas");
            canvas->addComponent<RectTransform>();
            canvasComponent = canvas->addComponent<Canvas>();
            auto* go = GameObject::Create("Joystick", canvas->transform());
            auto* rt = go->addComponent<RectTransform>();
            rt->setAnchors({0, 0}, {0, 0});
            rt->setAnchoredPosition({300, 300});
            rt->setSizeDelta({400, 400});
            stick = go->addComponent<VirtualJoystick>();
            // A button placed at the same centre as the stick, to show which of the two gets a
            // finger that lands on both.
            auto* b = GameObject::Create("Button", canvas->transform());
            auto* brt = b->addComponent<RectTransform>();
            brt->setAnchors({0, 0}, {0, 0});
            brt->setAnchoredPosition({300, 300});
            b->addComponent<TouchButton>()->setButtonName("under");
        });
    }
    VirtualJoystick* stick = nullptr;
    Canvas* canvasComponent = nullptr;
};

TEST_F(JoystickTest, DragGivesPositionAndDistanceAndReleasesOnTouchUp) {
    // No name was set in SetUp, so "Movement" is the name a stick has by default.
    EXPECT_EQ(VirtualJoystick::Get("Movement"), stick);
    EXPECT_EQ(stick->area(), Rect(100, 100, 400, 400));
    EXPECT_FLOAT_EQ(stick->radius(), 200);
    struct Case {
        Vector2 finger;
        Vector2 position;
        float distance;
    };
    // The position is (finger - centre) / radius: for 400,300 that is (400 - 300) / 200 = 0.5. The
    // finger at 0,0 gives (-1.5, -1.5), whose length is above 1, so it is scaled back to length 1
    // in the same direction.
    const Case drag[] = {
        {{300, 300}, {0, 0}, 0},           // at the centre: exactly 0
        {{400, 300}, {0.5f, 0}, 0.5f},     // half way right
        {{300, 150}, {0, -0.75f}, 0.75f},  // down
        {{400, 400}, {0.5f, 0.5f}, 0.70710677f},
        {{900, 300}, {1, 0}, 1},  // past the rim: clamped to the circle
        {{0, 0}, {-0.70710677f, -0.70710677f}, 1},
    };
    bool first = true;
    for (const Case& c : drag) {
        // Only the first point is a touchDown, and it lies inside the area. The rest are moves of
        // that finger, which is why the last two may lie outside and still steer the stick.
        if (first)
            queue().touchDown(5, c.finger.x, c.finger.y);
        else
            queue().touchMove(5, c.finger.x, c.finger.y);
        first = false;
        step();
        EXPECT_TRUE(stick->isHeld());
        EXPECT_EQ(stick->fingerId(), 5);
        EXPECT_NEAR(stick->x(), c.position.x, 1e-5f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(stick->y(), c.position.y, 1e-5f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(stick->distance(), c.distance, 1e-5f);
    }
    EXPECT_EQ(stick->distance(), 1.0f);
    queue().touchUp(5);
    step();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->position(), Vector2(0, 0));
    EXPECT_EQ(stick->distance(), 0.0f);
    EXPECT_FALSE(TouchControls::GetButton("under")) << "the stick's finger presses no button";
}

TEST_F(JoystickTest, TwoFingerHoldOwnsOnlyTheStickFinger) {
    queue().touchDown(1, 320, 300);   // on the stick
    queue().touchDown(2, 1500, 600);  // elsewhere
    step();
    // Owning a finger does not hide it from Input. Code that reads touches itself has to ask
    // isFingerOwned.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(stick->isHeld());
    EXPECT_TRUE(VirtualJoystick::isFingerOwned(1));
    EXPECT_FALSE(VirtualJoystick::isFingerOwned(2));
    // A second finger inside the area does not take the stick over.
    queue().touchDown(3, 200, 300);
    queue().touchMove(2, 1600, 600);
    step();
    EXPECT_EQ(stick->fingerId(), 1);
    EXPECT_FALSE(VirtualJoystick::isFingerOwned(3));
    // Still from finger 1: (320 - 300) / 200 = 0.1. Had finger 3 taken over, x would be -0.5.
    EXPECT_NEAR(stick->x(), 0.1f, 1e-5f);
    // The stick's finger stays owned in the frame it ends, so it is no swipe for others.
    queue().touchUp(1);
    step();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_TRUE(VirtualJoystick::isFingerOwned(1));
    step();
    EXPECT_FALSE(VirtualJoystick::isFingerOwned(1));
    // The other finger then grabs nothing: it did not begin on the stick this frame.
    EXPECT_FALSE(stick->isHeld());
}

TEST_F(JoystickTest, ResetReleasesAndRelayoutFollowsTheScreen) {
    queue().touchDown(1, 400, 300);
    step();
    // Drops the finger and its ownership at once, without waiting for a frame, although the finger
    // is still on the screen.
    stick->Reset();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_FALSE(VirtualJoystick::isFingerOwned(1));
    // Still inside the area, where a held stick would read (450 - 300) / 200 = 0.75. The finger
    // would have to lift and begin again to take hold.
    queue().touchMove(1, 450, 300);
    step();
    EXPECT_EQ(stick->distance(), 0.0f) << "a reset stick ignores its old finger";

    canvasComponent->setReferenceResolution({1920, 1080}, 0.5f);
    Screen::setSize(960, 540);  // scale factor 0.5
    EXPECT_EQ(stick->area(), Rect(100, 100, 400, 400)) << "the area waits for Relayout";
    stick->Relayout();
    // Everything halves with the scale: the centre moves to 150,150 and the side becomes 200
    // pixels, so the corner is at 50,50 and the radius is 100.
    EXPECT_EQ(stick->area(), Rect(50, 50, 200, 200));
    EXPECT_FLOAT_EQ(stick->radius(), 100);
    queue().touchDown(2, 200, 150);
    step();
    // Uses the new centre and radius: (200 - 150) / 100 = 0.5.
    EXPECT_NEAR(stick->x(), 0.5f, 1e-5f);
}

TEST_F(JoystickTest, FloatingStickCentresOnTheThumbAndHiddenStickRests) {
    stick->setMode(JoystickMode::Floating);
    stick->setRadius(100);
    stick->Relayout();
    // Inside the area but well away from its centre at 300,300, so a stick with a fixed centre
    // would not read 0 here.
    queue().touchDown(1, 150, 450);
    step();
    EXPECT_TRUE(stick->isHeld());
    EXPECT_EQ(stick->distance(), 0.0f) << "wherever the thumb lands";
    queue().touchMove(1, 200, 450);
    step();
    // Measured from where the thumb landed: (200 - 150) / 100 = 0.5.
    EXPECT_NEAR(stick->x(), 0.5f, 1e-5f);

    stick->gameObject()->setActive(false);
    EXPECT_FALSE(stick->isHeld());
    // Unlike TouchControls::find, Get returns a hidden stick, so callers can keep reading it and
    // get a resting value. A name that no stick has gives null.
    EXPECT_EQ(VirtualJoystick::Get("Movement"), stick) << "still found while hidden";
    EXPECT_EQ(VirtualJoystick::Get("Movement")->distance(), 0.0f);
    EXPECT_EQ(VirtualJoystick::Get("Other"), nullptr);
    queue().touchDown(2, 300, 300);
    step();
    EXPECT_FALSE(stick->isHeld()) << "a hidden stick takes no touch";
    // The hidden stick no longer claims the finger, so the touch reaches the button at the same
    // place.
    EXPECT_TRUE(TouchControls::GetButtonDown("under"));
}

// --- screen ------------------------------------------------------------------------

TEST_F(InputTest, ScreenSizeAndRecordedSettings) {
    load([] {});
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetResolution(960, 540, true);
    EXPECT_EQ(Screen::width(), 1920) << "a requested resolution waits for the end of the frame";
    step();
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    // A width of 0 is refused with a warning, and the previous size stays in force.
    Screen::SetResolution(0, 540, true);
    step();
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "SetResolution(0, 540"));
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);
    Screen::setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // Portrait does not swap width and height; the size changes only through the size calls.
    EXPECT_EQ(Screen::width(), 960) << "orientation is recorded only";
}
