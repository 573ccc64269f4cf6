/*
 * Pins down how saved values behave in memory, on disk and across a restart. Most tests share a
 * fixture that owns a temporary folder and a Storage on it: they save through the store, read back
 * at once, then flush a frame or reopen and look again, at the values or at the raw files. The
 * flush is the point where memory and disk meet, so where a check stands relative to it matters.
 * Log captures and write counters show what happened without a visible result, such as a skipped
 * write or a damaged file set aside.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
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

struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("mma-saves") {}
};

// Lists the bare names in a folder. A folder that is missing or can't be read sets ec, so the loop
// never runs and the result is empty rather than an exception.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path().filename().string());
    // Directory iteration has no defined order, so sorting is what lets callers compare against a
    // fixed list.
    std::sort(out.begin(), out.end());
    return out;
}

// Tells a replaced file from an untouched one: a rename over the old name brings a new inode,
// while a file left alone keeps its own. If stat fails the test is marked failed and 0 comes back,
// because st starts zeroed.
ino_t Inode(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_ino;
}

// The gap before 7 makes Last differ from its position (2), so a store that kept the index instead
// of the number would be caught.
enum class Stage { First, Second, Last = 7 };
// An unscoped enum converts to int by itself, so saving one could slip into the int path; the
// negative value also checks that the sign survives.
enum Corner : int { Red = -3, Blue = 4 };

// A data folder with a Storage on it; Reopen() flushes and starts a fresh one on the same folder.
class SaveFiles : public ::testing::Test {
  protected:
    // Declaration order matters here: data is built from tmp and storage from data. Destruction
    // runs in reverse, so the Storage is gone before the temporary folder object is.
    TempDir tmp;
    fs::path data = tmp.path() / "data";
    std::unique_ptr<Storage> storage = std::make_unique<Storage>(data);

    // Goes through the storage pointer on every call, so it stays right after Reopen(). A
    // reference kept from before Reopen() dangles.
    SaveFileStore& saves() { return storage->saves(); }
    fs::path OnDisk(const std::string& name) const { return data / "saves" / name; }
    void Reopen() {
        // The old Storage must be destroyed before the new one is built. Assignment alone would
        // construct the new one first, while the old one still held unflushed changes for the same
        // folder.
        storage.reset();
        storage = std::make_unique<Storage>(data);
    }
};

}  // namespace

TEST(SavePath, SplitsAtTheFirstTagMarker) {
    struct Case {
        std::string path, file;
        std::optional<std::string> tag;
    };
    // An empty tag and no tag are different results: "A.txt?tag=" gives "", while "Career.txt"
    // gives nullopt. Only the first marker splits, so a second "?tag=" stays part of the tag, as
    // do spaces, '&' and a bare '?'.
    const Case cases[] = {
        {"Career.txt?tag=CareerStage", "Career.txt", "CareerStage"},
        {"ALL_MY_FIGHTERS.txt?tag=Some Fighter", "ALL_MY_FIGHTERS.txt", "Some Fighter"},
        {"Career.txt", "Career.txt", std::nullopt},
        {"A.txt?tag=", "A.txt", ""},
        {"A.txt?tag=x?tag=y", "A.txt", "x?tag=y"},
        {"战士.txt?tag=名字 &=?", "战士.txt", "名字 &=?"},
    };
    for (const Case& c : cases) {
        SavePath p = ParseSavePath(c.path);
        EXPECT_EQ(p.file, c.file) << c.path;
        EXPECT_EQ(p.tag, c.tag) << c.path;
    }
}

// The same checks run twice, first against the values held in memory and then against what a new
// Storage reads from the file, so a value that is only lost in encoding fails in the second pass
// alone.
TEST_F(SaveFiles, RoundTripsEveryTypeInMemoryAndThroughDisk) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    SaveFileStore& s = saves();
    s.Save("All.txt?tag=int", -42);
    s.Save("All.txt?tag=int min", INT_MIN);
    s.Save("All.txt?tag=int max", INT_MAX);
    s.Save("All.txt?tag=float", 3.25f);
    // The smallest denormal, -FLT_MAX and 1/3 are the hard cases for text: too few digits, or a
    // parser that flushes tiny numbers to zero, would break the exact comparison below.
    s.Save("All.txt?tag=float tiny", FLT_TRUE_MIN);
    s.Save("All.txt?tag=float max", -FLT_MAX);
    s.Save("All.txt?tag=float third", 1.0f / 3.0f);
    s.Save("All.txt?tag=minus zero", -0.0f);
    s.Save("All.txt?tag=nan", nan);
    s.Save("All.txt?tag=inf", inf);
    s.Save("All.txt?tag=bool", true);
    s.Save("All.txt?tag=string", std::string("Bob \"the\" \\ 战士\n\ttab"));
    // The length is given because the constructor from a C string would stop at the NUL and save
    // just "a".
    s.Save("All.txt?tag=with nul", std::string("a\0b", 3));
    // A literal decays to const char*, which C++ converts to bool in preference to std::string.
    // This guards against text being stored as true.
    s.Save("All.txt?tag=literal", "plain text");
    s.Save("All.txt?tag=enum", Stage::Last);
    s.Save("All.txt?tag=plain enum", Red);
    s.Save("All.txt?tag=ints", std::vector<int>{1, -2, INT_MAX});
    s.Save("All.txt?tag=no ints", std::vector<int>{});
    s.Save("All.txt?tag=floats", std::vector<float>{0.5f, -1e-30f, inf, -inf});
    s.Save("All.txt?tag=bools", std::vector<bool>{true, false, true});
    s.Save("All.txt?tag=strings", std::vector<std::string>{"a b", "", "中文"});
    s.Save("All.txt?tag=enums", std::vector<Stage>{Stage::Second, Stage::First, Stage::Last});

    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // Fetched inside the lambda because the second call comes after Reopen(), when s refers to
        // a destroyed store.
        SaveFileStore& l = saves();
        EXPECT_EQ(l.Load<int>("All.txt?tag=int"), -42);
        EXPECT_EQ(l.Load<int>("All.txt?tag=int min"), INT_MIN);
        EXPECT_EQ(l.Load<int>("All.txt?tag=int max"), INT_MAX);
        EXPECT_EQ(l.Load<float>("All.txt?tag=float"), 3.25f);
        EXPECT_EQ(l.Load<float>("All.txt?tag=float tiny"), FLT_TRUE_MIN);
        EXPECT_EQ(l.Load<float>("All.txt?tag=float max"), -FLT_MAX);
        EXPECT_EQ(l.Load<float>("All.txt?tag=float third"), 1.0f / 3.0f);
        // -0.0f == 0.0f is true and NaN equals nothing, not even itself, so these two need signbit
        // and isnan instead of an equality check.
        EXPECT_TRUE(std::signbit(l.Load<float>("All.txt?tag=minus zero")));
        EXPECT_TRUE(std::isnan(l.Load<float>("All.txt?tag=nan")));
        EXPECT_EQ(l.Load<float>("All.txt?tag=inf"), inf);
        EXPECT_EQ(l.Load<bool>("All.txt?tag=bool"), true);
        EXPECT_EQ(l.Load<std::string>("All.txt?tag=string"), "Bob \"the\" \\ 战士\n\ttab");
        EXPECT_EQ(l.Load<std::string>("All.txt?tag=with nul"), std::string("a\0b", 3));
        EXPECT_EQ(l.Load<std::string>("All.txt?tag=literal"), "plain text");
        EXPECT_EQ(l.Load<Stage>("All.txt?tag=enum"), Stage::Last);
        EXPECT_EQ(l.Load<Corner>("All.txt?tag=plain enum"), Red);
        EXPECT_EQ(l.Load<std::vector<int>>("All.txt?tag=ints"), (std::vector<int>{1, -2, INT_MAX}));
        EXPECT_EQ(l.Load<std::vector<int>>("All.txt?tag=no ints"), std::vector<int>{});
        EXPECT_EQ(l.Load<std::vector<float>>("All.txt?tag=floats"),
                  (std::vector<float>{0.5f, -1e-30f, inf, -inf}));
        EXPECT_EQ(l.Load<std::vector<bool>>("All.txt?tag=bools"),
                  (std::vector<bool>{true, false, true}));
        EXPECT_EQ(l.Load<std::vector<std::string>>("All.txt?tag=strings"),
                  (std::vector<std::string>{"a b", "", "中文"}));
        EXPECT_EQ(l.Load<std::vector<Stage>>("All.txt?tag=enums"),
                  (std::vector<Stage>{Stage::Second, Stage::First, Stage::Last}));
    };
    check("in memory");
    // Starts before Reopen() so that it sees messages from the final flush as well as from the new
    // Storage reading the file.
    LogCapture log;
    Reopen();
    check("after reopening");
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
    // The enum kind survives on disk, for dumps.
    EXPECT_EQ(SaveTypeName(saves().Get("All.txt?tag=enum")), "enum");
    EXPECT_EQ(SaveTypeName(saves().Get("All.txt?tag=enums")), "enum[]");
}

// Enums are interchangeable with ints by number, both alone and inside lists: a saved 7 loads as
// Stage::Last, and Stage::Second loads as 1. The other type pairs are strict, as the next test
// shows.
TEST_F(SaveFiles, EnumsAndIntsLoadAsEachOther) {
    saves().Save("E.txt?tag=asInt", 7);
    saves().Save("E.txt?tag=asEnum", Stage::Second);
    saves().Save("E.txt?tag=ints", std::vector<int>{0, 7});
    saves().Save("E.txt?tag=enums", std::vector<Stage>{Stage::Last});
    EXPECT_EQ(saves().Load<Stage>("E.txt?tag=asInt"), Stage::Last);
    EXPECT_EQ(saves().Load<int>("E.txt?tag=asEnum"), 1);
    EXPECT_EQ(saves().Load<std::vector<Stage>>("E.txt?tag=ints"),
              (std::vector<Stage>{Stage::First, Stage::Last}));
    EXPECT_EQ(saves().Load<std::vector<int>>("E.txt?tag=enums"), std::vector<int>{7});
}

// Types are never converted on load, even where nothing would be lost: the int 1 is refused as a
// float and as a bool, and a one-item list is refused as a single item.
TEST_F(SaveFiles, LoadingAnotherTypeThrowsNamingThePath) {
    SaveFileStore& s = saves();
    s.Save("Bob.txt?tag=i", 1);
    s.Save("Bob.txt?tag=f", 1.0f);
    s.Save("Bob.txt?tag=b", true);
    s.Save("Bob.txt?tag=s", std::string("1"));
    s.Save("Bob.txt?tag=e", Stage::Second);
    s.Save("Bob.txt?tag=is", std::vector<int>{1});
    s.Save("Bob.txt?tag=ss", std::vector<std::string>{"1"});
    // The path is repeated beside the lambda so that the loop can look for it, in quotes, in the
    // error text.
    struct Case {
        std::string path;
        std::function<void()> load;
        std::string message;
    };
    const Case cases[] = {
        {"Bob.txt?tag=i", [&] { s.Load<float>("Bob.txt?tag=i"); }, "holds int, not float"},
        {"Bob.txt?tag=i", [&] { s.Load<bool>("Bob.txt?tag=i"); }, "holds int, not bool"},
        {"Bob.txt?tag=i", [&] { s.Load<std::string>("Bob.txt?tag=i"); }, "holds int, not string"},
        {"Bob.txt?tag=i", [&] { s.Load<std::vector<int>>("Bob.txt?tag=i"); }, "not int[]"},
        {"Bob.txt?tag=f", [&] { s.Load<int>("Bob.txt?tag=f"); }, "holds float, not int"},
        {"Bob.txt?tag=f", [&] { s.Load<Stage>("Bob.txt?tag=f"); }, "holds float, not enum"},
        {"Bob.txt?tag=b", [&] { s.Load<int>("Bob.txt?tag=b"); }, "holds bool, not int"},
        {"Bob.txt?tag=s", [&] { s.Load<int>("Bob.txt?tag=s"); }, "holds string, not int"},
        {"Bob.txt?tag=e", [&] { s.Load<bool>("Bob.txt?tag=e"); }, "holds enum, not bool"},
        {"Bob.txt?tag=is", [&] { s.Load<int>("Bob.txt?tag=is"); }, "holds int[], not int"},
        {"Bob.txt?tag=is", [&] { s.Load<std::vector<float>>("Bob.txt?tag=is"); }, "not float[]"},
        {"Bob.txt?tag=ss", [&] { s.Load<std::string>("Bob.txt?tag=ss"); }, "not string"},
    };
    for (const Case& c : cases) {
        try {
            c.load();
            // Reached only if the load returned. An exception of another type isn't caught here
            // and fails the whole test.
            ADD_FAILURE() << c.path << " loaded as the wrong type";
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find("'" + c.path + "'"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(SaveFiles, MissingFileOrTagThrows) {
    // Runs f and hands back the error text. If nothing is thrown it returns a phrase that none of
    // the expectations match, so a missing exception fails the comparison.
    auto message = [&](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const SaveFileError& e) {
            return e.what();
        }
        return "no SaveFileError";
    };
    EXPECT_EQ(message([&] { saves().Load<int>("Bob.txt?tag=Health"); }),
              "save file 'Bob.txt' not found (loading tag 'Health')");
    // Saving one tag creates the file, so the same load now fails one step later: the file is
    // found and the message names the tag instead.
    saves().Save("Bob.txt?tag=Stamina", 3);
    EXPECT_EQ(message([&] { saves().Load<int>("Bob.txt?tag=Health"); }),
              "tag 'Health' not found in 'Bob.txt'");
    EXPECT_NE(message([&] { saves().Tags("Nobody.txt"); }).find("'Nobody.txt' not found"),
              std::string::npos);
    // Values need a tag; file-level calls take a bare name.
    EXPECT_NE(message([&] { saves().Save("Bob.txt", 1); }).find("names no tag"), std::string::npos);
    EXPECT_NE(message([&] { saves().Load<int>("Bob.txt"); }).find("names no tag"),
              std::string::npos);
    EXPECT_NE(message([&] { saves().Tags("Bob.txt?tag=Stamina"); }).find("names a tag"),
              std::string::npos);
    // A failed load changes nothing.
    EXPECT_EQ(saves().Tags("Bob.txt"), std::vector<std::string>{"Stamina"});
    EXPECT_FALSE(saves().Exists("Nobody.txt"));
}

// Order is by first insertion, not by name. The saves give Some Fighter, Zed, Abe, 王 小明; saving
// Zed again changes its value to 20 in place; deleting and saving Some Fighter moves it to the
// end. Reopening must give the same list, so the order has to be kept in the file.
TEST_F(SaveFiles, TagsKeepInsertionOrderAcrossReopening) {
    SaveFileStore& s = saves();
    s.Save("ALL_MY_FIGHTERS.txt?tag=Some Fighter", 1);
    s.Save("ALL_MY_FIGHTERS.txt?tag=Zed", 2);
    s.Save("ALL_MY_FIGHTERS.txt?tag=Abe", 3);
    s.Save("ALL_MY_FIGHTERS.txt?tag=王 小明", 4);
    s.Save("ALL_MY_FIGHTERS.txt?tag=Zed", 20);  // saving again keeps the place
    s.Delete("ALL_MY_FIGHTERS.txt?tag=Some Fighter");
    s.Save("ALL_MY_FIGHTERS.txt?tag=Some Fighter", 10);  // re-added: goes last
    const std::vector<std::string> order = {"Zed", "Abe", "王 小明", "Some Fighter"};
    EXPECT_EQ(s.Tags("ALL_MY_FIGHTERS.txt"), order);
    Reopen();
    EXPECT_EQ(saves().Tags("ALL_MY_FIGHTERS.txt"), order);
    EXPECT_EQ(saves().Load<int>("ALL_MY_FIGHTERS.txt?tag=Zed"), 20);
    EXPECT_EQ(saves().Load<int>("ALL_MY_FIGHTERS.txt?tag=Some Fighter"), 10);
    std::vector<SaveEntry> entries = saves().Entries("ALL_MY_FIGHTERS.txt");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.at(2), (SaveEntry{"王 小明", 4}));
}

// Follows one file from absent to tagged, emptied and deleted. Deleting something absent is a
// quiet no-op that must not create the file, while loading from a deleted file throws just as for
// one that never existed.
TEST_F(SaveFiles, ExistsAndDeleteForFilesTagsAndTheFolder) {
    SaveFileStore& s = saves();
    EXPECT_FALSE(s.Exists("Bob.txt"));
    EXPECT_FALSE(s.Exists("Bob.txt?tag=Health"));
    s.Save("Bob.txt?tag=Health", 100);
    s.Save("Bob.txt?tag=Name", std::string("Bob"));
    s.Save("Ann.txt?tag=Health", 90);
    EXPECT_TRUE(s.Exists("Bob.txt"));
    EXPECT_TRUE(s.Exists("Bob.txt?tag=Health"));
    // Tag and file names are compared with case, so "health" and "bob.txt" are different names
    // from the ones saved.
    EXPECT_FALSE(s.Exists("Bob.txt?tag=health"));
    EXPECT_FALSE(s.Exists("bob.txt"));

    s.Delete("Bob.txt?tag=Health");
    EXPECT_FALSE(s.Exists("Bob.txt?tag=Health"));
    EXPECT_TRUE(s.Exists("Bob.txt"));
    s.Delete("Bob.txt?tag=Health");  // already gone: nothing happens
    s.Delete("Nobody.txt");
    s.Delete("Nobody.txt?tag=X");
    EXPECT_FALSE(s.Exists("Nobody.txt"));

    // A file whose last tag is deleted still exists, empty.
    s.Delete("Bob.txt?tag=Name");
    EXPECT_TRUE(s.Exists("Bob.txt"));
    EXPECT_TRUE(s.Tags("Bob.txt").empty());
    s.Delete("Bob.txt");
    EXPECT_FALSE(s.Exists("Bob.txt"));
    EXPECT_THROW(s.Load<int>("Bob.txt?tag=Health"), SaveFileError);
    // Bob.txt was created and deleted within one frame, so the flush leaves no trace of it, while
    // Ann.txt from the same frame is written.
    storage->FlushFrame();
    EXPECT_FALSE(fs::exists(OnDisk("Bob.txt")));
    EXPECT_TRUE(fs::exists(OnDisk("Ann.txt")));

    // The whole folder, including files on disk this run never read.
    Reopen();
    saves().DeleteDefaultFolder();
    EXPECT_FALSE(saves().Exists("Ann.txt"));
    EXPECT_TRUE(saves().Files().empty());
    saves().Save("New.txt?tag=A", 1);  // saved after the wipe in the same frame: kept
    // This flush has to carry out the folder wipe before it writes New.txt; the other way round
    // the new file would be lost with the old ones.
    Reopen();
    EXPECT_EQ(saves().Files(), std::vector<std::string>{"New.txt"});
    EXPECT_EQ(Names(data / "saves"), std::vector<std::string>{"New.txt"});
}

// Deletes show up in memory at once but touch the disk only at FlushFrame(). Each step therefore
// looks at the file before and after the flush.
TEST_F(SaveFiles, DeletionsReachTheDiskAtTheFlush) {
    saves().Save("Bob.txt?tag=Health", 100);
    saves().Save("Bob.txt?tag=Name", std::string("Bob"));
    saves().Save("Ann.txt?tag=Health", 90);
    storage->FlushFrame();
    const std::string before = ReadBytes(OnDisk("Bob.txt"));

    saves().Delete("Bob.txt?tag=Health");
    EXPECT_EQ(ReadBytes(OnDisk("Bob.txt")), before);
    storage->FlushFrame();
    EXPECT_EQ(ReadBytes(OnDisk("Bob.txt")).find("Health"), std::string::npos);

    saves().Delete("Bob.txt");
    EXPECT_TRUE(fs::exists(OnDisk("Bob.txt")));
    storage->FlushFrame();
    EXPECT_FALSE(fs::exists(OnDisk("Bob.txt")));
    // Deleting a single tag rewrites the file and is not counted as a removal; only the deletion
    // of Bob.txt itself is.
    EXPECT_EQ(storage->removals(), 1u);

    // A damaged file moved aside stays when the folder is deleted.
    WriteBytes(OnDisk("Old.txt.damaged-1"), "kept");
    saves().DeleteDefaultFolder();
    EXPECT_TRUE(fs::exists(OnDisk("Ann.txt")));
    storage->FlushFrame();
    EXPECT_EQ(Names(data / "saves"), std::vector<std::string>{"Old.txt.damaged-1"});
}

TEST_F(SaveFiles, RefusesNamesThatLeaveTheFolder) {
    // Sentinels where the bad names would lead.
    WriteBytes(data / "x.txt", "outside");
    WriteBytes(data / "saves" / "a" / "b.txt", "nested");
    // Covers path separators of both kinds, dot names, leading dots, control bytes, invalid UTF-8,
    // a '?' in the file part, and the ".damaged-1" ending the store uses for files it sets aside.
    // The length case is one past the limit: 201 bytes are refused here, and 200 are accepted in
    // the next test.
    const std::string bad[] = {
        "../x.txt",
        "/etc/passwd",
        "a/b.txt",
        "",
        "..",
        ".",
        "x\\y",
        "..\\x.txt",
        "a/",
        ".hidden",
        std::string("a\0b", 3),
        "tab\there",
        "line\nbreak",
        "Bob.txt.damaged-1",
        "\xff.txt",
        std::string(201, 'a'),
        "what?.txt",
    };
    LogCapture log;
    for (const std::string& name : bad) {
        SCOPED_TRACE(testing::PrintToString(name));
        const std::string tagged = name + "?tag=T";
        // Each entry point must refuse the name by itself, including those that only read, and
        // both with and without a tag where the call takes either.
        EXPECT_THROW(saves().Save(tagged, 1), SaveFileError);
        EXPECT_THROW(saves().Load<int>(tagged), SaveFileError);
        EXPECT_THROW(saves().Exists(name), SaveFileError);
        EXPECT_THROW(saves().Exists(tagged), SaveFileError);
        EXPECT_THROW(saves().Delete(name), SaveFileError);
        EXPECT_THROW(saves().Delete(tagged), SaveFileError);
        EXPECT_THROW(saves().Tags(name), SaveFileError);
        // EXPECT_THROW doesn't give access to the exception, so the save is repeated to check that
        // the name was the reason and not, say, a missing file.
        try {
            saves().Save(tagged, 1);
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find("refused save file name"), std::string::npos);
        }
    }
    // Messages show control bytes escaped, so they log as readable text.
    try {
        saves().Save(std::string("a\0b?tag=T", 9), 1);
    } catch (const SaveFileError& e) {
        // The length 31 is the 23 characters before the opening quote plus the 8 of 'a\x00b' with
        // its quotes. The NUL shows up as four visible characters.
        EXPECT_EQ(std::string(e.what()).substr(0, 31), "refused save file name 'a\\x00b'");
    }
    // The name is fine here, so the refusal is about the null text. The cast is needed to choose
    // the C string form of Save.
    EXPECT_THROW(saves().Save("Good.txt?tag=T", static_cast<const char*>(nullptr)), SaveFileError);
    storage->FlushFrame();
    // A refused save must leave nothing pending: after a flush no write has happened and both
    // sentinels still hold their bytes.
    EXPECT_EQ(storage->writes(), 0u);
    EXPECT_EQ(ReadBytes(data / "x.txt"), "outside");
    EXPECT_EQ(ReadBytes(data / "saves" / "a" / "b.txt"), "nested");
    EXPECT_EQ(Names(data), (std::vector<std::string>{"saves", "x.txt"}));
    EXPECT_EQ(Names(data / "saves"), std::vector<std::string>{"a"});
    EXPECT_TRUE(saves().Files().empty());
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(SaveFiles, AcceptsNamesWithSpacesUnicodeAndDots) {
    // The near neighbours of the refused names: dots are allowed inside or at the end, just not in
    // front, and the longest name is exactly 200 bytes.
    const std::string good[] = {"My Career.txt", "战士 档案.txt", "a.b.c",   "x..y",
                                "noext",         "trailing.",     "C:colon", std::string(200, 'n')};
    for (const std::string& name : good) saves().Save(name + "?tag=T", 1);
    Reopen();
    for (const std::string& name : good) {
        // Loading back would also work if names were mangled the same way both times, so this
        // checks that the file has the given name on disk.
        EXPECT_TRUE(fs::is_regular_file(OnDisk(name))) << name;
        EXPECT_EQ(saves().Load<int>(name + "?tag=T"), 1) << name;
    }
}

// Follows the write counter: 2 for the two new files, 3 after fifty-one saves to A.txt in one
// frame, and still 3 after saves that change nothing.
TEST_F(SaveFiles, FlushWritesExactlyTheChangedFiles) {
    saves().Save("A.txt?tag=x", 1);
    saves().Save("B.txt?tag=x", 1);
    EXPECT_TRUE(saves().HasPendingChanges());
    EXPECT_FALSE(fs::exists(data));  // nothing on disk before the flush
    storage->FlushFrame();
    EXPECT_FALSE(saves().HasPendingChanges());
    EXPECT_EQ(storage->writes(), 2u);
    const ino_t a = Inode(OnDisk("A.txt"));
    const ino_t b = Inode(OnDisk("B.txt"));

    // Many changes to one file in a frame: one write, all of them in it.
    for (int i = 0; i < 50; ++i) saves().Save("A.txt?tag=n" + std::to_string(i), i);
    saves().Save("A.txt?tag=x", 2);
    storage->FlushFrame();
    EXPECT_EQ(storage->writes(), 3u);
    EXPECT_NE(Inode(OnDisk("A.txt")), a);  // replaced by rename
    EXPECT_EQ(Inode(OnDisk("B.txt")), b);  // untouched

    // Saving what is already stored, reading and empty frames write nothing.
    saves().Save("A.txt?tag=x", 2);
    saves().Save("B.txt?tag=x", 1);
    EXPECT_EQ(saves().Load<int>("B.txt?tag=x"), 1);
    EXPECT_FALSE(saves().HasPendingChanges());
    storage->FlushFrame();
    storage->FlushFrame();
    EXPECT_EQ(storage->writes(), 3u);

    Reopen();
    // Tag x plus n0 to n49 makes 51.
    EXPECT_EQ(saves().Tags("A.txt").size(), 51u);
    EXPECT_EQ(saves().Load<int>("A.txt?tag=n49"), 49);
    storage->FlushFrame();
    // The counter belongs to the new Storage and starts at 0, so this shows that reading files in
    // doesn't mark them as changed.
    EXPECT_EQ(storage->writes(), 0u);
    // -0 differs from 0.
    saves().Save("B.txt?tag=z", 0.0f);
    storage->FlushFrame();
    // A plain == would call this value unchanged and skip the write, and the sign would be lost on
    // disk.
    saves().Save("B.txt?tag=z", -0.0f);
    EXPECT_TRUE(saves().HasPendingChanges());
}

TEST_F(SaveFiles, InvalidUtf8IsStoredAsReplacementCharacters) {
    LogCapture log;
    // Two bad sequences give two replacement characters: \xff can't start a character, and \xc3 is
    // a lead byte followed by a space instead of a continuation byte.
    saves().Save("U.txt?tag=name", std::string("ok \xff\xc3 end"));
    saves().Save("U.txt?tag=bad \xe4\xbd", 1);
    // One warning comes from the text value and one from the tag name of the second save.
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
    EXPECT_EQ(saves().Load<std::string>("U.txt?tag=name"), "ok \xEF\xBF\xBD\xEF\xBF\xBD end");
    EXPECT_EQ(saves().Load<int>("U.txt?tag=bad \xe4\xbd"), 1);  // same bytes find the same tag
    Reopen();
    EXPECT_EQ(saves().Tags("U.txt"), (std::vector<std::string>{"name", "bad \xEF\xBF\xBD"}));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

// An incomplete but so far valid sequence becomes one replacement character, and a byte that can't
// continue a sequence gets its own. So E4 BD gives one, while ED A0 80 gives three, since A0 may
// not follow ED and neither it nor 80 can stand alone.
TEST(SaveFormat, Utf8CheckFollowsTheUnicodeTable) {
    struct Case {
        std::string text;
        bool valid;
        std::string replaced;
    };
    const std::string r = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"plain", true, "plain"},
        {"中文 \xF0\x9F\xA5\x8A", true, "中文 \xF0\x9F\xA5\x8A"},
        {"\xC0\xAF", false, r + r},                  // overlong
        {"\xED\xA0\x80", false, r + r + r},          // surrogate
        {"\xF4\x90\x80\x80", false, r + r + r + r},  // above U+10FFFF
        {"\xE4\xBD", false, r},                      // truncated at the end
        {"\xE4\xBDx", false, r + "x"},
        {"\x80", false, r},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(save_format::IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
        EXPECT_EQ(save_format::ReplaceInvalidUtf8(c.text), c.replaced)
            << testing::PrintToString(c.text);
    }
}

TEST_F(SaveFiles, DamagedFilesAreMovedAsideAndReadAsMissing) {
    const std::string good = save_format::Encode({{"Health", 100}, {"Name", std::string("Bob")}});
    struct Case {
        std::string label, bytes;
    };
    // Cases go from unreadable bytes through wrong structure to wrong values. The number limits
    // are chosen to fail a careless cast: 4294967296 is 2^32 and would wrap to 0 in 32 bits, and
    // 1e300 is a valid double far above FLT_MAX. One bad entry condemns the whole file.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"garbage", std::string("\x00\xff\xfe garbage \x01", 13)},
        {"not JSON", "Health=100"},
        {"array at the top", "[1, 2]"},
        {"no version", R"({"entries": []})"},
        {"unknown version", R"({"version": 2, "entries": []})"},
        {"entries not a list", R"({"version": 1, "entries": {}})"},
        {"entry without a name", R"({"version": 1, "entries": [{"type": "int", "value": 1}]})"},
        {"entry without a value", R"({"version": 1, "entries": [{"name": "a", "type": "int"}]})"},
        {"int holding text",
         R"({"version": 1, "entries": [{"name": "a", "type": "int", "value": "1"}]})"},
        {"int holding a fraction",
         R"({"version": 1, "entries": [{"name": "a", "type": "int", "value": 1.5}]})"},
        {"int out of range",
         R"({"version": 1, "entries": [{"name": "a", "type": "int", "value": 4294967296}]})"},
        {"float out of range",
         R"({"version": 1, "entries": [{"name": "a", "type": "float", "value": 1e300}]})"},
        {"bool holding a number",
         R"({"version": 1, "entries": [{"name": "a", "type": "bool", "value": 1}]})"},
        {"unknown type",
         R"({"version": 1, "entries": [{"name": "a", "type": "long", "value": 1}]})"},
        {"list item of another type",
         R"({"version": 1, "entries": [{"name": "a", "type": "int[]", "value": [1, "2"]}]})"},
        {"repeated tag", R"({"version": 1, "entries": [{"name": "a", "type": "int", "value": 1},
                                                      {"name": "a", "type": "int", "value": 2}]})"},
        {"invalid UTF-8 in text",
         "{\"version\": 1, \"entries\": [{\"name\": \"a\", \"type\": \"string\", "
         "\"value\": \"\xff\"}]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The Storage goes first, since destroying it flushes; with the folder removed earlier,
        // changes still pending from the last case could bring files back.
        storage.reset();
        fs::remove_all(data);
        WriteBytes(OnDisk("Bob.txt"), c.bytes);
        // A fresh capture for each case, so the counts below start at 0, and made before the
        // Storage so that nothing logged at startup is missed.
        LogCapture log;
        storage = std::make_unique<Storage>(data);

        EXPECT_FALSE(saves().Exists("Bob.txt"));
        EXPECT_THROW(saves().Load<int>("Bob.txt?tag=Health"), SaveFileError);
        // Exists and Load both asked for the file, yet there is a single error: once moved aside
        // it is simply missing.
        ASSERT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Error, OnDisk("Bob.txt").string()));
        EXPECT_FALSE(fs::exists(OnDisk("Bob.txt")));
        EXPECT_EQ(ReadBytes(OnDisk("Bob.txt.damaged-1")), c.bytes);

        // The game goes on: a later save writes a fresh, good file next to the damaged one.
        saves().Save("Bob.txt?tag=Health", 5);
        Reopen();
        EXPECT_EQ(saves().Load<int>("Bob.txt?tag=Health"), 5);
        EXPECT_EQ(ReadBytes(OnDisk("Bob.txt.damaged-1")), c.bytes);
        // Still 1 after the restart, so the file set aside is neither read nor reported again.
        EXPECT_EQ(log.count(LogLevel::Error), 1u);
    }
}

// The number goes up until a free name is found: 1 and 2 are taken, so "third" lands in damaged-3.
// A plain rename to a fixed name would silently replace earlier copies.
TEST_F(SaveFiles, DamagedFilesNeverOverwriteEarlierOnes) {
    WriteBytes(OnDisk("Bob.txt.damaged-1"), "first");
    WriteBytes(OnDisk("Bob.txt.damaged-2"), "second");
    WriteBytes(OnDisk("Bob.txt"), "third");
    LogCapture log;
    Reopen();
    EXPECT_FALSE(saves().Exists("Bob.txt?tag=x"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Bob.txt.damaged-3"));
    EXPECT_EQ(ReadBytes(OnDisk("Bob.txt.damaged-1")), "first");
    EXPECT_EQ(ReadBytes(OnDisk("Bob.txt.damaged-2")), "second");
    EXPECT_EQ(ReadBytes(OnDisk("Bob.txt.damaged-3")), "third");
    // Moved-aside files are not save files.
    EXPECT_TRUE(saves().Files().empty());
}

// A link or folder under a save name is treated like a damaged file and renamed as it is. The
// fixture's Storage already exists when these appear, so the store has to look at the disk when
// asked.
TEST_F(SaveFiles, LinksAndFoldersInTheSaveFolderAreNotFollowed) {
    WriteBytes(tmp.path() / "outside.txt", save_format::Encode({{"Secret", 1}}));
    fs::create_directories(data / "saves");
    fs::create_symlink(tmp.path() / "outside.txt", OnDisk("Link.txt"));
    fs::create_directories(OnDisk("Dir.txt"));
    LogCapture log;
    EXPECT_FALSE(saves().Exists("Link.txt?tag=Secret"));
    EXPECT_FALSE(saves().Exists("Dir.txt"));
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    saves().Save("Link.txt?tag=Mine", 2);
    storage->FlushFrame();
    EXPECT_TRUE(fs::is_symlink(OnDisk("Link.txt.damaged-1")));
    EXPECT_TRUE(fs::is_directory(OnDisk("Dir.txt.damaged-1")));
    // symlink_status doesn't follow links. Passing the plain path would also accept a link to a
    // regular file, which is just what must not be there.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(OnDisk("Link.txt"))));
    EXPECT_EQ(ReadBytes(tmp.path() / "outside.txt"), save_format::Encode({{"Secret", 1}}));
}

// Only names of the store's own temporary form are cleaned up; .notes also starts with a dot and
// must stay. The finished Bob.txt is unaffected by the half-written copy beside it.
TEST_F(SaveFiles, TemporaryFilesFromACrashAreRemovedOnStart) {
    saves().Save("Bob.txt?tag=Health", 100);
    storage->FlushFrame();
    // Closed before the files are planted, so they are in place when the next Storage starts and
    // cleans up.
    storage.reset();
    WriteBytes(OnDisk(".Bob.txt.tmp"), "{\"version\": 1, \"entr");
    WriteBytes(OnDisk(".notes"), "not ours");
    LogCapture log;
    storage = std::make_unique<Storage>(data);
    EXPECT_FALSE(fs::exists(OnDisk(".Bob.txt.tmp")));
    EXPECT_TRUE(fs::exists(OnDisk(".notes")));
    EXPECT_TRUE(log.contains(LogLevel::Warning, ".Bob.txt.tmp"));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(saves().Load<int>("Bob.txt?tag=Health"), 100);
    EXPECT_EQ(saves().Files(), std::vector<std::string>{"Bob.txt"});
}

TEST_F(SaveFiles, AFailedWriteIsLoggedOnceAndRetried) {
    // A regular file sits where the folder belongs, so the folder can't be created and every flush
    // fails until the file is removed.
    WriteBytes(data / "saves", "a file where the folder should be");
    LogCapture log;
    saves().Save("Bob.txt?tag=Health", 100);
    storage->FlushFrame();
    storage->FlushFrame();
    // Two flushes failed but just one error is logged, so a lasting problem doesn't fill the log
    // every frame. The change stays pending and the value can still be loaded from memory.
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Bob.txt"));
    EXPECT_TRUE(saves().HasPendingChanges());
    EXPECT_EQ(saves().Load<int>("Bob.txt?tag=Health"), 100);

    fs::remove(data / "saves");
    // No new save is needed: the pending change is tried again on this flush, and the reopen
    // proves that it reached the disk.
    storage->FlushFrame();
    EXPECT_FALSE(saves().HasPendingChanges());
    Reopen();
    EXPECT_EQ(saves().Load<int>("Bob.txt?tag=Health"), 100);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

TEST_F(SaveFiles, DumpStateListsSettingsAndEverySaveFile) {
    storage->settings().SetInt("Gold", 5);
    saves().Save("Career.txt?tag=CareerStage", 3);
    saves().Save("Career.txt?tag=Rank", Stage::Second);
    saves().Save("Z.txt?tag=names", std::vector<std::string>{"Bob"});
    // With a fresh Storage nothing has been loaded yet, so the dump has to find and read the files
    // itself.
    Reopen();
    WriteBytes(OnDisk("Broken.txt"), "{");
    LogCapture log;
    auto dump = nlohmann::json::parse(storage->DumpState());
    EXPECT_EQ(dump.at("settings"), nlohmann::json::parse(R"([
        {"name": "Gold", "type": "int", "value": 5}])"));
    // JSON arrays compare in order, so this also fixes the order of files and of tags. Broken.txt
    // is left out of the dump and reported in the log, and the enum appears as its number with its
    // kind kept in "type".
    EXPECT_EQ(dump.at("saves"), nlohmann::json::parse(R"([
        {"file": "Career.txt", "tags": [
            {"name": "CareerStage", "type": "int", "value": 3},
            {"name": "Rank", "type": "enum", "value": 1}]},
        {"file": "Z.txt", "tags": [{"name": "names", "type": "string[]", "value": ["Bob"]}]}])"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Broken.txt"));
}
