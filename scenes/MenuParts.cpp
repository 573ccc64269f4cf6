/*
 * Builds the pieces that menu scenes have in common, from bare objects up to a wired level loader.
 * The helpers are layered: make creates and parents an object, ui adds its rectangle, and
 * fullScreen, text and button build on ui, so a change to ui reaches the widgets here. The loader
 * is put together from the same helpers and gets its own blocker and loading screen. No state is
 * kept between calls, so calling a builder twice creates a second set of objects under the same
 * names.
 */
#include "scenes/MenuParts.h"

#include "economy/RandomGameTips.h"
#include "modes/ButtonSound.h"
#include "modes/LoadLevel.h"
#include "modes/LoadingScreen.h"
#include "modes/MusicBetweenScenes.h"
#include "platform/render/Audio.h"
#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"

namespace scenes::menu {

using engine::GameObject;
using engine::Vector2;

GameObject* make(const std::string& name, GameObject* parent, bool active) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    // Set before the caller adds components, so an object made inactive is already off when they
    // arrive.
    go->setActive(active);
    return go;
}

GameObject* ui(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
               bool active) {
    GameObject* go = make(name, parent, active);
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return go;
}

GameObject* fullScreen(const std::string& name, GameObject* parent, bool active) {
    GameObject* go = ui(name, parent, {0, 0}, {0, 0}, active);
    // The zero size from ui matters here: with the anchors on opposite corners, size counts as a
    // difference from the parent's, so {0, 0} means exactly as large.
    go->getComponent<engine::RectTransform>()->setAnchors({0, 0}, {1, 1});
    return go;
}

engine::Text* text(const std::string& name, GameObject* parent, const std::string& content,
                   Vector2 pos, Vector2 size, int fontSize) {
    auto* t = ui(name, parent, pos, size)->addComponent<engine::Text>();
    t->setText(content);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    // Labels lie on top of buttons and cover them fully, so they must not take the clicks meant
    // for the button beneath.
    t->setRaycastTarget(false);
    return t;
}

engine::Button* button(const std::string& name, GameObject* parent, const std::string& label,
                       Vector2 pos, Vector2 size) {
    GameObject* go = ui(name, parent, pos, size);
    // The image sits on the button's own object, so callers can reach it through the button to
    // recolour it.
    go->addComponent<engine::Image>()->setSprite(
        engine::Resources::Load<engine::Sprite>("MenuTextures/ButtonFrame"));
    auto* b = go->addComponent<engine::Button>();
    text("Label", go, label, {0, 0}, size, 40);
    return b;
}

GameObject* mainCamera() {
    GameObject* go = make("Main Camera");
    go->setTag("MainCamera");
    go->transform()->setLocalPosition({0, 1, -10});
    go->addComponent<engine::Camera>();
    go->addComponent<engine::AudioListener>();
    return go;
}

GameObject* canvas() {
    GameObject* go = make("Canvas");
    auto* c = go->addComponent<engine::Canvas>();
    c->setReferenceResolution({1920, 1080}, 0.5f);
    return go;
}

engine::AudioClip* menuSound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("MenuSounds/" + name);
}

GameObject* loadingScreen(GameObject* canvas, bool shown) {
    GameObject* screen = fullScreen("LoadingScreen", canvas, shown);
    screen->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 1));
    text("Text", screen, "加载中", {0, 60}, {400, 60}, 44);
    // The next tip each time a loading screen first shows.
    text("Tip", screen, "", {0, -200}, {1600, 120}, 34)
        ->gameObject()
        ->addComponent<economy::RandomGameTips>();
    auto* arrows = screen->addComponent<modes::LoadingScreen>();
    auto* sprite = engine::Resources::Load<engine::Sprite>("MenuTextures/LoadingArrow");
    // The arrows stand 80 apart around the centre: x is -80, 0 and 80 for i = 0, 1, 2. They start
    // switched off and enter LoadingArrows from left to right.
    for (int i = 0; i < 3; ++i) {
        GameObject* arrow = ui("Arrow" + std::to_string(i + 1), screen,
                               {-80.0f + 80.0f * static_cast<float>(i), -40}, {60, 60}, false);
        auto* image = arrow->addComponent<engine::Image>();
        image->setSprite(sprite);
        image->setRaycastTarget(false);
        arrows->LoadingArrows.push_back(image);
    }
    return screen;
}

GameObject* inputBlocker(GameObject* canvas) {
    GameObject* blocker = fullScreen("UIBlocker", canvas, false);
    // Fully transparent, but not taken out of raycasts as the labels are: it is there to be hit.
    blocker->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0));
    return blocker;
}

modes::LoadLevel* levelLoader(GameObject* canvas, bool delay) {
    GameObject* go = make("LevelLoader");
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* loader = go->addComponent<modes::LoadLevel>();
    loader->DelayBool = delay;
    // The blocker is made before the loading screen, so the loading screen draws over it. Widgets
    // added to the canvas after this call come later in the order than both.
    loader->UIBlockerGO = inputBlocker(canvas);
    loader->LoadingScreen = loadingScreen(canvas, false);
    return loader;
}

modes::ButtonSound* buttonSound() {
    GameObject* go = make("ButtonSound");
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* sound = go->addComponent<modes::ButtonSound>();
    sound->BtnSound = menuSound("ButtonClick");
    return sound;
}

void menuMusic(bool musicScene) {
    auto* music = make("MusicBetweenScenes")->addComponent<modes::MusicBetweenScenes>();
    music->MusicLoopSceneBool = musicScene;
    if (musicScene)
        music->InstantiateGO = engine::Resources::Load<GameObject>("MenuPrefabs/LoopSound");
}

}  // namespace scenes::menu
