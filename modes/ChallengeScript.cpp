/*
 * Builds the stage list of one challenge ladder and turns button presses into a fight. Start and
 * the class tabs both end in CheckGameMode, which finds the fighter, sorts the opponents into
 * ChallengeSorted_List, reads YourStageInt and then has showStages paint the buttons from those
 * two. A button's index is also the index into the sorted list, so StartChallenge and StartDelay
 * find the opponent without a further lookup. The stored game mode links the steps: it is read
 * again when a fight starts or the ladder is reset, so it must name the ladder on screen.
 */
#include "modes/ChallengeScript.h"

#include <algorithm>
#include <exception>

#include "fighters/FighterStats.h"
#include "modes/ChallengeFiles.h"
#include "modes/GameMode.h"
#include "modes/LoadLevel.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {

namespace Saves = engine::SaveFiles;
using fighters::FighterStats;

const engine::Color kLocked(0.5f, 0.5f, 0.5f, 0.7f);
const engine::Color kTabOff(0.5f, 0.5f, 0.5f, 1.0f);

// Whole-number total strength, as the ladders compare fighters.
int totalOf(const engine::Handle<engine::GameObject>& fighter) {
    // An empty handle or a template without FighterStats counts as 0 and so sorts to the front of
    // the ladder.
    const FighterStats* s = fighter ? fighter->getComponent<FighterStats>() : nullptr;
    if (!s) return 0;
    // The sum is cut to a whole number once, after the addition: totals of 300.2 and 300.9 are
    // both 300 and count as a tie.
    return static_cast<int>(s->Health + s->Power + s->Speed + s->Defense + s->Stamina);
}

// A missing mode gives "", which matches no ladder, so callers need only the null check on
// ChallengeLadderOf.
std::string storedMode() {
    if (!Saves::Exists(GameMode::kKey)) return {};
    return Saves::Load<std::string>(GameMode::kKey);
}

}  // namespace

void ChallengeScript::Start() {
    const std::string mode = storedMode();
    if (!ChallengeLadderOf(mode)) {
        engine::Log::Warning("ChallengeScript: the stored game mode '" + mode +
                             "' is no challenge; the ladder shows no stage");
        showStages(false);
        return;
    }
    CheckGameMode(mode);
}

ChallengeScript::FighterList* ChallengeScript::opponentsOf(const ChallengeLadder& ladder) {
    const std::string c = ladder.c;
    if (c == "LW") return &Challange_Fighters_LW;
    if (c == "MW") return &Challange_Fighters_MW;
    if (c == "HW") return &Challange_Fighters_HW;
    return &Challange_Fighters_Rumble;
}

engine::GameObject* ChallengeScript::dummyOf(const ChallengeLadder& ladder) {
    const std::string c = ladder.c;
    if (c == "LW") return DummyFighter_LW.get();
    if (c == "MW") return DummyFighter_MW.get();
    if (c == "HW") return DummyFighter_HW.get();
    return DummyFighter_Rumble.get();
}

void ChallengeScript::CheckGameMode(const std::string& GameModeString) {
    const ChallengeLadder* ladder = ChallengeLadderOf(GameModeString);
    if (!ladder) return;

    // Cleared first, so that a failed lookup below cannot leave the previous ladder's fighter in
    // place.
    YourFighter = nullptr;
    const std::string nameKey = ladder->nameKey();
    if (!Saves::Exists(nameKey)) {
        engine::Log::Warning("ChallengeScript: no fighter runs the " + GameModeString +
                             " ladder (" + nameKey + " is missing)");
    } else {
        std::string name;
        try {
            name = Saves::Load<std::string>(nameKey);
        } catch (const std::exception& e) {
            engine::Log::Warning("ChallengeScript: " + nameKey + " is not a fighter name (" +
                                 e.what() + ")");
        }
        // An empty name, which is also what a failed read leaves, skips the lookup and counts as
        // no fighter.
        auto* found = name.empty()
                          ? nullptr
                          : engine::Resources::Load<engine::GameObject>("Fighters/" + name);
        if (found && found->getComponent<FighterStats>())
            YourFighter = found;
        else if (!name.empty())
            engine::Log::Warning("ChallengeScript: no fighter template \"Fighters/" + name +
                                 "\" for the " + GameModeString + " ladder");
    }

    // The ladder is built from a copy: the editor list stays as it is set.
    FighterList ladderList = *opponentsOf(*ladder);
    // A fighter never meets itself. Each entry removed is made up with one dummy, so seven
    // opponents stay seven; a fighter who is not in the list adds no dummy. Without a dummy set
    // the ladder is one shorter and its last button stays locked.
    if (YourFighter) {
        const size_t before = ladderList.size();
        std::erase_if(ladderList, [&](const auto& f) { return f == YourFighter; });
        for (size_t i = ladderList.size(); i < before; ++i)
            if (engine::GameObject* dummy = dummyOf(*ladder)) ladderList.emplace_back(dummy);
    }
    // Sorting comes after the swap, so the dummy takes the place its own strength gives it. It
    // must also come before showStages, which takes the ladder's length from the sorted list.
    SortFunction(ladderList);

    YourStageInt = ReadChallengeStage(*ladder);
    showStages(YourFighter != nullptr);

    // The tab index is the ladder's position in kChallengeLadders (the "MW" entry gives 1), so
    // ChallengeImages must keep the order of that array.
    const size_t tab = static_cast<size_t>(ladder - kChallengeLadders.data());
    if (tab < ChallengeImages.size() && ChallengeImages[tab])
        ChallengeImages[tab]->setColor(engine::Color(1, 1, 1, 1));
}

// The stable sort makes the order repeatable: totals 310, 290, 310 become 290 and then the two
// 310s as listed, so a stored stage number meets the same opponent each time the same ladder is
// built.
void ChallengeScript::SortFunction(const FighterList& list) {
    ChallengeSorted_List = list;
    std::stable_sort(ChallengeSorted_List.begin(), ChallengeSorted_List.end(),
                     [](const auto& a, const auto& b) { return totalOf(a) < totalOf(b); });
}

// Paints each button from YourStageInt and the sorted list, so both must be current. With 2 stages
// won, buttons 0 and 1 carry stars and stay playable, button 2 animates, and the rest are grey.
// With 7 won on a full ladder, all are open and none animates.
void ChallengeScript::showStages(bool fightable) {
    const int count = static_cast<int>(ChallengeSorted_List.size());
    for (size_t i = 0; i < Challenge_Btns_List.size(); ++i) {
        engine::GameObject* button = Challenge_Btns_List[i].get();
        if (!button) continue;
        const int stage = static_cast<int>(i);
        // A stage past the ladder's end stays locked, whatever the stored progress says.
        const bool onLadder = stage < count;
        // Stars do not depend on `fightable`: progress still shows when the fighter is missing,
        // though no button can be pressed.
        const bool won = onLadder && stage < YourStageInt;
        const bool next = onLadder && fightable && stage == YourStageInt;
        const bool open = onLadder && fightable && stage <= YourStageInt;
        if (auto* image = button->getComponent<engine::Image>())
            image->setColor(open ? engine::Color(1, 1, 1, 1) : kLocked);
        if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(open);
        if (auto* animator = button->getComponent<engine::Animator>()) animator->setEnabled(next);
        if (i < Stars_List.size() && Stars_List[i]) Stars_List[i]->setActive(won);
    }
}

// Needed before a switch of ladder, because CheckGameMode lights its own tab but dims no other.
void ChallengeScript::ResetIcons() {
    for (const auto& image : ChallengeImages)
        if (image) image->setColor(kTabOff);
}

void ChallengeScript::ChangeGameMode(std::string GameModeString_ToChange) {
    const ChallengeLadder* ladder = ChallengeLadderOf(GameModeString_ToChange);
    if (!ladder) {
        engine::Log::Warning("ChallengeScript.ChangeGameMode: '" + GameModeString_ToChange +
                             "' is no challenge");
        return;
    }
    // The name file alone decides whether a ladder is in use. Its content is checked later by
    // CheckGameMode, so a name without a template still opens the ladder here, with its stages
    // locked.
    if (Saves::Exists(ladder->nameKey())) {
        ResetIcons();
        YourStageInt = 0;
        // The mode is saved before the ladder is shown because StartDelay and Reset_Challenge take
        // their ladder from the stored value, not from an argument.
        Saves::Save(GameMode::kKey, GameModeString_ToChange);
        CheckGameMode(Saves::Load<std::string>(GameMode::kKey));
        return;
    }
    engine::GameObject* go = LoadLevelGO.get();
    if (auto* loader = go ? go->getComponent<LoadLevel>() : nullptr)
        loader->LoadLevelFunc("Ch_Selection");
    else
        engine::Log::Error("ChallengeScript: LoadLevelGO has no LoadLevel");
}

// StageID counts from 0. Only the index and the fighter are checked here; whether a stage is open
// yet is settled by showStages through the buttons.
void ChallengeScript::StartChallenge(int StageID) {
    if (StageID < 0 || StageID >= static_cast<int>(ChallengeSorted_List.size())) {
        engine::Log::Warning("ChallengeScript.StartChallenge: stage " + std::to_string(StageID) +
                             " is not on this ladder of " +
                             std::to_string(ChallengeSorted_List.size()) + " stages");
        return;
    }
    if (!YourFighter) {
        engine::Log::Warning("ChallengeScript.StartChallenge: the ladder has no fighter");
        return;
    }
    startSequence(StartDelay(StageID), "StartDelay");
}

engine::Sequence ChallengeScript::StartDelay(int StageID_Send) {
    co_await engine::WaitForSeconds{1.0f};
    if (auto* loader = getComponent<LoadLevel>()) loader->LoadLevelFunc("Ch_Show_Fighter");
    // Mode and list are both read after the wait, so they belong to the ladder on show at that
    // moment. A tab pressed during the second may have rebuilt the list, hence the second check of
    // its length.
    const ChallengeLadder* ladder = ChallengeLadderOf(storedMode());
    if (!ladder || StageID_Send >= static_cast<int>(ChallengeSorted_List.size())) co_return;
    const engine::Handle<engine::GameObject>& opponent =
        ChallengeSorted_List.at(static_cast<size_t>(StageID_Send));
    if (const FighterStats* s = opponent ? opponent->getComponent<FighterStats>() : nullptr)
        Saves::Save(ladder->opponentKey(), s->Name);
    // Stored counting from 0: the third button stores 2.
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", StageID_Send);
}

// Name and progress go together, since a stage number left behind would pass to the next fighter.
// With both gone, CheckGameMode finds no fighter and stage 0, so no star shows and no button
// opens; pressing the class's tab then leads to "Ch_Selection".
void ChallengeScript::Reset_Challenge() {
    const std::string mode = storedMode();
    const ChallengeLadder* ladder = ChallengeLadderOf(mode);
    if (!ladder) return;
    Saves::Delete(ladder->nameKey());
    Saves::Delete(ladder->stageKey());
    // The buttons on show belonged to the fighter just released.
    CheckGameMode(mode);
}

void ChallengeScript::Reflect(engine::ClassBuilder<ChallengeScript>& c) {
    // StartDelay is registered under the same string that StartChallenge passes to startSequence;
    // keep the two alike when renaming.
    c.method("ChangeGameMode", &ChallengeScript::ChangeGameMode)
        .method("StartChallenge", &ChallengeScript::StartChallenge)
        .method("Reset_Challenge", &ChallengeScript::Reset_Challenge)
        .method("StartDelay", &ChallengeScript::StartDelay);
    // The last three fields are results: CheckGameMode overwrites them whenever it is given a
    // known mode, so values set for them beforehand do not last.
    c.field("Challange_Fighters_LW", &ChallengeScript::Challange_Fighters_LW)
        .field("Challange_Fighters_MW", &ChallengeScript::Challange_Fighters_MW)
        .field("Challange_Fighters_HW", &ChallengeScript::Challange_Fighters_HW)
        .field("Challange_Fighters_Rumble", &ChallengeScript::Challange_Fighters_Rumble)
        .field("DummyFighter_LW", &ChallengeScript::DummyFighter_LW)
        .field("DummyFighter_MW", &ChallengeScript::DummyFighter_MW)
        .field("DummyFighter_HW", &ChallengeScript::DummyFighter_HW)
        .field("DummyFighter_Rumble", &ChallengeScript::DummyFighter_Rumble)
        .field("Challenge_Btns_List", &ChallengeScript::Challenge_Btns_List)
        .field("Stars_List", &ChallengeScript::Stars_List)
        .field("ChallengeImages", &ChallengeScript::ChallengeImages)
        .field("LoadLevelGO", &ChallengeScript::LoadLevelGO)
        .field("YourFighter", &ChallengeScript::YourFighter)
        .field("YourStageInt", &ChallengeScript::YourStageInt)
        .field("ChallengeSorted_List", &ChallengeScript::ChallengeSorted_List);
}

ENGINE_REGISTER(ChallengeScript);

}  // namespace modes
