/*
 * Fills the fighter lists of both sides, picks the opening pair for the saved game mode and
 * redraws a side when its choice changes. Start builds the lists and passes the mode to
 * CheckGameMode, which goes on to the quick-fight restore or sets up the challenge pair itself.
 * Steps move a side's index counter within the list of its class and end in CreatePlayer1 or
 * CreatePlayer2, which fill the texts and images, replace the body and store the name. Restore,
 * buttons and mirror check share these counters. In a challenge player 1 must come first, since
 * the opponent is scaled to its total.
 */
#include "modes/SelectionScene.h"

#include <algorithm>

#include "economy/Boosts.h"
#include "fighters/AppearanceApplier.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/LoadCustomPlayers.h"
#include "fighters/SelectionPreview.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {

using fighters::FighterStats;

// The part after "?tag=" names one value inside the file; CheckGameMode reads Name and MyOpponent
// from a challenge file the same way.
constexpr const char* kGameModeKey = "Current_GameMode.txt?tag=Name";
// The lightweight opponent that no step of player 2 shows.
constexpr const char* kSkippedOpponent = "Orvena";

// Null both for an empty handle and for an object without FighterStats, so callers need one test
// for the two cases.
FighterStats* statsOf(const engine::Handle<engine::GameObject>& entry) {
    engine::GameObject* go = entry.raw();
    return go ? go->getComponent<FighterStats>() : nullptr;
}

// An entry without stats matches no name, not even an empty one.
bool named(const engine::Handle<engine::GameObject>& entry, const std::string& name) {
    const FighterStats* stats = statsOf(entry);
    return stats && stats->Name == name;
}

// The weight class (0, 1, 2) of the template "Fighters/<name>"; -1 when there is none.
int templateClass(const std::string& name) {
    // The stored name serves as resource name here, while the lists are searched by
    // FighterStats::Name, so a fighter can be restored only if the two agree. The -1 makes
    // player1List and player2List return null, which skips the restore.
    auto* stats = engine::Resources::Load<FighterStats>("Fighters/" + name);
    return stats ? static_cast<int>(stats->weightclass) : -1;
}

// One step left: below 0 to the last index, and past the end (a counter left from a longer
// list) to the last index too.
int stepLeft(int counter, int count) {
    // With 4 entries, 0 becomes -1 and then 3, 2 becomes 1, and 8 becomes 7 and then 3. A count of
    // 0 would give -1, so callers turn away empty lists first.
    --counter;
    if (counter < 0 || counter > count - 1) counter = count - 1;
    return counter;
}

// One step right: past the last index to 0.
int stepRight(int counter, int count) {
    // With 4 entries, 3 becomes 4 and then 0. A counter of -1 becomes 0, which is how callers ask
    // for the first entry.
    ++counter;
    if (counter > count - 1 || counter < 0) counter = 0;
    return counter;
}

// The returned word becomes part of the challenge file's name, so its spelling must match the
// saved files. Null means that the mode is not a challenge.
const char* challengeClass(const std::string& mode) {
    if (mode == "LW_Challenge") return "Lightweight";
    if (mode == "MW_Challenge") return "Middleweight";
    if (mode == "HW_Challenge") return "Heavyweight";
    if (mode == "Rumble_Challenge") return "Rumble";
    return nullptr;
}

}  // namespace

// CreatePlayer1 does not call this, so its callers do so afterwards, once Script_Prefab_Player1
// holds the new fighter. Without a panel, or a Boosts on it, nothing happens.
void SelectionScene::refreshBoosts() {
    engine::GameObject* panel = RecalcBoosts.get();
    if (auto* boosts = panel ? panel->getComponent<economy::Boosts>() : nullptr)
        boosts->CalcAndShow_Boosts();
}

// Hands out the member list itself, so Start fills and trims it through the pointer.
SelectionScene::FighterList* SelectionScene::player1List(int c) {
    switch (c) {
        case 0:
            return &Light_Weight_list;
        case 1:
            return &Middle_Weight_list;
        case 2:
            return &Heavy_Weight_list;
        default:
            return nullptr;
    }
}

SelectionScene::FighterList* SelectionScene::player2List(int c) {
    switch (c) {
        case 0:
            return &Light_Weight_list_Player2;
        case 1:
            return &Middle_Weight_list_Player2;
        case 2:
            return &Heavy_Weight_list_Player2;
        default:
            return nullptr;
    }
}

// Needs the owned fighters in the player-1 lists already: the templates are appended behind them,
// and the steps that follow search the combined lists.
void SelectionScene::Start() {
    for (engine::GameObject* t : engine::Resources::LoadAll<engine::GameObject>("Fighters"))
        AllFighters.emplace_back(t);

    for (const auto& t : AllFighters) {
        FighterStats* stats = statsOf(t);
        if (!stats) continue;
        // Has to run before WeightClassString is read below; both CreatePlayer methods keep the
        // same order.
        stats->Weight_Classes();
        // Templates flagged YourFighter are offered to neither side here; owned fighters reach
        // player 1 through AddOwnedFighter.
        if (!stats->QuickFight || stats->YourFighter) continue;
        int c = -1;
        if (stats->WeightClassString == "Lightweight") c = 0;
        if (stats->WeightClassString == "Middleweight") c = 1;
        if (stats->WeightClassString == "Heavyweight") c = 2;
        // Without this check player1List(-1) would return null and the next line would dereference
        // it.
        if (c < 0) continue;
        // Both sides get the same template and can therefore land on the same fighter;
        // avoidMirrorMatch parts them for the opening pair.
        player1List(c)->push_back(t);
        player2List(c)->push_back(t);
    }

    // An owned fighter is offered to player 1 only as its instance with its record.
    if (auto* loader = getComponent<fighters::LoadCustomPlayers>()) {
        auto owned = [&](const engine::Handle<engine::GameObject>& entry) {
            const FighterStats* stats = statsOf(entry);
            // An entry flagged YourFighter is kept even though its name is among the owned ones;
            // otherwise an owned instance would be removed together with its template.
            if (!stats || stats->YourFighter) return false;
            return std::any_of(loader->All_MY_Avaible_Fighters.begin(),
                               loader->All_MY_Avaible_Fighters.end(),
                               [&](const auto& mine) { return named(mine, stats->Name); });
        };
        // Only player 1's lists are trimmed, so player 2 can still be given the template of a
        // fighter that the player owns.
        for (int c = 0; c < 3; ++c) std::erase_if(*player1List(c), owned);
    }

    // Without a saved mode no preview is made at all.
    if (engine::SaveFiles::Exists(kGameModeKey))
        CheckGameMode(engine::SaveFiles::Load<std::string>(kGameModeKey));
}

void SelectionScene::CheckGameMode(const std::string& GameModeString) {
    if (GameModeString == "QuickFight") {
        ShowFighters_QuickFight();
        return;
    }
    const char* cls = challengeClass(GameModeString);
    // A mode that is neither the quick fight nor one of the four challenges changes nothing.
    if (!cls) return;
    // Set before CreatePlayer2 runs, because this flag switches on the scaling of the opponent.
    ChallangeBool = true;
    // For "LW_Challenge" this gives "MY_Challange_Lightweight.txt"; the odd spelling is part of
    // the file name.
    const std::string file = std::string("MY_Challange_") + cls + ".txt";
    const std::string fighter = engine::SaveFiles::Load<std::string>(file + "?tag=Name");
    const std::string opponent = engine::SaveFiles::Load<std::string>(file + "?tag=MyOpponent");

    engine::Engine& engine = engine::Engine::current();
    // Copies the template to this object's position and rotation, so that the saved record and the
    // scaling are written to the copy and not to the shared template. If the template or its
    // FighterStats is missing, the result is null and that side gets no preview.
    auto instance = [&](const std::string& name) -> engine::GameObject* {
        auto* source = engine::Resources::Load<engine::GameObject>("Fighters/" + name);
        if (!source || !source->getComponent<FighterStats>()) {
            engine::Log::Warning("SelectionScene: no fighter template \"Fighters/" + name +
                                 "\" for the challenge face-off");
            return nullptr;
        }
        engine::GameObject* go = engine.instantiate(*source, nullptr);
        go->transform()->setPosition(transform()->position());
        go->transform()->setRotation(transform()->rotation());
        return go;
    };
    // The order counts: the record must be in the stats before CreatePlayer1 shows them, and
    // CreatePlayer1 sets TotalStrengthPlayer1, from which CreatePlayer2 works out the opponent's
    // target.
    if (engine::GameObject* mine = instance(fighter)) {
        Load_Saved_PlayerStats_To_GO(mine, fighter);
        CreatePlayer1(mine, Player1GO.get());
        refreshBoosts();
    }
    if (engine::GameObject* theirs = instance(opponent)) CreatePlayer2(theirs, Player2GO.get());
}

// Restores the stored pair, falls back to default picks where that fails, and last parts two equal
// fighters. The stored names are read into locals because each preview overwrites its setting.
void SelectionScene::ShowFighters_QuickFight() {
    const std::string s1 = engine::StoredSettings::GetString("Player1");
    if (!s1.empty()) {
        const int c = templateClass(s1);
        if (FighterList* list = player1List(c)) {
            // The last match wins.
            int found = -1;
            for (size_t i = 0; i < list->size(); ++i)
                if (named(list->at(i), s1)) found = static_cast<int>(i);
            if (found >= 0) {
                // Index 0 is kept as 1, so that 0 can mean "nothing restored" in the check further
                // down.
                FighterInt = found + 1;
                WeightClass_Counter = c;
                // The picker goes on from the fighter shown.
                Player1Counter = found;
                CreatePlayer1(list->at(found).get(), Player1GO.get());
                refreshBoosts();
            }
        }
    }

    const std::string s2 = engine::StoredSettings::GetString("Player2");
    if (!s2.empty()) {
        const int c = templateClass(s2);
        if (FighterList* list = player2List(c)) {
            for (size_t i = 0; i < list->size(); ++i) {
                if (!named(list->at(i), s2)) continue;
                // Counts matches, in spite of its name; 0 sends player 2 to the fallback below.
                ++NoFighterFound;
                WeightClass_Counter_Player2 = c;
                // One short of the match, since the step to the right adds it back: for a match at
                // 3 the counter is set to 2 and the step shows 3. Going through the step also
                // applies the rule for the skipped opponent.
                Player2Counter = static_cast<int>(i) - 1;
                Check_WeightClass_Right_Player2(WeightClass_Counter_Player2);
            }
        }
    }
    if (NoFighterFound == 0) {
        // The step to the left turns 8 into 7 or, in a shorter list, into the last index: 5
        // entries give 4.
        Player2Counter = 8;
        Check_WeightClass_Left_Player2(WeightClass_Counter_Player2);
    }

    // No player-1 pick was restored. Both sides get a default pick, player 2 even if its stored
    // opponent was found above, and showOwnFighter then replaces player 1's if it finds an owned
    // fighter.
    if (FighterInt == 0 || s1.empty()) {
        Player1Counter = 8;
        Player1SwipeL();
        Player2Counter = 8;
        Check_WeightClass_Left_Player2(WeightClass_Counter_Player2);
        showOwnFighter();
    }
    // Comes last because it compares the names of the two fighters finally chosen.
    avoidMirrorMatch();
}

// Takes the loader's fighters in order and shows the first one that is found in a player-1 list.
// Without a loader or a match the default pair stays.
void SelectionScene::showOwnFighter() {
    auto* loader = getComponent<fighters::LoadCustomPlayers>();
    if (!loader) return;
    for (const auto& mine : loader->All_MY_Avaible_CustomFighters) {
        for (int c = 0; c < 3; ++c) {
            FighterList* list = player1List(c);
            for (size_t i = 0; i < list->size(); ++i) {
                // Compares objects, not names, so a template of the same name is not taken for the
                // player's own fighter.
                if (list->at(i).get() != mine.get()) continue;
                WeightClass_Counter = c;
                Player1Counter = static_cast<int>(i);
                CreatePlayer1(list->at(i).get(), Player1GO.get());
                refreshBoosts();
                // Moves the opponent to the same class, where the step from -1 shows index 0, or
                // the next one if the skipped opponent stands there. An opponent already in this
                // class stays, even if it is the same fighter; avoidMirrorMatch deals with that.
                if (WeightClass_Counter_Player2 != c) {
                    WeightClass_Counter_Player2 = c;
                    Player2Counter = -1;
                    Check_WeightClass_Right_Player2(c);
                }
                return;
            }
        }
    }
}

void SelectionScene::avoidMirrorMatch() {
    const FighterStats* mine = Script_Prefab_Player1.get();
    if (!mine) return;
    // Reads the player-2 handle anew on each call, since each step puts another fighter there.
    // Reading mine once is enough, as only player 2 moves here.
    auto same = [&] {
        const FighterStats* theirs = Script_Prefab_Player2.get();
        return theirs && theirs->Name == mine->Name;
    };
    if (!same()) return;
    const FighterList* list = player2List(WeightClass_Counter);
    if (!list) return;
    const int count = static_cast<int>(list->size());
    // Equal names under different class counters: player 2 first changes to player 1's class, so
    // that the steps below go through the list that was counted.
    if (WeightClass_Counter_Player2 != WeightClass_Counter) {
        WeightClass_Counter_Player2 = WeightClass_Counter;
        Player2Counter = -1;
        Check_WeightClass_Right_Player2(WeightClass_Counter_Player2);
    }
    // One round of the list at most. With A and B listed and both sides on A, one step reaches B;
    // with A alone, the single try comes back to A and the loop still ends.
    for (int tries = 0; tries < count && same(); ++tries)
        Check_WeightClass_Right_Player2(WeightClass_Counter_Player2);
    if (same())
        engine::Log::Warning("SelectionScene: no other " + mine->WeightClassString +
                             " fighter to face " + mine->Name);
}

// An unknown class or an empty list leaves counter and preview alone. An entry without
// FighterStats moves the counter but keeps the old preview, because CreatePlayer1 returns early.
void SelectionScene::Check_WeightClass_Left(int c) {
    FighterList* list = player1List(c);
    if (!list || list->empty()) return;
    Player1Counter = stepLeft(Player1Counter, static_cast<int>(list->size()));
    CreatePlayer1(list->at(Player1Counter).get(), Player1GO.get());
}

void SelectionScene::Check_WeightClass_Right(int c) {
    FighterList* list = player1List(c);
    if (!list || list->empty()) return;
    Player1Counter = stepRight(Player1Counter, static_cast<int>(list->size()));
    CreatePlayer1(list->at(Player1Counter).get(), Player1GO.get());
}

void SelectionScene::Check_WeightClass_Left_Player2(int c) {
    FighterList* list = player2List(c);
    if (!list || list->empty()) return;
    const int count = static_cast<int>(list->size());
    Player2Counter = stepLeft(Player2Counter, count);
    // A second step in the same direction passes over the skipped opponent: if it stands at 2, a
    // step left from 3 ends at 1. Other classes are not checked for it.
    if (c == 0 && named(list->at(Player2Counter), kSkippedOpponent))
        Player2Counter = stepLeft(Player2Counter, count);
    CreatePlayer2(list->at(Player2Counter).get(), Player2GO.get());
}

void SelectionScene::Check_WeightClass_Right_Player2(int c) {
    FighterList* list = player2List(c);
    if (!list || list->empty()) return;
    const int count = static_cast<int>(list->size());
    Player2Counter = stepRight(Player2Counter, count);
    // With the skipped opponent at 2, a step right from 1 ends at 3, or at 0 if 2 is the last
    // index.
    if (c == 0 && named(list->at(Player2Counter), kSkippedOpponent))
        Player2Counter = stepRight(Player2Counter, count);
    CreatePlayer2(list->at(Player2Counter).get(), Player2GO.get());
}

// Adds the boost refresh that Check_WeightClass_Left leaves to its callers.
void SelectionScene::Player1SwipeL() {
    Check_WeightClass_Left(WeightClass_Counter);
    refreshBoosts();
}

void SelectionScene::Player1SwipeR() {
    Check_WeightClass_Right(WeightClass_Counter);
    refreshBoosts();
}

void SelectionScene::SwipeL_WeightClass_player1() {
    // The classes wrap too, from 0 to 2. The index is not reset, and the step right adds one in
    // the new list: with 4 entries, 1 becomes 2 and 6 becomes 0. If the new list is empty, the
    // class still changes but the preview stays.
    WeightClass_Counter = WeightClass_Counter - 1 < 0 ? 2 : WeightClass_Counter - 1;
    Player1SwipeR();
}

void SelectionScene::SwipeR_WeightClass_player1() {
    WeightClass_Counter = WeightClass_Counter + 1 > 2 ? 0 : WeightClass_Counter + 1;
    Player1SwipeR();
}

void SelectionScene::Player2SwipeL() {
    Check_WeightClass_Left_Player2(WeightClass_Counter_Player2);
}

void SelectionScene::Player2SwipeR() {
    Check_WeightClass_Right_Player2(WeightClass_Counter_Player2);
}

void SelectionScene::SwipeL_WeightClass_player2() {
    // The same class change as for player 1, but without a boost refresh, since the boost panel
    // follows player 1's preview.
    WeightClass_Counter_Player2 =
        WeightClass_Counter_Player2 - 1 < 0 ? 2 : WeightClass_Counter_Player2 - 1;
    Player2SwipeR();
}

void SelectionScene::SwipeR_WeightClass_player2() {
    WeightClass_Counter_Player2 =
        WeightClass_Counter_Player2 + 1 > 2 ? 0 : WeightClass_Counter_Player2 + 1;
    Player2SwipeR();
}

// If the fighter is null or has no FighterStats, nothing changes, not even the stored name.
void SelectionScene::CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder) {
    FighterStats* s = fighter ? fighter->getComponent<FighterStats>() : nullptr;
    if (!s) return;
    Script_Prefab_Player1 = s;
    const float h = SelectionPreview::HolderScale(s->Height);
    if (holder) holder->transform()->setLocalScale(engine::Vector3(h, h, h));

    // The permanent boost is a percentage kept per fighter name and applied only to the values
    // shown: a health of 80 with a boost of 10 shows 88, while the stats object keeps 80.
    const float p = static_cast<float>(engine::StoredSettings::GetInt("PermanentBoost" + s->Name));
    auto boosted = [p](float x) { return x + x * p / 100.0f; };
    SelectionPreview::SetText(Player1Health, SelectionPreview::Whole(boosted(s->Health)));
    SelectionPreview::SetText(Player1Stamina, SelectionPreview::Whole(boosted(s->Stamina)));
    SelectionPreview::SetText(Player1Power, SelectionPreview::Whole(boosted(s->Power)));
    SelectionPreview::SetText(Player1Defence, SelectionPreview::Whole(boosted(s->Defense)));
    SelectionPreview::SetText(Player1Speed, SelectionPreview::Whole(boosted(s->Speed)));
    const float sum = s->Health + s->Stamina + s->Power + s->Defense + s->Speed;
    // Kept unrounded, because the target for a challenge opponent is worked out from it.
    TotalStrengthPlayer1 = boosted(sum);
    SelectionPreview::SetText(Player1TotalStrength, SelectionPreview::Whole(TotalStrengthPlayer1));

    SelectionPreview::SetText(Player1Country, s->CountryName);
    if (engine::GameObject* notice = UnlockBorder_Challenge.get()) notice->setActive(false);
    // Called before FightinStyle_String is read on the next line; keep the two in this order.
    s->Fighting_Style();
    SelectionPreview::SetText(Player1Style, s->FightinStyle_String);
    SelectionPreview::SetText(Player1Name, s->ShownName);
    SelectionPreview::SetText(Player1SurName, s->Surname);
    SelectionPreview::SetSprite(Player1FlagImage, "Flags/" + s->CountryName);
    s->Weight_Classes();
    // The second badge copies the sprite of the first, so the first must be set before it. Without
    // the first badge the second is not updated either.
    if (engine::Image* badge = Player1WeightClassImage.get()) {
        SelectionPreview::SetSprite(Player1WeightClassImage, "Weights/" + s->WeightClassString);
        if (engine::Image* second = Player1_WeightClassImage.get())
            second->setSprite(badge->sprite());
    }

    SelectionPreview::ReplaceBody(PreviousPlayer1GO, holder, *s,
                                  fighters::AppearanceVariant::SelectionScene, "SelectionAnimP1");
    // ShowFighters_QuickFight finds the fighter again by this name on the next visit.
    engine::StoredSettings::SetString("Player1", s->Name);
}

// Works like CreatePlayer1, except that no permanent boost is applied and that a challenge scales
// the attributes before they are shown.
void SelectionScene::CreatePlayer2(engine::GameObject* fighter, engine::GameObject* holder) {
    FighterStats* s = fighter ? fighter->getComponent<FighterStats>() : nullptr;
    if (!s) return;
    Script_Prefab_Player2 = s;
    const float h = SelectionPreview::HolderScale(s->Height);
    if (holder) holder->transform()->setLocalScale(engine::Vector3(h, h, h));

    if (ChallangeBool) {
        const int stage = engine::StoredSettings::GetInt("My_Slected_Opponent_Stage");
        // Each stage adds 5 percent to player 1's total: 400 at stage 2 gives a target of 440.
        ChallengeTargetStrength = TotalStrengthPlayer1 * (1.0f + 0.05f * static_cast<float>(stage));
        const float total = s->Health + s->Stamina + s->Power + s->Defense + s->Speed;
        // An opponent without attributes cannot be scaled to a total; it stays as it is.
        if (total > 0) {
            // One factor for all five attributes keeps their proportions: with a target of 440 and
            // a total of 352, k is 1.25 and a health of 80 becomes 100. The stats object itself is
            // changed, so a second call with the same target finds a k of about 1 and the scaling
            // does not pile up.
            const float k = ChallengeTargetStrength / total;
            s->Health *= k;
            s->Stamina *= k;
            s->Power *= k;
            s->Defense *= k;
            s->Speed *= k;
        }
    }
    SelectionPreview::SetText(Player2Health, SelectionPreview::Whole(s->Health));
    SelectionPreview::SetText(Player2Stamina, SelectionPreview::Whole(s->Stamina));
    SelectionPreview::SetText(Player2Power, SelectionPreview::Whole(s->Power));
    SelectionPreview::SetText(Player2Defence, SelectionPreview::Whole(s->Defense));
    SelectionPreview::SetText(Player2Speed, SelectionPreview::Whole(s->Speed));
    SelectionPreview::SetText(
        Player2TotalStrength,
        SelectionPreview::Whole(s->Health + s->Stamina + s->Power + s->Defense + s->Speed));

    SelectionPreview::SetText(Player2Country, s->CountryName);
    s->Fighting_Style();
    SelectionPreview::SetText(Player2Style, s->FightinStyle_String);
    SelectionPreview::SetText(Player2Name, s->ShownName);
    SelectionPreview::SetText(Player2SurName, s->Surname);
    SelectionPreview::SetSprite(Player2FlagImage, "Flags/" + s->CountryName);
    s->Weight_Classes();
    if (engine::Image* badge = Player2WeightClassImage.get()) {
        SelectionPreview::SetSprite(Player2WeightClassImage, "Weights/" + s->WeightClassString);
        if (engine::Image* second = Player2_WeightClassImage.get())
            second->setSprite(badge->sprite());
    }

    SelectionPreview::ReplaceBody(PreviousPlayer2GO, holder, *s,
                                  fighters::AppearanceVariant::SelectionScene, "SelectionAnimP2");
    engine::StoredSettings::SetString("Player2", s->Name);
}

void SelectionScene::Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter,
                                                  const std::string& fileName) {
    // For a null fighter, or one without FighterStats, the record is not even read.
    if (auto* stats = fighter ? fighter->getComponent<FighterStats>() : nullptr)
        fighters::ReadRecord(*stats, fileName, fighters::RecordReaderVariant::Full);
}

void SelectionScene::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                                    FighterStats& Playerer_Script, engine::GameObject* PlayerGO) {
    fighters::AppearanceApplier::ChangeTextures(fighters::AppearanceVariant::SelectionScene,
                                                PlayerMesh, Playerer_Script, PlayerGO);
}

// Feeds only the player-1 lists. Entries added before Start stand ahead of the templates, in the
// order of the calls.
void SelectionScene::AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats& stats) {
    AddByWeightClass(Light_Weight_list, Middle_Weight_list, Heavy_Weight_list, fighter, stats);
}

// Gives the same fighter that CreatePlayer1 set last; the result can be null, as avoidMirrorMatch
// allows for.
fighters::FighterStats* SelectionScene::PreviewedPlayer1() const {
    return Script_Prefab_Player1.get();
}

// Must follow the last AddOwnedFighter call, because enabling the component lets Start run, and
// Start works on the finished lists.
void SelectionScene::OwnedFightersLoaded() { setEnabled(true); }

// The registered names repeat the member names, so a renamed member needs its string changed as
// well to keep them equal.
void SelectionScene::Reflect(engine::ClassBuilder<SelectionScene>& c) {
    c.field("Player1GO", &SelectionScene::Player1GO)
        .field("Player2GO", &SelectionScene::Player2GO)
        .field("AllFighters", &SelectionScene::AllFighters)
        .field("Light_Weight_list", &SelectionScene::Light_Weight_list)
        .field("Middle_Weight_list", &SelectionScene::Middle_Weight_list)
        .field("Heavy_Weight_list", &SelectionScene::Heavy_Weight_list)
        .field("Light_Weight_list_Player2", &SelectionScene::Light_Weight_list_Player2)
        .field("Middle_Weight_list_Player2", &SelectionScene::Middle_Weight_list_Player2)
        .field("Heavy_Weight_list_Player2", &SelectionScene::Heavy_Weight_list_Player2)
        .field("Player1Counter", &SelectionScene::Player1Counter)
        .field("Player2Counter", &SelectionScene::Player2Counter)
        .field("WeightClass_Counter", &SelectionScene::WeightClass_Counter)
        .field("WeightClass_Counter_Player2", &SelectionScene::WeightClass_Counter_Player2)
        .field("Script_Prefab_Player1", &SelectionScene::Script_Prefab_Player1)
        .field("Script_Prefab_Player2", &SelectionScene::Script_Prefab_Player2)
        .field("PreviousPlayer1GO", &SelectionScene::PreviousPlayer1GO)
        .field("PreviousPlayer2GO", &SelectionScene::PreviousPlayer2GO)
        .field("Player1Name", &SelectionScene::Player1Name)
        .field("Player1SurName", &SelectionScene::Player1SurName)
        .field("Player1Health", &SelectionScene::Player1Health)
        .field("Player1Stamina", &SelectionScene::Player1Stamina)
        .field("Player1Power", &SelectionScene::Player1Power)
        .field("Player1Defence", &SelectionScene::Player1Defence)
        .field("Player1Speed", &SelectionScene::Player1Speed)
        .field("Player1TotalStrength", &SelectionScene::Player1TotalStrength)
        .field("Player1Country", &SelectionScene::Player1Country)
        .field("Player1Style", &SelectionScene::Player1Style)
        .field("Player1FlagImage", &SelectionScene::Player1FlagImage)
        .field("Player1WeightClassImage", &SelectionScene::Player1WeightClassImage)
        .field("Player1_WeightClassImage", &SelectionScene::Player1_WeightClassImage)
        .field("Player2Name", &SelectionScene::Player2Name)
        .field("Player2SurName", &SelectionScene::Player2SurName)
        .field("Player2Health", &SelectionScene::Player2Health)
        .field("Player2Stamina", &SelectionScene::Player2Stamina)
        .field("Player2Power", &SelectionScene::Player2Power)
        .field("Player2Defence", &SelectionScene::Player2Defence)
        .field("Player2Speed", &SelectionScene::Player2Speed)
        .field("Player2TotalStrength", &SelectionScene::Player2TotalStrength)
        .field("Player2Country", &SelectionScene::Player2Country)
        .field("Player2Style", &SelectionScene::Player2Style)
        .field("Player2FlagImage", &SelectionScene::Player2FlagImage)
        .field("Player2WeightClassImage", &SelectionScene::Player2WeightClassImage)
        .field("Player2_WeightClassImage", &SelectionScene::Player2_WeightClassImage)
        .field("UnlockBorder_Challenge", &SelectionScene::UnlockBorder_Challenge)
        .field("RecalcBoosts", &SelectionScene::RecalcBoosts)
        .field("ChallangeBool", &SelectionScene::ChallangeBool)
        .field("TotalStrengthPlayer1", &SelectionScene::TotalStrengthPlayer1)
        .field("ChallengeTargetStrength", &SelectionScene::ChallengeTargetStrength)
        .field("FighterInt", &SelectionScene::FighterInt)
        .field("NoFighterFound", &SelectionScene::NoFighterFound);
    // Besides the button handlers this registers the mode and step methods. CreatePlayer1 and
    // CreatePlayer2 are not registered and are reached through those.
    c.method("Player1SwipeL", &SelectionScene::Player1SwipeL)
        .method("Player1SwipeR", &SelectionScene::Player1SwipeR)
        .method("SwipeL_WeightClass_player1", &SelectionScene::SwipeL_WeightClass_player1)
        .method("SwipeR_WeightClass_player1", &SelectionScene::SwipeR_WeightClass_player1)
        .method("Player2SwipeL", &SelectionScene::Player2SwipeL)
        .method("Player2SwipeR", &SelectionScene::Player2SwipeR)
        .method("SwipeL_WeightClass_player2", &SelectionScene::SwipeL_WeightClass_player2)
        .method("SwipeR_WeightClass_player2", &SelectionScene::SwipeR_WeightClass_player2)
        .method("CheckGameMode", &SelectionScene::CheckGameMode)
        .method("ShowFighters_QuickFight", &SelectionScene::ShowFighters_QuickFight)
        .method("Check_WeightClass_Left", &SelectionScene::Check_WeightClass_Left)
        .method("Check_WeightClass_Right", &SelectionScene::Check_WeightClass_Right)
        .method("Check_WeightClass_Left_Player2", &SelectionScene::Check_WeightClass_Left_Player2)
        .method("Check_WeightClass_Right_Player2",
                &SelectionScene::Check_WeightClass_Right_Player2);
}

ENGINE_REGISTER(SelectionScene);

}  // namespace modes
