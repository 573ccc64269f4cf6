/*
 * Runs the ground moves tab, where a fighter's moves are shown by style and upgraded for gold.
 * Awake loads the moves, their images and the career fighter; SwipeStyle then settles the style
 * and fills the buttons, and ends by selecting the first one. Selecting a button records it in
 * Selected_StandupBtn, which UpgradeMove later reads. Both find the move through StyleOnShow, so
 * the style must be settled before a button is pressed. Levels and gold live in the store, and the
 * lists and texts here are copies to be refreshed.
 */
#include "economy/GroundMoves.h"

#include "economy/GlobalGoldScript.h"
#include "economy/MoveLevels.h"
#include "economy/Moves_Custom.h"
#include "economy/Purchase.h"
#include "fighters/FighterStats.h"
#include "fighters/Fighting_Styles.h"
#include "fighters/Moves.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {

const engine::Color kTint(0.68235296f, 0.68235296f, 0.68235296f, 1.0f);
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Gives null both for an empty handle and for an object without Moves, so callers need only one
// test.
const fighters::Moves* movesOf(const engine::Handle<engine::GameObject>& go) {
    return go ? go->getComponent<fighters::Moves>() : nullptr;
}

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

}  // namespace

void GroundMoves::Awake() {
    engine::Engine& engine = engine::Engine::current();
    All_Moves.clear();
    for (engine::GameObject* source : engine::Resources::LoadAll<engine::GameObject>("GroundPrefabs")) {
        engine::GameObject* copy = engine.instantiate(*source, transform());
        copy->setName(source->name());
        copy->setActive(false);
        All_Moves.emplace_back(copy);
    }
    // Images pair with All_Moves by index alone: SwipeStyle uses one index for both, so the two
    // folders must load in matching order.
    All_Move_Images.clear();
    for (engine::Sprite* s : engine::Resources::LoadAll<engine::Sprite>("GroundSprites"))
        All_Move_Images.emplace_back(s);
    // With no stored name, or no asset under it, the fighter already set in Script_Prefab_Player1
    // stays.
    const std::string career = engine::StoredSettings::GetString("Current_Career_Fighter");
    if (!career.empty())
        if (auto* t = engine::Resources::Load<engine::GameObject>("Fighters/" + career))
            Script_Prefab_Player1 = t->getComponent<fighters::FighterStats>();
    // Comes last because the levels are looked up by the fighter's name and the moves just loaded.
    ReloadLevels();
}

// Adds one entry for each object in All_Moves, with level 1 where the fighter or the move is
// missing. Skipping an entry would shift the later ones, and SwipeStyle reads this list with
// All_Moves' index.
void GroundMoves::ReloadLevels() {
    All_Moves_Level_int.clear();
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    for (const auto& go : All_Moves) {
        const fighters::Moves* m = movesOf(go);
        All_Moves_Level_int.push_back(f && m ? MoveLevel(f->Name, m->Name) : 1);
    }
}

// Picks the style all the other methods work on. The fallback in ownStyle_ wins unless the moves
// screen is showing the player's own fighters; otherwise StyleCounterInt selects from AllStyles,
// and an index outside the list gives null.
fighters::Fighting_Styles* GroundMoves::StyleOnShow() const {
    auto* screen = getComponent<Moves_Custom>();
    const bool created = screen && screen->MY_OwnFighters_Bool;
    if (!created && ownStyle_) return const_cast<fighters::Fighting_Styles*>(ownStyle_);
    if (StyleCounterInt < 0 || StyleCounterInt >= static_cast<int>(AllStyles.size())) return nullptr;
    const auto& go = AllStyles.at(static_cast<size_t>(StyleCounterInt));
    return go ? go->getComponent<fighters::Fighting_Styles>() : nullptr;
}

// Left and right differ only in what they log. The style comes from the moves screen's counter or
// from the fighter, so the direction does not matter here.
void GroundMoves::SwipeStyleL() {
    auto* screen = getComponent<Moves_Custom>();
    if (screen && screen->MY_OwnFighters_Bool) engine::Log::Info("YEEEH");
    SwipeStyle();
}

void GroundMoves::SwipeStyleR() {
    auto* screen = getComponent<Moves_Custom>();
    if (!(screen && screen->MY_OwnFighters_Bool)) engine::Log::Info("Ground Purchased Righ");
    SwipeStyle();
}

void GroundMoves::SwipeStyle() {
    auto* screen = getComponent<Moves_Custom>();
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    // Cleared first, since a fallback left from an earlier fighter would otherwise hide the style
    // chosen below.
    ownStyle_ = nullptr;
    if (screen && screen->MY_OwnFighters_Bool) {
        StyleCounterInt = screen->StyleCounterInt;
    } else if (f) {
        // The scan runs to the end, so the last match wins: matches at 1 and 4 give 4. A result of
        // -1 means the list has no such style.
        int found = -1;
        for (size_t i = 0; i < AllStyles.size(); ++i)
            if (auto* s = AllStyles[i] ? AllStyles[i]->getComponent<fighters::Fighting_Styles>()
                                       : nullptr)
                if (s->FightingStyle == f->FightinStyle_String) found = static_cast<int>(i);
        if (found >= 0) {
            StyleCounterInt = found;
        } else {
            // A style the list lacks: its own asset, so the tab shows the fighter's own moves.
            ownStyle_ = engine::Resources::Load<fighters::Fighting_Styles>("Styles/" +
                                                                           f->FightinStyle_String);
        }
    }
    // Hides every button first, so a style with fewer moves than the previous one leaves no stale
    // buttons on show.
    for (const auto& b : All_Ground_Btns)
        if (b) b->gameObject()->setActive(false);
    ReloadLevels();
    const fighters::Fighting_Styles* style = StyleOnShow();
    if (!style) return;
    // Here i is the slot in the style, shared by its button and level text, while j is the move's
    // place in All_Moves, shared by its level and image. If slot 0 lists the move at All_Moves[7],
    // button 0 gets level 7's entry and image 7.
    for (size_t i = 0; i < style->Ground_List.size() && i < All_Ground_Btns.size(); ++i) {
        if (All_Ground_Btns[i]) All_Ground_Btns[i]->gameObject()->setActive(true);
        const fighters::Moves* listed = movesOf(style->Ground_List[i]);
        if (!listed) continue;
        for (size_t j = 0; j < All_Moves.size(); ++j) {
            const fighters::Moves* m = movesOf(All_Moves[j]);
            if (!m || m->Name != listed->Name) continue;
            if (i < All_Moves_LevelText.size())
                setText(All_Moves_LevelText[i], std::to_string(All_Moves_Level_int.at(j)));
            if (All_Ground_Btns[i] && j < All_Move_Images.size())
                All_Ground_Btns[i]->setSprite(All_Move_Images[j].get());
        }
    }
    // The style's name is written with its number by the moves screen, and only for a style
    // the fighter may use, so the tab never writes it on its own.
    Move_StandUp_Btn_Pressed(0);
}

// The selection is stored and the highlight cleared before the checks, so an index without a move
// leaves no button lit and the old texts in place. UpgradeMove therefore checks the stored index
// again.
void GroundMoves::Move_StandUp_Btn_Pressed(int ButtonInt) {
    Selected_StandupBtn = ButtonInt;
    for (const auto& b : All_Ground_Btns)
        if (b) b->setColor(kTint);
    const fighters::Fighting_Styles* style = StyleOnShow();
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    if (!style || !f || ButtonInt < 0 || ButtonInt >= static_cast<int>(style->Ground_List.size()))
        return;
    const fighters::Moves* m = movesOf(style->Ground_List.at(static_cast<size_t>(ButtonInt)));
    if (!m) return;
    // Read from the store rather than from All_Moves_Level_int, which an upgrade does not update.
    const int L = MoveLevel(f->Name, m->Name);
    load_Level_Move_Int = L;
    setText(GoldPrice_Move, std::to_string(GroundUpgradePrice(L)));
    setText(Base_Damage_Text,
            engine::FormatNumber(
                MoveDamage(m->BaseDamage, f->Power, f->Speed, MoveLevelFactor(f->Name, m->Name)),
                0));
    setText(Move_Name_Text, m->Name);
    const auto b = static_cast<size_t>(ButtonInt);
    if (b < All_Moves_LevelText.size()) setText(All_Moves_LevelText[b], std::to_string(L));
    if (b < All_Ground_Btns.size() && All_Ground_Btns[b]) All_Ground_Btns[b]->setColor(kWhite);
    // The two conditions are opposites, so the upgrade button and the maximum-level object are
    // never both switched on.
    setActive(UpgradeBtnGO, L < kMaxMoveLevel);
    setActive(Max_Upgrade_GO, L >= kMaxMoveLevel);
}

// Every refusal returns before anything is written, so gold is taken only when a move is selected,
// affordable and below the top level. The balance comes from the store, not from the display's
// text.
void GroundMoves::UpgradeMove() {
    const int gold = engine::StoredSettings::GetInt("Gold");
    const fighters::Fighting_Styles* style = StyleOnShow();
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    if (!style || !f || Selected_StandupBtn < 0 ||
        Selected_StandupBtn >= static_cast<int>(style->Ground_List.size())) {
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    const fighters::Moves* m =
        movesOf(style->Ground_List.at(static_cast<size_t>(Selected_StandupBtn)));
    if (!m) {
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    const int L = MoveLevel(f->Name, m->Name);
    load_Level_Move_Int = L;
    const int price = GroundUpgradePrice(L);
    // Tested before the level limit, so a player short of gold gets this notice even for a move
    // already at the top level.
    if (gold < price) {
        NotEnoughMoney(BeepSoundGO.get());
        return;
    }
    // Sets the two objects again, in case the button was still on show for a move at its limit.
    if (L >= kMaxMoveLevel) {
        setActive(UpgradeBtnGO, false);
        setActive(Max_Upgrade_GO, true);
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    RestartEffect(SequenceGO.get());
    // The price is deducted here, so the display is called with 0 and only refreshes. With 500
    // gold and a price of 120 the store holds 380; passing 120 to CalcGold would take it down to
    // 260.
    engine::StoredSettings::SetInt("Gold", gold - price);
    if (GlobalGold_GO)
        if (auto* display = GlobalGold_GO->getComponent<GlobalGoldScript>()) display->CalcGold(0);
    // From here on the texts and buttons describe the new level. An upgrade from kMaxMoveLevel - 1
    // reaches the limit, so it switches the upgrade button off at once.
    const int next = L + 1;
    setActive(UpgradeBtnGO, next < kMaxMoveLevel);
    setActive(Max_Upgrade_GO, next >= kMaxMoveLevel);
    setText(GoldPrice_Move, std::to_string(GroundUpgradePrice(next)));
    SaveMoveLevel(f->Name, m->Name, next);
    // The factor is computed from the new level directly, where the selection code looks it up by
    // fighter and move name.
    setText(Base_Damage_Text,
            engine::FormatNumber(MoveDamage(m->BaseDamage, f->Power, f->Speed, LevelFactorOf(next)),
                                 0));
    setText(Move_Name_Text, m->Name);
    const auto b = static_cast<size_t>(Selected_StandupBtn);
    // The slot's effect object is switched on before its restart, as it may still be inactive.
    if (b < AllBtns_Sequences.size() && AllBtns_Sequences[b]) {
        AllBtns_Sequences[b]->setActive(true);
        RestartEffect(AllBtns_Sequences[b].get());
    }
    if (b < All_Moves_LevelText.size()) setText(All_Moves_LevelText[b], std::to_string(next));
    PlaySuccessSound(gameObject());
}

// Buttons reach these methods by the registered text, so renaming one means changing the scenes'
// builders too.
void GroundMoves::Reflect(engine::ClassBuilder<GroundMoves>& c) {
    c.method("SwipeStyleL", &GroundMoves::SwipeStyleL);
    c.method("SwipeStyleR", &GroundMoves::SwipeStyleR);
    c.method("Move_StandUp_Btn_Pressed", &GroundMoves::Move_StandUp_Btn_Pressed);
    c.method("UpgradeMove", &GroundMoves::UpgradeMove);
    c.field("Script_Prefab_Player1", &GroundMoves::Script_Prefab_Player1)
        .field("AllStyles", &GroundMoves::AllStyles)
        .field("StyleCounterInt", &GroundMoves::StyleCounterInt)
        .field("All_Moves", &GroundMoves::All_Moves)
        .field("All_Move_Images", &GroundMoves::All_Move_Images)
        .field("All_Moves_Level_int", &GroundMoves::All_Moves_Level_int)
        .field("All_Ground_Btns", &GroundMoves::All_Ground_Btns)
        .field("All_Moves_LevelText", &GroundMoves::All_Moves_LevelText)
        .field("AllBtns_Sequences", &GroundMoves::AllBtns_Sequences)
        .field("Selected_StandupBtn", &GroundMoves::Selected_StandupBtn)
        .field("load_Level_Move_Int", &GroundMoves::load_Level_Move_Int)
        .field("Move_Name_Text", &GroundMoves::Move_Name_Text)
        .field("Base_Damage_Text", &GroundMoves::Base_Damage_Text)
        .field("GoldPrice_Move", &GroundMoves::GoldPrice_Move)
        .field("UpgradeBtnGO", &GroundMoves::UpgradeBtnGO)
        .field("Max_Upgrade_GO", &GroundMoves::Max_Upgrade_GO)
        .field("GlobalGold_GO", &GroundMoves::GlobalGold_GO)
        .field("BeepSoundGO", &GroundMoves::BeepSoundGO)
        .field("SequenceGO", &GroundMoves::SequenceGO)
        .field("Player1Counter", &GroundMoves::Player1Counter)
        .field("Fighting_Style_Text", &GroundMoves::Fighting_Style_Text)
        .field("CounterInt", &GroundMoves::CounterInt)
        .field("All_CustomStyles", &GroundMoves::All_CustomStyles)
        .field("MY_OwnFighters_Bool", &GroundMoves::MY_OwnFighters_Bool);
}

ENGINE_REGISTER(GroundMoves);

}  // namespace economy
