// The four cosmetic stores: what they put on sale, the price texts and the currency of an
// item, the purchase written to the ownership list, the sold-out state, the previews, and
// ownership files and prices the stores must not trust.
#include <gtest/gtest.h>

#include "economy/Gloves_Store.h"
#include "economy/Hair_Store.h"
#include "economy/Shorts_Store.h"
#include "economy/Tattoo_Store.h"
#include "fighters/SkinScript.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tests/economy/StoreFixture.h"

namespace store_tests {
namespace {

using economy::cosmetics::ItemList;

std::vector<std::string> names(const ItemList& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item ? item->NameString : "(null)");
    return out;
}

template <class T>
T* store(const char* object) {
    return engine::GameObject::Find(object)->getComponent<T>();
}

fighters::SkinScript* item(const std::string& path) {
    return engine::Resources::Load<fighters::SkinScript>(path);
}

class CosmeticTest : public StoreSceneTest {};

TEST_F(CosmeticTest, OnSaleAreTheItemsNeitherFreeNorOwned) {
    engine::SaveFiles::Save("ALL_MY_GLOVES.txt?tag=Gloves Camo", std::string("Gloves Camo"));
    engine::SaveFiles::Save("ALL_MY_TATTOO.txt?tag=Tattoo Koi", std::string("Tattoo Koi"));
    // The career's gift, and a list entry of a name no catalogue has.
    engine::SaveFiles::Save("ALL_MY_SHORTS.txt?tag=Shorts KING", std::string("Shorts KING"));
    engine::SaveFiles::Save("ALL_MY_HAIRS.txt?tag=Hair Afro 9", std::string("Hair Afro 9"));
    open("Store");
    EXPECT_EQ(names(store<economy::Gloves_Store>("Gloves_Store")->ALL_AvaibleGloves),
              (std::vector<std::string>{"Gloves White", "Gloves Gold", "Gloves Flame",
                                        "Gloves Neon", "Gloves Champion"}));
    EXPECT_EQ(names(store<economy::Tattoo_Store>("Tattoo_Store")->ALL_AvaibleTattoo),
              (std::vector<std::string>{"Tattoo Script", "Tattoo Dragon", "Tattoo Sleeve",
                                        "Tattoo Chest Star", "Tattoo Phoenix",
                                        "Tattoo Tiger Back"}));
    // No gifts, no trousers, no "NoShorts".
    EXPECT_EQ(names(store<economy::Shorts_Store>("Shorts_Store")->ALL_AvaibleShorts),
              (std::vector<std::string>{"Shorts Camo", "Shorts Tiger", "Shorts Flame",
                                        "Shorts Stars"}));
    EXPECT_EQ(names(store<economy::Hair_Store>("Hair_Store")->ALL_AvaibleHairs),
              (std::vector<std::string>{"Hair Curls", "Hair Mohawk", "Hair Long",
                                        "Hair Ponytail", "Hair Braids", "Hair Spikes",
                                        "Hair Topknot"}));
}

TEST_F(CosmeticTest, OpeningShowsTheLastItemAndSwipesWrap) {
    open("Store");
    click("Canvas/Tabs/GlovesTab");
    const std::string offer = "Canvas/Gloves_Store_Panel/Offer/";
    // Gloves Champion: 200 gold; the silver text hides.
    EXPECT_EQ(text(offer + "GoldPrice"), "200");
    EXPECT_FALSE(shown(offer + "SilverPrice"));
    click(offer + "Right");  // wraps to the first: Gloves White, 500 silver
    EXPECT_EQ(text(offer + "SilverPrice"), "500");
    EXPECT_FALSE(shown(offer + "GoldPrice"));
    auto* mesh = engine::GameObject::Find("Stage/Player1GO/GlovesMesh")->getComponent<engine::Renderer>();
    ASSERT_NE(mesh->material(), nullptr);
    EXPECT_EQ(mesh->material()->GetTexture("_MainTex"),
              engine::Resources::Load<engine::Texture>("Gloves/Gloves White"));
}

TEST_F(CosmeticTest, AGoldPriceMakesAGoldItemWhateverItsSilverPrice) {
    struct Case {
        const char* what;
        int gold, silver;
        bool bought;
        int goldAfter, silverAfter;
    };
    const Case cases[] = {
        {"gold too low, silver plenty", 199, 10000, false, 199, 10000},
        {"gold exactly the price", 200, 10000, true, 0, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        item("GlovesPrefab/Gloves Champion")->Silver_PriceInt = 500;
        Settings::SetInt("Gold", c.gold);
        Settings::SetInt("Silver", c.silver);
        open("Store");
        click("Canvas/Tabs/GlovesTab");
        EXPECT_EQ(text("Canvas/Gloves_Store_Panel/Offer/GoldPrice"), "200");
        engine::AudioSystem::clearPlayedSounds();
        click("Canvas/Gloves_Store_Panel/Offer/Buy");
        EXPECT_EQ(stored("Gold"), c.goldAfter);
        EXPECT_EQ(stored("Silver"), c.silverAfter);
        EXPECT_EQ(economy::cosmetics::Owns("ALL_MY_GLOVES.txt", "Gloves Champion"), c.bought);
        if (!c.bought) expectRefusal();
    }
}

TEST_F(CosmeticTest, BuyingTheLastOfTheListShowsTheFirst) {
    Settings::SetInt("Gold", 1000);
    open("Store");
    click("Canvas/Tabs/ShortsTab");  // Shorts Stars, the last, 110 gold
    click("Canvas/Shorts_Store_Panel/Offer/Buy");
    EXPECT_EQ(stored("Gold"), 890);
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("ALL_MY_SHORTS.txt?tag=Shorts Stars"),
              "Shorts Stars");
    EXPECT_EQ(names(store<economy::Shorts_Store>("Shorts_Store")->ALL_AvaibleShorts),
              (std::vector<std::string>{"Shorts Camo", "Shorts Tiger", "Shorts Flame"}));
    EXPECT_EQ(text("Canvas/Shorts_Store_Panel/Offer/SilverPrice"), "600");  // Shorts Camo
    // Gone for good: not on sale at the next visit either.
    open("Store");
    EXPECT_EQ(store<economy::Shorts_Store>("Shorts_Store")->ALL_AvaibleShorts.size(), 3u);
}

TEST_F(CosmeticTest, TheLastGloveCanBeSoldAndThenTheStoreIsSoldOut) {
    for (const char* g : {"Gloves White", "Gloves Camo", "Gloves Gold", "Gloves Flame", "Gloves Neon"})
        engine::SaveFiles::Save(std::string("ALL_MY_GLOVES.txt?tag=") + g, std::string(g));
    Settings::SetInt("Gold", 200);
    open("Store");
    click("Canvas/Tabs/GlovesTab");
    const std::string panel = "Canvas/Gloves_Store_Panel/";
    EXPECT_TRUE(shown(panel + "Offer"));
    EXPECT_EQ(text(panel + "Offer/GoldPrice"), "200");
    click(panel + "Offer/Buy");
    EXPECT_TRUE(economy::cosmetics::Owns("ALL_MY_GLOVES.txt", "Gloves Champion"));
    EXPECT_EQ(stored("Gold"), 0);
    EXPECT_TRUE(shown(panel + "SoldOut"));
    EXPECT_FALSE(shown(panel + "Offer"));
    // Sold out at the next visit, and a buy there does nothing.
    open("Store");
    click("Canvas/Tabs/GlovesTab");
    EXPECT_TRUE(shown(panel + "SoldOut"));
    store<economy::Gloves_Store>("Gloves_Store")->BuyThisGloves();
    EXPECT_EQ(stored("Gold"), 0);
}

TEST_F(CosmeticTest, AHairPreviewShowsOnlyThatHairUnderTheHead) {
    open("Store");
    click("Canvas/Tabs/HairsTab");  // Hair Topknot
    auto* hair = store<economy::Hair_Store>("Hair_Store");
    ASSERT_TRUE(hair->HeadPlayer1Bone);
    int shownChildren = 0;
    bool beardSeen = false;
    for (engine::Transform* child : hair->HeadPlayer1Bone->children()) {
        const bool on = child->gameObject()->activeSelf();
        if (child->gameObject()->name() == "Hair Topknot")
            EXPECT_TRUE(on);
        else
            EXPECT_FALSE(on) << child->gameObject()->name();
        shownChildren += on;
        beardSeen = beardSeen || child->gameObject()->name() == "Beard";
    }
    EXPECT_EQ(shownChildren, 1);
    EXPECT_TRUE(beardSeen);
}

TEST_F(CosmeticTest, ATattooPreviewGoesOnTheOverlayOfTheBody) {
    open("Store");
    click("Canvas/Tabs/TattooTab");
    auto* tattoo = store<economy::Tattoo_Store>("Tattoo_Store");
    EXPECT_EQ(tattoo->TattooMesh->material()->GetTexture("_Overlay_copy"),
              engine::Resources::Load<engine::Texture>("Tattoos/Tattoo Tiger Back"));
}

TEST_F(CosmeticTest, OwnershipFilesAndPricesTheStoresDoNotTrust) {
    struct Case {
        const char* what;
        void (*prepare)();
        const char* item;  // NameString looked for in the gloves on sale
        bool onSale;
        bool warned;
    };
    const Case cases[] = {
        {"a tag holding a number",
         [] { engine::SaveFiles::Save("ALL_MY_GLOVES.txt?tag=Gloves Neon", 7); }, "Gloves Neon",
         true, true},
        {"a tag holding another name",
         [] { engine::SaveFiles::Save("ALL_MY_GLOVES.txt?tag=Gloves Neon", std::string("x")); },
         "Gloves Neon", true, false},
        {"a tag of an unknown item",
         [] { engine::SaveFiles::Save("ALL_MY_GLOVES.txt?tag=Gloves Pink", std::string("Gloves Pink")); },
         "Gloves Neon", true, false},
        {"a negative gold price",
         [] { item("GlovesPrefab/Gloves Neon")->Gold_PriceInt = -100; }, "Gloves Neon", false,
         true},
        {"a negative silver price",
         [] { item("GlovesPrefab/Gloves Neon")->Silver_PriceInt = -1400; }, "Gloves Neon", false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        engine::LogCapture capture;
        c.prepare();
        Settings::SetInt("Gold", 0);
        open("Store");
        auto sale = names(store<economy::Gloves_Store>("Gloves_Store")->ALL_AvaibleGloves);
        EXPECT_EQ(std::count(sale.begin(), sale.end(), c.item), c.onSale ? 1 : 0);
        EXPECT_EQ(!capture.lines(engine::LogLevel::Warning).empty(), c.warned);
        // Nothing ever adds to a balance.
        click("Canvas/Tabs/GlovesTab");
        for (size_t i = 0; i < sale.size(); ++i) click("Canvas/Gloves_Store_Panel/Offer/Buy");
        EXPECT_EQ(stored("Gold"), 0);
        EXPECT_EQ(stored("Silver"), 0);
    }
}

}  // namespace
}  // namespace store_tests
