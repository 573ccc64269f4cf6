// The quick-fight pickers: the lists per weight class, the steps with wrap-around, the
// class switches and the starting picks restored from "Player1" and "Player2".
#include "tests/modes/SelectionFixture.h"

namespace selection_tests {
namespace {

// Stores the quick-fight mode before each test, because open() runs the screen's set-up in its
// first frame and without a stored mode it previews no fighter. A test that needs another state
// changes the keys, records or templates itself before it calls open().
class SelectionPickerTest : public SelectionTest {
  protected:
    void SetUp() override {
        SelectionTest::SetUp();
        setMode("QuickFight");
    }
};

TEST_F(SelectionPickerTest, ListsPerClassOfferOwnedFightersAsTheirInstancesOnly) {
    // Two owned roster fighters next to each other in the lightweight list, and the created
    // lightweight, which is no quick-fight template.
    const std::vector<std::string> light = quickFight(0);
    ASSERT_GE(light.size(), 9u);
    const std::string a = light.at(6), b = light.at(7);
    own("My_LW_Fighter");
    // The value 321 goes into the record only, so the check further down can tell an instance
    // filled from the record from one that just copies the template.
    own(a, 321);
    own(b);
    SelectionScene* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->enabled());
    EXPECT_EQ(errors(), "");

    // Owned fighters come first as instances, which the name suffix shows, followed by the
    // templates in folder order with the owned ones left out. The created fighter appears here
    // although it has no place among the quick-fight templates.
    std::vector<std::string> expected = {"My_LW_Fighter(Clone)", a + "(Clone)", b + "(Clone)"};
    for (const auto& n : light)
        if (n != a && n != b) expected.push_back(n);
    EXPECT_EQ(names(s->Light_Weight_list), expected);
    EXPECT_EQ(names(s->Light_Weight_list_Player2), light) << "the opponent lists keep them";
    EXPECT_EQ(names(s->Middle_Weight_list), quickFight(1));
    EXPECT_EQ(names(s->Middle_Weight_list_Player2), quickFight(1));
    EXPECT_EQ(names(s->Heavy_Weight_list), quickFight(2));
    EXPECT_EQ(names(s->Heavy_Weight_list_Player2), quickFight(2));
    EXPECT_EQ(s->AllFighters.size(), engine::Resources::LoadAll<FighterStats>("Fighters").size());

    // Index 1 is the first owned roster fighter, since the created one takes index 0.
    auto* instance = s->Light_Weight_list.at(1)->getComponent<FighterStats>();
    EXPECT_TRUE(instance->YourFighter);
    EXPECT_FLOAT_EQ(instance->Health, 321.0f) << "the instance carries the record";
}

TEST_F(SelectionPickerTest, Player1StepsWrapAroundAndClassSwitchesKeepTheIndex) {
    const std::vector<std::string> light = quickFight(0), middle = quickFight(1);
    const std::vector<std::string> heavy = quickFight(2);
    SelectionScene* s = open();
    // With nothing stored the pick starts at index 7, and the step counts below rely on that.
    ASSERT_EQ(player1(), light.at(7));

    // From index 7 eight steps left reach index 0 after seven; the eighth wraps to the end.
    for (int i = 0; i < 7; ++i) click("Player1SwipeL");
    EXPECT_EQ(player1(), light.at(0));
    click("Player1SwipeL");
    EXPECT_EQ(s->Player1Counter, static_cast<int>(light.size()) - 1);
    EXPECT_EQ(player1(), light.back());
    click("Player1SwipeR");
    EXPECT_EQ(player1(), light.at(0)) << "past the last index to 0";
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), light.at(0));

    // A class switch keeps the counter and steps right in the new class.
    click("Player1SwipeR");
    // The counter stands at 1 here. The switch carries it over and steps right, so middleweight
    // shows index 2, then heavyweight 3 and lightweight 4.
    click("SwipeR_WeightClass_player1");
    EXPECT_EQ(s->WeightClass_Counter, 1);
    EXPECT_EQ(player1(), middle.at(2));
    click("SwipeR_WeightClass_player1");
    EXPECT_EQ(player1(), heavy.at(3));
    click("SwipeR_WeightClass_player1");
    EXPECT_EQ(s->WeightClass_Counter, 0) << "above 2 to 0";
    EXPECT_EQ(player1(), light.at(4));
    // Switching the class to the left still moves the fighter index to the right, from 4 to 5.
    click("SwipeL_WeightClass_player1");
    EXPECT_EQ(s->WeightClass_Counter, 2) << "below 0 to 2";
    EXPECT_EQ(player1(), heavy.at(5));
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), heavy.at(5));
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u) << "no button is covered";
}

TEST_F(SelectionPickerTest, ClassSwitchIntoAShorterListShowsItsFirstEntry) {
    const std::vector<std::string> middle = quickFight(1);
    // offerOnly changes flags on the templates themselves, so the full list is read before it, and
    // it has to run before open() builds the lists.
    offerOnly(1, {middle.at(0), middle.at(1), middle.at(2)});
    SelectionScene* s = open();
    for (int i = 0; i < 2; ++i) click("Player1SwipeL");
    ASSERT_EQ(s->Player1Counter, 5);
    // The counter would go from 5 to 6, past the end of a list of three, so it falls back to 0.
    click("SwipeR_WeightClass_player1");
    EXPECT_EQ(s->Player1Counter, 0);
    EXPECT_EQ(player1(), middle.at(0));
    // Opponents switch class the same way.
    for (int i = 0; i < 2; ++i) click("Player2SwipeL");
    // The opponent opens at index 8, so two steps left leave 6. The switch would ask for 7 and
    // falls back to 0 as well.
    click("SwipeR_WeightClass_player2");
    EXPECT_EQ(s->WeightClass_Counter_Player2, 1);
    EXPECT_EQ(player2(), middle.at(0));
    // Two switches left go from class 1 to 0 and wrap to 2, while the fighter index runs 0, 1, 2.
    click("SwipeL_WeightClass_player2");
    click("SwipeL_WeightClass_player2");
    EXPECT_EQ(s->WeightClass_Counter_Player2, 2);
    EXPECT_EQ(player2(), quickFight(2).at(2));
    EXPECT_EQ(engine::StoredSettings::GetString("Player2"), quickFight(2).at(2));
}

TEST_F(SelectionPickerTest, OpponentStepsNeverShowTheSkippedLightweight) {
    const std::vector<std::string> light = quickFight(0);
    // The wrap-around checks need the skipped fighter in last place, where a step left from index
    // 0 would land on her.
    ASSERT_EQ(light.back(), "Orvena") << "the content pack lists her last";
    SelectionScene* s = open();
    // Player 1 opens on light.at(7), the opponent one further on.
    ASSERT_EQ(player1(), light.at(7));
    ASSERT_EQ(player2(), light.at(8));
    for (int i = 0; i < 8; ++i) click("Player2SwipeL");
    ASSERT_EQ(player2(), light.at(0));
    click("Player2SwipeL");
    EXPECT_EQ(player2(), light.at(light.size() - 2)) << "wraps past her to the one before";
    // A step right from the second to last entry would reach her, so the counter goes on past the
    // end to 0.
    click("Player2SwipeR");
    EXPECT_EQ(player2(), light.at(0)) << "and past her to the start";
    EXPECT_EQ(s->Player2Counter, 0);
    // Player 1 may pick her.
    for (int i = 0; i < 8; ++i) click("Player1SwipeL");
    // Seven of the eight steps lead from index 7 to 0, and the last one wraps to the end of the
    // list.
    EXPECT_EQ(player1(), "Orvena");
}

TEST_F(SelectionPickerTest, StartingPicks) {
    const std::vector<std::string> light = quickFight(0), middle = quickFight(1);
    const std::vector<std::string> heavy = quickFight(2);
    // One start of the screen: the two stored names, empty for a key left unset, then the fighter
    // and class counter expected on either side.
    struct Case {
        const char* what;
        std::string stored1, stored2;
        std::string p1;
        int class1;
        std::string p2;
        int class2;
    };
    // A name that can't be restored falls back to index 7. If only player 1 fails, the opponent
    // keeps the class of the stored fighter but not the index: a stored heavyweight 12 becomes
    // heavyweight 7. The skipped lightweight is last in her list, so stepping on from her wraps to
    // index 0.
    const std::vector<Case> cases = {
        // Never a mirror match: the opponent steps on from player 1's pick to the next one.
        {"nothing stored", "", "", light.at(7), 0, light.at(8), 0},
        {"both stored as the same fighter", middle.at(3), middle.at(3), middle.at(3), 1,
         middle.at(4), 1},
        {"both restored", middle.at(3), heavy.at(10), middle.at(3), 1, heavy.at(10), 2},
        {"restored at index 0", heavy.at(0), middle.at(0), heavy.at(0), 2, middle.at(0), 1},
        {"opponent not offered", light.at(2), "Dummy_MW", light.at(2), 0, light.at(7), 0},
        {"opponent without template", light.at(2), "Nobody", light.at(2), 0, light.at(7), 0},
        {"restored opponent, no player 1", "", heavy.at(12), light.at(7), 0, heavy.at(7), 2},
        {"player 1 not offered", "Kaito", middle.at(12), light.at(7), 0, middle.at(7), 1},
        {"the skipped lightweight restored", light.at(1), "Orvena", light.at(1), 0, light.at(0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening the scene writes both picks back, so without this the results of one case would
        // be restored in the next.
        engine::StoredSettings::DeleteAll();
        if (!c.stored1.empty()) engine::StoredSettings::SetString("Player1", c.stored1);
        if (!c.stored2.empty()) engine::StoredSettings::SetString("Player2", c.stored2);
        SelectionScene* s = open();
        EXPECT_EQ(player1(), c.p1);
        EXPECT_EQ(s->WeightClass_Counter, c.class1);
        EXPECT_EQ(player2(), c.p2);
        EXPECT_EQ(s->WeightClass_Counter_Player2, c.class2);
        // The keys end up naming the fighters shown, so a stored name without a template is
        // replaced by the fallback pick.
        EXPECT_EQ(engine::StoredSettings::GetString("Player1"), c.p1);
        EXPECT_EQ(engine::StoredSettings::GetString("Player2"), c.p2);
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(SelectionPickerTest, RestoredPlayer1GoesOnFromThePickShown) {
    const std::vector<std::string> middle = quickFight(1);
    own(middle.at(4), 444);
    engine::StoredSettings::SetString("Player1", middle.at(4));
    SelectionScene* s = open();
    // The owned fighter is listed first, as its instance with its record.
    EXPECT_EQ(s->FighterInt, 1);
    // The template is at folder index 4, but the owned instance sits at the front of the list.
    EXPECT_EQ(s->Player1Counter, 0);
    EXPECT_TRUE(s->Script_Prefab_Player1->YourFighter);
    EXPECT_FLOAT_EQ(s->Script_Prefab_Player1->Health, 444.0f);
    // Index 1 holds the first template of the class, and the step back returns to the instance at
    // 0.
    click("Player1SwipeR");
    EXPECT_EQ(player1(), middle.at(0));
    click("Player1SwipeL");
    EXPECT_EQ(player1(), middle.at(4));
}

TEST_F(SelectionPickerTest, ShortListsStartAtTheirEnd) {
    const std::vector<std::string> light = quickFight(0);
    // Five lightweights with the skipped one last: both sides start at the end, the opponent
    // one before her.
    offerOnly(0, {light.at(0), light.at(1), light.at(2), light.at(3), "Orvena"});
    // Index 7 lies past the end of five entries, so player 1 gets the last index, 4, and the
    // opponent 3.
    open();
    EXPECT_EQ(player1(), "Orvena");
    EXPECT_EQ(player2(), light.at(3));

    // Eight with her at index 7: the opponent starts at index 6.
    engine::StoredSettings::DeleteAll();
    // offerOnly assigns the flag on each template of the class, so fighters withdrawn by the first
    // call can be offered again.
    offerOnly(0, {light.at(0), light.at(1), light.at(2), light.at(3), light.at(4), light.at(5),
                  light.at(6), "Orvena"});
    // The picks stored by the first open() had to be deleted above, or they would be restored in
    // place of the starting index.
    open();
    EXPECT_EQ(player1(), "Orvena");
    EXPECT_EQ(player2(), light.at(6));
}

TEST_F(SelectionPickerTest, EmptyClassShowsNothingAndKeepsThePreview) {
    offerOnly(2, {});
    SelectionScene* s = open();
    // Lightweight index 7 becomes middleweight index 8, the last preview before the empty class.
    click("SwipeR_WeightClass_player1");
    const std::string shown = player1();
    ASSERT_EQ(shown, quickFight(1).at(8));
    // The class counter still moves on to the empty class, but with no entry to show, the pick and
    // the stored key stay as they were. A step inside the empty list changes nothing either.
    click("SwipeR_WeightClass_player1");
    EXPECT_EQ(s->WeightClass_Counter, 2);
    EXPECT_EQ(player1(), shown);
    click("Player1SwipeL");
    EXPECT_EQ(player1(), shown);
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), shown);
    EXPECT_EQ(errors(), "");
}

TEST_F(SelectionPickerTest, WithoutAGameModeNothingIsPreviewed) {
    // Takes away the mode that SetUp stored, which has to happen before the scene opens.
    engine::SaveFiles::Delete("Current_GameMode.txt");
    SelectionScene* s = open();
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(s->Script_Prefab_Player1, nullptr);
    EXPECT_EQ(s->PreviousPlayer1GO, nullptr);
    EXPECT_FALSE(engine::StoredSettings::HasKey("Player1"));
    // The lists are there for the buttons.
    EXPECT_EQ(names(s->Light_Weight_list_Player2), quickFight(0));
    // Without a starting pick the opponent's counter is still 0, so the first step right shows
    // index 1.
    click("Player2SwipeR");
    EXPECT_EQ(player2(), quickFight(0).at(1));
}

}  // namespace
}  // namespace selection_tests
