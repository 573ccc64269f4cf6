// The gym: the upgrade and training rules, the three gym scenes driven through their buttons,
// the move levels against the fight's move-set loader, the frame sequences, and bad saved
// data.
#include <gtest/gtest.h>

#include <string>

#include "economy/Abillity_Script.h"
#include "economy/BaseSquence.h"
#include "economy/GroundMoves.h"
#include "economy/MoveLevels.h"
#include "economy/Moves_Custom.h"
#include "economy/Send_Training.h"
#include "economy/SequenzScript.h"
#include "economy/Show_Club_Fighters.h"
#include "economy/TrainingPoints.h"
#include "economy/UI_Sequence.h"
#include "economy/UI_Training_Sequence.h"
#include "fight/Controller.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/Load_Moves.h"
#include "fight/Tackle.h"
#include "fighters/CreateNewPlayer.h"
#include "fighters/FighterStats.h"
#include "fighters/Fighting_Styles.h"
#include "fighters/Moves.h"
#include "platform/base/Text.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace economy;
namespace Settings = engine::StoredSettings;
using Attribute = Abillity_Script::Attribute;

namespace {

// An unset label gives a marker text, so the comparison fails with a readable message and does not
// read through an empty handle.
std::string textOf(const Handle<Text>& t) { return t ? t->text() : "<none>"; }
// Reads the save record and not the live fighter, which lets a test tell a value that was written
// from one that only changed in memory.
float recordOf(const std::string& fighter, const char* tag) {
    return SaveFiles::Load<float>(fighter + ".txt?tag=" + tag);
}

// Fixture for the gym scenes. open plays a first run to create the saved fighters and then loads
// the scene asked for; seconds advances engine time frame by frame; the accessors look their
// component up anew on each call. Abillity_Script and TrainingPoints share the object
// TrainingScreen, and Moves_Custom and GroundMoves share MovesScreen.
class GymTest : public testing_support::EngineTest {
  protected:
    // A first run, then the gym scene `name`.
    void open(const std::string& name) {
        // The first run must come before the gym scene, because the gym reads the fighters that it
        // saves. The step after it gives the component a frame to do so.
        load([] { GameObject::Create("FirstRun")->addComponent<fighters::CreateNewPlayer>(); });
        step();
        SceneManager::LoadScene(name);
        step(3);
        // A failed ASSERT leaves just this helper and the test body goes on, so the engine's
        // errors are added to the message to explain what fails afterwards.
        ASSERT_EQ(SceneManager::GetActiveScene().name, name) << errors();
    }
    void seconds(double s) {
        // The small amount taken off absorbs rounding in the summed frame times; without it, a sum
        // a hair short of the target would cost one frame more.
        const double end = engine().time() + s - 1e-6;
        while (engine().time() < end) step();
    }
    template <class T>
    T& screen(const char* object) {
        GameObject* go = GameObject::Find(object);
        EXPECT_NE(go, nullptr) << object;
        return *go->getComponent<T>();
    }
    Abillity_Script& abillity() { return screen<Abillity_Script>("TrainingScreen"); }
    TrainingPoints& training() { return screen<TrainingPoints>("TrainingScreen"); }
    Moves_Custom& moves() { return screen<Moves_Custom>("MovesScreen"); }
    GroundMoves& ground() { return screen<GroundMoves>("MovesScreen"); }
};

}  // namespace

// --- rules worked by hand ------------------------------------------------------------------

TEST(GymRules, StepByBalance) {
    // The limits are not alike: 100 still gives a step of 1 while 101 gives 5, but 200 and 500
    // already give the larger step. A negative balance falls in the lowest band.
    const std::pair<int, int> cases[] = {{-5, 1},   {0, 1},    {100, 1},  {101, 5},  {199, 5},
                                         {200, 10}, {499, 10}, {500, 25}, {9999, 25}};
    for (auto [balance, step] : cases)
        EXPECT_EQ(Abillity_Script::StepFor(balance), step) << balance;
}

TEST(GymRules, GainTableAndItsIndexHeldAtTheLastEntry) {
    // The entries checked follow 0.91 to the power of their index, so the gain factor starts at 1
    // and shrinks as the attribute grows.
    const auto table = Abillity_Script::GainTable();
    ASSERT_EQ(table.size(), 21u);
    EXPECT_FLOAT_EQ(table[0], 1.0f);
    EXPECT_NEAR(table[1], 0.91f, 1e-6);
    EXPECT_NEAR(table[17], 0.20124f, 1e-4);  // 0.91^17
    // The index is the value in whole hundreds less one, held between 0 and 20: 1850 gives 18 - 1
    // = 17, 150 gives 0, and 2200 would give 21 but stays at 20.
    const std::pair<float, int> cases[] = {{-300, 0},  {150, 0},   {199.9f, 0}, {200, 1},
                                           {1850, 17}, {2199, 20}, {2200, 20},  {99999, 20}};
    for (auto [value, index] : cases) EXPECT_EQ(Abillity_Script::GainIndex(value), index) << value;
}

TEST(GymRules, MoveDamageAndPrices) {
    // 10 x (0.5 + 0.1 + 500 x 0.25 / 2000) = 6.625; level 2: x (2 / 6.666 + 1) = 8.6127.
    EXPECT_NEAR(MoveDamage(10, 1000, 500, 1.0f), 6.625f, 1e-4);
    EXPECT_NEAR(MoveDamage(10, 1000, 500, LevelFactorOf(2)), 8.6127f, 1e-3);
    // A stand-up price is ten times the current level.
    EXPECT_EQ(StandupUpgradePrice(1), 10);
    EXPECT_EQ(StandupUpgradePrice(9), 90);
    // A ground price starts at 75 and rises by 25 a level: level 9 costs 75 + 8 x 25 = 275.
    EXPECT_EQ(GroundUpgradePrice(1), 75);
    EXPECT_EQ(GroundUpgradePrice(9), 275);
    // The shown gain is 5F + 1.25 as a whole number, the same total that the adding gives later: 0
    // gives 1.25, shown as 1; 419/375 gives 6.84, shown as 7; 419/500 gives 5.44, shown as 5.
    EXPECT_EQ(TrainingPoints::ShownGain(0), "1");
    EXPECT_EQ(TrainingPoints::ShownGain(419.0f / 375.0f), "7");
    EXPECT_EQ(TrainingPoints::ShownGain(419.0f / 500.0f), "5");
}

// --- attribute upgrades ----------------------------------------------------------------------

TEST_F(GymTest, AnUpgradePressSpendsTheStepAndWritesTheRecord) {
    open("Training");
    Abillity_Script& s = abillity();
    ASSERT_TRUE(s.Script_Prefab_Player1) << errors();
    fighters::FighterStats& f = *s.Script_Prefab_Player1;
    EXPECT_EQ(f.Name, "My_LW_Fighter");
    f.Health = 150;
    // A balance of 120 lies in the band with a step of 5, so the press turns 150 into 155 and
    // leaves 115 points.
    Settings::SetInt("AbillityPoints", 120);
    s.ADD_Abillity_Points_Health();
    step();
    EXPECT_FLOAT_EQ(f.Health, 155.0f);
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), 115);
    // The press itself writes the record, so nothing is lost if the screen is left straight
    // afterwards.
    EXPECT_FLOAT_EQ(recordOf("My_LW_Fighter", "Health"), 155.0f);
    EXPECT_EQ(textOf(s.Player1Health), "155.0");
    // The bar: 360 canvas units for 2000.
    EXPECT_NEAR(s.HealthBar_Image->rectTransform()->sizeDelta().x, 155.0f * 360.0f / 2000.0f, 1e-3);
}

TEST_F(GymTest, UpgradeRefusalsComeInTheirOrder) {
    open("Training");
    Abillity_Script& s = abillity();
    fighters::FighterStats& f = *s.Script_Prefab_Player1;
    // Half a point below the cap with a step of 25: the cap, for the whole step.
    Settings::SetInt("AbillityPoints", 600);
    // With 600 points the step is 25. The result is cut to 2000, yet the full 25 points are taken,
    // leaving 575.
    f.Power = 1999.5f;
    s.ADD_Abillity_Points_Power();
    EXPECT_FLOAT_EQ(f.Power, 2000.0f);
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), 575);
    // This attribute at its cap: the single border.
    s.ADD_Abillity_Points_Power();
    EXPECT_TRUE(s.MAX_AbillityPointsBorderGO->activeSelf());
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), 575);
    // No points (a negative balance too): nothing spent, nothing raised.
    Settings::SetInt("AbillityPoints", -3);
    const float health = f.Health;
    // StepFor gives 1 even for a negative balance, so the refusal has to come from a test of the
    // balance itself and not from the step.
    s.ADD_Abillity_Points_Health();
    EXPECT_FLOAT_EQ(f.Health, health);
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), -3);
    // Everything at the caps: the all-attributes border, before any other test.
    f.Health = f.Stamina = f.Speed = f.Defense = 2000;
    // Power is still at 2000 from the start of this test, so the four values set above complete
    // the five. The 50 points rule out a refusal for lack of points.
    Settings::SetInt("AbillityPoints", 50);
    s.ADD_Abillity_Points_Health();
    EXPECT_TRUE(s.Max_PermanentBorderGO->activeSelf());
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), 50);
}

TEST_F(GymTest, TrainingGainsScaleOnlyHealthAndMayPassTheCap) {
    open("Training");
    Abillity_Script& s = abillity();
    fighters::FighterStats& f = *s.Script_Prefab_Player1;
    f.Power = 1999.9f;
    // The cap is tested before the gain is added and the sum is not cut: 1999.9 + 1.4 gives
    // 2001.3. The second call finds the value past the cap and adds nothing.
    s.Recalc_Power(1.4f);
    EXPECT_NEAR(f.Power, 2001.3f, 1e-3);
    s.Recalc_Power(1.4f);
    EXPECT_NEAR(f.Power, 2001.3f, 1e-3);
    f.Health = 1850;
    // At 1850 the gain table is read at index 17, so a gain of 10 adds about 2.01. Power above
    // took its gain unscaled.
    s.Recalc_Health(10);
    EXPECT_NEAR(f.Health, 1850 + 10 * 0.20124f, 1e-2);
}

TEST_F(GymTest, SwipesNeverLandPastAShorterList) {
    open("Training");
    Abillity_Script& s = abillity();
    ASSERT_EQ(s.Light_Weight_list.size(), 1u);
    // An index past the end of the one-entry list. The swipe has to bring it back into range
    // before the list is read with it.
    s.Player1Counter = 4;  // left there by a longer list
    s.Player1SwipeL();
    EXPECT_EQ(s.Player1Counter, 0);
    s.ChangeWeightClass(2);
    s.Player1SwipeR();
    EXPECT_EQ(s.Script_Prefab_Player1->Name, "My_HW_Fighter");
    // There is no class 7: the call is ignored and the counter keeps the class chosen before.
    s.ChangeWeightClass(7);
    EXPECT_EQ(s.WeightClass_Counter, 2);
}

// --- training --------------------------------------------------------------------------------

TEST_F(GymTest, NoTicketShowsTheNoticeOnly) {
    open("Training");
    Settings::SetInt("TrainingTickets", 0);
    training().StartTraining();
    EXPECT_TRUE(training().No_Tickets->activeSelf());
    EXPECT_FALSE(training().Training_Border_GO->activeSelf());
    // The count must stay at zero and not go negative when a start is refused.
    EXPECT_EQ(Settings::GetInt("TrainingTickets"), 0);
}

TEST_F(GymTest, ATrainingEndsOnceAndItsGainsReachTheFighterThatTrained) {
    open("Training");
    TrainingPoints& t = training();
    Abillity_Script& s = abillity();
    Settings::SetInt("TrainingTickets", 1);
    // The reference holds on to the fighter that trained, since the screen's own handle moves to
    // another fighter further down.
    const fighters::FighterStats& trainee = *s.Script_Prefab_Player1;
    const float power = trainee.Power, health = trainee.Health;
    t.StartTraining();
    // The ticket is paid at the start of the training, not when the gains are collected.
    EXPECT_EQ(Settings::GetInt("TrainingTickets"), 0);
    EXPECT_TRUE(t.Training_Border_GO->activeSelf());
    for (float F : {t.PowerFloat, t.HealthFloat, t.StaminaFloat, t.SpeedFloat, t.DefenceFloat}) {
        EXPECT_GE(F, 0.0f);
        EXPECT_LE(F, 419.0f / 375.0f);
    }
    // Five plays of 10 frames (0.05 s each, strictly passed) end it; a stray report later
    // does not end it again.
    seconds(5);
    // A play takes 10 x 4 frames, about 0.67 s, so five plays need some 3.4 s and the five seconds
    // above cover them with room to spare.
    ASSERT_TRUE(t.CollectButtonGO->activeSelf()) << errors();
    EXPECT_EQ(textOf(t.PowerText), TrainingPoints::ShownGain(t.PowerFloat));
    t.CalcPower();
    seconds(0.5);
    // A second ending would have started further sequences, so the count shows that the stray
    // report had no effect.
    EXPECT_EQ(t.runningSequenceCount(), 1) << "only the progress text runs";

    const float F = t.PowerFloat, H = t.HealthFloat;
    t.EndTraining();
    // Long enough for the first of several additions. It brings F + 1 of the full 5F + 1.25, so 4F
    // + 0.25 is still to come when the screen switches fighters.
    seconds(0.6);  // the first step: F + 1
    EXPECT_NEAR(trainee.Power, power + F + 1, 1e-3);
    s.ChangeWeightClass(1);
    s.Player1SwipeR();  // another fighter on show during the adding
    ASSERT_EQ(s.Script_Prefab_Player1->Name, "My_MW_Fighter");
    const float other = s.Script_Prefab_Player1->Power;
    seconds(2);
    EXPECT_NEAR(trainee.Power, power + 5 * F + 1.25f, 1e-3);
    EXPECT_NEAR(trainee.Health, health + 5 * H + 1.25f, 1e-3);  // table entry 0 below 200
    EXPECT_NEAR(recordOf("My_LW_Fighter", "Power"), power + 5 * F + 1.25f, 1e-3);
    // The later additions must go to the fighter that trained and not to whoever is on show by
    // then.
    EXPECT_FLOAT_EQ(s.Script_Prefab_Player1->Power, other);
}

TEST_F(GymTest, LeavingDuringTheAddingKeepsTheGains) {
    open("Training");
    TrainingPoints& t = training();
    Settings::SetInt("TrainingTickets", 2);
    const float power = abillity().Script_Prefab_Player1->Power;
    t.StartTraining();
    seconds(5);
    const float F = t.PowerFloat;
    t.EndTraining();
    // Just the first addition, F + 1, has been made when the scene changes, so the rest has to be
    // settled on leaving.
    seconds(0.6);
    SceneManager::LoadScene("Club");
    step(2);
    // The training screen is gone by now, so the full 5F + 1.25 is looked for in the save record.
    EXPECT_NEAR(recordOf("My_LW_Fighter", "Power"), power + 5 * F + 1.25f, 1e-3);
}

// The watch button reaches the screen's advert manager; without the framework's advert
// service (this fixture has no root) the request is logged and no training starts.
TEST_F(GymTest, TheWatchButtonAsksTheAdvertManagerForTheRepeatVideo) {
    open("Training");
    ASSERT_TRUE(training().AdMAnagerGO);
    training().RedoTraining();
    // The first message shows that the request got as far as the advert manager; the second would
    // mean that the button found no manager to ask.
    EXPECT_TRUE(log.contains("AdManager: no advert service"));
    EXPECT_FALSE(log.contains("no advert manager answers"));
    EXPECT_FALSE(training().Training_Border_GO->activeSelf());
}

// --- moves and coaches ----------------------------------------------------------------------

TEST_F(GymTest, AStandUpUpgradeMatchesWhatTheFightLoads) {
    open("Moves");
    Moves_Custom& m = moves();
    ASSERT_TRUE(m.Script_Prefab_Player1) << errors();
    fighters::FighterStats& f = *m.Script_Prefab_Player1;
    ASSERT_TRUE(m.MY_OwnFighters_Bool);
    m.Move_StandUp_Btn_Pressed(0);
    const fighters::Moves* jab = m.SelectedMove(0);
    ASSERT_NE(jab, nullptr);
    EXPECT_EQ(textOf(m.GoldPrice_Move), "10");
    // Never upgraded: level 1, and the damage the fight deals, at its base.
    EXPECT_EQ(textOf(m.Base_Damage_Text),
              FormatNumber(MoveDamage(jab->BaseDamage, f.Power, f.Speed, 1.0f), 0));
    // Exactly the price is enough here, unlike the fighter store's gold buy, which asks for more
    // than the price.
    Settings::SetInt("Gold", 10);
    m.UpgradeMove();
    EXPECT_EQ(Settings::GetInt("Gold"), 0);
    EXPECT_EQ(SaveFiles::Load<int>(MoveLevelKey(f.Name, jab->Name)), 2);
    EXPECT_EQ(textOf(m.GoldPrice_Move), "20");
    // A refused upgrade leaves the saved level at 2 and does not raise it on credit.
    m.UpgradeMove();  // 0 gold for 20
    EXPECT_EQ(SaveFiles::Load<int>(MoveLevelKey(f.Name, jab->Name)), 2);

    // The fight's loader scales the same move by the same level factor, times its own
    // attack scale: the table entry over the shown figure is that scale for every level.
    GameObject* p1 = GameObject::Create("P1");
    p1->addComponent<fight::InputScript>();
    p1->addComponent<fight::Tackle>();
    GameObject* p2 = GameObject::Create("P2");
    p2->addComponent<fight::HealthScript>();
    GameObject* logic = GameObject::Create("Logic");
    logic->addComponent<fight::Controller>();
    auto* loader = logic->addComponent<fighters::Load_Moves>();
    f.Fighting_Style();
    loader->Load_MY_Fighter(f, *p1, *p2, false);
    // The fight's table holds damage as negative numbers and is indexed by the move's Attack_Int,
    // so the sign is turned before comparing.
    const float table = -p1->getComponent<fight::InputScript>()->AttackListDmg.at(
        static_cast<size_t>(jab->Attack_Int));
    const float shown = MoveDamage(jab->BaseDamage, f.Power, f.Speed, LevelFactorOf(2));
    // The fight's own scale is 3 x 0.75 = 2.25 times the fighter's punch factor. The tolerance is
    // relative to the table value, since both sides are worked out in float.
    EXPECT_NEAR(table, shown * 3 * 0.75f * f.SpecialPunchDmg, table * 1e-5);
}

TEST_F(GymTest, AStyleNotOwnedWritesNothingAndAHireWritesBothTags) {
    open("Moves");
    Moves_Custom& m = moves();
    const std::string name = m.Script_Prefab_Player1->Name;
    // The style in use is stored twice, as a name and as a number, and a change of style has to
    // write both tags.
    const auto styleTag = name + ".txt?tag=fightingStyle";
    const auto intTag = name + ".txt?tag=fightingStyleInt";
    // Boxing (0) -> Kickboxing (1, free) -> Wrestling (2, free) -> Brawling (3, for silver).
    m.SwipeStyleR();
    EXPECT_EQ(SaveFiles::Load<std::string>(styleTag), "KICKBOXING");
    EXPECT_EQ(SaveFiles::Load<int>(intTag), 1);
    m.SwipeStyleR();
    m.SwipeStyleR();
    EXPECT_TRUE(m.Bloacked_BorderGO->activeSelf());
    EXPECT_EQ(SaveFiles::Load<std::string>(styleTag), "WRESTLING");
    // The number stored beside WRESTLING is 0, not its place 2 in the swipe order, so it cannot be
    // taken from the number of swipes.
    EXPECT_EQ(SaveFiles::Load<int>(intTag), 0);
    // One short of the 1500 the coach costs; the next try has exactly that sum and is accepted.
    Settings::SetInt("Silver", 1499);
    m.Buy_New_Style();
    EXPECT_EQ(SaveFiles::Load<int>(intTag), 0);
    Settings::SetInt("Silver", 1500);
    m.Buy_New_Style();
    EXPECT_EQ(Settings::GetInt("Silver"), 0);
    // A hire is recorded per fighter, under a tag named after the style and with that name as the
    // value.
    EXPECT_EQ(SaveFiles::Load<std::string>("ALL_MY_COACHES" + name + ".txt?tag=BRAWLING"),
              "BRAWLING");
    // The hired style is put to use at once, with no further swipe.
    EXPECT_EQ(SaveFiles::Load<std::string>(styleTag), "BRAWLING");
    EXPECT_EQ(SaveFiles::Load<int>(intTag), 3);
}

TEST_F(GymTest, AGroundUpgradeTestsTheGoldBeforeTheMaximum) {
    open("Moves");
    Moves_Custom& m = moves();
    GroundMoves& g = ground();
    const std::string name = m.Script_Prefab_Player1->Name;
    m.ActivateGround();
    g.Move_StandUp_Btn_Pressed(0);
    const std::string move = textOf(g.Move_Name_Text);
    EXPECT_EQ(textOf(g.GoldPrice_Move), "75");
    Settings::SetInt("Gold", 75);
    // The stand-up screen's own method is called, but with the ground tab active it upgrades the
    // move selected there: 75 gold pays for level 1 and the next price is 100.
    m.UpgradeMove();
    EXPECT_EQ(Settings::GetInt("Gold"), 0);
    EXPECT_EQ(SaveFiles::Load<int>(MoveLevelKey(name, move)), 2);
    EXPECT_EQ(textOf(g.GoldPrice_Move), "100");
    // At level 10 with 200 gold (300 needed): the money refusal, not the maximum mark.
    SaveFiles::Save(MoveLevelKey(name, move), 10);
    Settings::SetInt("Gold", 200);
    // Hidden by hand first, so that the check below speaks for this press alone.
    g.Max_Upgrade_GO->setActive(false);
    m.UpgradeMove();
    EXPECT_TRUE(log.contains("钱不够,展示提示"));
    EXPECT_FALSE(g.Max_Upgrade_GO->activeSelf());
    // The tab's moves are its own copies: the shared assets keep their names and damage.
    for (const auto& copy : g.All_Moves) EXPECT_EQ(copy->name().find("(Clone)"), std::string::npos);
    // The names match the assets, so comparing addresses is what shows that the tab works on
    // copies.
    EXPECT_NE(g.All_Moves.front().get(), Resources::LoadAll<GameObject>("GroundPrefabs").front());
}

// One unusable saved level. When asText is set a word is saved and value is ignored; shown is the
// level the screen must fall back to.
struct BadLevel {
    const char* name;
    bool asText;
    int value;
    int shown;
};

class GymBadLevel : public GymTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(GymBadLevel, ReadsAsAUsableLevelAndStaysUntilUpgraded) {
    open("Moves");
    Moves_Custom& m = moves();
    const std::string name = m.Script_Prefab_Player1->Name;
    const fighters::Moves* jab = m.SelectedMove(0);
    const std::string key = MoveLevelKey(name, jab->Name);
    if (GetParam().asText)
        SaveFiles::Save(key, std::string("high"));
    else
        SaveFiles::Save(key, GetParam().value);
    // Loading must neither fail on a level for an unknown move nor delete it, which the existence
    // check below confirms.
    SaveFiles::Save(MoveLevelKey(name, "No Such Move"), 4);  // a move the content lacks
    // The press reads the level anew, so the bad value saved above is the one that gets judged.
    m.Move_StandUp_Btn_Pressed(0);
    EXPECT_EQ(m.load_Level_Move_Int, GetParam().shown);
    EXPECT_GT(log.count(LogLevel::Warning), 0u);
    EXPECT_TRUE(SaveFiles::Exists(MoveLevelKey(name, "No Such Move")));
    // The level is corrected in memory only: the record keeps what was saved, be it a word or a
    // number out of range.
    if (GetParam().asText)
        EXPECT_EQ(SaveFiles::Load<std::string>(key), "high");
    else
        EXPECT_EQ(SaveFiles::Load<int>(key), GetParam().value);
}

// Usable levels run from 1 to 10: text, zero and negatives read as 1, and 11 reads as 10. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Levels, GymBadLevel,
                         ::testing::Values(BadLevel{"Text", true, 0, 1},
                                           BadLevel{"Zero", false, 0, 1},
                                           BadLevel{"Negative", false, -4, 1},
                                           BadLevel{"Eleven", false, 11, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the club ------------------------------------------------------------------------------

TEST_F(GymTest, TheClubSpendsAPermanentBoostOnTheFighterShown) {
    open("Club");
    auto& club = screen<Show_Club_Fighters>("ClubScreen");
    ASSERT_TRUE(club.Script_Prefab_Player1) << errors();
    const std::string name = club.Script_Prefab_Player1->Name;
    // Two keys that differ by one letter: PermanentBoosts is the stock in hand, while
    // PermanentBoost followed by a name counts the boosts spent on that fighter.
    Settings::SetInt("PermanentBoosts", 1);
    club.PermanentBoost();
    EXPECT_EQ(Settings::GetInt("PermanentBoosts"), 0);
    EXPECT_EQ(Settings::GetInt("PermanentBoost" + name), 1);
    // The stock is empty now, so this press shows the banner and leaves the fighter's count at 1.
    club.PermanentBoost();
    EXPECT_EQ(Settings::GetInt("PermanentBoost" + name), 1);
    EXPECT_TRUE(club.BannerGO->activeSelf());
}

// --- frame sequences ------------------------------------------------------------------------

TEST_F(GymTest, AFlashShowsItsFramesThenHidesAndRestartsFromTheFirst) {
    UI_Sequence* seq = nullptr;
    load([&] {
        GameObject* go = GameObject::Create("Flash");
        go->addComponent<RectTransform>();
        go->addComponent<Image>();
        seq = go->addComponent<UI_Sequence>();
        seq->SequenceFolder = "FlashFrames";
        // Disabled before its first frame, so it loads its sprites but does not play until
        // BlizzardFunc is called.
        seq->setEnabled(false);
    });
    ASSERT_EQ(seq->Sprite_List.size(), 8u);
    seq->BlizzardFunc();
    // 0.045 s frames at 1/60 s: a frame shows on every third frame (0.05 > 0.045).
    step(3);
    EXPECT_EQ(seq->CounterInt, 1);
    // Twelve frames in all, at three for each sprite, bring the counter to 4.
    step(9);
    EXPECT_EQ(seq->CounterInt, 4);
    // A call in the middle of a play starts again from the first sprite and does not carry on from
    // the fifth.
    seq->BlizzardFunc();
    EXPECT_EQ(seq->CounterInt, 0);
    // Eight sprites at three frames each use up 24 frames with the object still on; the 25th hides
    // it.
    step(3 * 8);
    EXPECT_TRUE(seq->gameObject()->activeSelf()) << "on until the frame after the last";
    step(1);
    EXPECT_FALSE(seq->gameObject()->activeSelf());
}

TEST_F(GymTest, AnEmptyFlashDoesNothingButWarn) {
    UI_Sequence* seq = nullptr;
    load([&] {
        GameObject* go = GameObject::Create("Flash");
        go->addComponent<Image>();
        seq = go->addComponent<UI_Sequence>();
        seq->SequenceFolder = "NoSuchFolder";
        seq->setEnabled(false);
        // Starts hidden, so the check can tell that a flash without frames never switches its
        // object on.
        go->setActive(false);
    });
    seq->BlizzardFunc();
    EXPECT_FALSE(seq->gameObject()->activeSelf());
    EXPECT_TRUE(log.contains("has no frames"));
}

TEST_F(GymTest, TheTrainingAnimationPlaysFiveTimesReportingEachAndRestartsItsChain) {
    open("Training");
    TrainingPoints& t = training();
    auto* a = GameObject::Find("Canvas")->transform()->find("TrainingAnimA")->gameObject();
    auto* b = GameObject::Find("Canvas")->transform()->find("TrainingAnimB")->gameObject();
    auto* seqA = a->getComponent<UI_Training_Sequence>();
    auto* seqB = b->getComponent<UI_Training_Sequence>();
    Settings::SetInt("TrainingTickets", 1);
    t.StartTraining();
    EXPECT_TRUE(b->activeSelf()) << "restarted through SeqX";
    step(2);
    ASSERT_EQ(seqA->Sprite_List.size(), 10u) << "the sprites of the folder's texture-sprite pairs";
    // Each frame waits for more than 0.05 s (4 frames at 1/60 s), and the play's end is
    // noticed one frame after its last frame.
    seconds(0.95);
    EXPECT_EQ(seqA->LoopCounter, 1);
    // The step counters run down from five, one for each play reported, so one finished play
    // leaves 4 and the fifth brings them to 0.
    EXPECT_EQ(t.StepCounterPower, 4);
    EXPECT_EQ(t.StepCounterDefence, 4);
    // With the time above this makes nearly four seconds, more than the 3.4 s or so that five
    // plays take.
    seconds(3);
    EXPECT_TRUE(seqA->DoneBool);
    EXPECT_EQ(seqA->LoopCounter, 5);
    EXPECT_EQ(t.StepCounterPower, 0);
    EXPECT_EQ(seqB->CounterInt, 10) << "the chained one rests on its last frame";
}

TEST_F(GymTest, OneShotFlipBooksPlayOnceAndEndAsTheirKindDoes) {
    BaseSquence* base = nullptr;
    SequenzScript* image = nullptr;
    load([&] {
        auto frames = Resources::LoadAll<Sprite>("FlashFrames");
        // The same folder is loaded as two types, because one flip book changes a material's
        // texture and the other an image's sprite.
        auto textures = Resources::LoadAll<Texture>("FlashFrames");
        GameObject* a = GameObject::Create("Base");
        base = a->addComponent<BaseSquence>();
        base->SquenceMaterial = Resources::LoadAll<Material>("ArenaMaterials").front();
        for (int i = 0; i < 3; ++i) base->Sequenz.emplace_back(textures.at(i));
        GameObject* b = GameObject::Create("Image");
        b->addComponent<Image>();
        image = b->addComponent<SequenzScript>();
        for (int i = 0; i < 3; ++i) image->Sequenz.emplace_back(frames.at(i));
    });
    // 0.05 s waits resume on the first frame at or past their time: frames 3, 6 and 9.
    step(10);
    EXPECT_EQ(base->SequenzCounter, 3);
    // The two kinds end differently: the material one switches its object off, while the image one
    // stays on with its last sprite.
    EXPECT_FALSE(base->gameObject()->activeSelf());
    EXPECT_EQ(image->SequenzCounter, 3);
    EXPECT_EQ(image->SequenceImg->sprite(), image->Sequenz.back().get());
    EXPECT_TRUE(image->gameObject()->activeSelf());
}

TEST_F(GymTest, UpgradeButtonsForwardTheAttributeTheyName) {
    open("Training");
    Abillity_Script& s = abillity();
    fighters::FighterStats& f = *s.Script_Prefab_Player1;
    // A balance of 1000 gives the largest step, 25, so one accepted press leaves 975.
    Settings::SetInt("AbillityPoints", 1000);
    GameObject* button = GameObject::Find("Canvas/Attributes/DefenceUpgrade");
    ASSERT_NE(button, nullptr);
    auto* send = button->getComponent<Send_Training>();
    const float defence = f.Defense;
    UiQuery::clickObject("Canvas/Attributes/DefenceUpgrade");
    step(2);
    EXPECT_FLOAT_EQ(f.Defense, defence + 25);
    // The record's spelling is not a button's: nothing happens.
    send->To_Add_Attribut = "Defense";
    send->Add_training_P();
    EXPECT_FLOAT_EQ(f.Defense, defence + 25);
    // Still 975, so the unknown attribute name cost no points either.
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), 975);
}

// --- bad records ----------------------------------------------------------------------------

struct BadRecord {
    const char* name;
    const char* tag;
    bool asText;
    float value;
    bool shown;        // the lightweight is still offered
    float afterPress;  // its health after a press with 500 points (when shown)
};

class GymBadRecord : public GymTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(GymBadRecord, AWarningAUsableScreenAndNothingWrittenWrongly) {
    const BadRecord& c = GetParam();
    // The steps of open are written out here, because the record has to be spoilt after the first
    // run has saved it and before the gym loads it.
    load([] { GameObject::Create("FirstRun")->addComponent<fighters::CreateNewPlayer>(); });
    step();
    const std::string key = std::string("My_LW_Fighter.txt?tag=") + c.tag;
    if (c.asText)
        SaveFiles::Save(key, std::string("strong"));
    else
        SaveFiles::Save(key, c.value);
    SceneManager::LoadScene("Training");
    step(3);
    Abillity_Script& s = abillity();
    Settings::SetInt("AbillityPoints", 500);
    // The unreadable record: the lightweight is left out, a press with no fighter costs nothing,
    // the bad value stays as it was, and the next weight class still works.
    if (!c.shown) {
        EXPECT_GT(log.count(LogLevel::Warning), 0u);
        EXPECT_TRUE(s.Light_Weight_list.empty());
        s.ADD_Abillity_Points_Health();  // no fighter: nothing spent
        EXPECT_EQ(Settings::GetInt("AbillityPoints"), 500);
        EXPECT_EQ(SaveFiles::Load<std::string>(key), "strong");
        s.ChangeWeightClass(1);
        s.Player1SwipeR();
        ASSERT_TRUE(s.Script_Prefab_Player1);
        EXPECT_EQ(s.Script_Prefab_Player1->Name, "My_MW_Fighter");
        return;
    }
    ASSERT_TRUE(s.Script_Prefab_Player1);
    ASSERT_EQ(s.Script_Prefab_Player1->Name, "My_LW_Fighter");
    // With 500 points the step is 25: a health of -250 becomes -225, while one far above the cap
    // is refused and keeps its value in the record.
    s.ADD_Abillity_Points_Health();
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("My_LW_Fighter.txt?tag=Health"), c.afterPress);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GymBadRecord,
    ::testing::Values(
        // A record the loader cannot read leaves that fighter out; the others stay.
        BadRecord{"HealthAsText", "Health", true, 0, false, 0},
        // Far above the cap: the press is refused, the value kept.
        BadRecord{"HealthAboveCap", "Health", false, 1e6f, true, 1e6f},
        // Below zero: entry 0 of the table, a step of 25.
        BadRecord{"NegativeHealth", "Health", false, -250, true, -225}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GymTest, AStyleNameOfAnotherTypeLeavesThatFighterOutAndTheScreenUsable) {
    load([] { GameObject::Create("FirstRun")->addComponent<fighters::CreateNewPlayer>(); });
    step();
    // A number where the loader expects the style's name. The rest of the record is sound, yet the
    // whole fighter is left out.
    SaveFiles::Save("My_LW_Fighter.txt?tag=fightingStyle", 7);
    SceneManager::LoadScene("Moves");
    step(3);
    Moves_Custom& m = moves();
    EXPECT_GT(log.count(LogLevel::Warning), 0u);
    EXPECT_TRUE(m.Light_Weight_list.empty());
    // Must return without touching a fighter, since the lightweight list is empty and none is
    // selected.
    m.UpgradeMove();  // nobody on show: only the refusal
    m.ChangeWeightClass(1);
    m.Player1SwipeR();
    ASSERT_TRUE(m.Script_Prefab_Player1) << errors();
    EXPECT_EQ(m.Script_Prefab_Player1->Name, "My_MW_Fighter");
    // The value is read back as the number that was saved: leaving a fighter out does not repair
    // or overwrite the record.
    EXPECT_EQ(SaveFiles::Load<int>("My_LW_Fighter.txt?tag=fightingStyle"), 7);
}
