// The first run, the progress reset and the created fighters, through scene loads of the
// components that carry them.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "fighters/CreateNewPlayer.h"
#include "fighters/CustomFighter.h"
#include "fighters/FighterRecord.h"
#include "fighters/Reset_Lodra.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"
#include "tests/fighters/FighterContent.h"

using namespace engine;
using namespace fighters;

namespace {

// What was stored when the fighter templates were first loaded, which the first run does
// between its settings and its records.
struct Snapshot {
    // Being sorted by key, the map compares equal whatever order the settings were stored in.
    std::map<std::string, std::string> settings;  // key -> value as text
    std::vector<std::string> saveFiles;
};
// The function-local static is built on first use, so it does not depend on the order in which
// namespace-scope objects are initialised. An empty optional means the probe has not run since the
// last reset.
std::optional<Snapshot>& snapshot() {
    static std::optional<Snapshot> s;
    return s;
}

// Tries int, then float, and takes the rest as a string. Floats come out with six decimals, 0.5 as
// "0.500000", and the int 1 and the string "1" give the same text, so comparisons made through it
// do not see the stored type.
std::string text(const SettingValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
    return std::get<std::string>(v);
}

std::map<std::string, std::string> settingsNow() {
    std::map<std::string, std::string> out;
    for (auto& e : Engine::current().storage().settings().entries()) out[e.key] = text(e.value);
    return out;
}

// Registers a builder under a name that a fighter's content can refer to. Loading that fighter
// runs the callback, which ignores its arguments and copies the settings and save files of that
// moment; a later build overwrites the copy.
PrefabBuilderRegistration probe("FirstRunOrderProbe", [](GameObject&, const JsonValue&,
                                                         AssetLoadContext&) {
    snapshot() = Snapshot{settingsNow(), Engine::current().storage().saves().Files()};
});

// Prepares five fighter templates and a boot scene for the first-run tests. SetUp writes the
// content before starting the engine, and each test then triggers the run by loading a scene with
// CreateNewPlayer in it. The run does its work during that load, so results can be read as soon as
// loadFirstRun returns.
class FirstRunTest : public fighter_tests::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The snapshot is static and outlives a test, so one left by an earlier test could pass
        // for this one's.
        snapshot().reset();
        // Two lightweight templates: the last flagged one is the created fighter's.
        content.manifest("Fighters",
                         {"Bob", "Old_LW", "My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter"});
        // Bob carries the probe and has none of the customize flags, so he also shows that
        // ordinary fighters get no record from the first run.
        content.fighter("Bob", "\"Health\": 900, \"weightclass\": \"Heavyweight\"",
                        "FirstRunOrderProbe");
        content.fighter("Old_LW", "\"Your_Customize_Fighter_LW\": true, \"ShownName\": \"Old\"");
        // These values are chosen to differ from what a first-run record holds: Power 1500 must
        // become 100 and Judo must become Boxing, while the shown name "Kai" is taken over.
        content.fighter("My_LW_Fighter",
                        "\"Your_Customize_Fighter_LW\": true, \"ShownName\": \"Kai\", "
                        "\"Fat\": 0.4, \"Muscle\": 0.6, \"Power\": 1500, \"Afrof\": 0.3, "
                        "\"haircolor\": \"Orange\", \"fightingStyle\": \"Judo\"");
        content.fighter("My_MW_Fighter",
                        "\"Your_Customize_Fighter_MW\": true, \"weightclass\": \"Middleweight\"");
        content.fighter("My_HW_Fighter",
                        "\"Your_Customize_Fighter_HW\": true, \"weightclass\": \"Heavyweight\"");
        start();
    }

    // A scene with the first-run component and its banner (hidden at start).
    CreateNewPlayer* loadFirstRun(std::vector<std::string> demos = {}) {
        CreateNewPlayer* boot = nullptr;
        load([&] {
            auto* go = GameObject::Create("Boot");
            auto* banner = GameObject::Create("Banner", go->transform());
            auto* text = GameObject::Create("Silver", banner->transform())->addComponent<Text>();
            text->setText("0");
            // Hidden before the component exists, so an active banner later can only be the first
            // run's doing.
            banner->setActive(false);
            boot = go->addComponent<CreateNewPlayer>();
            // The references are filled in while the scene is still being built, because the first
            // run reads them before load returns; setting them afterwards would be too late.
            boot->DemoFighters = demos;
            boot->DemoThankYouBanner = banner;
            boot->Silver = text;
        });
        return boot;
    }
    GameObject* banner() {
        // Going through the parent's transform reaches the banner while it is still hidden, which
        // the cases without a conversion rely on.
        return GameObject::Find("Boot")->transform()->find("Banner")->gameObject();
    }
    std::string silverText() {
        return banner()->transform()->find("Silver")->gameObject()->getComponent<Text>()->text();
    }
};

TEST_F(FirstRunTest, WritesSettingsThenRecordsAndCreatedFighterLast) {
    // The demo file gets a second tag, Health, to show that only the tag named after the demo
    // fighter is removed and not the whole file.
    SaveFiles::Save("Demo_A.txt?tag=Demo_A", std::string("Demo_A"));
    SaveFiles::Save("Demo_A.txt?tag=Health", 5.0f);
    StoredSettings::SetInt("Coins", 115);
    // An empty name (refused by the save library) is skipped; the run goes on.
    loadFirstRun({"", "Demo_A", "Demo_B"});
    EXPECT_EQ(errors(), "");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "demo fighter \"\" skipped"));

    // While the templates load, every setting of the first run is already stored, the demo
    // tag is gone, and no record, ownership tag or "Created_Fighter" exists yet.
    ASSERT_TRUE(snapshot().has_value());
    // Coins stay at 115 although Silver is already 11: the conversion is 115 / 10 in whole numbers
    // and does not spend the coins. "Created_Fighter" is absent, which places it after the
    // template load.
    const std::map<std::string, std::string> before = {
        {"AbillityPoints", "0"}, {"Coins", "115"}, {"Gold", "0"},         {"MenuScene", "Career"},
        {"Player2", "Dakko"},    {"Silver", "11"}, {"VeryFirstTime", "1"}};
    EXPECT_EQ(snapshot()->settings, before);
    // The demo file is still listed because its Health tag remains; no fighter record or ownership
    // file has joined it yet.
    EXPECT_EQ(snapshot()->saveFiles, std::vector<std::string>{"Demo_A.txt"});

    // Afterwards the three records and tags exist, and "Created_Fighter" is the one setting
    // added after the templates were loaded.
    std::map<std::string, std::string> after = before;
    after["Created_Fighter"] = "1";
    EXPECT_EQ(settingsNow(), after);
    EXPECT_EQ(SaveFiles::Tags("Demo_A.txt"), std::vector<std::string>{"Health"});
    // Tags come back in the order they were written, so this also fixes the creation order: light,
    // middle, heavy.
    EXPECT_EQ(SaveFiles::Tags(FighterOwnership::kFile),
              (std::vector<std::string>{"My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter"}));
    for (int slot = 0; slot < CustomFighter::kSlots; ++slot) {
        const std::string& name = CustomFighter::NameOfSlot(slot);
        // The ownership file stores each fighter's name under a tag of the same name.
        EXPECT_EQ(SaveFiles::Load<std::string>("ALL_MY_FIGHTERS.txt?tag=" + name), name);
        // "Name" is the first tag of a record and "haircolor" the last, so checking both ends
        // catches a record whose writing stopped halfway.
        EXPECT_EQ(SaveFiles::Tags(name + ".txt").front(), "Name") << name;
        EXPECT_EQ(SaveFiles::Tags(name + ".txt").back(), "haircolor") << name;
    }

    // The first-run values, from the last lightweight template flagged.
    const std::string k = "My_LW_Fighter.txt?tag=";
    // Old_LW carries the same flag but stands earlier in the manifest; "Old" here would mean that
    // the first match won.
    EXPECT_EQ(SaveFiles::Load<std::string>(k + "ShownName"), "Kai");
    EXPECT_EQ(SaveFiles::Load<float>(k + "Fat"), 0.0f);
    EXPECT_EQ(SaveFiles::Load<float>(k + "Muscle"), 0.0f);
    EXPECT_EQ(SaveFiles::Load<float>(k + "Power"), 100.0f);
    // The template says Orange, yet the record starts with colour 6 for both hair and beard.
    EXPECT_EQ(SaveFiles::Load<int>(k + "ColorEnum"), 6);
    EXPECT_EQ(SaveFiles::Load<int>(k + "ColorEnum_Beard"), 6);
    EXPECT_EQ(SaveFiles::Load<std::string>(k + "fightingStyle"), "Boxing");
    EXPECT_EQ(SaveFiles::Load<int>(k + "fightingStyleInt"), 10);
    // The template's Afrof of 0.3 is not carried over: a first-run record has no "Afro" tag at
    // all, and readers must cope with that.
    EXPECT_FALSE(SaveFiles::Exists(k + "Afro"));
    EXPECT_EQ(SaveFiles::Load<std::string>("My_MW_Fighter.txt?tag=weightclass"), "Middleweight");

    auto* boot = GameObject::Find("Boot")->getComponent<CreateNewPlayer>();
    // AllFighters holds every template of the folder, including Bob and Old_LW, who get no record.
    EXPECT_EQ(boot->AllFighters.size(), 5u);
    EXPECT_EQ(boot->Light_Weight->name(), "My_LW_Fighter");
    EXPECT_EQ(boot->Heavy_Weight->name(), "My_HW_Fighter");
    EXPECT_TRUE(banner()->activeSelf());
    EXPECT_EQ(silverText(), "11");

    // What the frame wrote reaches the disk as one state.
    step();
    // The checks above go through SaveFiles; this one looks at the file itself, which is why a
    // frame has to pass first.
    EXPECT_TRUE(std::filesystem::exists(engine().dataDir() / "saves" / "My_HW_Fighter.txt"));
}

TEST_F(FirstRunTest, CoinsBecomeSilverFromOneHundredAndTen) {
    struct Case {
        int coins;
        int silver;  // -1: left as it was
    };
    // The limit is on the coins and not on the result: 109 would still give 10 silver, but nothing
    // is converted below 110.
    for (const Case& c : {Case{109, -1}, Case{110, 11}, Case{115, 11}, Case{0, -1}}) {
        // Wiping the settings also removes "VeryFirstTime", so each case counts as a first run
        // again. The records of the previous case stay in the saves.
        StoredSettings::DeleteAll();
        // Starting from 7 tells a Silver value left alone from one overwritten with 0.
        StoredSettings::SetInt("Silver", 7);
        StoredSettings::SetInt("Coins", c.coins);
        loadFirstRun();
        EXPECT_EQ(StoredSettings::GetInt("Silver"), c.silver < 0 ? 7 : c.silver) << c.coins;
        EXPECT_EQ(StoredSettings::GetInt("Coins"), c.coins);
        // Banner and text change together with the conversion and stay untouched without it.
        EXPECT_EQ(banner()->activeSelf(), c.silver >= 0) << c.coins;
        EXPECT_EQ(silverText(), c.silver < 0 ? "0" : std::to_string(c.silver)) << c.coins;
        // The first run is marked as done even when there was nothing to convert.
        EXPECT_EQ(StoredSettings::GetInt("VeryFirstTime"), 1);
    }
}

TEST_F(FirstRunTest, SecondStartChangesNothing) {
    loadFirstRun();
    StoredSettings::SetInt("Gold", 500);
    StoredSettings::SetInt("AbillityPoints", 3);
    StoredSettings::SetString("Player2", "Rook");
    StoredSettings::SetString("MenuScene", "MainMenu");
    // With 400 coins, a repeated conversion would store 40 silver, so the missing "Silver" key
    // below proves that it did not run.
    StoredSettings::SetInt("Coins", 400);
    SaveFiles::Save("My_LW_Fighter.txt?tag=Power", 321.0f);
    // Deleting a record shows whether the second start would create it again.
    SaveFiles::Delete("My_MW_Fighter.txt");
    loadFirstRun();
    EXPECT_EQ(StoredSettings::GetInt("Gold"), 500);
    EXPECT_EQ(StoredSettings::GetInt("AbillityPoints"), 3);
    EXPECT_EQ(StoredSettings::GetString("Player2"), "Rook");
    EXPECT_EQ(StoredSettings::GetString("MenuScene"), "MainMenu");
    // The first load had no coins and stored no Silver either, so the key has never existed in
    // this test.
    EXPECT_FALSE(StoredSettings::HasKey("Silver"));
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("My_LW_Fighter.txt?tag=Power"), 321.0f);
    EXPECT_FALSE(SaveFiles::Exists("My_MW_Fighter.txt")) << "no records on a second start";
}

TEST_F(FirstRunTest, ExistingRecordKeepsItsValuesAndItsMissingTag) {
    // One tag is enough for the file to count as an existing record.
    SaveFiles::Save("My_MW_Fighter.txt?tag=Name", std::string("Mine"));
    loadFirstRun();
    EXPECT_EQ(SaveFiles::Tags("My_MW_Fighter.txt"), std::vector<std::string>{"Name"});
    EXPECT_EQ(SaveFiles::Load<std::string>("My_MW_Fighter.txt?tag=Name"), "Mine");
    // The ownership tag is written together with a new record, so a fighter whose record was
    // already there gets neither the missing values nor the tag.
    EXPECT_EQ(SaveFiles::Tags(FighterOwnership::kFile),
              (std::vector<std::string>{"My_LW_Fighter", "My_HW_Fighter"}));
    EXPECT_EQ(StoredSettings::GetInt("Created_Fighter"), 1);
}

// Derives from ContentTest directly because the manifest must be written before start(), and the
// SetUp of FirstRunTest already starts the engine with all three templates present.
class FirstRunMissingTemplateTest : public fighter_tests::ContentTest {};

TEST_F(FirstRunMissingTemplateTest, MissingTemplateIsSkippedWithAWarning) {
    content.manifest("Fighters", {"My_LW_Fighter", "My_HW_Fighter"});
    content.fighter("My_LW_Fighter", "\"Your_Customize_Fighter_LW\": true");
    content.fighter("My_HW_Fighter", "\"Your_Customize_Fighter_HW\": true");
    start();
    // Banner and text stay unset. No coins are stored, so there is no conversion to show, and the
    // run must finish without an error.
    load([] { GameObject::Create("Boot")->addComponent<CreateNewPlayer>(); });
    EXPECT_EQ(errors(), "");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "My_MW_Fighter"));
    EXPECT_FALSE(SaveFiles::Exists("My_MW_Fighter.txt"));
    EXPECT_EQ(SaveFiles::Tags(FighterOwnership::kFile),
              (std::vector<std::string>{"My_LW_Fighter", "My_HW_Fighter"}));
    // Both flags are set although one of the three fighters could not be made, so
    // "Created_Fighter" does not promise that all three exist.
    EXPECT_EQ(StoredSettings::GetInt("Created_Fighter"), 1);
    EXPECT_EQ(StoredSettings::GetInt("VeryFirstTime"), 1);
}

// --- the reset ---------------------------------------------------------------

class ResetTest : public FirstRunTest {
  protected:
    // Progress of every kind, as a played game leaves it.
    void play() {
        // Begins with a real first run, so that "VeryFirstTime" and the three records exist before
        // there is anything to reset.
        loadFirstRun();
        StoredSettings::SetInt("Gold", 900);
        StoredSettings::SetInt("Silver", 40);
        StoredSettings::SetString("Player1", "Bob");
        StoredSettings::SetInt("m_Verified", 1);
        StoredSettings::SetString("Language", "English");
        // Bob is owned and has a record but is not one of the created fighters, so after a reset
        // he must be gone from both places.
        FighterOwnership::Add("Bob");
        SaveFiles::Save("Bob.txt?tag=Power", 90.0f);
        SaveFiles::Save("Current_GameMode.txt?tag=Name", std::string("Career"));
        SaveFiles::Save("My_LW_Fighter.txt?tag=Power", 777.0f);
        // Brings Bob.txt to the disk; without this frame, its absence after the reset would prove
        // nothing.
        step();
    }
    void loadReset(bool withCreator = true) {
        load([&] {
            auto* go = GameObject::Create("Options");
            auto* creator = go->addComponent<CreateNewPlayer>();
            auto* reset = GameObject::Create("Reset", go->transform())->addComponent<Reset_Lodra>();
            // This reference is how the reset reaches the component that recreates the fighters;
            // leaving it null is the other case under test.
            if (withCreator) reset->Create_Script = creator;
        });
        // Lets a frame pass so that the reset's deletions show on the disk as well.
        step();
    }
};

TEST_F(ResetTest, WipesEverythingAndRecreatesTheThreeFighters) {
    play();
    loadReset();
    EXPECT_EQ(errors(), "");
    // Only "Created_Fighter" is stored again; every currency reads 0.
    EXPECT_EQ(settingsNow(), (std::map<std::string, std::string>{{"Created_Fighter", "1"}}));
    // A missing key reads as 0, so the currencies need no stored zero after the wipe.
    EXPECT_EQ(StoredSettings::GetInt("Gold"), 0);
    // Files are listed by name, heavy before light, unlike the tags below, which keep the order of
    // creation.
    EXPECT_EQ(Engine::current().storage().saves().Files(),
              (std::vector<std::string>{"ALL_MY_FIGHTERS.txt", "My_HW_Fighter.txt",
                                        "My_LW_Fighter.txt", "My_MW_Fighter.txt"}));
    EXPECT_EQ(SaveFiles::Tags(FighterOwnership::kFile),
              (std::vector<std::string>{"My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter"}));
    // 777 before the reset and 100 after it: the record was written anew and not kept.
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("My_LW_Fighter.txt?tag=Power"), 100.0f);
    EXPECT_FALSE(std::filesystem::exists(engine().dataDir() / "saves" / "Bob.txt"));

    // The next first run runs again and leaves the new records alone.
    SaveFiles::Save("My_LW_Fighter.txt?tag=Power", 250.0f);
    // "VeryFirstTime" was wiped too, so this load is a first run again. The records exist by now,
    // so 250 must survive where a fresh record would hold 100.
    loadFirstRun();
    EXPECT_EQ(StoredSettings::GetInt("VeryFirstTime"), 1);
    EXPECT_EQ(StoredSettings::GetString("MenuScene"), "Career");
    EXPECT_FLOAT_EQ(SaveFiles::Load<float>("My_LW_Fighter.txt?tag=Power"), 250.0f);
}

TEST_F(ResetTest, WithoutItsCreatorTheResetStillWipesAndSaysSo) {
    play();
    loadReset(false);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Create_Script is not set"));
    // Not even "Created_Fighter" is left, since that flag is stored by the creation step, which
    // did not happen.
    EXPECT_TRUE(settingsNow().empty());
    EXPECT_TRUE(Engine::current().storage().saves().Files().empty());
    // The first run then writes the fighters.
    loadFirstRun();
    EXPECT_EQ(SaveFiles::Tags(FighterOwnership::kFile).size(), 3u);
}

}  // namespace
