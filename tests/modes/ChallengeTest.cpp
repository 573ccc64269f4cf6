// The challenge ladders as the player meets them: the ladder screen "Ch_Tree" with its stage
// buttons and class tabs, the fighter pick "Ch_Fighter_Selection", the class choice
// "Ch_Selection", and the challenge files they read and write.
#include <functional>
#include <string>
#include <vector>

#include "fighters/FighterRecord.h"
#include "modes/ChallengeScript.h"
#include "modes/ChallengeSelection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "tests/modes/SelectionFixture.h"

namespace selection_tests {
namespace {

namespace Saves = engine::SaveFiles;
using modes::ChallengeScript;

constexpr const char* kLwName = "MY_Challange_Lightweight.txt?tag=Name";
constexpr const char* kLwOpponent = "MY_Challange_Lightweight.txt?tag=MyOpponent";
constexpr const char* kLwStage = "Challenge_Stage_LW.txt?tag=Stage";

class ChallengeTest : public SelectionTest {
  protected:
    std::string activeScene() const { return engine::SceneManager::GetActiveScene().name; }
    bool runUntilScene(const std::string& name, int maxFrames = 600) {
        return engine().runUntil([&] { return activeScene() == name; }, maxFrames);
    }

    // A lightweight ladder run by `fighter` (owned) with `stage` won, when given.
    static void runLadder(const std::string& fighter, int stage = -1,
                          const char* mode = "LW_Challenge") {
        own(fighter);
        setMode(mode);
        Saves::Save(kLwName, fighter);
        if (stage >= 0) Saves::Save(kLwStage, stage);
    }
    static ChallengeScript* ladder() {
        GameObject* go = GameObject::Find("ChallengeScreen");
        return go ? go->getComponent<ChallengeScript>() : nullptr;
    }
    // Loads the ladder; `before` may change the screen before its set-up runs.
    ChallengeScript* openTree(const std::function<void(ChallengeScript&)>& before = {}) {
        engine().loadSceneNow("Ch_Tree");
        if (before) before(*ladder());
        step();
        return ladder();
    }
    // The save files as the dump shows them.
    std::string saves() {
        engine().storage().FlushFrame();
        const std::string dump = engine().storage().DumpState();
        return dump.substr(dump.find("\"saves\""));
    }
    static std::vector<std::string> sorted() {
        std::vector<std::string> out;
        for (const auto& f : ladder()->ChallengeSorted_List)
            out.push_back(f ? f->getComponent<FighterStats>()->Name : "(null)");
        return out;
    }
    // Each button's state, read from what it shows: white and clickable with a star (won),
    // white and clickable with its highlight (next), grey at 0.7 and not clickable (locked).
    static std::string states() {
        std::string out;
        ChallengeScript* l = ladder();
        for (size_t i = 0; i < l->Challenge_Btns_List.size(); ++i) {
            GameObject* b = l->Challenge_Btns_List[i].get();
            const auto* image = b->getComponent<engine::Image>();
            const bool clickable = b->getComponent<engine::Button>()->interactable();
            const bool pulse = b->getComponent<engine::Animator>()->enabled();
            const bool star = l->Stars_List[i]->activeSelf();
            const engine::Color c = image->color();
            std::string s = "?";
            if (clickable && star && !pulse && c.r == 1 && c.a == 1) s = "W";
            if (clickable && !star && pulse && c.r == 1 && c.a == 1) s = "N";
            if (!clickable && !star && !pulse && c.r == 0.5f && c.a == 0.7f) s = "L";
            out += s;
        }
        return out;
    }
};

TEST_F(ChallengeTest, ScenesAreRegisteredWithTheirBuildIndices) {
    const std::pair<const char*, int> scenes[] = {
        {"Ch_Selection", 11}, {"Ch_Fighter_Selection", 12}, {"Ch_Tree", 13}};
    for (const auto& [name, index] : scenes) {
        ASSERT_NE(engine::SceneRegistry::find(name), nullptr) << name;
        EXPECT_EQ(engine::SceneRegistry::find(name)->buildIndex, index) << name;
    }
}

// Stored stages against the buttons: W won, N next, L locked.
struct StageCase {
    const char* name;
    int stored;  // -1: no Stage tag
    const char* expected;
};

class LadderStages : public ChallengeTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(LadderStages, ButtonsShowWonNextAndLocked) {
    runLadder("My_LW_Fighter", GetParam().stored);
    openTree();
    EXPECT_EQ(states(), GetParam().expected);
    EXPECT_EQ(ladder()->YourStageInt, GetParam().stored < 0 ? 0 : GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Stages, LadderStages,
                         ::testing::Values(StageCase{"NoTag", -1, "NLLLLLL"},
                                           StageCase{"First", 0, "NLLLLLL"},
                                           StageCase{"Third", 3, "WWWNLLL"},
                                           StageCase{"Last", 6, "WWWWWWN"},
                                           StageCase{"Finished", 7, "WWWWWWW"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeTest, LadderIsSortedByStrengthAndTheClassTabLightsUp) {
    runLadder("My_LW_Fighter", 0);
    openTree();
    EXPECT_EQ(sorted(), (std::vector<std::string>{"Quill", "Tomo", "Esko", "Rasmo", "Faro", "Vesh",
                                                  "Sunto"}));
    const auto& tabs = ladder()->ChallengeImages;
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_EQ(tabs[0]->color(), engine::Color(1, 1, 1, 1));
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(tabs[i]->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), "My_LW_Fighter");
}

TEST_F(ChallengeTest, OwnFighterOnTheLadderGivesWayToTheDummyOnACopy) {
    // Esko is the ladder's third opponent and now the player's fighter.
    runLadder("Esko", 0);
    ChallengeScript* l = openTree();
    // The dummy (1201) is the weakest and leads the ladder.
    EXPECT_EQ(sorted(), (std::vector<std::string>{"Dummy_LW", "Quill", "Tomo", "Rasmo", "Faro",
                                                  "Vesh", "Sunto"}));
    // The editor list is as it was set.
    ASSERT_EQ(l->Challange_Fighters_LW.size(), 7u);
    EXPECT_EQ(l->Challange_Fighters_LW[2]->getComponent<FighterStats>()->Name, "Esko");
}

TEST_F(ChallengeTest, EqualWholeTotalsKeepTheirListOrder) {
    runLadder("My_LW_Fighter", 0);
    // Quill 612.9 and Tomo 612.2 both count as 612; a sort on the exact totals would swap them.
    FighterStats* quill = templateOf("Quill");
    FighterStats* tomo = templateOf("Tomo");
    for (FighterStats* f : {quill, tomo}) f->Power = f->Speed = f->Stamina = f->Defense = 100;
    quill->Health = 212.9f;
    tomo->Health = 212.2f;
    openTree();
    const std::vector<std::string> s = sorted();
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0], "Quill");
    EXPECT_EQ(s[1], "Tomo");
}

TEST_F(ChallengeTest, StageButtonStoresTheOpponentAndOpensTheFaceOffASecondLater) {
    runLadder("My_LW_Fighter", 1);
    openTree();
    const double clicked = engine().time();
    click("ChallengeScript", "StartChallenge", "1");
    // Nothing is written before the second has passed.
    EXPECT_FALSE(Saves::Exists(kLwOpponent));
    bool written = false;
    engine().runUntil(
        [&] {
            if (!written && Saves::Exists(kLwOpponent)) {
                written = true;
                // Written in the same step as the load starts, before the face-off is there.
                EXPECT_EQ(activeScene(), "Ch_Tree");
                EXPECT_GE(engine().time() - clicked, 1.0 - 1e-6);
            }
            return activeScene() == "Ch_Show_Fighter";
        },
        600);
    EXPECT_EQ(activeScene(), "Ch_Show_Fighter");
    EXPECT_EQ(Saves::Load<std::string>(kLwOpponent), "Tomo");
    EXPECT_EQ(engine::StoredSettings::GetInt("My_Slected_Opponent_Stage"), 1);
}

TEST_F(ChallengeTest, LockedStagesAndStagesPastTheLadderAreRefused) {
    runLadder("My_LW_Fighter", 1);
    ChallengeScript* l = openTree();
    // Stage 4's button is grey and not clickable: a click does nothing.
    click("ChallengeScript", "StartChallenge", "4");
    l->StartChallenge(7);
    l->StartChallenge(-1);
    step(120);
    EXPECT_EQ(activeScene(), "Ch_Tree");
    EXPECT_FALSE(Saves::Exists(kLwOpponent));
    EXPECT_TRUE(log.contains("stage 7 is not on this ladder")) << errors();
}

TEST_F(ChallengeTest, LadderShorterThanSevenLocksTheRest) {
    runLadder("My_LW_Fighter", 6);
    ChallengeScript* l = openTree([](ChallengeScript& s) { s.Challange_Fighters_LW.resize(5); });
    // Six won on a ladder of five: the five show their stars, the buttons past the end stay
    // locked, and nothing past the list can be started.
    EXPECT_EQ(states(), "WWWWWLL");
    l->StartChallenge(5);
    step(120);
    EXPECT_EQ(activeScene(), "Ch_Tree");
}

TEST_F(ChallengeTest, ClassTabWithoutAFighterOpensTheClassChoiceAndKeepsTheMode) {
    runLadder("My_LW_Fighter", 2);
    openTree();
    click("ChallengeScript", "ChangeGameMode", "MW_Challenge");
    EXPECT_TRUE(runUntilScene("Ch_Selection"));
    EXPECT_EQ(Saves::Load<std::string>("Current_GameMode.txt?tag=Name"), "LW_Challenge");
}

TEST_F(ChallengeTest, ClassTabWithAFighterRebuildsTheLadderInPlace) {
    runLadder("My_LW_Fighter", 2);
    own("My_MW_Fighter");
    Saves::Save("MY_Challange_Middleweight.txt?tag=Name", std::string("My_MW_Fighter"));
    openTree();
    click("ChallengeScript", "ChangeGameMode", "MW_Challenge");
    EXPECT_EQ(activeScene(), "Ch_Tree");
    EXPECT_EQ(Saves::Load<std::string>("Current_GameMode.txt?tag=Name"), "MW_Challenge");
    EXPECT_EQ(sorted().front(), "Dorran");
    EXPECT_EQ(states(), "NLLLLLL");
    const auto& tabs = ladder()->ChallengeImages;
    EXPECT_EQ(tabs[1]->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(tabs[0]->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(ChallengeTest, ResetClearsTheLadderAndAsksForANewFighter) {
    runLadder("My_LW_Fighter", 3);
    openTree();
    click("ChallengeScript", "Reset_Challenge");
    EXPECT_FALSE(Saves::Exists(kLwName));
    EXPECT_FALSE(Saves::Exists(kLwStage));
    // The buttons of the released fighter can no longer start a fight.
    EXPECT_EQ(states(), "LLLLLLL");
    EXPECT_TRUE(runUntilScene("Ch_Fighter_Selection"));
}

// Damaged or odd challenge files: the screen stays usable, the files are left as they are.
TEST_F(ChallengeTest, DamagedFilesAreLoggedAndLeftAlone) {
    struct Case {
        const char* name;
        std::function<void()> store;
        const char* expected;
        const char* logged;
    };
    const Case cases[] = {
        {"stage as text", [] { Saves::Save(kLwStage, std::string("three")); }, "NLLLLLL",
         "is not a stage number"},
        {"stage above 7", [] { Saves::Save(kLwStage, 9); }, "WWWWWWW", "outside 0 to 7"},
        {"negative stage", [] { Saves::Save(kLwStage, -2); }, "NLLLLLL", "outside 0 to 7"},
        {"unknown fighter", [] { Saves::Save(kLwName, std::string("Nobody")); }, "LLLLLLL",
         "no fighter template \"Fighters/Nobody\""},
        {"fighter as a number", [] { Saves::Save(kLwName, 5); }, "LLLLLLL",
         "is not a fighter name"},
        {"no fighter", [] { Saves::Delete(kLwName); }, "LLLLLLL", "no fighter runs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Saves::DeleteDefaultFolder();
        runLadder("My_LW_Fighter");
        c.store();
        const std::string before = saves();
        log.clear();
        openTree();
        EXPECT_EQ(states(), c.expected);
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        step(5);
        engine().storage().FlushFrame();
        EXPECT_EQ(saves(), before);
        // The class tabs and the back button still work.
        EXPECT_NE(engine::UiQuery::findButton("ChallengeScript", "ChangeGameMode", "HW_Challenge"),
                  nullptr);
    }
}

// The pick.

TEST_F(ChallengeTest, PickOffersTheClassInFolderOrderAndStartsOnTheLast) {
    own("My_LW_Fighter");
    own("Tomo");
    own("My_MW_Fighter");
    setMode("LW_Challenge");
    engine().loadSceneNow("Ch_Fighter_Selection");
    step();
    auto* pick = GameObject::Find("SelectionScreen")->getComponent<modes::ChallengeSelection>();
    ASSERT_EQ(pick->All_Avaible_In_This_Category.size(), 2u);
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "Tomo");
    click("ChallengeSelection", "Player1SwipeR");
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "My_LW_Fighter");
    click("ChallengeSelection", "Player1SwipeL");
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "Tomo");
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), "Tomo");
}

TEST_F(ChallengeTest, RumblePickOffersEveryOwnedFighter) {
    own("My_LW_Fighter");
    own("My_MW_Fighter");
    own("My_HW_Fighter");
    setMode("Rumble_Challenge");
    engine().loadSceneNow("Ch_Fighter_Selection");
    step();
    auto* pick = GameObject::Find("SelectionScreen")->getComponent<modes::ChallengeSelection>();
    EXPECT_EQ(pick->All_Avaible_In_This_Category.size(), 3u);
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "My_HW_Fighter");
}

TEST_F(ChallengeTest, PickShowsThePermanentBoosts) {
    own("Tomo", 200);
    engine::StoredSettings::SetInt("PermanentBoostTomo", 10);
    setMode("LW_Challenge");
    engine().loadSceneNow("Ch_Fighter_Selection");
    step();
    // The record's 200 health with 10 %; the total with it.
    EXPECT_EQ(text("Canvas/Player1Panel/Player1Health"), "220");
    FighterStats* t = templateOf("Tomo");
    const float total = 200 + t->Power + t->Speed + t->Stamina + t->Defense;
    EXPECT_EQ(text("Canvas/Player1Panel/Player1TotalStrength"),
              std::to_string(static_cast<int>(total * 1.1f + 0.5f)));
}

TEST_F(ChallengeTest, StartStoresTheFighterAndKeepsTheStageOfALostLadder) {
    // Lost at stage 4: the fighter file is gone, the stage stays.
    own("My_LW_Fighter");
    setMode("LW_Challenge");
    Saves::Save(kLwStage, 4);
    engine().loadSceneNow("Ch_Fighter_Selection");
    step();
    click("ChallengeSelection", "Save_Player_When_Click_On_Start");
    EXPECT_EQ(Saves::Load<std::string>(kLwName), "My_LW_Fighter");
    ASSERT_TRUE(runUntilScene("Ch_Tree"));
    step();
    EXPECT_EQ(states(), "WWWWNLL");
}

TEST_F(ChallengeTest, NewPickAfterAFinishedLadderStartsItAgain) {
    own("My_LW_Fighter");
    setMode("LW_Challenge");
    Saves::Save(kLwStage, 7);
    engine().loadSceneNow("Ch_Fighter_Selection");
    step();
    click("ChallengeSelection", "Save_Player_When_Click_On_Start");
    EXPECT_FALSE(Saves::Exists(kLwStage));
    ASSERT_TRUE(runUntilScene("Ch_Tree"));
    step();
    EXPECT_EQ(states(), "NLLLLLL");
}

TEST_F(ChallengeTest, ClassChoiceStoresTheModeAndTakesTheChallengeRoad) {
    own("My_HW_Fighter");
    setMode("QuickFight");
    engine().loadSceneNow("Ch_Selection");
    step();
    // No heavyweight fighter yet: the pick.
    click("LoadLevel", "LoadLevel_Challenge", "HW_Challenge");
    EXPECT_EQ(Saves::Load<std::string>("Current_GameMode.txt?tag=Name"), "HW_Challenge");
    ASSERT_TRUE(runUntilScene("Ch_Fighter_Selection"));
    step();
    auto* pick = GameObject::Find("SelectionScreen")->getComponent<modes::ChallengeSelection>();
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "My_HW_Fighter");

    // With a fighter: the ladder.
    engine().loadSceneNow("Ch_Selection");
    step();
    Saves::Save("MY_Challange_Heavyweight.txt?tag=Name", std::string("My_HW_Fighter"));
    click("LoadLevel", "LoadLevel_Challenge", "HW_Challenge");
    ASSERT_TRUE(runUntilScene("Ch_Tree"));
    step();
    EXPECT_EQ(sorted().front(), "Abner");
}

}  // namespace
}  // namespace selection_tests
