// The career: the first run in the launcher, the ladder the board builds (from the game's
// roster and from small rosters that break its rules), the board's states, the reward box
// with its payments and unlocks, the face-off's scaling, and damaged career files.
#include <algorithm>
#include <string>
#include <vector>

#include "fighters/CreateNewPlayer.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "modes/Career.h"
#include "modes/CareerSelection.h"
#include "modes/CareerStageSwiping.h"
#include "modes/Load_Career_Fighters.h"
#include "modes/Unboxing.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"
#include "tests/modes/ModesFixture.h"

namespace {

using engine::GameObject;
namespace Saves = engine::SaveFiles;
namespace Settings = engine::StoredSettings;

// Number of stages the fighter has won, 0 to 130. It doubles as the zero-based index of the next
// stage: 7 stored means stages 0 to 6 are won and stage 7 is next.
std::string stageKey(const std::string& f) { return f + "Career.txt?tag=CareerStage"; }
// Name of the opponent on zero-based stage `i`. A full ladder has entries 0 to 129, so stage 4 is
// the fifth fight.
std::string entryKey(const std::string& f, int i) {
    return f + "Career.txt?tag=Career_Opponent_Stage" + std::to_string(i);
}
// Number of reward boxes already opened, kept in a file apart from the stage count. One box is
// earned per five stages, so a box waits while won / 5 is greater than this number.
std::string boxKey(const std::string& f) { return f + "CareerRewards.txt?tag=CareerBoxStage"; }

class CareerTest : public modes_test::ModesTest {
  protected:
    // Runs the first-run component alone in a scene of its own, so a test gets the starting
    // fighters and settings without going through the launcher.
    void firstRun() {
        load([] { scenes::menu::make("FirstRun")->addComponent<fighters::CreateNewPlayer>(); });
        step();
    }
    // The career screen for `fighter`, first-run data in place; settles its start-ups.
    void openCareer(const std::string& fighter = "My_LW_Fighter") {
        // The order matters: the fighter is chosen after the first run and before the load,
        // because the screen works out whose career to show while it starts.
        firstRun();
        Settings::SetString("Current_Career_Fighter", fighter);
        engine().loadSceneNow("Career");
        step(2);
    }
    // Looks the component up on each call, so the result belongs to the scene loaded at that
    // moment. Call it again after a load instead of keeping the reference. The career scene must
    // be loaded, as the pointer is dereferenced unchecked.
    modes::CareerStageSwiping& board() {
        return *object("CareerScreen").getComponent<modes::CareerStageSwiping>();
    }
    std::string ladder(const std::string& f, int i) { return Saves::Load<std::string>(entryKey(f, i)); }
    bool interactable(const std::string& path) {
        return object(path).getComponent<engine::Button>()->interactable();
    }
    std::string pageText() { return object("Canvas/StageBoard/CareerStage_Text").getComponent<engine::Text>()->text(); }
    std::vector<std::string> warnings() { return log.lines(engine::LogLevel::Warning); }
};

// ---------------------------------------------------------------------------------------
// The first run, where the game runs it.

TEST_F(CareerTest, LauncherWritesTheFirstRunOnceAndASecondStartChangesNothing) {
    // Goes through the real launcher scene instead of firstRun(), so this also covers where the
    // first run is triggered.
    engine().loadSceneNow("Launcher");
    step();
    for (const char* f : {"My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter"}) {
        EXPECT_TRUE(fighters::FighterOwnership::Has(f)) << f;
        EXPECT_TRUE(Saves::Exists(std::string(f) + ".txt?tag=Health")) << f;
    }
    EXPECT_EQ(Settings::GetInt("VeryFirstTime"), 1);
    EXPECT_EQ(Settings::GetString("MenuScene"), "Career");
    EXPECT_EQ(Settings::GetString("Player2"), "Dakko");
    EXPECT_EQ(Settings::GetInt("Created_Fighter"), 1);

    // Both values differ from what the first run leaves behind (the menu scene was just seen as
    // "Career"), so a repeated first run would overwrite them and show up below.
    Settings::SetInt("Gold", 300);
    Settings::SetString("MenuScene", "MainMenu");
    engine().loadSceneNow("Launcher");
    step();
    EXPECT_EQ(Settings::GetInt("Gold"), 300);
    EXPECT_EQ(Settings::GetString("MenuScene"), "MainMenu");
}

// ---------------------------------------------------------------------------------------
// The ladder.

// The lightweight roster has 14 store opponents (ascending: Tavin ... Zhen, Anso, Ciro), so
// the every-fifth stages start at 14 - (100 - 84) / 5 = 11 and the opening ends at stage 85.
TEST_F(CareerTest, FirstVisitBuildsTheWholeLadderFromTheClassRoster) {
    openCareer();
    const std::string f = "My_LW_Fighter";
    EXPECT_EQ(Saves::Load<int>(f + "Career.txt?tag=Career_Max_Stages"), 130);
    EXPECT_EQ(Saves::Load<int>(stageKey(f)), 0);
    // Counting from the start position 11, stage 4 takes Zhen (11), 9 Anso (12), 14 Ciro (13), and
    // 19 wraps to Tavin (0). Stage 84 is 16 steps after stage 4: 11 + 16 = 27, and 27 mod 14 = 13,
    // Ciro. From stage 86 the roster runs in ascending order: 86 is Tavin, 99 is Ciro, 128 is 42
    // steps on and so Tavin again. Stage 129 is the END fighter.
    const std::pair<int, const char*> expected[] = {
        {4, "Zhen"},  {9, "Anso"},  {14, "Ciro"},  {19, "Tavin"}, {24, "Ilo"},   {84, "Ciro"},
        {86, "Tavin"}, {87, "Ilo"}, {99, "Ciro"},  {100, "Tavin"}, {128, "Tavin"}, {129, "Kaito"}};
    for (auto [stage, name] : expected) EXPECT_EQ(ladder(f, stage), name) << "stage " << stage;
    // The other opening stages hold generic lightweights: not sold, in the career, not created.
    for (int s = 0; s < 86; ++s) {
        // Skips stages 4, 9, ..., 84, which hold store opponents and would fail the checks below.
        if (s > 0 && (s + 1) % 5 == 0) continue;
        auto* t = engine::Resources::Load<fighters::FighterStats>("Fighters/" + ladder(f, s));
        ASSERT_NE(t, nullptr) << s;
        EXPECT_FALSE(t->Avaible_Store) << s;
        EXPECT_FALSE(t->Not_In_Career) << s;
        EXPECT_EQ(t->weightclass, fighters::FighterStats::WeightClass::Lightweight) << s;
    }
    // Stage 129 is the last entry, so nothing may be written one past it.
    EXPECT_FALSE(Saves::Exists(entryKey(f, 130)));
    EXPECT_EQ(errors(), "");
}

// Small rosters made in the scene: `store` store opponents of totals 100, 200, ...,
// `generics` generic ones, and the END fighter.
struct RosterCase {
    const char* name;
    // Named S0, S1, ... from weakest to strongest.
    int store;
    // Named G0, G1, ..., each with a total of 50 and not for sale.
    int generics;
    // Whether the board is told that this is a lightweight career. Without it the board has no
    // class from which to pick the END fighter by the usual way, and a warning is expected.
    bool flagSet;
    std::vector<std::pair<int, std::string>> expected;  // stage -> fighter
    // True when the roster breaks a rule of the ladder, so the fallback must be reported. Errors
    // are not accepted in either case.
    bool warns;
};

// Calls the ladder builder directly with a hand-made roster, so cases the shipped roster cannot
// produce can be tested.
class LadderRosterTest : public CareerTest, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(LadderRosterTest, LaysOutTheStagesOrFallsBackSoundly) {
    const RosterCase& c = GetParam();
    firstRun();
    Settings::SetString("Current_Career_Fighter", "Me");
    modes::CareerStageSwiping* b = nullptr;
    modes::CareerStageSwiping::TemplateList roster;
    fighters::FighterStats* me = nullptr;
    load([&] {
        // Health is the one stat set, so it alone ranks the fighters: S0 has 100 and S9 has 1000.
        // Each fighter made here also joins the roster handed to the builder.
        auto add = [&](const std::string& name, float total, bool store) {
            GameObject* go = scenes::menu::make(name);
            auto* s = go->addComponent<fighters::FighterStats>();
            s->Name = name;
            s->Health = total;
            s->Avaible_Store = store;
            roster.emplace_back(go);
            return s;
        };
        // The career fighter is in the roster too and, not being for sale, looks like a generic
        // opponent. The builder has to leave it out: with no generics, stage 0 is expected to be
        // S0, not Me.
        me = add("Me", 5, false);
        for (int i = 0; i < c.store; ++i) add("S" + std::to_string(i), 100.0f * (i + 1), true);
        for (int i = 0; i < c.generics; ++i) add("G" + std::to_string(i), 50, false);
        // Made without add(), so the END fighter stays out of the roster and can reach the ladder
        // only through the board's own field.
        GameObject* end = scenes::menu::make("End");
        end->addComponent<fighters::FighterStats>()->Name = "End";
        b = scenes::menu::make("Board")->addComponent<modes::CareerStageSwiping>();
        b->END_Career_Fight_LW = end;
        b->LightWeightBool = c.flagSet;
        // Disabled so that the board does not run its own start-up in this bare scene; the direct
        // call below is what builds the ladder.
        b->setEnabled(false);
    });
    b->BuildFirstLadder("Me", *me, roster);
    // Whatever the roster lacks, the ladder must have no gaps: a missing entry would leave a stage
    // without an opponent.
    for (int s = 0; s < 130; ++s) EXPECT_TRUE(Saves::Exists(entryKey("Me", s))) << s;
    for (const auto& [stage, name] : c.expected) EXPECT_EQ(ladder("Me", stage), name) << stage;
    EXPECT_EQ(!warnings().empty(), c.warns);
    EXPECT_EQ(errors(), "");
}

// n = 10: the every-fifth stages take positions 2, 3, ..., 9, 0, 1, ... up to stage 89;
// stages 90 to 128 cycle from the weakest; 129 is the END fighter.
INSTANTIATE_TEST_SUITE_P(
    Rosters, LadderRosterTest,
    ::testing::Values(
        RosterCase{"TenStore", 10, 1, true,
                   {{0, "G0"}, {4, "S2"}, {9, "S3"}, {39, "S9"}, {44, "S0"}, {89, "S9"},
                    {88, "G0"}, {90, "S0"}, {99, "S9"}, {100, "S0"}, {128, "S8"}, {129, "End"}},
                   false},
        RosterCase{"NineStoreStartsAtTheWeakest", 9, 1, true, {{4, "S0"}, {9, "S1"}}, false},
        RosterCase{"ThreeStoreStartAtTheWeakest", 3, 2, true, {{4, "S0"}, {9, "S1"}, {129, "End"}},
                   true},
        RosterCase{"NoGenericOpponentTakesStoreOnes", 10, 0, true, {{0, "S0"}, {1, "S1"}, {129, "End"}},
                   true},
        RosterCase{"NoStoreOpponentTakesGenericOnes", 0, 1, true, {{4, "G0"}, {120, "G0"}, {129, "End"}},
                   true},
        RosterCase{"NoClassFlagStillEndsWithTheEndFighter", 10, 1, false, {{129, "End"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A ladder saved with 100 stages grows to 130. Stages 0 to 99 and the progress stay as they were,
// and the added part does not follow the every-fifth-stage layout.
TEST_F(CareerTest, ShortLadderIsExtendedFromTheWeakestKeepingItsOldStages) {
    firstRun();
    const std::string f = "My_LW_Fighter";
    for (int i = 0; i < 100; ++i) Saves::Save(entryKey(f, i), std::string("Dakko"));
    // A different name on the last old stage marks the seam, so an extension that starts one stage
    // too early would be caught.
    Saves::Save(entryKey(f, 99), std::string("Bink"));
    Saves::Save(f + "Career.txt?tag=Career_Max_Stages", 100);
    Saves::Save(stageKey(f), 7);
    Settings::SetString("Current_Career_Fighter", f);
    engine().loadSceneNow("Career");
    step(2);
    EXPECT_EQ(ladder(f, 98), "Dakko");
    EXPECT_EQ(ladder(f, 99), "Bink");
    // The added stages start over at the weakest store opponent: 100 is Tavin (0), 101 Ilo (1),
    // 113 Ciro (13), and 114 wraps to Tavin. The END fighter takes 129.
    EXPECT_EQ(ladder(f, 100), "Tavin");
    EXPECT_EQ(ladder(f, 101), "Ilo");
    EXPECT_EQ(ladder(f, 113), "Ciro");
    EXPECT_EQ(ladder(f, 114), "Tavin");
    EXPECT_EQ(ladder(f, 129), "Kaito");
    EXPECT_EQ(Saves::Load<int>(f + "Career.txt?tag=Career_Max_Stages"), 130);
    EXPECT_EQ(board().CurrentStageCounter, 7);
}

// ---------------------------------------------------------------------------------------
// The board.

struct BoardCase {
    const char* name;
    // Stages won, as saved before the board loads. The page follows from it: 12 / 5 = 2 full
    // pages, so page 3 of 26 is shown.
    int won;
    // Boxes opened. Compared with won / 5, it decides whether a box blocks the board.
    int opened;
    const char* page;
    // One entry for each of the five stages on the shown page. Won stages and the next one can be
    // pressed, unless a box waits, which locks all five.
    std::vector<bool> buttons;  // interactable
    // One entry for each stage on the shown page, set for those already won.
    std::vector<bool> stars;
    bool boxWaits;
};

class BoardStateTest : public CareerTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardStateTest, ShowsThePageButtonsStarsAndBoxGate) {
    const BoardCase& c = GetParam();
    openCareer();  // builds the ladder
    // Saved after the first visit has created the career; the second load below makes the board
    // read the new numbers.
    Saves::Save(stageKey("My_LW_Fighter"), c.won);
    Saves::Save(boxKey("My_LW_Fighter"), c.opened);
    engine().loadSceneNow("Career");
    step(2);
    EXPECT_EQ(pageText(), c.page);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(interactable("Canvas/StageBoard/StageBtn" + std::to_string(i)), c.buttons[i]) << i;
        // The star is reached from its parent's transform because a star that is not won is an
        // inactive object. Its own active flag is the state under test.
        const bool star =
            object("Canvas/StageBoard").transform()->find("Star" + std::to_string(i))->gameObject()->activeSelf();
        EXPECT_EQ(star, c.stars[i]) << i;
    }
    EXPECT_EQ(interactable("Canvas/StageBoard/RewardBox"), c.boxWaits);
    EXPECT_EQ(errors(), "");
}

// TwelveWon: page 3 holds stages 10 to 14, two of them won, so two stars show and three buttons
// work. FiveWonBoxWaits: 5 / 5 = 1 box earned and 0 opened, so the new page is shown but locked.
// With 130 won, 130 / 5 + 1 would be page 27, so the page stays at 26. There 25 opened boxes still
// leave the last one waiting.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardStateTest,
    ::testing::Values(
        BoardCase{"Fresh", 0, 0, "1/26", {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, false},
        BoardCase{"FiveWonBoxWaits", 5, 0, "2/26", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, true},
        BoardCase{"TwelveWon", 12, 2, "3/26", {1, 1, 1, 0, 0}, {1, 1, 0, 0, 0}, false},
        BoardCase{"AllWon", 130, 26, "26/26", {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, false},
        BoardCase{"AllWonLastBoxWaits", 130, 25, "26/26", {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The 26 boxes are marked as opened so that no waiting box affects the board. The last page can be
// left only to the left.
TEST_F(CareerTest, AllStagesWonLeavesNoRightArrowOnTheLastPage) {
    openCareer();
    Saves::Save(stageKey("My_LW_Fighter"), 130);
    Saves::Save(boxKey("My_LW_Fighter"), 26);
    engine().loadSceneNow("Career");
    step(2);
    EXPECT_FALSE(child("Canvas", "StageBoard/SwipeRight").activeSelf());
    EXPECT_TRUE(child("Canvas", "StageBoard/SwipeLeft").activeSelf());
}

TEST_F(CareerTest, StartingAStageStoresTheHandOverAndLoadsTheFaceOff) {
    openCareer();
    // The first visit puts a welcome panel over the board, which has to be closed before a stage
    // button is clicked.
    engine::UiQuery::clickObject("Canvas/WelcomeBorder/CloseBtn");
    step();
    click("Canvas/StageBoard/StageBtn0");
    EXPECT_EQ(Saves::Load<std::string>("Current_GameMode.txt?tag=Name"), "Career");
    // Both settings carry the zero-based stage, so the first button of page 1 gives 0. The
    // face-off later reads the opponent's name from that ladder entry.
    EXPECT_EQ(Settings::GetInt("My_Selected_Opponent_Career_Stage"), 0);
    EXPECT_EQ(Settings::GetInt("Current_Career_Opponent_Int"), 0);
    // The scene change does not happen within the click, so the test runs on until the face-off is
    // loaded.
    ASSERT_TRUE(runUntilScene("CareerShow"));
    step(2);
    EXPECT_EQ(Settings::GetString("Player1"), "My_LW_Fighter");
    EXPECT_EQ(Settings::GetString("Player2"), ladder("My_LW_Fighter", 0));
    // 0 stages won: the opponent shows the target strength 420.
    EXPECT_EQ(object("Canvas/Player2Panel/Player2TotalStrength").getComponent<engine::Text>()->text(),
              "420");
}

// The career scene is built here without the development option, so its shortcut buttons must be
// absent, not merely hidden or disabled.
TEST_F(CareerTest, DevelopmentButtonsExistOnlyWithDev) {
    openCareer();
    EXPECT_EQ(GameObject::Find("Canvas/StageBoard/SimulateFight"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/StageBoard/JumpCareer"), nullptr);
}

// ---------------------------------------------------------------------------------------
// The reward box.

struct RowCase {
    // `k` is the number of the box; the other two are the gold and boosts it must pay.
    int k, gold, boosts;
};
// RewardOfBox needs no object and no scene, so the plain test base is enough.
class RewardRowTest : public ::testing::TestWithParam<RowCase> {};
TEST_P(RewardRowTest, TableRow) {
    const auto r = modes::Unboxing::RewardOfBox(GetParam().k);
    EXPECT_EQ(r.gold, GetParam().gold);
    EXPECT_EQ(r.boosts, GetParam().boosts);
    EXPECT_EQ(r.abilityPoints, 100);
}
// The rows sit at the edges where the table changes. Up to box 19 the gold is 100 + 25 * k, so box
// 4 pays 200 and box 19 pays 575. Box 20 pays 2000, boxes 21 and 25 pay 1000 and the last one, 26,
// pays 3000. Boosts step up at boxes 5, 15 and 20.
INSTANTIATE_TEST_SUITE_P(Rows, RewardRowTest,
                         ::testing::Values(RowCase{0, 100, 5}, RowCase{1, 125, 5},
                                           RowCase{4, 200, 5}, RowCase{5, 225, 10},
                                           RowCase{14, 450, 10}, RowCase{15, 475, 15},
                                           RowCase{19, 575, 15}, RowCase{20, 2000, 20},
                                           RowCase{21, 1000, 20}, RowCase{25, 1000, 20},
                                           RowCase{26, 3000, 20}),
                         [](const auto& info) { return "Box" + std::to_string(info.param.k); });

TEST_F(CareerTest, OpeningABoxPaysAtOnceAndLeavingBeforeCollectingKeepsIt) {
    openCareer();
    Saves::Save(stageKey("My_LW_Fighter"), 5);
    engine().loadSceneNow("Career");
    step(2);
    // 5 stages won: the rating prompt comes first.
    click("Canvas/RateBanner/CloseBtn");
    // With 5 stages won and none opened, this is box 1, worth 100 + 25 = 125 gold.
    click("Canvas/StageBoard/RewardBox");
    // Checked right after the click, before any time passes: payment and box count are stored at
    // the press, and the reveal only displays them.
    EXPECT_EQ(Settings::GetInt("Gold"), 125);
    EXPECT_EQ(Settings::GetInt("Boosts"), 5);
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), 100);
    EXPECT_EQ(Saves::Load<int>(boxKey("My_LW_Fighter")), 1);
    runSeconds(0.6);
    auto* box = object("Canvas/Unboxing").getComponent<modes::Unboxing>();
    // The reveal shows the amount that was paid, not a second payment.
    EXPECT_EQ(box->Gold_Int, 125);
    // Leaving now, the reveal still running: the payment stays and is not repeated.
    engine().loadSceneNow("Career");
    step(2);
    EXPECT_EQ(Settings::GetInt("Gold"), 125);
    // One box opened for five stages won, so the gate is closed again and the first stage of page
    // 2 can be played.
    EXPECT_FALSE(interactable("Canvas/StageBoard/RewardBox"));
    EXPECT_TRUE(interactable("Canvas/StageBoard/StageBtn0"));
}

// Three boxes can wait at once when the box count lags behind the stages, here 15 / 5 = 3 against
// 0 opened. One press must pay the three of them and bring the count level.
TEST_F(CareerTest, BoxesCollapsedIntoOneOpeningAreEachPaid) {
    openCareer();
    Saves::Save(stageKey("My_LW_Fighter"), 15);
    Saves::Save(boxKey("My_LW_Fighter"), 0);
    engine().loadSceneNow("Career");
    step(2);
    // Calls the handler directly, so the rating prompt that comes at 15 stages won does not have
    // to be closed first.
    board().PressOnBox();
    // Boxes 1, 2 and 3: 125 + 150 + 175 gold, 5 boosts and 100 ability points each.
    EXPECT_EQ(Settings::GetInt("Gold"), 450);
    EXPECT_EQ(Settings::GetInt("Boosts"), 15);
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), 300);
    EXPECT_EQ(Saves::Load<int>(boxKey("My_LW_Fighter")), 3);
}

// Mace: middleweight, unlocked at 50 stages won, Health 300 in its template.
TEST_F(CareerTest, BoxUnlocksTheClassFighterOwnedWithATenthOfItsTemplate) {
    openCareer("My_MW_Fighter");
    auto* mace = engine::Resources::Load<fighters::FighterStats>("Fighters/Mace");
    ASSERT_NE(mace, nullptr);
    // Kept as a plain number before the box is opened, since the template is a shared resource: if
    // the unlock scaled it in place, comparing the template with itself would not show it.
    const float health = mace->Health;
    Saves::Save(stageKey("My_MW_Fighter"), 50);
    // Nine boxes opened and 50 / 5 = 10 earned, so the press opens exactly the tenth box, the one
    // that unlocks Mace.
    Saves::Save(boxKey("My_MW_Fighter"), 9);
    engine().loadSceneNow("Career");
    step(2);
    EXPECT_FALSE(fighters::FighterOwnership::Has("Mace"));
    board().PressOnBox();
    EXPECT_TRUE(fighters::FighterOwnership::Has("Mace"));
    // 300 in the template becomes 30 in the saved record.
    EXPECT_FLOAT_EQ(Saves::Load<float>("Mace.txt?tag=Health"), health / 10.0f);
    EXPECT_FLOAT_EQ(mace->Health, health);  // the template is left whole
    // The unlocked fighter must also appear in the picker's list on the running screen, with the
    // reduced values, without loading the scene again.
    auto& middle = object("CareerScreen").getComponent<modes::Career>()->Middle_Weight_list;
    auto it = std::find_if(middle.begin(), middle.end(), [](const auto& go) {
        // `go` has a deduced type in this generic lambda, so `template` is needed for the compiler
        // to read `<` as the start of a template argument.
        return go->template getComponent<fighters::FighterStats>()->Name == "Mace";
    });
    ASSERT_NE(it, middle.end());
    EXPECT_FLOAT_EQ((*it)->getComponent<fighters::FighterStats>()->Health, health / 10.0f);
    EXPECT_TRUE(object("CareerScreen").getComponent<modes::CareerStageSwiping>()->unboxing_script->fighterUnlocked());
}

// ---------------------------------------------------------------------------------------
// The hints: the notice after a won stage, the ability hint after every tenth stage's box.

TEST_F(CareerTest, EarnedNoticeShowsTheFightsSilverOnceAfterAWonStage) {
    openCareer();
    // The notice is not part of a normal first visit; it depends on the flag set below.
    EXPECT_FALSE(child("Canvas", "Hints/AbillityEarned").activeSelf());
    // What the result board leaves after a won career stage.
    Settings::SetInt("ShowAbillity", 1);
    Settings::SetInt("ShowCoins", 350);
    engine().loadSceneNow("Career");
    step(2);
    ASSERT_TRUE(child("Canvas", "Hints/AbillityEarned").activeSelf());
    EXPECT_EQ(object("Canvas/Hints/AbillityEarned/Coins_Text").getComponent<engine::Text>()->text(),
              "350");
    // The flag is cleared when the notice is shown, not when it is closed, so leaving the screen
    // early cannot bring the notice back.
    EXPECT_EQ(Settings::GetInt("ShowAbillity"), 0);
    click("Canvas/Hints/AbillityEarned/CloseBtn");
    EXPECT_FALSE(child("Canvas", "Hints/AbillityEarned").activeSelf());

    // With the flag cleared and the coin amount still stored, a second visit must stay quiet.
    engine().loadSceneNow("Career");
    step(2);
    EXPECT_FALSE(child("Canvas", "Hints/AbillityEarned").activeSelf());
    EXPECT_EQ(errors(), "");
}

struct HintCase {
    const char* name;
    // Chosen so that one box waits: won / 5 is one more than opened.
    int won, opened;
    int shownBefore;  // "Show_HintsCounter"; -1: never stored
    // Whether the hint should appear after the box is collected.
    bool hint;
    // The counter goes up by one when the hint appears and is otherwise unchanged; a counter that
    // was never stored reads as 0.
    int shownAfter;
};

class AbilityHintTest : public CareerTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(AbilityHintTest, ComesHalfASecondAfterCollectingTheBoxOfATenthStage) {
    const HintCase& c = GetParam();
    openCareer();
    Saves::Save(stageKey("My_LW_Fighter"), c.won);
    Saves::Save(boxKey("My_LW_Fighter"), c.opened);
    // For -1 the setting is left unwritten, which tests the start from a missing value and not
    // from a stored 0.
    if (c.shownBefore >= 0) Settings::SetInt("Show_HintsCounter", c.shownBefore);
    engine().loadSceneNow("Career");
    step(2);
    // A rating prompt (5, 15, 40 stages won) is closed first.
    if (GameObject::Find("Canvas/RateBanner/CloseBtn")) click("Canvas/RateBanner/CloseBtn");

    click("Canvas/StageBoard/RewardBox");
    // The box comes up and reveals its three rewards.
    GameObject& boxGO = child("Canvas", "Unboxing");
    auto* box = boxGO.getComponent<modes::Unboxing>();
    // Collecting has to wait for the reveal, so this runs until the box is active and its
    // animation has reached frame 45. The limit of 600 turns a box that never opens into a failure
    // instead of an endless loop.
    ASSERT_TRUE(engine().runUntil([&] { return boxGO.activeSelf() && box->frame() >= 45; }, 600));
    click("Canvas/Unboxing/CollectBtn");
    GameObject& hint = child("Canvas", "Hints/AbillityHint");
    // The two waits bracket the half second: at 0.4 s the hint must still be hidden, at 0.6 s it
    // must have come if it is due.
    runSeconds(0.4);
    EXPECT_FALSE(hint.activeSelf());
    runSeconds(0.2);
    EXPECT_EQ(hint.activeSelf(), c.hint);
    EXPECT_EQ(Settings::GetInt("Show_HintsCounter"), c.shownAfter);
    if (c.hint) {
        click("Canvas/Hints/AbillityHint/CloseBtn");
        EXPECT_FALSE(hint.activeSelf());
    }
    EXPECT_EQ(errors(), "");
}

// Tenth, Twentieth and SixthTime have a multiple of ten won and fewer than six hints shown, so the
// hint comes. PastTheLimit also has a multiple of ten, 40, but six were shown already. Fifth and
// Fifteenth open a box without the hint.
INSTANTIATE_TEST_SUITE_P(Stages, AbilityHintTest,
                         ::testing::Values(HintCase{"Fifth", 5, 0, -1, false, 0},
                                           HintCase{"Tenth", 10, 1, -1, true, 1},
                                           HintCase{"Fifteenth", 15, 2, -1, false, 0},
                                           HintCase{"Twentieth", 20, 3, 2, true, 3},
                                           HintCase{"SixthTime", 30, 5, 5, true, 6},
                                           HintCase{"PastTheLimit", 40, 7, 6, false, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Bad input: each is a warning and a usable board, and the stored value is left alone.

struct BadCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything; they reach the keys
    // through the helpers at namespace scope. It runs after a normal first visit and before the
    // next load.
    void (*damage)();
    // The page the board falls back to, or the one its undamaged values still give.
    const char* page;
};

class BadCareerFileTest : public CareerTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadCareerFileTest, WarnsAndKeepsAUsableBoard) {
    openCareer();
    // Drops what the healthy first visit logged, so a warning found later comes from the damaged
    // data.
    log.clear();
    GetParam().damage();
    engine().loadSceneNow("Career");
    step(2);
    EXPECT_EQ(errors(), "");
    EXPECT_FALSE(warnings().empty());
    EXPECT_EQ(pageText(), GetParam().page);
    // The last stage still has its entry, so the damage has not cost the career its ladder.
    EXPECT_TRUE(Saves::Exists(entryKey("My_LW_Fighter", 129)));
}

// A stage count of the wrong type or below 0 is shown as 0, page 1, and 500 is held at the last
// page. With a box count of -2 the five won stages still give page 2. Tavin is added as owned
// without a record being written, which must not stop the screen.
INSTANTIATE_TEST_SUITE_P(
    Files, BadCareerFileTest,
    ::testing::Values(
        BadCase{"StageOfTextType",
                [] { Saves::Save(stageKey("My_LW_Fighter"), std::string("seven")); }, "1/26"},
        BadCase{"StageBeyond130", [] { Saves::Save(stageKey("My_LW_Fighter"), 500); }, "26/26"},
        BadCase{"NegativeStage", [] { Saves::Save(stageKey("My_LW_Fighter"), -3); }, "1/26"},
        BadCase{"NegativeBoxCount",
                [] {
                    Saves::Save(stageKey("My_LW_Fighter"), 5);
                    Saves::Save(boxKey("My_LW_Fighter"), -2);
                },
                "2/26"},
        BadCase{"MaxStagesOfTextType",
                [] {
                    Saves::Save("My_LW_FighterCareer.txt?tag=Career_Max_Stages", std::string("x"));
                },
                "1/26"},
        BadCase{"CareerFighterWithoutTemplate",
                [] { Settings::SetString("Current_Career_Fighter", "Nobody"); }, "1/26"},
        BadCase{"OwnedFighterWithoutRecord",
                [] { fighters::FighterOwnership::Add("Tavin"); }, "1/26"}),
    [](const auto& info) { return std::string(info.param.name); });

// The board treats the unreadable count as 0 for display, but must not save that 0: the stored
// text has to survive the visit.
TEST_F(CareerTest, StageDamagedToTextIsNotOverwritten) {
    openCareer();
    Saves::Save(stageKey("My_LW_Fighter"), std::string("seven"));
    engine().loadSceneNow("Career");
    step(2);
    EXPECT_EQ(Saves::Load<std::string>(stageKey("My_LW_Fighter")), "seven");
}

TEST_F(CareerTest, LadderNamingAMissingFighterGetsTheDummyOnTheFaceOff) {
    openCareer();
    Saves::Save(entryKey("My_LW_Fighter", 0), std::string("Nobody"));
    // This test loads the face-off directly, so it sets the opponent's stage itself, which
    // otherwise happens when a stage button is pressed.
    Settings::SetInt("Current_Career_Opponent_Int", 0);
    engine().loadSceneNow("CareerShow");
    step(2);
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(Settings::GetString("Player2"), "Dummy_LW");
}

}  // namespace

namespace {

// Unlike the tests above, this one reaches the career through the main menu, with no fighter
// chosen beforehand. The start screen has to store the choice and the mode before the career scene
// loads.
TEST_F(CareerTest, StartScreenOnTheMenuStartsTheShownFightersCareer) {
    firstRun();
    engine().loadSceneNow("MainMenu");
    step();
    click("Canvas/Menu/CareerStartBtn");
    step();
    auto* pick = object("Canvas/CareerStart").getComponent<modes::CareerSelection>();
    ASSERT_TRUE(pick->enabled());
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "My_LW_Fighter");
    EXPECT_EQ(pick->CareerStage->text(), "1");  // no career file yet
    // One owned lightweight: both swipes show it again; the class arrow goes to middle.
    click("Canvas/CareerStart/FighterRight");
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "My_LW_Fighter");
    click("Canvas/CareerStart/WeightClassLeft");
    // The classes form a ring: left from lightweight wraps round to heavyweight. The two steps to
    // the right then pass lightweight and end on middleweight.
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "My_HW_Fighter");
    click("Canvas/CareerStart/WeightClassRight");
    click("Canvas/CareerStart/WeightClassRight");
    EXPECT_EQ(pick->Script_Prefab_Player1->Name, "My_MW_Fighter");
    click("Canvas/CareerStart/StartCareerBtn");
    EXPECT_EQ(Settings::GetString("Current_Career_Fighter"), "My_MW_Fighter");
    // Starting creates the stage count at 0; the ladder is built later, when the board opens for
    // the first time.
    EXPECT_EQ(Saves::Load<int>(stageKey("My_MW_Fighter")), 0);
    EXPECT_EQ(Saves::Load<std::string>("Current_GameMode.txt?tag=Name"), "Career");
    ASSERT_TRUE(runUntilScene("Career", 200));
    step(2);
    EXPECT_TRUE(Saves::Exists(entryKey("My_MW_Fighter", 129)));
    // The board has taken the class from the chosen fighter, not from the lightweight the screen
    // first showed.
    EXPECT_TRUE(object("CareerScreen").getComponent<modes::CareerStageSwiping>()->MiddleWeightBool);
}

struct StrengthCase {
    // Each full group of five stages won adds 480 to the target: 420 at 0, 900 at 5. The last
    // stage of a group stands 461 above its first, so 4 gives 420 + 461 = 881 and 9 gives 900 +
    // 461 = 1361. For 129 it is 420 + 25 * 480 + 461 = 12881.
    int won;
    const char* total;
};
class FaceOffStrengthTest : public CareerTest,
                            public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(FaceOffStrengthTest, OpponentTotalIsTheTargetForTheStagesWon) {
    openCareer();
    Saves::Save(stageKey("My_LW_Fighter"), GetParam().won);
    // The opponent stays on stage 0 in each case, so the changing total can come only from the
    // stages won.
    Settings::SetInt("Current_Career_Opponent_Int", 0);
    engine().loadSceneNow("CareerShow");
    step(2);
    EXPECT_EQ(object("Canvas/Player2Panel/Player2TotalStrength").getComponent<engine::Text>()->text(),
              GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Stages, FaceOffStrengthTest,
                         ::testing::Values(StrengthCase{0, "420"}, StrengthCase{4, "881"},
                                           StrengthCase{5, "900"}, StrengthCase{9, "1361"},
                                           StrengthCase{129, "12881"}),
                         [](const auto& info) { return "Won" + std::to_string(info.param.won); });

TEST_F(CareerTest, PickerSwipeMakesTheNextOwnedFighterTheCareerFighter) {
    openCareer();
    auto* picker = object("CareerScreen").getComponent<modes::Career>();
    EXPECT_EQ(picker->Script_Prefab_Player1->Name, "My_LW_Fighter");
    // Ownership and record are two separate things: a name that is owned but has no record gives a
    // warning, so both are written before the screen loads.
    fighters::FighterOwnership::Add("Tavin");
    auto* tavin = engine::Resources::Load<fighters::FighterStats>("Fighters/Tavin");
    fighters::WriteRecord(*tavin, "Tavin", fighters::RecordWriterVariant::Full);
    engine().loadSceneNow("Career");
    step(2);
    // The earlier pointer belonged to the scene that was just replaced, so the component is looked
    // up again.
    picker = object("CareerScreen").getComponent<modes::Career>();
    // The view opens on the lightweight tab and steps once: Tavin, who has no ladder yet, so
    // the screen loads again and builds it.
    engine::UiQuery::clickObject("Canvas/CareerPortrait/ChangeFighter");
    // Leaves room for the swipe, the scene load it causes and the start-up of the new board, which
    // builds Tavin's ladder.
    step(3);
    EXPECT_EQ(Settings::GetString("Current_Career_Fighter"), "Tavin");
    EXPECT_EQ(Settings::GetString("Player1"), "Tavin");
    EXPECT_TRUE(Saves::Exists(entryKey("Tavin", 129)));
    // Tavin is a store opponent of his own class: never on his own ladder.
    for (int s = 0; s < 130; ++s) EXPECT_NE(ladder("Tavin", s), "Tavin") << s;
}

}  // namespace
