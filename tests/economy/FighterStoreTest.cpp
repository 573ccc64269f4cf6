// The fighter store: the fighters on sale, the read-out, the gold buy with its strict
// comparison and tenth-value record, the video buy granting the fighter asked for, the
// sold-out state, and rewards that must not pay twice.
#include <gtest/gtest.h>

#include "economy/Store_Fighter.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "framework/NativeMsgReceiver.h"
#include "platform/core/Resources.h"
#include "platform/device/HostActivity.h"
#include "tests/economy/StoreFixture.h"

namespace store_tests {
namespace {

using fighters::FighterStats;

// Fixture for tests that drive the store scene through its buttons and read the result back from
// labels, settings and save records. sellOnly changes the loaded fighter assets and has to run
// before open, since the store builds its list from them. shop, onShow and forSale read the live
// component and need the scene open. Tests that loop over cases call TearDown and SetUp themselves
// to get a new scene for each case.
class FighterStoreTest : public StoreSceneTest {
  protected:
    void SetUp() override {
        StoreSceneTest::SetUp();
        // The mode is set through a static call, so it is put back here for each test; a test that
        // wants another mode sets it after this and before open.
        engine::HostActivity::setAdvertMode(engine::AdvertMode::Instant);
    }
    // Leaves only `names` for sale, in folder order.
    static void sellOnly(const std::vector<std::string>& names) {
        // The flag is written both ways: fighters missing from the names are withdrawn, not just
        // the named ones offered.
        for (FighterStats* t : engine::Resources::LoadAll<FighterStats>("Fighters"))
            t->Avaible_Store = std::find(names.begin(), names.end(), t->Name) != names.end();
    }
    static FighterStats* templateOf(const std::string& name) {
        // This is the shared asset, not a copy, so a price or attribute written through the
        // pointer before open is what the store shows and charges.
        return engine::Resources::Load<FighterStats>("Fighters/" + name);
    }
    static economy::Store_Fighter* shop() {
        return engine::GameObject::Find("Store_Fighter")->getComponent<economy::Store_Fighter>();
    }
    static std::string onShow() {
        // With nobody on show the handle is empty, and the placeholder makes a failed comparison
        // readable instead of reading through a null pointer.
        auto* s = shop()->Script_Prefab_Player1.raw();
        return s ? s->Name : "(none)";
    }
    static std::vector<std::string> forSale() {
        std::vector<std::string> out;
        for (const auto& t : shop()->AllAvaibleFighters) out.push_back(t->Name);
        return out;
    }
    static float recorded(const std::string& name, const char* tag) {
        return engine::SaveFiles::Load<float>(name + ".txt?tag=" + tag);
    }
    static constexpr const char* kCard = "Canvas/Offer/FighterCard/";
    // The store fighters of the content pack, as the folder lists them.
    std::vector<std::string> storeFighters() {
        // Only the flag is tested, not ownership, so a fighter already bought is still listed
        // here.
        std::vector<std::string> out;
        for (FighterStats* t : engine::Resources::LoadAll<FighterStats>("Fighters"))
            if (t->Avaible_Store) out.push_back(t->Name);
        return out;
    }
};

TEST_F(FighterStoreTest, TheStoreSellsTheUnownedStoreFightersAndShowsTheFirst) {
    std::vector<std::string> all = storeFighters();
    // Three are needed because the first is taken out below: at least two must stay on sale for
    // the first and the last to differ in the wrap check.
    ASSERT_GE(all.size(), 3u);
    // Ownership is added before open, so it is the store's own filter at load that has to drop
    // this fighter.
    fighters::FighterOwnership::Add(all[0]);
    open("FighterStore");
    std::vector<std::string> expected(all.begin() + 1, all.end());
    EXPECT_EQ(forSale(), expected);
    EXPECT_EQ(onShow(), all[1]);
    EXPECT_EQ(Settings::GetString("Player1"), all[1]);
    FighterStats* t = templateOf(all[1]);
    EXPECT_EQ(text(std::string(kCard) + "PlayerName"), t->ShownName + " " + t->Surname);
    EXPECT_EQ(text(std::string(kCard) + "StartPrice"), std::to_string(t->Price));
    EXPECT_EQ(text(std::string(kCard) + "EndPrice"), "视频获取");
    EXPECT_EQ(text(std::string(kCard) + "FightingStyle"), t->FightinStyle_String);
    // The holder stands as tall as the fighter.
    engine::GameObject* holder = engine::GameObject::Find("Stage/Player1GO");
    // Only y is worked out from the fighter's Height; x is compared with a fixed value.
    EXPECT_FLOAT_EQ(holder->transform()->localScale().y, t->Height * 0.16438356f);
    EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 30.0f);
    // Previous from the first wraps to the last.
    click("Canvas/Offer/SwipeLeft");
    EXPECT_EQ(onShow(), expected.back());
}

TEST_F(FighterStoreTest, TheGoldBuyNeedsMoreGoldThanThePriceAndRecordsATenth) {
    struct Case {
        const char* what;
        int gold;
        bool bought;
    };
    // The two sides of the strict comparison: 1000 gold for a price of 1000 is refused, 1001 is
    // accepted and leaves 1.
    const Case cases[] = {{"exactly the price", 1000, false},
                          {"one more than the price", 1001, true},
                          {"none", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first pass tears down the scene the test framework has just set up, and the last
        // SetUp is matched by the framework's own TearDown, so the calls stay paired.
        TearDown();
        SetUp();
        std::vector<std::string> all = storeFighters();
        FighterStats* t = templateOf(all[0]);
        t->Price = 1000;
        // The five values add up to 4000, the end strength on the card, and a tenth of that, 400,
        // is the start strength.
        t->Health = 1000, t->Power = 900, t->Speed = 800, t->Stamina = 700, t->Defense = 600;
        Settings::SetInt("Gold", c.gold);
        open("FighterStore");
        EXPECT_EQ(text(std::string(kCard) + "TotalEndStrength"), "4000");
        EXPECT_EQ(text(std::string(kCard) + "TotalStartStrength"), "400");
        // Emptied just before the click, because the sound check below compares the whole list and
        // expects the one purchase sound.
        engine::AudioSystem::clearPlayedSounds();
        click(std::string(kCard) + "BuyGold");
        EXPECT_EQ(fighters::FighterOwnership::Has(t->Name), c.bought);
        // A refused buy must leave no record behind, so ownership and the save file are checked as
        // a pair.
        EXPECT_EQ(engine::SaveFiles::Exists(t->Name + ".txt"), c.bought);
        if (c.bought) {
            EXPECT_EQ(stored("Gold"), 1);
            EXPECT_EQ(text("Canvas/Currencies/Gold"), "1");
            EXPECT_FLOAT_EQ(recorded(t->Name, "Health"), 100);
            EXPECT_FLOAT_EQ(recorded(t->Name, "Power"), 90);
            EXPECT_FLOAT_EQ(recorded(t->Name, "Speed"), 80);
            EXPECT_FLOAT_EQ(recorded(t->Name, "Stamina"), 70);
            EXPECT_FLOAT_EQ(recorded(t->Name, "Defense"), 60);
            EXPECT_EQ(Settings::GetString("Current_Career_Fighter"), t->Name);
            EXPECT_EQ(soundsFrom("Store_Fighter"), std::vector<std::string>{"Success"});
        } else {
            EXPECT_EQ(stored("Gold"), c.gold);
            expectRefusal();
        }
    }
}

TEST_F(FighterStoreTest, AfterAPurchaseTheStoreShowsTheFighterBeforeIt) {
    struct Case {
        int bought;  // index of the five on sale
        int shownAfter;  // index in the original five
    };
    // The fighter shown next stands two places before the bought one, or is the last one left when
    // that falls below zero: buying 2 shows 0 and buying 4 shows 2, while buying 1 or 0 shows 4.
    const Case cases[] = {{2, 0}, {1, 4}, {0, 4}, {4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bought index " + std::to_string(c.bought));
        TearDown();
        SetUp();
        std::vector<std::string> five = storeFighters();
        five.resize(5);
        sellOnly(five);
        Settings::SetInt("Gold", 1000000);
        open("FighterStore");
        // The store opens on index 0 and each swipe moves one place, so the number of swipes
        // equals the index to buy.
        for (int i = 0; i < c.bought; ++i) click("Canvas/Offer/SwipeRight");
        ASSERT_EQ(onShow(), five[static_cast<size_t>(c.bought)]);
        click(std::string(kCard) + "BuyGold");
        EXPECT_EQ(forSale().size(), 4u);
        // The expected name comes from the original five, so it does not depend on how the indices
        // shift once the list has shrunk to four.
        EXPECT_EQ(onShow(), five[static_cast<size_t>(c.shownAfter)]);
    }
}

TEST_F(FighterStoreTest, TheVideoGrantsTheFighterAskedForWithFullValues) {
    std::vector<std::string> three = storeFighters();
    three.resize(3);
    sellOnly(three);
    // Replaces the Instant mode from SetUp: the reward now comes after the advert's running time,
    // which leaves room to swipe in between.
    engine::HostActivity::setAdvertMode(engine::AdvertMode::Watch);
    open("FighterStore");
    click(std::string(kCard) + "BuyVideo");  // asked for three[0]
    EXPECT_EQ(engine::HostActivity::calls().back().method, "ShowRewardedVideoAd");
    EXPECT_EQ(engine::HostActivity::calls().back().args, std::vector<std::string>{"1002"});
    // The player swipes on while the advert plays; nothing is granted yet.
    click("Canvas/Offer/SwipeRight");
    EXPECT_EQ(onShow(), three[1]);
    EXPECT_FALSE(fighters::FighterOwnership::Has(three[0]));
    // The advert's length in frames at 60 a second, with five more as a margin for the callback to
    // be handled.
    step(static_cast<int>(engine::HostActivity::kAdvertSeconds * 60) + 5);
    EXPECT_TRUE(fighters::FighterOwnership::Has(three[0]));
    EXPECT_FALSE(fighters::FighterOwnership::Has(three[1]));
    FighterStats* t = templateOf(three[0]);
    // Unlike the gold buy, which records a tenth, the video writes the template's values
    // unreduced.
    EXPECT_FLOAT_EQ(recorded(three[0], "Health"), t->Health);
    EXPECT_FLOAT_EQ(recorded(three[0], "Defense"), t->Defense);
    EXPECT_EQ(stored("Gold"), 0);
    EXPECT_EQ(forSale(), (std::vector<std::string>{three[1], three[2]}));

    // The same callback a second time pays nothing.
    engine::GameObject::Find("Game Framework")
        ->sendMessage("OnRewardedVideoAdSuccess", engine::MethodArg(std::string("1002")));
    step();
    EXPECT_EQ(forSale(), (std::vector<std::string>{three[1], three[2]}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Reward 1002 arrived without a request"));
}

TEST_F(FighterStoreTest, NoVideoRewardWithoutTheSdksCallback) {
    struct Case {
        const char* what;
        engine::AdvertMode mode;
    };
    const Case cases[] = {{"no fill", engine::AdvertMode::NoFill},
                          {"the call fails", engine::AdvertMode::Fail}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        engine::HostActivity::setAdvertMode(c.mode);
        open("FighterStore");
        const std::vector<std::string> before = forSale();
        click(std::string(kCard) + "BuyVideo");
        // Ten seconds of frames, so a reward that came late would still be caught by the checks
        // below.
        step(600);
        EXPECT_EQ(forSale(), before);
        EXPECT_TRUE(engine::HostActivity::delivered().empty());
    }
    // Checked after the loop because the message belongs to the last case, where the call itself
    // fails.
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "的方法【ShowRewardedVideoAd】时发生错误"));
}

TEST_F(FighterStoreTest, WithNothingForSaleTheStoreShowsItIsSoldOut) {
    // Sold out at load.
    for (const std::string& name : storeFighters()) fighters::FighterOwnership::Add(name);
    open("FighterStore");
    EXPECT_TRUE(shown("Canvas/SoldOut"));
    EXPECT_FALSE(shown("Canvas/Offer"));
    // Called on the component itself, since the buttons sit under the hidden offer panel. Each
    // call has to cope with an empty list and log no error.
    shop()->SwipeLeft();
    shop()->BuyFighter(0);
    shop()->VideoGetFinalCC();
    step();
    EXPECT_EQ(log.lines(engine::LogLevel::Error), std::vector<std::string>{});

    // Sold out after the last purchase.
    TearDown();
    SetUp();
    std::vector<std::string> one = storeFighters();
    one.resize(1);
    sellOnly(one);
    Settings::SetInt("Gold", 1000000);
    open("FighterStore");
    // Shows that the panel is off while one fighter is left, so its appearance below is the work
    // of the purchase.
    EXPECT_FALSE(shown("Canvas/SoldOut"));
    click(std::string(kCard) + "BuyGold");
    EXPECT_TRUE(fighters::FighterOwnership::Has(one[0]));
    EXPECT_TRUE(shown("Canvas/SoldOut"));
    EXPECT_FALSE(shown("Canvas/Offer"));
}

}  // namespace
}  // namespace store_tests
