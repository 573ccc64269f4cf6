// The keyboard and mouse into the engine's queue, without a window: the mouse as the first
// finger, the second finger that blocks, the keyboard's joystick finger, the pause key, lost
// focus, and an input script's keys taking the same road.
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <cmath>

#include "modes/pauseGame.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputMapper.h"
#include "platform/ui/InputPlayback.h"
#include "platform/device/Screen.h"
#include "platform/ui/UI.h"
#include "platform/ui/VirtualJoystick.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Rect;
using engine::Vector2;
using engine::InputMapper;
using WindowEvent = engine::DeviceEvent;

// Reflect registers Click under its name, because the button's persistent call finds its target by
// the string "Click". The tests read count to tell a completed click from a press that was never
// lifted on the button.
class Clicks : public engine::Behaviour {
  public:
    int count = 0;
    void Click() { ++count; }
    static void Reflect(engine::ClassBuilder<Clicks>& c) { c.method("Click", &Clicks::Click); }
};

// Button 0 is the left button and the default; the tests pass 1 for the right one, which blocks.
WindowEvent mouse(WindowEvent::Kind kind, float x, float y, int button = 0) {
    WindowEvent e;
    e.kind = kind;
    e.position = Vector2(x, y);
    e.button = button;
    return e;
}

// A true repeat stands for the key event a window sends again while a key stays down, as opposed
// to a fresh press.
WindowEvent key(WindowEvent::Kind kind, KeyCode k, bool repeat = false) {
    WindowEvent e;
    e.kind = kind;
    e.key = k;
    e.repeat = repeat;
    return e;
}

// The two ways to hold a block: space, or the right button.
struct BlockHold {
    // Printed with a failed check, so that a failure inside a loop tells which of the two holds it
    // came from.
    const char* what;
    WindowEvent hold, release;
};
// The right button goes down at (500, 100), which lies off the stick (x up to 300), the button (x
// from 730) and the field (y from 400). The press itself can therefore touch no widget, and
// whatever follows comes from the block.
std::vector<BlockHold> blockHolds() {
    return {{"space", key(WindowEvent::Kind::KeyDown, KeyCode::Space),
             key(WindowEvent::Kind::KeyUp, KeyCode::Space)},
            {"right button", mouse(WindowEvent::Kind::MouseDown, 500, 100, 1),
             mouse(WindowEvent::Kind::MouseUp, 500, 100, 1)}};
}

// Looks a finger up by id, since its index depends on which other fingers are down. Returns null
// when no such finger is listed, so callers assert on the result before they read it.
const engine::Touch* touch(int finger) {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// A 1000 x 500 screen: the joystick in the lower left, a button right where the second finger
// would go first (78%, 50%), an input field at the top.
class InputMapperTest : public testing_support::EngineTest {
  protected:
    // The screen gets its size before the scene is loaded, so the pixel positions used below hold
    // from the first frame. The mapper is attached last, once the widgets exist.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::setSize(1000, 500);
        load([this] {
            GameObject* c = GameObject::Create("Canvas");
            c->addComponent<engine::RectTransform>();
            c->addComponent<engine::Canvas>();
            stick =
                placed("Stick", c, Rect(0, 0, 300, 300))->addComponent<engine::VirtualJoystick>();
            // Covers x 730 to 830 and y 200 to 300, so its centre is (780, 250): exactly 78% of
            // 1000 and 50% of 500. A block finger put there without a look at the widgets would
            // press it.
            GameObject* b = placed("Button", c, Rect(730, 200, 100, 100));
            b->addComponent<engine::Image>();
            clicks = b->addComponent<Clicks>();
            button = b->addComponent<engine::Button>();
            button->onClick.addPersistentCall(clicks, "Click");
            GameObject* f = placed("Name", c, Rect(400, 400, 200, 50));
            f->addComponent<engine::Image>();
            field = f->addComponent<engine::InputField>();
        });
        mapper().attach(input());
    }
    // With anchors and pivot at the parent's lower left corner, the rectangle's position is that
    // corner's offset from the parent's and its size is taken as it is. Offsets add up through
    // parents: (400, 200) inside a panel at (300, 100) lands at (700, 300) on the screen.
    GameObject* placed(const char* name, GameObject* parent, Rect r) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = go->addComponent<engine::RectTransform>();
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition(r.position());
        rt->setSizeDelta(r.size());
        return go;
    }
    engine::InputSystem& input() { return engine().system<engine::InputSystem>(); }
    InputMapper& mapper() { return engine().system<InputMapper>(); }
    // Hands the event straight to the mapper, as a window would. The tests see its effect on
    // touches and widgets only after the next frame().
    void send(const WindowEvent& e) { mapper().handle(e, input()); }
    void frame(int n = 1) { step(n); }

    engine::VirtualJoystick* stick = nullptr;
    engine::Button* button = nullptr;
    Clicks* clicks = nullptr;
    engine::InputField* field = nullptr;
};

TEST_F(InputMapperTest, TheMouseIsTheFirstFingerAndClicksButtons) {
    // (780, 250) is the middle of the button, so the same event has to give both a touch and a
    // pressed button.
    send(mouse(WindowEvent::Kind::MouseDown, 780, 250));
    frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, engine::InputSystem::kMouseTouchId);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, Vector2(780, 250));
    EXPECT_TRUE(button->isPressed());
    send(mouse(WindowEvent::Kind::MouseUp, 780, 250));
    frame();
    EXPECT_EQ(clicks->count, 1);
    // A lifted finger stays listed for one frame with the phase Ended, which is why index 0 can
    // still be read here.
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);

    // A drag from the left grabs the stick.
    send(mouse(WindowEvent::Kind::MouseDown, 150, 150));
    frame();
    // The press was at the middle of the 300 by 300 stick. Moving 150 pixels to the right reaches
    // its edge, which is full deflection, so x reads 1.
    send(mouse(WindowEvent::Kind::MouseMove, 300, 150));
    frame();
    EXPECT_EQ(stick->fingerId(), engine::InputSystem::kMouseTouchId);
    EXPECT_NEAR(stick->x(), 1.0f, 1e-5f);
}

TEST_F(InputMapperTest, SpaceOrTheRightButtonAddsASecondFingerThatPressesNothing) {
    for (const BlockHold& c : blockHolds()) {
        // The mouse takes the stick first, so the block has to come as a further finger beside it
        // and must leave the stick's hold alone.
        send(mouse(WindowEvent::Kind::MouseDown, 150, 150));
        frame();
        send(c.hold);
        frame();
        EXPECT_EQ(engine::Input::touchCount(), 2) << c.what;
        const engine::Touch* block = touch(InputMapper::kBlockFingerId);
        ASSERT_NE(block, nullptr) << c.what;
        // The block finger belongs on the right half of the 1000 pixel screen, outside the stick's
        // area and off the button that covers the first choice of place.
        EXPECT_GT(block->position.x, 500.0f) << c.what;
        EXPECT_FALSE(stick->area().Contains(block->position)) << c.what;
        EXPECT_FALSE(button->isPressed()) << c.what;
        EXPECT_TRUE(stick->isHeld()) << c.what;
        send(c.release);
        send(mouse(WindowEvent::Kind::MouseUp, 150, 150));
        // The mouse finger moved back in this frame, so its lift is seen one frame later.
        frame(3);
        // With no finger left over, the next kind of hold starts from the same state as the first.
        EXPECT_EQ(engine::Input::touchCount(), 0) << c.what;
        EXPECT_EQ(clicks->count, 0) << c.what;
    }
    // Both held: the finger lifts with the last of them.
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Space));
    // Space and the right button share one block finger. Releasing space while the button is still
    // down must not lift it; only the second release does.
    send(mouse(WindowEvent::Kind::MouseDown, 500, 100, 1));
    frame();
    send(key(WindowEvent::Kind::KeyUp, KeyCode::Space));
    frame();
    EXPECT_TRUE(mapper().blockFingerDown());
    send(mouse(WindowEvent::Kind::MouseUp, 500, 100, 1));
    frame();
    EXPECT_FALSE(mapper().blockFingerDown());
}

TEST_F(InputMapperTest, ABlockHeldAloneHoldsTheStickAtItsCentreSoTheGameBlocks) {
    // The right button is pressed where the mouse stands, on no widget and off the stick.
    for (const BlockHold& c : blockHolds()) {
        SCOPED_TRACE(c.what);
        // No mouse button holds the stick here, so the mapper has to supply the stick's finger as
        // well as the block's.
        send(c.hold);
        frame(2);
        // Two fingers: the block's on the right, the keyboard's on the stick, which stays put.
        EXPECT_EQ(engine::Input::touchCount(), 2);
        ASSERT_NE(touch(InputMapper::kBlockFingerId), nullptr);
        const engine::Touch* onStick = touch(InputMapper::kKeyStickFingerId);
        ASSERT_NE(onStick, nullptr);
        EXPECT_TRUE(stick->isHeld());
        EXPECT_EQ(stick->fingerId(), InputMapper::kKeyStickFingerId);
        EXPECT_NEAR(stick->x(), 0.0f, 1e-5f);
        EXPECT_NEAR(stick->y(), 0.0f, 1e-5f);
        // Moving keys take the held stick on from there; letting all go lifts both.
        send(key(WindowEvent::Kind::KeyDown, KeyCode::D));
        frame(2);
        // D without shift pushes the stick half way, the same value as when nothing is blocked.
        EXPECT_NEAR(stick->x(), 0.5f, 1e-5f);
        send(key(WindowEvent::Kind::KeyUp, KeyCode::D));
        frame(2);
        EXPECT_NEAR(stick->x(), 0.0f, 1e-5f);
        // Without a block, letting go of the last moving key would lift the keyboard's finger.
        // Here the block keeps it down, so the stick returns to 0 but stays held.
        EXPECT_TRUE(stick->isHeld()) << "still blocking";
        send(c.release);
        frame(3);
        EXPECT_EQ(engine::Input::touchCount(), 0);
        EXPECT_FALSE(stick->isHeld());
    }
    EXPECT_EQ(clicks->count, 0);
}

// Each case presses its keys together, checks the stick, then releases them all and checks that no
// finger remains, so the cases do not affect one another.
TEST_F(InputMapperTest, KeysPushTheJoystickHalfWayOrAllTheWayWithShift) {
    struct Case {
        std::vector<KeyCode> keys;
        Vector2 position;
    };
    // A diagonal keeps the length of a straight push: 0.5 / sqrt(2) is about 0.354 on each axis,
    // and the two together have length 0.5 again.
    const float d = 0.5f / std::sqrt(2.0f);
    const std::vector<Case> cases = {
        {{KeyCode::D}, {0.5f, 0}},          {{KeyCode::LeftArrow}, {-0.5f, 0}},
        {{KeyCode::W, KeyCode::D}, {d, d}}, {{KeyCode::S, KeyCode::LeftShift}, {0, -1}},
        {{KeyCode::A, KeyCode::D}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.keys) send(key(WindowEvent::Kind::KeyDown, k));
        frame(3);
        // A and D cancel out to (0, 0). That case expects no finger on the stick at all, unlike a
        // block, which holds the stick at its centre.
        bool moves = c.position.sqrMagnitude() > 0;
        EXPECT_EQ(stick->isHeld(), moves);
        if (moves) {
            EXPECT_EQ(stick->fingerId(), InputMapper::kKeyStickFingerId);
        }
        EXPECT_NEAR(stick->x(), c.position.x, 1e-4f);
        EXPECT_NEAR(stick->y(), c.position.y, 1e-4f);
        // The keys still reach the game as keys, even where they cancel out and move nothing.
        EXPECT_TRUE(engine::Input::GetKey(c.keys.front()));
        for (KeyCode k : c.keys) send(key(WindowEvent::Kind::KeyUp, k));
        frame(2);
        EXPECT_FALSE(stick->isHeld());
        EXPECT_EQ(engine::Input::touchCount(), 0);
    }
    // While the mouse holds the stick, keys add no finger.
    send(mouse(WindowEvent::Kind::MouseDown, 150, 150));
    frame();
    send(key(WindowEvent::Kind::KeyDown, KeyCode::D));
    frame(2);
    EXPECT_EQ(engine::Input::touchCount(), 1);
    // The stick stays with the mouse's finger; the D key must neither take it over nor add a
    // finger of its own.
    EXPECT_EQ(stick->fingerId(), engine::InputSystem::kMouseTouchId);
}

TEST_F(InputMapperTest, EscapePausesUnlessATextIsBeingEdited) {
    // A scale other than 1 shows that resuming brings back the value from before the pause, not
    // simply full speed.
    engine::Time::setTimeScale(0.75f);
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape));
    frame();
    EXPECT_TRUE(mapper().paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The mapper acts on Escape without swallowing it, so game code that asks for the key still
    // sees it go down.
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Escape));
    // Held keys repeat without a second press.
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape, true));
    send(key(WindowEvent::Kind::KeyUp, KeyCode::Escape));
    frame();
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape));
    frame();
    // This also proves that the repeat was ignored. Had it toggled the pause, the game would have
    // resumed one frame earlier and this second press would have paused it again.
    EXPECT_FALSE(mapper().paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.75f);
    send(key(WindowEvent::Kind::KeyUp, KeyCode::Escape));
    frame();

    // Editing a name: Escape cancels the edit and pauses nothing; space types, not blocks.
    send(mouse(WindowEvent::Kind::MouseDown, 450, 420));
    // (450, 420) lies inside the field, which covers x 400 to 600 and y 400 to 450, so this click
    // gives it the focus.
    send(mouse(WindowEvent::Kind::MouseUp, 450, 420));
    frame(2);
    ASSERT_TRUE(field->isFocused());
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Space));
    frame();
    EXPECT_FALSE(mapper().blockFingerDown());
    send(key(WindowEvent::Kind::KeyUp, KeyCode::Space));
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape));
    frame();
    EXPECT_FALSE(mapper().paused());
    EXPECT_FALSE(field->isFocused());
}

// With a pauseGame component in the scene but no button bound to it, Escape works through that
// component, and the mapper still reports itself as paused.
TEST_F(InputMapperTest, EscapeCallsTheGamesPauseWhereTheSceneHasOne) {
    GameObject* pause = GameObject::Create("Pause");
    pause->addComponent<modes::pauseGame>();
    // Starting at 0.75 tells the two ways to resume apart: the mapper's own would restore 0.75,
    // the game's sets 1.
    engine::Time::setTimeScale(0.75f);
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape));
    frame();
    EXPECT_TRUE(mapper().paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    send(key(WindowEvent::Kind::KeyUp, KeyCode::Escape));
    frame();
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape));
    frame();
    // The game's resume: back to full speed, as its resume button does.
    EXPECT_FALSE(mapper().paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Here the pause belongs to buttons. Escape must run everything bound to them, the panel's switch
// as well as the time scale, and must press whichever of the two applies at that moment.
TEST_F(InputMapperTest, EscapePressesTheGamesPauseButtonAndThenItsPanelsResume) {
    // A pause button that opens a panel, and the panel's resume that closes it again.
    GameObject* root = GameObject::Find("Canvas");
    auto* pause = root->addComponent<modes::pauseGame>();
    GameObject* pauseGo = placed("PauseBtn", root, Rect(900, 450, 60, 40));
    pauseGo->addComponent<engine::Image>();
    auto* pauseBtn = pauseGo->addComponent<engine::Button>();
    GameObject* panel = placed("Panel", root, Rect(300, 100, 400, 300));
    GameObject* resumeGo = placed("Resume", panel, Rect(400, 200, 200, 80));
    resumeGo->addComponent<engine::Image>();
    auto* resume = resumeGo->addComponent<engine::Button>();
    // While the panel is closed its resume button is inactive too, so the first Escape can only go
    // to the pause button.
    panel->setActive(false);
    pauseBtn->onClick.addPersistentCall(pause, "PauseGame");
    // The argument 1 opens the panel and 0 closes it. Each button has two calls, so a panel that
    // changes along with the time scale shows that both have run.
    pauseBtn->onClick.addPersistentCall(panel, "SetActive", engine::MethodArg(1));
    resume->onClick.addPersistentCall(pause, "ReturnGame");
    resume->onClick.addPersistentCall(panel, "SetActive", engine::MethodArg(0));
    frame();

    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape));
    frame();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(mapper().paused()) << "the game's panel shows, not the window's pause";
    send(key(WindowEvent::Kind::KeyUp, KeyCode::Escape));
    // Up and down arrive before the same frame, and the mapper still counts them as a new press.
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape));
    frame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // A pause button that cannot be pressed is passed over: the window pauses by itself.
    pauseBtn->setInteractable(false);
    send(key(WindowEvent::Kind::KeyUp, KeyCode::Escape));
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Escape));
    frame();
    EXPECT_TRUE(mapper().paused());
    // The panel stays shut because the disabled button's calls were not run; only the mapper's own
    // pause took effect.
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(InputMapperTest, LosingFocusLiftsEveryFingerKeyAndButton) {
    send(mouse(WindowEvent::Kind::MouseDown, 150, 150));
    send(key(WindowEvent::Kind::KeyDown, KeyCode::Space));
    send(key(WindowEvent::Kind::KeyDown, KeyCode::LeftShift));
    frame();
    // The fingers are the mouse's and the block's. Shift adds none, and space adds no finger on
    // the stick because the mouse already holds it.
    ASSERT_EQ(engine::Input::touchCount(), 2);
    WindowEvent lost;
    // No release events follow a lost focus in this test, so the mapper has to let go of the keys,
    // the button and the fingers by itself.
    lost.kind = WindowEvent::Kind::FocusLost;
    send(lost);
    // The second frame is there because a lifted finger is still listed during the frame in which
    // it ends.
    frame(2);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_FALSE(engine::Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_FALSE(stick->isHeld());
}

}  // namespace

