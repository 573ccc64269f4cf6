// The store: a row of tabs on the left, each showing one panel (the others hide); the four
// pack panels with their browse and buy buttons, the coach panel with one offer per coach,
// and the four cosmetic stores sharing one preview model on the stage. The balances and the
// counter displays the panels refresh sit at the top; the reward video, the publisher's
// service buttons and the back button at the bottom.
#include "scenes/Store.h"

#include <string>
#include <vector>

#include "economy/Abilities_Store.h"
#include "economy/AddGold.h"
#include "economy/Boost_Script_Store.h"
#include "economy/Boosts.h"
#include "economy/BuyCoach.h"
#include "economy/CheckIfCommercialsOff.h"
#include "economy/EconomyUi.h"
#include "economy/Gloves_Store.h"
#include "economy/GlobalAbillityPoints.h"
#include "economy/GlobalPermanentBoost.h"
#include "economy/GlobalTrainingTickets.h"
#include "economy/Hair_Store.h"
#include "economy/MyRewardShop.h"
#include "economy/PermanentBoost.h"
#include "economy/ShowAdSrc.h"
#include "economy/Shorts_Store.h"
#include "economy/Tattoo_Store.h"
#include "economy/TicketScript.h"
#include "fighters/Fighting_Styles.h"
#include "fighters/TransformDeepChildExtension.h"
#include "fighters/FighterVisualBuilder.h"
#include "framework/MainButtonPanel.h"
#include "framework/VideoIcon.h"
#include "modes/ButtonSound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UI.h"
#include "scenes/FaceOffParts.h"
#include "scenes/MenuParts.h"
#include "scenes/StoreParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace menu = scenes::menu;

// One tab of the left column. The panel must not be null, since the buttons of the other tabs call
// SetActive on it. A null store means that the button switches the panel on directly, as it does
// for the coaches.
struct Tab {
    const char* object;
    const char* label;
    GameObject* panel;
    engine::Component* store;  // its Activate_Visual_Store
};

// Makes a button wired to give the click sound and to call one method of the target. The method is
// passed as a string, so the compiler does not check it: renaming a component's method means
// changing the matching string in this file too.
engine::Button* bound(const std::string& name, GameObject* parent, const std::string& label,
                      Vector2 pos, Vector2 size, modes::ButtonSound* click,
                      engine::Component* target, const char* method) {
    engine::Button* b = menu::button(name, parent, label, pos, size);
    b->onClick.addPersistentCall(click, "PressedBtnSound");
    b->onClick.addPersistentCall(target, method);
    return b;
}

// A pack panel's visual part: title, count and price texts, browse and buy buttons.
struct PackView {
    // Made inactive by packView. The caller copies the three pointers into the store's own fields,
    // whose names differ from one store type to the next.
    GameObject* panel;
    engine::Text* count;
    engine::Text* price;
};

// Lays out a pack panel around its centre, with the browse buttons at x -420 and 420 and the buy
// button below the price. The panel holds just the widgets; the three named methods are those of
// the store component, which lives on another object.
template <class Panel>
PackView packView(GameObject* canvas, const char* name, const char* title, const char* currency,
                  modes::ButtonSound* click, Panel* store, const char* left, const char* right,
                  const char* buy) {
    GameObject* panel = menu::ui(name, canvas, {200, 40}, {1100, 700}, false);
    panel->addComponent<engine::Image>()->setColor(engine::Color(0.08f, 0.09f, 0.12f, 0.92f));
    menu::text("Title", panel, title, {0, 280}, {900, 80}, 52);
    PackView v{panel, menu::text("Count", panel, "X", {0, 90}, {500, 120}, 96),
               menu::text("Price", panel, "", {0, -40}, {500, 70}, 48)};
    menu::text("Currency", panel, currency, {0, -100}, {400, 50}, 30);
    bound("Left", panel, "<", {-420, 40}, {120, 120}, click, store, left);
    bound("Right", panel, ">", {420, 40}, {120, 120}, click, store, right);
    bound("Buy", panel, "购买", {0, -230}, {360, 110}, click, store, buy);
    return v;
}

// The store component sits on an object of its own, next to its success sound and apart from the
// panel. Hiding the panel therefore leaves the store active, so a tab can still call
// Activate_Visual_Store on it.
template <class Panel>
Panel* packPanel(const char* name) {
    GameObject* go = menu::make(name);
    auto* panel = go->addComponent<Panel>();
    store::successSound(*go);
    return panel;
}

// The model the cosmetic stores dress: a plain body on the stage, posing.
GameObject* previewModel(GameObject* holder) {
    // When the prefab does not load, the result is null and build() carries on with null parts, so
    // the rest of the store is still built.
    auto* visual = engine::Resources::Load<GameObject>("PrefabMeshes/Base");
    if (!visual) return nullptr;
    GameObject* body = engine::Engine::current().instantiate(*visual, holder->transform());
    // Zero offset and unit scale leave place and size to the holder, which build() moves and
    // scales after this call.
    body->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    body->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    if (auto* animator = body->getComponent<engine::Animator>()) {
        // The controller is assigned before the animator is enabled, so that enabling finds it
        // already in place.
        animator->setRuntimeAnimatorController(
            engine::Resources::Load<engine::AnimatorController>("SelectionAnimP1"));
        animator->setEnabled(true);
    }
    return body;
}

// Builds one cosmetic store with its panel and hands back both, the store as the result and the
// panel through panelOut. The fields filled here have the same names in the four store types used.
// The panel field and the part to dress are named differently in each type, so build() sets those
// after the call.
template <class Store>
Store* cosmeticStore(const char* name, GameObject* canvas, const char* title,
                     modes::ButtonSound* click, const store::Wallet& w, GameObject* beep,
                     const char* left, const char* right, const char* buy, GameObject*& panelOut) {
    GameObject* go = menu::make(name);
    store::successSound(*go);
    // Its lists fill in Awake, at the end of the load.
    auto* s = go->addComponent<Store>();
    GameObject* panel = menu::ui(std::string(name) + "_Panel", canvas, {420, -40}, {640, 560}, false);
    panel->addComponent<engine::Image>()->setColor(engine::Color(0.08f, 0.09f, 0.12f, 0.85f));
    menu::text("Title", panel, title, {0, 220}, {560, 70}, 48);
    // Prices and buttons hang under one object, so a single switch hides them together. The
    // sold-out notice below is centred on the same spot and starts inactive; the two are meant to
    // be seen one at a time, which is why the store gets them in separate lists, Hide and Show.
    GameObject* offer = menu::ui("Offer", panel, {0, -20}, {640, 400});
    // The gold and the silver price share one position and both start empty. They would overlap if
    // both held text while active.
    s->Short_Price_Text_Gold = menu::text("GoldPrice", offer, "", {0, 80}, {400, 70}, 48);
    s->Short_Price_Text_Silver = menu::text("SilverPrice", offer, "", {0, 80}, {400, 70}, 48);
    bound("Left", offer, "<", {-250, 80}, {100, 100}, click, s, left);
    bound("Right", offer, ">", {250, 80}, {100, 100}, click, s, right);
    bound("Buy", offer, "购买", {0, -110}, {320, 100}, click, s, buy);
    GameObject* soldOut = menu::ui("SoldOut", panel, {0, -20}, {560, 200}, false);
    menu::text("Text", soldOut, "已售罄", {0, 0}, {560, 100}, 60);
    s->Hide.emplace_back(offer);
    s->Show.emplace_back(soldOut);
    s->Gold_GO = w.gold;
    s->Global_Silver = w.silver;
    s->BeepSoundGO = beep;
    panelOut = panel;
    return s;
}

// The order matters. Balances and counters come first because the stores take pointers to them,
// the preview model comes before the cosmetic stores that dress its parts, and the tab buttons
// come after the last store because each one needs the panels of all the others.
void build() {
    // The development aid that fills the balances (only with --dev), before the displays read them.
    menu::make("AddGold")->addComponent<economy::AddGold>();
    faceoff::Stage stage = faceoff::stage();
    menu::menuMusic(true);
    store::advertService();
    modes::ButtonSound* click = menu::buttonSound();
    GameObject* beep = store::beepSound();

    GameObject* canvas = menu::canvas();
    menu::text("Title", canvas, "商店", {-560, 470}, {500, 90}, 64);
    const store::Wallet w = store::wallet(canvas);
    // The counters the panels refresh.
    GameObject* counters = menu::ui("Counters", canvas, {560, 400}, {760, 60});
    // Places a label and its value around x, 120 apart, and returns the value's object so that the
    // caller can add the display component to it. With x = -280 the label is centred at -350 and
    // the value at -230.
    auto counter = [&](const char* name, const char* label, float x) {
        menu::text(std::string(name) + "Label", counters, label, {x - 70, 0}, {140, 50}, 26);
        return menu::text(name, counters, "0", {x + 50, 0}, {110, 50}, 26)->gameObject();
    };
    GameObject* abilities = counter("AbillityPoints", "能力点", -280);
    abilities->addComponent<economy::GlobalAbillityPoints>();
    GameObject* permanent = counter("PermanentBoosts", "永久增益", -40);
    permanent->addComponent<economy::GlobalPermanentBoost>();
    GameObject* boosts = counter("Boosts", "增益", 200);
    boosts->addComponent<economy::Boosts>();

    // Filled in the order of the sections below, which is also the order of the buttons from top
    // to bottom.
    std::vector<Tab> tabs;

    // --- pack panels ---------------------------------------------------------------------
    auto* ap = packPanel<economy::Abilities_Store>("Abilities_Store");
    PackView apv = packView(canvas, "AbillityPointss_GO", "能力点", "金币", click, ap,
                            "SwipeLeftAbillityPointss", "SwipeRightAbillityPointss",
                            "BuyThisAbillityPoints");
    ap->AbillityPointss_GO = apv.panel;
    ap->AbillityPoints_Count_Text = apv.count;
    ap->AbillityPoints_Price_Text = apv.price;
    ap->GlobalAbilitesGO = abilities;
    // With a store as the last member, the tab button opens this panel through
    // Activate_Visual_Store and adds no SetActive 1 of its own.
    tabs.push_back({"AbilitiesTab", "能力点", apv.panel, ap});

    auto* tk = packPanel<economy::TicketScript>("TicketScript");
    PackView tkv = packView(canvas, "Tickets_GO", "训练券", "银币", click, tk, "SwipeLeftTickets",
                            "SwipeRightTickets", "BuyThisTicket");
    tk->Tickets_GO = tkv.panel;
    tk->Ticket_Count_Text = tkv.count;
    tk->Ticket_Price_Text = tkv.price;
    tabs.push_back({"TicketsTab", "训练券", tkv.panel, tk});

    auto* bs = packPanel<economy::Boost_Script_Store>("Boost_Script_Store");
    PackView bsv = packView(canvas, "Boosts_GO", "增益", "银币", click, bs, "SwipeLeftBoosts",
                            "SwipeRightBoosts", "BuyThisBoost");
    bs->Boosts_GO = bsv.panel;
    bs->Boost_Count_Text = bsv.count;
    bs->Boost_Price_Text = bsv.price;
    bs->Global_BoostGO = boosts;
    tabs.push_back({"BoostsTab", "增益", bsv.panel, bs});

    auto* pb = packPanel<economy::PermanentBoost>("PermanentBoost");
    PackView pbv = packView(canvas, "PermanentBoosts_GO", "永久增益", "金币", click, pb,
                            "SwipeLeftPermanentBoosts", "SwipeRightPermanentBoosts",
                            "BuyThisPermanentBoost");
    pb->PermanentBoosts_GO = pbv.panel;
    pb->PermanentBoost_Count_Text = pbv.count;
    pb->PermanentBoost_Price_Text = pbv.price;
    pb->GlobalPermanentBoostGO = permanent;
    tabs.push_back({"PermanentBoostsTab", "永久增益", pbv.panel, pb});

    // The authored lists, copied from the content pack.
    if (auto* a = engine::Resources::Load<economy::Abilities_Store>("StorePacks/Abilities_Store")) {
        ap->AbillityPoints_Prices = a->AbillityPoints_Prices;
        ap->AbillityPointss = a->AbillityPointss;
    }
    if (auto* a = engine::Resources::Load<economy::TicketScript>("StorePacks/TicketScript")) {
        tk->Ticket_Prices = a->Ticket_Prices;
        tk->Tickets = a->Tickets;
    }
    if (auto* a = engine::Resources::Load<economy::Boost_Script_Store>("StorePacks/Boost_Script_Store")) {
        bs->Boost_Prices = a->Boost_Prices;
        bs->Boosts = a->Boosts;
    }
    if (auto* a = engine::Resources::Load<economy::PermanentBoost>("StorePacks/PermanentBoost")) {
        pb->PermanentBoost_Prices = a->PermanentBoost_Prices;
        pb->PermanentBoosts = a->PermanentBoosts;
    }
    // The four pack stores share one pair of balance objects and one beep object, so a purchase in
    // one of them concerns the same displays as in the others.
    ap->Gold_GO = w.gold;
    ap->Global_Silver = w.silver;
    ap->BeepSoundGO = beep;
    tk->Gold_GO = w.gold;
    tk->Global_Silver = w.silver;
    tk->BeepSoundGO = beep;
    bs->Gold_GO = w.gold;
    bs->Global_Silver = w.silver;
    bs->BeepSoundGO = beep;
    pb->Gold_GO = w.gold;
    pb->Global_Silver = w.silver;
    pb->BeepSoundGO = beep;

    // --- coach panel -----------------------------------------------------------------------
    GameObject* coachGO = menu::make("BuyCoach");
    store::successSound(*coachGO);
    auto* coach = coachGO->addComponent<economy::BuyCoach>();
    GameObject* coachPanel = menu::ui("Coaches_GO", canvas, {200, 0}, {1100, 740}, false);
    coachPanel->addComponent<engine::Image>()->setColor(engine::Color(0.08f, 0.09f, 0.12f, 0.92f));
    menu::text("Title", coachPanel, "教练", {0, 340}, {900, 70}, 48);
    // Counts the styles that are on sale, not the styles loaded.
    int row = 0;
    for (fighters::Fighting_Styles* style :
         engine::Resources::LoadAll<fighters::Fighting_Styles>("Styles")) {
        // The skip has to come before the counter is raised. With prices 0, 500 and 800 the first
        // style is passed over, the second gets i = 0 and the third i = 1, so neither the grid nor
        // the lists have a gap.
        if (style->SilverPrice <= 0) continue;  // the free styles have no coach to sell
        const int i = row++;
        // Two columns, filled left to right and then downwards. For i = 5 the odd index gives x =
        // 270, and i / 2 = 2 gives y = 250 - 200 = 50. The sixth row is at y = -250, so twelve
        // offers stay within the panel's height of 740; a seventh row at -350 would reach past its
        // lower edge.
        const float x = i % 2 == 0 ? -270.0f : 270.0f;
        const float y = 250.0f - static_cast<float>(i / 2) * 100.0f;
        GameObject* line = menu::ui("Coach" + std::to_string(i), coachPanel, {x, y}, {520, 90});
        menu::text("Name", line, style->gameObject()->name(), {-110, 0}, {300, 60}, 28);
        // Although the field is called SilverPrice, the offer is labelled in gold, and the coach
        // component is given the gold balance below.
        engine::Button* offer =
            menu::button("Offer", line, std::to_string(style->SilverPrice) + " 金币", {150, 0},
                         {200, 76});
        offer->onClick.addPersistentCall(click, "PressedBtnSound");
        // The index travels with the click as the argument of Buy_Coach_Store. It is the reason
        // these calls are added by hand, since bound() takes no argument for the method.
        offer->onClick.addPersistentCall(coach, "Buy_Coach_Store", i);
        // Lies exactly where the offer button is and starts inactive, so it can take the button's
        // place once the coach is owned.
        GameObject* owned = menu::ui("Owned", line, {150, 0}, {200, 76}, false);
        menu::text("Text", owned, "已拥有", {0, 0}, {200, 60}, 30);
        // The three lists run in parallel: entry i of each belongs to the same coach, and i is
        // also what the offer button passes. Append to all three or to none, or the later buttons
        // would point at the wrong coach.
        coach->AllSyles.emplace_back(style->gameObject());
        coach->Coaches.emplace_back(offer->gameObject());
        coach->OwnedText.emplace_back(owned);
    }
    coach->GlobalGoldGO = w.gold;
    coach->BeepSoundGO = beep;
    // No store is given, so the tab shows this panel with a plain SetActive 1.
    tabs.push_back({"CoachesTab", "教练", coachPanel, nullptr});

    // --- cosmetic stores -------------------------------------------------------------------
    GameObject* model = previewModel(stage.player1);
    // The holder's scale of 900 makes one model unit 900 stage units, so -0.9f * 900.0f moves the
    // model 0.9 of its own units to the left, to x = -810. Change the scale and this factor
    // together to keep the model's relative place.
    stage.player1->transform()->setLocalPosition(engine::Vector3(-0.9f * 900.0f, 0, 0));
    stage.player1->transform()->setLocalScale(engine::Vector3(900, 900, 900));
    engine::Transform* mesh =
        model ? fighters::TransformDeepChildExtension::FindDeepChild(model->transform(), "Mesh")
              : nullptr;
    engine::Transform* shorts =
        model ? fighters::TransformDeepChildExtension::FindDeepChild(model->transform(), "Shorts")
              : nullptr;
    engine::Transform* head = model ? fighters::TransformDeepChildExtension::FindDeepChild(
                                          model->transform(), fighters::visual::kHeadBone)
                                    : nullptr;
    auto* bodyRenderer = mesh ? mesh->gameObject()->getComponent<engine::Renderer>() : nullptr;
    // The gloves on show: a renderer of their own whose first material is the gloves'.
    GameObject* glovesGO = menu::make("GlovesMesh", stage.player1);
    auto* gloves = glovesGO->addComponent<engine::MeshRenderer>();
    // The body's second material, index 1, becomes the single material of this renderer, where it
    // has index 0. Without a body renderer, or with fewer than two materials, the gloves renderer
    // stays as it was created.
    if (bodyRenderer && bodyRenderer->sharedMaterials().size() > 1)
        gloves->setSharedMaterials({bodyRenderer->sharedMaterials()[1]});

    // One variable serves the four calls below, and each call overwrites it. Store the panel in
    // the component's field and in the tab list before making the next store, or two tabs would
    // share a panel.
    GameObject* panel = nullptr;
    auto* tattoo = cosmeticStore<economy::Tattoo_Store>("Tattoo_Store", canvas, "纹身", click, w,
                                                        beep, "SwipeLeftTattoo",
                                                        "SwipeRightTattoo", "BuyThisTattoo", panel);
    tattoo->Tattoo_GO = panel;
    // The tattoo store works on the body's own renderer, while the glove store gets the separate
    // one made above.
    tattoo->TattooMesh = bodyRenderer;
    tabs.push_back({"TattooTab", "纹身", panel, tattoo});
    auto* glove = cosmeticStore<economy::Gloves_Store>("Gloves_Store", canvas, "拳套", click, w,
                                                       beep, "SwipeLeftGloves", "SwipeRightGloves",
                                                       "BuyThisGloves", panel);
    glove->Gloves_GO = panel;
    glove->GlovesMesh = gloves;
    tabs.push_back({"GlovesTab", "拳套", panel, glove});
    auto* hair = cosmeticStore<economy::Hair_Store>("Hair_Store", canvas, "发型", click, w, beep,
                                                    "SwipeLeftHairs", "SwipeRightHairs",
                                                    "BuyThisHair", panel);
    hair->Hairs_GO = panel;
    // The hair store gets a bone's transform instead of a renderer, unlike the other three
    // cosmetic stores.
    hair->HeadPlayer1Bone = head;
    tabs.push_back({"HairsTab", "发型", panel, hair});
    auto* shortsStore = cosmeticStore<economy::Shorts_Store>(
        "Shorts_Store", canvas, "短裤", click, w, beep, "SwipeLeftShorts", "SwipeRightShorts",
        "BuyThisShort", panel);
    shortsStore->Shorts_GO = panel;
    shortsStore->ShortsMesh = shorts ? shorts->gameObject()->getComponent<engine::Renderer>() : nullptr;
    tabs.push_back({"ShortsTab", "短裤", panel, shortsStore});

    // --- tabs: each shows its panel and hides the others -----------------------------------
    GameObject* tabColumn = menu::ui("Tabs", canvas, {-800, -20}, {280, 860});
    // Nine tabs, 92 apart, run from y = 360 down to 360 - 8 * 92 = -376, inside the column's half
    // height of 430. A tenth would be centred at -468, below the column's lower edge.
    for (size_t i = 0; i < tabs.size(); ++i) {
        engine::Button* b = menu::button(tabs[i].object, tabColumn, tabs[i].label,
                                         {0, 360 - static_cast<float>(i) * 92}, {260, 80});
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        // Each button gets one hiding call for every other panel, eight with nine tabs. Its own
        // panel is left out, so pressing the tab already on show does not hide it. The 0 is the
        // argument of SetActive.
        for (size_t j = 0; j < tabs.size(); ++j)
            if (j != i) b->onClick.addPersistentCall(tabs[j].panel, "SetActive", 0);
        // The panels are created inactive and build() opens none of them; the last call of a tab
        // button does that, either through the store or directly.
        if (tabs[i].store)
            b->onClick.addPersistentCall(tabs[i].store, "Activate_Visual_Store");
        else
            b->onClick.addPersistentCall(tabs[i].panel, "SetActive", 1);
    }

    // --- the reward video and the service buttons ------------------------------------------
    GameObject* shopGO = menu::ui("MyRewardShop", canvas, {-360, -470}, {900, 100});
    auto* shop = shopGO->addComponent<economy::MyRewardShop>();
    // This component takes the Text components, while the stores take the objects that carry them.
    // Both lead to the same two displays at the top.
    shop->GlobalTextGO = w.gold->getComponent<engine::Text>();
    shop->GlobalTextCoins = w.silver->getComponent<engine::Text>();
    shop->DebugLogText = menu::text("DebugLog", shopGO, "", {0, 70}, {600, 40}, 22);
    GameObject* thanks = menu::ui("ThankYouBorder", canvas, {0, 0}, {800, 300}, false);
    thanks->addComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.3f, 0.1f, 0.95f));
    menu::text("Text", thanks, "谢谢! 已关闭广告", {0, 40}, {700, 80}, 48);
    engine::Button* close = menu::button("CloseBtn", thanks, "关闭", {0, -90}, {240, 80});
    // Closes the notice without a script of its own. The notice starts inactive, and the reward
    // shop holds the pointer to it.
    close->onClick.addPersistentCall(thanks, "SetActive", 0);
    shop->ThankYouBorderGO = thanks;
    // The video offer leaves once adverts are off.
    engine::Button* video = bound("AddGoldBtn", shopGO, "看视频 +10000", {-250, 0}, {380, 90},
                                  click, shop, "OnClickAddGold");
    video->gameObject()->addComponent<economy::CheckIfCommercialsOff>();
    // A child of the video button, so it disappears together with the button.
    GameObject* icon = menu::ui("VideoIcon", video->gameObject(), {-160, 0}, {50, 50});
    icon->addComponent<engine::Image>()->setColor(engine::Color(1, 0.8f, 0.2f, 1));
    icon->addComponent<Tarnwell::VideoIcon>();
    bound("PrivacyBtn", shopGO, "隐私政策", {50, 0}, {200, 80}, click, shop, "OnClickYinsi");
    bound("KefuBtn", shopGO, "客服", {270, 0}, {200, 80}, click, shop, "OnClickKefu");

    GameObject* service = menu::ui("MainButtonPanel", canvas, {500, -470}, {760, 90});
    auto* panelButtons = service->addComponent<Tarnwell::MainButtonPanel>();
    // The two buttons are just handed to the component; no click call is added for them here.
    panelButtons->MoreGameBtn = menu::button("MoreGameBtn", service, "更多游戏", {-120, 0}, {220, 80});
    panelButtons->LogoutBtn = menu::button("LogoutBtn", service, "清除数据", {120, 0}, {220, 80});

    // An interstitial each time the store opens.
    menu::make("StoreAd")->addComponent<economy::ShowAdSrc>();

    economy::ui::CreateTipsMgr();  // the not-enough-money tip, when the menu has not made it yet
    // Created before the covers, because loaderCovers takes the loader that this call returns.
    modes::LoadLevel* back = faceoff::backButton(canvas, click, true, "MainMenu");
    faceoff::loaderCovers(canvas, {back});
}

// The constructor registers build() under the store's name and index during static initialization.
engine::SceneRegistration reg(kStore, kStoreIndex, build);

}  // namespace

// Gives other files a way to call build(), which has internal linkage.
void BuildStore() { build(); }

}  // namespace scenes
