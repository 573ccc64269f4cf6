// The creator's shell and identity panel: which created fighter is edited and shown on the
// preview body, the weight-class buttons, names and country, the first-time notice and the
// two pages, all through the input queue.
#include <algorithm>

#include "fighters/PlayerLooks.h"
#include "tests/fighters/CreatorFixture.h"
#include "tests/support/CaseNames.h"

using namespace creator_tests;
using engine::Color;
namespace Settings = engine::StoredSettings;

namespace {

const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kWhite{1, 1, 1, 1};

// A distinct look per created fighter, so that each one is recognisable on the preview.
struct Look {
    const char* fighter;
    const char* skin;
    const char* gloves;
    const char* hair;
    const char* beard;
    int height;
};
const Look kLooks[3] = {
    {kLW, "Skin Tan", "Gloves Red", "Hair Short", "NoHair", 172},
    {kMW, "Skin Dark", "Gloves Blue", "Hair Crew", "Beard", 185},
    {kHW, "Skin Olive", "Gloves Black", "Hair Buzz", "Beard Wood", 193},
};

class CreatorShellTest : public CreatorTest {
  protected:
    void dress() {
        for (const Look& l : kLooks) {
            setTag(l.fighter, "Skin_Name", std::string(l.skin));
            setTag(l.fighter, "Gloves_Name", std::string(l.gloves));
            setTag(l.fighter, "Hair_Name", std::string(l.hair));
            setTag(l.fighter, "Beard_Name", std::string(l.beard));
            setTag(l.fighter, "Height", l.height);
        }
    }
    // The preview body shows this fighter: skin, gloves, hair and beard, height, labels.
    void expectShown(const Look& l, int index) {
        SCOPED_TRACE(l.fighter);
        ASSERT_NE(shell().dummyFighter(), nullptr);
        EXPECT_EQ(shell().dummyFighter()->Name, l.fighter);
        EXPECT_EQ(bodyTexture("_DiffuseBase"), std::string("Skins/") + l.skin);
        EXPECT_EQ(glovesTexture(), std::string("Gloves/") + l.gloves);
        // The hair panel's load switches off every other head object, the eyes among them.
        std::vector<std::string> shown = {"Bip001 HeadNub", l.hair, l.beard};
        std::vector<std::string> onHead = shownHeadObjects();
        std::sort(shown.begin(), shown.end());
        std::sort(onHead.begin(), onHead.end());
        EXPECT_EQ(onHead, shown);
        EXPECT_FLOAT_EQ(previewScale(), static_cast<float>(l.height) / 182.5f * 15.0f);
        EXPECT_EQ(
            GameObject::Find("Canvas/Preview/Player1Name")->getComponent<engine::Text>()->text(),
            std::string(l.fighter) + " " + tag<std::string>(l.fighter, "Surname"));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shell().WeightImageList.at(i)->color(), i == index ? kWhite : kGrey) << i;
        EXPECT_TRUE(body().Lightweightbool == (index == 0) &&
                    body().MiddleweightBool == (index == 1) &&
                    body().HeavyweightBool == (index == 2));
        EXPECT_EQ(info().Fighter_File_Name, l.fighter);
        EXPECT_EQ(body().Fighter_File_Name, l.fighter);
        EXPECT_EQ(clothes().Fighter_File_Name, l.fighter);
        EXPECT_EQ(hair().Fighter_File_Name, l.fighter);
    }
};

TEST_F(CreatorShellTest, OpensOnTheLightweightAndLeavesTheSlotUnset) {
    firstRun();
    dress();
    open();
    expectShown(kLooks[0], 0);
    EXPECT_FALSE(Settings::HasKey("Current_Custom_Fighter"));
    EXPECT_EQ(
        GameObject::Find("Canvas/Preview/Player1Country")->getComponent<engine::Text>()->text(),
        "China");
    // The first run's record carries the style as "Boxing", and the preview shows it so.
    EXPECT_EQ(GameObject::Find("Canvas/Preview/Player1Style")->getComponent<engine::Text>()->text(),
              "Boxing");
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorShellTest, WeightButtonsSwitchTheEditedFighterAndItsPreview) {
    firstRun();
    dress();
    open();
    const char* buttons[3] = {"ShowLightWeight", "ShowMiddleWeight", "ShowHeavyWeight"};
    for (int i : {1, 2, 0, 2}) {
        click("Create_CustomizeCharacter", buttons[i]);
        EXPECT_EQ(slot(), i);
        expectShown(kLooks[i], i);
    }
    // The creator reopens on the slot picked last.
    open();
    expectShown(kLooks[2], 2);
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorShellTest, AMissingRecordIsWrittenAsTheCreatorDefaultAndShown) {
    firstRun();
    engine::SaveFiles::Delete("My_HW_Fighter.txt");
    open();
    click("Create_CustomizeCharacter", "ShowHeavyWeight");
    ASSERT_TRUE(engine::SaveFiles::Exists("My_HW_Fighter.txt"));
    EXPECT_EQ(tag<int>(kHW, "ColorEnum"), 14);
    EXPECT_EQ(tag<int>(kHW, "ColorEnum_Beard"), 14);
    EXPECT_FALSE(engine::SaveFiles::Exists(fighters::RecordKey(kHW, "Afro")));
    // The template's own values, not the first run's.
    EXPECT_EQ(tag<float>(kHW, "Health"), 2000.0f);
    EXPECT_EQ(tag<std::string>(kHW, "fightingStyle"), "BOXING");
    EXPECT_EQ(slot(), 2);
    // All four panels have reloaded the new fighter.
    EXPECT_EQ(info().Fighter_File_Name, kHW);
    EXPECT_EQ(
        GameObject::Find("Canvas/MainPage/PlayerNameText")->getComponent<engine::Text>()->text(),
        "Rookie Heavy");
    EXPECT_EQ(body().Fighter_File_Name, kHW);
    EXPECT_FLOAT_EQ(previewScale(), 195.0f / 182.5f * 15.0f);
    EXPECT_EQ(clothes().GlovesName, "Gloves Black");
    EXPECT_EQ(hair().Fighter_File_Name, kHW);
    EXPECT_EQ(headColour("Hair Buzz"), hairColour(14));
    EXPECT_TRUE(body().HeavyweightBool);
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorShellTest, WithoutAnyRecordTheOpeningWritesTheLightweightDefault) {
    open();
    ASSERT_TRUE(engine::SaveFiles::Exists("My_LW_Fighter.txt"));
    EXPECT_FALSE(engine::SaveFiles::Exists("My_MW_Fighter.txt"));
    EXPECT_EQ(tag<int>(kLW, "ColorEnum"), 14);
    EXPECT_EQ(shell().dummyFighter()->Name, kLW);
    EXPECT_TRUE(body().Lightweightbool);
}

TEST_F(CreatorShellTest, ASlotTheGameNeverStoresShowsNothingUntilAButtonPicksOne) {
    firstRun();
    Settings::SetInt("Current_Custom_Fighter", 5);
    open();
    EXPECT_EQ(shell().dummyFighter(), nullptr);
    EXPECT_EQ(info().Fighter_File_Name, "");
    EXPECT_FALSE(body().Lightweightbool || body().MiddleweightBool || body().HeavyweightBool);
    const std::string skinBefore = tag<std::string>(kLW, "Skin_Name");
    openLooks();
    click("Customize_Body", "SwitchSkin");
    click("Custom_Hairs_Beards", "Change_Hair_Color");
    scrollbar("Canvas/LooksPage/HeightSlider").setValue(0.9f);
    EXPECT_EQ(tag<std::string>(kLW, "Skin_Name"), skinBefore);
    EXPECT_EQ(errors(), "");
    // The weight buttons still work.
    click("Create_CustomizeCharacter", "ShowMiddleWeight");
    EXPECT_EQ(slot(), 1);
    EXPECT_EQ(shell().dummyFighter()->Name, kMW);
    EXPECT_EQ(body().Fighter_File_Name, kMW);
}

// --- names -------------------------------------------------------------------------------

struct NameCase {
    const char* typed;
    const char* kept;  // what the field and the panel keep
};
// Printed as the case's name in test listings and failures.
void PrintTo(const NameCase& c, std::ostream* os) { *os << "typed \"" << c.typed << "\""; }

class CreatorNameTest : public CreatorTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(CreatorNameTest, TheNameFieldKeepsAtMostTenUtf16Units) {
    firstRun();
    open();
    // The previous accepted text is "Bo"; the typed text follows it character by character.
    type("Canvas/MainPage/NameField", "Bo");
    engine::Input::queue().text(GetParam().typed);
    step();
    auto* field = GameObject::Find("Canvas/MainPage/NameField")->getComponent<engine::InputField>();
    EXPECT_EQ(field->text(), GetParam().kept);
    EXPECT_EQ(info().playerName(), GetParam().kept);
    clickAway();
    EXPECT_EQ(tag<std::string>(kLW, "ShownName"), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CreatorNameTest,
    ::testing::Values(NameCase{"ruceLeeABC", "BoruceLeeA"},  // the eleventh and on are refused
                      NameCase{"ruceLeeA", "BoruceLeeA"},    // exactly 10
                      NameCase{"王小明王小明王小明", "Bo王小明王小明王小"},  // CJK count 1 each
                      NameCase{"ABCDEFG\xF0\x9F\xA5\x8A", "BoABCDEFG"}),
                         testing_support::PrintedCaseName());    // an emoji counts 2

TEST_F(CreatorShellTest, NamesAreSavedAtTheEndOfTheEditWithoutRefreshingLabels) {
    firstRun();
    open();
    type("Canvas/MainPage/NameField", "Bruce");
    // Still editing: nothing saved yet.
    EXPECT_EQ(tag<std::string>(kLW, "ShownName"), "Rookie");
    clickAway();
    EXPECT_EQ(tag<std::string>(kLW, "ShownName"), "Bruce");
    type("Canvas/MainPage/SurnameField", "Lee\n");  // Return ends the edit too
    EXPECT_EQ(tag<std::string>(kLW, "Surname"), "Lee");
    auto text = [](const char* path) {
        return GameObject::Find(path)->getComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("Canvas/MainPage/PlayerNameText"), "Rookie Light");
    EXPECT_EQ(text("Canvas/MainPage/NameField/Placeholder"), "Rookie");
    // A reload shows them.
    click("Create_CustomizeCharacter", "ShowLightWeight");
    EXPECT_EQ(text("Canvas/MainPage/PlayerNameText"), "Bruce Lee");
    EXPECT_EQ(text("Canvas/MainPage/SurnameField/Placeholder"), "Lee");
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorShellTest, LeavingAnUntouchedNameFieldKeepsTheStoredName) {
    firstRun();
    open();
    clickObject("Canvas/MainPage/NameField");
    clickAway();
    clickObject("Canvas/MainPage/SurnameField");
    clickAway();
    EXPECT_EQ(tag<std::string>(kLW, "ShownName"), "Rookie");
    EXPECT_EQ(tag<std::string>(kLW, "Surname"), "Light");
}

TEST_F(CreatorShellTest, ANameTypedBeforeASwitchIsSavedIntoTheFighterItWasTypedFor) {
    firstRun();
    open();
    type("Canvas/MainPage/NameField", "Kai");
    // The press on the weight button ends the edit before the button's click switches.
    click("Create_CustomizeCharacter", "ShowMiddleWeight");
    EXPECT_EQ(tag<std::string>(kLW, "ShownName"), "Kai");
    EXPECT_EQ(tag<std::string>(kMW, "ShownName"), "Rookie");
}

// --- country -------------------------------------------------------------------------------

TEST_F(CreatorShellTest, TheCountryPickerWrapsAndStoresTheCountryAtOnce) {
    firstRun();
    open();
    const std::vector<std::string>& countries = info().Country_List;
    ASSERT_EQ(countries.size(), 21u);
    EXPECT_EQ(countries.front(), "China");
    EXPECT_EQ(countries.back(), "Sweden");
    EXPECT_EQ(info().swapCountryInt(), 0);

    click("PlayerInfoScript", "Country_Left_Swipe");  // left on the first: the last
    EXPECT_EQ(tag<std::string>(kLW, "CountryName"), "Sweden");
    auto* flag = GameObject::Find("Canvas/MainPage/CountryFlag")->getComponent<engine::Image>();
    EXPECT_EQ(flag->sprite(), engine::Resources::Load<engine::Sprite>("Flags/Sweden"));
    EXPECT_EQ(GameObject::Find("Canvas/MainPage/CountryName")->getComponent<engine::Text>()->text(),
              "Sweden");
    EXPECT_EQ(GameObject::Find("Canvas/MainPage/CountryText")->getComponent<engine::Text>()->text(),
              "Sweden");
    click("PlayerInfoScript", "Country_Right_Swipe");  // right on the last: the first
    EXPECT_EQ(tag<std::string>(kLW, "CountryName"), "China");
    click("PlayerInfoScript", "Country_Right_Swipe");
    EXPECT_EQ(tag<std::string>(kLW, "CountryName"), "Brazil");

    // Weight buttons rebuild the list without doubling it and find the fighter's country.
    for (int i = 0; i < 3; ++i) click("Create_CustomizeCharacter", "ShowLightWeight");
    EXPECT_EQ(info().Country_List.size(), 21u);
    EXPECT_EQ(info().swapCountryInt(), 1);
    click("Create_CustomizeCharacter", "ShowHeavyWeight");
    EXPECT_EQ(info().swapCountryInt(), 0);
    EXPECT_EQ(errors(), "");
}

// --- first opening and pages -----------------------------------------------------------------

TEST_F(CreatorShellTest, TheHighlightShowsOnlyOnTheFirstOpening) {
    firstRun();
    open();
    EXPECT_TRUE(info().ActivateBorderGO->activeSelf());
    EXPECT_EQ(Settings::GetInt("FirstTimeCustomiatzation"), 1);
    open();
    EXPECT_FALSE(info().ActivateBorderGO->activeSelf());
    // The progress reset clears the flag, so the next opening shows it again.
    Settings::DeleteAll();
    open();
    EXPECT_TRUE(info().ActivateBorderGO->activeSelf());
}

TEST_F(CreatorShellTest, TheLooksPageAndBack) {
    firstRun();
    open();
    GameObject* mainPage = GameObject::Find("Canvas/MainPage");
    engine::Transform* looksPage = GameObject::Find("Canvas")->transform()->find("LooksPage");
    auto* background = GameObject::Find("BackgroundCanvas/Background")->getComponent<engine::Image>();
    auto* looks = GameObject::Find("Canvas")->getComponent<fighters::PlayerLooks>();
    EXPECT_EQ(background->sprite(), looks->Main_Customize_Sprite.get());
    EXPECT_FALSE(looksPage->gameObject()->activeSelf());

    openLooks();
    EXPECT_FALSE(mainPage->activeSelf());
    EXPECT_TRUE(looksPage->gameObject()->activeSelf());
    EXPECT_EQ(background->sprite(), looks->Looks_Sprite.get());

    // Back_MainScene itself only swaps the background ...
    looks->Back_MainScene();
    EXPECT_EQ(background->sprite(), looks->Main_Customize_Sprite.get());
    EXPECT_TRUE(looksPage->gameObject()->activeSelf());
    // ... and the back button switches the pages with its own calls.
    click("PlayerLooks", "Back_MainScene");
    EXPECT_TRUE(mainPage->activeSelf());
    EXPECT_FALSE(looksPage->gameObject()->activeSelf());
}

}  // namespace
