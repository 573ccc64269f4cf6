// The store's pack panels and coach panel, driven through their buttons: browsing with
// wrap-around, the texts, paying with a balance equal to the price, refusals, and the
// content lists the panels refuse at load.
#include <gtest/gtest.h>

#include "economy/Abilities_Store.h"
#include "economy/BuyCoach.h"
#include "economy/PackPanel.h"
#include "platform/device/HostActivity.h"
#include "tests/economy/StoreFixture.h"

namespace store_tests {
namespace {

// The authored lists of the content pack (StorePacks), as the panels offer them.
constexpr int kAbilityPrices[] = {50, 90, 200, 450};
constexpr int kAbilityPacks[] = {5, 10, 25, 60};

class PackPanelTest : public StoreSceneTest {
  protected:
    void openAbilities(int gold) {
        Settings::SetInt("Gold", gold);
        open("Store");
        click("Canvas/Tabs/AbilitiesTab");
    }
    static constexpr const char* kPanel = "Canvas/AbillityPointss_GO/";
};

TEST_F(PackPanelTest, SwipesWrapAtBothEndsAndShowCountAndPrice) {
    openAbilities(0);
    // The texts keep the editor's until the first swipe.
    EXPECT_EQ(text(std::string(kPanel) + "Count"), "X");
    // Previous from pack 0 is the last pack; next from the last is pack 0.
    const int order[] = {3, 2, 1, 0};
    for (int i : order) {
        click(std::string(kPanel) + "Left");
        EXPECT_EQ(text(std::string(kPanel) + "Count"), "X" + std::to_string(kAbilityPacks[i]));
        EXPECT_EQ(text(std::string(kPanel) + "Price"), std::to_string(kAbilityPrices[i]));
    }
    click(std::string(kPanel) + "Left");
    EXPECT_EQ(text(std::string(kPanel) + "Count"), "X60");
    click(std::string(kPanel) + "Right");
    EXPECT_EQ(text(std::string(kPanel) + "Count"), "X5");
}

TEST_F(PackPanelTest, BuyingPaysTheShownPackAndCountsTheCounterAfresh) {
    struct Case {
        const char* what;
        int gold, held;  // gold and ability points before
        int swipes;      // presses of next before the buys
        int buys;
        int goldAfter, heldAfter;
        bool refused;
    };
    const Case cases[] = {
        {"exactly the price of pack 1", 90, 0, 1, 1, 0, 10, false},
        {"pack 0 twice", 200, 7, 0, 2, 100, 17, false},
        {"one short of pack 3", 449, 3, 3, 1, 449, 3, true},
        {"enough for one of two", 60, 0, 0, 2, 10, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Settings::SetInt("AbillityPoints", c.held);
        openAbilities(c.gold);
        for (int i = 0; i < c.swipes; ++i) click(std::string(kPanel) + "Right");
        engine::AudioSystem::clearPlayedSounds();
        for (int i = 0; i < c.buys; ++i) {
            // Someone else spends nothing in between, but the counter is read at each press.
            click(std::string(kPanel) + "Buy");
        }
        EXPECT_EQ(stored("Gold"), c.goldAfter);
        EXPECT_EQ(stored("AbillityPoints"), c.heldAfter);
        EXPECT_EQ(text("Canvas/Currencies/Gold"), std::to_string(c.goldAfter));
        EXPECT_EQ(text("Canvas/Counters/AbillityPoints"), std::to_string(c.heldAfter));
        if (c.refused) expectRefusal();
        EXPECT_EQ(soundsFrom("BeepSound").empty(), !c.refused);
    }
}

TEST_F(PackPanelTest, SilverPanelsPayInSilverAndLeaveGold) {
    Settings::SetInt("Gold", 5000);
    Settings::SetInt("Silver", 300);
    Settings::SetInt("TrainingTickets", 2);
    open("Store");
    click("Canvas/Tabs/TicketsTab");
    click("Canvas/Tickets_GO/Buy");  // pack 0: 3 tickets for 300 silver
    EXPECT_EQ(stored("Silver"), 0);
    EXPECT_EQ(stored("Gold"), 5000);
    EXPECT_EQ(stored("TrainingTickets"), 5);
    Settings::SetInt("Silver", 1000);
    click("Canvas/Tabs/BoostsTab");
    click("Canvas/Boosts_GO/Right");
    click("Canvas/Boosts_GO/Buy");  // pack 1: 5 boosts for 450 silver
    EXPECT_EQ(stored("Silver"), 550);
    EXPECT_EQ(stored("Boosts"), 5);
    EXPECT_EQ(text("Canvas/Counters/Boosts"), "5");
}

TEST(PackLists, WhatTheContentGotWrongIsRefusedWithAWarning) {
    struct Case {
        const char* what;
        std::vector<int> prices, packs;
        std::vector<int> pricesAfter, packsAfter;
        bool warned;
    };
    const Case cases[] = {
        {"as authored", {10, 20}, {1, 2}, {10, 20}, {1, 2}, false},
        {"more packs than prices", {10}, {1, 2, 3}, {10}, {1, 2, 3}, true},
        {"more prices than packs", {10, 20, 30}, {1}, {10}, {1}, true},
        {"a negative price", {10, -5, 30}, {1, 2, 3}, {10, 30}, {1, 3}, true},
        {"a negative pack", {10, 20}, {-1, 2}, {20}, {2}, true},
        {"empty", {}, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        std::vector<int> prices = c.prices, packs = c.packs;
        economy::packs::CheckLists("Test", prices, packs);
        EXPECT_EQ(prices, c.pricesAfter);
        EXPECT_EQ(packs, c.packsAfter);
        EXPECT_EQ(!log.lines(engine::LogLevel::Warning).empty(), c.warned);
    }
}

TEST_F(PackPanelTest, AnEmptyPanelShowsNothingAndBuysNothing) {
    open("Store");
    auto* panel = engine::GameObject::Find("Abilities_Store")->getComponent<economy::Abilities_Store>();
    panel->AbillityPoints_Prices.clear();
    Settings::SetInt("Gold", 1000);
    click("Canvas/Tabs/AbilitiesTab");
    click(std::string(kPanel) + "Left");
    click(std::string(kPanel) + "Buy");
    EXPECT_EQ(text(std::string(kPanel) + "Count"), "X");
    EXPECT_EQ(stored("Gold"), 1000);
    EXPECT_EQ(stored("AbillityPoints"), 0);
}

// --- the coach panel ---------------------------------------------------------------------

class CoachTest : public StoreSceneTest {
  protected:
    static economy::BuyCoach* coach() {
        return engine::GameObject::Find("BuyCoach")->getComponent<economy::BuyCoach>();
    }
};

TEST_F(CoachTest, ACoachCostsItsStylesSilverPriceInGoldAndIsKept) {
    // Coach 0 is the first style with a price in the Styles folder: BRAWLING, 1500.
    Settings::SetInt("Gold", 1500);
    Settings::SetInt("Silver", 9999);
    open("Store");
    click("Canvas/Tabs/CoachesTab");
    click("Canvas/Coaches_GO/Coach0/Offer");
    EXPECT_EQ(stored("Gold"), 0);
    EXPECT_EQ(stored("Silver"), 9999);
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("ALL_MY_COACHES.txt?tag=BRAWLING"), "BRAWLING");
    EXPECT_TRUE(log.contains("Save: BRAWLING"));
    EXPECT_FALSE(shown("Canvas/Coaches_GO/Coach0/Offer"));
    EXPECT_TRUE(shown("Canvas/Coaches_GO/Coach0/Owned"));

    // The next visit shows it owned; a second buy only beeps.
    Settings::SetInt("Gold", 100000);
    open("Store");
    click("Canvas/Tabs/CoachesTab");
    EXPECT_TRUE(shown("Canvas/Coaches_GO/Coach0/Owned"));
    EXPECT_FALSE(shown("Canvas/Coaches_GO/Coach0/Offer"));
    engine::AudioSystem::clearPlayedSounds();
    coach()->Buy_Coach_Store(0);
    EXPECT_EQ(stored("Gold"), 100000);
    EXPECT_EQ(soundsFrom("BeepSound"), std::vector<std::string>{"Beep"});
    EXPECT_FALSE(tipShown());
}

TEST_F(CoachTest, TooLittleGoldIsRefusedAndNothingIsStored) {
    Settings::SetInt("Gold", 1499);
    open("Store");
    click("Canvas/Tabs/CoachesTab");
    click("Canvas/Coaches_GO/Coach0/Offer");
    EXPECT_EQ(stored("Gold"), 1499);
    EXPECT_FALSE(engine::SaveFiles::Exists("ALL_MY_COACHES.txt"));
    expectRefusal();
    // An index no button passes is logged and buys nothing.
    coach()->Buy_Coach_Store(99);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no coach 99"));
}

}  // namespace
}  // namespace store_tests

namespace store_tests {
namespace {

// The store's adverts: an interstitial each time it opens, the gold video until adverts are
// switched off by its reward.
TEST_F(StoreSceneTest, TheGoldVideoLeavesOnceAdvertsAreOffButInterstitialsStay) {
    engine::HostActivity::setAdvertMode(engine::AdvertMode::Instant);
    Settings::SetInt("Gold", 500);
    Settings::SetInt("Silver", 200);
    open("Store");
    auto interstitials = [] {
        int n = 0;
        for (const auto& c : engine::HostActivity::calls()) n += c.method == "ShowInterstitialAd";
        return n;
    };
    EXPECT_EQ(interstitials(), 1);
    click("Canvas/MyRewardShop/AddGoldBtn");
    step();
    EXPECT_EQ(text("Canvas/Currencies/Gold"), "10500");
    EXPECT_EQ(text("Canvas/Currencies/Silver"), "10200");
    EXPECT_EQ(stored("NoCommercial"), 1);
    EXPECT_TRUE(shown("Canvas/ThankYouBorder"));
    open("Store");
    EXPECT_FALSE(shown("Canvas/MyRewardShop/AddGoldBtn"));
    EXPECT_TRUE(shown("Canvas/MyRewardShop/PrivacyBtn"));
    EXPECT_EQ(interstitials(), 2);
}

}  // namespace
}  // namespace store_tests
