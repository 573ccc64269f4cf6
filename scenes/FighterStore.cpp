// The fighter store: the stage with the player-1 holder, the fighter's read-out (name,
// country, weight badge, style, gold price, the video price text and the two strengths),
// browse buttons, the gold and video buy buttons, the sold-out notice and the back button.
#include "scenes/FighterStore.h"

#include "economy/EconomyUi.h"
#include "economy/Store_Fighter.h"
#include "framework/VideoIcon.h"
#include "modes/ButtonSound.h"
#include "platform/core/Scene.h"
#include "platform/ui/UI.h"
#include "scenes/FaceOffParts.h"
#include "scenes/MenuParts.h"
#include "scenes/StoreParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace menu = scenes::menu;

// The order of the steps follows their needs: the stage comes first because the store component
// takes its left holder, that component exists before the buttons that bind to it, and the covers
// come last so that they lie above the other widgets.
void build() {
    faceoff::Stage stage = faceoff::stage();
    menu::menuMusic(true);
    store::advertService();
    modes::ButtonSound* click = menu::buttonSound();
    GameObject* beep = store::beepSound();

    GameObject* canvas = menu::canvas();
    menu::text("Title", canvas, "拳手商店", {-560, 470}, {500, 90}, 64);
    const store::Wallet w = store::wallet(canvas);

    GameObject* storeGO = menu::make("Store_Fighter");
    store::successSound(*storeGO);
    auto* s = storeGO->addComponent<economy::Store_Fighter>();
    s->Player1GO = stage.player1;
    s->GlobalGold_GO = w.gold;
    s->BeepSound = beep;

    // As large as the canvas and centred on it, so positions inside it read as canvas positions.
    // It holds the card, the buy buttons and the arrows, which can thus be hidden in one step;
    // title, wallet and back button stay outside.
    GameObject* offer = menu::ui("Offer", canvas, {0, 0}, {1920, 1080});
    GameObject* card = menu::ui("FighterCard", offer, {560, 60}, {640, 720});
    card->addComponent<engine::Image>()->setColor(engine::Color(0.08f, 0.09f, 0.12f, 0.85f));
    s->PlayerName_Text = menu::text("PlayerName", card, "", {0, 300}, {600, 70}, 48);
    s->Country_Text = menu::text("Country", card, "", {0, 240}, {600, 50}, 32);
    auto* badge = menu::ui("WeightClass", card, {0, 175}, {256, 64})->addComponent<engine::Image>();
    badge->setRaycastTarget(false);
    s->Player1WeightClassImage = badge;
    s->FightingStyle_Text = menu::text("FightingStyle", card, "", {0, 110}, {600, 50}, 32);
    // The lower card has two columns, gold at x -150 and video at 150, each with a strength above
    // a price. The buy buttons further down use the same two centres.
    menu::text("StartLabel", card, "金币购买 (战力)", {-150, 30}, {300, 44}, 26);
    s->TotalStartStrength = menu::text("TotalStartStrength", card, "", {-150, -20}, {300, 50}, 36);
    s->StartPrice_Text = menu::text("StartPrice", card, "", {-150, -80}, {300, 50}, 36);
    menu::text("EndLabel", card, "视频获取 (战力)", {150, 30}, {300, 44}, 26);
    s->TotalEndStrength = menu::text("TotalEndStrength", card, "", {150, -20}, {300, 50}, 36);
    s->EndPrice_Text = menu::text("EndPrice", card, "", {150, -80}, {300, 50}, 36);

    // Binds the click sound first, then the store's method, with or without an argument. It
    // returns the button so that the caller can go on to add to it.
    auto bind = [&](engine::Button* b, const char* method, std::optional<int> arg) {
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        // Tests whether an argument is present, not its value: the 0 of the gold button is passed
        // on, while the {} of the arrows calls the method without one.
        if (arg)
            b->onClick.addPersistentCall(s, method, *arg);
        else
            b->onClick.addPersistentCall(s, method);
        return b;
    };
    // The argument tells the two purchases apart: 0 for gold, 1 for video.
    bind(menu::button("BuyGold", card, "金币购买", {-150, -200}, {280, 100}), "BuyFighter", 0);
    engine::Button* video =
        bind(menu::button("BuyVideo", card, "看视频", {150, -200}, {280, 100}), "BuyFighter", 1);
    GameObject* icon = menu::ui("VideoIcon", video->gameObject(), {-110, 0}, {50, 50});
    icon->addComponent<engine::Image>()->setColor(engine::Color(1, 0.8f, 0.2f, 1));
    icon->addComponent<Tarnwell::VideoIcon>();
    bind(menu::button("SwipeLeft", offer, "<", {-700, -160}, {120, 110}), "SwipeLeft", {});
    bind(menu::button("SwipeRight", offer, ">", {-60, -160}, {120, 110}), "SwipeRight", {});
    s->Offer_GO = offer;

    // A sibling of the offer, not a child, so it can be shown while the offer is hidden. It starts
    // hidden.
    GameObject* soldOut = menu::ui("SoldOut", canvas, {0, 0}, {900, 300}, false);
    soldOut->addComponent<engine::Image>()->setColor(engine::Color(0.08f, 0.09f, 0.12f, 0.9f));
    menu::text("Text", soldOut, "所有拳手已售罄", {0, 0}, {800, 100}, 56);
    s->SoldOut_GO = soldOut;

    economy::ui::CreateTipsMgr();  // the not-enough-money tip, when the menu has not made it yet
    modes::LoadLevel* back = faceoff::backButton(canvas, click, true, "MainMenu");
    faceoff::loaderCovers(canvas, {back});
}

// Registers the scene during static initialisation. The registry calls build directly, and the
// public function below runs the same code for callers outside.
engine::SceneRegistration reg(kFighterStore, kFighterStoreIndex, build);

}  // namespace

void BuildFighterStore() { build(); }

}  // namespace scenes
