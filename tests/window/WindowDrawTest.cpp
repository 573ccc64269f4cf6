// The window on a private Xvfb display: the demo ring scene played through native mouse and
// key events, then read back from the framebuffer and checked pixel by pixel where the camera
// puts the fighters and where the canvas puts the bars.
#ifdef MMA_HAVE_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "app/Autoplay.h"
#include "fight/HealthScript.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/device/Screen.h"
#include "platform/ui/UI.h"
#include "platform/ui/VirtualJoystick.h"
#include "tests/support/TempDir.h"
#include "tests/window/WindowSupport.h"
#include "window/DemoScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using window::Pixel;
using window::Screenshot;

// A pixel shows `want` under the window's light: the same chromaticity, at 30% to 150% of its
// brightness (shading and the texture's pattern change the brightness, not the hue).
bool shows(Pixel p, Color want) {
    // Channels come down to 0 to 1, the scale of the engine's colours, so the sums and ratios
    // below compare like with like.
    float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    float sum = r + g + b, wantSum = want.r + want.g + want.b;
    // A sum under 0.05, about 13 of the 765 levels a pixel can reach, is too dark to have a usable
    // hue, and black would divide by zero below.
    if (sum < 0.05f) return false;
    // Dividing by the sum takes brightness out; blue's share follows from the other two, so red
    // and green are enough. With kRedBar (sum 1.12) the shares are 0.768 and 0.125. A pixel of 110
    // 18 15 has shares 0.769 and 0.126 at half the brightness, so it passes.
    float dr = r / sum - want.r / wantSum, dg = g / sum - want.g / wantSum;
    float brightness = sum / wantSum;
    return std::hypot(dr, dg) < 0.045f && brightness > 0.3f && brightness < 1.5f;
}

// Some pixel within `radius` of `at` shows the colour.
bool showsNear(const Screenshot& shot, Vector2 at, Color want, int radius = 3) {
    // The casts drop the fraction, so the search is centred on the pixel that contains the point.
    // The default radius of 3 covers a square of 7 by 7 pixels.
    int cx = static_cast<int>(at.x), cy = static_cast<int>(at.y);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            int x = cx + dx, y = cy + dy;
            // Neighbours outside the picture are skipped, so a probe close to an edge never reads
            // past the image; a probe wholly outside finds nothing and returns false.
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            if (shows(shot.at(x, y), want)) return true;
        }
    return false;
}

// Message text for a failed expectation; gtest evaluates the streamed part only when the check
// fails. The point has to lie inside the picture, since it is read here without a range check.
std::string describe(const Screenshot& shot, Vector2 at) {
    Pixel p = shot.at(static_cast<int>(at.x), static_cast<int>(at.y));
    return "pixel (" + std::to_string(static_cast<int>(at.x)) + ", " +
           std::to_string(static_cast<int>(at.y)) + ") is " + std::to_string(p.r) + " " +
           std::to_string(p.g) + " " + std::to_string(p.b);
}

// For flat canvas colours, where no light changes the brightness: each channel may be off by two
// levels of 255, which leaves room for rounding. kRedBar's red is 0.86 * 255 = 219.3, so 218 to
// 221 pass.
bool exactly(Pixel p, Color want) {
    auto near = [](uint8_t got, float w) { return std::abs(got - w * 255.0f) <= 2.0f; };
    return near(p.r, want.r) && near(p.g, want.g) && near(p.b, want.b);
}

// Projects through the active camera and drops the depth, so a point behind the camera is not told
// apart here; the fight scene test projects for itself because it needs that depth. The result can
// index a Screenshot directly, with y counted from the bottom.
Vector2 onScreen(const Vector3& world) {
    Vector3 s = engine::Camera::active()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The path starts below the fighter's own transform. A wrong path throws with its name, which
// gtest reports as a failure of the test, instead of a null dereference.
Vector3 bone(const char* fighter, const char* path) {
    engine::Transform* t = GameObject::Find(fighter)->transform()->find(path);
    if (!t) throw std::runtime_error(std::string("no bone ") + path);
    return t->position();
}

// Each path spells out every level from the fighter down, so a renamed or reparented bone makes
// bone() throw.
const char* kSpine = "Bip001/Bip001 Pelvis/Bip001 Spine";
const char* kSpine2 = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2";
const char* kPelvis = "Bip001/Bip001 Pelvis";

// The centre of a figure part as drawn (spheres and ellipsoids: their model's translation).
Vector3 partCentre(const window::SceneView& view, const std::string& figure,
                   const std::string& part) {
    // Both fighters use the same part names, so the name of the root object decides whose part it
    // is. Primitives without a source object are passed over.
    for (const window::ScenePrimitive& p : view.primitives)
        if (p.part == part && p.source &&
            p.source->transform()->root()->gameObject()->name() == figure)
            return p.model.GetPosition();
    throw std::runtime_error("no part " + part + " of " + figure);
}

// The same rectangle serves two ends: its centre is where the tests aim the mouse, and where they
// look for the bar's colour in the picture.
engine::Rect screenRectOf(const char* path) {
    return GameObject::Find(path)->getComponent<engine::RectTransform>()->screenRect();
}

// The demo's colours (content texture hints and the bars' image colours).
const Color kRedShorts{0.34f, 0.85f, 0.34f}, kRedGloves{0.85f, 0.34f, 0.34f},
    kRedSkin{0.82f, 0.64f, 0.5f};
const Color kBlueShorts{0.595f, 0.34f, 0.85f}, kBlueGloves{0.34f, 0.68f, 0.85f},
    kBlueHair{0.9f, 0.75f, 0.2f};
// The bars are compared by exactly(), the fighters' colours above by the looser showsNear().
const Color kRedBar{0.86f, 0.14f, 0.12f}, kBlueBar{0.12f, 0.36f, 0.92f};

// Gives the shared fixture the suite name that the test in the #else branch also uses, so a filter
// on WindowDraw finds something in either build.
class WindowDraw : public window_tests::WindowTest {};

// Plays a jab, then a walk with a block, and takes the picture while stick and key are still held.
// Everything compared with that picture is read before the next frame runs.
TEST_F(WindowDraw, FightersAndBarsAreDrawnWhereTheCameraPutsThemAfterPlayerInput) {
    open();
    fixedFrameTime = 1.0f / 60.0f;
    loadScene(window::kDemoScene);
    frame(3);
    ASSERT_EQ(engine::Screen::width(), 1280);
    ASSERT_EQ(engine::Screen::height(), 720);
    auto* director = GameObject::Find("Director")->getComponent<window::WindowDemoDirector>();
    // Kept from before any input, to show later that the stick really moved Red.
    const float redStartX = GameObject::Find("Red")->transform()->position().x;

    // A click on the jab button: Blue's bar loses 7% of its width.
    Vector2 jab = screenRectOf("Canvas/JabButton").center();
    // The window reads queued events at the start of a frame. Press and release are therefore sent
    // in different frames, so that the button can be seen held in between.
    window_tests::pushMouseMove(*window, jab.x, jab.y);
    window_tests::pushMouseButton(*window, true, jab.x, jab.y);
    frame();
    EXPECT_TRUE(GameObject::Find("Canvas/JabButton")->getComponent<engine::Button>()->isPressed());
    window_tests::pushMouseButton(*window, false, jab.x, jab.y);
    frame(2);
    EXPECT_EQ(director->jabs, 1);
    EXPECT_NEAR(GameObject::Find("Canvas/BlueHealthBack/BlueHealth")
                    ->getComponent<engine::RectTransform>()
                    ->width(),
                window::kDemoBarWidth * 0.93f, 0.01f);

    // Drag the stick to the right and hold space: Red walks in and blocks.
    Vector2 stick = screenRectOf("Canvas/Joystick").center();
    // The press lands on the stick's centre and gets its own frame, so the drag that follows
    // starts from a finger already down.
    window_tests::pushMouseMove(*window, stick.x, stick.y);
    window_tests::pushMouseButton(*window, true, stick.x, stick.y);
    frame();
    // Four steps of 30 pixels, a frame each, end 120 pixels to the right of the centre; the
    // release further down uses the same point.
    for (int i = 1; i <= 4; ++i) {
        window_tests::pushMouseMove(*window, stick.x + 30.0f * static_cast<float>(i), stick.y);
        frame();
    }
    window_tests::pushKey(true, SDLK_SPACE);
    frame(8);
    EXPECT_TRUE(engine::VirtualJoystick::Get("Movement")->isHeld());
    // The dragged stick and the held space bar each count as a finger, and neither may replace the
    // other.
    EXPECT_EQ(engine::Input::touchCount(), 2);
    EXPECT_TRUE(GameObject::Find("Red")->getComponent<engine::Animator>()->GetBool("Block"));
    EXPECT_GT(GameObject::Find("Red")->transform()->position().x, redStartX);

    // The size is checked first, because the probes below index the picture at positions computed
    // for a 1280 by 720 screen.
    Screenshot shot = window->capture();
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    testing_support::TempDir dir;
    std::string error;
    std::filesystem::path png = dir.path() / "window-demo.png";
    // Writing and reading back has to return the very same bytes, so the saved file is as good a
    // witness as the capture.
    ASSERT_TRUE(window::writePng(shot, png, error)) << error;
    // Keeps a copy outside the temporary directory when the variable is set. The named directory
    // must exist already: copy_file does not create it and throws.
    if (const char* keep = std::getenv("MMA_TEST_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    Screenshot back;
    ASSERT_TRUE(window::readPng(png, back, error)) << error;
    EXPECT_EQ(back.rgb, shot.rgb);

    // The bars, flat as the canvas lays them out: Red's full, Blue's cut at its new width
    // with the dark frame showing where the cut part was.
    engine::Rect redBar = screenRectOf("Canvas/RedHealthBack/RedHealth");
    engine::Rect blueBar = screenRectOf("Canvas/BlueHealthBack/BlueHealth");
    EXPECT_TRUE(exactly(
        shot.at(static_cast<int>(redBar.center().x), static_cast<int>(redBar.center().y)), kRedBar))
        << describe(shot, redBar.center());
    EXPECT_TRUE(
        exactly(shot.at(static_cast<int>(blueBar.center().x), static_cast<int>(blueBar.center().y)),
                kBlueBar))
        << describe(shot, blueBar.center());
    // Blue's bar gives up width at its left end, so ten pixels left of its present edge lies in
    // the part the jab removed.
    Vector2 cut(blueBar.xMin() - 10, blueBar.center().y);
    Pixel edge = shot.at(static_cast<int>(cut.x), static_cast<int>(cut.y));
    // Less than 120 over three channels means an average below 40 of 255, dark enough for the
    // frame behind the bar.
    EXPECT_LT(edge.r + edge.g + edge.b, 3 * 40) << describe(shot, cut);
    EXPECT_FALSE(shows(edge, kBlueBar)) << describe(shot, cut);

    // The fighters where the camera puts their bones and parts, in their dressing's colours.
    const window::SceneView& view = window->lastScene();
    struct Probe {
        const char* what;
        Vector2 at;
        Color colour;
    };
    // Bones come from the live transforms and parts from the last drawn scene. No frame has run
    // since the capture, so both still match the picture; a frame() added in between would move
    // the fighters away from their pixels.
    const Probe probes[] = {
        {"Red's shorts", onScreen(bone("Red", kPelvis)), kRedShorts},
        {"Red's belly", onScreen((bone("Red", kSpine) + bone("Red", kSpine2)) * 0.5f), kRedSkin},
        {"Red's right glove", onScreen(partCentre(view, "Red", "glove R")), kRedGloves},
        {"Blue's shorts", onScreen(bone("Blue", kPelvis)), kBlueShorts},
        {"Blue's left glove", onScreen(partCentre(view, "Blue", "glove L")), kBlueGloves},
        {"Blue's hair", onScreen(partCentre(view, "Blue", "hair") + Vector3(0, 0.08f, 0)),
         kBlueHair},
    };
    // The search of a few pixels around each point absorbs rounding in the projection and dark
    // spots in a texture.
    for (const Probe& p : probes)
        EXPECT_TRUE(showsNear(shot, p.at, p.colour)) << p.what << ": " << describe(shot, p.at);
    // Between the fighters' feet the floor shows, not a fighter's colour.
    Vector2 floor = onScreen(Vector3(0, 0, -1.2f));
    // A radius of 1 keeps this negative check to 3 by 3 pixels, so a fighter standing close by
    // does not fail it.
    EXPECT_FALSE(showsNear(shot, floor, kRedShorts, 1)) << describe(shot, floor);

    // Letting go lifts both fingers.
    window_tests::pushKey(false, SDLK_SPACE);
    // Released where the drag ended, 120 pixels right of the stick's centre.
    window_tests::pushMouseButton(*window, false, stick.x + 120, stick.y);
    frame(3);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_FALSE(GameObject::Find("Red")->getComponent<engine::Animator>()->GetBool("Block"));
    EXPECT_TRUE(errors().empty()) << errors();
}

// The body visual a figure's part belongs to: the transform that holds the rig.
const engine::Transform* figureOf(const window::ScenePrimitive& p) {
    // Climbs from the primitive's source, which must not be null, and stops at the first transform
    // with the rig directly below it. A part outside both rigs gives null.
    for (const engine::Transform* t = p.source->transform(); t; t = t->parent())
        if (t->find("Bip001")) return t;
    return nullptr;
}

// Takes no colours from a fixed list: each part and bar is compared with the look the window
// itself recorded for it, at the place the camera or canvas gives.
TEST_F(WindowDraw, TheFightSceneShowsBothFightersAndTheirHealthBars) {
    open();
    fixedFrameTime = 1.0f / 60.0f;
    app::PrepareAutoplayFight(7);
    loadScene(app::AutoplayFightScene());
    frame(30);
    // A swipe on the right half, as a strike starts.
    Vector2 from(960, 300);
    // Starts at x 960, beyond the middle of the 1280 pixel screen at 640, and moves 40 right and
    // 10 up a frame, from (960, 300) to (1080, 330), where the button is released.
    window_tests::pushMouseMove(*window, from.x, from.y);
    window_tests::pushMouseButton(*window, true, from.x, from.y);
    frame();
    for (int i = 1; i <= 3; ++i) {
        window_tests::pushMouseMove(*window, from.x + 40.0f * static_cast<float>(i),
                                    from.y + 10.0f * static_cast<float>(i));
        frame();
    }
    window_tests::pushMouseButton(*window, false, from.x + 120, from.y + 30);
    frame(6);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    Screenshot shot = window->capture();
    testing_support::TempDir dir;
    std::string error;
    ASSERT_TRUE(window::writePng(shot, dir.path() / "window-fight.png", error)) << error;
    if (const char* keep = std::getenv("MMA_TEST_SCREENSHOT_DIR"))
        std::filesystem::copy_file(dir.path() / "window-fight.png",
                                   std::filesystem::path(keep) / "window-fight.png",
                                   std::filesystem::copy_options::overwrite_existing);
    const window::SceneView& view = window->lastScene();
    ASSERT_TRUE(view.hasCamera);
    std::map<const engine::Transform*, std::vector<const window::ScenePrimitive*>> figures;
    // Only primitives with a part name belong to a figure. The map holds pointers into the last
    // scene, so no frame should run while it is in use. A stray part would add a null key and
    // break the count of two.
    for (const window::ScenePrimitive& p : view.primitives)
        if (!p.part.empty()) figures[figureOf(p)].push_back(&p);
    ASSERT_EQ(figures.size(), 2u);
    for (const auto& [figure, parts] : figures) {
        ASSERT_NE(figure, nullptr);
        int inView = 0, shown = 0;
        for (const window::ScenePrimitive* p : parts) {
            // A capsule is placed by its two end points, so its centre is their midpoint; other
            // shapes carry their centre in the model matrix.
            Vector3 centre = p->shape == window::ScenePrimitive::Shape::Capsule
                                 ? (p->a + p->b) * 0.5f
                                 : p->model.GetPosition();
            Vector3 s = engine::Camera::active()->WorldToScreenPoint(centre);
            // Leaves out parts behind the camera and those within three pixels of the border. The
            // search below reaches two pixels, so it always stays inside the picture for the parts
            // that remain.
            if (s.z <= 0 || s.x < 3 || s.y < 3 || s.x >= shot.width - 3 || s.y >= shot.height - 3)
                continue;
            ++inView;
            if (showsNear(shot, Vector2(s.x, s.y), p->look.color, 2)) ++shown;
        }
        // Without this minimum a fighter wholly out of view would pass the next check, as 0 * 2 >=
        // 0 holds.
        EXPECT_GE(inView, 10) << figure->gameObject()->path();
        // Most parts show their colour; a few may hide behind the other fighter or the fog.
        EXPECT_GE(shown * 2, inView) << figure->gameObject()->path() << " shows " << shown
                                     << " of its " << inView << " parts in view";
    }

    // Each fighter's life bar shows in its look from one end of its width to the other.
    std::vector<fight::HealthScript*> healths;
    // Looks through the engine's objects instead of by name, so the test does not depend on where
    // the scene keeps its fighters.
    for (GameObject* go : engine().allObjects(false))
        for (fight::HealthScript* h : go->getComponents<fight::HealthScript>())
            healths.push_back(h);
    ASSERT_EQ(healths.size(), 2u);
    for (fight::HealthScript* h : healths) {
        engine::Image* bar = h->LifeBar.get();
        ASSERT_NE(bar, nullptr);
        const window::UiItem* drawn = nullptr;
        // Matches on the Image itself, which ties the drawn item to this fighter's bar. Null
        // afterwards means the bar was not drawn at all.
        for (const window::UiItem& item : window->lastUi().items)
            if (item.source == bar) drawn = &item;
        ASSERT_NE(drawn, nullptr) << bar->gameObject()->path();
        engine::Rect r = bar->rectTransform()->screenRect();
        EXPECT_EQ(drawn->rect, r);
        // A bar more than 100 pixels wide keeps the two probes, six pixels in from either end,
        // well apart, so a bar drawn only in part fails one of them.
        EXPECT_GT(r.width, 100.0f);
        for (Vector2 end :
             {Vector2(r.xMin() + 6, r.center().y), Vector2(r.xMax() - 6, r.center().y)})
            EXPECT_TRUE(showsNear(shot, end, drawn->look.color, 1))
                << bar->gameObject()->path() << ": " << describe(shot, end);
    }
}

// Escape works as a toggle, and the time scale in force before the pause has to come back.
TEST_F(WindowDraw, EscapePausesAndShowsTheBannerUntilPressedAgain) {
    open();
    loadScene(window::kDemoScene);
    // One half rather than the usual 1, so a resume that simply set the scale to 1 would fail the
    // last check.
    engine::Time::setTimeScale(0.5f);
    frame(2);
    window_tests::pushKey(true, SDLK_ESCAPE);
    frame();
    EXPECT_TRUE(window->paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    bool banner = false;
    for (const window::UiItem& item : window->lastUi().items)
        banner = banner || item.text == window::kPausedText;
    EXPECT_TRUE(banner);
    // The release between the two presses makes the second one a new press and not a key still
    // held.
    window_tests::pushKey(false, SDLK_ESCAPE);
    frame();
    window_tests::pushKey(true, SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(window->paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// Covers both directions: a resized window changes the engine's screen, and a resolution set by
// the game changes the window.
TEST_F(WindowDraw, ResizingAndTheGamesResolutionRequestsReachTheScreen) {
    open();
    loadScene(window::kDemoScene);
    frame(2);
    // Measured at the opening width of 1280; at 960 the area should be 960 / 1280 = 0.75 of it.
    const float wideStick = engine::VirtualJoystick::Get("Movement")->area().width;

    window->resize(960, 540);
    // The new size may take some frames to arrive from the display, so the loop waits up to 60 and
    // leaves the checks below to fail if it never does.
    for (int i = 0; i < 60 && engine::Screen::width() != 960; ++i) frame();
    EXPECT_EQ(engine::Screen::width(), 960);
    EXPECT_EQ(engine::Screen::height(), 540);
    // The canvas scales with the screen, and the joystick took its new area.
    EXPECT_NEAR(engine::VirtualJoystick::Get("Movement")->area().width, wideStick * 0.75f, 0.5f);
    Screenshot small = window->capture();
    EXPECT_EQ(small.width, 960);

    engine::Screen::SetResolution(1024, 576, false);
    // Waits on the window's width this time, since here the request starts on the engine's side.
    for (int i = 0; i < 60 && window->width() != 1024; ++i) frame();
    EXPECT_EQ(window->width(), 1024);
    EXPECT_EQ(engine::Screen::width(), 1024);
    EXPECT_EQ(engine::Screen::height(), 576);
}

// Sets no fixed frame time, unlike the fight tests, so the pauses between frames are what gets
// measured.
TEST_F(WindowDraw, FrameTimeComesFromTheClockAtMostAQuarterSecond) {
    open();
    load([] {});
    frame();
    // sleep_for waits at least as long as asked, so only a lower bound is checked; a slow machine
    // can make the frame longer.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    frame();
    EXPECT_GE(engine::Time::unscaledDeltaTime(), 0.06f);
    // 400 ms is well past the limit, so the result must equal it exactly, however long the sleep
    // really took.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    frame();
    EXPECT_EQ(engine::Time::unscaledDeltaTime(), window::GameWindow::kMaxFrameSeconds);
}

}  // namespace

#else
#include <gtest/gtest.h>

// Keeps the suite visible as skipped, with its reason, in a build that has no window code to test.
TEST(WindowDraw, NeedsTheWindowBackend) {
    GTEST_SKIP() << "built without the window backend (SDL2, SDL2_ttf or libpng were missing)";
}
#endif
