// The canvas UI: layout, scaling, event dispatch and the widgets' events, the overlay, and the
// helpers that find and click widgets.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/Text.h"
#include "platform/ui/UI.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;

namespace {

// Records calls made by UI bindings.
class UiReceiver : public Behaviour {
  public:
    // Entries begin with the object's name, which lets a test tell a copied receiver from its
    // source: "Panel(Clone).Hit" against "Panel.Hit".
    void Hit() { calls().push_back(objectName() + ".Hit"); }
    void HitInt(int v) { calls().push_back(objectName() + ".HitInt " + std::to_string(v)); }
    void HitFloat(float v) {
        // std::to_string would write 2.5 as "2.500000". argumentText gives the short form that the
        // expected lines use, such as "HitFloat 2.5".
        calls().push_back(objectName() + ".HitFloat " + UiQuery::argumentText(MethodArg(v)));
    }
    void HitString(std::string v) { calls().push_back(objectName() + ".HitString " + v); }
    // Leaves no entry in the record. The exception has to be caught by the event that makes the
    // call, or the calls bound after it would be lost.
    void Fail() { throw std::runtime_error("bound call failed"); }

    // Bindings name their method by a string, so a method can be bound only under a name
    // registered here. A name that is not in this list ends up in the log as an error and calls
    // nothing.
    static void Reflect(ClassBuilder<UiReceiver>& c) {
        c.method("Hit", &UiReceiver::Hit);
        c.method("HitInt", &UiReceiver::HitInt);
        c.method("HitFloat", &UiReceiver::HitFloat);
        c.method("HitString", &UiReceiver::HitString);
        c.method("Fail", &UiReceiver::Fail);
    }
};

// Copies the shared record and empties it, so each take() covers just what was recorded since the
// one before. A test that skips a take() carries the old entries into its next comparison.
std::vector<std::string> take() {
    auto out = calls();
    calls().clear();
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

class UiTest : public testing_support::EngineTest {
  protected:
    // The sorting order decides which canvas takes a click where several overlap: the higher
    // number wins. The object is returned rather than the Canvas because the callers mostly need
    // it as a parent.
    GameObject* makeCanvas(const char* name = "Canvas", int order = 0) {
        auto* go = GameObject::Create(name);
        go->addComponent<RectTransform>();
        go->addComponent<Canvas>()->setSortingOrder(order);
        return go;
    }
    // An object whose rectangle is `r` in pixels of a canvas with scale 1.
    GameObject* placed(const char* name, GameObject* parent, Rect r) {
        auto* go = GameObject::Create(name, parent->transform());
        auto* rt = go->addComponent<RectTransform>();
        // With both anchors on the parent's bottom-left corner and the pivot on its own, the
        // anchored position is the offset of the lower-left corner and sizeDelta is the whole
        // size. For a nested object `r` is therefore relative to the parent's rectangle, not to
        // the canvas.
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition(r.position());
        rt->setSizeDelta(r.size());
        return go;
    }
    // Puts an Image on the object as well, so the widget has a graphic that can be hit and drawn.
    // A test that wants a widget without a graphic, or a plain graphic without a widget, calls
    // placed() and adds the component itself.
    template <class W>
    W* widget(const char* name, GameObject* parent, Rect r) {
        GameObject* go = placed(name, parent, r);
        go->addComponent<Image>();
        return go->addComponent<W>();
    }
    // UiQuery::clickAt only queues the click; the step() dispatches it. Callers can therefore
    // check the results on the next line, but anything else waiting in the queue is handled in
    // that frame too.
    void clickAt(Vector2 p) {
        UiQuery::clickAt(p);
        step();
    }
    InputQueue& queue() { return Input::queue(); }

    GameObject* receiverObject = nullptr;
    UiReceiver* receiver = nullptr;
    // Has to run before a binding is added, since `receiver` is null until then. The object's name
    // is why the expected entries start with "Logic.".
    void addReceiver() {
        receiverObject = GameObject::Create("Logic");
        receiver = receiverObject->addComponent<UiReceiver>();
    }
};

// --- layout --------------------------------------------------------------------------

TEST_F(UiTest, RectTransformLayoutFromAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        // `local` is measured from the rectangle's own pivot, `screen` from the bottom-left corner
        // of the screen.
        Rect local, screen;
    };
    // The numbers assume a 1920x1080 screen and a canvas scale of 1. For "centred" the anchor is
    // at (960, 540), the position moves the pivot to (970, 560), and half of 100x50 taken off
    // gives the corner (920, 535). For "stretched with margins" the anchors span the whole canvas,
    // so the negative sizeDelta takes 20 and 40 off it: 1900x1040, with half of each margin on
    // either side.
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {920, 535, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {-950, -520, 1900, 1040},
         {10, 20, 1900, 1040}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {30, 40},
         {200, 100},
         {0, 0, 200, 100},
         {30, 40, 200, 100}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 100},
         {-100, -100, 100, 100},
         {1810, 970, 100, 100}},
        {"bar across the middle",
         {0, .5f},
         {1, .5f},
         {0, .5f},
         {0, 0},
         {0, 80},
         {0, -40, 1920, 80},
         {0, 500, 1920, 80}},
    };
    // Filled in the order of `cases`, so the same index pairs a transform with its expected values
    // below.
    std::vector<RectTransform*> rts;
    load([&] {
        GameObject* canvas = makeCanvas();
        for (const Case& c : cases) {
            auto* rt =
                GameObject::Create(c.what, canvas->transform())->addComponent<RectTransform>();
            rt->setAnchors(c.anchorMin, c.anchorMax);
            rt->setPivot(c.pivot);
            rt->setAnchoredPosition(c.position);
            rt->setSizeDelta(c.sizeDelta);
            rts.push_back(rt);
        }
    });
    for (size_t i = 0; i < rts.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(rts[i]->rect(), c.local) << c.what;
        EXPECT_EQ(rts[i]->screenRect(), c.screen) << c.what;
        EXPECT_FLOAT_EQ(rts[i]->width(), c.local.width) << c.what;
        EXPECT_FLOAT_EQ(rts[i]->height(), c.local.height) << c.what;
    }
}

TEST_F(UiTest, NestedRectanglesFollowTheirParentAndItsScale) {
    RectTransform *panel = nullptr, *child = nullptr;
    load([&] {
        GameObject* canvas = makeCanvas();
        GameObject* p = placed("Panel", canvas, {100, 100, 400, 200});
        panel = p->getComponent<RectTransform>();
        auto* c = GameObject::Create("Fill", p->transform());
        child = c->addComponent<RectTransform>();
        child->setAnchors({0, 0}, {0.5f, 1});  // left half of the panel
        // With no size of its own the child is exactly the part between its anchors: half of the
        // panel's 400 by all of its 200.
        child->setSizeDelta({0, 0});
    });
    EXPECT_EQ(child->screenRect(), Rect(100, 100, 200, 200));
    panel->transform()->setLocalScale({2, 0.5f, 1});  // scales about the panel's pivot
    // The pivot is the panel's bottom-left corner, so (100, 100) stays put while 400x200 becomes
    // 800x100. The child shares that corner and goes from 200x200 to 400x100.
    EXPECT_EQ(panel->screenRect(), Rect(100, 100, 800, 100));
    EXPECT_EQ(child->screenRect(), Rect(100, 100, 400, 100));
    EXPECT_EQ(child->parentRect(), panel);
    EXPECT_FLOAT_EQ(child->width(), 200) << "local sizes ignore the scale";
}

TEST_F(UiTest, WidthAndHeightAreReadAndWrittenKeepingTheAnchors) {
    RectTransform *bar = nullptr, *stretched = nullptr;
    load([&] {
        GameObject* canvas = makeCanvas();
        GameObject* panel = placed("Panel", canvas, {0, 0, 400, 100});
        bar = placed("LifeBar", panel, {10, 10, 300, 20})->getComponent<RectTransform>();
        stretched =
            GameObject::Create("Stretched", panel->transform())->addComponent<RectTransform>();
        stretched->setAnchors({0, 0}, {1, 1});
        stretched->setSizeDelta({0, 0});
    });
    EXPECT_FLOAT_EQ(bar->width(), 300);
    bar->setWidth(125.5f);
    EXPECT_FLOAT_EQ(bar->width(), 125.5f);
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, 125.5f);
    EXPECT_FLOAT_EQ(bar->height(), 20) << "the other side stays";
    EXPECT_EQ(bar->screenRect(), Rect(10, 10, 125.5f, 20)) << "grows from its pivot";
    // Zero is a legal size and is kept as it is, not raised to some minimum.
    bar->setHeight(0);
    EXPECT_FLOAT_EQ(bar->height(), 0);

    EXPECT_FLOAT_EQ(stretched->width(), 400);
    // The width is the span between the anchors plus sizeDelta.x. The span is the parent's 400, so
    // a width of 300 has to be stored as 300 - 400 = -100; the anchors don't change.
    stretched->setWidth(300);
    EXPECT_FLOAT_EQ(stretched->width(), 300);
    EXPECT_FLOAT_EQ(stretched->sizeDelta().x, -100);
    // Moves the lower-left corner and leaves the upper-right one where it is, so the height drops
    // from 100 to 80.
    stretched->setOffsetMin({10, 20});
    EXPECT_EQ(stretched->offsetMin(), Vector2(10, 20));
    EXPECT_FLOAT_EQ(stretched->height(), 80);
}

TEST_F(UiTest, CanvasScalerMatchesWidthOrHeight) {
    struct Case {
        int width, height;
        float match;
        float factor;
    };
    // The width ratio and the height ratio are blended as a weighted geometric mean. For 2560x1080
    // they are 4/3 and 1: match 0 takes the first, match 1 the second, and 0.5 gives sqrt(4/3) =
    // 1.1547, where a plain average would give 1.1667. For 960x1080 at 0.5 it is sqrt(0.5 * 1) =
    // 0.7071.
    const Case cases[] = {
        {1920, 1080, 0.5f, 1.0f}, {1280, 720, 0.5f, 2.0f / 3.0f}, {2560, 1080, 0.0f, 4.0f / 3.0f},
        {2560, 1080, 1.0f, 1.0f}, {2560, 1080, 0.5f, 1.1547005f}, {960, 1080, 0.5f, 0.70710677f},
    };
    Canvas* canvas = nullptr;
    RectTransform* box = nullptr;
    load([&] {
        GameObject* go = makeCanvas();
        canvas = go->getComponent<Canvas>();
        // Keeps its default layout, which the checks below take to be 100 units wide and centred
        // on the canvas. Its width on the screen thus shows the factor directly.
        box = GameObject::Create("Box", go->transform())->addComponent<RectTransform>();
    });
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1) << "constant pixel size by default";
    for (const Case& c : cases) {
        // Both the screen and the reference change in each round, so a factor or a layout kept
        // from the round before would fail here.
        Screen::setSize(c.width, c.height);
        canvas->setReferenceResolution({1920, 1080}, c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5f) << c.width << "x" << c.height;
        Rect r = box->screenRect();
        EXPECT_NEAR(r.width, 100 * c.factor, 1e-3f);
        EXPECT_NEAR(r.center().x, c.width / 2.0f, 1e-3f);
    }
}

TEST_F(UiTest, ACanvasMovedUnderAnotherTakesItsScaleAndLeavesItAgain) {
    // Each canvas keeps the canvas above it and its last screen-size factor: a move under
    // another canvas, out again, and a new screen size must each show at once.
    Canvas *root = nullptr, *inner = nullptr;
    RectTransform* box = nullptr;
    load([&] {
        root = makeCanvas("Root")->getComponent<Canvas>();
        // Only Root gets a reference resolution. Free stays at a factor of 1 on its own, so any
        // other factor seen on it must come from Root.
        root->setReferenceResolution({960, 540}, 0.5f);
        GameObject* free = makeCanvas("Free");
        inner = free->getComponent<Canvas>();
        box = placed("Box", free, {0, 0, 100, 50})->getComponent<RectTransform>();
    });
    Screen::setSize(1920, 1080);
    EXPECT_TRUE(inner->isRootCanvas());
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 1);
    EXPECT_FLOAT_EQ(box->screenRect().width, 100);

    // No step() runs in this test, so the new scale can't come from a per-frame refresh; the
    // getters have to answer correctly straight after the move. Box is 100 units wide and shows as
    // 100 * 2 = 200 pixels.
    inner->transform()->setParent(root->transform());
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), root);
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 2) << "1920x1080 over 960x540";
    EXPECT_FLOAT_EQ(box->screenRect().width, 200);

    Screen::setSize(960, 540);
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 1) << "the factor follows the screen";
    Screen::setSize(3840, 2160);
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 4);

    // The screen is still 3840x2160 here, where Root's factor is 4, so the return to 1 shows that
    // nothing of Root is left behind.
    inner->transform()->setParent(nullptr);
    EXPECT_TRUE(inner->isRootCanvas());
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 1);
    EXPECT_FLOAT_EQ(box->screenRect().width, 100);
}

// --- clicks ------------------------------------------------------------------------------

TEST_F(UiTest, ClickInvokesPersistentBindingsWithTheirArgumentThenListeners) {
    Button* button = nullptr;
    load([&] {
        addReceiver();
        GameObject* canvas = makeCanvas();
        button = widget<Button>("Punch", canvas, {100, 100, 200, 80});
        // The argument is stored with the binding and passed on each click. These calls run in the
        // order they were added, and ahead of the listeners even if a listener had been added
        // earlier.
        button->onClick.addPersistentCall(receiver, "HitInt", 3);
        button->onClick.addPersistentCall(receiver, "HitString", std::string("Ready"));
        button->onClick.addPersistentCall(receiver, "Hit");
    });
    button->onClick.AddListener([] { calls().push_back("listener 1"); });
    // The returned number identifies this one listener, so it can be removed later without
    // touching the first.
    int second = button->onClick.AddListener([] { calls().push_back("listener 2"); });

    UiQuery::clickObject("Canvas/Punch");
    EXPECT_TRUE(take().empty()) << "the click goes through the queue";
    step();
    EXPECT_EQ(take(), (Lines{"Logic.HitInt 3", "Logic.HitString Ready", "Logic.Hit", "listener 1",
                             "listener 2"}));
    EXPECT_EQ(errors(), "");

    button->onClick.RemoveListener(second);
    clickAt({110, 110});
    // The persistent calls come first in the record, so its last entry tells whether "listener 2"
    // is gone.
    EXPECT_EQ(take().back(), "listener 1");
    button->onClick.RemoveAllListeners();
    clickAt({110, 110});
    EXPECT_EQ(take(), (Lines{"Logic.HitInt 3", "Logic.HitString Ready", "Logic.Hit"}))
        << "persistent calls stay";
    // The button starts at x = 100, so this is one pixel outside its left edge.
    clickAt({99, 110});
    EXPECT_TRUE(take().empty()) << "outside the button";
}

TEST_F(UiTest, ClickNeedsTheReleaseOverThePressedWidget) {
    Button *a = nullptr, *b = nullptr;
    load([&] {
        GameObject* canvas = makeCanvas();
        a = widget<Button>("A", canvas, {0, 0, 100, 100});
        b = widget<Button>("B", canvas, {200, 0, 100, 100});
    });
    a->onClick.AddListener([] { calls().push_back("A"); });
    b->onClick.AddListener([] { calls().push_back("B"); });

    queue().touchDown(1, 50, 50);
    step();
    EXPECT_TRUE(a->isPressed());
    EXPECT_EQ(a->state(), SelectionState::Pressed);
    EXPECT_EQ(a->tintColor(), a->colors().pressedColor);
    queue().touchMove(1, 250, 50);
    queue().touchUp(1);
    // Two frames, so that a click delivered one frame late would be caught as well.
    step(2);
    EXPECT_TRUE(take().empty()) << "released over another widget";
    EXPECT_FALSE(a->isPressed());

    // Dragging out and back in still clicks; several fingers click independently.
    queue().touchDown(1, 50, 50);
    queue().touchDown(2, 250, 50);
    // Finger 1 leaves A and comes back before its release, all within one frame. What counts is
    // the widget under the finger at the release, not the path it took there.
    queue().touchMove(1, 500, 500);
    queue().touchMove(1, 60, 60);
    queue().touchUp(1);
    queue().touchUp(2);
    step();
    // Finger 1 is lifted before finger 2, which puts A ahead of B.
    EXPECT_EQ(take(), (Lines{"A", "B"}));
    EXPECT_EQ(a->state(), SelectionState::Normal);
}

TEST_F(UiTest, MouseClicksOnceWhetherOrNotItActsAsATouch) {
    Button* button = nullptr;
    load([&] { button = widget<Button>("Btn", makeCanvas(), {0, 0, 100, 100}); });
    button->onClick.AddListener([] { calls().push_back("click"); });
    // The same mouse click could reach the widgets both as a mouse button and as a touch.
    // Comparing with exactly one entry rules out a double click in either mode.
    for (bool asTouch : {false, true}) {
        Input::system().setMouseAsTouch(asTouch);
        queue().mouseMove(50, 50);
        queue().mouseDown(0);
        queue().mouseUp(0);  // in the same frame: the button state waits, the click does not
        step();
        EXPECT_EQ(take(), Lines{"click"}) << (asTouch ? "as a touch" : "as the mouse");
        // Needs no move first: the pointer is still at (50, 50), over the button.
        queue().mouseDown(0);
        queue().mouseMove(500, 500);
        queue().mouseUp(0);
        step(3);
        EXPECT_TRUE(take().empty()) << "released elsewhere";
    }
}

TEST_F(UiTest, AFingerHeldByTheJoystickClicksNothing) {
    Button* button = nullptr;
    load([&] {
        GameObject* canvas = makeCanvas();
        button = widget<Button>("UnderStick", canvas, {0, 0, 400, 400});
        // Covers only the lower-left quarter of the button, so one click can land on both and
        // another on the button alone. The stick takes the finger at (100, 100) although the
        // button is there too.
        placed("Stick", canvas, {0, 0, 200, 200})->addComponent<VirtualJoystick>();
    });
    button->onClick.AddListener([] { calls().push_back("click"); });
    clickAt({100, 100});
    EXPECT_TRUE(take().empty());
    // The joystick was given no name, so it answers to "Movement" by default. It still reports
    // being held after the frame that handled the click, hence the extra step() before the next
    // one.
    EXPECT_TRUE(VirtualJoystick::Get("Movement")->isHeld());
    step();
    clickAt({300, 300});  // outside the stick
    EXPECT_EQ(take(), Lines{"click"});
}

TEST_F(UiTest, FailingBindingsAreLoggedAndTheOtherCallsStillRun) {
    Button* button = nullptr;
    load([&] {
        addReceiver();
        button = widget<Button>("Btn", makeCanvas(), {0, 0, 100, 100});
        // In both groups a failing call stands ahead of a good one. If a failure ended the
        // dispatch, "Logic.Hit" or "after" would be missing from the record.
        button->onClick.addPersistentCall(receiver, "NoSuchMethod");
        button->onClick.addPersistentCall(receiver, "Fail");
        button->onClick.addPersistentCall(receiver, "Hit");
    });
    button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    button->onClick.AddListener([] { calls().push_back("after"); });
    clickAt({50, 50});
    EXPECT_EQ(take(), (Lines{"Logic.Hit", "after"}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "UiReceiver has no method 'NoSuchMethod'"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "bound call failed"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Button.onClick on 'Canvas/Btn': listener failed"));
}

TEST_F(UiTest, WidgetsThatDoNotReactLetTheClickThroughToTheWidgetBelow) {
    struct Case {
        const char* what;
        // Takes the top button out of play in one particular way. It runs only after a first click
        // has shown that the button does react, so the second result can be put down to this
        // change alone.
        std::function<void(Button& top)> spoil;
    };
    const Case cases[] = {
        {"not interactable", [](Button& t) { t.setInteractable(false); }},
        {"component disabled", [](Button& t) { t.setEnabled(false); }},
        {"object inactive", [](Button& t) { t.gameObject()->setActive(false); }},
        {"under a non-interactable group",
         [](Button& t) {
             // The group goes on Panel, which holds just the top button. On the canvas it would
             // take Bottom out of play too, and the click would have nowhere to fall through to.
             t.transform()->parent()->gameObject()->addComponent<CanvasGroup>()->setInteractable(
                 false);
         }},
        {"under a group that blocks no raycasts",
         [](Button& t) {
             t.transform()->parent()->gameObject()->addComponent<CanvasGroup>()->setBlocksRaycasts(
                 false);
         }},
    };
    for (const Case& c : cases) {
        Button *top = nullptr, *bottom = nullptr;
        load([&] {
            GameObject* canvas = makeCanvas();
            bottom = widget<Button>("Bottom", canvas, {0, 0, 300, 300});
            // Panel covers all of Bottom but has no graphic, so it doesn't block clicks itself. An
            // Image here would stop them before they reached Bottom.
            GameObject* panel = placed("Panel", canvas, {0, 0, 300, 300});
            top = widget<Button>("Top", panel, {50, 50, 100, 100});
        });
        top->onClick.AddListener([] { calls().push_back("top"); });
        bottom->onClick.AddListener([] { calls().push_back("bottom"); });
        clickAt({100, 100});
        EXPECT_EQ(take(), Lines{"top"}) << c.what << ": the top button is on top";
        c.spoil(*top);
        clickAt({100, 100});
        EXPECT_EQ(take(), Lines{"bottom"}) << c.what;
        EXPECT_FALSE(top->isPressed());
        bottom->setInteractable(false);
        clickAt({100, 100});
        EXPECT_TRUE(take().empty()) << c.what << ": nothing below reacts either";
    }
}

TEST_F(UiTest, PlainGraphicsBlockTheClickUnlessTheyAreNoRaycastTarget) {
    Button* button = nullptr;
    Image* cover = nullptr;
    load([&] {
        GameObject* canvas = makeCanvas();
        button = widget<Button>("Btn", canvas, {0, 0, 200, 200});
        // The button's own label, over all of it, is part of the button.
        auto* label = GameObject::Create("Label", button->transform());
        label->addComponent<RectTransform>()->setAnchors({0, 0}, {1, 1});
        label->getComponent<RectTransform>()->setSizeDelta({0, 0});
        label->addComponent<Text>()->setText("Go");
        // Spans x 100 to 300 and so covers only the right half of the button, which ends at 200. A
        // click at x = 50 meets the label alone, one at x = 150 meets this image first, because it
        // is the later sibling.
        cover = placed("Dim", canvas, {100, 0, 200, 200})->addComponent<Image>();
    });
    button->onClick.AddListener([] { calls().push_back("clicked"); });
    clickAt({50, 100});
    EXPECT_EQ(take(), Lines{"clicked"}) << "on its label";
    // The hit is on the label's graphic, but the answer is the widget that owns it. When a graphic
    // that belongs to no widget is on top, as at (150, 100) below, the answer is null, not the
    // button underneath.
    EXPECT_EQ(UiEvents::current().widgetAt({50, 100}), button);
    clickAt({150, 100});
    EXPECT_TRUE(take().empty()) << "a plain image on top takes the click";
    EXPECT_EQ(UiEvents::current().widgetAt({150, 100}), nullptr);
    cover->setRaycastTarget(false);
    clickAt({150, 100});
    EXPECT_EQ(take(), Lines{"clicked"});
}

TEST_F(UiTest, TopmostBySortOrderThenByHierarchy) {
    Button *low = nullptr, *high = nullptr, *first = nullptr, *second = nullptr;
    Canvas *lowCanvas = nullptr, *highCanvas = nullptr;
    load([&] {
        GameObject* h = makeCanvas("High", 5);  // created first, drawn on top
        GameObject* l = makeCanvas("Low", 0);
        highCanvas = h->getComponent<Canvas>();
        lowCanvas = l->getComponent<Canvas>();
        high = widget<Button>("H", h, {0, 0, 100, 100});
        low = widget<Button>("L", l, {0, 0, 100, 100});
        // First and Second share one rectangle on the same canvas, away from L and H, so only the
        // sibling order can decide between them.
        first = widget<Button>("First", l, {500, 0, 100, 100});
        second = widget<Button>("Second", l, {500, 0, 100, 100});
    });
    // The name is copied into the listener, which runs long after the loop variables are gone.
    for (auto [b, name] : {std::pair{low, "low"}, std::pair{high, "high"},
                           std::pair{first, "first"}, std::pair{second, "second"}})
        b->onClick.AddListener([n = std::string(name)] { calls().push_back(n); });
    clickAt({50, 50});
    clickAt({550, 50});
    EXPECT_EQ(take(), (Lines{"high", "second"})) << "later siblings are on top";
    // -1 puts High below Low, whose order is 0. Moving Second to the front of its siblings puts it
    // at the bottom, so First now covers it. Both earlier results turn around.
    highCanvas->setSortingOrder(-1);
    second->transform()->setAsFirstSibling();
    clickAt({50, 50});
    clickAt({550, 50});
    EXPECT_EQ(take(), (Lines{"low", "first"}));
    highCanvas->setEnabled(false);
    lowCanvas->setEnabled(false);
    clickAt({50, 50});
    EXPECT_TRUE(take().empty()) << "disabled canvases take nothing";
    // Drawing follows the same order, bottom first.
    lowCanvas->setEnabled(true);
    std::vector<Graphic*> drawn = UiEvents::current().graphicsInOrder();
    // Just the three images on Low, since High is still disabled. Second leads because it was made
    // the first sibling; L and First follow in the order they were created.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0]->gameObject(), second->gameObject());
    EXPECT_EQ(drawn[1]->gameObject(), low->gameObject());
    EXPECT_EQ(drawn[2]->gameObject(), first->gameObject());
}

TEST_F(UiTest, AWidgetWithoutGraphicIsHitByItsRectangleAndSetActiveBindingsWork) {
    GameObject* panel = nullptr;
    load([&] {
        GameObject* canvas = makeCanvas();
        panel = placed("Panel", canvas, {600, 600, 50, 50});
        // Built with placed() and not widget(), so there is no Image and the click has only the
        // rectangle to go by.
        auto* b = placed("Close", canvas, {0, 0, 100, 100})->addComponent<Button>();
        // The target is the object itself rather than one of its components, and the integer 0 is
        // taken as false. The name "Destroy" in the next binding isn't among those a GameObject
        // accepts, so that call is logged and the panel is still there to be checked.
        b->onClick.addPersistentCall(panel, "SetActive", 0);
        b->onClick.addPersistentCall(panel, "Destroy");
    });
    clickAt({10, 10});
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(log.contains(LogLevel::Error, "GameObject has no method 'Destroy'"));
}

// --- input field -------------------------------------------------------------------------

class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, because load() below relies on it.
        UiTest::SetUp();
        load([&] {
            GameObject* canvas = makeCanvas();
            field = widget<InputField>("Name", canvas, {0, 0, 400, 60});
            shown = GameObject::Create("Text", field->transform())->addComponent<Text>();
            hint = GameObject::Create("Placeholder", field->transform())->addComponent<Text>();
            hint->setText("Enter a name");
            field->setTextComponent(shown);
            field->setPlaceholder(hint);
            // Small enough for a few characters to reach it. It applies to typed text and to
            // setText alike.
            field->setCharacterLimit(5);
            other = widget<Button>("Other", canvas, {0, 500, 100, 100});
        });
        // Attached after the field has been configured, so nothing that the set-up does can show
        // up in the record.
        field->onValueChanged.AddListener([](std::string t) { calls().push_back("changed " + t); });
        field->onEndEdit.AddListener([](std::string t) { calls().push_back("end " + t); });
    }
    InputField* field = nullptr;
    Text *shown = nullptr, *hint = nullptr;
    Button* other = nullptr;
};

TEST_F(InputFieldTest, LimitCountsUtf16UnitsAndNeverCutsACharacter) {
    clickAt({10, 10});
    EXPECT_TRUE(field->isFocused());
    queue().text("你好");  // 2 units
    step();
    queue().text("😀");  // 2 more: 4
    step();
    queue().text("ab😀");  // "a" fits (5); "b" and the emoji do not
    step();
    EXPECT_EQ(field->text(), "你好😀a");
    // The text is four characters but five units, since the emoji takes two in UTF-16. A limit
    // that counted characters would have let "b" in; one that counted UTF-8 bytes would have
    // stopped before the second character.
    EXPECT_EQ(Utf16Length(field->text()), 5);
    // One event per accepted character, not per queued text: "你好" gives two entries, and the
    // refused "b" and emoji give none.
    EXPECT_EQ(take(), (Lines{"changed 你", "changed 你好", "changed 你好😀", "changed 你好😀a"}));

    field->setText("😀😀😀");  // 6 units: cut between characters, to 4
    EXPECT_EQ(field->text(), "😀😀");
    // The setter also refreshes the text component, and it shows the cut text, not the one passed
    // in.
    EXPECT_EQ(shown->text(), "😀😀");
    field->setCharacterLimit(0);
    field->setText("一二三四五六七");
    EXPECT_EQ(field->text(), "一二三四五六七") << "0 means no limit";
}

TEST_F(InputFieldTest, EventsForTypingDeletingSettingAndEndingTheEdit) {
    EXPECT_TRUE(hint->enabled());
    queue().text("x");
    step();
    EXPECT_EQ(field->text(), "") << "typing needs the focus";

    clickAt({10, 10});
    queue().text("a😀");
    step();
    EXPECT_FALSE(hint->enabled()) << "the placeholder hides once there is text";
    queue().keyDown(KeyCode::Backspace);  // removes the whole emoji
    step();
    // Only queued here; it is handled in the next step(), together with the Return press.
    queue().keyUp(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "a");
    queue().keyDown(KeyCode::Return);  // ends a single-line edit
    step();
    queue().keyUp(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    // Taking the focus records nothing. The two typed characters give an entry each, the backspace
    // a third, and "end" comes last with the final text.
    EXPECT_EQ(take(), (Lines{"changed a", "changed a😀", "changed a", "end a"}));

    field->setText("Bo");  // from code: notifies, as the engine's setter did
    field->setText("Bo");  // no change, no event
    field->SetTextWithoutNotify("Al");
    EXPECT_EQ(take(), (Lines{"changed Bo"}));
    // Setting without notice leaves out the event, not the refresh of what is shown.
    EXPECT_EQ(shown->text(), "Al");

    // Pressing elsewhere ends the edit; Escape puts the text back first.
    clickAt({10, 10});
    queue().text("x");
    step();
    // Lands on Other. The new character went to the end of the text, so the edit closes with
    // "Alx".
    clickAt({50, 550});
    EXPECT_EQ(take(), (Lines{"changed Alx", "end Alx"}));
    clickAt({10, 10});
    queue().text("yz");
    step();
    // Restores the text from the start of this edit, "Alx", not the "Al" last set from code. The
    // restoring is itself a change, so it gives a "changed" entry before "end".
    queue().keyDown(KeyCode::Escape);
    step();
    EXPECT_EQ(field->text(), "Alx");
    EXPECT_EQ(take(), (Lines{"changed Alxy", "changed Alxyz", "changed Alx", "end Alx"}));

    // Hiding a focused field ends its edit too.
    clickAt({10, 10});
    // No step() follows: the edit has to end, and the focus has to be dropped, within setActive
    // itself. Otherwise an inactive field would go on receiving the keys.
    field->gameObject()->setActive(false);
    EXPECT_EQ(take(), (Lines{"end Alx"}));
    EXPECT_EQ(UiEvents::current().focused(), nullptr);
}

// --- toggles, sliders, scrollbars ------------------------------------------------------------

TEST_F(UiTest, TogglesSwitchAndGroupsKeepOneOn) {
    Toggle *english = nullptr, *chinese = nullptr, *alone = nullptr;
    Image* mark = nullptr;
    ToggleGroup* group = nullptr;
    load([&] {
        addReceiver();
        GameObject* canvas = makeCanvas();
        group = canvas->addComponent<ToggleGroup>();
        english = widget<Toggle>("English", canvas, {0, 0, 100, 100});
        chinese = widget<Toggle>("Chinese", canvas, {200, 0, 100, 100});
        alone = widget<Toggle>("Alone", canvas, {400, 0, 100, 100});
        mark = placed("Check", alone->gameObject(), {0, 0, 10, 10})->addComponent<Image>();
        alone->setGraphic(mark);
        // Membership is set explicitly; being below the group's object is not enough. `alone` sits
        // on the same canvas but can still be switched off by a second click.
        english->setGroup(group);
        chinese->setGroup(group);
        // A dynamic call passes on the event's own value instead of a stored argument. The
        // toggle's bool reaches HitInt as 1 or 0.
        alone->onValueChanged.addDynamicCall(receiver, "HitInt");
    });
    english->onValueChanged.AddListener(
        [](bool on) { calls().push_back("en " + std::to_string(on)); });
    chinese->onValueChanged.AddListener(
        [](bool on) { calls().push_back("zh " + std::to_string(on)); });

    // The check mark is shown and hidden through its renderer alpha, 0 for off and 1 for on, so
    // its object can stay active throughout.
    EXPECT_FLOAT_EQ(mark->rendererAlpha(), 0);
    clickAt({450, 50});
    EXPECT_TRUE(alone->isOn());
    EXPECT_FLOAT_EQ(mark->rendererAlpha(), 1);
    clickAt({450, 50});
    EXPECT_EQ(take(), (Lines{"Logic.HitInt 1", "Logic.HitInt 0"}));

    // Setting the toggle from code notifies just as a click does, which is where "en 1" comes
    // from.
    english->setIsOn(true);
    clickAt({250, 50});
    EXPECT_FALSE(english->isOn());
    EXPECT_TRUE(chinese->isOn());
    EXPECT_EQ(take(), (Lines{"en 1", "en 0", "zh 1"})) << "the other goes off first";
    clickAt({250, 50});
    EXPECT_TRUE(chinese->isOn()) << "the group may not be all off";
    EXPECT_EQ(take(), (Lines{"zh 1"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{chinese});
    // Whatever the group does in answer to this has to be silent too: neither toggle may report a
    // change.
    english->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(take().empty());
    group->setAllowSwitchOff(true);
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, SliderValueFromDraggingClampedAndRounded) {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    load([&] {
        addReceiver();
        GameObject* canvas = makeCanvas();
        slider = widget<Slider>("Height", canvas, {100, 100, 1000, 40});
        fill = placed("Fill", slider->gameObject(), {0, 0, 0, 0})->getComponent<RectTransform>();
        slider->setFillRect(fill);
        slider->setMaxValue(10);
        slider->onValueChanged.addDynamicCall(receiver, "HitFloat");
    });
    EXPECT_TRUE(take().empty()) << "the value stays 0 inside the new range";
    queue().touchDown(1, 350, 120);  // a quarter along
    step();
    // The slider starts at x = 100 and is 1000 wide: (350 - 100) / 1000 = 0.25, and a quarter of
    // the range 0 to 10 is 2.5. The fill shows the same fraction through its right anchor.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    // The point is outside the slider both ways, yet the drag started on it and keeps hold of it.
    // The fraction would be 1.9 and is clamped to 1.
    queue().touchMove(1, 2000, 0);  // past the end
    step();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    queue().touchUp(1);
    step();
    // One entry per change of value; lifting the finger adds none.
    EXPECT_EQ(take(), (Lines{"Logic.HitFloat 2.5", "Logic.HitFloat 10"}));

    slider->setWholeNumbers(true);
    slider->setValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    slider->setValue(4.4f);  // rounds to the same value: no event
    slider->setValue(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
    // Raising the minimum above the current 0 pushes the value up to 2, and that counts as a
    // change with its own event.
    slider->setMinValue(2);  // the value follows the new range
    EXPECT_FLOAT_EQ(slider->value(), 2);
    slider->SetValueWithoutNotify(7);
    // 3.6 became 4, 4.4 rounded to the same 4 and stayed silent, -5 was clamped to 0, and the new
    // minimum gave 2. The 7 was set without notice.
    EXPECT_EQ(take(), (Lines{"Logic.HitFloat 4", "Logic.HitFloat 0", "Logic.HitFloat 2"}));
    slider->setInteractable(false);
    // An enabled slider would jump to its minimum here: 50 of 1000 px along the range 2 to 10 is
    // 2.4, which rounds to 2. The value staying at 7 is therefore a real check.
    clickAt({150, 120});
    EXPECT_FLOAT_EQ(slider->value(), 7) << "not interactable: no dragging";
}

TEST_F(UiTest, ScrollbarValueFromThePointerWithItsHandleSize) {
    Scrollbar* bar = nullptr;
    RectTransform* handle = nullptr;
    load([&] {
        addReceiver();
        GameObject* canvas = makeCanvas();
        bar = widget<Scrollbar>("Weight", canvas, {0, 0, 500, 40});
        handle = placed("Handle", bar->gameObject(), {0, 0, 0, 0})->getComponent<RectTransform>();
        bar->setHandleRect(handle);
        bar->setSize(0.2f);  // the handle is 100 px: its centre moves from 50 to 450
        bar->onValueChanged.addDynamicCall(receiver, "HitFloat");
    });
    struct Case {
        float x;
        float value;
    };
    // The value is the pointer's place along the 400 px that the handle's centre can travel: (x -
    // 50) / 400. For 250 that gives 0.5 and for 150 it gives 0.25; 10 would give -0.1 and is
    // clamped to 0.
    const Case cases[] = {{250, 0.5f}, {10, 0}, {450, 1}, {150, 0.25f}};
    for (const Case& c : cases) {
        queue().touchDown(1, c.x, 20);
        queue().touchUp(1);
        step(2);
        EXPECT_FLOAT_EQ(bar->value(), c.value) << c.x;
    }
    // The last value was 0.25. The handle takes 0.2 of the bar, which leaves 0.8 to move in, so it
    // starts at 0.25 * 0.8 = 0.2 and ends at 0.4.
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.4f);
    EXPECT_EQ(take(), (Lines{"Logic.HitFloat 0.5", "Logic.HitFloat 0", "Logic.HitFloat 1",
                             "Logic.HitFloat 0.25"}));
    queue().touchDown(1, 250, 20);  // a drag follows the pointer
    queue().touchMove(1, 330, 20);
    step();
    // The press at 250 misses the handle, which covers 100 to 200, and brings its centre there.
    // The move then gives (330 - 50) / 400 = 0.7.
    EXPECT_FLOAT_EQ(bar->value(), 0.7f);
    bar->setNumberOfSteps(5);  // 0, 0.25, 0.5, 0.75, 1
    // Setting the steps snaps the current value at once: 0.7 lies nearer to 0.75 than to 0.5.
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    bar->setValue(2);
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(UiTest, CanvasGroupsApplyToEverythingBelowThem) {
    Image *inner = nullptr, *outer = nullptr;
    CanvasGroup *top = nullptr, *middle = nullptr;
    Button* button = nullptr;
    load([&] {
        GameObject* canvas = makeCanvas();
        GameObject* a = placed("A", canvas, {0, 0, 100, 100});
        top = a->addComponent<CanvasGroup>();
        outer = a->addComponent<Image>();
        // B sits below A and has a group of its own, so its image and button are under both groups
        // while A's image is under the upper one alone.
        GameObject* b = placed("B", a, {0, 0, 100, 100});
        middle = b->addComponent<CanvasGroup>();
        inner = b->addComponent<Image>();
        button = b->addComponent<Button>();
    });
    top->setAlpha(0.5f);
    middle->setAlpha(0.5f);
    inner->setColor({1, 1, 1, 0.8f});
    EXPECT_FLOAT_EQ(outer->drawColor().a, 0.5f);
    // The alphas multiply all the way up: 0.5 * 0.5 from the groups times the image's own 0.8 is
    // 0.2.
    EXPECT_FLOAT_EQ(inner->drawColor().a, 0.2f);
    top->setInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->state(), SelectionState::Disabled);
    middle->setIgnoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
    // Ignoring the parents drops A's factor and leaves 0.5 * 0.8 = 0.4. The same flag cuts off A's
    // "not interactable", which is why the button reacts again.
    EXPECT_FLOAT_EQ(inner->drawColor().a, 0.4f);
    // Switching the group off takes its ignore flag with it, so A's setting reaches the button
    // once more.
    middle->setEnabled(false);
    EXPECT_FALSE(button->IsInteractable()) << "a disabled group does nothing";
}

TEST_F(UiTest, CopiesKeepTheirBindingsRetargetedIntoTheCopy) {
    GameObject* panel = nullptr;
    Button* original = nullptr;
    load([&] {
        GameObject* canvas = makeCanvas();
        panel = placed("Panel", canvas, {0, 0, 100, 100});
        // The receiver is on the panel, inside the part that gets copied. That is what allows the
        // copied binding to point at the copy's own receiver.
        panel->addComponent<UiReceiver>();
        original = widget<Button>("Btn", panel, {0, 0, 100, 100});
        original->onClick.addPersistentCall(panel->getComponent<UiReceiver>(), "Hit");
    });
    original->onClick.AddListener([] { calls().push_back("runtime"); });
    GameObject* copy = engine().instantiate(*panel, panel->transform()->parent());
    // The copy starts on top of the original and would take both clicks below. At x = 500 each
    // button can be clicked separately.
    copy->getComponent<RectTransform>()->setAnchoredPosition({500, 0});
    Button* copied = copy->transform()->find("Btn")->gameObject()->getComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick.listenerCount(), 0) << "runtime listeners are not copied";
    clickAt({550, 50});
    // The name in the entry belongs to the copied object, so the binding was moved to the new
    // receiver. Without that it would read "Panel.Hit".
    EXPECT_EQ(take(), (Lines{"Panel(Clone).Hit"}));
    clickAt({50, 50});
    EXPECT_EQ(take(), (Lines{"Panel.Hit", "runtime"}));
}

// --- finding widgets ---------------------------------------------------------------------

TEST_F(UiTest, FindButtonByBindingAndDescribeBindings) {
    Button *jab = nullptr, *hook = nullptr, *hidden = nullptr;
    load([&] {
        addReceiver();
        GameObject* canvas = makeCanvas();
        jab = widget<Button>("Jab", canvas, {0, 0, 100, 100});
        // Jab and Hook call the same method and differ only in the argument, so a search by method
        // alone cannot tell them apart.
        jab->onClick.addPersistentCall(receiver, "HitInt", 1);
        hook = widget<Button>("Hook", canvas, {200, 0, 100, 100});
        hook->onClick.addPersistentCall(receiver, "HitInt", 2);
        hook->onClick.addPersistentCall(receiver, "HitFloat", 0.5f);
        hidden = widget<Button>("Hidden", canvas, {400, 0, 100, 100});
        hidden->onClick.addPersistentCall(receiver, "HitString", std::string("Go"));
        hidden->gameObject()->setActive(false);
        auto* slider = widget<Slider>("Weight", canvas, {0, 300, 300, 30});
        slider->onValueChanged.addDynamicCall(receiver, "HitFloat");
    });
    EXPECT_EQ(UiQuery::findButton("UiReceiver", "HitInt", "2"), hook);
    EXPECT_EQ(UiQuery::findButton("UiReceiver", "HitInt", "1"), jab);
    EXPECT_EQ(UiQuery::findButton("UiReceiver", "HitInt"), jab) << "any argument: the first";
    EXPECT_EQ(UiQuery::findButton("UiReceiver", "HitFloat", "0.50"), hook) << "as numbers";
    EXPECT_EQ(UiQuery::findButton("UiReceiver", "HitInt", "3"), nullptr);
    EXPECT_EQ(UiQuery::findButton("Other", "HitInt"), nullptr);
    EXPECT_EQ(UiQuery::findButton("UiReceiver", "HitString", "Go"), nullptr) << "inactive";

    // One line per binding, in the order they were added. A stored argument is written out, with
    // strings in quotes; a dynamic call has none and shows <value> instead.
    EXPECT_EQ(UiQuery::describe(*hook->gameObject()),
              (Lines{"Button.onClick -> UiReceiver.HitInt(2) on 'Logic'",
                     "Button.onClick -> UiReceiver.HitFloat(0.5) on 'Logic'"}));
    // findButton passes over this inactive button, but describe takes the object it is given and
    // reports its bindings all the same.
    EXPECT_EQ(UiQuery::describe(*hidden->gameObject()),
              (Lines{"Button.onClick -> UiReceiver.HitString(\"Go\") on 'Logic'"}));
    EXPECT_EQ(UiQuery::describe(*GameObject::Find("Canvas/Weight")),
              (Lines{"Slider.onValueChanged -> UiReceiver.HitFloat(<value>) on 'Logic'"}));

    // A path that names nothing, or an object without a rectangle, leaves no point to click, so
    // the call throws. If there is a point but no widget there reacts, as with Jab below, the
    // caller gets just a warning in the log.
    EXPECT_THROW(UiQuery::clickObject("Canvas/Nothing"), std::invalid_argument);
    EXPECT_THROW(UiQuery::clickObject("Logic"), std::invalid_argument) << "no rectangle";
    jab->setInteractable(false);
    UiQuery::clickObject("Canvas/Jab");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "lands on no widget (it does not react)"));
}

// --- overlay -------------------------------------------------------------------------------

namespace {
class OverlayProbe : public Behaviour {
  public:
    void OnGUI() override {
        GUI::Box(Rect(0, 0, 300, 200), "panel");
        // Holds for what is drawn after it in the same OnGUI: the box above is recorded in white,
        // the label below in red.
        GUI::setColor(Color::red);
        GUI::Label(Rect(10, 10, 200, 20), "expPath = /sdcard");
        GUI::DrawTexture(Rect(0, 0, 1920, 1080), texture);
        // True in the frame in which a click on the button is handled, so the drawing code also
        // serves as the click handler.
        if (GUI::Button(Rect(10, 100, 100, 40), "Retry")) calls().push_back("Retry");
    }
    Object* texture = nullptr;
};
}  // namespace

TEST_F(UiTest, OverlayRecordsEachFramesCommandsAndItsButtonsClick) {
    OverlayProbe* probe = nullptr;
    load([&] { probe = GameObject::Create("Launcher")->addComponent<OverlayProbe>(); });
    // The overlay only records which object it was handed, so any Object will do as a texture;
    // here it is the probe's own game object.
    probe->texture = probe->gameObject();
    step();
    // A reference to the live list, and each frame records it anew. The entries are therefore read
    // before the next step(), and the later checks ask for the list again.
    const auto& cmds = Overlay::commands();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].kind, OverlayCommand::Kind::Box);
    EXPECT_EQ(cmds[0].color, Color::white);
    EXPECT_EQ(cmds[1].kind, OverlayCommand::Kind::Label);
    EXPECT_EQ(cmds[1].text, "expPath = /sdcard");
    EXPECT_EQ(cmds[1].rect, Rect(10, 10, 200, 20));
    EXPECT_EQ(cmds[1].color, Color::red);
    EXPECT_EQ(cmds[2].kind, OverlayCommand::Kind::Texture);
    EXPECT_EQ(cmds[2].texture.get(), probe->gameObject());
    EXPECT_EQ(cmds[3].kind, OverlayCommand::Kind::Button);
    EXPECT_FALSE(cmds[3].clicked);
    step();
    EXPECT_EQ(Overlay::commands().size(), 4u) << "each frame starts afresh";

    // GUI rectangles are from the top-left: (10..110, 100..140) is y 940..980 on the screen.
    UiQuery::clickAt(Overlay::guiToScreen({50, 120}));
    step();
    EXPECT_EQ(take(), Lines{"Retry"});
    EXPECT_TRUE(Overlay::commands()[3].clicked);
    UiQuery::clickAt({50, 120});  // the same numbers from the bottom-left miss it
    step();
    EXPECT_TRUE(take().empty());
    // GUI calls are allowed only while OnGUI is running; anywhere else they throw instead of
    // recording a command that belongs to no frame.
    EXPECT_THROW(GUI::Label(Rect(0, 0, 1, 1), "outside"), std::logic_error);
}
