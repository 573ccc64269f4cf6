// What the window takes from the canvases and the overlay, without a window: rectangles in
// pixels, colours with button states and canvas groups, fills, sprites' looks, texts' sizes,
// the overlay's top-left rectangles and the paused banner.
#ifdef MMA_HAVE_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ui/Overlay.h"
#include "platform/device/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Input.h"
#include "tests/support/EngineFixture.h"
#include "window/UiView.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using window::UiItem;

// Draws one box, then a label, and turns the GUI colour red in between, so that only the label
// carries it. The overlay test counts on this order: the box gives a panel and a text, the label a
// single text after them.
class OverlayProbe : public engine::Behaviour {
  public:
    void OnGUI() override {
        engine::GUI::Box(Rect(10, 20, 100, 50), "盒子");
        engine::GUI::setColor(Color(1, 0, 0, 1));
        engine::GUI::Label(Rect(0, 0, 200, 30), "标签");
    }
};

// Compares each channel, alpha included, within 1e-4, since the expected tints are float products
// that need not match bit for bit.
bool sameColor(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f &&
           std::fabs(a.b - b.b) < 1e-4f && std::fabs(a.a - b.a) < 1e-4f;
}

class UiViewTest : public testing_support::EngineTest {
  protected:
    // The overlay test's flipped heights are worked out from these 600 pixels; the scaling test
    // sets a larger screen of its own.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::setSize(800, 600);
    }
    // With no reference resolution set, one canvas unit comes out as one pixel here, so tests can
    // compare drawn rectangles with the numbers they placed.
    GameObject* canvas() {
        GameObject* go = GameObject::Create("Canvas");
        go->addComponent<engine::RectTransform>();
        go->addComponent<engine::Canvas>();
        return go;
    }
    // Bottom-left at `r`'s position, in canvas units.
    GameObject* placed(const char* name, GameObject* parent, Rect r) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = go->addComponent<engine::RectTransform>();
        // With both anchors and the pivot at the parent's bottom-left corner, the anchored
        // position is the object's own corner and the size delta is its whole size.
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition(r.position());
        rt->setSizeDelta(r.size());
        return go;
    }
    // Finds the first item drawn for a component and throws if there is none, which ends the test
    // instead of returning something false. The result refers into `v.items`, so the view has to
    // outlive it; a temporary view serves only within the same full expression.
    const UiItem& itemOf(const window::UiView& v, const engine::Object* source) {
        for (const UiItem& i : v.items)
            if (i.source == source) return i;
        throw std::runtime_error("not drawn");
    }
};

TEST_F(UiViewTest, FilledImagesAreCutByTheirAmount) {
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        engine::FillMethod method;
        int origin;
        bool clockwise;
        Rect rect;  // horizontal and vertical fills
        // Radians, counted counter-clockwise from the right, so -pi/2 is the bottom. The sweep is
        // positive in both directions; the clockwise flag tells which way it runs.
        float start, sweep;
    };
    // Each case fills a quarter of a 200 by 40 image at (100, 100). Horizontally 50 pixels remain,
    // and origin 1 keeps the right end: 100 + 200 - 50 = 250. Vertically 10 remain, and origin 1
    // keeps the top: 100 + 40 - 10 = 130. A quarter of the full circle sweeps pi/2, a quarter of
    // the half circle pi/4.
    const std::vector<Case> cases = {
        {engine::FillMethod::Horizontal, 0, true, Rect(100, 100, 50, 40), 0, 0},
        {engine::FillMethod::Horizontal, 1, true, Rect(250, 100, 50, 40), 0, 0},
        {engine::FillMethod::Vertical, 0, true, Rect(100, 100, 200, 10), 0, 0},
        {engine::FillMethod::Vertical, 1, true, Rect(100, 130, 200, 10), 0, 0},
        // Radial fills keep the whole rectangle and cut a wedge: from the bottom clockwise,
        // from the right counter-clockwise, and a half disc from the left edge upwards.
        {engine::FillMethod::Radial360, 0, true, Rect(100, 100, 200, 40), -pi / 2, pi / 2},
        {engine::FillMethod::Radial360, 1, false, Rect(100, 100, 200, 40), 0, pi / 2},
        {engine::FillMethod::Radial180, 1, true, Rect(100, 100, 200, 40), pi / 2, pi / 4},
    };
    for (const Case& c : cases) {
        engine::Image* image = nullptr;
        load([&] {
            image = placed("Bar", canvas(), Rect(100, 100, 200, 40))->addComponent<engine::Image>();
            image->setType(engine::ImageType::Filled);
            image->setFillMethod(c.method);
            image->setFillOrigin(c.origin);
            image->setFillClockwise(c.clockwise);
            image->setFillAmount(0.25f);
        });
        step();
        window::UiView view = window::collectUi(false);
        const UiItem& item = itemOf(view, image);
        EXPECT_EQ(item.rect, c.rect) << static_cast<int>(c.method) << " origin " << c.origin;
        bool radial =
            c.method != engine::FillMethod::Horizontal && c.method != engine::FillMethod::Vertical;
        EXPECT_EQ(item.radial, radial);
        // A straight fill is cut in the rectangle itself, so the zero angles in its table rows are
        // not compared.
        if (radial) {
            EXPECT_NEAR(item.fillStart, c.start, 1e-5f);
            EXPECT_NEAR(item.fillSweep, c.sweep, 1e-5f);
            EXPECT_EQ(item.fillClockwise, c.clockwise);
        }
    }
}

TEST_F(UiViewTest, ButtonStatesCanvasGroupsAndSpritesTintWhatIsDrawn) {
    engine::Image *button = nullptr, *sprited = nullptr, *hidden = nullptr;
    engine::Button* disabled = nullptr;
    // The sprite is given the texture, and the image the sprite, as raw pointers; these shared
    // pointers keep both alive until the last view is collected.
    auto texture = std::make_shared<engine::Texture>("Icons/Fist", 64, 32);
    auto sprite = std::make_shared<engine::Sprite>("Fist", texture.get());
    load([&] {
        GameObject* c = canvas();
        GameObject* b = placed("Go", c, Rect(0, 0, 100, 100));
        button = b->addComponent<engine::Image>();
        button->setColor(Color(0.5f, 1, 1, 1));
        b->addComponent<engine::Button>();
        GameObject* off = placed("Off", c, Rect(200, 0, 100, 100));
        off->addComponent<engine::Image>();
        disabled = off->addComponent<engine::Button>();
        disabled->setInteractable(false);
        GameObject* icon = placed("Icon", c, Rect(400, 0, 100, 100));
        sprited = icon->addComponent<engine::Image>();
        sprited->setSprite(sprite.get());
        sprited->setColor(Color(1, 1, 1, 0.5f));
        sprited->setPreserveAspect(true);
        GameObject* faded = placed("Faded", c, Rect(600, 0, 100, 100));
        faded->addComponent<engine::CanvasGroup>()->setAlpha(0);
        hidden = faded->addComponent<engine::Image>();
    });
    // The touch lands in the middle of the first button, clear of the other objects, and stays
    // down while the view is collected, so the button is seen pressed.
    engine::Input::queue().touchDown(1, 50, 50);
    step();
    window::UiView v = window::collectUi(false);
    // Pressed: the image's colour times the pressed tint.
    Color pressed = engine::ColorBlock{}.pressedColor;
    EXPECT_TRUE(
        sameColor(itemOf(v, button).look.color, Color(0.5f * pressed.r, pressed.g, pressed.b, 1)));
    Color off = engine::ColorBlock{}.disabledColor;
    // The item's source is the button's graphic, not the button. That image keeps its default
    // colour, so the disabled tint is expected unchanged.
    EXPECT_TRUE(sameColor(itemOf(v, disabled->targetGraphic()).look.color, off));
    // A sprite: a flat panel in its texture's colour, tinted, with no generated pattern; the
    // rectangle keeps the sprite's 2:1 aspect. A frame of 2 pixels (3% of 50, rounded) in a
    // darker shade lines it from inside.
    const UiItem& icon = itemOf(v, sprited);
    Color hint = texture->colorHint();
    EXPECT_TRUE(sameColor(icon.look.color, Color(hint.r, hint.g, hint.b, 0.5f)));
    EXPECT_EQ(icon.look.pattern, window::Pattern::Plain);
    EXPECT_EQ(icon.look.strength, 0.0f);
    // A 64 by 32 sprite fitted into a 100 by 100 square is 100 wide and 50 high, centred at y =
    // (100 - 50) / 2 = 25.
    EXPECT_EQ(icon.rect, Rect(400, 25, 100, 50));
    // `icon` refers to an element of the vector, so the pointer difference is its index. The panel
    // and its four edges take five places, checked before the loop indexes them.
    auto at = static_cast<size_t>(&icon - v.items.data());
    ASSERT_GE(v.items.size(), at + 5);
    // Bottom, top, left, right. The panel spans y 25 to 75, so the top strip starts at 73; the
    // side strips fill the 46 pixels between, so the half-transparent corners are not covered
    // twice.
    const Rect edges[] = {Rect(400, 25, 100, 2), Rect(400, 73, 100, 2), Rect(400, 27, 2, 46),
                          Rect(498, 27, 2, 46)};
    for (size_t i = 0; i < 4; ++i) {
        const UiItem& edge = v.items[at + 1 + i];
        EXPECT_EQ(edge.rect, edges[i]) << i;
        EXPECT_TRUE(sameColor(edge.look.color,
                              Color(hint.r * 0.55f, hint.g * 0.55f, hint.b * 0.55f, 0.5f)))
            << i;
    }
    // Fully transparent graphics are left out.
    for (const UiItem& i : v.items) EXPECT_NE(i.source, hidden);

    // Once the finger lifts, the pressed tint must be gone and the image's own colour back.
    engine::Input::queue().touchUp(1);
    step();
    EXPECT_TRUE(
        sameColor(itemOf(window::collectUi(false), button).look.color, Color(0.5f, 1, 1, 1)));
}

TEST_F(UiViewTest, AHeldStickShowsItsKnobWhereTheThumbPushedIt) {
    engine::VirtualJoystick* stick = nullptr;
    load([&] {
        stick = placed("Stick", canvas(), Rect(0, 0, 300, 300))
                    ->addComponent<engine::VirtualJoystick>();
    });
    // Recognises the knob by its look: a quad without a source component, over 80 pixels both
    // ways. Rectangles are copied out because the view lasts only as long as the loop.
    auto knobs = [] {
        std::vector<Rect> out;
        for (const UiItem& i : window::collectUi(false).items)
            if (!i.source && i.kind == UiItem::Kind::Quad && i.rect.width > 80 &&
                i.rect.height > 80)
                out.push_back(i.rect);
        return out;
    };
    EXPECT_TRUE(knobs().empty()) << "a free stick shows its pad only";
    // The finger goes down at the pad's centre and moves in a later step: 75 pixels right over a
    // radius of 150 gives 0.5.
    engine::Input::queue().touchDown(1, 150, 150);
    step();
    engine::Input::queue().touchMove(1, 225, 150);
    step();
    ASSERT_NEAR(stick->x(), 0.5f, 1e-5f);
    // Radius 150: half way right is 75 pixels from the centre, the knob 0.68 x 150 wide.
    std::vector<Rect> shown = knobs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].center().x, 225.0f, 1e-3f);
    EXPECT_NEAR(shown[0].center().y, 150.0f, 1e-3f);
    EXPECT_NEAR(shown[0].width, 102.0f, 1e-3f);
    engine::Input::queue().touchUp(1);
    step();
    step();
    EXPECT_TRUE(knobs().empty());
}

TEST_F(UiViewTest, TextsScaleWithTheCanvasAndKeepTheirAlignment) {
    engine::Text* label = nullptr;
    // Twice the reference resolution on both axes, so the scale is 2 whatever the match between
    // width and height. The font grows from 30 to 60, and the rectangle (10, 10, 300, 60) becomes
    // (20, 20, 600, 120).
    engine::Screen::setSize(2560, 1440);
    load([&] {
        GameObject* c = GameObject::Create("Canvas");
        c->addComponent<engine::RectTransform>();
        c->addComponent<engine::Canvas>()->setReferenceResolution(Vector2(1280, 720), 0.5f);
        label = placed("Title", c, Rect(10, 10, 300, 60))->addComponent<engine::Text>();
        label->setText("第 1 回合");
        label->setFontSize(30);
        label->setAlignment(engine::TextAnchor::MiddleCenter);
        placed("Empty", c, Rect(10, 100, 300, 60))->addComponent<engine::Text>();
    });
    step();
    window::UiView v = window::collectUi(false);
    ASSERT_EQ(v.items.size(), 1u);  // the empty text draws nothing
    const UiItem& t = v.items.front();
    EXPECT_EQ(t.kind, UiItem::Kind::Text);
    EXPECT_EQ(t.text, "第 1 回合");
    EXPECT_EQ(t.fontPixels, 60);
    EXPECT_EQ(t.alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(t.rect, Rect(20, 20, 600, 120));
}

TEST_F(UiViewTest, TheOverlayComesAfterTheCanvasesInScreenPixelsAndThePausedBannerLast) {
    load([&] {
        placed("Back", canvas(), Rect(0, 0, 800, 600))->addComponent<engine::Image>();
        GameObject::Create("Gui")->addComponent<OverlayProbe>();
    });
    step();
    window::UiView v = window::collectUi(true);
    // One image, two items for the box, one for the label and two for the banner, in drawing
    // order.
    ASSERT_EQ(v.items.size(), 6u);
    EXPECT_EQ(v.items.at(0).rect, Rect(0, 0, 800, 600));
    // The box: a panel and its centred text, 20 px below the top edge.
    EXPECT_EQ(v.items.at(1).kind, UiItem::Kind::Quad);
    // GUI rectangles count down from the top edge and items up from the bottom: 600 - 20 - 50 =
    // 530 here, and 600 - 0 - 30 = 570 for the label.
    EXPECT_EQ(v.items.at(1).rect, Rect(10, 530, 100, 50));
    EXPECT_EQ(v.items.at(2).text, "盒子");
    EXPECT_EQ(v.items.at(2).alignment, engine::TextAnchor::MiddleCenter);
    // The label: text only, from the top-left, in the GUI colour.
    EXPECT_EQ(v.items.at(3).text, "标签");
    EXPECT_EQ(v.items.at(3).rect, Rect(0, 570, 200, 30));
    EXPECT_TRUE(sameColor(v.items.at(3).look.color, Color(1, 0, 0, 1)));
    // The banner is a quad over the whole screen followed by its text, both after the overlay, so
    // they cover everything else.
    EXPECT_EQ(v.items.at(5).text, window::kPausedText);
    EXPECT_EQ(v.items.at(4).rect, Rect(0, 0, 800, 600));
}

}  // namespace

#endif
