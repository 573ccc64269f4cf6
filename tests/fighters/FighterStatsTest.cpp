// Fighter type: style table, super-move slots, weight classes and hair colours.
#include <gtest/gtest.h>

#include "fighters/FighterStats.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using fighters::FighterStats;
using Strings = std::vector<std::string>;

// Checks how FighterStats turns its enum fields into the strings, lists, numbers and colours that
// go with them. A test sets an enum on the component, calls the matching conversion method and
// reads the fields it wrote; setting the enum alone updates nothing, so the call has to follow
// each change. The fixture builds a fresh component for every test, while inside a test the
// results of earlier calls stay in place. Several tests use that to tell a value that was kept
// from one that was reset. Hair colour takes two calls in order: one picks an index, the next
// turns it into a colour.
class FighterStatsTest : public testing_support::EngineTest {
  protected:
    FighterStats* f = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // The component is created inside the load callback, after the base SetUp has the engine
        // ready; f only borrows it.
        load([this] { f = GameObject::Create("F")->addComponent<FighterStats>(); });
    }
};

TEST_F(FighterStatsTest, FreshComponentDefaults) {
    EXPECT_EQ(f->Height, 170);
    for (float a : {f->Health, f->Power, f->Speed, f->Stamina, f->Defense}) EXPECT_EQ(a, 100.0f);
    EXPECT_EQ(f->TrainingBoost, 1.0f);
    EXPECT_TRUE(f->SuperPunchesList.empty() && f->SuperKicksList.empty());
}

TEST_F(FighterStatsTest, StyleTableRows) {
    struct Row {
        FighterStats::FightingStyle style;
        const char* display;
        size_t entries;
        const char* last;
        float ground;
        int steps;
        float punch, kick, special;
    };
    using S = FighterStats::FightingStyle;
    // Order matters here because the component is reused. Sambo lowers the three damage factors to
    // 0.8, 0.7 and 0.9, and the Gaidojutso row right after it expects 1 again, so a style that
    // forgot to write its factors would fail.
    for (const Row& r : {Row{S::Wrestling, "WRESTLING", 10, "CD", 20, 1, 1, 1, 1},
                         Row{S::Sambo, "SAMBO", 9, "K", 50, 3, 0.8f, 0.7f, 0.9f},
                         Row{S::Gaidojutso, "GAIDO JUTSO", 10, "CK", 20, 1, 1, 1, 1},
                         Row{S::BJJ, "BJJ", 9, "K", 60, 3, 1, 1, 1},
                         Row{S::Jeet_Kune_Do, "JEET KUNE DO", 10, "CK", 10, 1, 1, 1, 1},
                         Row{S::Teakwondo, "TAEKWONDO", 10, "CK", 10, 1, 1, 1, 1},
                         Row{S::Boxing, "BOXING", 10, "CD", 20, 1, 1, 1, 1}}) {
        f->fightingStyle = r.style;
        f->Fighting_Style();
        f->Fighting_Style();  // running twice gives the same list, not a doubled one
        EXPECT_EQ(f->FightinStyle_String, r.display);
        EXPECT_EQ(f->FightingStyle_Order_List.size(), r.entries) << r.display;
        EXPECT_EQ(f->FightingStyle_Order_List.back(), r.last) << r.display;
        EXPECT_EQ(f->GroundPercentage, r.ground);
        EXPECT_EQ(f->GroundStepsInt, r.steps);
        EXPECT_FLOAT_EQ(f->PunchDmg, r.punch);
        EXPECT_FLOAT_EQ(f->SpecialKickDmg, r.kick);
        EXPECT_FLOAT_EQ(f->SpecialPunchDmg, r.special);
    }
    f->fightingStyle = S::Wrestling;
    f->Fighting_Style();
    // The table compares just the length and last entry; this spells out one whole sequence, ten
    // entries ending in "CD".
    EXPECT_EQ(f->FightingStyle_Order_List,
              (Strings{"P", "P", "P", "P", "K", "P", "P", "K", "G", "CD"}));
}

TEST_F(FighterStatsTest, UnknownStyleEmptiesListKeepsValuesAndLogs) {
    // Sambo comes first so that kept values differ from the defaults: PunchDmg 0.8 can only be
    // left over from this call.
    f->fightingStyle = FighterStats::FightingStyle::Sambo;
    f->Fighting_Style();
    f->fightingStyle = static_cast<FighterStats::FightingStyle>(14);
    f->Fighting_Style();
    // The list is cleared even when the style matches nothing, while name and damage stay, so
    // after an unknown style the list no longer belongs to the name.
    EXPECT_TRUE(f->FightingStyle_Order_List.empty());
    EXPECT_EQ(f->FightinStyle_String, "SAMBO");
    EXPECT_FLOAT_EQ(f->PunchDmg, 0.8f);
    EXPECT_TRUE(log.contains(LogLevel::Info, "NOTHING"));
}

TEST_F(FighterStatsTest, SuperSlotsBuildListsInSlotOrder) {
    f->CalcAvaiblePunches();
    EXPECT_TRUE(f->SuperPunchesList.empty());
    EXPECT_TRUE(f->SuperKicksList.empty());

    // The same number means different attacks in different slots: 10 gives 113 in slot 2 but 109
    // in slot 7, so each slot needs its own table.
    f->superpunches1 = FighterStats::SuperPunches1::OverheadJumpPunch;       // 9 -> 108
    f->superpunches2 = FighterStats::SuperPunches2::SupermanPunch;           // 10 -> 113
    f->superpunches3 = FighterStats::SuperPunches3::SuperJab;                // 12 -> 115
    f->superpunches4 = FighterStats::SuperPunches4::BackFist_L;              // 1 -> 100
    f->superpunches6 = FighterStats::SuperPunches6::SuperManPunch;           // 9 -> 108
    f->superpunches7 = FighterStats::SuperPunches7::Spinning_SuperManPunch;  // 10 -> 109
    f->superkicks2 = FighterStats::SuperKicks2::LowKick_13;
    f->superkicks5 = FighterStats::SuperKicks5::LowKick_13;
    f->superkicks6 = FighterStats::SuperKicks6::JumpStichKick_39;
    f->superkicks7 = FighterStats::SuperKicks7::SwitchKick_41;
    f->CalcAvaiblePunches();
    // Slot 5 was left unset and leaves no gap, and 108 appears twice because duplicates from slots
    // 1 and 6 are kept.
    EXPECT_EQ(f->SuperPunchesList, (std::vector<int>{108, 113, 115, 100, 108, 109}));
    EXPECT_EQ(f->SuperKicksList, (std::vector<int>{13, 13, 39, 41}));
    f->CalcAvaiblePunches();
    EXPECT_EQ(f->SuperPunchesList.size(), 6u) << "rebuilt, not appended";
    f->superpunches7 = FighterStats::SuperPunches7::SuperHook;
    f->CalcAvaiblePunches();
    EXPECT_EQ(f->SuperPunchesList.back(), 116);
    EXPECT_EQ(f->WeightClassString, "Lightweight") << "also runs Weight_Classes";

    // A single slot run twice appends twice; an out-of-range slot logs.
    f->Super_Kicks2();
    // Two entries come from the rebuild, slots 2 and 5, and the direct call adds the third.
    EXPECT_EQ(std::count(f->SuperKicksList.begin(), f->SuperKicksList.end(), 13), 3);
    f->superpunches6 = static_cast<FighterStats::SuperPunches6>(11);
    log.clear();
    f->Super_Punches6();
    EXPECT_TRUE(log.contains(LogLevel::Info, "NOTHING"));
}

TEST_F(FighterStatsTest, SlotTablesNeverYield110To112) {
    for (int family = 1; family <= 7; ++family)
        for (int v = 0; v <= 13; ++v) {
            // Value 0 and values past a slot's range are tried as well; an id of 0, meaning no
            // attack, passes the check.
            int id = fighters::SuperPunchAttackId(family, v);
            EXPECT_TRUE(id < 110 || id > 112) << family << " " << v;
        }
    EXPECT_EQ(fighters::SuperKickAttackId(1, 27), 39);
    // The upper limit depends on the slot: 28 is already outside slot 1 and gives 0, while slot 7
    // still maps 29.
    EXPECT_EQ(fighters::SuperKickAttackId(1, 28), 0);
    EXPECT_EQ(fighters::SuperKickAttackId(7, 29), 41);
}

TEST_F(FighterStatsTest, WeightClassStringAndList) {
    f->weightclass = FighterStats::WeightClass::Heavyweight;
    f->Weight_Classes();
    EXPECT_EQ(f->WeightClassString, "Heavyweight");
    EXPECT_EQ(f->WeightClass_List, (Strings{"Heavyweight"}));
    f->weightclass = static_cast<FighterStats::WeightClass>(3);
    f->Weight_Classes();
    // As with styles, an unknown class empties the list but leaves the string from the previous
    // call.
    EXPECT_EQ(f->WeightClassString, "Heavyweight") << "unchanged";
    EXPECT_TRUE(f->WeightClass_List.empty());
}

TEST_F(FighterStatsTest, HairAndBeardColours) {
    f->haircolor = FighterStats::HairColor::Orange;
    f->HairColorSwitch();
    f->ColorSwitchFunc();
    EXPECT_EQ(f->ColorSwitchInt, 10);
    EXPECT_EQ(f->HairColorSetup, Color(165 / 255.0f, 107 / 255.0f, 70 / 255.0f, 1.0f));
    f->haircolor = FighterStats::HairColor::Medium_Blond;
    f->HairColorSwitch();
    f->ColorSwitchFunc();
    EXPECT_EQ(f->HairColorSetup, fighters::HairColorTable()[0]);

    f->beardColor = FighterStats::BeardColor::Green;
    f->BeardColorSwitch();
    // Beard and hair share ColorSwitchInt, so this call replaces the hair index. ColorSwitchFunc
    // must run before the other switch does, or the hair gets the beard's colour.
    EXPECT_EQ(f->ColorSwitchInt, 14);
    log.clear();
    f->beardColor = FighterStats::BeardColor::Nothing;
    f->BeardColorSwitch();
    EXPECT_EQ(f->ColorSwitchInt, 14);
    EXPECT_TRUE(log.contains(LogLevel::Info, "NOTHING"));

    Color before = f->HairColorSetup;
    // Index 15 selects no colour, so the previous one must survive.
    f->ColorSwitchInt = 15;
    f->ColorSwitchFunc();
    EXPECT_EQ(f->HairColorSetup, before);
}
