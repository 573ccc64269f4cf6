// The framework's demo scenes, driven by clicks and keys: the menu's text stepping, the
// language form, the event demo, the advert shortcuts that outlive their scene, and the
// settings shortcuts.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Demo_MenuForm.h"
#include "framework/Demo_SettingForm.h"
#include "framework/EventArgsTest.h"
#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/ReferencePool.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/HostActivity.h"
#include "platform/ui/Input.h"
#include "platform/ui/UI.h"
#include "scenes/DemoScenes.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework_test {
namespace {

using engine::KeyCode;

// Each test opens a scene by name, drives it through the input queue or by clicking object paths,
// then reads back label text, captured log lines or stored settings. The helpers step the engine
// themselves, so a test can check the outcome right after calling them.
class DemoTest : public FrameworkTest {
  protected:
    // The root has to exist before the load, because the scene's objects wake during it. The
    // single step then runs the first frame, in which the root's services start.
    void open(const char* scene) {
        Tarnwell::GameFramework::EnsureRoot();
        engine().loadSceneNow(scene);
        step();
    }
    // Key down and key up fall in separate frames, so the scene gets one frame with the key held.
    // The modifier is queued before the key and released after it, so a combined shortcut sees
    // both together. The last step takes in the releases, which makes the next press of the same
    // key a new one.
    void press(KeyCode key, KeyCode held = KeyCode::None) {
        auto& q = engine::Input::queue();
        if (held != KeyCode::None) q.keyDown(held);
        q.keyDown(key);
        step();
        q.keyUp(key);
        if (held != KeyCode::None) q.keyUp(held);
        step();
    }
    void click(const std::string& path) {
        engine::UiQuery::clickObject(path);
        step(2);
    }
    std::string text(const std::string& path) {
        auto* go = engine::GameObject::Find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};

TEST_F(DemoTest, TheScenesAreRegisteredAtTheirBuildIndices) {
    const std::pair<int, const char*> scenes[] = {
        {20, "Demo_Test"}, {21, "Demo_Event"}, {22, "Demo_Ad"}, {23, "Demo_Setting"}};
    for (auto [index, name] : scenes) {
        const engine::SceneEntry* e = engine::SceneRegistry::find(index);
        // This has to stop the test, since the entry is read on the next line; the streamed index
        // tells which row was missing.
        ASSERT_NE(e, nullptr) << index;
        EXPECT_EQ(e->name, name);
    }
}

TEST_F(DemoTest, AStartAtTheDemoMenuTranslatesItsFormsOnceTheDictionaryIsThere) {
    // The stored language must be in place before the scene opens. The value 1 selects simplified
    // Chinese, which the expected labels depend on.
    engine::StoredSettings::SetInt("App_Language5", 1);
    // As `mma --scene Demo_Test`: the root is made just before the scene, which wakes before
    // the root's services start.
    open("Demo_Test");
    EXPECT_EQ(text("Canvas/MenuForm/Title/TitleText"), "框架演示");
    EXPECT_EQ(text("Canvas/MenuForm/BtnStart/Label"), "开始");
}

TEST_F(DemoTest, TheChangeTextButtonStepsThroughTheTestKeysFromOne) {
    engine::StoredSettings::SetInt("App_Language5", 1);  // simplified Chinese
    open("Demo_Test");
    std::vector<std::string> seen;
    // The test keys form a cycle of four: clicks one to four show the four texts, and the fifth
    // click, seen[4], is back at the first.
    for (int i = 0; i < 5; ++i) {
        click("Canvas/MenuForm/BtnChangeText");
        seen.push_back(text("Canvas/MenuForm/Text"));
    }
    EXPECT_EQ(seen[0], "这是第一段测试文本");
    EXPECT_EQ(seen[2], "第三段：当前语言为简体中文");
    EXPECT_EQ(seen[3], "你好，世界");
    EXPECT_EQ(seen[4], "这是第一段测试文本");
}

TEST_F(DemoTest, StartOpensTheDemoListAndBackReturnsAndItsButtonsLoadTheDemos) {
    open("Demo_Test");
    click("Canvas/MenuForm/BtnStart");
    EXPECT_TRUE(logged(engine::LogLevel::Info, "开始游戏"));
    // Only one form can be found by its path at a time here: Start takes the menu away and Back
    // brings it back.
    EXPECT_EQ(engine::GameObject::Find("Canvas/MenuForm"), nullptr);
    click("Canvas/SelectForm/BtnBack");
    EXPECT_NE(engine::GameObject::Find("Canvas/MenuForm"), nullptr);
    click("Canvas/MenuForm/BtnStart");
    click("Canvas/SelectForm/BtnSettingDemo");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Demo_Setting");
    click("Canvas/Panel/BtnBack");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Demo_Test");
    // This menu was loaded by the return from the settings demo, so the click also checks that a
    // reloaded menu has its buttons wired.
    click("Canvas/MenuForm/BtnQuit");
    EXPECT_TRUE(logged(engine::LogLevel::Info, "退出游戏"));
}

TEST_F(DemoTest, TheLanguageFormShowsItsTipOnlyForAnotherLanguageAndSubmitChangesIt) {
    engine::StoredSettings::SetInt("App_Language5", 1);
    open("Demo_Test");
    click("Canvas/MenuForm/BtnSetting");
    auto* form = engine::GameObject::Find("Canvas/SettingForm")->getComponent<Demo_SettingForm>();
    ASSERT_NE(form, nullptr);
    // The form starts from the stored language, so the selection equals the current language and
    // the tip stays hidden.
    EXPECT_EQ(form->m_SelectedLanguage, Tarnwell::Language::ChineseSimplified);
    EXPECT_TRUE(form->m_ChineseSimplifiedToggle->isOn());
    EXPECT_EQ(engine::GameObject::Find("Canvas/SettingForm/LanguageTips"), nullptr);
    // Picking a language changes the form's own selection, and the difference from the current
    // language brings up the tip. The service and the stored value are looked at only after the
    // submit.
    click("Canvas/SettingForm/LanguageSettings/English");
    EXPECT_EQ(form->m_SelectedLanguage, Tarnwell::Language::English);
    ASSERT_NE(engine::GameObject::Find("Canvas/SettingForm/LanguageTips"), nullptr);
    // The tip pulses: alpha 0.5 + 0.5 sin(pi t).
    float t = static_cast<float>(engine().time());
    // The step comes before both readings, so the alpha and the engine time belong to the same
    // frame. The earlier time in t serves only the failure message.
    step();
    float alpha = form->m_LanguageTipsCanvasGroup->alpha();
    // At a time of 0.5 the sine is 1 and the alpha is 1; at 1.5 the sine is -1 and the alpha is 0.
    float want = 0.5f + 0.5f * std::sin(3.14159265f * static_cast<float>(engine().time()));
    EXPECT_NEAR(alpha, want, 1e-4f) << t;
    click("Canvas/SettingForm/BtnSubmit");
    EXPECT_EQ(Tarnwell::GameEntry::Localization()->Language(), Tarnwell::Language::English);
    // Submitting also writes the choice to the store, where the value goes from 1 to 2.
    EXPECT_EQ(engine::StoredSettings::GetInt("App_Language5"), 2);
}

TEST_F(DemoTest, SpaceFiresTheEventAndADestroyedDemoIsNeverCalled) {
    open("Demo_Event");
    press(KeyCode::Space);
    // A fired event waits for a tick of the event service, so one more frame is given. The count
    // of exactly one also shows that a single press fires a single event.
    step();
    EXPECT_EQ(countLines("EventTest"), 1);
    // Back to the menu: the demo is destroyed and its handler leaves the event service.
    click("Canvas/Panel/BtnBack");
    step();
    // The event is fired by hand, since the demo that would fire it is gone. A handler still
    // subscribed would log the filled text or another "EventTest" line, and both are ruled out
    // below.
    auto args = Tarnwell::ReferencePool::Acquire<Tarnwell::EventArgsTest>();
    args->Fill("AfterDestroy");
    Tarnwell::GameEntry::Event()->Fire(nullptr, std::move(args));
    step(2);
    EXPECT_FALSE(logged(engine::LogLevel::Info, "AfterDestroy"));
    EXPECT_EQ(countLines("EventTest"), 1);
}

// The host's SDK calls each shortcut led to, as "method(args)".
std::vector<std::string> hostCalls() {
    std::vector<std::string> out;
    for (const auto& c : engine::HostActivity::calls()) {
        std::string line = c.method + "(";
        // The comma goes before each argument but the first: method f with a and b becomes
        // "f(a,b)", and without arguments "f()".
        for (size_t i = 0; i < c.args.size(); ++i) line += (i ? "," : "") + c.args[i];
        out.push_back(line + ")");
    }
    return out;
}

// Searching backwards from position 0 can only match at the start of the line. A test can
// therefore name the method and leave its arguments open, but a longer method name with the same
// beginning would match too.
bool called(const std::vector<std::string>& calls, const std::string& prefix) {
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST_F(DemoTest, TheAdvertShortcutsCallTheServiceAndKeepWorkingInLaterScenes) {
    open("Demo_Ad");
    // Opening the scene may already have called the host, so the list is emptied to leave only
    // what the shortcut causes.
    engine::HostActivity::clearCalls();
    press(KeyCode::R);
    EXPECT_EQ(countLines("播放解锁第20关视频"), 1);
    EXPECT_TRUE(called(hostCalls(), "ShowRewardedVideoAd")) << ::testing::PrintToString(hostCalls());
    // Back in the menu, the demo's object is still there and its keys still work.
    click("Canvas/Panel/BtnBack");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Demo_Test");
    // Without this, the calls from the first scene would still be in the list when the next
    // shortcut is checked.
    engine::HostActivity::clearCalls();
    press(KeyCode::G);
    EXPECT_EQ(countLines("插屏视频广告"), 1);
    EXPECT_TRUE(called(hostCalls(), "ShowInterstitialVideoAd"))
        << ::testing::PrintToString(hostCalls());
    engine::HostActivity::clearCalls();
    press(KeyCode::M);
    EXPECT_TRUE(called(hostCalls(), "MoreWonderful")) << ::testing::PrintToString(hostCalls());
}

TEST_F(DemoTest, TheSettingShortcutsReadWriteAndRemoveInTheOneStore) {
    open("Demo_Setting");
    // Nothing has been stored yet, so the read gives the default object: an empty name and age 0.
    // In this test the left Control shortcuts read, while the left Shift ones write or remove.
    press(KeyCode::T, KeyCode::LeftControl);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "获取到的 Object 为：Name is :,Age is:0"));
    press(KeyCode::E, KeyCode::LeftShift);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "设置 Int 为：10"));
    press(KeyCode::E, KeyCode::LeftControl);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "获取到的 Int 为：10"));
    press(KeyCode::T, KeyCode::LeftShift);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "设置 Object 为：Name is :样例,Age is:22"));
    press(KeyCode::T, KeyCode::LeftControl);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "获取到的 Object 为：Name is :样例,Age is:22"));
    press(KeyCode::I, KeyCode::LeftShift);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "删除 key为Test Int的 值"));
    EXPECT_FALSE(engine::StoredSettings::HasKey("Test Int"));
    // This key is written outside the demo's shortcuts, to show that removing all settings clears
    // the whole store and not just the demo's own keys.
    engine::StoredSettings::SetInt("Gold", 500);  // the game's own setting
    press(KeyCode::W, KeyCode::LeftShift);
    press(KeyCode::A, KeyCode::LeftShift);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "删除所有配置."));
    EXPECT_FALSE(engine::StoredSettings::HasKey("Gold"));
    // After the wipe the reads fall back to their defaults, an empty String and False.
    press(KeyCode::W, KeyCode::LeftControl);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "获取到的 String 为："));
    press(KeyCode::Q, KeyCode::LeftControl);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "获取到的 Bool 为：False"));
}

}  // namespace
}  // namespace framework_test
