/*
 * Drives the moves screen: it shows a fighter with the stand-up moves of a style, and sells move
 * levels for gold and styles for silver. Start sorts the fighters by weight class, loads the moves
 * and hands one fighter to CreatePlayer1, which leads to SwipeStyle for a created fighter or
 * Show_Custom_Fighter_Btns for a preset one. Both normally end by selecting button 0.
 * Script_Prefab_Player1, StyleCounterInt and MY_OwnFighters_Bool decide what a button index means,
 * and Do_Not_Perform_The_Move is a one-shot flag that keeps selections made by code from playing
 * the attack.
 */
#include "economy/Moves_Custom.h"

#include "economy/GlobalExpScript.h"
#include "economy/GlobalGoldScript.h"
#include "economy/GroundMoves.h"
#include "economy/MoveLevels.h"
#include "economy/Purchase.h"
#include "economy/TipsMgr.h"
#include "fighters/AppearanceApplier.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/Fighting_Styles.h"
#include "fighters/Moves.h"
#include "fighters/LoadCustomPlayers.h"
#include "fighters/SelectionPreview.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {

// The instances of the owned-fighter loader beside the screen; none without one.
std::vector<engine::Handle<engine::GameObject>> ownedFighters(const engine::Component& screen) {
    if (auto* loader = screen.getComponent<fighters::LoadCustomPlayers>())
        return loader->All_MY_Avaible_CustomFighters;
    return {};
}

using Preview = modes::SelectionPreview;
// Grey marks a weight class or tab that is not chosen, kTint a move button that is not selected,
// and white the chosen one in both cases.
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kTint(0.68235296f, 0.68235296f, 0.68235296f, 1.0f);
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Null for an empty handle as well as for an object without the component, so callers need a
// single test.
const fighters::Moves* movesOf(const engine::Handle<engine::GameObject>& go) {
    return go ? go->getComponent<fighters::Moves>() : nullptr;
}

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

void hideButtons(const std::vector<engine::Handle<engine::Image>>& buttons) {
    for (const auto& b : buttons)
        if (b) b->gameObject()->setActive(false);
}

}  // namespace

// There is one flag per weight class, and a single one of them is enough to make the fighter a
// created one, whose style can be swiped and bought.
bool Moves_Custom::IsCreatedFighter(const fighters::FighterStats& f) {
    return f.Your_Customize_Fighter_LW || f.Your_Customize_Fighter_MW ||
           f.Your_Customize_Fighter_HW;
}

// Clinches are recognised by name. They are shown without level or damage, and UpgradeMove refuses
// them, so renaming such a move would put it on sale.
bool Moves_Custom::IsClinch(const fighters::Moves& m) {
    return m.Name == "Clinch" || m.Name == "Knee Clinch";
}

// Looks for the ground tab on the screen's own object at each call. It may be null, so callers
// test it.
GroundMoves* Moves_Custom::ground() const { return getComponent<GroundMoves>(); }

// Null for an index outside the list, an empty entry or an object without a style. SwipeStyle
// relies on this when the list is empty.
fighters::Fighting_Styles* Moves_Custom::StyleAt(int index) const {
    if (index < 0 || index >= static_cast<int>(AllStyles.size())) return nullptr;
    const auto& go = AllStyles.at(static_cast<size_t>(index));
    return go ? go->getComponent<fighters::Fighting_Styles>() : nullptr;
}

// The order matters: the weight lists and All_Moves must be filled before CreatePlayer1, which
// looks moves up in All_Moves while it draws the buttons.
void Moves_Custom::Start() {
    AllAvaibleFighters = ownedFighters(*this);
    if (AllAvaibleFighters.empty())
        engine::Log::Warning("Moves_Custom on '" + gameObject()->path() +
                             "': no owned fighters beside it; nothing to show");
    for (const auto& go : AllAvaibleFighters) {
        auto* f = go ? go->getComponent<fighters::FighterStats>() : nullptr;
        // Fighters without the QuickFight flag enter none of the three lists, so swiping cannot
        // reach them.
        if (!f || !f->QuickFight) continue;
        f->Weight_Classes();
        if (f->WeightClassString == "Lightweight") Light_Weight_list.push_back(go);
        if (f->WeightClassString == "Middleweight") Middle_Weight_list.push_back(go);
        if (f->WeightClassString == "Heavyweight") Heavy_Weight_list.push_back(go);
    }
    for (const auto& img : Weight_Clasees_image)
        if (img) img->setColor(kGrey);
    if (!Weight_Clasees_image.empty() && Weight_Clasees_image.front())
        Weight_Clasees_image.front()->setColor(kWhite);

    // All_Moves and All_Move_Images are paired by index: the sprite at j is used for the move at
    // j. The two resource folders must therefore load in matching order.
    All_Moves.clear();
    for (engine::GameObject* go : engine::Resources::LoadAll<engine::GameObject>("MovesPrefab"))
        All_Moves.emplace_back(go);
    All_Move_Images.clear();
    for (engine::Sprite* s : engine::Resources::LoadAll<engine::Sprite>("MoveSprites"))
        All_Move_Images.emplace_back(s);

    bool shown = false;
    // The career fighter's asset is loaded only to learn its Name. The fighter put on show is the
    // entry with that Name in the owned lists.
    const std::string career = engine::StoredSettings::GetString("Current_Career_Fighter");
    const auto* t =
        career.empty() ? nullptr : engine::Resources::Load<engine::GameObject>("Fighters/" + career);
    if (const auto* tf = t ? t->getComponent<fighters::FighterStats>() : nullptr) {
        int tab = 0;
        // The order of the lists gives tab the numbers 0, 1 and 2 that ChangeWeightClass and
        // ListOfTab use.
        for (auto* list : {&Light_Weight_list, &Middle_Weight_list, &Heavy_Weight_list}) {
            for (const auto& go : *list) {
                // Once one fighter is shown, the rest are skipped, so the first of several with
                // the same Name wins. The component needs no null test because only objects that
                // have it were added to these lists.
                if (shown || go->getComponent<fighters::FighterStats>()->Name != tf->Name) continue;
                CreatePlayer1(go.get(), Player1GO.get());
                ++Career_Fist_Time_Int;
                ChangeWeightClass(tab);
                shown = true;
            }
            ++tab;
        }
    }
    // Without a matching career fighter the first lightweight is shown. If that list is empty too,
    // no fighter is set, and the calls below lock the styles and set the move levels to 1.
    if (!shown && !Light_Weight_list.empty())
        CreatePlayer1(Light_Weight_list.front().get(), Player1GO.get());
    Player1Counter = 0;
    SetUnlocked();
    ReloadLevels();
}

// Unlocked is stored on the style components themselves, so it describes one fighter at a time and
// has to be worked out again when the fighter changes. A style is open if it is available from the
// start or hired under its object name, the same name Buy_New_Style saves.
void Moves_Custom::SetUnlocked() {
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    for (const auto& go : AllStyles)
        if (auto* s = go ? go->getComponent<fighters::Fighting_Styles>() : nullptr)
            s->Unlocked = f && (s->AvaibleOnStart || CoachHired(f->Name, go->name()));
}

// Pushes one entry per element of All_Moves, with 1 for an empty handle or a missing fighter. The
// two lists therefore keep equal length and order, which the at(j) reads elsewhere depend on.
void Moves_Custom::ReloadLevels() {
    All_Moves_Level_int.clear();
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    for (const auto& go : All_Moves) {
        const fighters::Moves* m = movesOf(go);
        All_Moves_Level_int.push_back(f && m ? MoveLevel(f->Name, m->Name) : 1);
    }
}

// Puts a fighter on show: labels, flag, weight class, style and body. An object without
// FighterStats returns before anything changes, so the previous fighter stays. The style part
// comes before the body is replaced, and its selections run with Do_Not_Perform_The_Move set so
// that they play no attack on the old body.
void Moves_Custom::CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO) {
    auto* f = List_Player ? List_Player->getComponent<fighters::FighterStats>() : nullptr;
    if (!f) return;
    Script_Prefab_Player1 = f;
    if (Player_GO) {
        // The scale is uniform and proportional to Height: 73 gives about 4.8.
        const float s = static_cast<float>(f->Height) * 0.06575342f;
        Player_GO->transform()->setLocalScale(engine::Vector3(s, s, s));
    }
    setText(Player1Country, f->CountryName);
    // Both calls come before FightinStyle_String and WeightClassString are read below.
    f->Fighting_Style();
    f->Weight_Classes();
    setText(Player1Name, f->ShownName);
    setText(Player1SurName, f->Surname);
    Preview::SetSprite(Player1FlagImage, "Flags/" + f->CountryName);
    Preview::SetSprite(Player1WeightClassImage, "Weights/" + f->WeightClassString);
    f->CalcAvaiblePunches();
    GroundMoves* tab = ground();

    if (IsCreatedFighter(*f)) {
        MY_OwnFighters_Bool = true;
        setActive(Swipe_StyleBtnL, true);
        setActive(Swipe_StyleBtnR, true);
        // The fighter's display string is the fallback, kept when the record cannot be loaded.
        std::string recorded = f->FightinStyle_String;
        const std::string key = fighters::RecordKey(f->Name, "fightingStyle");
        try {
            recorded = engine::SaveFiles::Load<std::string>(key);
        } catch (const engine::SaveFileError& e) {
            engine::Log::Warning("Moves_Custom: \"" + key + "\" cannot be read (" + e.what() +
                                 "); the screen opens on the fighter's style " + recorded);
        }
        SetUnlocked();
        // There is no break, so with several matching entries the last one is taken.
        int found = -1;
        for (int i = 0; i < static_cast<int>(AllStyles.size()); ++i)
            if (auto* s = StyleAt(i); s && s->FightingStyle == recorded) found = i;
        // The record's name may differ from the display string ("Boxing" from the first
        // run): then the style the fighter fights with picks the entry.
        if (found < 0)
            for (int i = 0; i < static_cast<int>(AllStyles.size()); ++i)
                if (StyleOfIndex(i) == f->fightingStyle && StyleAt(i)) found = i;
        // While this is set, SwipeStyle shows a style without saving it, so a style that was
        // merely put on show does not overwrite the record.
        styleUnmatched_ = found < 0;
        if (styleUnmatched_) {
            engine::Log::Warning("Moves_Custom: " + f->Name + "'s style \"" + recorded +
                                 "\" is not on the screen's list; nothing is written for it "
                                 "until another style is picked");
            // Show the style at the counter, held within the list, without writing it.
            StyleCounterInt = std::clamp(StyleCounterInt, 0,
                                         std::max(0, static_cast<int>(AllStyles.size()) - 1)) + 1;
        } else {
            // One too high on purpose, because SwipeStyleL below takes one off: found 3 becomes 4
            // and then 3 again. The last entry works too, as the step comes before the wrap test.
            StyleCounterInt = found + 1;
        }
        // SwipeStyleL replaces both labels with the style's own text. The recorded name stays only
        // when there is no style at the counter.
        setText(Player1Style, recorded);
        setText(Fighting_Style_Text, recorded);
        // Handed over before SwipeStyleL, which ends by swiping the ground tab too; otherwise the
        // tab would swipe with the previous fighter.
        if (tab) tab->Script_Prefab_Player1 = f;
        SwipeStyleL();
        // Lifted straight after the opening swipe, so the next swipe to an unlocked style is
        // saved.
        styleUnmatched_ = false;
    } else {
        // A preset fighter keeps its own style: the styles are locked, and the unlock border and
        // the swipe buttons are hidden.
        for (const auto& go : AllStyles)
            if (auto* s = go ? go->getComponent<fighters::Fighting_Styles>() : nullptr)
                s->Unlocked = false;
        if (ShowUnlockBorderGO) ShowUnlockBorderGO->gameObject()->setActive(false);
        setActive(Bloacked_BorderGO, false);
        MY_OwnFighters_Bool = false;
        setActive(Swipe_StyleBtnL, false);
        setActive(Swipe_StyleBtnR, false);
        setText(Player1Style, f->FightinStyle_String);
        if (tab) {
            // As above, the tab has to know the fighter before it is swiped.
            tab->Script_Prefab_Player1 = f;
            tab->SwipeStyleL();
            tab->SwipeStyleR();
        }
        Show_Custom_Fighter_Btns();
    }
    ChangeTextures(*f);
}

// Replaces the model and then scales the new body to the screen's shape. The body is looked up
// after ReplaceBody, so the scale goes to the model now on show.
void Moves_Custom::ChangeTextures(fighters::FighterStats& f) {
    Preview::ReplaceBody(PreviousPlayer1GO, Player1GO.get(), f,
                         fighters::AppearanceVariant::Moves_Custom, "NewBoxerAC 1");
    if (engine::GameObject* body = PreviousPlayer1GO.get()) {
        // A 1920 x 1080 screen gives 16 / 9 x 6.75 = 12. The casts keep the fraction of the ratio.
        const float b = static_cast<float>(engine::Screen::width()) /
                        static_cast<float>(engine::Screen::height()) * 6.75f;
        body->transform()->setLocalScale(engine::Vector3(b, b, b));
    }
}

void Moves_Custom::SwipeStyleL() { SwipeStyle(-1); }
void Moves_Custom::SwipeStyleR() { SwipeStyle(1); }

// The index picks both the style component and the enum value, so AllStyles must follow the order
// of StyleOfIndex. If the fighter, the component or the value is missing, nothing is written,
// which also covers entries past the twelfth.
void Moves_Custom::SaveStyle(int index) {
    fighters::FighterStats* f = Script_Prefab_Player1.get();
    const fighters::Fighting_Styles* s = StyleAt(index);
    const auto value = StyleOfIndex(index);
    if (!f || !s || !value) return;
    // Both tags together, so the style shown and the style fought with never disagree.
    f->fightingStyle = *value;
    engine::SaveFiles::Save(fighters::RecordKey(f->Name, "fightingStyle"), s->FightingStyle);
    engine::SaveFiles::Save(fighters::RecordKey(f->Name, "fightingStyleInt"),
                            static_cast<int>(*value));
}

// Shows one button per stand-up move of the style, up to the number of buttons. It only switches
// buttons on, so the caller has to hide the old ones first.
void Moves_Custom::ShowMoveButtons(const fighters::Fighting_Styles& style) {
    // Reloaded first because the labels below take their levels from this list, which may still
    // belong to another fighter.
    ReloadLevels();
    const auto& list = style.Standup_List;
    for (size_t i = 0; i < list.size() && i < All_StandUp_Btns.size(); ++i) {
        if (All_StandUp_Btns[i]) All_StandUp_Btns[i]->gameObject()->setActive(true);
        for (size_t j = 0; j < All_Moves.size(); ++j) {
            // Moves are matched by object identity, not by name, so the style must refer to the
            // same assets that were loaded into All_Moves.
            if (All_Moves[j].get() != list[i].get()) continue;
            if (i < All_Moves_LevelText.size())
                setText(All_Moves_LevelText[i], std::to_string(All_Moves_Level_int.at(j)));
            if (All_StandUp_Btns[i] && j < All_Move_Images.size())
                All_StandUp_Btns[i]->setSprite(All_Move_Images[j].get());
        }
    }
    // Only the last entry is checked for a clinch. Its label is blanked after the loop, which has
    // already written a level there.
    if (!list.empty())
        if (const fighters::Moves* last = movesOf(list.back()); last && IsClinch(*last))
            if (list.size() - 1 < All_Moves_LevelText.size())
                setText(All_Moves_LevelText[list.size() - 1], "");
}

// Steps the style by -1 or +1 and redraws both tabs. For a created fighter, landing on an unlocked
// style also makes it the fighter's style, while a locked one is only displayed with its price.
void Moves_Custom::SwipeStyle(int by) {
    Do_Not_Perform_The_Move = true;
    GroundMoves* tab = ground();
    // A preset fighter has no style to step through, so its own moves are drawn again.
    if (!MY_OwnFighters_Bool) {
        Show_Custom_Fighter_Btns();
    } else {
        const int count = static_cast<int>(AllStyles.size());
        StyleCounterInt += by;
        // Wraps at both ends: with 12 styles, -1 becomes 11 and 12 becomes 0. An empty list leaves
        // an index that StyleAt answers with null.
        if (StyleCounterInt < 0) StyleCounterInt = count - 1;
        if (StyleCounterInt > count - 1) StyleCounterInt = 0;
        // Hidden before the style is looked up, so a missing style leaves no buttons of the
        // previous one. The return below then also skips the ground tab and the selection.
        hideButtons(All_StandUp_Btns);
        fighters::Fighting_Styles* style = StyleAt(StyleCounterInt);
        if (!style) return;
        if (style->Unlocked) {
            setActive(Bloacked_BorderGO, false);
            if (ShowUnlockBorderGO) ShowUnlockBorderGO->gameObject()->setActive(false);
            if (!styleUnmatched_) SaveStyle(StyleCounterInt);
        } else {
            if (ShowUnlockBorderGO) {
                ShowUnlockBorderGO->gameObject()->setActive(true);
                if (StyleCounterInt < static_cast<int>(ALL_Styles_Images.size()))
                    ShowUnlockBorderGO->setSprite(
                        ALL_Styles_Images.at(static_cast<size_t>(StyleCounterInt)).get());
            }
            // The label is named for gold but shows SilverPrice, the amount Buy_New_Style takes
            // from "Silver".
            setText(GoldPriceText, std::to_string(style->SilverPrice));
            setActive(Bloacked_BorderGO, true);
            setActive(GOld_Price_GeneralGO, true);
            // Puts the stamp of an earlier purchase back to its first state and hides it, so that
            // it does not show over a style not yet hired.
            if (engine::GameObject* stamp = Hired_Sequence.get()) {
                if (auto* animator = stamp->getComponent<engine::Animator>())
                    animator->Play("New State");
                stamp->setActive(false);
            }
            setActive(HiredBtnGO, true);
        }
        // A locked style's moves are listed as well, so they can be looked at before hiring.
        ShowMoveButtons(*style);
        setText(Fighting_Style_Text, style->FightingStyle);
        setText(Player1Style, style->FightingStyle);
    }
    Do_Not_Perform_The_Move = true;
    if (tab) {
        // The ground tab is swiped in the same direction as this screen.
        if (by < 0)
            tab->SwipeStyleL();
        else
            tab->SwipeStyleR();
    }
    // Set again because the flag is spent by a single selection, and Show_Custom_Fighter_Btns
    // above makes one of its own.
    Do_Not_Perform_The_Move = true;
    Move_StandUp_Btn_Pressed(0);
}

// Builds All_CustomStyles, the button list of a preset fighter: the punches, then the kicks, then
// a clinch if the style has one. SelectedMove later reads the same list by button index, so the
// order here must match the buttons.
void Moves_Custom::Show_Custom_Fighter_Btns() {
    fighters::FighterStats* f = Script_Prefab_Player1.get();
    // CounterInt is the next free button and keeps pace with the size of All_CustomStyles while
    // moves are added.
    CounterInt = 0;
    All_CustomStyles.clear();
    ReloadLevels();
    if (!f) return;
    // The outer loop runs over All_Moves, so the buttons follow its order and not that of the ids:
    // ids 7 and 5 give 5 first if that move is loaded first. An id listed twice adds its move
    // twice.
    auto addMatching = [&](const std::vector<int>& ids) {
        for (size_t j = 0; j < All_Moves.size(); ++j) {
            const fighters::Moves* m = movesOf(All_Moves[j]);
            if (!m) continue;
            for (int id : ids) {
                if (m->Attack_Int != id) continue;
                All_CustomStyles.push_back(All_Moves[j]);
                const auto c = static_cast<size_t>(CounterInt);
                if (c < All_Moves_LevelText.size())
                    setText(All_Moves_LevelText[c], std::to_string(All_Moves_Level_int.at(j)));
                if (c < All_StandUp_Btns.size() && All_StandUp_Btns[c] && j < All_Move_Images.size())
                    All_StandUp_Btns[c]->setSprite(All_Move_Images[j].get());
                ++CounterInt;
            }
        }
    };
    // Punches come before kicks because both calls continue from the same CounterInt.
    addMatching(f->SuperPunchesList);
    addMatching(f->SuperKicksList);
    f->Fighting_Style();
    const std::string& s = f->FightinStyle_String;
    // The clinch is chosen by its position in All_Moves, entry 0 for the first group and entry 1
    // for the second, so the load order of "MovesPrefab" matters. Other styles keep -1 and get no
    // clinch.
    int clinch = -1;
    if (s == "WRESTLING" || s == "BOXING" || s == "BRAWLING") clinch = 0;
    if (s == "KICKBOXING" || s == "MUAY THAI" || s == "KARATE" || s == "JEET KUNE DO" ||
        s == "TAEKWONDO" || s == "WUSHU" || s == "CAPOEIRA")
        clinch = 1;
    if (clinch >= 0 && clinch < static_cast<int>(All_Moves.size())) {
        All_CustomStyles.push_back(All_Moves[static_cast<size_t>(clinch)]);
        // CounterInt now stands just past the last move, which is the clinch's own place in
        // All_CustomStyles.
        const auto c = static_cast<size_t>(CounterInt);
        if (c < All_StandUp_Btns.size() && All_StandUp_Btns[c] &&
            static_cast<size_t>(clinch) < All_Move_Images.size())
            All_StandUp_Btns[c]->setSprite(All_Move_Images[static_cast<size_t>(clinch)].get());
        if (c < All_Moves_LevelText.size()) setText(All_Moves_LevelText[c], "");
    }
    hideButtons(All_StandUp_Btns);
    // The last button is left out: with 8 buttons at most 7 appear. The empty case is split off
    // because size() - 1 would wrap round to a huge number.
    const size_t shown = All_StandUp_Btns.empty() ? 0 : All_StandUp_Btns.size() - 1;
    for (size_t i = 0; i < All_CustomStyles.size() && i < shown; ++i)
        if (All_StandUp_Btns[i]) All_StandUp_Btns[i]->gameObject()->setActive(true);
    setText(Fighting_Style_Text, f->FightinStyle_String);
    setText(Player1Style, f->FightinStyle_String);
    Do_Not_Perform_The_Move = true;
    Move_StandUp_Btn_Pressed(0);
}

// Turns a button index into a move using the list the buttons were drawn from: the style's
// Standup_List for a created fighter, All_CustomStyles for a preset one. A negative index, one
// past the end or an empty entry gives null, which callers treat as nothing selected.
const fighters::Moves* Moves_Custom::SelectedMove(int ButtonInt) const {
    if (ButtonInt < 0) return nullptr;
    const auto i = static_cast<size_t>(ButtonInt);
    if (MY_OwnFighters_Bool) {
        const fighters::Fighting_Styles* style = StyleAt(StyleCounterInt);
        if (!style || i >= style->Standup_List.size()) return nullptr;
        return movesOf(style->Standup_List[i]);
    }
    return i < All_CustomStyles.size() ? movesOf(All_CustomStyles[i]) : nullptr;
}

// Selects a move, plays its attack unless the one-shot flag is set, and fills in level, price and
// damage. The index is stored even if no move stands there; UpgradeMove then finds no move either
// and refuses.
void Moves_Custom::Move_StandUp_Btn_Pressed(int ButtonInt) {
    Selected_StandupBtn = ButtonInt;
    for (const auto& b : All_StandUp_Btns)
        if (b) b->setColor(kTint);
    const fighters::Moves* m = SelectedMove(ButtonInt);
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    if (!m || !f) {
        // The flag is cleared here too; otherwise the player's next tap would be swallowed.
        Do_Not_Perform_The_Move = false;
        return;
    }
    if (Do_Not_Perform_The_Move) {
        Do_Not_Perform_The_Move = false;
    } else if (engine::GameObject* body = PreviousPlayer1GO.get()) {
        if (auto* animator = body->getComponent<engine::Animator>()) {
            animator->SetInteger("Attack", m->Attack_Int);
            // The pending reset of an earlier tap is stopped first, or it would cut the new attack
            // short.
            stopSequence("Stop_Animation");
            startSequence(Stop_Animation(), "Stop_Animation");
        }
    }
    // Read from the save, not from All_Moves_Level_int, so the figures follow the stored level.
    const int L = MoveLevel(f->Name, m->Name);
    load_Level_Move_Int = L;
    // Level 3 shows 30 gold.
    setText(GoldPrice_Move, std::to_string(StandupUpgradePrice(L)));
    // MoveLevelFactor is used and not LevelFactorOf(L), because a move never upgraded has L = 1
    // but must show a factor of 1, not 1.15.
    const float D = MoveDamage(m->BaseDamage, f->Power, f->Speed, MoveLevelFactor(f->Name, m->Name));
    const auto b = static_cast<size_t>(ButtonInt);
    const bool clinch = IsClinch(*m);
    // A clinch has no damage, level or upgrade, so its own button object takes the place of the
    // upgrade and maximum ones.
    if (clinch) {
        setText(Base_Damage_Text, "");
        if (b < All_Moves_LevelText.size()) setText(All_Moves_LevelText[b], "");
        setActive(UpgradeBtnGO, false);
        setActive(Max_Upgrade_GO, false);
        setActive(Clinch_Btn_GO, true);
    } else {
        setActive(Clinch_Btn_GO, false);
        setActive(UpgradeBtnGO, true);
        setText(Base_Damage_Text, engine::FormatNumber(D, 0));
        if (b < All_Moves_LevelText.size()) setText(All_Moves_LevelText[b], std::to_string(L));
    }
    setText(Move_Name_Text, m->Name);
    if (b < All_StandUp_Btns.size() && All_StandUp_Btns[b]) All_StandUp_Btns[b]->setColor(kWhite);
    if (!clinch) {
        // Level 9 still offers the upgrade; level 10 shows the maximum sign in its place.
        setActive(UpgradeBtnGO, L < kMaxMoveLevel);
        setActive(Max_Upgrade_GO, L >= kMaxMoveLevel);
    }
}

// Sets the "Attack" parameter back to 0 after kResetSeconds. The body is looked up after the wait,
// because a swipe may have replaced it in the meantime.
engine::Sequence Moves_Custom::Stop_Animation() {
    co_await engine::WaitForSeconds{kResetSeconds};
    engine::Log::Info("RESET");
    if (engine::GameObject* body = PreviousPlayer1GO.get())
        if (auto* animator = body->getComponent<engine::Animator>()) animator->SetInteger("Attack", 0);
}

// Sells the next level of the selected move. The tests run in a fixed order: a valid move, enough
// gold, then the maximum. Nothing is stored until they have passed.
void Moves_Custom::UpgradeMove() {
    // With the ground tab open the tap belongs to that tab, which has its own selection and price.
    if (GroundBool) {
        if (GroundMoves* tab = ground()) tab->UpgradeMove();
        return;
    }
    const int gold = engine::StoredSettings::GetInt("Gold");
    const fighters::Moves* m = SelectedMove(Selected_StandupBtn);
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    if (!m || !f || IsClinch(*m)) {
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    const int L = MoveLevel(f->Name, m->Name);
    load_Level_Move_Int = L;
    const int price = StandupUpgradePrice(L);
    // Gold is tested before the maximum, so at level 10 a player with less than 100 gold gets the
    // refusal for gold. Exactly the price is enough.
    if (gold < price) {
        PlayRefusalSound(BeepSoundGO.get());
        // The tip is shown only for created fighters; a preset one gets just the sound.
        if (MY_OwnFighters_Bool) {
            engine::Log::Info(kNotEnoughGoldLog);
            if (TipsMgr* tips = TipsMgr::TipsMgrIns.get()) tips->ShowTips();
        }
        return;
    }
    if (L >= kMaxMoveLevel) {
        if (MY_OwnFighters_Bool) {
            setActive(UpgradeBtnGO, false);
            setActive(Max_Upgrade_GO, true);
        }
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    // The balance is stored before CalcGold(0) is called on the display.
    engine::StoredSettings::SetInt("Gold", gold - price);
    if (GlobalGold_GO)
        if (auto* display = GlobalGold_GO->getComponent<GlobalGoldScript>()) display->CalcGold(0);
    RestartEffect(SequenceGO.get());
    // The buttons and the price now describe the step after this one: going from 1 to 2 shows 20
    // gold, and reaching 10 hides the upgrade button.
    const int next = L + 1;
    setActive(UpgradeBtnGO, next < kMaxMoveLevel);
    setActive(Max_Upgrade_GO, next >= kMaxMoveLevel);
    setText(GoldPrice_Move, std::to_string(StandupUpgradePrice(next)));
    SaveMoveLevel(f->Name, m->Name, next);
    // LevelFactorOf can be used directly because a level is now stored. The first upgrade raises
    // the factor from 1 to about 1.3.
    setText(Base_Damage_Text,
            engine::FormatNumber(MoveDamage(m->BaseDamage, f->Power, f->Speed, LevelFactorOf(next)),
                                 0));
    setText(Move_Name_Text, m->Name);
    // The index cannot be negative here, since SelectedMove has returned a move for it.
    const auto b = static_cast<size_t>(Selected_StandupBtn);
    if (b < AllBtns_Sequences.size() && AllBtns_Sequences[b]) {
        AllBtns_Sequences[b]->setActive(true);
        RestartEffect(AllBtns_Sequences[b].get());
    }
    // Brings the cached levels in line with the save without reading every move again.
    for (size_t j = 0; j < All_Moves.size() && j < All_Moves_Level_int.size(); ++j)
        if (movesOf(All_Moves[j]) == m) All_Moves_Level_int[j] = next;
    if (b < All_Moves_LevelText.size()) setText(All_Moves_LevelText[b], std::to_string(next));
    PlaySuccessSound(gameObject());
}

// Hires the style on show for the created fighter and makes it the fighter's style at once. A
// preset fighter, a missing style or one already unlocked is refused with the sound.
void Moves_Custom::Buy_New_Style() {
    fighters::FighterStats* f = Script_Prefab_Player1.get();
    fighters::Fighting_Styles* style = StyleAt(StyleCounterInt);
    if (!f || !style || !MY_OwnFighters_Bool || style->Unlocked) {
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    const int silver = engine::StoredSettings::GetInt("Silver");
    // Exactly the price is enough: 300 silver buys a style at 300 and leaves 0.
    if (silver < style->SilverPrice) {
        NotEnoughMoney(BeepSoundGO.get());
        return;
    }
    setActive(GOld_Price_GeneralGO, false);
    // The stamp is switched on before its animation is played, the reverse of the reset in
    // SwipeStyle.
    if (engine::GameObject* stamp = Hired_Sequence.get()) {
        stamp->setActive(true);
        if (auto* animator = stamp->getComponent<engine::Animator>()) animator->Play("StamAnimation");
    }
    setActive(HiredBtnGO, false);
    setActive(Bloacked_BorderGO, false);
    engine::StoredSettings::SetInt("Silver", silver - style->SilverPrice);
    if (GlobalSilverGo)
        if (auto* display = GlobalSilverGo->getComponent<GlobalExpScript>()) display->CalcSilver(0);
    PlaySuccessSound(gameObject());
    RestartEffect(SequenceGO.get());
    // The at() cannot throw, because StyleAt has already found a component at this index.
    const std::string objectName = AllStyles.at(static_cast<size_t>(StyleCounterInt))->name();
    engine::Log::Info("Save: " + objectName);
    // Must come before SetUnlocked, which reads this tag back; in the other order the style would
    // stay locked until the next refresh.
    SaveCoach(f->Name, objectName);
    SaveStyle(StyleCounterInt);
    SetUnlocked();
    for (const auto& go : AllStyles)
        if (auto* s = go ? go->getComponent<fighters::Fighting_Styles>() : nullptr)
            engine::Log::Info(s->Unlocked ? go->name() : "Not owned: " + go->name());
}

// Points at the member list itself, not a copy. Another number gives null, on which the swipes do
// nothing.
std::vector<engine::Handle<engine::GameObject>>* Moves_Custom::ListOfTab(int tab) {
    switch (tab) {
        case 0: return &Light_Weight_list;
        case 1: return &Middle_Weight_list;
        case 2: return &Heavy_Weight_list;
        default: return nullptr;
    }
}

// The weight class chosen last decides which list the fighter swipes walk through.
void Moves_Custom::Player1SwipeL() { Check_WeightClass_Left(WeightClass_Counter); }
void Moves_Custom::Player1SwipeR() { Check_WeightClass_Right(WeightClass_Counter); }

// The one counter serves the three lists: left past the end of a shorter list by a class
// change, a left swipe goes to that list's last fighter and a right one to its first.
void Moves_Custom::Check_WeightClass_Left(int tab) {
    auto* list = ListOfTab(tab);
    // With no fighter in the class, the swipe leaves the counter and the fighter on show as they
    // are.
    if (!list || list->empty()) return;
    const int last = static_cast<int>(list->size()) - 1;
    --Player1Counter;
    if (Player1Counter < 0 || Player1Counter > last) Player1Counter = last;
    Do_Not_Perform_The_Move = true;
    CreatePlayer1(list->at(static_cast<size_t>(Player1Counter)).get(), Player1GO.get());
    // Set a second time because the selection made inside CreatePlayer1 has normally used up the
    // first.
    Do_Not_Perform_The_Move = true;
    if (GroundBool) {
        if (GroundMoves* g = ground()) g->Move_StandUp_Btn_Pressed(0);
    } else {
        Move_StandUp_Btn_Pressed(0);
    }
}

void Moves_Custom::Check_WeightClass_Right(int tab) {
    auto* list = ListOfTab(tab);
    if (!list || list->empty()) return;
    const int last = static_cast<int>(list->size()) - 1;
    ++Player1Counter;
    // In a list of three, a counter of 2 goes to 3 and so back to 0.
    if (Player1Counter > last || Player1Counter < 0) Player1Counter = 0;
    Do_Not_Perform_The_Move = true;
    CreatePlayer1(list->at(static_cast<size_t>(Player1Counter)).get(), Player1GO.get());
    // As in the left swipe, the flag is renewed for the selection that follows.
    Do_Not_Perform_The_Move = true;
    if (GroundBool) {
        if (GroundMoves* g = ground()) g->Move_StandUp_Btn_Pressed(0);
    } else {
        Move_StandUp_Btn_Pressed(0);
    }
}

// Changes only the class that the next swipe uses. The fighter on show and Player1Counter stay,
// and the swipes bring the counter back into range if the new list is shorter.
void Moves_Custom::ChangeWeightClass(int k) {
    if (k < 0 || k > 2) {
        engine::Log::Warning("Moves_Custom.ChangeWeightClass: no weight class " +
                             std::to_string(k) + "; the class stays");
        return;
    }
    WeightClass_Counter = k;
    // The image at position k belongs to class k, so the images must stand in the order light,
    // middle, heavy.
    for (size_t i = 0; i < Weight_Clasees_image.size(); ++i)
        if (auto* img = Weight_Clasees_image[i].get())
            img->setColor(static_cast<int>(i) == k ? kWhite : kGrey);
    // Choosing the first move again is done by code, so its attack is not played.
    Do_Not_Perform_The_Move = true;
    if (GroundBool) {
        if (GroundMoves* g = ground()) g->Move_StandUp_Btn_Pressed(0);
    } else {
        Move_StandUp_Btn_Pressed(0);
    }
}

// GroundBool does more than switch panels: it also sends upgrades, and the selection after a swipe
// or class change, to the ground tab.
void Moves_Custom::ActivateGround() {
    GroundBool = true;
    setActive(GroundMovesGO, true);
    setActive(StandupMovesGO, false);
    auto tabButton = [](const engine::Handle<engine::GameObject>& go, bool reacts,
                        const engine::Color& colour) {
        if (!go) return;
        if (auto* b = go->getComponent<engine::Button>()) b->setInteractable(reacts);
        if (auto* img = go->getComponent<engine::Image>()) img->setColor(colour);
    };
    // The open tab's button stops reacting and turns white, while the other one reacts and turns
    // grey.
    tabButton(GroundBtnGO, false, kWhite);
    tabButton(StandupBtnGO, true, kGrey);
}

// The mirror of ActivateGround; the two must keep GroundBool, the panels and the tab buttons in
// step.
void Moves_Custom::ActivateStandup() {
    GroundBool = false;
    setActive(StandupMovesGO, true);
    setActive(GroundMovesGO, false);
    auto tabButton = [](const engine::Handle<engine::GameObject>& go, bool reacts,
                        const engine::Color& colour) {
        if (!go) return;
        if (auto* b = go->getComponent<engine::Button>()) b->setInteractable(reacts);
        if (auto* img = go->getComponent<engine::Image>()) img->setColor(colour);
    };
    tabButton(StandupBtnGO, false, kWhite);
    tabButton(GroundBtnGO, true, kGrey);
}

// Registers members under text names given apart from the pointers, so renaming a member does not
// change its registered name. styleUnmatched_ is left out, since it matters only during
// CreatePlayer1.
void Moves_Custom::Reflect(engine::ClassBuilder<Moves_Custom>& c) {
    c.method("Player1SwipeL", &Moves_Custom::Player1SwipeL);
    c.method("Player1SwipeR", &Moves_Custom::Player1SwipeR);
    c.method("ChangeWeightClass", &Moves_Custom::ChangeWeightClass);
    c.method("ActivateStandup", &Moves_Custom::ActivateStandup);
    c.method("ActivateGround", &Moves_Custom::ActivateGround);
    c.method("SwipeStyleL", &Moves_Custom::SwipeStyleL);
    c.method("SwipeStyleR", &Moves_Custom::SwipeStyleR);
    c.method("Buy_New_Style", &Moves_Custom::Buy_New_Style);
    c.method("Move_StandUp_Btn_Pressed", &Moves_Custom::Move_StandUp_Btn_Pressed);
    c.method("UpgradeMove", &Moves_Custom::UpgradeMove);
    c.method("Stop_Animation", &Moves_Custom::Stop_Animation);
    c.field("AllAvaibleFighters", &Moves_Custom::AllAvaibleFighters)
        .field("Light_Weight_list", &Moves_Custom::Light_Weight_list)
        .field("Middle_Weight_list", &Moves_Custom::Middle_Weight_list)
        .field("Heavy_Weight_list", &Moves_Custom::Heavy_Weight_list)
        .field("Weight_Clasees_image", &Moves_Custom::Weight_Clasees_image)
        .field("WeightClass_Counter", &Moves_Custom::WeightClass_Counter)
        .field("Player1Counter", &Moves_Custom::Player1Counter)
        .field("Career_Fist_Time_Int", &Moves_Custom::Career_Fist_Time_Int)
        .field("Script_Prefab_Player1", &Moves_Custom::Script_Prefab_Player1)
        .field("Player1GO", &Moves_Custom::Player1GO)
        .field("PreviousPlayer1GO", &Moves_Custom::PreviousPlayer1GO)
        .field("Player1Name", &Moves_Custom::Player1Name)
        .field("Player1SurName", &Moves_Custom::Player1SurName)
        .field("Player1Country", &Moves_Custom::Player1Country)
        .field("Player1Style", &Moves_Custom::Player1Style)
        .field("Player1WeightClassImage", &Moves_Custom::Player1WeightClassImage)
        .field("Player1FlagImage", &Moves_Custom::Player1FlagImage)
        .field("StandupMovesGO", &Moves_Custom::StandupMovesGO)
        .field("GroundMovesGO", &Moves_Custom::GroundMovesGO)
        .field("StandupBtnGO", &Moves_Custom::StandupBtnGO)
        .field("GroundBtnGO", &Moves_Custom::GroundBtnGO)
        .field("GroundBool", &Moves_Custom::GroundBool)
        .field("AllStyles", &Moves_Custom::AllStyles)
        .field("ALL_Styles_Images", &Moves_Custom::ALL_Styles_Images)
        .field("StyleCounterInt", &Moves_Custom::StyleCounterInt)
        .field("MY_OwnFighters_Bool", &Moves_Custom::MY_OwnFighters_Bool)
        .field("Fighting_Style_Text", &Moves_Custom::Fighting_Style_Text)
        .field("Swipe_StyleBtnL", &Moves_Custom::Swipe_StyleBtnL)
        .field("Swipe_StyleBtnR", &Moves_Custom::Swipe_StyleBtnR)
        .field("ShowUnlockBorderGO", &Moves_Custom::ShowUnlockBorderGO)
        .field("GoldPriceText", &Moves_Custom::GoldPriceText)
        .field("GOld_Price_GeneralGO", &Moves_Custom::GOld_Price_GeneralGO)
        .field("Bloacked_BorderGO", &Moves_Custom::Bloacked_BorderGO)
        .field("HiredBtnGO", &Moves_Custom::HiredBtnGO)
        .field("Hired_Sequence", &Moves_Custom::Hired_Sequence)
        .field("SequenceGO", &Moves_Custom::SequenceGO)
        .field("GlobalSilverGo", &Moves_Custom::GlobalSilverGo)
        .field("All_Moves", &Moves_Custom::All_Moves)
        .field("All_Move_Images", &Moves_Custom::All_Move_Images)
        .field("All_Moves_Level_int", &Moves_Custom::All_Moves_Level_int)
        .field("All_StandUp_Btns", &Moves_Custom::All_StandUp_Btns)
        .field("All_Moves_LevelText", &Moves_Custom::All_Moves_LevelText)
        .field("AllBtns_Sequences", &Moves_Custom::AllBtns_Sequences)
        .field("All_CustomStyles", &Moves_Custom::All_CustomStyles)
        .field("CounterInt", &Moves_Custom::CounterInt)
        .field("Selected_StandupBtn", &Moves_Custom::Selected_StandupBtn)
        .field("load_Level_Move_Int", &Moves_Custom::load_Level_Move_Int)
        .field("Move_Name_Text", &Moves_Custom::Move_Name_Text)
        .field("Base_Damage_Text", &Moves_Custom::Base_Damage_Text)
        .field("GoldPrice_Move", &Moves_Custom::GoldPrice_Move)
        .field("UpgradeBtnGO", &Moves_Custom::UpgradeBtnGO)
        .field("Max_Upgrade_GO", &Moves_Custom::Max_Upgrade_GO)
        .field("Clinch_Btn_GO", &Moves_Custom::Clinch_Btn_GO)
        .field("GlobalGold_GO", &Moves_Custom::GlobalGold_GO)
        .field("BeepSoundGO", &Moves_Custom::BeepSoundGO)
        .field("Do_Not_Perform_The_Move", &Moves_Custom::Do_Not_Perform_The_Move);
}

ENGINE_REGISTER(Moves_Custom);

}  // namespace economy
