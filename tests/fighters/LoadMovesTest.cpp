// The fight move-set loader: damage tables, super moves with their shuffle, takedowns,
// submissions, ground damages and button images, for an owned and a roster fighter, on a
// small fight scene (the GameLogic object and two fighters with their fight components).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/Tackle.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fight/Load_Moves.h"
#include "fighters/Moves.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/render/Texture.h"
#include "tests/fighters/FighterContent.h"

using namespace engine;
using namespace fighters;

namespace {

// Builds the JSON of one move prefab. `object` is the asset's name and `name` the move's own, so
// the two can differ. `kind` is a raw JSON member spliced in after the damage; left empty, neither
// it nor its comma is written and the move carries no ground flag.
std::string move(const std::string& object, const std::string& name, int id, float damage,
                 const std::string& kind = "") {
    return "{\"name\": \"" + object +
           "\", \"type\": \"Prefab\", \"components\": {\"Moves\": " + "{\"Name\": \"" + name +
           "\", \"Attack_Int\": " + std::to_string(id) +
           ", \"BaseDamage\": " + std::to_string(damage) + (kind.empty() ? "" : ", " + kind) +
           "}}}";
}
std::string image(const std::string& name) {
    return "{\"name\": \"" + name + "\", \"type\": \"Image\"}";
}
// Builds the JSON of one fighting style, whose two lists hold references, not copies, to the move
// prefabs. The order of the given names is kept, and the tests rely on it when they check takedown
// and computer-fighter order.
std::string style(const std::string& name, const std::vector<std::string>& standup,
                  const std::vector<std::string>& ground) {
    auto refs = [](const std::vector<std::string>& list, const char* folder) {
        std::string out;
        // The comma goes in front of each entry but the first, so an empty list yields "[]" and
        // {"Guitine", "Armbar"} yields two references with one comma between them.
        for (const auto& m : list)
            out += (out.empty() ? "" : ", ") + std::string("{\"$ref\": \"") + folder + m + "\"}";
        return "[" + out + "]";
    };
    return "{\"name\": \"" + name +
           "\", \"type\": \"Prefab\", \"components\": {\"Fighting_Styles\": {\"FightingStyle\": "
           "\"" +
           name + "\", \"Standup_List\": " + refs(standup, "MovesPrefab/") +
           ", \"Ground_List\": " + refs(ground, "GroundPrefabs/") + "}}}";
}

// Ready-made `kind` members for move(). Each sets one flag that marks a ground move as takedown,
// submission or ground punch.
const char* kTakeDown = "\"TakeDownBool\": true";
const char* kSubmission = "\"SubmissionBool\": true";
const char* kGround = "\"GroundPunchesBool\": true";

// Move objects named apart from their move names: the object name picks the button image.
class LoadMovesTest : public fighter_tests::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The ids are picked around a damage table of 150 entries, 0 to 149: 160 lies past its end
        // and -1 before its start, while 13 to 15 serve as super kicks and 100 and 115 as super
        // punches.
        content.manifest(
            "MovesPrefab",
            {move("SuperJab", "Super Jab", 115, 20), move("BackfistLeft", "Backfist Left", 100, 30),
             move("LowKick", "Low Kick", 13, 10), move("MidKick", "Mid Kick", 14, 12),
             move("HighKick", "High Kick", 15, 14), move("Clinch", "Clinch", 200, 0),
             move("WildSwing", "Wild Swing", 160, 5), move("Stomp", "Stomp", -1, 5)});
        // Takedowns carry ids 1 to 3, which pick their damage slot. The submissions all have id 0,
        // so the codes 1, 2 and 3 expected for them cannot come from the id. Their damages divide
        // evenly by 6, the divisor used for the contest values.
        content.manifest("GroundPrefabs",
                         {move("SlamTakedown", "Slam Takedown", 1, 40, kTakeDown),
                          move("ThrowTakedown", "Throw Takedown", 2, 50, kTakeDown),
                          move("TripTakedown", "Trip Takedown", 3, 30, kTakeDown),
                          move("Armbar", "Armbar", 0, 60, kSubmission),
                          move("Kneebar", "Kneebar", 0, 48, kSubmission),
                          move("Guitine", "Guitine", 0, 36, kSubmission),
                          move("GroundElbowLeft", "Ground Elbow Left", 0, 8, kGround),
                          move("GroundElbowRight", "Ground Elbow Right", 0, 9, kGround),
                          move("LeftHammer", "Left Hammer", 0, 6, kGround),
                          move("RightHammer", "Right Hammer", 0, 7, kGround)});
        // The owned fighter's style has every kind; the roster fighter's lacks takedowns and
        // the kneebar.
        content.manifest(
            "Styles",
            {style("SAMBO",
                   {"SuperJab", "BackfistLeft", "LowKick", "MidKick", "HighKick", "Clinch",
                    "WildSwing", "Stomp"},
                   {"ThrowTakedown", "Guitine", "SlamTakedown", "Armbar", "TripTakedown", "Kneebar",
                    "GroundElbowLeft", "GroundElbowRight", "LeftHammer", "RightHammer"}),
             style("BOXING", {"SuperJab"}, {"Guitine", "Armbar", "LeftHammer"})});
        // No image for the mid kick.
        content.manifest("MoveSprites", {image("SuperJab"), image("BackfistLeft"), image("LowKick"),
                                         image("HighKick")});
        // The ground punches get no image here, since the image checks cover only takedowns and
        // submissions.
        content.manifest("GroundSprites",
                         {image("SlamTakedown"), image("ThrowTakedown"), image("TripTakedown"),
                          image("Armbar"), image("Kneebar"), image("Guitine")});
        content.manifest("Fighters", {"Kai", "Rook"});
        // The template's Power of 200 differs from the 1000 that the tests write into Kai's
        // record, so a load that ignored the record would start from other values.
        content.fighter("Kai", "\"fightingStyle\": \"Sambo\", \"Power\": 200");
        // One punch slot is filled and two kick slots name the same low kick, which lets the tests
        // see that a repeated slot yields a repeated entry but not a doubled damage.
        content.fighter("Rook",
                        "\"fightingStyle\": \"Boxing\", \"superpunches1\": \"SuperJab\", "
                        "\"superkicks1\": \"LowKick_13\", \"superkicks2\": \"LowKick_13\", "
                        "\"superkicks3\": \"HighKick_15\"");
        start();
    }

    // The fight scene: GameLogic with the loader and the controls, the tap contest, and two
    // fighters with their fight components. The scene sets TakeDownDamageF.
    void loadFight(int takedownSlots = 3, bool withContest = true) {
        // Each call builds a new scene and points the fixture's fields at it, so a test that calls
        // this twice starts again with empty lists and must fetch nothing by itself.
        load([&] {
            auto* logic = GameObject::Create("GameLogic");
            loader = logic->addComponent<Load_Moves>();
            controller = logic->addComponent<fight::Controller>();
            if (withContest) {
                auto* contestObject = GameObject::Create("CornerMiniGame");
                contest = contestObject->addComponent<fight::CornerMiniGame>();
                // A marker value: a style with a kneebar overwrites it, and one without must leave
                // the 7 standing.
                contest->KneeBarDmg_P1 = 7.0f;
                // The loader reaches the tap contest only through this field. With `withContest`
                // false it stays unset, and submissions are then loaded with a warning instead of
                // contest damages.
                loader->CornerMiniGame_GO = contestObject;
            }
            for (const char* tag : {"Player1", "Player2"}) {
                auto* fighter = GameObject::Create(tag);
                fighter->setTag(tag);
                fighter->addComponent<fight::InputScript>();
                auto* tackle = fighter->addComponent<fight::Tackle>();
                // The slots are filled with -1, -2, -3 and so on. Takedown damages are positive,
                // so a slot that is still negative was not written, and its value tells which slot
                // it is.
                tackle->TakeDownDamageF.clear();
                for (int i = 0; i < takedownSlots; ++i)
                    tackle->TakeDownDamageF.push_back(-1.0f - i);
                fighter->addComponent<fight::HealthScript>();
            }
        });
        player1 = GameObject::FindWithTag("Player1");
        player2 = GameObject::FindWithTag("Player2");
        // The controls and the tackle are taken from Player1, the fighter being loaded, but the
        // health script from Player2, because the loader puts the move images on the opponent's
        // side.
        input = player1->getComponent<fight::InputScript>();
        tackle = player1->getComponent<fight::Tackle>();
        opponent = player2->getComponent<fight::HealthScript>();
    }

    // The player's owned fighter as the fight set-up makes it: the template's instance with
    // its record, then CalcAvaiblePunches (which sets the style values).
    FighterStats* ownedKai(float power, float speed) {
        // Works with two instances of the template. The first only carries the wanted Power and
        // Speed into the saved record; the second starts from the template's values and takes the
        // trained ones from that record, so the returned fighter has passed through a real save
        // and read.
        auto* source = Resources::Load<GameObject>("Fighters/Kai");
        auto* trained =
            Engine::current().instantiate(*source, nullptr)->getComponent<FighterStats>();
        trained->Power = power;
        trained->Speed = speed;
        WriteRecord(*trained, "Kai", RecordWriterVariant::Full, true);
        FighterOwnership::Add("Kai");
        auto* f = Engine::current().instantiate(*source, nullptr)->getComponent<FighterStats>();
        ReadRecord(*f, "Kai", RecordReaderVariant::FaceOff);
        f->CalcAvaiblePunches();
        return f;
    }
    // A roster fighter as the set-up makes it: the template's instance, CalcAvaiblePunches.
    FighterStats* rosterRook(float health, float power, float speed, float stamina, float defense) {
        auto* source = Resources::Load<GameObject>("Fighters/Rook");
        // The attributes are set on the instance, not on the template, so the next case starts
        // from unchanged values. No record or ownership is involved, which is what sets this path
        // apart from ownedKai.
        auto* f = Engine::current().instantiate(*source, nullptr)->getComponent<FighterStats>();
        f->Health = health;
        f->Power = power;
        f->Speed = speed;
        f->Stamina = stamina;
        f->Defense = defense;
        f->CalcAvaiblePunches();
        return f;
    }

    // An empty handle becomes "(none)", so a move without an image can be compared by name like
    // the others and no null sprite is dereferenced.
    static std::string imageName(const Handle<Sprite>& s) { return s ? s->name() : "(none)"; }
    static std::vector<std::string> imageNames(const std::vector<Handle<Sprite>>& list) {
        std::vector<std::string> out;
        for (const auto& s : list) out.push_back(imageName(s));
        return out;
    }
    // The object name of each AttackId's move, for checking the image pairing.
    std::map<int, std::string> objectOfId = {{13, "LowKick"},
                                             {14, "(none)"},
                                             {15, "HighKick"},
                                             {100, "BackfistLeft"},
                                             {115, "SuperJab"}};
    // Checks that entry k of both lists belongs to the same move, whatever order the shuffle gave.
    // The sizes are asserted first because the loop indexes both lists; a failed assert leaves
    // only this helper, and the calling test goes on.
    void expectPaired(const std::vector<int>& ids, const std::vector<Handle<Sprite>>& images) {
        ASSERT_EQ(ids.size(), images.size());
        for (size_t k = 0; k < ids.size(); ++k)
            EXPECT_EQ(imageName(images[k]), objectOfId.at(ids[k])) << "entry " << k;
    }
    // Each half of a two-pass list holds every id once.
    static void expectTwoPasses(std::vector<int> ids, std::vector<int> once) {
        ASSERT_EQ(ids.size(), 2 * once.size());
        std::sort(once.begin(), once.end());
        // Cuts the list in the middle and sorts each half, so the order inside a pass does not
        // matter but an id that slipped into the other pass does. Six kicks are compared as three
        // and three; `once` may itself hold duplicates, as in {13, 13, 15}.
        std::vector<int> first(ids.begin(), ids.begin() + static_cast<long>(once.size()));
        std::vector<int> second(ids.begin() + static_cast<long>(once.size()), ids.end());
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        EXPECT_EQ(first, once);
        EXPECT_EQ(second, once);
    }

    // Plain pointers into the scene that loadFight built last; the scene owns the objects.
    // `contest` is set only when that scene has a tap contest.
    Load_Moves* loader = nullptr;
    fight::Controller* controller = nullptr;
    fight::CornerMiniGame* contest = nullptr;
    GameObject* player1 = nullptr;
    GameObject* player2 = nullptr;
    fight::InputScript* input = nullptr;
    fight::Tackle* tackle = nullptr;
    fight::HealthScript* opponent = nullptr;
};

// Follows one owned fighter through the whole load and checks each place the loader writes to: the
// damage table, the super move lists, takedown slots, contest damages, ground hits and the
// opponent's images.
TEST_F(LoadMovesTest, OwnedFighterFightsWithItsStyleRaisedByItsLevels) {
    loadFight();
    FighterStats* kai = ownedKai(1000, 1000);
    // The saved level is looked up by fighter and move name ("Super Jab"), not by object name
    // ("SuperJab"). A level turns into the factor level / 6.666 + 1, so 5 gives 1.7501 and 10
    // gives 2.5002. Mid Kick is left without one on purpose.
    SaveFiles::Save("ALL_MY_MOVESKai.txt?tag=Super Jab", 5);
    SaveFiles::Save("ALL_MY_MOVESKai.txt?tag=Low Kick", 1);
    SaveFiles::Save("ALL_MY_MOVESKai.txt?tag=High Kick", 10);
    SaveFiles::Save("ALL_MY_MOVESKai.txt?tag=Armbar", 2);
    loader->Load_MY_Fighter(*kai, *player1, *player2, false);
    EXPECT_EQ(errors(), "");

    // D = 1.63125; Sambo's factors are 0.8 (punches), 0.7 (kicks), 0.9 (super punches).
    EXPECT_FLOAT_EQ(loader->DamageMultiplicator, 1.63125f);
    const auto& table = input->AttackListDmg;
    ASSERT_EQ(table.size(), 150u);
    // Ordinary punches are -50 scaled by the punch factor and D: -50 x 0.8 x 1.63125 = -65.25.
    // Damages in this table are negative.
    for (int i = 0; i <= 12; ++i) EXPECT_FLOAT_EQ(table.at(i), -65.25f) << i;
    // Entries that no super move claims keep a default of -150 times the style factor, without D:
    // -150 x 0.7 = -105 among the kicks and -150 x 0.9 = -135 from the super punches on.
    for (int i : {16, 42, 99}) EXPECT_FLOAT_EQ(table.at(i), -105.0f) << i;
    for (int i : {101, 116, 149}) EXPECT_FLOAT_EQ(table.at(i), -135.0f) << i;
    // Level 5: f = 1.7501; -0.9 x 1.63125 x 1.7501 x 20 = -51.39.
    EXPECT_NEAR(table.at(115), -51.39f, 0.01f);
    EXPECT_NEAR(table.at(13), -0.7f * 1.63125f * 1.15f * 10, 0.01f);    // level 1
    EXPECT_NEAR(table.at(15), -0.7f * 1.63125f * 2.5002f * 14, 0.01f);  // level 10
    EXPECT_FLOAT_EQ(table.at(14), -0.7f * 1.63125f * 12);               // no level: 1.0
    // Id 100 is the lower edge of the super punches, so it takes the factor 0.9 and not the kicks'
    // 0.7: -0.9 x 1.63125 x 30 = -44.04.
    EXPECT_FLOAT_EQ(table.at(100), -0.9f * 1.63125f * 30);              // a super punch at 100

    // Every kick and punch twice, in two shuffled passes, each with its own image; the clinch
    // (200) is neither, and the moves beyond the table are skipped with a warning.
    expectTwoPasses(input->SuperKicksF, {13, 14, 15});
    expectTwoPasses(input->SuperPunchesF, {100, 115});
    expectPaired(input->SuperKicksF, opponent->KickImage);
    expectPaired(input->SuperPunchesF, opponent->PunchImage);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Wild Swing\" has AttackId 160"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Stomp\" has AttackId -1"));

    // Takedowns in the style's order, each into its own slot, code and image.
    EXPECT_EQ(controller->TakeDownList, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(imageNames(opponent->GroundImage),
              (std::vector<std::string>{"ThrowTakedown", "SlamTakedown", "TripTakedown"}));
    ASSERT_EQ(tackle->TakeDownDamageF.size(), 3u);
    // Damage goes to slot AttackId - 1, not to the position in the list: the throw comes first in
    // the style but has id 2, so its 1.63125 x 50 = 81.5625 lands in slot 1.
    EXPECT_FLOAT_EQ(tackle->TakeDownDamageF[0], 1.63125f * 40);
    EXPECT_FLOAT_EQ(tackle->TakeDownDamageF[1], 1.63125f * 50);
    EXPECT_FLOAT_EQ(tackle->TakeDownDamageF[2], 1.63125f * 30);

    // Submissions: armbars, then kneebars, then guillotines, whatever the style's order.
    EXPECT_EQ(tackle->SubmissionList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(imageNames(opponent->SubmissionImage),
              (std::vector<std::string>{"Armbar", "Kneebar", "Guitine"}));
    // Level 2 gives 2 / 6.666 + 1 = 1.30003, and the contest gets a sixth of the scaled damage:
    // 1.63125 x 1.30003 x 60 / 6 = 21.21. The other two submissions have no saved level and use
    // 1.0.
    EXPECT_NEAR(contest->ArmbarDmg_P1, 1.63125f * (2 / 6.666f + 1) * 60 / 6, 1e-4f);
    EXPECT_FLOAT_EQ(contest->KneeBarDmg_P1, 1.63125f * 48 / 6);
    EXPECT_FLOAT_EQ(contest->GuitineDmg_P1, 1.63125f * 36 / 6);
    EXPECT_EQ(contest->ArmbarDmg_P2, 0.0f);

    // Ground hits are scaled by D alone, without a style factor, and stay positive, unlike the
    // entries of the attack table.
    EXPECT_FLOAT_EQ(tackle->Damage_LeftElbow, 1.63125f * 8);
    EXPECT_FLOAT_EQ(tackle->Damage_RightElbow, 1.63125f * 9);
    EXPECT_FLOAT_EQ(tackle->Damage_LeftGroundHammer, 1.63125f * 6);
    EXPECT_FLOAT_EQ(tackle->Damage_RightGroundHammer, 1.63125f * 7);

    // The move assets keep their damage.
    EXPECT_FLOAT_EQ(Resources::Load<Moves>("MovesPrefab/SuperJab")->BaseDamage, 20.0f);
    EXPECT_FLOAT_EQ(Resources::Load<Moves>("GroundPrefabs/Armbar")->BaseDamage, 60.0f);
    // The loader scales its own copies. The copy of the Super Jab holds D x level x base = 57.10;
    // the style factor 0.9 and the sign come in only at the table entry, which is -51.39.
    EXPECT_NEAR(loader->MY_Punches.front().BaseDamage, 1.63125f * 1.7501f * 20, 0.01f);
    // Nothing was read from the opponent's side.
    EXPECT_TRUE(player2->getComponent<fight::InputScript>()->AttackListDmg.empty());
    EXPECT_TRUE(player1->getComponent<fight::HealthScript>()->KickImage.empty());
}

// Loading twice on the same scene appends to every list instead of replacing it. The takedown
// slots are not a list of that kind: they are addressed by id and merely written again.
TEST_F(LoadMovesTest, SecondLoadAppendsASecondSetFromTheSameStartingValues) {
    loadFight();
    FighterStats* kai = ownedKai(1000, 1000);
    loader->Load_MY_Fighter(*kai, *player1, *player2, false);
    const float jab = input->AttackListDmg.at(115);
    loader->Load_MY_Fighter(*kai, *player1, *player2, false);
    const auto& table = input->AttackListDmg;
    ASSERT_EQ(table.size(), 300u);
    // Had the second load scaled the results of the first, this entry would have grown. It is
    // equal because both loads begin with the unscaled move assets and the same style values.
    EXPECT_FLOAT_EQ(table.at(115), jab) << "the same style values, scaled once again";
    // AttackId indexes from the start of the table, so the second load overwrites entry 115 and
    // leaves 265, the same move's place in the appended set, at its default of -150 x 0.9.
    EXPECT_FLOAT_EQ(table.at(150 + 115), -135.0f) << "supers set entries of the first set";
    EXPECT_EQ(input->SuperKicksF.size(), 12u);
    EXPECT_EQ(input->SuperPunchesF.size(), 8u);
    EXPECT_EQ(opponent->KickImage.size(), 12u);
    EXPECT_EQ(controller->TakeDownList, (std::vector<int>{2, 1, 3, 2, 1, 3}));
    EXPECT_EQ(tackle->SubmissionList, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(opponent->GroundImage.size(), 6u);
    EXPECT_EQ(opponent->SubmissionImage.size(), 6u);
}

// The roster path takes its super moves from the fighter's slots, not from the style, and uses the
// factor r = (sum of the five attributes) / 7000 + 1 where a move has no saved level.
TEST_F(LoadMovesTest, RosterFighterFightsWithItsSlotsScaledByItsAttributes) {
    struct Case {
        float health, power, speed, stamina, defense;
        float D, r;
    };
    // All five 100: D = 0.3403125, r = 500 / 7000 + 1; Power and Speed 1000: D = 1.63125.
    for (const Case& c : {Case{100, 100, 100, 100, 100, 0.3403125f, 1.0714286f},
                          Case{100, 1000, 1000, 100, 100, 1.63125f, 2300 / 7000.0f + 1}}) {
        SCOPED_TRACE(c.power);
        loadFight();
        FighterStats* rook = rosterRook(c.health, c.power, c.speed, c.stamina, c.defense);
        // Only the high kick has a level, so it is scaled by 1.15 while the other moves fall back
        // to r.
        SaveFiles::Save("ALL_MY_MOVESRook.txt?tag=High Kick", 1);
        loader->Load_CustomFighter(*rook, *player1, *player2, false);
        EXPECT_EQ(errors(), "");
        EXPECT_FLOAT_EQ(loader->DamageMultiplicator, c.D);
        EXPECT_FLOAT_EQ(Load_Moves::RosterFactor(*rook), c.r);

        // Boxing: the ordinary punches are D x -50 (-81.5625 for the second case).
        const auto& table = input->AttackListDmg;
        ASSERT_EQ(table.size(), 150u);
        // Boxing's punch factor is 1, so the first case gives 0.3403125 x -50 = -17.02.
        EXPECT_FLOAT_EQ(table.at(0), c.D * -50);
        EXPECT_FLOAT_EQ(table.at(14), -150.0f) << "no super move overwrites it";
        EXPECT_FLOAT_EQ(table.at(149), -150.0f);
        // Two slots name the low kick: it comes twice, scaled once.
        EXPECT_NEAR(table.at(13), -c.D * c.r * 10, 1e-4f);
        EXPECT_NEAR(table.at(15), -c.D * 1.15f * 14, 1e-3f) << "a stored level beats r";
        EXPECT_NEAR(table.at(115), -c.D * c.r * 20, 1e-4f);
        std::vector<int> kicks = input->SuperKicksF;
        expectTwoPasses(kicks, {13, 13, 15});
        expectPaired(input->SuperKicksF, opponent->KickImage);
        expectTwoPasses(input->SuperPunchesF, {115});
        EXPECT_EQ(imageNames(opponent->PunchImage),
                  (std::vector<std::string>{"SuperJab", "SuperJab"}));

        // No takedowns and no kneebar in this style.
        EXPECT_TRUE(controller->TakeDownList.empty());
        EXPECT_TRUE(opponent->GroundImage.empty());
        // With no takedown in the style, the marker values set by loadFight must all survive.
        EXPECT_EQ(tackle->TakeDownDamageF, (std::vector<float>{-1, -2, -3}));
        EXPECT_EQ(tackle->SubmissionList, (std::vector<int>{1, 3}));
        EXPECT_EQ(imageNames(opponent->SubmissionImage),
                  (std::vector<std::string>{"Armbar", "Guitine"}));
        EXPECT_EQ(contest->KneeBarDmg_P1, 7.0f);
        EXPECT_NEAR(contest->ArmbarDmg_P1, c.D * c.r * 60 / 6, 1e-4f);
        EXPECT_NEAR(tackle->Damage_LeftGroundHammer, c.D * c.r * 6, 1e-4f);
        EXPECT_EQ(tackle->Damage_LeftElbow, 0.0f) << "no move of that name";
        // Eight is the number of prefabs in the MovesPrefab folder. Boxing lists just one stand-up
        // move, so the roster path gathers the whole folder to resolve the slots.
        EXPECT_EQ(loader->All_Moves.size(), 8u);
    }
}

// The style name and punch factor are spoiled after CalcAvaiblePunches has run, so the right
// results can only come from the loader working them out again from the fighter's style.
TEST_F(LoadMovesTest, RosterPathSetsTheStyleItself) {
    loadFight();
    FighterStats* rook = rosterRook(100, 100, 100, 100, 100);
    rook->FightinStyle_String = "SAMBO";  // stale values from elsewhere
    rook->PunchDmg = 0.8f;
    loader->Load_CustomFighter(*rook, *player1, *player2, false);
    EXPECT_EQ(rook->FightinStyle_String, "BOXING");
    EXPECT_EQ(tackle->SubmissionList, (std::vector<int>{1, 3}));
    // With the stale 0.8 still in force this would be -13.61 instead of -17.02.
    EXPECT_FLOAT_EQ(input->AttackListDmg.at(0), 0.3403125f * -50);
}

// The last argument marks a computer fighter. It gets each super move once, its contest damages go
// to the P2 fields, and no images are set because there are no buttons to show; takedown codes are
// written as for the player.
TEST_F(LoadMovesTest, ComputerFighterGetsOnePassAndTheSecondContestFields) {
    loadFight();
    FighterStats* kai = ownedKai(1000, 1000);
    loader->Load_MY_Fighter(*kai, *player1, *player2, true);
    // One pass, in the style's order; the opponent's images are left alone.
    EXPECT_EQ(input->SuperKicksF, (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(input->SuperPunchesF, (std::vector<int>{115, 100}));
    EXPECT_TRUE(opponent->KickImage.empty());
    EXPECT_TRUE(opponent->PunchImage.empty());
    EXPECT_TRUE(opponent->GroundImage.empty());
    EXPECT_TRUE(opponent->SubmissionImage.empty());
    // No level is saved in this test, so the factor is 1.0 and the armbar gives 1.63125 x 60 / 6 =
    // 16.31.
    EXPECT_FLOAT_EQ(contest->ArmbarDmg_P2, 1.63125f * 60 / 6);
    EXPECT_FLOAT_EQ(contest->GuitineDmg_P2, 1.63125f * 36 / 6);
    EXPECT_EQ(contest->ArmbarDmg_P1, 0.0f);
    EXPECT_EQ(contest->KneeBarDmg_P1, 7.0f);
    EXPECT_EQ(controller->TakeDownList, (std::vector<int>{2, 1, 3}));

    // The roster path shuffles its single pass.
    loadFight();
    FighterStats* rook = rosterRook(100, 100, 100, 100, 100);
    loader->Load_CustomFighter(*rook, *player1, *player2, true);
    // The order is random here, so a sorted copy is compared and only the contents are checked.
    std::vector<int> kicks = input->SuperKicksF;
    std::sort(kicks.begin(), kicks.end());
    EXPECT_EQ(kicks, (std::vector<int>{13, 13, 15}));
    EXPECT_TRUE(opponent->KickImage.empty());
}

// With a single slot only the slam, id 1, has a place. The throw and the trip must drop out of the
// code list and the image list as well, or the lists would offer a takedown without a damage.
TEST_F(LoadMovesTest, TooFewTakedownSlotsSkipTheTakedownsThatHaveNone) {
    loadFight(1);
    FighterStats* kai = ownedKai(1000, 1000);
    loader->Load_MY_Fighter(*kai, *player1, *player2, false);
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(controller->TakeDownList, std::vector<int>{1});
    EXPECT_EQ(imageNames(opponent->GroundImage), std::vector<std::string>{"SlamTakedown"});
    ASSERT_EQ(tackle->TakeDownDamageF.size(), 1u);
    EXPECT_FLOAT_EQ(tackle->TakeDownDamageF[0], 1.63125f * 40);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Throw Takedown\" needs slot 1"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Trip Takedown\" needs slot 2"));
    EXPECT_EQ(input->AttackListDmg.size(), 150u) << "the rest of the move set is built";
}

TEST_F(LoadMovesTest, FighterWithoutSuperMovesOrStyleStillGetsItsTable) {
    loadFight(3, false);
    // Built by hand instead of through rosterRook, because the slots and the style have to be
    // changed before CalcAvaiblePunches derives its values from them.
    auto* source = Resources::Load<GameObject>("Fighters/Rook");
    auto* plain = Engine::current().instantiate(*source, nullptr)->getComponent<FighterStats>();
    plain->superpunches1 = FighterStats::SuperPunches1::None;
    plain->superkicks1 = FighterStats::SuperKicks1::None;
    plain->superkicks2 = FighterStats::SuperKicks2::None;
    plain->superkicks3 = FighterStats::SuperKicks3::None;
    plain->fightingStyle = FighterStats::FightingStyle::Judo;  // no "Styles/JUDO" here
    plain->CalcAvaiblePunches();
    loader->Load_CustomFighter(*plain, *player1, *player2, false);
    EXPECT_EQ(errors(), "");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no style asset \"Styles/JUDO\""));
    EXPECT_EQ(input->AttackListDmg.size(), 150u);
    EXPECT_TRUE(input->SuperKicksF.empty());
    EXPECT_TRUE(input->SuperPunchesF.empty());
    EXPECT_TRUE(tackle->SubmissionList.empty());

    // A style with submissions but no tap contest: the codes and images still pair up.
    plain->fightingStyle = FighterStats::FightingStyle::Boxing;
    plain->CalcAvaiblePunches();
    // This second load runs on the same scene, but the first found no style and added no
    // submissions, so the lists below hold Boxing's two alone.
    loader->Load_CustomFighter(*plain, *player1, *player2, false);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no CornerMiniGame"));
    EXPECT_EQ(tackle->SubmissionList, (std::vector<int>{1, 3}));
    EXPECT_EQ(opponent->SubmissionImage.size(), 2u);
}

TEST_F(LoadMovesTest, MissingFightComponentsStopTheLoadWithAnError) {
    loadFight();
    FighterStats* kai = ownedKai(1000, 1000);
    // A frame is run after Destroy so that the component is really gone before the loader looks
    // for it.
    Object::Destroy(player2->getComponent<fight::HealthScript>());
    step();
    loader->Load_MY_Fighter(*kai, *player1, *player2, false);
    EXPECT_TRUE(log.contains(LogLevel::Error, "missing: HealthScript on 'Player2'")) << errors();
    // Player1 has all its components, yet nothing is written there either: the loader checks both
    // fighters before it changes anything, so a failed load leaves no half-built move set.
    EXPECT_TRUE(input->AttackListDmg.empty()) << "nothing is written";
    EXPECT_TRUE(controller->TakeDownList.empty());
    EXPECT_TRUE(tackle->SubmissionList.empty());
}

TEST_F(LoadMovesTest, ShuffleGivesEveryOrderAlikeAndLeavesShortListsAlone) {
    loadFight();
    std::vector<MoveCopy> empty;
    EXPECT_TRUE(loader->Fisher_Yates_CardDeck_Shuffle(empty).empty());
    std::vector<MoveCopy> one = {MoveCopy{"A", "A", 1, 1}};
    EXPECT_EQ(loader->Fisher_Yates_CardDeck_Shuffle(one).front().Name, "A");

    // Counts how often each order of three entries turns up, keyed by the joined names, such as
    // "bca". Six orders in 6000 runs make 1000 expected each; the tolerance of 120 is about four
    // standard deviations, which leaves room for chance.
    std::map<std::string, int> orders;
    const int runs = 6000;
    for (int run = 0; run < runs; ++run) {
        std::vector<MoveCopy> list = {MoveCopy{"", "a"}, MoveCopy{"", "b"}, MoveCopy{"", "c"}};
        std::vector<MoveCopy>& out = loader->Fisher_Yates_CardDeck_Shuffle(list);
        // The shuffle works in place and returns the list it was given, so callers may use either.
        EXPECT_EQ(&out, &list);
        orders[out[0].Name + out[1].Name + out[2].Name]++;
    }
    // An order that never came up has no entry in the map and would be passed over by the loop, so
    // the number of orders is checked first.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, runs / 6, 120) << order;
}

}  // namespace
