/*
 * Swaps one background image between two sprites and, on entering the looks page, switches two
 * object groups. It keeps no state of its own, so repeating either call gives the same result.
 */
#include "fighters/PlayerLooks.h"

#include "platform/core/Fields.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace fighters {

void PlayerLooks::Start_Looks() {
    if (MainImage_BG) MainImage_BG->setSprite(Looks_Sprite.get());
    // Empty entries are skipped. Hiding comes before showing, so an object listed in both groups
    // ends up active.
    for (const auto& go : Hide_ByStart)
        if (go) go->setActive(false);
    for (const auto& go : Show_ByStart)
        if (go) go->setActive(true);
}

void PlayerLooks::Back_MainScene() {
    if (MainImage_BG) MainImage_BG->setSprite(Main_Customize_Sprite.get());
}

void PlayerLooks::Reflect(engine::ClassBuilder<PlayerLooks>& c) {
    c.field("Main_Customize_Sprite", &PlayerLooks::Main_Customize_Sprite)
        .field("Looks_Sprite", &PlayerLooks::Looks_Sprite)
        .field("MainImage_BG", &PlayerLooks::MainImage_BG)
        .field("Hide_ByStart", &PlayerLooks::Hide_ByStart)
        .field("Show_ByStart", &PlayerLooks::Show_ByStart);
    c.method("Start_Looks", &PlayerLooks::Start_Looks)
        .method("Back_MainScene", &PlayerLooks::Back_MainScene);
}

ENGINE_REGISTER(PlayerLooks);

}  // namespace fighters
