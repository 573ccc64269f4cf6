// The creator's clothes and hair panels: gloves, shorts, hair, beard and their colours, shown
// on the preview body and written into the record at once.
#include <algorithm>

#include "tests/fighters/CreatorFixture.h"

using namespace creator_tests;
using engine::Color;
using Names = std::vector<std::string>;

namespace {

class CreatorClothesHairTest : public CreatorTest {
  protected:
    void openLooksOnLightweight() {
        open();
        openLooks();
    }
    engine::SkinnedMeshRenderer& shorts() const { return *previewRenderer("Shorts"); }
    // Switched-on head objects, the head bone's own nub left out.
    Names shown() const {
        Names out = shownHeadObjects();
        std::erase(out, "Bip001 HeadNub");
        return out;
    }
};

TEST_F(CreatorClothesHairTest, OnlyFreeAndBoughtItemsAreOffered) {
    firstRun();
    engine::SaveFiles::Save("ALL_MY_GLOVES.txt?tag=Gloves White", std::string("Gloves White"));
    engine::SaveFiles::Save("ALL_MY_GLOVES.txt?tag=Gloves Black", std::string("Gloves Black"));
    engine::SaveFiles::Save("ALL_MY_SHORTS.txt?tag=Shorts Camo", std::string("Shorts Camo"));
    engine::SaveFiles::Save("ALL_MY_HAIRS.txt?tag=Hair Mohawk", std::string("Hair Mohawk"));
    engine::SaveFiles::Save("ALL_MY_HAIRS.txt?tag=NoHair", std::string("NoHair"));
    engine::SaveFiles::Save("ALL_MY_HAIRS.txt?tag=Beard", std::string("Beard"));
    openLooksOnLightweight();
    // An owned pair of gloves that is also free is offered twice, right after itself.
    EXPECT_EQ(clothes().AvaibleGloves_String_list,
              (Names{"Gloves Black", "Gloves Black", "Gloves Red", "Gloves Blue", "Gloves White"}));
    const auto info = log.lines(engine::LogLevel::Info);
    EXPECT_EQ(std::count(info.begin(), info.end(), "Yeh"), 2);
    EXPECT_EQ(clothes().Avaible_Shorts_String,
              (Names{"NoShorts", "Shorts Black", "Shorts Red", "Shorts Blue", "Shorts Camo"}));
    EXPECT_EQ(hair().Avaible_Hairs,
              (Names{"NoHair", "Hair Buzz", "Hair Short", "Hair Crew", "Hair Mohawk"}));
    // Beards come only from the free set.
    EXPECT_EQ(hair().Avaible_Beards,
              (Names{"NoHair", "Beard", "Beard 2", "Beard Wood", "BeardGar"}));

    // The gloves counter starts at the last place of the worn gloves.
    EXPECT_EQ(clothes().Gloves_Counter, 1);
    for (const char* expected :
         {"Gloves Red", "Gloves Blue", "Gloves White", "Gloves Black", "Gloves Black"}) {
        click("Custom_Clothes", "Gloves_Change");
        EXPECT_EQ(tag<std::string>(kLW, "Gloves_Name"), expected);
        EXPECT_EQ(glovesTexture(), std::string("Gloves/") + expected);
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorClothesHairTest, NoShortsIsTheFirstEntryAndSwitchesTheShortsOff) {
    firstRun();
    openLooksOnLightweight();
    EXPECT_EQ(clothes().ShortsCounter, 1);  // "Shorts Black"
    EXPECT_TRUE(shorts().enabled());
    for (const char* expected : {"Shorts Red", "Shorts Blue"}) {
        click("Custom_Clothes", "Shorts_Change");
        EXPECT_EQ(tag<std::string>(kLW, "Shorts_Name"), expected);
        EXPECT_EQ(shortsTexture(), std::string("Shorts/") + expected);
        EXPECT_TRUE(shorts().enabled());
    }
    // Wrapping to entry 0 switches the shorts off and writes the first offered name.
    click("Custom_Clothes", "Shorts_Change");
    EXPECT_FALSE(shorts().enabled());
    EXPECT_EQ(tag<std::string>(kLW, "Shorts_Name"), "NoShorts");
    // "PantsBool" is not the clothes panel's to write.
    EXPECT_FALSE(tag<bool>(kLW, "PantsBool"));

    // Reloaded with "NoShorts", the shorts are off.
    open();
    EXPECT_EQ(clothes().ShortsCounter, 0);
    EXPECT_FALSE(shorts().enabled());
    openLooks();
    click("Custom_Clothes", "Shorts_Change");
    EXPECT_TRUE(shorts().enabled());
    EXPECT_EQ(shortsTexture(), "Shorts/Shorts Black");
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorClothesHairTest, ShortsNotOfferedLeaveTheCounterWhereItWas) {
    firstRun();
    setTag(kMW, "Shorts_Name", std::string("Shorts Royal"));  // a career gift, never offered
    openLooksOnLightweight();
    click("Custom_Clothes", "Shorts_Change");  // Shorts Red, entry 2
    click("Create_CustomizeCharacter", "ShowMiddleWeight");
    EXPECT_EQ(clothes().ShortsCounter, 2);
    EXPECT_TRUE(shorts().enabled());
    EXPECT_EQ(shortsTexture(), "Shorts/Shorts Royal");
    click("Custom_Clothes", "Shorts_Change");
    EXPECT_EQ(tag<std::string>(kMW, "Shorts_Name"), "Shorts Blue");
    // The gloves counter follows the loaded gloves on every switch.
    click("Custom_Clothes", "Gloves_Change");
    EXPECT_EQ(tag<std::string>(kMW, "Gloves_Name"), "Gloves Red");
    click("Create_CustomizeCharacter", "ShowLightWeight");
    EXPECT_EQ(clothes().Gloves_Counter, 0);
}

TEST_F(CreatorClothesHairTest, TheHairColourButtonCyclesFromOneAndColoursHairAndBeard) {
    firstRun();
    setTag(kLW, "Beard_Name", std::string("Beard Wood"));
    openLooksOnLightweight();
    ASSERT_EQ(tag<int>(kLW, "ColorEnum"), 6);
    EXPECT_EQ(headColour("Hair Buzz"), hairColour(6));
    for (int press = 1; press <= 15; ++press) {
        click("Custom_Hairs_Beards", "Change_Hair_Color");
        const int code = press % 15;  // 1, 2, ..., 14, then 0
        EXPECT_EQ(tag<int>(kLW, "ColorEnum"), code) << press;
        EXPECT_EQ(headColour("Hair Buzz"), hairColour(code)) << press;
        EXPECT_EQ(headColour("Beard Wood"), hairColour(code)) << press;
    }
    // The beard's own tag is untouched by the hair colour.
    EXPECT_EQ(tag<int>(kLW, "ColorEnum_Beard"), 6);

    // The beard colour button colours only the beard and writes only its own tag.
    click("Custom_Hairs_Beards", "Change_Beard_Color");
    EXPECT_EQ(tag<int>(kLW, "ColorEnum_Beard"), 1);
    EXPECT_EQ(tag<int>(kLW, "ColorEnum"), 0);
    EXPECT_EQ(headColour("Beard Wood"), hairColour(1));
    EXPECT_EQ(headColour("Hair Buzz"), hairColour(0));

    // The colour counters go on across a switch; they are not read from the record.
    click("Create_CustomizeCharacter", "ShowHeavyWeight");
    click("Custom_Hairs_Beards", "Change_Hair_Color");
    EXPECT_EQ(tag<int>(kHW, "ColorEnum"), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorClothesHairTest, AReloadedSkinnedBeardShowsItsTagButANewBeardTakesTheHairColour) {
    firstRun();
    for (const char* fighter : {kLW, kMW}) {
        setTag(fighter, "ColorEnum", 3);
        setTag(fighter, "ColorEnum_Beard", 9);
    }
    setTag(kLW, "Beard_Name", std::string("Beard Wood"));  // skinned
    setTag(kMW, "Beard_Name", std::string("Beard"));       // plain
    openLooksOnLightweight();
    EXPECT_EQ(headColour("Beard Wood"), hairColour(9));
    EXPECT_EQ(headColour("Hair Buzz"), hairColour(3));
    // A plain beard keeps the colour it was dressed in, the hair colour.
    click("Create_CustomizeCharacter", "ShowMiddleWeight");
    EXPECT_EQ(headColour("Beard"), hairColour(3));
    // The beard button's beard takes "ColorEnum", whatever "ColorEnum_Beard" says.
    click("Create_CustomizeCharacter", "ShowLightWeight");
    for (int i = 0; i < 3; ++i) click("Custom_Hairs_Beards", "ChangeBeard");  // to Beard Wood
    EXPECT_EQ(tag<std::string>(kLW, "Beard_Name"), "Beard Wood");
    EXPECT_EQ(headColour("Beard Wood"), hairColour(3));
    EXPECT_EQ(tag<int>(kLW, "ColorEnum_Beard"), 9);
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorClothesHairTest, NoHairIsBothAHairAndABeard) {
    firstRun();
    openLooksOnLightweight();
    // The eyes are no beard and no head nub, so they count among the hair objects and go off
    // with them.
    const auto& hairs = hair().AllHairs;
    EXPECT_TRUE(std::any_of(hairs.begin(), hairs.end(),
                            [](const auto& h) { return h->name() == "NotDestroy"; }));
    EXPECT_EQ(shown(), (Names{"NoHair", "Hair Buzz"}));

    // Changing the hair switches "NoHair" off although it is the current beard.
    click("Custom_Hairs_Beards", "ChangeHairs");
    EXPECT_EQ(tag<std::string>(kLW, "Hair_Name"), "Hair Buzz");
    click("Custom_Hairs_Beards", "ChangeHairs");
    EXPECT_EQ(tag<std::string>(kLW, "Hair_Name"), "Hair Short");
    EXPECT_EQ(shown(), (Names{"Hair Short"}));
    EXPECT_EQ(tag<std::string>(kLW, "Beard_Name"), "NoHair");

    // ... and changing the beard switches it off although it is the current hair.
    click("Custom_Hairs_Beards", "ChangeHairs");
    click("Custom_Hairs_Beards", "ChangeHairs");  // wraps to "NoHair"
    EXPECT_EQ(tag<std::string>(kLW, "Hair_Name"), "NoHair");
    EXPECT_EQ(shown(), (Names{"NoHair"}));
    click("Custom_Hairs_Beards", "ChangeBeard");
    EXPECT_EQ(tag<std::string>(kLW, "Beard_Name"), "Beard");
    EXPECT_EQ(shown(), (Names{"Beard"}));
    EXPECT_EQ(headColour("Beard"), hairColour(6));

    // The hair counter goes on from its place on the next fighter.
    click("Create_CustomizeCharacter", "ShowMiddleWeight");
    click("Custom_Hairs_Beards", "ChangeHairs");
    EXPECT_EQ(tag<std::string>(kMW, "Hair_Name"), "Hair Buzz");
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorClothesHairTest, WithoutABeardObjectTheBeardColourIsWrittenAndNothingRecoloured) {
    firstRun();
    setTag(kLW, "Beard_Name", std::string("Goatee"));  // no such object on the body
    openLooksOnLightweight();
    EXPECT_EQ(hair().Find_Beard.get(), nullptr);
    EXPECT_EQ(shown(), (Names{"Hair Buzz"}));
    click("Custom_Hairs_Beards", "Change_Beard_Color");
    EXPECT_EQ(tag<int>(kLW, "ColorEnum_Beard"), 1);
    EXPECT_EQ(errors(), "");
}

}  // namespace
