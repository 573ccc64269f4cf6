// The challenge class choice: one card per ladder. A card stores its challenge as the game
// mode and goes on as the road back from a fight does: to the fighter pick when the ladder has
// no fighter, else to the ladder. The back button returns to the stored menu scene.
#include "scenes/Ch_Selection.h"

#include <string>

#include "modes/Ball.h"
#include "modes/ButtonSound.h"
#include "modes/ChallengeFiles.h"
#include "modes/LoadLevel.h"
#include "modes/Sound_ON_OFF.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;

void build() {
    menu::mainCamera();
    menu::menuMusic(true);
    menu::make("SoundSetting")->addComponent<modes::Sound_ON_OFF>();
    modes::ButtonSound* click = menu::buttonSound();

    GameObject* canvas = menu::canvas();
    GameObject* background = menu::fullScreen("Background", canvas);
    background->addComponent<engine::Image>()->setSprite(
        engine::Resources::Load<engine::Sprite>("MenuTextures/MenuBackground"));
    background->addComponent<modes::Ball>();
    menu::text("Title", canvas, "挑战赛", {0, 400}, {900, 120}, 80);
    menu::text("Subtitle", canvas, "七场对决，一场比一场强：选择一个级别", {0, 300}, {1400, 70},
               40);

    GameObject* cards = menu::ui("Classes", canvas, {0, -20}, {1800, 400});
    float x = -630;
    // The cards' loaders share the blocker and loading screen made last.
    std::vector<modes::LoadLevel*> loaders;
    for (const modes::ChallengeLadder& ladder : modes::kChallengeLadders) {
        engine::Button* b =
            menu::button(std::string(ladder.mode) + "Btn", cards, ladder.label, {x, 0}, {380, 300});
        auto* loader = b->gameObject()->addComponent<modes::LoadLevel>();
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        b->onClick.addPersistentCall(loader, "SaveGameMode", std::string(ladder.mode));
        b->onClick.addPersistentCall(loader, "LoadLevel_Challenge", std::string(ladder.mode));
        loaders.push_back(loader);
        x += 420;
    }

    engine::Button* back = menu::button("BackButton", canvas, "返回", {-860, 480}, {160, 80});
    auto* backLoader = back->gameObject()->addComponent<modes::LoadLevel>();
    backLoader->BackBtn = true;
    back->onClick.addPersistentCall(click, "PressedBtnSound");
    back->onClick.addPersistentCall(backLoader, "LoadLevelFunc", std::string("MainMenu"));
    loaders.push_back(backLoader);

    GameObject* blocker = menu::inputBlocker(canvas);
    GameObject* loading = menu::loadingScreen(canvas, false);
    for (modes::LoadLevel* l : loaders) {
        l->UIBlockerGO = blocker;
        l->LoadingScreen = loading;
    }
}

engine::SceneRegistration reg(kCh_Selection, kCh_SelectionIndex, build);

}  // namespace

void BuildCh_Selection() { build(); }

}  // namespace scenes
