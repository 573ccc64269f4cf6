/*
 * Checks how typed settings are kept in memory, written to settings.json and read back. Each test
 * gets a data directory of its own and a Storage on it; values are set through the store, reach
 * the disk by a flush, a save or the destructor, and are then read by a new Storage on the same
 * directory. Other tests put damaged or leftover files there before opening and look at what is
 * logged, moved or removed. The last one covers the choice of the default directory from
 * environment variables.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("mma-settings") {}
};

class Settings : public ::testing::Test {
  protected:
    // The order of these three members matters: the path is built from the directory and the
    // storage from the path. Destruction runs backwards, so the storage does its last flush while
    // the directory still exists.
    TempDir tmp;
    fs::path data = tmp.path() / "data";
    std::unique_ptr<Storage> storage = std::make_unique<Storage>(data);

    // The reference belongs to the current Storage and dies with it. After Reopen, call this again
    // and do not use one kept from before.
    SettingsStore& settings() { return storage->settings(); }
    fs::path File() const { return data / "settings.json"; }
    void Reopen() {
        // The old Storage has to go first, because its destructor writes pending changes.
        // Assigning the new one directly would construct it, and read the file, before that flush.
        storage.reset();
        storage = std::make_unique<Storage>(data);
    }
};

// Restores an environment variable when the test ends.
class EnvVar {
  public:
    explicit EnvVar(const char* name) : name_(name) {
        // Copies the value, since the pointer from getenv may not outlast a later setenv. An empty
        // optional means the variable was not set, which differs from set but empty.
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A null pointer removes the variable; an empty string sets it to empty.
    void Set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name has to outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

// Getters never convert: a key answers only to the getter of the type last stored, and any other
// getter returns its default.
TEST_F(Settings, EachKeyHoldsOneType) {
    SettingsStore& s = settings();
    s.SetInt("Gold", 250);
    s.SetFloat("Volume", 0.75f);
    s.SetString("Name", "Bob");
    EXPECT_EQ(s.GetInt("Gold"), 250);
    EXPECT_EQ(s.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(s.GetString("Name"), "Bob");

    // Missing keys and the wrong getter give the default, as the engine did.
    EXPECT_EQ(s.GetInt("Missing"), 0);
    EXPECT_EQ(s.GetInt("Missing", -1), -1);
    EXPECT_EQ(s.GetFloat("Missing"), 0.0f);
    EXPECT_EQ(s.GetString("Missing", "none"), "none");
    EXPECT_EQ(s.GetFloat("Gold", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("Gold", "x"), "x");
    EXPECT_EQ(s.GetInt("Volume", 9), 9);
    EXPECT_EQ(s.GetInt("Name", 9), 9);
    EXPECT_EQ(s.GetFloat("Name"), 0.0f);

    // Setting another type replaces the key.
    s.SetString("Gold", "lots");
    EXPECT_EQ(s.GetInt("Gold", -1), -1);
    EXPECT_EQ(s.GetString("Gold"), "lots");
    s.SetFloat("Name", 2.0f);
    EXPECT_EQ(s.GetString("Name", "gone"), "gone");

    Reopen();
    // The entries come back sorted by name, not in the order they were set, which was Gold,
    // Volume, Name.
    EXPECT_EQ(settings().entries(), (std::vector<SettingsStore::Entry>{
                                        {"Gold", std::string("lots")},
                                        {"Name", 2.0f},
                                        {"Volume", 0.75f},
                                    }));
    EXPECT_EQ(SettingTypeName(settings().entries().at(0).value), "string");
}

TEST_F(Settings, HasKeyDeleteKeyAndDeleteAll) {
    SettingsStore& s = settings();
    s.SetInt("A", 1);
    s.SetString("B", "");
    EXPECT_TRUE(s.HasKey("A"));
    EXPECT_TRUE(s.HasKey("B"));  // an empty string is still a value
    // Key names are case-sensitive.
    EXPECT_FALSE(s.HasKey("a"));
    s.DeleteKey("A");
    // Deleting a key that was never set is allowed and does nothing.
    s.DeleteKey("Never");
    EXPECT_FALSE(s.HasKey("A"));
    EXPECT_EQ(s.GetInt("A", 7), 7);
    storage->FlushFrame();
    Reopen();
    EXPECT_FALSE(settings().HasKey("A"));
    EXPECT_TRUE(settings().HasKey("B"));

    // C is still unflushed and B is already on disk; DeleteAll has to remove both.
    settings().SetFloat("C", 1.0f);
    settings().DeleteAll();
    EXPECT_TRUE(settings().entries().empty());
    Reopen();
    EXPECT_TRUE(settings().entries().empty());
    // An emptied store is written as a file without entries; the file itself is not removed.
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(Settings, Utf8KeysAndValuesPersist) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"玩家 名字", "王小明"},
        {"key with \"quotes\" and \\", "value with \"quotes\"\n\tand \\"},
        {"emoji \xF0\x9F\xA5\x8A", "\xF0\x9F\xA5\x8A punch"},
        {"nul", std::string("a\0b", 3)},
        {"", "empty key"},
        {"spaces  ", "  "},
    };
    for (const auto& [k, v] : pairs) settings().SetString(k, v);
    // Created before Reopen, so it catches messages from the write as well as from the read.
    LogCapture log;
    Reopen();
    for (const auto& [k, v] : pairs) EXPECT_EQ(settings().GetString(k, "missing"), v) << k;
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

// Floats have to come back as the same value, also where plain number text is not enough, as for
// NaN and infinity.
TEST_F(Settings, ExtremeNumbersPersist) {
    SettingsStore& s = settings();
    s.SetInt("min", INT_MIN);
    s.SetInt("max", INT_MAX);
    s.SetFloat("big", -FLT_MAX);
    s.SetFloat("tiny", FLT_TRUE_MIN);
    s.SetFloat("tenth", 0.1f);
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.SetFloat("inf", -std::numeric_limits<float>::infinity());
    s.SetFloat("minus zero", -0.0f);
    Reopen();
    SettingsStore& l = settings();
    EXPECT_EQ(l.GetInt("min"), INT_MIN);
    EXPECT_EQ(l.GetInt("max"), INT_MAX);
    EXPECT_EQ(l.GetFloat("big"), -FLT_MAX);
    EXPECT_EQ(l.GetFloat("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(l.GetFloat("tenth"), 0.1f);
    // NaN is unequal to itself, so a comparison could not pass.
    EXPECT_TRUE(std::isnan(l.GetFloat("nan")));
    EXPECT_EQ(l.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // -0.0 equals 0.0, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(l.GetFloat("minus zero")));
}

TEST_F(Settings, PersistOnlyAfterAFlushOrSave) {
    settings().SetInt("Gold", 10);
    {
        // A second Storage on the same directory sees only what is on disk, while the first still
        // holds the change in memory.
        Storage other(data);
        EXPECT_FALSE(other.settings().HasKey("Gold"));
    }
    // The other Storage has been destroyed by now too: one without changes writes nothing, not
    // even an empty file.
    EXPECT_FALSE(fs::exists(File()));
    storage->FlushFrame();
    {
        Storage other(data);
        EXPECT_EQ(other.settings().GetInt("Gold"), 10);
    }
    // Save() writes at once, without waiting for the end of the frame.
    settings().SetInt("Gold", 11);
    settings().Save();
    {
        Storage other(data);
        EXPECT_EQ(other.settings().GetInt("Gold"), 11);
    }
    // The destructor flushes what is left.
    settings().SetInt("Gold", 12);
    Reopen();
    EXPECT_EQ(settings().GetInt("Gold"), 12);
}

// A flush writes only when something has really changed. Setting an equal value or deleting a
// missing key does not count, so the number of writes stays at one.
TEST_F(Settings, UnchangedSettingsAreNotRewritten) {
    settings().SetInt("Gold", 10);
    storage->FlushFrame();
    EXPECT_EQ(storage->writes(), 1u);
    storage->FlushFrame();
    settings().SetInt("Gold", 10);    // same value
    settings().DeleteKey("Missing");  // nothing to delete
    EXPECT_EQ(settings().GetInt("Gold"), 10);
    EXPECT_FALSE(settings().HasPendingChanges());
    storage->FlushFrame();
    EXPECT_EQ(storage->writes(), 1u);
    settings().SetFloat("Gold", 10.0f);  // same number, other type: a change
    EXPECT_TRUE(settings().HasPendingChanges());
    storage->FlushFrame();
    EXPECT_EQ(storage->writes(), 2u);
}

// 0xff can never occur in UTF-8, and 0xc3 starts a two-byte character that is cut off here. Each
// becomes U+FFFD, the bytes EF BF BD, with one warning for the name and one for the value.
TEST_F(Settings, InvalidUtf8IsStoredAsReplacementCharacters) {
    LogCapture log;
    settings().SetString("name \xff", "bad \xc3");
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
    // The lookup name is repaired in the same way as the stored one, so the original spelling
    // still finds the entry.
    EXPECT_EQ(settings().GetString("name \xff"), "bad \xEF\xBF\xBD");
    Reopen();
    EXPECT_EQ(settings().GetString("name \xEF\xBF\xBD"), "bad \xEF\xBF\xBD");
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

// Covers text that is not valid JSON, JSON of the wrong shape, and entries whose type or value
// does not fit. Each is treated alike: one error naming the file, an empty store, and the bytes
// kept under another name.
TEST_F(Settings, DamagedFileIsMovedAsideAndReadAsEmpty) {
    const std::string good = save_format::Encode({{"Gold", 100}, {"Name", std::string("Bob")}});
    struct Case {
        std::string label, bytes;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 5)},
        {"garbage", "\x7f\x45\x4c\x46\x02\x01garbage"},
        {"not an object", "42"},
        {"wrong shape", R"({"settings": {"Gold": 100}})"},
        {"value not matching its type",
         R"({"version": 1, "entries": [{"name": "Gold", "type": "float", "value": "many"}]})"},
        {"a type settings cannot hold",
         R"({"version": 1, "entries": [{"name": "Gold", "type": "bool", "value": true}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Closed before the directory is cleared, as its destructor may still write there. The
        // clearing also lets the damaged copy get number 1 in each case.
        storage.reset();
        fs::remove_all(data);
        WriteBytes(File(), c.bytes);
        LogCapture log;
        storage = std::make_unique<Storage>(data);
        EXPECT_TRUE(settings().entries().empty());
        ASSERT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Error, File().string()));
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadBytes(data / "settings.json.damaged-1"), c.bytes);

        // The store stays usable after the damage: a new settings.json is written and read without
        // another error, and the copy set aside keeps its bytes.
        settings().SetInt("Gold", 1);
        Reopen();
        EXPECT_EQ(settings().GetInt("Gold"), 1);
        EXPECT_EQ(ReadBytes(data / "settings.json.damaged-1"), c.bytes);
        EXPECT_EQ(log.count(LogLevel::Error), 1u);
    }
}

TEST_F(Settings, TemporaryFileFromACrashIsRemovedOnStart) {
    settings().SetInt("Gold", 3);
    storage.reset();
    // Imitates a write that was cut short: the temporary file holds half a document beside a
    // complete settings.json.
    WriteBytes(data / ".settings.json.tmp", "{\"vers");
    WriteBytes(data / ".other.tmp", "someone else's");
    LogCapture log;
    storage = std::make_unique<Storage>(data);
    EXPECT_FALSE(fs::exists(data / ".settings.json.tmp"));
    // Only the store's own temporary name is cleaned up; other hidden files in the directory are
    // left alone.
    EXPECT_TRUE(fs::exists(data / ".other.tmp"));
    EXPECT_EQ(settings().GetInt("Gold"), 3);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST(DefaultDataDir, PrefersOverrideThenXdgThenHome) {
    // All three are saved here and put back when the test ends, so the changes do not reach other
    // tests.
    EnvVar mma("MMA_DATA_DIR"), xdg("XDG_DATA_HOME"), home("HOME");
    home.Set("/home/tester");
    mma.Set("/data/override");
    xdg.Set("/xdg");
    // The override is used as it stands, while the other two sources get a subdirectory added.
    EXPECT_EQ(DefaultDataDir(), fs::path("/data/override"));
    mma.Set(nullptr);
    EXPECT_EQ(DefaultDataDir(), fs::path("/xdg/mma"));
    // A relative XDG path is passed over, and the choice falls through to the home directory.
    xdg.Set("relative/ignored");
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/tester/.local/share/mma"));
    // Set but empty counts as not set, for the override as well as for XDG.
    xdg.Set("");
    mma.Set("");
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/tester/.local/share/mma"));
}
