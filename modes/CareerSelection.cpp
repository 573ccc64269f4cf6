/*
 * Steps through the owned fighters of one weight class at a time and puts the picked one on screen
 * through career::ShowFighter. The three class lists are filled first, then the component is
 * enabled, and from then on the swipes move Player1Counter, one index shared by all three lists,
 * and hand the entry to CreatePlayer1. That method keeps the fighter in Script_Prefab_Player1 and
 * its name in the "Player1" setting. refreshBoosts works from Script_Prefab_Player1, so it has to
 * follow CreatePlayer1.
 */
#include "modes/CareerSelection.h"

#include "economy/Boosts.h"
#include "economy/FighterBoosts.h"
#include "fighters/FighterStats.h"
#include "modes/CareerFiles.h"
#include "modes/CareerPreview.h"
#include "modes/GameMode.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {
namespace Settings = engine::StoredSettings;
}

// Values other than 1 and 2 fall back to the lightweight list, so the callers need no range check
// of their own.
std::vector<engine::Handle<engine::GameObject>>& CareerSelection::list(int c) {
    if (c == 1) return Middle_Weight_list;
    if (c == 2) return Heavy_Weight_list;
    return Light_Weight_list;
}

void CareerSelection::AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats& stats) {
    AddByWeightClass(Light_Weight_list, Middle_Weight_list, Heavy_Weight_list, fighter, stats);
}

// Must come after the last AddOwnedFighter: Start indexes the class lists, and with an empty list
// it only logs a warning and shows nobody.
void CareerSelection::OwnedFightersLoaded() { setEnabled(true); }

// One step left and one step right cancel out, so the index ends where it began. With three
// fighters and the counter at 0 it goes 0, 2, 0, and the first fighter stays on screen.
void CareerSelection::Start() {
    Check_WeightClass_Left(WeightClass_Counter);
    refreshBoosts();
    Check_WeightClass_Right(WeightClass_Counter);
    refreshBoosts();
}

// Hands the current fighter to the Boosts component before asking it to calculate, since the
// calculation would otherwise run with the fighter set by the previous call.
void CareerSelection::refreshBoosts() {
    if (!RecalcBoosts) return;
    if (auto* boosts = RecalcBoosts->getComponent<economy::Boosts>()) {
        boosts->Script_Prefab_Player1 = Script_Prefab_Player1;
        boosts->CalcAndShow_Boosts();
    }
}

// An empty class leaves both the counter and the fighter on screen as they were.
void CareerSelection::Check_WeightClass_Right(int c) {
    auto& l = list(c);
    if (l.empty()) {
        engine::Log::Warning("CareerSelection: no owned fighter in weight class " +
                             std::to_string(c));
        return;
    }
    ++Player1Counter;
    // The counter may come from a longer list of another class, so anything past the end wraps to
    // 0, not only the value one beyond it.
    if (Player1Counter >= static_cast<int>(l.size()) || Player1Counter < 0) Player1Counter = 0;
    CreatePlayer1(l[static_cast<size_t>(Player1Counter)].get(), Player1GO.get());
}

void CareerSelection::Check_WeightClass_Left(int c) {
    auto& l = list(c);
    if (l.empty()) {
        engine::Log::Warning("CareerSelection: no owned fighter in weight class " +
                             std::to_string(c));
        return;
    }
    --Player1Counter;
    // Both ends wrap to the last entry: in a list of four, 0 steps to -1 and becomes 3, and a
    // counter of 9 left by another class also becomes 3.
    if (Player1Counter < 0 || Player1Counter >= static_cast<int>(l.size()))
        Player1Counter = static_cast<int>(l.size()) - 1;
    CreatePlayer1(l[static_cast<size_t>(Player1Counter)].get(), Player1GO.get());
}

void CareerSelection::Player1SwipeL() {
    Check_WeightClass_Left(WeightClass_Counter);
    refreshBoosts();
}

void CareerSelection::Player1SwipeR() {
    Check_WeightClass_Right(WeightClass_Counter);
    refreshBoosts();
}

// Changes class, then steps right within it. The counter is not reset, so leaving index 1 for a
// class of five shows index 2, while a class of two shows index 0.
void CareerSelection::SwipeL_WeightClass_player1() {
    WeightClass_Counter = WeightClass_Counter <= 0 ? 2 : WeightClass_Counter - 1;
    Player1SwipeR();
}

void CareerSelection::SwipeR_WeightClass_player1() {
    WeightClass_Counter = WeightClass_Counter >= 2 ? 0 : WeightClass_Counter + 1;
    Player1SwipeR();
}

void CareerSelection::CheckGameMode(std::string mode) {
    if (mode == GameMode::QuickFight) {
        // Left then right leads back to index 8 when the class has at least nine fighters. With
        // five, 7 is cut to 4 and the next step wraps to 0.
        Player1Counter = 8;
        Player1SwipeL();
        Player1SwipeR();
    } else if (mode == GameMode::Career) {
        Player1SwipeL();
    } else {
        const char* file = mode == GameMode::LW_Challenge       ? "Lightweight"
                           : mode == GameMode::MW_Challenge     ? "Middleweight"
                           : mode == GameMode::HW_Challenge     ? "Heavyweight"
                           : mode == GameMode::Rumble_Challenge ? "Rumble"
                                                                : nullptr;
        // A mode outside the known ones keeps the current fighter.
        if (!file) return;
        auto name = career::ReadString(std::string("MY_Challange_") + file + ".txt?tag=Name");
        auto* t = name ? engine::Resources::Load<engine::GameObject>("Fighters/" + *name) : nullptr;
        if (!t) return;
        // The challenge fighter comes from a template and not from the class lists, so an instance
        // is made for it and Player1Counter stays untouched.
        CreatePlayer1(engine::Engine::current().instantiate(*t, nullptr), Player1GO.get());
        refreshBoosts();
    }
}

void CareerSelection::CreatePlayer1(engine::GameObject* List_Player,
                                    engine::GameObject* Player_GO) {
    auto* f = List_Player ? List_Player->getComponent<fighters::FighterStats>() : nullptr;
    // Without stats nothing below runs, so the previous fighter, its body and the stored name stay
    // consistent with each other.
    if (!f) return;
    Script_Prefab_Player1 = f;
    career::Readout r{Player1Name,    Player1SurName, Player1Power,   Player1Health,
                      Player1Speed,   Player1Stamina, Player1Defence, Player1TotalStrength,
                      Player1Country, Player1Style,   Player1WeightClassImage,
                      Player1_WeightClassImage, Player1FlagImage};
    // PreviousPlayer1GO goes in by reference because ShowFighter replaces the body it refers to;
    // it must survive from one call to the next.
    career::ShowFighter(r, *f, economy::PermanentBoostsOf(f->Name), Player_GO, PreviousPlayer1GO,
                        fighters::AppearanceVariant::CareerSelection, "SelectionAnimP1");
    if (CareerStage) {
        auto s = career::ReadInt(career::StageKey(f->Name), 0, career::kMaxStages);
        CareerStage->setText(s ? std::to_string(*s) : "1");
    }
    Settings::SetString("Player1", f->Name);
}

fighters::FighterStats* CareerSelection::PreviewedPlayer1() const { return Script_Prefab_Player1.get(); }

void CareerSelection::Reflect(engine::ClassBuilder<CareerSelection>& c) {
    // Script_Prefab_Player1, PreviousPlayer1GO and WeightClass_Counter are not registered, as they
    // are working state that the methods here maintain.
    c.field("Player1GO", &CareerSelection::Player1GO)
        .field("Player1Name", &CareerSelection::Player1Name)
        .field("Player1SurName", &CareerSelection::Player1SurName)
        .field("Player1Power", &CareerSelection::Player1Power)
        .field("Player1Health", &CareerSelection::Player1Health)
        .field("Player1Speed", &CareerSelection::Player1Speed)
        .field("Player1Stamina", &CareerSelection::Player1Stamina)
        .field("Player1Defence", &CareerSelection::Player1Defence)
        .field("Player1TotalStrength", &CareerSelection::Player1TotalStrength)
        .field("Player1Country", &CareerSelection::Player1Country)
        .field("Player1Style", &CareerSelection::Player1Style)
        .field("CareerStage", &CareerSelection::CareerStage)
        .field("Player1WeightClassImage", &CareerSelection::Player1WeightClassImage)
        .field("Player1_WeightClassImage", &CareerSelection::Player1_WeightClassImage)
        .field("Player1FlagImage", &CareerSelection::Player1FlagImage)
        .field("RecalcBoosts", &CareerSelection::RecalcBoosts)
        .field("Light_Weight_list", &CareerSelection::Light_Weight_list)
        .field("Middle_Weight_list", &CareerSelection::Middle_Weight_list)
        .field("Heavy_Weight_list", &CareerSelection::Heavy_Weight_list)
        .field("Player1Counter", &CareerSelection::Player1Counter);
    c.method("Player1SwipeL", &CareerSelection::Player1SwipeL)
        .method("Player1SwipeR", &CareerSelection::Player1SwipeR)
        .method("SwipeL_WeightClass_player1", &CareerSelection::SwipeL_WeightClass_player1)
        .method("SwipeR_WeightClass_player1", &CareerSelection::SwipeR_WeightClass_player1)
        .method("CheckGameMode", &CareerSelection::CheckGameMode)
        .method("Check_WeightClass_Left", &CareerSelection::Check_WeightClass_Left)
        .method("Check_WeightClass_Right", &CareerSelection::Check_WeightClass_Right);
}

ENGINE_REGISTER(CareerSelection);

}  // namespace modes
