/*
 * Runs the attribute-upgrade screen: it sorts the owned fighters into weight-class lists, shows
 * one of them, and turns ability points or training gains into higher attribute values. Start has
 * to run first, since it fills the lists and works out the bar scale before anything is drawn.
 * Start and the swipes both go through CreatePlayer1, which sets Script_Prefab_Player1, the live
 * stats that the display, button and training methods then read and change. Button presses go
 * through Upgrade and training through ApplyTrainingGain. Both measure against the caps of the
 * fighter's template and save the one attribute that changed.
 */
#include "economy/Abillity_Script.h"

#include <cmath>

#include "economy/GlobalAbillityPoints.h"
#include "economy/Purchase.h"
#include "fighters/AppearanceApplier.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/LoadCustomPlayers.h"
#include "fighters/SelectionPreview.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {

// The instances of the owned-fighter loader beside the screen; none without one.
std::vector<engine::Handle<engine::GameObject>> ownedFighters(const engine::Component& screen) {
    if (auto* loader = screen.getComponent<fighters::LoadCustomPlayers>())
        return loader->All_MY_Avaible_CustomFighters;
    return {};
}

using Attribute = Abillity_Script::Attribute;
using Preview = modes::SelectionPreview;
// CreatePlayer1 walks this list to draw the attributes, so a new attribute needs an entry here as
// well as a case in TagOf, ValueOf and ShowAttribute, and a term in sum.
constexpr Attribute kAll[] = {Attribute::Health, Attribute::Power, Attribute::Stamina,
                              Attribute::Speed, Attribute::Defense};
// Grey marks the tabs that are not selected and white the selected one.
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The template's FighterStats: the caps, loaded afresh each time.
const fighters::FighterStats* capsOf(const fighters::FighterStats& f) {
    // The caps are the template's own attribute values, found by the fighter's Name. The result is
    // a loaded resource and not the owned instance, so callers may compare against it but must not
    // write to it.
    const auto* t = engine::Resources::Load<engine::GameObject>("Fighters/" + f.Name);
    const auto* caps = t ? t->getComponent<fighters::FighterStats>() : nullptr;
    if (!caps)
        engine::Log::Warning("Abillity_Script: no template \"Fighters/" + f.Name +
                             "\" to take the caps from; nothing is raised");
    return caps;
}

// Upgrade compares this total with the same total of the caps, and ShowTotal prints it.
float sum(const fighters::FighterStats& f) {
    return f.Health + f.Power + f.Stamina + f.Speed + f.Defense;
}

// Writes one attribute under a key made from the fighter's name and the attribute's tag. A failed
// write is logged and swallowed: the raised value stays in the live stats and on screen, but the
// record keeps what it had.
void save(const fighters::FighterStats& f, Attribute a, float value) {
    const std::string key = fighters::RecordKey(f.Name, Abillity_Script::TagOf(a));
    try {
        engine::SaveFiles::Save(key, value);
    } catch (const engine::SaveFileError& e) {
        engine::Log::Warning("Abillity_Script: \"" + key + "\" cannot be written (" + e.what() +
                             ")");
    }
}

}  // namespace

// For a balance of 1 or more the step is never larger than the balance: 1 from 1 point, 5 from
// 101, 10 from 200 and 25 from 500. Upgrade relies on this to keep the stored points from going
// below zero, so new thresholds must keep it.
int Abillity_Script::StepFor(int balance) {
    if (balance <= 100) return 1;
    if (balance <= 199) return 5;
    if (balance <= 499) return 10;
    return 25;
}

// Each entry is 0.91 times the one before, so gains shrink as an attribute grows: 1, 0.91, 0.8281,
// 0.7536 and so on, down to about 0.15 in the last of the 21 entries.
std::vector<float> Abillity_Script::GainTable() {
    std::vector<float> table{1.0f};
    for (int i = 1; i < kTableSize; ++i) table.push_back(table.back() * 0.91f);
    return table;
}

int Abillity_Script::GainIndex(float value) {
    const float raw = std::trunc((value - 100.0f) / 100.0f);
    if (!(raw > 0.0f)) return 0;  // below 200, and NaN
    if (raw >= static_cast<float>(kTableSize - 1)) return kTableSize - 1;
    return static_cast<int>(raw);
}

// These strings become part of the save keys, so changing one would cut fighters off from the
// values already saved under it. Defense is spelled with an s here, unlike the Player1Defence text
// field.
const char* Abillity_Script::TagOf(Attribute a) {
    switch (a) {
        case Attribute::Health: return "Health";
        case Attribute::Power: return "Power";
        case Attribute::Stamina: return "Stamina";
        case Attribute::Speed: return "Speed";
        case Attribute::Defense: return "Defense";
    }
    return "Health";
}

// Returns a reference into the fighter itself, so assigning through it changes the live stats at
// once. Upgrade and ApplyTrainingGain raise values this way.
float& Abillity_Script::ValueOf(fighters::FighterStats& f, Attribute a) {
    switch (a) {
        case Attribute::Health: return f.Health;
        case Attribute::Power: return f.Power;
        case Attribute::Stamina: return f.Stamina;
        case Attribute::Speed: return f.Speed;
        case Attribute::Defense: return f.Defense;
    }
    return f.Health;
}

void Abillity_Script::Start() {
    Attribute_Multiplier = GainTable();

    AllAvaibleFighters = ownedFighters(*this);
    if (AllAvaibleFighters.empty())
        engine::Log::Warning("Abillity_Script on '" + gameObject()->path() +
                             "': no owned fighters beside it; nothing to show");
    for (const auto& go : AllAvaibleFighters) {
        auto* f = go ? go->getComponent<fighters::FighterStats>() : nullptr;
        if (!f) continue;
        // The class is worked out before WeightClassString is read below. A fighter without
        // QuickFight, or with a class string other than these three, stays in AllAvaibleFighters
        // but joins no tab and cannot be reached by swiping.
        f->Weight_Classes();
        if (!f->QuickFight) continue;
        if (f->WeightClassString == "Lightweight") Light_Weight_list.push_back(go);
        if (f->WeightClassString == "Middleweight") Middle_Weight_list.push_back(go);
        if (f->WeightClassString == "Heavyweight") Heavy_Weight_list.push_back(go);
    }

    // The width must be read before the first CreatePlayer1 call, because that call resizes this
    // same bar. One scale serves all five bars: a start width of 400 gives 0.2 per point, so a
    // value of 1000 draws a bar 200 wide.
    if (HealthBar_Image)
        if (auto* rect = HealthBar_Image->rectTransform()) BarStartSize = rect->sizeDelta().x;
    Bar_Multiplikator = BarStartSize / 2000.0f;

    for (const auto& tab : Weight_Clasees_image)
        if (tab) tab->setColor(kGrey);
    if (!Weight_Clasees_image.empty() && Weight_Clasees_image.front())
        Weight_Clasees_image.front()->setColor(kWhite);

    bool shown = false;
    // The stored career fighter is looked up through its template, and the owned instance with the
    // same Name is then searched for in all three lists. An empty setting, a missing template or a
    // fighter in no list leaves shown false.
    const std::string career = engine::StoredSettings::GetString("Current_Career_Fighter");
    const auto* t = career.empty() ? nullptr
                                   : engine::Resources::Load<engine::GameObject>("Fighters/" + career);
    if (const auto* tf = t ? t->getComponent<fighters::FighterStats>() : nullptr) {
        nameOfMyCurrentCareerFighter = tf->Name;
        for (auto* list : {&Light_Weight_list, &Middle_Weight_list, &Heavy_Weight_list}) {
            for (const auto& go : *list) {
                // The component is used without a null check because the loop above put only
                // objects with FighterStats into these lists.
                if (go->getComponent<fighters::FighterStats>()->Name != tf->Name) continue;
                CreatePlayer1(go.get(), Player1GO.get());
                ++Career_Fist_Time_Int;
                shown = true;
            }
        }
    }
    // The fallback looks at the lightweight list alone, matching the tab lit above. If that list
    // is empty too, no fighter is selected here.
    if (!shown && !Light_Weight_list.empty())
        CreatePlayer1(Light_Weight_list.front().get(), Player1GO.get());
}

// Makes a fighter the current one and redraws the whole screen for it. An object without
// FighterStats is ignored, leaving the previous fighter selected and displayed.
void Abillity_Script::CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder) {
    auto* f = fighter ? fighter->getComponent<fighters::FighterStats>() : nullptr;
    if (!f) return;
    // This must be set before the drawing calls below, since ShowAttribute and ShowTotal take
    // their values from it and not from a parameter.
    Script_Prefab_Player1 = f;
    // Only the vertical scale follows the fighter's Height. A height of about 182.5 gives 30, the
    // same as the other two axes; 180 gives about 29.6, a slightly shorter figure.
    if (holder)
        holder->transform()->setLocalScale(
            engine::Vector3(30.0f, static_cast<float>(f->Height) * 0.16438356f, 30.0f));
    // Both calls come before the class and style strings are used for the texts and the weight
    // image below.
    f->Weight_Classes();
    f->Fighting_Style();
    for (Attribute a : kAll) ShowAttribute(a);
    ShowTotal();
    Preview::SetText(Player1Country, f->CountryName);
    Preview::SetText(Player1Style, f->FightinStyle_String);
    Preview::SetText(Player1Name, f->ShownName);
    Preview::SetText(Player1SurName, f->Surname);
    Preview::SetSprite(Player1FlagImage, "Flags/" + f->CountryName);
    Preview::SetSprite(Player1WeightClassImage, "Weights/" + f->WeightClassString);
    ChangeTextures(*f);
    // Stored each time a fighter is displayed, so merely swiping past one already makes it the
    // saved "Player1".
    engine::StoredSettings::SetString("Player1", f->Name);
}

void Abillity_Script::ChangeTextures(fighters::FighterStats& f) {
    Preview::ReplaceBody(PreviousPlayer1GO, Player1GO.get(), f,
                         fighters::AppearanceVariant::Abillity_Script, "SelectionAnimP1");
}

// Redraws the text and bar of one attribute from the live stats. The text is rounded to one
// decimal, while the bar uses the unrounded value.
void Abillity_Script::ShowAttribute(Attribute a) {
    fighters::FighterStats* f = Script_Prefab_Player1.get();
    if (!f) return;
    const float v = ValueOf(*f, a);
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> bar;
    switch (a) {
        case Attribute::Health: text = Player1Health, bar = HealthBar_Image; break;
        case Attribute::Power: text = Player1Power, bar = PowerBar_Image; break;
        case Attribute::Stamina: text = Player1Stamina, bar = StaminaBar_Image; break;
        case Attribute::Speed: text = Player1Speed, bar = SpeedBar_Image; break;
        case Attribute::Defense: text = Player1Defence, bar = Defence_Image; break;
    }
    Preview::SetText(text, engine::FormatNumber(v, 1));
    Re_Calc_Bars(bar.get(), v);
}

// The total is shown without decimals, so a small gain can change an attribute's text and leave
// this one as it was.
void Abillity_Script::ShowTotal() {
    if (const fighters::FighterStats* f = Script_Prefab_Player1.get())
        Preview::SetText(Player1TotalStrength, engine::FormatNumber(sum(*f), 0));
}

// Changes the width only and keeps the bar's height. The width is not limited: a value above 2000
// draws a bar wider than it was at the start.
void Abillity_Script::Re_Calc_Bars(engine::Image* bar, float value) {
    if (!bar) return;
    if (auto* rect = bar->rectTransform())
        rect->setSizeDelta(engine::Vector2(Bar_Multiplikator * value, rect->sizeDelta().y));
}

void Abillity_Script::ShowMax_Border() {
    if (MAX_AbillityPointsBorderGO) MAX_AbillityPointsBorderGO->setActive(true);
}

// The five buttons need entry points without parameters; each one just names its attribute, and
// all the rules sit in Upgrade.
void Abillity_Script::ADD_Abillity_Points_Health() { Upgrade(Attribute::Health); }
void Abillity_Script::ADD_Abillity_Points_Power() { Upgrade(Attribute::Power); }
void Abillity_Script::ADD_Abillity_Points_Stamina() { Upgrade(Attribute::Stamina); }
void Abillity_Script::ADD_Abillity_Points_Speed() { Upgrade(Attribute::Speed); }
void Abillity_Script::ADD_Abillity_Points_Defense() { Upgrade(Attribute::Defense); }

// Performs one press for the fighter shown. All refusals come before the first write, so a refused
// press costs no points and changes no attribute, although ToBoostInt already holds the new step
// by then.
void Abillity_Script::Upgrade(Attribute a) {
    fighters::FighterStats* f = Script_Prefab_Player1.get();
    if (!f) {
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    const int balance = engine::StoredSettings::GetInt("AbillityPoints");
    ToBoostInt = StepFor(balance);
    const fighters::FighterStats* caps = capsOf(*f);
    if (!caps) {
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    auto& capValues = const_cast<fighters::FighterStats&>(*caps);  // read only
    // The totals are compared before the single attribute. Training may carry an attribute past
    // its cap, and that excess counts here: with five caps of 1000, health at 1010, power at 990
    // and the rest at 1000 sum to 5000, so power is refused too. The negated comparison also
    // refuses when a value is NaN.
    if (!(sum(*f) < sum(capValues))) {
        if (Max_PermanentBorderGO) Max_PermanentBorderGO->setActive(true);
        return;
    }
    float& value = ValueOf(*f, a);
    const float cap = ValueOf(capValues, a);
    if (!(value < cap)) {
        ShowMax_Border();
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    if (balance <= 0) {
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    // The full step is paid even when the cap cuts the gain short below. The new balance is stored
    // before the points display is told to recalculate.
    engine::StoredSettings::SetInt("AbillityPoints", balance - ToBoostInt);
    if (Global_AbillityPointsGO)
        if (auto* display = Global_AbillityPointsGO->getComponent<GlobalAbillityPoints>())
            display->CalcAbillityPoints(0);
    // Covers a press that arrives while the table is still empty. The index is also held to the
    // table's real size, because Attribute_Multiplier is a registered field and need not have 21
    // entries.
    if (Attribute_Multiplier.empty()) Attribute_Multiplier = GainTable();
    const size_t index = std::min(static_cast<size_t>(GainIndex(value)),
                                  Attribute_Multiplier.size() - 1);
    // With 150 points the step is 5. An attribute at 450 uses entry 3, about 0.7536, so a
    // TrainingBoost of 1 adds about 3.77 and gives 453.77.
    value += Attribute_Multiplier.at(index) * static_cast<float>(ToBoostInt) * f->TrainingBoost;
    if (value >= cap) value = cap;
    // Here value refers to the fighter's own field, so the total already includes the gain.
    // Clamping has to come first, or the uncapped number would be shown and saved.
    ShowTotal();
    save(*f, a, value);
    ShowAttribute(a);
    PlaySuccessSound(Add_AbillitySound_GO.get());
}

// Works on any fighter without touching screen state, which is why it can be static. It spends no
// ability points and does not apply TrainingBoost. If the template is missing, the gain is dropped
// after the warning from capsOf.
void Abillity_Script::ApplyTrainingGain(fighters::FighterStats& f, Attribute a, float amount) {
    const fighters::FighterStats* caps = capsOf(f);
    if (!caps) return;
    float& value = ValueOf(f, a);
    if (!(value < ValueOf(*const_cast<fighters::FighterStats*>(caps), a))) return;
    // With an amount of 10, health at 450 gains about 7.54 (entry 3 of the table), while power at
    // 450 gains the full 10. The table is built once, on first use, and kept because there is no
    // instance here to hold it.
    if (a == Attribute::Health) {
        static const std::vector<float> table = GainTable();
        value += table.at(static_cast<size_t>(GainIndex(value))) * amount;
    } else {
        value += amount;
    }
    save(f, a, value);
}

void Abillity_Script::RecalcFor(fighters::FighterStats& f, Attribute a, float amount) {
    ApplyTrainingGain(f, a, amount);
    // The check compares instances, not names, so another copy of the same fighter does not
    // refresh the screen. The gain has been applied and saved by this point either way.
    if (Script_Prefab_Player1.get() != &f) return;
    ShowTotal();
    ShowAttribute(a);
}

// This and the four methods below apply a gain to whichever fighter is shown at the time of the
// call; with none shown, the gain is dropped.
void Abillity_Script::Recalc_Health(float HealthF) {
    if (auto* f = Script_Prefab_Player1.get()) RecalcFor(*f, Attribute::Health, HealthF);
}
void Abillity_Script::Recalc_Power(float PowerF) {
    if (auto* f = Script_Prefab_Player1.get()) RecalcFor(*f, Attribute::Power, PowerF);
}
void Abillity_Script::Recalc_Stamina(float StaminaF) {
    if (auto* f = Script_Prefab_Player1.get()) RecalcFor(*f, Attribute::Stamina, StaminaF);
}
void Abillity_Script::Recalc_Speed(float SpeedF) {
    if (auto* f = Script_Prefab_Player1.get()) RecalcFor(*f, Attribute::Speed, SpeedF);
}
void Abillity_Script::Recalc_Defence(float DefenceF) {
    if (auto* f = Script_Prefab_Player1.get()) RecalcFor(*f, Attribute::Defense, DefenceF);
}

// Returns a pointer to the screen's own list, or null for a tab outside 0 to 2. The swipe methods
// test for null before using it.
std::vector<engine::Handle<engine::GameObject>>* Abillity_Script::ListOfTab(int tab) {
    switch (tab) {
        case 0: return &Light_Weight_list;
        case 1: return &Middle_Weight_list;
        case 2: return &Heavy_Weight_list;
        default: return nullptr;
    }
}

void Abillity_Script::Player1SwipeL() { Check_WeightClass_Left(WeightClass_Counter); }
void Abillity_Script::Player1SwipeR() { Check_WeightClass_Right(WeightClass_Counter); }

// The one counter serves all three lists; a counter left past the end of a shorter list by a
// tab change goes to that list's last fighter on a left swipe and to its first on a right one.
void Abillity_Script::Check_WeightClass_Left(int tab) {
    auto* list = ListOfTab(tab);
    if (!list || list->empty()) return;
    const int last = static_cast<int>(list->size()) - 1;
    --Player1Counter;
    // In a list of three, a left swipe from 0 gives -1 and wraps to 2; a counter of 7 left by a
    // longer list gives 6 and also lands on 2. An empty list returns earlier and leaves the
    // counter alone.
    if (Player1Counter < 0 || Player1Counter > last) Player1Counter = last;
    CreatePlayer1(list->at(static_cast<size_t>(Player1Counter)).get(), Player1GO.get());
}

void Abillity_Script::Check_WeightClass_Right(int tab) {
    auto* list = ListOfTab(tab);
    if (!list || list->empty()) return;
    const int last = static_cast<int>(list->size()) - 1;
    ++Player1Counter;
    if (Player1Counter > last || Player1Counter < 0) Player1Counter = 0;
    CreatePlayer1(list->at(static_cast<size_t>(Player1Counter)).get(), Player1GO.get());
}

// Changes only the selected tab and its colours. The fighter shown and Player1Counter stay as they
// are until the next swipe picks from the new list.
void Abillity_Script::ChangeWeightClass(int Weight_C_Counter) {
    if (Weight_C_Counter < 0 || Weight_C_Counter > 2) {
        engine::Log::Warning("Abillity_Script.ChangeWeightClass: no weight class " +
                             std::to_string(Weight_C_Counter) + "; the tab stays");
        return;
    }
    WeightClass_Counter = Weight_C_Counter;
    for (size_t i = 0; i < Weight_Clasees_image.size(); ++i)
        if (auto* img = Weight_Clasees_image[i].get())
            img->setColor(static_cast<int>(i) == Weight_C_Counter ? kWhite : kGrey);
}

// The strings are the names under which methods and fields are registered, so renaming a C++
// member does not require changing its string, but changing a string breaks whatever looks it up
// by that name.
void Abillity_Script::Reflect(engine::ClassBuilder<Abillity_Script>& c) {
    c.method("ADD_Abillity_Points_Health", &Abillity_Script::ADD_Abillity_Points_Health);
    c.method("ADD_Abillity_Points_Power", &Abillity_Script::ADD_Abillity_Points_Power);
    c.method("ADD_Abillity_Points_Stamina", &Abillity_Script::ADD_Abillity_Points_Stamina);
    c.method("ADD_Abillity_Points_Speed", &Abillity_Script::ADD_Abillity_Points_Speed);
    c.method("ADD_Abillity_Points_Defense", &Abillity_Script::ADD_Abillity_Points_Defense);
    c.method("Player1SwipeL", &Abillity_Script::Player1SwipeL);
    c.method("Player1SwipeR", &Abillity_Script::Player1SwipeR);
    c.method("ChangeWeightClass", &Abillity_Script::ChangeWeightClass);
    c.method("Recalc_Health", &Abillity_Script::Recalc_Health);
    c.method("Recalc_Power", &Abillity_Script::Recalc_Power);
    c.method("Recalc_Stamina", &Abillity_Script::Recalc_Stamina);
    c.method("Recalc_Speed", &Abillity_Script::Recalc_Speed);
    c.method("Recalc_Defence", &Abillity_Script::Recalc_Defence);
    c.method("ShowMax_Border", &Abillity_Script::ShowMax_Border);
    c.field("Player1GO", &Abillity_Script::Player1GO)
        .field("AllAvaibleFighters", &Abillity_Script::AllAvaibleFighters)
        .field("Light_Weight_list", &Abillity_Script::Light_Weight_list)
        .field("Middle_Weight_list", &Abillity_Script::Middle_Weight_list)
        .field("Heavy_Weight_list", &Abillity_Script::Heavy_Weight_list)
        .field("Weight_Clasees_image", &Abillity_Script::Weight_Clasees_image)
        .field("Script_Prefab_Player1", &Abillity_Script::Script_Prefab_Player1)
        .field("Player1Counter", &Abillity_Script::Player1Counter)
        .field("PreviousPlayer1GO", &Abillity_Script::PreviousPlayer1GO)
        .field("MAX_AbillityPointsBorderGO", &Abillity_Script::MAX_AbillityPointsBorderGO)
        .field("Max_PermanentBorderGO", &Abillity_Script::Max_PermanentBorderGO)
        .field("Player1Name", &Abillity_Script::Player1Name)
        .field("Player1SurName", &Abillity_Script::Player1SurName)
        .field("Player1Power", &Abillity_Script::Player1Power)
        .field("Player1Health", &Abillity_Script::Player1Health)
        .field("Player1Speed", &Abillity_Script::Player1Speed)
        .field("Player1Stamina", &Abillity_Script::Player1Stamina)
        .field("Player1Defence", &Abillity_Script::Player1Defence)
        .field("Player1TotalStrength", &Abillity_Script::Player1TotalStrength)
        .field("Player1Country", &Abillity_Script::Player1Country)
        .field("Player1Style", &Abillity_Script::Player1Style)
        .field("Player1WeightClassImage", &Abillity_Script::Player1WeightClassImage)
        .field("Player1FlagImage", &Abillity_Script::Player1FlagImage)
        .field("HealthBar_Image", &Abillity_Script::HealthBar_Image)
        .field("PowerBar_Image", &Abillity_Script::PowerBar_Image)
        .field("StaminaBar_Image", &Abillity_Script::StaminaBar_Image)
        .field("SpeedBar_Image", &Abillity_Script::SpeedBar_Image)
        .field("Defence_Image", &Abillity_Script::Defence_Image)
        .field("BarStartSize", &Abillity_Script::BarStartSize)
        .field("Bar_Multiplikator", &Abillity_Script::Bar_Multiplikator)
        .field("Attribute_Multiplier", &Abillity_Script::Attribute_Multiplier)
        .field("nameOfMyCurrentCareerFighter", &Abillity_Script::nameOfMyCurrentCareerFighter)
        .field("Career_Fist_Time_Int", &Abillity_Script::Career_Fist_Time_Int)
        .field("Global_AbillityPointsGO", &Abillity_Script::Global_AbillityPointsGO)
        .field("BeepSoundGO", &Abillity_Script::BeepSoundGO)
        .field("Add_AbillitySound_GO", &Abillity_Script::Add_AbillitySound_GO)
        .field("ToBoostInt", &Abillity_Script::ToBoostInt)
        .field("WeightClass_Counter", &Abillity_Script::WeightClass_Counter);
}

ENGINE_REGISTER(Abillity_Script);

}  // namespace economy
