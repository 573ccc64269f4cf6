/*
 * Sorts the owned fighters into three class lists, previews one of them and lets the player swipe
 * through a class. Changes of fighter go through CreatePlayer1, which fills the texts, replaces
 * the body and keeps the fighter in Script_Prefab_Player1 for the boosts and the stored settings.
 * WeightClass_Counter picks the list and Player1Counter the place in it; that one place is shared
 * by the three classes. openView and Select_New_CareerFighter switch CareerSelectionGO on and off,
 * and its active state tells CreatePlayer1 which pose and scale to use.
 */
#include "modes/Career.h"

#include "economy/Boosts.h"
#include "economy/FighterBoosts.h"
#include "fighters/FighterStats.h"
#include "fighters/LoadCustomPlayers.h"
#include "modes/CareerFiles.h"
#include "modes/CareerStageSwiping.h"
#include "fighters/SelectionPreview.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {

namespace Settings = engine::StoredSettings;
const engine::Color kTabGrey(0.5f, 0.5f, 0.5f, 1);
const engine::Color kTabWhite(1, 1, 1, 1);

// Null in gives null out, so a list entry whose object is gone can be passed straight in.
fighters::FighterStats* statsOf(engine::GameObject* go) {
    return go ? go->getComponent<fighters::FighterStats>() : nullptr;
}

}  // namespace

Career::FighterList& Career::classList(int c) {
    if (c == 1) return Middle_Weight_list;
    if (c == 2) return Heavy_Weight_list;
    return Light_Weight_list;
}

void Career::Start() {
    // Only position and rotation are copied here; CreatePlayer1 sets the scale of the holder
    // itself.
    if (PortraitPos && Player1GO) {
        PortraitPos->transform()->setPosition(Player1GO->transform()->position());
        PortraitPos->transform()->setRotation(Player1GO->transform()->rotation());
    }
    if (auto* loader = getComponent<fighters::LoadCustomPlayers>()) {
        for (const auto& instance : loader->All_MY_Avaible_CustomFighters) {
            fighters::FighterStats* s = statsOf(instance.get());
            if (!s) continue;
            // Has to run before WeightClassString is read. A fighter whose class is none of the
            // three names below enters no list and cannot be swiped to.
            s->Weight_Classes();
            if (s->WeightClassString == "Lightweight") Light_Weight_list.push_back(instance);
            if (s->WeightClassString == "Middleweight") Middle_Weight_list.push_back(instance);
            if (s->WeightClassString == "Heavyweight") Heavy_Weight_list.push_back(instance);
        }
    }
    // Comes last because it searches the class lists filled above.
    LoadNewFighter();
}

void Career::LoadNewFighter() {
    std::string F = Settings::GetString("Current_Career_Fighter");
    // With no fighter chosen yet the first career fighter is stored as well as used, so later
    // reads of the setting find the same name.
    if (F.empty()) {
        F = career::kFirstCareerFighter;
        Settings::SetString("Current_Career_Fighter", F);
    }
    auto* tmpl = engine::Resources::Load<fighters::FighterStats>("Fighters/" + F);
    // A stored name without a template falls back to the first career fighter, and the setting is
    // overwritten with it. If that template is missing too, the method ends before the board
    // flags, tab and portrait are touched.
    if (!tmpl) {
        engine::Log::Warning("Career: the career fighter \"" + F +
                             "\" has no template; the career of " + career::kFirstCareerFighter +
                             " is shown");
        F = career::kFirstCareerFighter;
        Settings::SetString("Current_Career_Fighter", F);
        tmpl = engine::Resources::Load<fighters::FighterStats>("Fighters/" + F);
        if (!tmpl) return;
    }
    // Weight_Classes writes its results into the object it is called on, so it runs on a copy and
    // the loaded template stays unchanged.
    fighters::FighterStats classOf = *tmpl;
    classOf.Weight_Classes();
    const int c = static_cast<int>(classOf.weightclass);
    if (auto* board = getComponent<CareerStageSwiping>()) {
        board->LightWeightBool = c == 0;
        board->MiddleWeightBool = c == 1;
        board->HeavyWeightBool = c == 2;
    }
    // The tab list comes from the editor and may be shorter than three or have empty entries,
    // hence the range and null checks before the index is used.
    if (c >= 0 && c < static_cast<int>(WeightClassImage_list.size()) && WeightClassImage_list[c])
        WeightClassImage_list[static_cast<size_t>(c)]->setColor(kTabWhite);
    bool shown = false;
    for (const auto& instance : classList(c)) {
        fighters::FighterStats* s = statsOf(instance.get());
        // The portrait uses the owned instance, not the template loaded above. The loop runs on
        // after a match, so of two entries with the same Name the later one stays shown.
        if (s && s->Name == F) {
            CreatePlayer1(instance.get(), Player1GO.get());
            shown = true;
        }
    }
    if (!shown)
        engine::Log::Warning("Career: the career fighter \"" + F +
                             "\" is not among the owned fighters; no portrait is shown");
}

// Shows List_Player in the texts and as a body under Player_GO. Without fighter stats it warns and
// returns early, leaving the previous fighter in place. It also stores the name as "Player1", so a
// preview already changes that setting.
void Career::CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO) {
    fighters::FighterStats* f = statsOf(List_Player);
    if (!f) {
        engine::Log::Warning("Career: nothing to preview");
        return;
    }
    Script_Prefab_Player1 = f;
    SelectionPreview::SetText(Player1Country2, f->CountryName);
    // Called first because FightinStyle_String is read on the next line.
    f->Fighting_Style();
    SelectionPreview::SetText(Player1Style, f->FightinStyle_String);
    if (Player1Name) {
        Player1Name->setText(f->ShownName);
        SelectionPreview::SetText(Player1Name2, f->ShownName);
    }
    if (Player1SurName) {
        Player1SurName->setText(f->Surname);
        SelectionPreview::SetText(Player1SurName2, f->Surname);
    }
    // The permanent boosts are looked up once by Name, and the same number p is applied to each
    // attribute and to the total.
    const int p = economy::PermanentBoostsOf(f->Name);
    auto boosted = [p](float v) { return economy::PreviewBoosted(v, p); };
    SelectionPreview::SetText(Player1Health, SelectionPreview::Whole(boosted(f->Health)));
    SelectionPreview::SetText(Player1Stamina, SelectionPreview::Whole(boosted(f->Stamina)));
    SelectionPreview::SetText(Player1Power, SelectionPreview::Whole(boosted(f->Power)));
    SelectionPreview::SetText(Player1Defence, SelectionPreview::Whole(boosted(f->Defense)));
    SelectionPreview::SetText(Player1Speed, SelectionPreview::Whole(boosted(f->Speed)));
    // The raw attributes are summed first and the boost is applied to the sum, not to the five
    // boosted values.
    const float t = f->Health + f->Stamina + f->Power + f->Defense + f->Speed;
    const std::string total = SelectionPreview::Whole(boosted(t));
    SelectionPreview::SetText(Player1TotalStrength, total);
    SelectionPreview::SetText(Player1TotalStrength2, total);
    SelectionPreview::SetSprite(Player1FlagImage, "Flags/" + f->CountryName);
    f->Weight_Classes();

    // PreviousPlayer1GO is passed in as the body to replace; the code below then poses and scales
    // the body it finds in that handle.
    SelectionPreview::ReplaceBody(PreviousPlayer1GO, Player_GO, *f,
                                  fighters::AppearanceVariant::Career, "PoseAnimator");
    Settings::SetString("Player1", f->Name);

    // The picker view and the portrait share this method. An active CareerSelectionGO means the
    // view: holder scale 1.5, idle animation and root motion; otherwise scale 1, the pose
    // animation and no root motion.
    const bool view = CareerSelectionGO && CareerSelectionGO->activeInHierarchy();
    if (Player_GO) {
        const float h = view ? 1.5f : 1.0f;
        Player_GO->transform()->setLocalScale(engine::Vector3(h, h, h));
    }
    if (engine::GameObject* body = PreviousPlayer1GO.get()) {
        // The body is scaled with the aspect ratio: 1920 x 1080 gives 1.778 x 5.625 = 10, and 1024
        // x 768 gives 7.5. A height of zero would divide by zero, so it takes the 16:9 value, 10.
        const int sh = engine::Screen::height();
        const float b = sh > 0 ? static_cast<float>(engine::Screen::width()) /
                                     static_cast<float>(sh) * 5.625f
                               : 10.0f;
        body->transform()->setLocalScale(engine::Vector3(b, b, b));
        if (auto* a = body->getComponent<engine::Animator>()) {
            a->Play(view ? "KB_Idle_1" : "PoseAnimation");
            a->setApplyRootMotion(view);
        }
    }
}

// Whitens the tab with index white and greys the others. No tab has index -1, so passing -1 greys
// them all.
void Career::setTabs(int white) {
    for (size_t i = 0; i < WeightClassImage_list.size(); ++i)
        if (WeightClassImage_list[i])
            WeightClassImage_list[i]->setColor(static_cast<int>(i) == white ? kTabWhite : kTabGrey);
}

// Moves the fighter's holder to a marker, taking over its scale too. A later CreatePlayer1
// replaces that scale with 1.5 or 1.
void Career::placeHolder(const engine::Handle<engine::GameObject>& at) {
    if (!at || !Player1GO) return;
    engine::Transform* t = Player1GO->transform();
    t->setPosition(at->transform()->position());
    t->setRotation(at->transform()->rotation());
    t->setLocalScale(at->transform()->localScale());
}

// Opens the picker on the class in WeightClass_Counter. CareerSelectionGO must be active before
// the closing swipe, because CreatePlayer1 reads it to choose the view's pose and scale. That
// swipe moves Player1Counter on by one before it shows a fighter.
void Career::openView() {
    if (auto* board = getComponent<CareerStageSwiping>()) {
        board->LightWeightBool = WeightClass_Counter == 0;
        board->MiddleWeightBool = WeightClass_Counter == 1;
        board->HeavyWeightBool = WeightClass_Counter == 2;
    }
    setTabs(-1);
    if (BtnLeftSwipe) BtnLeftSwipe->setActive(true);
    if (BtnRightSwipe) BtnRightSwipe->setActive(true);
    if (CareerSelectionGO) CareerSelectionGO->setActive(true);
    placeHolder(SelectionPos);
    if (engine::GameObject* body = PreviousPlayer1GO.get()) {
        if (auto* a = body->getComponent<engine::Animator>()) {
            // For heavyweights root motion on the current body is switched on a quarter of a
            // second later; the other classes get it at once.
            if (WeightClass_Counter == 2)
                startSequence(DelayRootMotion(), "DelayRootMotion");
            else
                a->setApplyRootMotion(true);
            a->Play("KB_Idle_1");
        }
    }
    if (Canvas_GO && Main_CamGO)
        if (auto* c = Canvas_GO->getComponent<engine::Canvas>())
            c->setWorldCamera(Main_CamGO->getComponent<engine::Camera>());
    setTabs(WeightClass_Counter);
    Player1SwipeR();
}

// The body is looked up after the wait, not before, since a swipe may have replaced it meanwhile;
// with no body left nothing happens.
engine::Sequence Career::DelayRootMotion() {
    co_await engine::WaitForSeconds{0.25f};
    if (engine::GameObject* body = PreviousPlayer1GO.get())
        if (auto* a = body->getComponent<engine::Animator>()) a->setApplyRootMotion(true);
}

void Career::ShowCurrentFighter() { openView(); }

// Accepts 0 to 2. Another number is logged and leaves both the class and the view as they were.
void Career::ChangeWeightClass(int WeightClassInt) {
    if (WeightClassInt < 0 || WeightClassInt > 2) {
        engine::Log::Warning("Career: no weight class " + std::to_string(WeightClassInt));
        return;
    }
    WeightClass_Counter = WeightClassInt;
    openView();
}

// Steps forward in the list of class c and wraps round. In a list of three, place 2 becomes 3 and
// then 0; a place of 5 left over from a longer class also ends at 0. An empty list returns before
// the counter moves.
void Career::Check_WeightClass_Right(int c) {
    FighterList& list = classList(c);
    if (list.empty()) {
        engine::Log::Warning("Career: no owned fighter in weight class " + std::to_string(c));
        return;
    }
    ++Player1Counter;
    if (Player1Counter >= static_cast<int>(list.size()) || Player1Counter < 0) Player1Counter = 0;
    CreatePlayer1(list[static_cast<size_t>(Player1Counter)].get(), Player1GO.get());
}

// Steps back and wraps to the end: in a list of three, place 0 becomes -1 and then 2, and a
// left-over 5 becomes 4 and then 2.
void Career::Check_WeightClass_Left(int c) {
    FighterList& list = classList(c);
    if (list.empty()) {
        engine::Log::Warning("Career: no owned fighter in weight class " + std::to_string(c));
        return;
    }
    --Player1Counter;
    if (Player1Counter < 0 || Player1Counter >= static_cast<int>(list.size()))
        Player1Counter = static_cast<int>(list.size()) - 1;
    CreatePlayer1(list[static_cast<size_t>(Player1Counter)].get(), Player1GO.get());
}

// The fighter is handed over before the calculation, so the boosts are worked out for the one now
// previewed.
void Career::refreshBoosts() {
    if (!RecalcBoosts) return;
    if (auto* boosts = RecalcBoosts->getComponent<economy::Boosts>()) {
        boosts->Script_Prefab_Player1 = Script_Prefab_Player1;
        boosts->CalcAndShow_Boosts();
    }
}

// When the class has no owned fighter the step changes nothing, and the rest runs for the fighter
// previewed before. With none at all it stops before storing anything.
void Career::Player1SwipeR() {
    Check_WeightClass_Right(WeightClass_Counter);
    refreshBoosts();
    if (!Script_Prefab_Player1) return;
    const std::string name = Script_Prefab_Player1->Name;
    Settings::SetString("Current_Career_Fighter", name);
    // An opponent stored for stage 0 is taken as the sign that this fighter has a ladder. The name
    // is stored before either branch, so a reloaded scene starts with the new fighter.
    if (career::Exists(career::OpponentKey(name, 0))) {
        if (auto* board = getComponent<CareerStageSwiping>()) board->Load_On_Start();
    } else {
        engine::SceneManager::LoadScene("Career");
    }
}

void Career::Player1SwipeL() {
    Check_WeightClass_Left(WeightClass_Counter);
    if (!Script_Prefab_Player1) return;
    Settings::SetString("Current_Career_Fighter", Script_Prefab_Player1->Name);
    refreshBoosts();
    // The board loads last, after the new career fighter has been stored.
    if (auto* board = getComponent<CareerStageSwiping>()) board->Load_On_Start();
}

// Closes the picker and undoes openView's set-up: the holder returns to the portrait marker, the
// view is hidden and the body goes back to its pose without root motion. The fighter itself is not
// rebuilt or changed.
void Career::Select_New_CareerFighter() {
    if (Canvas_GO)
        if (auto* c = Canvas_GO->getComponent<engine::Canvas>()) c->setWorldCamera(nullptr);
    placeHolder(PortraitPos);
    if (CareerSelectionGO) CareerSelectionGO->setActive(false);
    if (engine::GameObject* body = PreviousPlayer1GO.get())
        if (auto* a = body->getComponent<engine::Animator>()) {
            a->Play("PoseAnimation");
            a->setApplyRootMotion(false);
        }
}

// Null until CreatePlayer1 has accepted a fighter, so callers have to check it.
fighters::FighterStats* Career::PreviewedPlayer1() const { return Script_Prefab_Player1.get(); }

// Script_Prefab_Player1, PreviousPlayer1GO and the three class lists are left out because they are
// filled while the screen runs.
void Career::Reflect(engine::ClassBuilder<Career>& c) {
    c.field("Player1GO", &Career::Player1GO)
        .field("PortraitPos", &Career::PortraitPos)
        .field("SelectionPos", &Career::SelectionPos)
        .field("Player1Name", &Career::Player1Name)
        .field("Player1SurName", &Career::Player1SurName)
        .field("Player1Name2", &Career::Player1Name2)
        .field("Player1SurName2", &Career::Player1SurName2)
        .field("Player1Health", &Career::Player1Health)
        .field("Player1Stamina", &Career::Player1Stamina)
        .field("Player1Power", &Career::Player1Power)
        .field("Player1Defence", &Career::Player1Defence)
        .field("Player1Speed", &Career::Player1Speed)
        .field("Player1TotalStrength", &Career::Player1TotalStrength)
        .field("Player1TotalStrength2", &Career::Player1TotalStrength2)
        .field("Player1Country2", &Career::Player1Country2)
        .field("Player1Style", &Career::Player1Style)
        .field("Player1FlagImage", &Career::Player1FlagImage)
        .field("WeightClassImage_list", &Career::WeightClassImage_list)
        .field("Player1Counter", &Career::Player1Counter)
        .field("RecalcBoosts", &Career::RecalcBoosts)
        .field("CareerSelectionGO", &Career::CareerSelectionGO)
        .field("BtnLeftSwipe", &Career::BtnLeftSwipe)
        .field("BtnRightSwipe", &Career::BtnRightSwipe)
        .field("Main_CamGO", &Career::Main_CamGO)
        .field("Canvas_GO", &Career::Canvas_GO);
    c.method("LoadNewFighter", &Career::LoadNewFighter)
        .method("ShowCurrentFighter", &Career::ShowCurrentFighter)
        .method("ChangeWeightClass", &Career::ChangeWeightClass)
        .method("Player1SwipeL", &Career::Player1SwipeL)
        .method("Player1SwipeR", &Career::Player1SwipeR)
        .method("Select_New_CareerFighter", &Career::Select_New_CareerFighter)
        .method("Check_WeightClass_Left", &Career::Check_WeightClass_Left)
        .method("Check_WeightClass_Right", &Career::Check_WeightClass_Right)
        .method("DelayRootMotion", &Career::DelayRootMotion);
}

ENGINE_REGISTER(Career);

}  // namespace modes
