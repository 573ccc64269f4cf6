/*
 * Builds the shared economy widgets in code: plain rectangles, texts, buttons and sound players,
 * and from these the not-enough-money popup and the boost panel. AddUiObject places each
 * rectangle, and the larger builders nest their parts under one root and then link them to the
 * component that drives them. Parts shown only on an event are left inactive, for that component
 * to switch on later.
 */
#include "economy/EconomyUi.h"

#include "economy/Boosts.h"
#include "economy/TipsMgr.h"
#include "economy/UI_Sequence.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace economy::ui {

// Anchors and pivot both sit at the parent's (0, 0) corner, so `rect` is read as an offset from
// that corner plus a fixed size, and does not stretch with the parent.
engine::GameObject* AddUiObject(engine::Transform* parent, std::string name, engine::Rect rect) {
    auto* go = engine::GameObject::Create(std::move(name), parent);
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition(rect.position());
    rt->setSizeDelta(rect.size());
    return go;
}

engine::Text* AddText(engine::Transform* parent, std::string name, engine::Rect rect,
                      std::string text) {
    auto* widget = AddUiObject(parent, std::move(name), rect)->addComponent<engine::Text>();
    widget->setText(std::move(text));
    // Read at arm's length: about 22 pixels at 1280 x 720, centred in its rectangle.
    widget->setFontSize(34);
    widget->setAlignment(engine::TextAnchor::MiddleCenter);
    // Lets a press on a label reach the button beneath it.
    widget->setRaycastTarget(false);
    return widget;
}

engine::Button* AddButton(engine::Transform* parent, std::string name, engine::Rect rect,
                          engine::Component* target, std::string method) {
    engine::GameObject* go = AddUiObject(parent, std::move(name), rect);
    // The menus' button frame, so a button reads as one on screen.
    go->addComponent<engine::Image>()->setSprite(
        engine::Resources::Load<engine::Sprite>("MenuTextures/ButtonFrame"));
    auto* button = go->addComponent<engine::Button>();
    // The handler is stored as a name, so renaming the method or its entry in Reflect breaks the
    // button without a compile error.
    button->onClick.addPersistentCall(target, std::move(method));
    return button;
}

modes::PlaySingleAudio* AddSoundPlayer(engine::GameObject& object, engine::AudioClip* clip) {
    // Reuses an audio source already on the object, so a second one is not added.
    if (!object.getComponent<engine::AudioSource>()) object.addComponent<engine::AudioSource>();
    auto* player = object.addComponent<modes::PlaySingleAudio>();
    player->SoundFile = clip;
    return player;
}

TipsMgr* CreateTipsMgr() {
    auto* root = engine::GameObject::Create("TipsMgr");
    root->addComponent<engine::RectTransform>();
    // A high sorting order draws the popup over canvases with a lower one.
    root->addComponent<engine::Canvas>()->setSortingOrder(100);
    // The popup covers the screen while it shows, so a click meanwhile buys nothing else.
    engine::GameObject* tips = AddUiObject(root->transform(), "Tips", {0, 0, 1920, 1080});
    auto* backdrop = tips->addComponent<engine::Image>();
    backdrop->setColor(engine::Color(0, 0, 0, 0.6f));
    AddText(tips->transform(), "Text", {660, 490, 600, 100}, kNotEnoughMoneyTip);
    // Only the child is switched off; the manager sits on the root, which stays active and can
    // show it again.
    tips->setActive(false);
    auto* mgr = root->addComponent<TipsMgr>();
    mgr->Tips = tips;
    return mgr;
}

// Wires up the pool, button, notice, flash and effect only. The caller still has to set
// UnlockBorder_GO, without which no boost is given, and SelectionScript and the attribute texts
// for the preview.
BoostPanel AddBoostPanel(engine::Transform* parent, engine::Rect rect,
                         engine::AudioClip* refusalClip) {
    BoostPanel panel;
    engine::GameObject* root = AddUiObject(parent, "Boosts", rect);
    // The pool, a plain number, at the panel's left after its caption; the boost button on
    // the right half.
    auto* pool = root->addComponent<engine::Text>();
    pool->setRaycastTarget(false);
    pool->setFontSize(40);
    pool->setAlignment(engine::TextAnchor::MiddleLeft);
    // The caption lies left of the panel: at a width of 400 it starts at -280 and is 260 wide,
    // ending 20 short of the number.
    engine::Text* caption =
        AddText(root->transform(), "Caption", {-rect.width * 0.7f, 0, rect.width * 0.65f, rect.height},
                kBoostPoolCaption);
    caption->setAlignment(engine::TextAnchor::MiddleRight);
    // It must share the object with Boosts, which passes its own object to PlayRefusalSound.
    AddSoundPlayer(*root, refusalClip);
    panel.boosts = root->addComponent<Boosts>();

    const float w = rect.width, h = rect.height;
    panel.button = AddButton(root->transform(), "BoostButton", {w * 0.5f, 0, w * 0.5f, h},
                             panel.boosts, "Add_Boost_Points");
    AddText(panel.button->transform(), "Label", {0, 0, w * 0.5f, h}, "+");

    // Offset by one panel height, so the notice does not cover the number or the button.
    panel.infoBorder = AddUiObject(root->transform(), "InfoBorder", {0, h, w, h});
    panel.infoBorder->addComponent<engine::Image>()->setRaycastTarget(false);
    AddText(panel.infoBorder->transform(), "Text", {0, 0, w, h}, kBoostLimitNotice);
    panel.infoBorder->setActive(false);

    panel.flash = AddUiObject(root->transform(), "BoostFlash", {0, 0, w, h});
    // The flash covers the whole panel, button included; as a raycast target it would catch the
    // presses meant for the button. The same holds for the effect below.
    panel.flash->addComponent<engine::Image>()->setRaycastTarget(false);
    panel.flash->addComponent<engine::Animator>();
    panel.flash->setActive(false);

    panel.effect = AddUiObject(root->transform(), "BoostEffect", {0, 0, w, h});
    panel.effect->addComponent<engine::Image>()->setRaycastTarget(false);
    auto* flash = panel.effect->addComponent<UI_Sequence>();
    flash->SequenceFolder = "FlashFrames";
    // The sequence starts disabled on an inactive object, so nothing plays until Add_Boost_Points
    // restarts the effect.
    flash->setEnabled(false);
    panel.effect->setActive(false);

    panel.boosts->InfoBorder = panel.infoBorder;
    panel.boosts->Boost_Flash_Light_GO = panel.flash;
    panel.boosts->UI_SequenceGO = panel.effect;
    return panel;
}

}  // namespace economy::ui
