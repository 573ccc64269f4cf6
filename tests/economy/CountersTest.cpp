// The currencies and counters: the five displays with their digit groups, spending and
// refusal through a store button, the tips popup across scene loads, and the development aid.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "economy/AddGold.h"
#include "economy/CounterDisplay.h"
#include "economy/Counters.h"
#include "economy/EconomyUi.h"
#include "economy/GlobalAbillityPoints.h"
#include "economy/GlobalExpScript.h"
#include "economy/GlobalGoldScript.h"
#include "economy/GlobalPermanentBoost.h"
#include "economy/GlobalTrainingTickets.h"
#include "economy/Purchase.h"
#include "economy/TipsMgr.h"
#include "fighters/CreateNewPlayer.h"
#include "platform/render/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace economy;
namespace Settings = engine::StoredSettings;

namespace {

// A store counter selling one item for gold, as the stores do: pay through the display, or
// the not-enough-money refusal.
class TestGoldStore : public Behaviour {
  public:
    Handle<GlobalGoldScript> Gold_GO;
    Handle<GameObject> BeepSoundGO;
    int Price = 0;
    int Bought = 0;

    void Buy() {
        if (PayOrRefuse(*Gold_GO, Price, BeepSoundGO.get())) ++Bought;
    }
    static void Reflect(ClassBuilder<TestGoldStore>& c) { c.method("Buy", &TestGoldStore::Buy); }
};

GameObject* makeCanvas() {
    auto* go = GameObject::Create("Canvas");
    go->addComponent<RectTransform>();
    go->addComponent<Canvas>();
    return go;
}

std::string shown(const char* path) { return GameObject::Find(path)->getComponent<Text>()->text(); }

// The display's field as the scene listing shows it.
std::string field(const Component& c, const char* name) {
    return describeField(*c.classInfo().findField(name), c);
}

struct DisplayKind {
    const char* cls;
    const char* key;
    const char* op;
    const char* decimal;
    const char* shown;
};
const std::vector<DisplayKind> kDisplays = {
    {"GlobalGoldScript", "Gold", "CalcGold", "GoldString", "showGold"},
    {"GlobalExpScript", "Silver", "CalcSilver", "SilverString", "showSilver"},
    {"GlobalAbillityPoints", "AbillityPoints", "CalcAbillityPoints", "AbillityPointsString",
     "showAbillityPoints"},
    {"GlobalPermanentBoost", "PermanentBoosts", "CalcPermanentBoosts", "PermanentBoostsString",
     "showPermanentBoosts"},
    {"GlobalTrainingTickets", "TrainingTickets", "CalcTrainingTickets", "TrainingTicketsString",
     "showTrainingTickets"},
};

class CountersTest : public testing_support::EngineTest {
  protected:
    // One display of each kind under a canvas, named after its class.
    void loadDisplays() {
        load([] {
            Transform* canvas = makeCanvas()->transform();
            float y = 0;
            ui::AddCounterDisplay<GlobalGoldScript>(canvas, "GlobalGoldScript",
                                                    {0, y += 50, 300, 40});
            ui::AddCounterDisplay<GlobalExpScript>(canvas, "GlobalExpScript",
                                                   {0, y += 50, 300, 40});
            ui::AddCounterDisplay<GlobalAbillityPoints>(canvas, "GlobalAbillityPoints",
                                                        {0, y += 50, 300, 40});
            ui::AddCounterDisplay<GlobalPermanentBoost>(canvas, "GlobalPermanentBoost",
                                                        {0, y += 50, 300, 40});
            ui::AddCounterDisplay<GlobalTrainingTickets>(canvas, "GlobalTrainingTickets",
                                                         {0, y += 50, 300, 40});
        });
        step();
    }
    Component* display(const DisplayKind& d) {
        GameObject* go = GameObject::Find(std::string("Canvas/") + d.cls);
        for (auto& c : go->components())
            if (c->classInfo().name == d.cls) return c.get();
        return nullptr;
    }
    void call(const DisplayKind& d, int cost) {
        ASSERT_TRUE(engine().callMethod(*display(d), d.op, MethodArg(cost))) << d.op;
    }
};

}  // namespace

TEST(CounterText, DigitGroupsUpToEightDigits) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {25000, "25.000"},
        {123456, "123.456"},
        {1000000, "1.000.000"},
        {12345678, "12.345.678"},
        {99999999, "99.999.999"},
        // Nine digits and more show plain digits.
        {100000000, "100000000"},
        {INT_MAX, "2147483647"},
        // A balance spent below zero keeps its sign before the grouped digits.
        {-100, "-100"},
        {-1000, "-1.000"},
        {-123456, "-123.456"},
        {-12345678, "-12.345.678"},
        {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupedCounterText(c.value), c.text) << c.value;
}

TEST_F(CountersTest, AFreshInstallShowsZeroEverywhereAndWritesNothing) {
    loadDisplays();
    for (const DisplayKind& d : kDisplays) {
        EXPECT_EQ(shown((std::string("Canvas/") + d.cls).c_str()), "0") << d.cls;
        EXPECT_FALSE(Settings::HasKey(d.key)) << "showing a balance does not write " << d.key;
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(CountersTest, EachDisplaySpendsAndShowsItsOwnKey) {
    for (const DisplayKind& d : kDisplays) Settings::SetInt(d.key, 1234567);
    loadDisplays();
    for (const DisplayKind& d : kDisplays) {
        SCOPED_TRACE(d.cls);
        const std::string path = std::string("Canvas/") + d.cls;
        EXPECT_EQ(shown(path.c_str()), "1.234.567") << "shown at start";

        call(d, 234567);
        EXPECT_EQ(Settings::GetInt(d.key), 1000000);
        EXPECT_EQ(shown(path.c_str()), "1.000.000");
        EXPECT_EQ(field(*display(d), d.decimal), "\"1000000\"");
        EXPECT_EQ(field(*display(d), "StringINt"), "7");
        EXPECT_EQ(field(*display(d), d.shown), "\"1.000.000\"");

        // Another component writes the key, then asks for a refresh with cost 0.
        Settings::SetInt(d.key, 25000);
        call(d, 0);
        EXPECT_EQ(shown(path.c_str()), "25.000");
        EXPECT_EQ(Settings::GetInt(d.key), 25000);

        call(d, -5);
        EXPECT_EQ(Settings::GetInt(d.key), 25005) << "a negative cost raises the balance";
        call(d, 25006);
        EXPECT_EQ(Settings::GetInt(d.key), -1) << "no lower bound: callers test first";
        EXPECT_EQ(shown(path.c_str()), "-1");
    }
    // The other keys were not touched by a display of another kind.
    EXPECT_FALSE(Settings::HasKey("Coins"));
    EXPECT_EQ(errors(), "");
}

TEST_F(CountersTest, BalancesStopAtTheIntLimitsInsteadOfWrappingRound) {
    Settings::SetInt("Gold", INT_MAX - 5);
    Settings::SetInt("Silver", INT_MIN + 3);
    loadDisplays();
    GameObject::Find("Canvas/GlobalGoldScript")->getComponent<GlobalGoldScript>()->CalcGold(-10);
    GameObject::Find("Canvas/GlobalExpScript")->getComponent<GlobalExpScript>()->CalcSilver(10);
    EXPECT_EQ(Settings::GetInt("Gold"), INT_MAX);
    EXPECT_EQ(shown("Canvas/GlobalGoldScript"), "2147483647");
    EXPECT_EQ(Settings::GetInt("Silver"), INT_MIN);
    EXPECT_EQ(AddToCounter("Gold", 1000000), INT_MAX);
}

TEST_F(CountersTest, TheFirstRunsCoinConversionShowsOnTheSilverDisplay) {
    struct Case {
        int coins;
        const char* silver;
        bool silverWritten;
    };
    const Case cases[] = {{12345, "1.234", true}, {110, "11", true}, {109, "0", false}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        if (!first) {
            engine_.reset();
            EngineTest::SetUp();
        }
        first = false;
        Settings::SetInt("Coins", c.coins);
        load([] {
            GameObject::Create("FirstRun")->addComponent<fighters::CreateNewPlayer>();
            Transform* canvas = makeCanvas()->transform();
            ui::AddCounterDisplay<GlobalExpScript>(canvas, "Silver", {0, 0, 300, 40});
            ui::AddCounterDisplay<GlobalGoldScript>(canvas, "Gold", {0, 50, 300, 40});
        });
        step();
        EXPECT_EQ(shown("Canvas/Silver"), c.silver);
        EXPECT_EQ(Settings::HasKey("Silver"), c.silverWritten);
        EXPECT_EQ(Settings::GetInt("Coins"), c.coins) << "the coins stay";
        EXPECT_EQ(shown("Canvas/Gold"), "0");
    }
}

// --- buying and refusing through a store button ------------------------------------------

class StoreTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        beep = std::make_shared<AudioClip>("Beep", 0.3f, "ui");
        load([this] {
            ui::CreateTipsMgr();
            GameObject* canvas = makeCanvas();
            auto* gold = ui::AddCounterDisplay<GlobalGoldScript>(canvas->transform(), "Gold",
                                                                 {0, 0, 300, 40});
            auto* beepObject = GameObject::Create("Beep");
            ui::AddSoundPlayer(*beepObject, beep.get());
            store = GameObject::Create("Store")->addComponent<TestGoldStore>();
            store->Gold_GO = gold;
            store->BeepSoundGO = beepObject;
            store->Price = 1500;
            ui::AddButton(canvas->transform(), "Buy", {400, 0, 200, 80}, store, "Buy");
        });
        step();
    }
    void clickBuy() {
        UiQuery::clickObject("Canvas/Buy");
        step();
    }
    int refusals() const {
        int n = 0;
        for (const PlayedSound& s : AudioSystem::playedSounds())
            if (s.clip == "Beep" && s.source == "Beep") ++n;
        return n;
    }
    bool tipShown() const { return TipsMgr::TipsMgrIns->Tips->activeSelf(); }

    std::shared_ptr<AudioClip> beep;
    TestGoldStore* store = nullptr;
};

TEST_F(StoreTest, ABalanceThatCoversThePricePaysAndShowsTheRest) {
    for (int balance : {2000, 1500}) {
        SCOPED_TRACE(balance);
        Settings::SetInt("Gold", balance);
        store->Bought = 0;
        clickBuy();
        EXPECT_EQ(store->Bought, 1);
        EXPECT_EQ(Settings::GetInt("Gold"), balance - 1500);
        EXPECT_EQ(shown("Canvas/Gold"), std::to_string(balance - 1500));
    }
    EXPECT_EQ(refusals(), 0);
    EXPECT_FALSE(log.contains(kNotEnoughMoneyLog));
    EXPECT_FALSE(tipShown());
}

TEST_F(StoreTest, AShortBalanceIsRefusedWithTheSoundTheLogLineAndTheTipForTwoSeconds) {
    Settings::SetInt("Gold", 1499);
    clickBuy();
    EXPECT_EQ(store->Bought, 0);
    EXPECT_EQ(Settings::GetInt("Gold"), 1499) << "nothing is taken";
    EXPECT_EQ(refusals(), 1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "钱不够,展示提示"));
    EXPECT_TRUE(tipShown());
    EXPECT_EQ(TipsMgr::TipsMgrIns->Tips->getComponentInChildren<Text>(true)->text(),
              ui::kNotEnoughMoneyTip);

    step(110);  // 1.83 s
    EXPECT_TRUE(tipShown());
    step(15);  // past 2 s
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(errors(), "");
}

TEST_F(StoreTest, TwoTipsOneSecondApartEndTwoSecondsAfterTheFirst) {
    TipsMgr* tips = TipsMgr::TipsMgrIns.get();
    tips->ShowTips();
    step(60);
    tips->ShowTips();
    step(55);  // 1.92 s after the first
    EXPECT_TRUE(tipShown());
    step(10);  // past 2 s after the first
    EXPECT_FALSE(tipShown()) << "the first call's hide ends the showing";
    step(60);  // past the second call's own hide
    EXPECT_FALSE(tipShown());
}

TEST_F(StoreTest, OneTipsPopupAcrossSceneLoadsNeverAPile) {
    const int first = TipsMgr::TipsMgrIns->instanceId();
    auto count = [] {
        int n = 0;
        for (GameObject* go : Engine::current().allObjects(true))
            if (go->name() == "TipsMgr" && !go->destroyed()) ++n;
        return n;
    };
    for (int round = 0; round < 3; ++round) {
        load([] { GameObject::Create("Menu"); }, "Menu");
        step();
        load([] { ui::CreateTipsMgr(); }, "Store");
        step();
        EXPECT_EQ(count(), 1) << "round " << round;
        ASSERT_TRUE(TipsMgr::TipsMgrIns);
        EXPECT_EQ(TipsMgr::TipsMgrIns->instanceId(), first);
    }
    // The survivor still shows its tip in a scene that never built one.
    load([] { GameObject::Create("Menu"); }, "Menu");
    step();
    NotEnoughMoney(nullptr);
    EXPECT_TRUE(tipShown());
    EXPECT_EQ(errors(), "");
}

// --- the development aid -------------------------------------------------------------------

class AddGoldTest : public testing_support::EngineTest {
  protected:
    void restartWith(bool dev) {
        engine_.reset();
        EngineConfig config;
        config.seed = 12345;
        config.dev = dev;
        engine_ = std::make_unique<Engine>(config);
    }
    void loadAidScene() {
        load([] { GameObject::Create("Aid")->addComponent<AddGold>(); }, "Aid");
        step();
    }
};

TEST_F(AddGoldTest, AddsEachTimeItsSceneLoadsOnlyInDevRuns) {
    restartWith(true);
    Settings::SetInt("AbillityPoints", 7);
    loadAidScene();
    loadAidScene();
    EXPECT_EQ(Settings::GetInt("Silver"), 100000);
    EXPECT_EQ(Settings::GetInt("Gold"), 2000000);
    EXPECT_EQ(Settings::GetInt("AbillityPoints"), 500);

    restartWith(false);
    loadAidScene();
    EXPECT_FALSE(Settings::HasKey("Silver"));
    EXPECT_FALSE(Settings::HasKey("Gold"));
    EXPECT_FALSE(Settings::HasKey("AbillityPoints"));
}
