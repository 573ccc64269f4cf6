// The two connection checks against the host stand-in's reachability, and "NoCommercial"
// lifting them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "modes/CheckOnline.h"
#include "modes/check_online.h"
#include "platform/core/StoredSettings.h"
#include "scenes/MainMenu.h"
#include "tests/modes/ModesFixture.h"

namespace modes_test {
namespace {

using engine::NetworkReachability;

struct CheckCase {
    const char* name;
    NetworkReachability network;
    int noCommercial;
    bool offlineShown;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class MenuConnectionCheck : public ModesTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(MenuConnectionCheck, ShowsTheOfflineObjectsAndTheNoticeOnlyWhenOffline) {
    const CheckCase& c = GetParam();
    engine::Device::setInternetReachability(c.network);
    engine::StoredSettings::SetInt("NoCommercial", c.noCommercial);
    engine().loadSceneNow(scenes::kMainMenu);
    step();
    EXPECT_EQ(child("Canvas", "OfflineBadge").activeSelf(), c.offlineShown);
    EXPECT_EQ(child("Canvas", "NoInternetBorder").activeSelf(), c.offlineShown);
    // The menu still works offline.
    EXPECT_NE(engine::UiQuery::findButton("LoadLevel", "LoadLevelFunc", "CharacterScene"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuConnectionCheck,
    testing::Values(
        CheckCase{"Wifi", NetworkReachability::ReachableViaLocalAreaNetwork, 0, false},
        CheckCase{"Carrier", NetworkReachability::ReachableViaCarrierDataNetwork, 0, false},
        CheckCase{"Offline", NetworkReachability::NotReachable, 0, true},
        CheckCase{"OfflineWithoutCommercials", NetworkReachability::NotReachable, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModesTest, NoConnectionNoticeStaysUntilClosedWhenTheConnectionReturns) {
    engine::Device::setInternetReachability(NetworkReachability::NotReachable);
    engine().loadSceneNow(scenes::kMainMenu);
    step();
    engine::Device::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    object("LevelLoader").getComponent<modes::CheckOnline>()->ApplicationPause();
    EXPECT_FALSE(child("Canvas", "OfflineBadge").activeSelf());
    EXPECT_TRUE(child("Canvas", "NoInternetBorder").activeSelf());
    click("Canvas/NoInternetBorder/CloseBtn");
    EXPECT_FALSE(child("Canvas", "NoInternetBorder").activeSelf());
}

struct BackToMenuCase {
    const char* name;
    const char* scene;  // where check_online sits
    NetworkReachability network;
    int noCommercial;
    bool toMainMenu;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const BackToMenuCase& c, std::ostream* os) { *os << c.name; }

class OfflineBackToMenu : public ModesTest, public testing::WithParamInterface<BackToMenuCase> {};

TEST_P(OfflineBackToMenu, LoadsTheMainMenuOnlyWhenOffline) {
    const BackToMenuCase& c = GetParam();
    engine::Device::setInternetReachability(c.network);
    engine::StoredSettings::SetInt("NoCommercial", c.noCommercial);
    int loads = 0;
    engine().onSceneLoaded([&](engine::Scene&) { ++loads; });
    load([] { scenes::menu::make("Check")->addComponent<modes::check_online>(); }, c.scene);
    loads = 0;
    step(3);
    if (c.toMainMenu) {
        EXPECT_EQ(activeScene(), "MainMenu");
        EXPECT_EQ(loads, 1);
    } else {
        EXPECT_EQ(activeScene(), c.scene);
        EXPECT_EQ(loads, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Store, OfflineBackToMenu,
    testing::Values(BackToMenuCase{"Offline", "Store", NetworkReachability::NotReachable, 0, true},
                    BackToMenuCase{"Online", "Store",
                                   NetworkReachability::ReachableViaCarrierDataNetwork, 0, false},
                    BackToMenuCase{"OfflineWithoutCommercials", "Store",
                                   NetworkReachability::NotReachable, 1, false},
                    // The menu itself is never reloaded over and over.
                    BackToMenuCase{"OfflineOnTheMenu", "MainMenu",
                                   NetworkReachability::NotReachable, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace modes_test
