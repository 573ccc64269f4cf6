// The framework's settings service over the engine's stored settings: typed values, bools as
// ints, objects as JSON text, the logged misuses and the not-supported answers, and saving.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/GameEntry.h"
#include "framework/SettingComponent.h"
#include "framework/StoredSettingHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"
#include "platform/storage/Storage.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework_test {

// The macro writes and reads both members under their own names. Reading needs both keys: JSON
// text without one of them makes the library throw.
struct Record {
    std::string Name;
    int Age = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Record, Name, Age)
};

namespace {

using Tarnwell::GameEntry;
using Tarnwell::SettingComponent;
using engine::LogLevel;
namespace Stored = engine::StoredSettings;

class SettingTest : public FrameworkTest {
  protected:
    // The base set-up has to come first, as loadRoot needs its engine. A failed ASSERT here keeps
    // the test body from running with a null service.
    void SetUp() override {
        FrameworkTest::SetUp();
        loadRoot();
        setting = GameEntry::Setting();
        ASSERT_NE(setting, nullptr);
    }
    // Borrowed from GameEntry and owned by its object under the root, so the tests never delete
    // it.
    SettingComponent* setting = nullptr;
};

TEST_F(SettingTest, TheHelperLivesOnItsOwnChildObject) {
    engine::Transform* holder = setting->transform()->find("Setting Helper");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->gameObject()->getComponent<Tarnwell::StoredSettingHelper>(), nullptr);
    EXPECT_EQ(holder->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(logged(LogLevel::Error, "Load settings failure."));
}

// Writes through one side and reads through the other, in both directions, to show that the
// service adds no prefix and keeps no copy of its own.
TEST_F(SettingTest, ValuesAreTheGamesStoredSettingsUnderTheSameKey) {
    setting->SetInt("Gold", 250);
    EXPECT_EQ(Stored::GetInt("Gold"), 250);
    Stored::SetString("Player1", "Dakko");
    EXPECT_EQ(setting->GetString("Player1"), "Dakko");
    setting->SetFloat("MusicVolume", 0.25f);
    EXPECT_FLOAT_EQ(Stored::GetFloat("MusicVolume"), 0.25f);
    EXPECT_TRUE(setting->HasSetting("Gold"));

    // Missing keys give the defaults.
    EXPECT_EQ(setting->GetInt("Nothing"), 0);
    EXPECT_EQ(setting->GetInt("Nothing", 9), 9);
    EXPECT_FLOAT_EQ(setting->GetFloat("Nothing"), 0.0f);
    EXPECT_EQ(setting->GetString("Nothing"), "");
    EXPECT_EQ(setting->GetString("Nothing", "x"), "x");
}

// Any number other than 0 reads as true, so the 7 stored below counts as set. The default is used
// only when the key is missing.
TEST_F(SettingTest, BoolsAreStoredAsInts) {
    setting->SetBool("Flag", true);
    EXPECT_EQ(setting->GetInt("Flag"), 1);
    setting->SetBool("Flag", false);
    EXPECT_EQ(Stored::GetInt("Flag"), 0);
    setting->SetInt("Flag", 7);
    EXPECT_TRUE(setting->GetBool("Flag"));
    EXPECT_TRUE(setting->GetBool("Missing", true));
    EXPECT_FALSE(setting->GetBool("Missing"));
}

TEST_F(SettingTest, ObjectsAreKeptAsJsonText) {
    setting->SetObject("Test Float", Record{"Bo", 22});
    // The library sorts object keys by name, so Age comes before Name although Name is declared
    // first.
    EXPECT_EQ(Stored::GetString("Test Float"), R"({"Age":22,"Name":"Bo"})");
    Record back = setting->GetObject<Record>("Test Float");
    EXPECT_EQ(back.Name, "Bo");
    EXPECT_EQ(back.Age, 22);
    // A missing key gives the default without reading JSON.
    EXPECT_EQ(setting->GetObject<Record>("Absent", Record{"Default", 1}).Name, "Default");
    // With the key absent the fallback comes back untouched: it is an int, although the type asked
    // for is Record.
    std::any fallback = setting->GetObject(&typeid(Record), "Absent", std::any(5));
    EXPECT_EQ(std::any_cast<int>(fallback), 5);
    // The by-type read is not supported by the JSON helper.
    EXPECT_THROW(setting->GetObject(&typeid(Record), "Test Float"), Tarnwell::GameFrameworkException);
    // A JSON value can be passed as it is and is stored as its compact text.
    setting->SetObject("Tree", nlohmann::json{{"k", 1}});
    EXPECT_EQ(Stored::GetString("Tree"), R"({"k":1})");
}

TEST_F(SettingTest, RemovingSettingsReachesTheGamesOwnKeysToo) {
    setting->SetInt("Gold", 5);
    // Written past the service, so its removal below shows that RemoveAllSettings clears the
    // game's whole store and not only the service's own keys.
    Stored::SetInt("Silver", 3);
    setting->RemoveSetting("Gold");
    EXPECT_FALSE(Stored::HasKey("Gold"));
    auto* helper = setting->transform()->find("Setting Helper")->gameObject()
                       ->getComponent<Tarnwell::StoredSettingHelper>();
    EXPECT_FALSE(helper->RemoveSetting("Gold"));  // absent: false, nothing changes
    setting->RemoveAllSettings();
    EXPECT_FALSE(Stored::HasKey("Silver"));
}

TEST_F(SettingTest, NotSupportedAnswersAreGivenAsSuch) {
    // -1 means that the count is not known, which a caller must not take for an empty store.
    EXPECT_EQ(setting->Count(), -1);
    EXPECT_FALSE(setting->GetAllSettingNames().has_value());
    EXPECT_TRUE(logged(LogLevel::Warning, "GetAllSettingNames is not supported."));
    // Starts with an old entry to show that the list is emptied even though no names can be given.
    std::vector<std::string> names{"stale"};
    setting->GetAllSettingNames(&names);
    EXPECT_TRUE(names.empty());
    // One line from each of the two calls so far; the null list below throws instead.
    EXPECT_EQ(countLines("GetAllSettingNames is not supported."), 2);
    try {
        setting->GetAllSettingNames(nullptr);
        FAIL() << "no failure";
    } catch (const Tarnwell::GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Results is invalid.");
    }
}

// The error is only a report. The value is still stored under the empty name, so 3 reads back, and
// as a bool it is true.
TEST_F(SettingTest, AnEmptyNameOrTypeIsLoggedAndDoesNotCrash) {
    setting->SetInt("", 3);
    EXPECT_TRUE(logged(LogLevel::Error, "Setting name is invalid."));
    EXPECT_EQ(setting->GetInt(""), 3);
    EXPECT_TRUE(setting->GetBool(""));
    // A null type is logged even though the key is absent and only the fallback would be returned.
    setting->GetObject(nullptr, "Absent", std::any());
    EXPECT_TRUE(logged(LogLevel::Error, "Object type is invalid."));
    step();
}

// Save does not wait for the end of the frame, so no step is made before the file is read again.
TEST_F(SettingTest, SavingWritesTheStoreToDiskAtOnce) {
    setting->SetString("Saved", "yes");
    EXPECT_TRUE(setting->Save());
    // A fresh store over the same file sees the value without waiting for the frame's end.
    engine::SettingsStore reread(engine().storage().settings().file());
    EXPECT_EQ(reread.GetString("Saved"), "yes");
    // Nothing is left over for a later write once Save has returned.
    EXPECT_FALSE(engine().storage().settings().HasPendingChanges());
}

}  // namespace
}  // namespace framework_test
