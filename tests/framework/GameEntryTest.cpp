// The framework's root: the registry and its shortcuts, the per-frame tick and the shutdown,
// and the base service's game speed, background and sleep settings and low-memory notice.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/GameEntry.h"
#include "framework/LocalizationComponent.h"
#include "framework/LocalizationManager.h"
#include "framework/SettingComponent.h"
#include "framework/UtilityJson.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/ui/InputPlayback.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework_test {

// Services that record their ticks and shutdowns as "name.tick" / "name.shutdown".
std::vector<std::string>& record() {
    // The list outlives each test, so the fixture clears it before every one.
    static std::vector<std::string> lines;
    return lines;
}

// Both methods write their line before they throw, so the record shows that a failing service was
// reached, and the order of calls can be compared as one list.
class ProbeCore : public Tarnwell::ComponentBase {
  public:
    std::string label;
    // One switch makes both the tick and the shutdown fail, each with its own text so the two log
    // lines can be told apart.
    bool throws = false;
    void OnUpdate(float, float) override {
        record().push_back(label + ".tick");
        if (throws) throw std::runtime_error("boom");
    }
    void Shutdown() override {
        record().push_back(label + ".shutdown");
        if (throws) throw std::runtime_error("bust");
    }
};
// The registry keeps one service per class, so several probes can be registered together only if
// each has its own class. The class name also appears in the failure messages.
class ProbeService : public ProbeCore {};
class OtherService : public ProbeCore {};
class ThrowingService : public ProbeCore {};
// No root in these tests holds this class, so looking it up has to fail.
class NeverThere : public Tarnwell::ComponentBase {};

namespace one {
// The two Twin classes share their short name and differ only in namespace, which sets up the
// clash of names tested below.
class Twin : public Tarnwell::ComponentBase {};
}  // namespace one
namespace two {
class Twin : public Tarnwell::ComponentBase {};
}  // namespace two

namespace {

using Tarnwell::GameEntry;
using engine::GameObject;
using engine::LogLevel;
using engine::Object;

// Puts each service on a child object of its own. The label is set after the component is added,
// so it is not yet there while the component is being added. The service is returned so that the
// caller can change it further.
template <class T>
T* addService(GameObject* root, const std::string& name, const std::string& label) {
    T* s = GameObject::Create(name, root->transform())->addComponent<T>();
    s->label = label;
    return s;
}

// The root is not loaded here, because many of the tests build one by hand with their own
// services.
class GameEntryTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        record().clear();
    }
};

TEST_F(GameEntryTest, FillsTheShortcutsInOrderAndLogsTheMissingServices) {
    loadRoot();
    GameObject* root = GameObject::Find("Game Framework");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GameEntry::TarnwellGo(), root);
    ASSERT_NE(GameEntry::Base(), nullptr);
    ASSERT_NE(GameEntry::Event(), nullptr);
    ASSERT_NE(GameEntry::Localization(), nullptr);
    ASSERT_NE(GameEntry::Setting(), nullptr);
    ASSERT_NE(GameEntry::AdService(), nullptr);
    EXPECT_NE(GameEntry::AntiaddictionService(), nullptr);

    // Registry order is the shortcuts' fill order; the localisation manager joins later
    // and is not registered.
    std::vector<std::string> names;
    for (auto* c : GameEntry::Components()) names.push_back(c->classInfo().name);
    EXPECT_EQ(names, (std::vector<std::string>{"BaseComponent", "AntiaddictionComponent",
                                               "EventComponent", "AdComponent",
                                               "LocalizationComponent", "SettingComponent"}));
    // The manager is present under the root, yet the lookup by name returns null, since that
    // lookup does not search the tree for services that are not registered.
    EXPECT_NE(root->getComponentInChildren<Tarnwell::LocalizationManager>(), nullptr);
    EXPECT_EQ(GameEntry::GetGfComponent("LocalizationManager"), nullptr);

    EXPECT_TRUE(log.lines(LogLevel::Warning).empty()) << errors();
}

TEST_F(GameEntryTest, RootSurvivesSceneLoadsAsTheLastRoot) {
    loadRoot();
    GameObject* root = GameEntry::TarnwellGo();
    ASSERT_NE(root, nullptr);
    // The root lives in the persistent scene, so loading another scene does not unload it. The
    // same pointer is expected before and after, not a rebuilt root.
    EXPECT_TRUE(root->scene()->isPersistent());
    load([] { GameObject::Create("Somewhere"); }, "Next");
    step();
    EXPECT_EQ(GameEntry::TarnwellGo(), root);
    EXPECT_EQ(GameObject::Find("Game Framework"), root);
    EXPECT_NE(GameEntry::Event(), nullptr);
}

TEST_F(GameEntryTest, FirstServiceOfAClassWinsAndTheSecondIsLoggedNeverTicked) {
    load([] {
        // The two base services test registration without a lookup of their own by the test, and
        // the two probes test the lookup by search. In both pairs the second one must lose.
        GameObject* root = GameObject::Create("Game Framework");
        root->addComponent<GameEntry>();
        GameObject::Create("Base A", root->transform())->addComponent<Tarnwell::BaseComponent>();
        GameObject::Create("Base B", root->transform())->addComponent<Tarnwell::BaseComponent>();
        addService<ProbeService>(root, "Probe A", "a");
        addService<ProbeService>(root, "Probe B", "b");
    });
    GameObject* root = GameEntry::TarnwellGo();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GameEntry::Base()->gameObject()->name(), "Base A");
    EXPECT_TRUE(logged(LogLevel::Warning,
                       "GameEntry: a second BaseComponent on 'Game Framework/Base B' is ignored; "
                       "the first one stays registered."));

    // Looked up by search: the first in depth-first order, registered from then on.
    ProbeService* probe = GameEntry::GetGfComponent<ProbeService>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "a");
    // The second probe is fetched through the transform, because the registry would hand out the
    // first one. Registering it by hand then meets the same rule as the base services did.
    ProbeService* second = root->transform()->find("Probe B")->gameObject()->getComponent<ProbeService>();
    GameEntry::RegisterComponent(second);
    EXPECT_TRUE(logged(LogLevel::Warning,
                       "GameEntry: a second ProbeService on 'Game Framework/Probe B' is ignored; "
                       "the first one stays registered."));
    // Two frames give two ticks of the registered probe and none of the other, although both are
    // active under the root.
    step(2);
    EXPECT_EQ(record(), (std::vector<std::string>{"a.tick", "a.tick"}));
    Object::Destroy(root);
    step();
    // Only the last line is compared, since the frame that destroys the root still ticks the
    // service before shutting it down.
    EXPECT_EQ(record().back(), "a.shutdown");
}

TEST_F(GameEntryTest, ServicesTickInRegistrationOrderAndOneFailureStopsNoOther) {
    load([] {
        GameObject* root = GameObject::Create("Game Framework");
        root->addComponent<GameEntry>();
        addService<OtherService>(root, "Other", "other");
        addService<ThrowingService>(root, "Thrower", "thrower")->throws = true;
        addService<ProbeService>(root, "Probe", "probe");
    });
    // Registration order, not the tree's order.
    ASSERT_NE(GameEntry::GetGfComponent<ProbeService>(), nullptr);
    // Each lookup registers the service it finds, so the order of these three calls sets the order
    // of the ticks and must not be changed.
    ASSERT_NE(GameEntry::GetGfComponent<ThrowingService>(), nullptr);
    ASSERT_NE(GameEntry::GetGfComponent<OtherService>(), nullptr);
    step();
    // The tree holds other, thrower, probe, and the lookups ran the other way round. The exception
    // is caught and logged for the one service, so "other" behind it still gets its tick.
    EXPECT_EQ(record(), (std::vector<std::string>{"probe.tick", "thrower.tick", "other.tick"}));
    EXPECT_TRUE(logged(LogLevel::Error, "GameEntry: ThrowingService.OnUpdate failed: boom"));

    record().clear();
    Object::Destroy(GameEntry::TarnwellGo());
    step();
    // Destroy takes effect at the end of the frame: that frame still ticks.
    EXPECT_EQ(record(), (std::vector<std::string>{"probe.tick", "thrower.tick", "other.tick",
                                                  "probe.shutdown", "thrower.shutdown",
                                                  "other.shutdown"}));
    EXPECT_TRUE(logged(LogLevel::Error, "GameEntry: ThrowingService.Shutdown failed: bust"));
    // The registry ends up empty even though one of the shutdowns threw.
    EXPECT_EQ(GameEntry::ComponentCount(), 0);
}

TEST_F(GameEntryTest, AfterTheRootIsDestroyedNoShortcutHandsOutADestroyedService) {
    loadRoot();
    // The shortcut is used once while the service is alive, so the null expected later shows that
    // it does not keep hold of a destroyed one.
    ASSERT_NE(GameEntry::Setting(), nullptr);
    Object::Destroy(GameEntry::TarnwellGo());
    step();
    EXPECT_EQ(GameEntry::ComponentCount(), 0);
    EXPECT_EQ(GameEntry::Base(), nullptr);
    EXPECT_EQ(GameEntry::Event(), nullptr);
    EXPECT_EQ(GameEntry::Localization(), nullptr);
    EXPECT_EQ(GameEntry::Setting(), nullptr);
    EXPECT_EQ(GameEntry::TarnwellGo(), nullptr);
    // The lookup by class searches below the root when nothing is registered, and with the root
    // gone it has to end in null too.
    EXPECT_EQ(GameEntry::GetGfComponent<Tarnwell::EventComponent>(), nullptr);
}

TEST_F(GameEntryTest, LookUpsBySearchSeeActiveDescendantsOnly) {
    load([] {
        GameObject* root = GameObject::Create("Game Framework");
        root->addComponent<GameEntry>();
        GameObject* off = GameObject::Create("Off", root->transform());
        // The service itself is left active; its inactive parent is enough to hide it from the
        // search.
        off->setActive(false);
        addService<ProbeService>(off, "Hidden", "hidden");
    });
    EXPECT_EQ(GameEntry::GetGfComponent<ProbeService>(), nullptr);
    // A custom lookup that finds nothing returns null and logs the class name, and does not throw.
    EXPECT_EQ(GameEntry::GetCustomComponent<NeverThere>(), nullptr);
    EXPECT_TRUE(logged(LogLevel::Error, "Component NeverThere is null."));

    // The transform finds children that are inactive, unlike the service search. Once the parent
    // is active the same lookup succeeds, so the earlier miss was not remembered.
    GameEntry::TarnwellGo()->transform()->find("Off")->gameObject()->setActive(true);
    ProbeService* found = GameEntry::GetCustomComponent<ProbeService>();
    ASSERT_NE(found, nullptr);
    // The lookup by type id has to give the same object as the lookup by class.
    EXPECT_EQ(GameEntry::GetGfComponent(typeid(ProbeService)), found);
}

TEST_F(GameEntryTest, ARegisteredServiceOfAnotherClassUnderTheNameIsAnInvalidCast) {
    load([] {
        GameObject* root = GameObject::Create("Game Framework");
        root->addComponent<GameEntry>();
        root->addComponent<one::Twin>();
    });
    // This lookup registers the first class under the name Twin. The next one asks for the other
    // class, meets that name and throws, where a plain cast would hand out an object of the wrong
    // class.
    ASSERT_NE(GameEntry::GetGfComponent<one::Twin>(), nullptr);
    EXPECT_THROW(GameEntry::GetGfComponent<two::Twin>(), Tarnwell::GameFrameworkException);
}

// --- the base service -------------------------------------------------------------------

TEST_F(GameEntryTest, BaseServiceStartsTheEngineSettingsAndLogsItsVersion) {
    loadRoot();
    Tarnwell::BaseComponent* base = GameEntry::Base();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(logged(LogLevel::Info, "v3.5.8"));
    EXPECT_TRUE(logged(LogLevel::Info, "当前编辑器游戏语言为：Unspecified"));
    // The speed is set once at the start, so the log holds this line before any test changes it.
    EXPECT_TRUE(logged(LogLevel::Info, "设置游戏速度为：1"));
    EXPECT_TRUE(engine::Application::runInBackground());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // The JSON helper is installed while the base service starts, and code that uses it relies on
    // that.
    EXPECT_NE(Tarnwell::Utility::Json::JsonHelper(), nullptr);

    // Running in the background and never sleeping are both on from the start; switching them off
    // must reach the engine at once, without a step.
    base->SetNeverSleep(false);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    base->SetRunInBackground(false);
    EXPECT_FALSE(engine::Application::runInBackground());
}

TEST_F(GameEntryTest, GameSpeedClampsPausesAndResumes) {
    loadRoot();
    Tarnwell::BaseComponent& base = *GameEntry::Base();

    // Negative speeds clamp to 0, and a speed of 0 counts as paused even without a call to
    // PauseGame.
    base.SetGameSpeed(-3);
    EXPECT_EQ(base.GameSpeed(), 0.0f);
    EXPECT_TRUE(base.IsGamePaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    base.SetGameSpeed(2);
    base.PauseGame();
    base.PauseGame();  // the second pause keeps the speed from before the first
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Had the second pause saved the current speed, it would have saved 0, and the game would stay
    // still here instead of going back to 2.
    base.ResumeGame();
    EXPECT_EQ(base.GameSpeed(), 2.0f);
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    base.ResumeGame();  // not paused: nothing changes
    EXPECT_EQ(base.GameSpeed(), 2.0f);

    // Even a small difference such as 1.0001 does not count as normal speed. The reset sets the
    // speed and the engine's time scale to exactly 1.
    base.SetGameSpeed(1.0001f);
    EXPECT_FALSE(base.IsNormalGameSpeed());
    base.ResetNormalGameSpeed();
    EXPECT_TRUE(base.IsNormalGameSpeed());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameEntryTest, TheHostsLowMemoryNoticeFromAnInputScriptReachesTheBaseService) {
    loadRoot();
    engine::InputPlayback::current().play("wait 1\nlow-memory\n");
    // Three frames leave room for the script's wait and for the notice that follows it.
    step(3);
    EXPECT_EQ(GameEntry::Base()->LowMemoryNotices(), 1);
    EXPECT_TRUE(logged(LogLevel::Info, "Low-memory notice from the host."));
    // Once the root is gone the notice reaches nobody.
    Object::Destroy(GameEntry::TarnwellGo());
    step();
    // The notice is raised directly this time. The count staying at 1 shows that the service
    // stopped listening when its root was destroyed.
    engine::Application::raiseLowMemory();
    EXPECT_EQ(countLines("Low-memory notice from the host."), 1);
}

}  // namespace
}  // namespace framework_test
