// The advert service, its bridge to the host's SDK and the reward receiver, against the
// host stand-in: what the bridge calls and how it reads the answers, the receiver's codes and
// warnings, simulated rewards, the game's handlers reached by name, the placeholder on screen.
#include <gtest/gtest.h>

#include "economy/AdManager.h"
#include "economy/MyRewardShop.h"
#include "framework/AdComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/MainButtonPanel.h"
#include "framework/NativeMsgReceiver.h"
#include "framework/PlatformAndroid.h"
#include "framework/VideoIcon.h"
#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/HostActivity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/UI.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;
namespace Host = engine::HostActivity;
using Tarnwell::AdComponent;
using Tarnwell::Args;
using Tarnwell::NativeMsgReceiver;
using Tarnwell::PlatformAndroid;

namespace {

// Stands in for the gym's training controller, which the advert handlers reach by name.
class TrainingProbe : public Behaviour {
  public:
    // The probe records the call's name in the shared calls() list and does nothing else: it
    // trains nobody and spends no ticket. A test can therefore read from that list which handler
    // ran and in what order.
    void StartTraining() { calls().push_back("StartTraining"); }
    void RepeatTraining() { calls().push_back("RepeatTraining"); }
    static void Reflect(ClassBuilder<TrainingProbe>& c) {
        // These strings are what a lookup by name has to match. The warning for a missing training
        // screen quotes the same "StartTraining", so renaming a method here without its string, or
        // the string alone, breaks the link to the advert handlers.
        c.method("StartTraining", &TrainingProbe::StartTraining)
            .method("RepeatTraining", &TrainingProbe::RepeatTraining);
    }
};

class AdvertsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // The base set-up comes first and the advert mode after it. Tests start with adverts that
        // succeed at once, and those that need a failing or a watched advert change the mode in
        // their own body.
        EngineTest::SetUp();
        Host::setAdvertMode(AdvertMode::Instant);
    }
    // The service on "Game Framework", started.
    AdComponent* service() {
        // Installing alone is not enough for the tests: the step after it gives the service a
        // frame to start, and the log lines and the receiver are checked after that.
        AdComponent* ad = AdComponent::Install();
        step();
        return ad;
    }
    // The receiver is looked up through its object's name, so that object has to exist already.
    // Tests call this after service() for that reason.
    static NativeMsgReceiver* receiver() {
        return GameObject::Find("Game Framework")->getComponent<NativeMsgReceiver>();
    }
    static Args code(const char* c) { return {MethodArg(std::string(c))}; }
    // Keeps the method names in call order and drops the arguments. Comparing the whole list
    // checks the order and the number of calls together, so an extra call to the host fails a test
    // as surely as a missing one.
    static std::vector<std::string> methods() {
        std::vector<std::string> out;
        for (const auto& c : Host::calls()) out.push_back(c.method);
        return out;
    }
    bool warned(std::string_view text) const { return log.contains(LogLevel::Warning, text); }
};

TEST_F(AdvertsTest, InitLogsTheBuildMakesTheReceiverAndAsksTheAppTypeOnce) {
    service();
    for (const char* line : {"白包：True", "模拟发送奖励：False", "当前游戏发布平台：Android",
                             "当前游戏运营平台：Hw", "开始注册Android回调事件",
                             "注册Android回调事件完成，共注册事件4个.",
                             "添加NativeMsgReceiver到Game Framework."})
        EXPECT_TRUE(log.contains(line)) << line;
    // The whole list is compared, so start-up may ask the host for the app type once and call
    // nothing else. A second ask, or another SDK method called during the start, would fail here.
    EXPECT_EQ(methods(), std::vector<std::string>{"GetAppType"});
    ASSERT_NE(receiver(), nullptr);
    for (const char* c : {"1001", "1002", "1003", "1004"}) EXPECT_TRUE(receiver()->HasEvent(c));
}

TEST_F(AdvertsTest, AReceiverAlreadyThereIsKept) {
    GameObject* root = GameObject::Create("Game Framework");
    // The receiver is put on the object before the service starts, so the service has to find it
    // there. The last check compares pointers, which proves that this very receiver is used and
    // not a replacement.
    auto* existing = root->addComponent<NativeMsgReceiver>();
    service();
    EXPECT_TRUE(log.contains("已有NativeMsgReceiver,无需再次添加."));
    int receivers = 0;
    // The count runs over the objects the engine lists and not over the root alone, so a second
    // receiver added somewhere else would show up too.
    for (GameObject* go : engine().allObjects(true))
        for (const auto& c : go->components()) receivers += dynamic_cast<NativeMsgReceiver*>(c.get()) != nullptr;
    EXPECT_EQ(receivers, 1);
    EXPECT_EQ(AdComponent::Current()->GetNativeMsgReceiver(), existing);
}

TEST(AdvertBridge, TheAppTypeAsTheSdkAnswersIt) {
    struct Case {
        const char* reply;
        bool available;
        int type;
        bool overseas, freeApp, warned;
    };
    // Type 0 is the free app, -1 the overseas one, and 12 is neither. A reply that is no number,
    // "abc" or the empty text, reads as 0 without a warning. The last row has no activity to ask:
    // the result is 0 again, but this time the failed call is logged.
    const Case cases[] = {
        {"0", true, 0, false, true, false},     {"-1", true, -1, true, false, false},
        {"12", true, 12, false, false, false},  {"abc", true, 0, false, true, false},
        {"", true, 0, false, true, false},      {"0", false, 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("reply '") + c.reply + (c.available ? "'" : "', no activity"));
        // Engine, log and bridge are built anew for each row, since a bridge that kept its answer
        // or a log that kept its warning would carry over into the next one. The host's reply is
        // set before the bridge exists, so its first ask already sees it.
        Engine engine;
        LogCapture log;
        Host::setAppType(c.reply);
        Host::setAvailable(c.available);
        PlatformAndroid bridge;
        EXPECT_EQ(bridge.GetAppType(), c.type);
        EXPECT_EQ(bridge.m_AppType, c.type);
        EXPECT_EQ(bridge.GetAppType() == -1, c.overseas);
        EXPECT_EQ(bridge.IsFreeApp(), c.freeApp);
        EXPECT_EQ(log.contains(LogLevel::Warning,
                               "调用Android层参数为【空】的方法【GetAppType】时发生错误："),
                  c.warned);
    }
}

TEST_F(AdvertsTest, AfterThirtySecondsTheAppTypeIsNoLongerAsked) {
    Host::setAvailable(false);  // the first ask fails: 0 is cached
    AdComponent* ad = service();
    EXPECT_EQ(ad->GetAppType(), 0);
    // At 60 frames a second this is 31 s, one second past the limit. The host then becomes
    // available with a different answer, -1, so an ask made after the limit would show both in the
    // result and in the cleared call list.
    step(31 * 60);
    Host::setAvailable(true);
    Host::setAppType("-1");
    Host::clearCalls();
    EXPECT_EQ(ad->GetAppType(), 0);
    EXPECT_FALSE(ad->IsOverseas());
    EXPECT_TRUE(Host::calls().empty());
}

TEST_F(AdvertsTest, QuitGoesThroughTheSdkUnlessTheAppMayQuitItself) {
    struct Case {
        int allowReply;
        int language;
        bool appQuits;
    };
    // A reply of 3 leaves quitting to the SDK, which is given the language number, here 2 and then
    // 0. A reply of 0 lets the app quit by itself, and then the engine's own quit request is set.
    const Case cases[] = {{3, 2, false}, {3, 0, false}, {0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("reply " + std::to_string(c.allowReply));
        // The fixture is taken down and set up again inside the loop, because a quit request or a
        // log line from one row would otherwise satisfy the checks of the next. The framework's
        // own TearDown at the end of the test matches the last SetUp.
        TearDown();
        SetUp();
        AdComponent* ad = service();
        Host::setAllowQuitResult(c.allowReply);
        AdComponent::SetLanguageSource([l = c.language] { return l; });
        Host::clearCalls();
        EXPECT_TRUE(ad->Quit());
        EXPECT_EQ(engine().quitRequested(), c.appQuits);
        if (!c.appQuits) {
            // Two calls are expected: the first asks whether the app may quit, the second is the
            // quit itself. The size is asserted before the second is read, so a missing call ends
            // the test instead of reading past the list. The language travels as text, 2 as "2".
            ASSERT_EQ(Host::calls().size(), 2u);
            EXPECT_EQ(Host::calls()[1].method, "Quit");
            EXPECT_EQ(Host::calls()[1].args, std::vector<std::string>{std::to_string(c.language)});
        }
        EXPECT_TRUE(log.contains("允许Nimbra退出？：" + std::string(c.appQuits ? "True" : "False") +
                                 "，返回值为：" + std::to_string(c.allowReply)));
    }
    // The language source is static and would outlive this test, so it is cleared for the tests
    // that follow.
    AdComponent::SetLanguageSource(nullptr);
}

TEST_F(AdvertsTest, FailedCallsAreLoggedWithTheirArgumentsAndReturnFalse) {
    AdComponent* ad = service();
    Host::setAdvertMode(AdvertMode::Fail);
    EXPECT_FALSE(ad->ShowRewardedVideoAd(code("1003")));
    // The logged argument list puts a semicolon after the argument, "1003;", while a call without
    // arguments is logged as 【空】.
    EXPECT_TRUE(warned("调用Android层参数为【1003;】的方法【ShowRewardedVideoAd】时发生错误："));
    EXPECT_FALSE(ad->ShowInterstitialAd());
    EXPECT_TRUE(warned("调用Android层参数为【空】的方法【ShowInterstitialAd】时发生错误："));
    // A failed request brings no reward.
    EXPECT_EQ(receiver()->OutstandingRewards("1003"), 0);
    // 600 frames are 10 s, well beyond the four seconds a watched advert takes, so a late callback
    // would have arrived by now.
    step(600);
    EXPECT_TRUE(Host::delivered().empty());
}

TEST_F(AdvertsTest, TheReceiversCodesAndItsWarnings) {
    service();
    NativeMsgReceiver* r = receiver();
    struct Case {
        const char* what;
        std::string code;
        bool requested;
        bool handled;
        const char* warning;
    };
    // Being handled means that a registered handler ran, not that something was paid: the last row
    // returns true although no shop is there to take the reward. The third row has to come before
    // the fourth, since it needs code 1001 while no request for it is open.
    const Case cases[] = {
        {"empty", "", false, false, "发放奖励【null or empty】失败."},
        {"unregistered", "2001", true, false, "发放奖励2001失败."},
        {"never asked for", "1001", false, false, "Reward 1001 arrived without a request"},
        {"asked for, its screen not loaded", "1001", true, true,
         "Reward 1001: no MyRewardShop is loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.requested) r->ExpectReward(c.code);
        EXPECT_EQ(r->MsgProcess(c.code), c.handled);
        EXPECT_TRUE(warned(c.warning));
    }
    // A second AddEvent for a code keeps the first handler.
    int seen = 0;
    // A refused AddEvent returns false, as for a code already taken and for the empty code. Code
    // "7" then goes the full way: registered, expected, processed once, so seen ends at 1.
    EXPECT_FALSE(r->AddEvent("1001", [&](const std::string&) { ++seen; }));
    EXPECT_FALSE(r->AddEvent("", [&](const std::string&) { ++seen; }));
    EXPECT_TRUE(r->AddEvent("7", [&](const std::string&) { ++seen; }));
    r->ExpectReward("7");
    EXPECT_TRUE(r->MsgProcess("7"));
    EXPECT_EQ(seen, 1);
    // The first removal finds the code, the second no longer does, and the empty code is refused.
    // False therefore tells the caller that nothing was removed.
    EXPECT_TRUE(r->RemoveEvent("7"));
    EXPECT_FALSE(r->RemoveEvent("7"));
    EXPECT_FALSE(r->RemoveEvent(""));
    EXPECT_TRUE(NativeMsgReceiver::IsNumber("0123"));
    EXPECT_FALSE(NativeMsgReceiver::IsNumber("12a"));
}

TEST_F(AdvertsTest, TheGoldRewardPaysOncePerVideoThroughAnyEntry) {
    service();
    // The starting sums differ so that a mix-up of the two currencies would show. The reward adds
    // 10000 to both: 500 becomes 10500 and 200 becomes 10200.
    StoredSettings::SetInt("Gold", 500);
    StoredSettings::SetInt("Silver", 200);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    GameObject* shopGO = GameObject::Create("Shop", canvas->transform());
    auto* shop = shopGO->addComponent<economy::MyRewardShop>();
    auto makeText = [&](const char* name) {
        GameObject* go = GameObject::Create(name, canvas->transform());
        go->addComponent<RectTransform>();
        return go->addComponent<Text>();
    };
    shop->GlobalTextGO = makeText("Gold");
    shop->GlobalTextCoins = makeText("Silver");
    shop->DebugLogText = makeText("Debug");

    shop->OnClickAddGold();
    step();
    EXPECT_EQ(StoredSettings::GetInt("Gold"), 10500);
    EXPECT_EQ(StoredSettings::GetInt("Silver"), 10200);
    EXPECT_EQ(shop->GlobalTextGO->text(), "10500");
    EXPECT_EQ(shop->GlobalTextCoins->text(), "10200");
    EXPECT_EQ(shop->DebugLogText->text(), "Erfolgreich gekauft ");
    EXPECT_EQ(StoredSettings::GetInt("NoCommercial"), 1);

    // The banner's entry pays the same for a request of its own; a repeated callback nothing.
    receiver()->ExpectReward("1001");
    GameObject::Find("Game Framework")
        ->sendMessage("OnBannerAdSuccess", MethodArg(std::string("1001")));
    GameObject::Find("Game Framework")
        ->sendMessage("OnRewardedVideoAdSuccess", MethodArg(std::string("1001")));
    EXPECT_EQ(StoredSettings::GetInt("Gold"), 20500);
    EXPECT_EQ(StoredSettings::GetInt("Silver"), 20200);
}

TEST_F(AdvertsTest, SimulatedRewardsPayAtOnceEvenWhenTheCallFails) {
    AdComponent* ad = service();
    ad->SetSimulatedRewards(true);
    // With the host failing, the reward can only come from the simulation. The call still returns
    // false, so its result says whether the host took the request and not whether a reward was
    // paid.
    Host::setAdvertMode(AdvertMode::Fail);
    GameObject* gym = GameObject::Create("Gym");
    auto* training = gym->addComponent<TrainingProbe>();
    auto* manager = gym->addComponent<economy::AdManager>();
    // Both fields point at the object that carries the probe, so the start and the repeat of the
    // training end up in the same calls() list.
    manager->trainingScript = gym;
    manager->Training_P_Script = gym;
    StoredSettings::SetInt("TrainingTickets", 0);
    (void)training;

    EXPECT_FALSE(ad->ShowRewardedVideoAd(code("1003")));
    EXPECT_TRUE(log.contains("获取票回调"));
    EXPECT_TRUE(calls().empty());  // the ticket and the training follow 0.15 s later
    // 12 frames are 0.2 s, just past the 0.15 s delay. Fewer than nine would check the list before
    // the training has started.
    step(12);
    EXPECT_EQ(calls(), std::vector<std::string>{"StartTraining"});
    EXPECT_EQ(StoredSettings::GetInt("TrainingTickets"), 1);  // the probe spends none

    manager->Show_Training_Video();  // "1004"
    EXPECT_TRUE(log.contains("重复训练回调"));
    step(12);
    EXPECT_EQ(calls(), (std::vector<std::string>{"StartTraining", "RepeatTraining"}));
}

TEST_F(AdvertsTest, TrainingRewardsWithoutTheTrainingScreenChangeNothing) {
    AdComponent* ad = service();
    GameObject* gym = GameObject::Create("Gym");
    gym->addComponent<economy::AdManager>();  // no training controller set
    ad->ShowRewardedVideoAd(code("1003"));
    // 15 frames are 0.25 s, so the delayed part of the reward has had its turn before the ticket
    // count is read. Without a training controller no ticket is credited either.
    step(15);
    EXPECT_EQ(StoredSettings::GetInt("TrainingTickets"), 0);
    EXPECT_TRUE(warned("AdManager: no training screen for StartTraining"));
    // With no AdManager loaded at all the receiver logs the dropped reward.
    Object::Destroy(gym);
    step();
    ad->ShowRewardedVideoAd(code("1004"));
    step();
    EXPECT_TRUE(warned("Reward 1004: no AdManager is loaded; the reward is dropped"));
}

TEST_F(AdvertsTest, AWatchedAdvertShowsItsCountdownThenCallsBack) {
    AdComponent* ad = service();
    Host::setAdvertMode(AdvertMode::Watch);
    // The built-in handler for 1001 has to go first, since AddEvent keeps a handler that is
    // already there and would refuse this one.
    receiver()->RemoveEvent("1001");
    int paid = 0;
    receiver()->AddEvent("1001", [&](const std::string&) { ++paid; });
    ad->ShowRewardedVideoAd(code("1001"));
    step();
    // Joins the texts of the overlay's label commands, each followed by a bar. An empty result
    // means that the placeholder is no longer drawn.
    auto countdown = [] {
        std::string shown;
        for (const OverlayCommand& c : Overlay::commands())
            if (c.kind == OverlayCommand::Kind::Label) shown += c.text + "|";
        return shown;
    };
    EXPECT_EQ(countdown(), "广告 RewardedVideo|4|");
    // 60 frames are one second, so the number drops from 4 to 3 with nothing paid yet. Three more
    // seconds complete the four, and then the callback arrives and the placeholder disappears.
    step(60);
    EXPECT_EQ(countdown(), "广告 RewardedVideo|3|");
    EXPECT_EQ(paid, 0);
    step(3 * 60);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Host::delivered(), std::vector<std::string>{"OnRewardedVideoAdSuccess(1001)"});
    EXPECT_EQ(countdown(), "");
    // An interstitial shows the same way and calls nothing back.
    ad->ShowInterstitialAd();
    step();
    EXPECT_EQ(countdown(), "广告 Interstitial|4|");
    step(5 * 60);
    EXPECT_EQ(Host::delivered().size(), 1u);
}

TEST_F(AdvertsTest, ServiceButtonsAndTheVideoIcon) {
    AdComponent* ad = service();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    GameObject* panelGO = GameObject::Create("Panel", canvas->transform());
    // The panel stays inactive while its fields are filled, because its Awake reads them.
    // Activated earlier, it would find no buttons to wire.
    panelGO->setActive(false);
    auto* panel = panelGO->addComponent<Tarnwell::MainButtonPanel>();
    auto makeButton = [&](const char* name, float x) {
        GameObject* go = GameObject::Create(name, panelGO->transform());
        auto* rect = go->addComponent<RectTransform>();
        rect->setSizeDelta({100, 100});
        // The buttons are 100 wide and stand 300 apart, so they do not overlap and a click can
        // land on one of them only.
        rect->setAnchoredPosition({x, 0});
        go->addComponent<Image>();
        return go->addComponent<Button>();
    };
    panel->PrivacyBtn = makeButton("Privacy", -300);
    panel->MoreGameBtn = makeButton("More", 0);
    panel->LogoutBtn = makeButton("Logout", 300);
    panelGO->setActive(true);  // its Awake wires the set buttons; ContactUsBtn is not set
    Host::clearCalls();
    for (const char* b : {"Canvas/Panel/Privacy", "Canvas/Panel/More", "Canvas/Panel/Logout"}) {
        UiQuery::clickObject(b);
        step();
    }
    EXPECT_EQ(methods(), (std::vector<std::string>{"PrivacyPolicy", "MoreWonderful",
                                                   "CleanPackageData"}));

    for (bool enabled : {false, true}) {
        ad->SetRewardIconEnable(enabled);
        GameObject* icon = GameObject::Create("Icon");
        // The icon is made inactive and woken after the setting has been chosen, and a new one is
        // made per round. An icon that wakes while reward icons are disabled switches itself off.
        icon->setActive(false);
        icon->addComponent<Tarnwell::VideoIcon>();
        icon->setActive(true);
        EXPECT_EQ(icon->activeSelf(), enabled);
    }
}

}  // namespace

ENGINE_REGISTER(TrainingProbe);

#include "tests/framework/FrameworkFixture.h"

namespace {

class RootAdvertsTest : public framework_test::FrameworkTest {};

// The root carries the advert service: the localisation starts it by name before the first
// frame, its receiver sits on the root, and the stores find it instead of making their own.
TEST_F(RootAdvertsTest, TheRootsAdvertServiceIsStartedOnceAndReceivesOnTheRoot) {
    Host::setAdvertMode(AdvertMode::Instant);
    loadRoot();
    auto* ad = Tarnwell::GameEntry::Ad<AdComponent>();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->Initialised());
    EXPECT_EQ(AdComponent::Current(), ad);
    EXPECT_EQ(AdComponent::Install(), ad);
    EXPECT_EQ(countLines("白包：True"), 1);
    GameObject* root = GameObject::Find("Game Framework");
    auto* r = root->getComponent<NativeMsgReceiver>();
    ASSERT_NE(r, nullptr);
    // The stores' scene loads on top: still one service, one receiver, and rewards arrive.
    engine().loadSceneNow("Store");
    step();
    EXPECT_EQ(AdComponent::Current(), ad);
    EXPECT_EQ(countLines("开始注册Android回调事件"), 1);
    // Five plus the reward of 10000 gives the 10005 checked below. A second receiver or service
    // that paid again would push the sum higher.
    StoredSettings::SetInt("Gold", 5);
    UiQuery::clickObject("Canvas/MyRewardShop/AddGoldBtn");
    step(3);
    EXPECT_EQ(StoredSettings::GetInt("Gold"), 10005);
    // Quit passes the localisation's language.
    Host::setAllowQuitResult(1);
    Host::clearCalls();
    ad->Quit();
    // The last call is read, since the question whether quitting is allowed goes to the host
    // first. The reply of 1 is not 0, so the SDK does the quitting.
    EXPECT_EQ(Host::calls().back().method, "Quit");
    EXPECT_EQ(Host::calls().back().args,
              std::vector<std::string>{std::to_string(static_cast<int>(
                  Tarnwell::GameEntry::Localization()->Language()))});
}

}  // namespace
