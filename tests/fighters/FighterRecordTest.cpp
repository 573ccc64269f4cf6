// Fighter records: the writer and reader variants, and the ownership list.
#include <gtest/gtest.h>

#include "fighters/FighterRecord.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveFiles.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace fighters;

class FighterRecordTest : public testing_support::EngineTest {
  protected:
    // The values differ from what the variants write or derive, so a scaled, replaced or skipped
    // field shows up: Power 1500 becomes 150 when divided by ten, and FirstRun turns it into 100.
    FighterStats* make(const std::string& name) {
        auto* f = GameObject::Create(name)->addComponent<FighterStats>();
        f->Name = name;
        f->ShownName = "Kai";
        f->Surname = "Rook";
        f->Skin_Name = "Skin_03";
        f->Shorts_Name = "Shorts_Red";
        f->Power = 1500.0f;
        f->Health = 900.0f;
        f->Fat = 0.4f;
        f->Muscle = 0.6f;
        f->Afrof = 0.3f;
        f->haircolor = FighterStats::HairColor::Orange;
        f->weightclass = FighterStats::WeightClass::Middleweight;
        f->fightingStyle = FighterStats::FightingStyle::Boxing;
        return f;
    }
    // The base set-up has to run before load; the scene builder is empty because the tests create
    // their own objects.
    void SetUp() override {
        EngineTest::SetUp();
        load([] {});
    }
};

TEST_F(FighterRecordTest, WriterVariantsScaleAndFixValues) {
    FighterStats* f = make("Kai");
    // With the last argument false, Full stores a tenth of Power, 1500 to 150; with true it stores
    // the raw 1500.
    WriteRecord(*f, "Kai", RecordWriterVariant::Full, false);
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("Kai.txt?tag=Power"), 150.0f);
    WriteRecord(*f, "Kai", RecordWriterVariant::Full, true);
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("Kai.txt?tag=Power"), 1500.0f);
    WriteRecord(*f, "Kai", RecordWriterVariant::RewardBox);
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("Kai.txt?tag=Health"), 90.0f);
    // ColorEnum follows the writer variant, not haircolor: the same Orange fighter gets 10 here
    // and 6 from FirstRun, while haircolor keeps its own tag.
    EXPECT_EQ(SaveFiles::Load<int>("Kai.txt?tag=ColorEnum"), 10);
    EXPECT_EQ(SaveFiles::Load<int>("Kai.txt?tag=ColorEnum_Beard"), 10);
    EXPECT_EQ(SaveFiles::Load<std::string>("Kai.txt?tag=weightclass"), "Middleweight");
    EXPECT_EQ(SaveFiles::Load<std::string>("Kai.txt?tag=fightingStyle"), "BOXING");
    EXPECT_EQ(SaveFiles::Load<FighterStats::HairColor>("Kai.txt?tag=haircolor"),
              FighterStats::HairColor::Orange);

    FighterStats* c = make("My_LW_Fighter");
    // Judo makes the split visible: FirstRun writes the style text as "Boxing" whatever the
    // component holds, but takes fightingStyleInt from the component.
    c->fightingStyle = FighterStats::FightingStyle::Judo;
    WriteRecord(*c, "My_LW_Fighter", RecordWriterVariant::FirstRun);
    const std::string k = "My_LW_Fighter.txt?tag=";
    EXPECT_EQ(SaveFiles::Load<float>(k + "Fat"), 0.0f);
    EXPECT_EQ(SaveFiles::Load<float>(k + "Muscle"), 0.0f);
    for (const char* a : {"Health", "Power", "Speed", "Stamina", "Defense"})
        EXPECT_EQ(SaveFiles::Load<float>(k + a), 100.0f) << a;
    EXPECT_EQ(SaveFiles::Load<int>(k + "ColorEnum"), 6);
    EXPECT_EQ(SaveFiles::Load<std::string>(k + "fightingStyle"), "Boxing");
    EXPECT_EQ(SaveFiles::Load<int>(k + "fightingStyleInt"), 10) << "the template's own style";
    EXPECT_FALSE(SaveFiles::Exists(k + "Afro"));
    EXPECT_FALSE(SaveFiles::Exists(k + "Chinese"));

    // The file name comes from the argument, not from the component's Name, so this fighter lands
    // in a second record. Creator keeps Power and Fat unscaled, where FirstRun replaced both.
    WriteRecord(*c, "My_MW_Fighter", RecordWriterVariant::Creator);
    EXPECT_EQ(SaveFiles::Load<int>("My_MW_Fighter.txt?tag=ColorEnum_Beard"), 14);
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("My_MW_Fighter.txt?tag=Power"), 1500.0f);
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("My_MW_Fighter.txt?tag=Fat"), 0.4f);
}

TEST_F(FighterRecordTest, ReaderVariantsAndShortsRule) {
    FighterStats* saved = make("Kai");
    struct Case {
        const char* shorts;
        RecordReaderVariant variant;
        bool pants;
    };
    // Full sets PantsBool for both "NoShorts" and an empty name, FaceOff for the empty name alone.
    for (const Case& c :
         {Case{"NoShorts", RecordReaderVariant::Full, true},
          Case{"NoShorts", RecordReaderVariant::FaceOff, false},
          Case{"", RecordReaderVariant::Full, true}, Case{"", RecordReaderVariant::FaceOff, true},
          Case{"Shorts_Red", RecordReaderVariant::Full, false}}) {
        saved->Shorts_Name = c.shorts;
        WriteRecord(*saved, "Kai", RecordWriterVariant::Full, true);
        // A new component per case keeps one case's PantsBool from leaking into the next; the
        // preset 0.9 proves that the stored 0.3 is really read.
        FighterStats* fresh = GameObject::Create("Fresh")->addComponent<FighterStats>();
        fresh->Afrof = 0.9f;
        ReadRecord(*fresh, "Kai", c.variant);
        EXPECT_EQ(fresh->PantsBool, c.pants) << c.shorts;
        EXPECT_EQ(fresh->haircolor, FighterStats::HairColor::Orange);
        EXPECT_EQ(fresh->WeightClassString, "Middleweight");
        EXPECT_EQ(fresh->FightinStyle_String, "BOXING");
        EXPECT_EQ(fresh->fightingStyle, FighterStats::FightingStyle::Boxing);
        EXPECT_FLOAT_EQ(fresh->Afrof, 0.3f);
        EXPECT_TRUE(fresh->YourFighter && fresh->QuickFight);
    }
}

TEST_F(FighterRecordTest, RecordWithoutFaceBlendsKeepsTemplateValues) {
    FighterStats* c = make("My_HW_Fighter");
    // FirstRun writes no face blend tags, so the reader must treat them as optional and leave 0.7
    // and 0.2 untouched without logging an error.
    WriteRecord(*c, "My_HW_Fighter", RecordWriterVariant::FirstRun);
    FighterStats* fresh = GameObject::Create("Fresh")->addComponent<FighterStats>();
    fresh->Afrof = 0.7f;
    fresh->Chinesef = 0.2f;
    ReadRecord(*fresh, "My_HW_Fighter", RecordReaderVariant::Full);
    EXPECT_EQ(fresh->Afrof, 0.7f);
    EXPECT_EQ(fresh->Chinesef, 0.2f);
    EXPECT_TRUE(log.lines(LogLevel::Error).empty());
}

TEST_F(FighterRecordTest, CreatorReaderSkipsNameBlendsStyleAndFlags) {
    FighterStats* saved = make("My_LW_Fighter");
    saved->Shorts_Name = "NoShorts";
    // Full would derive true from "NoShorts", so a false after reading shows that Creator does not
    // apply the shorts rule.
    saved->PantsBool = false;
    WriteRecord(*saved, "My_LW_Fighter", RecordWriterVariant::Full, true);
    FighterStats* fresh = GameObject::Create("Dummy")->addComponent<FighterStats>();
    fresh->ShownName = "Template";
    fresh->fightingStyle = FighterStats::FightingStyle::Karate;
    ReadRecord(*fresh, "My_LW_Fighter", RecordReaderVariant::Creator);
    EXPECT_EQ(fresh->ShownName, "Template");
    EXPECT_EQ(fresh->fightingStyle, FighterStats::FightingStyle::Karate);
    EXPECT_FALSE(fresh->PantsBool) << "kept as stored";
    EXPECT_FALSE(fresh->YourFighter);
    EXPECT_EQ(fresh->Afrof, 0.0f);
}

TEST_F(FighterRecordTest, MissingRequiredTagIsTheSaveLibrarysError) {
    // Saving a single tag creates a record that exists but is incomplete; unlike absent face
    // blends, absent required tags make the reader throw.
    SaveFiles::Save("Broken.txt?tag=Name", std::string("Broken"));
    FighterStats* fresh = GameObject::Create("Fresh")->addComponent<FighterStats>();
    EXPECT_THROW(ReadRecord(*fresh, "Broken", RecordReaderVariant::Full), SaveFileError);
}

TEST_F(FighterRecordTest, OwnershipListHoldsNameUnderItsTag) {
    EXPECT_FALSE(FighterOwnership::Has("Kai"));
    FighterOwnership::Add("Kai");
    EXPECT_TRUE(FighterOwnership::Has("Kai"));
    EXPECT_EQ(SaveFiles::Load<std::string>("ALL_MY_FIGHTERS.txt?tag=Kai"), "Kai");
    FighterOwnership::Clear();
    EXPECT_FALSE(FighterOwnership::Has("Kai"));
}
