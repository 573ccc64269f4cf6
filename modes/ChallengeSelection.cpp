/*
 * Lets the player choose which owned fighter runs the stored challenge. Owned fighters are
 * gathered one by one through AddOwnedFighter; OwnedFightersLoaded must follow the last of them,
 * because it filters the list by weight class and shows the first preview. Swiping moves
 * Player1Counter round the filtered list, and CreatePlayer1 fills the panel and remembers the
 * fighter in Script_Prefab_Player1. Saving takes the fighter from there, so what is stored is what
 * was last shown.
 */
#include "modes/ChallengeSelection.h"

#include "fighters/AppearanceApplier.h"
#include "fighters/FighterStats.h"
#include "fighters/SelectionPreview.h"
#include "modes/ChallengeFiles.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {
namespace Saves = engine::SaveFiles;
using fighters::FighterStats;

// The weight-class string a challenge offers; "" for every fighter, null for none.
const char* weightClassOf(const std::string& mode) {
    const ChallengeLadder* ladder = ChallengeLadderOf(mode);
    if (!ladder) return nullptr;
    // "" switches the class filter off. Returning `cls` here would list only fighters whose
    // WeightClassString is "Rumble".
    if (std::string(ladder->c) == "Rumble") return "";
    // `cls` serves both as part of the save file names and as the text compared with
    // WeightClassString, so changing its spelling affects both.
    return ladder->cls;
}
}  // namespace

void ChallengeSelection::StartChallange() {
    CheckGameMode(Saves::Load<std::string>(GameMode::kKey));
}

void ChallengeSelection::CheckGameMode(const std::string& GameModeString) {
    if (const char* wanted = weightClassOf(GameModeString)) {
        for (const auto& fighter : YourFighters) {
            auto* stats = fighter ? fighter->getComponent<FighterStats>() : nullptr;
            if (!stats) continue;
            // Called before WeightClassString is read, here and in CreatePlayer1; keep that order.
            stats->Weight_Classes();
            if (*wanted == '\0' || stats->WeightClassString == wanted)
                All_Avaible_In_This_Category.push_back(fighter);
        }
    }
    // The first preview comes from a step to the left: with five fighters and the counter at 0, it
    // opens on index 4, the last one.
    Player1SwipeL();
}

void ChallengeSelection::Player1SwipeL() {
    const int count = static_cast<int>(All_Avaible_In_This_Category.size());
    // With no fighter in the class, nothing is shown and Script_Prefab_Player1 is not touched;
    // while it is null, saving is refused.
    if (count == 0) return;
    Player1Counter = Player1Counter - 1 < 0 ? count - 1 : Player1Counter - 1;
    showCounter();
}

void ChallengeSelection::Player1SwipeR() {
    const int count = static_cast<int>(All_Avaible_In_This_Category.size());
    if (count == 0) return;
    // Wraps at the end: with five fighters, index 4 goes to 0. With a single fighter both
    // directions stay on 0.
    Player1Counter = Player1Counter + 1 >= count ? 0 : Player1Counter + 1;
    showCounter();
}

// Expects a list that is not empty, which both swipe methods check first. A counter of 9 on a list
// of three becomes 8 after a left swipe and is then set to 0, so at() stays in range.
void ChallengeSelection::showCounter() {
    // A counter left outside the list (by a caller) starts again at the first fighter.
    if (Player1Counter < 0 ||
        Player1Counter >= static_cast<int>(All_Avaible_In_This_Category.size()))
        Player1Counter = 0;
    CreatePlayer1(All_Avaible_In_This_Category.at(static_cast<size_t>(Player1Counter)).get(),
                  Player1GO.get());
}

// Fills the whole panel for one fighter. A null fighter or one without FighterStats changes
// nothing, so the earlier preview and choice remain.
void ChallengeSelection::CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder) {
    FighterStats* s = fighter ? fighter->getComponent<FighterStats>() : nullptr;
    if (!s) return;
    Script_Prefab_Player1 = s;
    const float h = SelectionPreview::HolderScale(s->Height);
    if (holder) holder->transform()->setLocalScale(engine::Vector3(h, h, h));

    // The boost is a percentage kept per fighter name: Health 80 with a boost of 10 shows as 88.
    // Only the displayed numbers are raised; the template's stats keep their values.
    const float p = static_cast<float>(engine::StoredSettings::GetInt("PermanentBoost" + s->Name));
    auto boosted = [p](float x) { return x + x * p / 100.0f; };
    SelectionPreview::SetText(Player1Health, SelectionPreview::Whole(boosted(s->Health)));
    SelectionPreview::SetText(Player1Stamina, SelectionPreview::Whole(boosted(s->Stamina)));
    SelectionPreview::SetText(Player1Power, SelectionPreview::Whole(boosted(s->Power)));
    SelectionPreview::SetText(Player1Defence, SelectionPreview::Whole(boosted(s->Defense)));
    SelectionPreview::SetText(Player1Speed, SelectionPreview::Whole(boosted(s->Speed)));
    // The plain stats are added first and boosted as one number, so the total can differ slightly
    // from the sum of the five figures shown. Five stats of 50 with a boost of 1 give 50.5 each
    // but 252.5 together.
    const float sum = s->Health + s->Stamina + s->Power + s->Defense + s->Speed;
    SelectionPreview::SetText(Player1TotalStrength, SelectionPreview::Whole(boosted(sum)));

    SelectionPreview::SetText(Player1Country, s->CountryName);
    // Called before FightinStyle_String is read, like Weight_Classes() below.
    s->Fighting_Style();
    SelectionPreview::SetText(Player1Style, s->FightinStyle_String);
    SelectionPreview::SetText(Player1Name, s->ShownName);
    SelectionPreview::SetText(Player1SurName, s->Surname);
    SelectionPreview::SetSprite(Player1FlagImage, "Flags/" + s->CountryName);
    s->Weight_Classes();
    SelectionPreview::SetSprite(Player1WeightClassImage, "Weights/" + s->WeightClassString);

    SelectionPreview::ReplaceBody(PreviousPlayer1GO, holder, *s,
                                  fighters::AppearanceVariant::ChallengeSelection,
                                  "SelectionAnimP1");
    // Written at every preview, not just on confirmation; the ladder's own name file changes only
    // in Save_Player_When_Click_On_Start.
    engine::StoredSettings::SetString("Player1", s->Name);
}

// Fixes the variant to the one CreatePlayer1 gives ReplaceBody; change both together so the
// preview stays consistent.
void ChallengeSelection::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                                        FighterStats& Playerer_Script,
                                        engine::GameObject* PlayerGO) {
    fighters::AppearanceApplier::ChangeTextures(fighters::AppearanceVariant::ChallengeSelection,
                                                PlayerMesh, Playerer_Script, PlayerGO);
}

// Makes the fighter on show the ladder's runner. Without a challenge mode or a fighter it returns
// before touching any file. Progress below 7 is kept, so a new fighter on a ladder with 3 wins
// goes on from there; at 7 the stage file is deleted and reads as 0 again.
void ChallengeSelection::Save_Player_When_Click_On_Start() {
    const std::string mode = Saves::Load<std::string>(GameMode::kKey);
    const ChallengeLadder* ladder = ChallengeLadderOf(mode);
    if (!ladder) {
        engine::Log::Warning("ChallengeSelection: the stored game mode '" + mode +
                             "' is no challenge; no fighter stored");
        return;
    }
    if (!Script_Prefab_Player1) {
        engine::Log::Warning("ChallengeSelection: no fighter shown; none stored");
        return;
    }
    // Name is stored rather than ShownName because the ladder screen loads the template from
    // "Fighters/" plus this text.
    Saves::Save(ladder->nameKey(), Script_Prefab_Player1->Name);
    // After the seventh win the ladder had nothing left to fight: the new fighter starts it
    // again from the first stage.
    if (ReadChallengeStage(*ladder) >= kChallengeStages) Saves::Delete(ladder->stageKey());
}

// Takes every fighter it is given, whatever the class; the filter runs later, over the complete
// list.
void ChallengeSelection::AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats&) {
    YourFighters.emplace_back(fighter);
}

void ChallengeSelection::OwnedFightersLoaded() { StartChallange(); }

void ChallengeSelection::Reflect(engine::ClassBuilder<ChallengeSelection>& c) {
    c.field("YourFighters", &ChallengeSelection::YourFighters)
        .field("All_Avaible_In_This_Category", &ChallengeSelection::All_Avaible_In_This_Category)
        .field("Player1Counter", &ChallengeSelection::Player1Counter)
        .field("Player1GO", &ChallengeSelection::Player1GO)
        .field("Script_Prefab_Player1", &ChallengeSelection::Script_Prefab_Player1)
        .field("PreviousPlayer1GO", &ChallengeSelection::PreviousPlayer1GO)
        .field("Player1Name", &ChallengeSelection::Player1Name)
        .field("Player1SurName", &ChallengeSelection::Player1SurName)
        .field("Player1Health", &ChallengeSelection::Player1Health)
        .field("Player1Stamina", &ChallengeSelection::Player1Stamina)
        .field("Player1Power", &ChallengeSelection::Player1Power)
        .field("Player1Defence", &ChallengeSelection::Player1Defence)
        .field("Player1Speed", &ChallengeSelection::Player1Speed)
        .field("Player1TotalStrength", &ChallengeSelection::Player1TotalStrength)
        .field("Player1Country", &ChallengeSelection::Player1Country)
        .field("Player1Style", &ChallengeSelection::Player1Style)
        .field("Player1FlagImage", &ChallengeSelection::Player1FlagImage)
        .field("Player1WeightClassImage", &ChallengeSelection::Player1WeightClassImage);
    // CheckGameMode, CreatePlayer1 and ChangeTextures are left out, so renaming them touches no
    // registered name.
    c.method("StartChallange", &ChallengeSelection::StartChallange)
        .method("Player1SwipeL", &ChallengeSelection::Player1SwipeL)
        .method("Player1SwipeR", &ChallengeSelection::Player1SwipeR)
        .method("Save_Player_When_Click_On_Start",
                &ChallengeSelection::Save_Player_When_Click_On_Start);
}

ENGINE_REGISTER(ChallengeSelection);

}  // namespace modes
