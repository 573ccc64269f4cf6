// The creator's body panel: skin, normal map, tattoo, weight and height, shown on the preview
// body and written into the record at once.
#include "tests/fighters/CreatorFixture.h"
#include "tests/support/CaseNames.h"

using namespace creator_tests;

namespace {

constexpr const char* kWeightBar = "Canvas/LooksPage/WeightSlider";
constexpr const char* kHeightBar = "Canvas/LooksPage/HeightSlider";
const char* const kSlotButtons[3] = {"ShowLightWeight", "ShowMiddleWeight", "ShowHeavyWeight"};
const char* const kSlotFighters[3] = {kLW, kMW, kHW};

class CreatorBodyTest : public CreatorTest {
  protected:
    // Opens the creator on a slot with the looks page shown.
    void openOn(int slot) {
        firstRun();
        open();
        click("Create_CustomizeCharacter", kSlotButtons[slot]);
        openLooks();
    }
    float bodyBlend(int index) const { return previewRenderer("Mesh")->GetBlendShapeWeight(index); }
    float shortsBlend(int index) const {
        return previewRenderer("Shorts")->GetBlendShapeWeight(index);
    }
};

TEST_F(CreatorBodyTest, TheLoadShowsTheRecordsBody) {
    firstRun();
    setTag(kLW, "Skin_Name", std::string("Skin Brown"));
    setTag(kLW, "NormalMap_Name", std::string("Body normal 2"));
    setTag(kLW, "Tattoo_Name", std::string("Tattoo Dragon"));
    setTag(kLW, "Fat", 12.0f);
    setTag(kLW, "Afro", 33.0f);
    setTag(kLW, "Chinese", 44.0f);
    setTag(kLW, "Height", 170);
    open();
    EXPECT_EQ(bodyTexture("_DiffuseBase"), "Skins/Skin Brown");
    EXPECT_EQ(bodyTexture("_NormalMap"), "Normalmap/Body normal 2");
    EXPECT_EQ(bodyTexture("_Spec"), "ShineMaps/Spec");
    EXPECT_EQ(bodyTexture("_Overlay_copy"), "Tattoos/Tattoo Dragon");
    EXPECT_FLOAT_EQ(bodyBlend(2), 12);
    EXPECT_FLOAT_EQ(bodyBlend(3), 0);
    EXPECT_FLOAT_EQ(bodyBlend(5), 33);
    EXPECT_FLOAT_EQ(bodyBlend(6), 44);
    EXPECT_NEAR(previewScale(), 13.97f, 0.01f);
    EXPECT_FLOAT_EQ(previewScale(), 170.0f / 182.5f * 15.0f);
    EXPECT_EQ(body().NormalMapName, "Body normal 2");
    EXPECT_EQ(errors(), "");
}

// --- weight and height ----------------------------------------------------------------------

struct WeightCase {
    int slot;
    float value;
    float fat;
    float muscle;
    const char* normalMap;  // after the change; null: the muscle side leaves it as it was
};
// Printed as the case's name in test listings and failures.
void PrintTo(const WeightCase& c, std::ostream* os) { *os << "slot " << c.slot << " at " << c.value; }

class CreatorWeightTest : public CreatorBodyTest,
                          public ::testing::WithParamInterface<WeightCase> {};

TEST_P(CreatorWeightTest, TheWeightSliderIsCappedByTheClass) {
    const WeightCase& c = GetParam();
    openOn(c.slot);
    engine::Scrollbar& bar = scrollbar(kWeightBar);
    const std::string normalBefore = bodyTexture("_NormalMap");
    bar.SetValueWithoutNotify(c.value);
    body().Body_Weight();  // reads the scrollbar
    const char* fighter = kSlotFighters[c.slot];
    EXPECT_FLOAT_EQ(tag<float>(fighter, "Fat"), c.fat);
    EXPECT_FLOAT_EQ(tag<float>(fighter, "Muscle"), c.muscle);
    EXPECT_FLOAT_EQ(bodyBlend(2), c.fat);
    EXPECT_FLOAT_EQ(bodyBlend(3), c.muscle);
    EXPECT_FLOAT_EQ(shortsBlend(0), c.fat);
    EXPECT_FLOAT_EQ(shortsBlend(1), c.muscle);
    EXPECT_EQ(bodyTexture("_NormalMap"), c.normalMap ? std::string(c.normalMap) : normalBefore);
    // The fat side never writes the normal map it shows.
    EXPECT_EQ(tag<std::string>(fighter, "NormalMap_Name"), "Body normal 1");

    // The change event's value does the same.
    bar.setValue(c.value == 0.5f ? 0.75f : 0.5f);
    bar.setValue(c.value);
    EXPECT_FLOAT_EQ(tag<float>(fighter, "Fat"), c.fat);
    EXPECT_FLOAT_EQ(tag<float>(fighter, "Muscle"), c.muscle);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, CreatorWeightTest,
    ::testing::Values(WeightCase{0, 0.0f, 25, 0, "Normalmap/Body normal 1"},
                      WeightCase{1, 0.0f, 50, 0, "Normalmap/Body normal 1"},
                      WeightCase{2, 0.0f, 100, 0, "Normalmap/Body normal 3"},
                      WeightCase{2, 0.2f, 60, 0, "Normalmap/Body normal 3"},
                      WeightCase{2, 0.25f, 50, 0, "Normalmap/Body normal 1"},
                      WeightCase{0, 0.4f, 20, 0, "Normalmap/Body normal 1"},
                      WeightCase{0, 0.5f, 0, 0, nullptr}, WeightCase{1, 0.5f, 0, 0, nullptr},
                      WeightCase{0, 0.6f, 0, 20, nullptr}, WeightCase{0, 1.0f, 0, 25, nullptr},
                      WeightCase{1, 0.7f, 0, 40, nullptr}, WeightCase{1, 0.8f, 0, 50, nullptr},
                      WeightCase{1, 1.0f, 0, 50, nullptr}, WeightCase{2, 1.0f, 0, 100, nullptr}),
                         testing_support::PrintedCaseName());

struct HeightCase {
    int slot;
    float value;
    float cm;
    int written;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const HeightCase& c, std::ostream* os) { *os << "slot " << c.slot << " at " << c.value; }

class CreatorHeightTest : public CreatorBodyTest,
                          public ::testing::WithParamInterface<HeightCase> {};

TEST_P(CreatorHeightTest, TheHeightSliderSpansTheClassesRange) {
    const HeightCase& c = GetParam();
    openOn(c.slot);
    engine::Scrollbar& bar = scrollbar(kHeightBar);
    bar.SetValueWithoutNotify(c.value);
    body().Body_Height();
    EXPECT_FLOAT_EQ(body().cm_height2, c.cm);
    EXPECT_FLOAT_EQ(previewScale(), c.cm / 182.5f * 15.0f);
    EXPECT_EQ(tag<int>(kSlotFighters[c.slot], "Height"), c.written);
    bar.setValue(c.value == 0.5f ? 0.75f : 0.5f);
    bar.setValue(c.value);
    EXPECT_EQ(tag<int>(kSlotFighters[c.slot], "Height"), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, CreatorHeightTest,
    ::testing::Values(HeightCase{0, 0.0f, 195, 195}, HeightCase{0, 1.0f, 170, 170},
                      HeightCase{0, 0.3f, 187.5f, 187}, HeightCase{1, 1.0f, 180, 180},
                      HeightCase{1, 0.5f, 187.5f, 187}, HeightCase{2, 1.0f, 185, 185},
                      HeightCase{2, 0.5f, 190, 190}),
                         testing_support::PrintedCaseName());

TEST_F(CreatorBodyTest, SlidersWriteFromWhereTheyStandNotFromTheLoadedFighter) {
    firstRun();
    setTag(kLW, "Fat", 12.0f);
    setTag(kLW, "Height", 172);
    open();
    openLooks();
    engine::Scrollbar& weight = scrollbar(kWeightBar);
    engine::Scrollbar& height = scrollbar(kHeightBar);
    // The load does not move the sliders to the record's values.
    EXPECT_FLOAT_EQ(weight.value(), 0.5f);
    EXPECT_FLOAT_EQ(height.value(), 0.5f);

    drag(kWeightBar, 0.5f, 0.9f);
    drag(kHeightBar, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(tag<float>(kLW, "Muscle"), 25);  // capped for the lightweight
    EXPECT_EQ(tag<int>(kLW, "Height"), 170);

    // The middleweight loads its own body; the sliders stay where the lightweight left them.
    click("Create_CustomizeCharacter", "ShowMiddleWeight");
    EXPECT_FLOAT_EQ(bodyBlend(3), 0);
    EXPECT_NEAR(weight.value(), 0.9f, 0.01f);
    EXPECT_FLOAT_EQ(height.value(), 1.0f);
    EXPECT_FLOAT_EQ(tag<float>(kMW, "Muscle"), 0);
    EXPECT_EQ(tag<int>(kMW, "Height"), 187);

    // A small nudge writes the middleweight from those stale positions.
    drag(kWeightBar, 0.9f, 0.7f);
    EXPECT_FLOAT_EQ(tag<float>(kMW, "Muscle"), (weight.value() - 0.5f) * 200.0f);
    EXPECT_NEAR(tag<float>(kMW, "Muscle"), 40, 0.5f);
    drag(kHeightBar, 1.0f, 0.98f);
    EXPECT_EQ(tag<int>(kMW, "Height"), static_cast<int>(195.0f - 15.0f * height.value()));
    EXPECT_EQ(tag<int>(kMW, "Height"), 180);
    EXPECT_EQ(tag<int>(kLW, "Height"), 170);
    EXPECT_EQ(errors(), "");
}

// --- skin, normal map, tattoo -----------------------------------------------------------

TEST_F(CreatorBodyTest, TheFirstSkinPressShowsTheSecondSkinWhateverTheFighterWears) {
    firstRun();
    setTag(kLW, "Skin_Name", std::string("Skin Olive"));  // the fourth skin offered
    open();
    openLooks();
    ASSERT_EQ(body().AvaibleSkins.size(), 9u);  // the skins free from the start
    EXPECT_EQ(body().AvaibleSkins.at(1), "Skin Pale");
    click("Customize_Body", "SwitchSkin");
    EXPECT_EQ(bodyTexture("_DiffuseBase"), "Skins/Skin Pale");
    EXPECT_EQ(tag<std::string>(kLW, "Skin_Name"), "Skin Pale");
    click("Customize_Body", "SwitchSkin");
    EXPECT_EQ(tag<std::string>(kLW, "Skin_Name"), "Skin Tan");
    // The skin's face blends go with it, into the record and onto the body.
    EXPECT_FLOAT_EQ(tag<float>(kLW, "Afro"), 10);
    EXPECT_FLOAT_EQ(tag<float>(kLW, "Chinese"), 5);
    EXPECT_FLOAT_EQ(bodyBlend(5), 10);
    EXPECT_FLOAT_EQ(bodyBlend(6), 5);
    // The counter wraps after the last free skin; roster-only skins are never offered.
    for (int i = 0; i < 7; ++i) click("Customize_Body", "SwitchSkin");
    EXPECT_EQ(tag<std::string>(kLW, "Skin_Name"), "Skin Fair");
    // Back from another slot the skin counter goes on where it was.
    click("Create_CustomizeCharacter", "ShowHeavyWeight");
    click("Customize_Body", "SwitchSkin");
    EXPECT_EQ(tag<std::string>(kHW, "Skin_Name"), "Skin Pale");
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorBodyTest, TheWeightSliderRestoresTheNormalMapOfTheLastLoad) {
    openOn(0);
    click("Customize_Body", "Switch_Body_Normal");
    EXPECT_EQ(bodyTexture("_NormalMap"), "Normalmap/Body normal 2");
    EXPECT_EQ(tag<std::string>(kLW, "NormalMap_Name"), "Body normal 2");
    scrollbar(kWeightBar).setValue(0.3f);
    EXPECT_EQ(bodyTexture("_NormalMap"), "Normalmap/Body normal 1");
    EXPECT_EQ(tag<std::string>(kLW, "NormalMap_Name"), "Body normal 2");
    // Two normal maps are offered; the next press wraps to the first.
    click("Customize_Body", "Switch_Body_Normal");
    EXPECT_EQ(tag<std::string>(kLW, "NormalMap_Name"), "Body normal 1");
}

TEST_F(CreatorBodyTest, TattoosOfferedAreTheFreeOnesAndThoseBoughtUnderTheirName) {
    firstRun();
    engine::SaveFiles::Save("ALL_MY_TATTOO.txt?tag=Tattoo Tribal", std::string("Tattoo Tribal"));
    engine::SaveFiles::Save("ALL_MY_TATTOO.txt?tag=Tattoo Dragon", std::string("Tattoo Dragon"));
    engine::SaveFiles::Save("ALL_MY_TATTOO.txt?tag=Tattoo Koi", std::string("Koi"));
    engine::SaveFiles::Save("ALL_MY_TATTOO.txt?tag=Tattoo Sleeve", 1);
    open();
    openLooks();
    EXPECT_EQ(body().AvaibleTattoos,
              (std::vector<std::string>{"", "Tattoo Tribal", "Tattoo Tribal", "Tattoo Dragon"}));
    const std::string expected[] = {"Tattoo Tribal", "Tattoo Tribal", "Tattoo Dragon", ""};
    for (const std::string& name : expected) {
        click("Customize_Body", "Change_Tattoos");
        EXPECT_EQ(tag<std::string>(kLW, "Tattoo_Name"), name);
        EXPECT_EQ(bodyTexture("_Overlay_copy"), name.empty() ? "" : "Tattoos/" + name);
    }
    EXPECT_EQ(errors(), "");
}

}  // namespace
