// The coins unlock of the quick-fight screen: paying the previewed fighter's Price in "Coins",
// the ownership tag and the record it writes, and its refusals.
#include "tests/modes/SelectionFixture.h"

namespace selection_tests {
namespace {

// Opens the quick-fight screen with chosen coins and ownership, clicks the unlock button and
// compares what was paid, recorded and played. StoredSettings holds the coins and the last pick,
// while SaveFiles holds the ownership tags and fighter records, and both outlast a visit to the
// screen. A test therefore fills them before open() and can call open() again to see what the next
// visit makes of them. The base set-up runs first and the mode is stored on top of it.
class SelectionUnlockTest : public SelectionTest {
  protected:
    void SetUp() override {
        SelectionTest::SetUp();
        setMode("QuickFight");
    }
    // Keeps only the clips played by one object, in the order played, so sounds of other buttons
    // do not disturb the comparison.
    static std::vector<std::string> soundsFrom(const std::string& object) {
        std::vector<std::string> out;
        for (const auto& s : engine::AudioSystem::playedSounds())
            if (s.source == object) out.push_back(s.clip);
        return out;
    }
    static constexpr const char* kButton = "Canvas/UnlockFighter";
};

TEST_F(SelectionUnlockTest, CoinsPayThePriceAndMakeTheFighterOwned) {
    // Entry 7 is the fighter player 1 opens on when no pick is stored, as each case asserts again
    // after open().
    FighterStats* t = templateOf(quickFight(0).at(7));
    const int price = t->Price;
    // A price above zero keeps the cases apart: "one coin short" is then never negative and "no
    // coins" is a true refusal.
    ASSERT_GT(price, 0);
    struct Case {
        const char* what;
        int coins;
        bool unlocked;
    };
    const std::vector<Case> cases = {
        {"more than the price", price + 250, true},
        {"exactly the price", price, true},
        {"one coin short", price - 1, false},
        {"no coins", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fighter unlocked by one case would count as owned in the next, so storage is emptied
        // each time. That also wipes the mode stored in SetUp, which is why it is set again before
        // the coins and the screen.
        engine::SaveFiles::DeleteDefaultFolder();
        engine::StoredSettings::DeleteAll();
        setMode("QuickFight");
        engine::StoredSettings::SetInt("Coins", c.coins);
        SelectionScene* s = open();
        ASSERT_EQ(player1(), t->Name);
        engine::AudioSystem::clearPlayedSounds();
        click("UnlockFighter", "UnlockFighterFunc");

        EXPECT_EQ(fighters::FighterOwnership::Has(t->Name), c.unlocked);
        EXPECT_EQ(engine::SaveFiles::Exists(t->Name + ".txt"), c.unlocked);
        if (c.unlocked) {
            // With 250 coins over the price 250 remain; with exactly the price 0 remain and the
            // label reads "0", not an empty text.
            EXPECT_EQ(engine::StoredSettings::GetInt("Coins"), c.coins - price);
            EXPECT_EQ(text("Canvas/CoinsText"), std::to_string(c.coins - price));
            EXPECT_EQ(soundsFrom(kButton), std::vector<std::string>{"Unlock"});
            // The record as the career reward box writes it: a tenth of the attributes.
            EXPECT_FLOAT_EQ(engine::SaveFiles::Load<float>(t->Name + ".txt?tag=Health"),
                            t->Health / 10.0f);
            EXPECT_FLOAT_EQ(engine::SaveFiles::Load<float>(t->Name + ".txt?tag=Defense"),
                            t->Defense / 10.0f);
            EXPECT_EQ(engine::SaveFiles::Load<std::string>(t->Name + ".txt?tag=Name"), t->Name);
            EXPECT_EQ(engine::SaveFiles::Load<std::string>(fighters::FighterOwnership::kFile +
                                                           std::string("?tag=") + t->Name),
                      t->Name);
        } else {
            EXPECT_EQ(engine::StoredSettings::GetInt("Coins"), c.coins);
            // The label is still empty because a refusal does not write the balance.
            EXPECT_EQ(text("Canvas/CoinsText"), "");
            EXPECT_EQ(soundsFrom(kButton), std::vector<std::string>{"Beep"});
        }
        EXPECT_EQ(s->Script_Prefab_Player1.raw(), t) << "the preview stays";
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(SelectionUnlockTest, UnlockedFighterIsListedAsOwnedAtTheNextVisit) {
    const std::vector<std::string> light = quickFight(0);
    engine::StoredSettings::SetInt("Coins", 100000);
    open();
    click("UnlockFighter", "UnlockFighterFunc");
    ASSERT_TRUE(fighters::FighterOwnership::Has(light.at(7)));

    // The second open() runs on the storage the first visit left behind. The owned fighter now
    // heads its list as an instance built from its record, which is why its Health is a tenth of
    // the template's.
    SelectionScene* s = open();
    ASSERT_FALSE(s->Light_Weight_list.empty());
    EXPECT_EQ(s->Light_Weight_list.front()->name(), light.at(7) + "(Clone)");
    auto* owned = s->Light_Weight_list.front()->getComponent<FighterStats>();
    EXPECT_TRUE(owned->YourFighter);
    EXPECT_FLOAT_EQ(owned->Health, templateOf(light.at(7))->Health / 10.0f);
    EXPECT_EQ(player1(), light.at(7)) << "the last pick is restored";
    EXPECT_TRUE(s->Script_Prefab_Player1->YourFighter);
    EXPECT_EQ(errors(), "");
}

TEST_F(SelectionUnlockTest, AnOwnedFighterIsNeverUnlockedAgain) {
    const std::string name = quickFight(0).at(3);
    // 777 serves as a marker: an unlock that wrote the record again would replace it.
    own(name, 777);
    engine::StoredSettings::SetString("Player1", name);
    engine::StoredSettings::SetInt("Coins", 100000);
    SelectionScene* s = open();
    ASSERT_TRUE(s->Script_Prefab_Player1->YourFighter);
    engine::AudioSystem::clearPlayedSounds();
    click("UnlockFighter", "UnlockFighterFunc");
    EXPECT_EQ(engine::StoredSettings::GetInt("Coins"), 100000);
    EXPECT_FLOAT_EQ(engine::SaveFiles::Load<float>(name + ".txt?tag=Health"), 777.0f)
        << "the record keeps its values";
    EXPECT_EQ(soundsFrom(kButton), std::vector<std::string>{"Beep"});

    // A template unlocked once in this visit is refused the second time.
    click("Player1SwipeR");
    ASSERT_FALSE(s->Script_Prefab_Player1->YourFighter);
    const std::string next = player1();
    click("UnlockFighter", "UnlockFighterFunc");
    const int left = engine::StoredSettings::GetInt("Coins");
    // The second click must leave this balance alone; a repeated payment would take the price off
    // twice.
    EXPECT_EQ(left, 100000 - templateOf(next)->Price);
    click("UnlockFighter", "UnlockFighterFunc");
    EXPECT_EQ(engine::StoredSettings::GetInt("Coins"), left);
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace selection_tests
