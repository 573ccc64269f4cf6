// The full-screen overlays fade out after each showing, in real time, and stay active.
#include <gtest/gtest.h>

#include "match/OverlayFade.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

namespace match_test {
namespace {

// The fade is driven only by switching the overlay on and stepping frames; the image's alpha is
// the one output that moves, while its colour and active state must stay as they were.
class OverlayFadeTest : public testing_support::EngineTest {};

TEST_F(OverlayFadeTest, ShowsAtItsPeakThenFadesInRealTimeAndRestartsWhenShownAgain) {
    engine::GameObject* overlay = nullptr;
    engine::Image* image = nullptr;
    load([&] {
        engine::GameObject::Create("Canvas")->addComponent<engine::Canvas>();
        overlay = engine::GameObject::Create("LogoTransition");
        image = overlay->addComponent<engine::Image>();
        image->setColor(engine::Color(0.1f, 0.1f, 0.1f, 0.6f));
        auto* fade = overlay->addComponent<match::OverlayFade>();
        fade->PeakAlpha = 0.6f;
        fade->Duration = 1.0f;
        // Switched off before the first step, so the showing under test begins with the activation
        // below.
        overlay->setActive(false);
    });
    engine::Time::setTimeScale(0.1f);  // the ending's slow motion
    overlay->setActive(true);
    step();
    EXPECT_GT(image->color().a, 0.5f);
    // At a time scale of 0.1 this is little more than 0.1 s of game time, so a fade of 1 s counted
    // in game time would still be near its peak.
    step(70);  // more than a second of real time
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_TRUE(overlay->activeSelf()) << "the match shows and hides it itself";
    EXPECT_FLOAT_EQ(image->color().r, 0.1f) << "only the alpha changes";
    overlay->setActive(false);
    // Off and on with no frame between them must still restart the fade from the peak.
    overlay->setActive(true);
    step();
    EXPECT_GT(image->color().a, 0.5f);
    // The time scale is global to the engine, so it is put back to normal.
    engine::Time::setTimeScale(1.0f);
}

}  // namespace
}  // namespace match_test
