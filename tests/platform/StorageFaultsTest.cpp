// Storage under hostile data folders: who may read what it writes, a folder where a temporary
// file goes, folders it cannot read, numbers no double holds, and the check the program runs
// on its data folder before it starts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

unsigned Mode(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// Sets the process umask for one test and puts the old one back.
class Umask {
  public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

  private:
    mode_t old_;
};

class StorageFaults : public ::testing::Test {
  protected:
    testing_support::TempDir tmp{"mma-storage-faults"};
    fs::path data = tmp.path() / "data";
};

// Nothing the game stores is for other users: even with a umask that lets everyone read,
// files are the owner's only and folders the owner's only, also when a file is replaced.
TEST_F(StorageFaults, FilesAreTheOwnersOnlyWhateverTheUmask) {
    Umask open(0);
    {
        Storage storage(data / "deeper");
        storage.settings().SetInt("Gold", 5);
        storage.saves().Save("Career.txt?tag=CareerStage", 3);
        storage.FlushFrame();
        storage.settings().SetInt("Gold", 6);
        storage.FlushFrame();
    }
    EXPECT_EQ(Mode(data), 0700u);
    EXPECT_EQ(Mode(data / "deeper"), 0700u);
    EXPECT_EQ(Mode(data / "deeper" / "saves"), 0700u);
    EXPECT_EQ(Mode(data / "deeper" / "settings.json"), 0600u);
    EXPECT_EQ(Mode(data / "deeper" / "saves" / "Career.txt"), 0600u);
    // A folder that was there already keeps the rights its owner gave it.
    fs::create_directories(tmp.path() / "shared");
    fs::permissions(tmp.path() / "shared", fs::perms(0755));
    {
        Storage storage(tmp.path() / "shared");
        storage.settings().SetInt("Gold", 1);
    }
    EXPECT_EQ(Mode(tmp.path() / "shared"), 0755u);
    EXPECT_EQ(Mode(tmp.path() / "shared" / "settings.json"), 0600u);
}

// A folder standing where the settings' temporary file goes blocked every write of the run.
TEST_F(StorageFaults, AFolderInTheTemporaryFilesPlaceDoesNotBlockWrites) {
    struct Case {
        const char* name;
        bool full;  // the folder holds a file of someone's
    };
    for (const Case& c : {Case{"empty folder", false}, Case{"folder with a file", true}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data / ".settings.json.tmp");
        if (c.full) WriteBytes(data / ".settings.json.tmp" / "note", "keep me");
        LogCapture log;
        {
            Storage storage(data);
            storage.settings().SetInt("Gold", 7);
            storage.FlushFrame();
            EXPECT_FALSE(storage.settings().HasPendingChanges());
            storage.settings().SetInt("Gold", 8);
            storage.FlushFrame();
        }
        EXPECT_EQ(log.count(LogLevel::Error), 0u);
        // Said once, not at every write.
        EXPECT_EQ(log.count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Warning, ".settings.json.tmp"));
        Storage again(data);
        EXPECT_EQ(again.settings().GetInt("Gold"), 8);
        if (c.full) {
            EXPECT_EQ(ReadBytes(data / ".settings.json.tmp" / "note"), "keep me");
        } else {
            EXPECT_FALSE(fs::exists(data / ".settings.json.tmp"));
        }
        // No temporary file of the write is left behind.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = {"settings.json"};
        if (c.full) expected.insert(expected.begin(), ".settings.json.tmp");
        EXPECT_EQ(names, expected);
    }
}

// A folder the store cannot read says so; it does not claim the settings file is damaged,
// and the file is not renamed as damaged while it cannot even be looked at.
TEST_F(StorageFaults, AnUnreadableFolderIsReportedAsUnreadableNotDamaged) {
    // A link to itself cannot be entered, whoever runs the test.
    fs::create_directories(tmp.path());
    fs::create_symlink(data, data);
    LogCapture log;
    {
        Storage storage(data);
        EXPECT_TRUE(storage.settings().entries().empty());
        EXPECT_FALSE(storage.saves().Exists("Career.txt"));
    }
    ASSERT_EQ(log.count(LogLevel::Error), 2u) << log.entries().front().message;
    for (const std::string& line : log.lines(LogLevel::Error)) {
        EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
        EXPECT_NE(line.find("cannot read"), std::string::npos) << line;
        EXPECT_NE(line.find("symbolic links"), std::string::npos) << line;
    }
    EXPECT_NE(log.lines(LogLevel::Error).at(0).find("settings file"), std::string::npos);
    EXPECT_NE(log.lines(LogLevel::Error).at(1).find("save file"), std::string::npos);
}

// An unreadable file in a readable folder: its content is kept, set aside before the first
// write, never written over. Root reads every file, so this only bites for other users.
TEST_F(StorageFaults, AnUnreadableSettingsFileIsKeptAsideBeforeTheFirstWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
    WriteBytes(data / "settings.json", save_format::Encode({{"Gold", 40}}));
    fs::permissions(data / "settings.json", fs::perms::none);
    LogCapture log;
    {
        Storage storage(data);
        EXPECT_EQ(storage.settings().GetInt("Gold", -1), -1);
        storage.settings().SetInt("Gold", 1);
    }
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot read settings file"));
    EXPECT_FALSE(log.contains("damaged ("));
    fs::permissions(data / "settings.json.damaged-1", fs::perms::owner_read);
    EXPECT_EQ(ReadBytes(data / "settings.json.damaged-1"), save_format::Encode({{"Gold", 40}}));
    EXPECT_EQ(Storage(data).settings().GetInt("Gold"), 1);
}

// The JSON reader's own errors (a number too large for a double among them) come out as the
// store's error, as every other decode failure does.
TEST(SaveFormatDecode, EveryFailureIsTheStoresOwnError) {
    struct Case {
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {"float beyond a double", R"({"version": 1, "entries": [
            {"name": "a", "type": "float", "value": 1e400}]})"},
        {"int beyond a double", R"({"version": 1, "entries": [
            {"name": "a", "type": "int", "value": -1e999}]})"},
        {"version beyond a double", R"({"version": 1e400, "entries": []})"},
        {"syntax", R"({"version": 1, "entries": [)"},
        {"nesting", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            save_format::Decode(c.text);
            ADD_FAILURE() << "decoded";
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find("not JSON"), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "foreign error: " << e.what();
        }
    }
}

TEST_F(StorageFaults, DataFolderProblemsAreNamedBeforeTheRun) {
    WriteBytes(tmp.path() / "file", "x");
    fs::create_directories(tmp.path() / "folder");
    fs::create_symlink(tmp.path() / "loop", tmp.path() / "loop");
    struct Case {
        const char* label;
        fs::path dir;
        std::string problem;  // "" when the folder will do
    };
    const std::string t = tmp.path().string();
    const Case cases[] = {
        {"a folder", tmp.path() / "folder", ""},
        {"missing, can be made", tmp.path() / "new" / "deeper", ""},
        {"a file", tmp.path() / "file", "data folder '" + t + "/file' is a file, not a folder"},
        {"under a file", tmp.path() / "file" / "data",
         "data folder '" + t + "/file/data' lies under '" + t + "/file', which is a file"},
        {"deep under a file", tmp.path() / "file" / "a" / "b",
         "data folder '" + t + "/file/a/b' lies under '" + t + "/file', which is a file"},
        {"a link loop", tmp.path() / "loop",
         "data folder '" + t + "/loop' cannot be reached (Too many levels of symbolic links)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(DataDirProblem(c.dir), c.problem);
    }
}

TEST_F(StorageFaults, AFolderWithoutWriteRightsIsNamedBeforeTheRun) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    fs::create_directories(data);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(DataDirProblem(data),
              "data folder '" + data.string() + "' cannot be read and written (Permission denied)");
    EXPECT_EQ(DataDirProblem(data / "sub"), "data folder '" + (data / "sub").string() +
                                                "' cannot be created in '" + data.string() +
                                                "' (Permission denied)");
    fs::permissions(data, fs::perms::owner_all);
}

}  // namespace
