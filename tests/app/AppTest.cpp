// The mma program: options, exit codes, frames, saved state on exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/UI.h"
#include "platform/core/Fields.h"

using namespace engine;

namespace {

class Saver : public Behaviour {
  public:
    void Start() override {
        StoredSettings::SetInt("Gold", StoredSettings::GetInt("Gold") + 5);
        SaveFiles::Save("Career.txt?tag=CareerStage", 3);
    }
    void Update() override {
        StoredSettings::SetInt("Frames", StoredSettings::GetInt("Frames") + 1);
    }
};

class Counter : public Behaviour {
public:
    int clicks = 0;
    std::string label = "start";
    void Clicked(int n) {
        clicks += n;
        StoredSettings::SetInt("Clicks", clicks);
    }
    static void Reflect(ClassBuilder<Counter>& c) {
        c.method("Clicked", &Counter::Clicked).field("label", &Counter::label);
    }
};
ENGINE_REGISTER(Counter);

SceneRegistration clickScene("AppTestClicks", 951, [] {
    auto* canvas = GameObject::Create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    auto* button = GameObject::Create("Go", canvas->transform());
    auto* rect = button->addComponent<RectTransform>();
    rect->setSizeDelta(Vector2(200, 100));
    button->addComponent<Image>();
    auto* counter = button->addComponent<Counter>();
    button->addComponent<Button>()->onClick.addPersistentCall(counter, "Clicked", 2);
});

SceneRegistration appScene("AppTestScene", 950, [] {
    auto* g = GameObject::Create("Saver");
    g->addComponent<Saver>();
    GameObject::Create("Child", g->transform())->setTag("Player1");
});

struct RunResult {
    int code;
    std::string out, err;
};

RunResult runApp(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = app::run(args, out, err);
    return {code, out.str(), err.str()};
}

class AppRun : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("mma-app-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace

TEST(Options, ParsesEveryOptionAndRejectsBadOnes) {
    auto r = app::parseOptions({"--headless", "--scene", "X", "--frames", "12", "--seed", "7",
                                "--data-dir", "/tmp/d", "--dev", "--dump-state", "--autoplay",
                                "--input-script", "f.txt", "--list-scene", "Y"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless && r.options.dev && r.options.dumpState && r.options.autoplay);
    EXPECT_EQ(*r.options.scene, "X");
    EXPECT_EQ(*r.options.frames, 12);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(*r.options.dataDir, "/tmp/d");
    EXPECT_EQ(*r.options.inputScript, "f.txt");
    EXPECT_EQ(*r.options.listScene, "Y");

    struct Bad {
        std::vector<std::string> args;
        std::string error;
    };
    for (const Bad& b : std::vector<Bad>{
             {{"--frames"}, "option --frames needs a value"},
             {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
             {{"--frames", "12x"}, "--frames needs a whole number of frames, not '12x'"},
             {{"--seed", "4294967296"},
              "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
             {{"--nope"}, "unknown option '--nope' (see --help)"},
             {{"--data-dir", ""}, "--data-dir needs a folder"},
         })
        EXPECT_EQ(app::parseOptions(b.args).error, b.error);
}

TEST_F(AppRun, UsageErrorsExitTwoWithOneLine) {
    for (auto args : {std::vector<std::string>{"--what"},
                      std::vector<std::string>{"--headless", "--scene", "NoSuchScene"}}) {
        RunResult r = runApp(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    RunResult help = runApp({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--dump-state"), std::string::npos);
}

TEST_F(AppRun, RunsFramesAndDumpsSavedState) {
    RunResult r = runApp({"--headless", "--scene", "AppTestScene", "--frames", "5", "--data-dir",
                          dir.string(), "--dump-state"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"Frames\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Career.txt"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("CareerStage"), std::string::npos) << r.out;
    // A second run over the same folder sees what the first one saved.
    RunResult again = runApp({"--headless", "--scene", "AppTestScene", "--frames", "1",
                              "--data-dir", dir.string(), "--dump-state"});
    ASSERT_EQ(again.code, 0);
    EXPECT_NE(again.out.find("\"value\": 10"), std::string::npos) << again.out;  // Gold 5 + 5
    EXPECT_NE(again.out.find("\"value\": 6"), std::string::npos) << again.out;   // Frames 5 + 1
}

TEST_F(AppRun, ListSceneShowsTreeWithoutRunning) {
    RunResult r = runApp({"--list-scene", "AppTestScene", "--data-dir", dir.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "scene AppTestScene\nSaver\n  - Saver\n  Child [Player1]\n");
}

TEST_F(AppRun, InputScriptClicksAndEndsTheRun) {
    std::filesystem::create_directories(dir);
    auto script = dir / "clicks.txt";
    std::ofstream(script) << "# press the button twice\nwait 2\nclick Canvas/Go\nwait 2\n"
                             "click-binding Counter Clicked 2\nwait 2\n";
    RunResult r = runApp({"--headless", "--scene", "AppTestClicks", "--input-script", script.string(),
                          "--data-dir", (dir / "data").string(), "--dump-state"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"Clicks\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"value\": 4"), std::string::npos) << r.out;

    std::ofstream(script) << "wait 2\nfly away\n";
    RunResult bad = runApp({"--headless", "--scene", "AppTestClicks", "--input-script",
                            script.string(), "--data-dir", (dir / "data").string()});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find(":2:"), std::string::npos) << bad.err;
}

TEST_F(AppRun, ListSceneShowsBindingsAndValues) {
    RunResult r = runApp({"--list-scene", "AppTestClicks", "--data-dir", dir.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("label = \"start\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Counter.Clicked(2)"), std::string::npos) << r.out;
}

// The stores road from a first run: every store sells once, the fighter bought for gold
// fights on the quick-fight screen, and the same seed prints the same run.
TEST_F(AppRun, StoresRoadBuysInEveryStoreAndFightsWithTheBoughtFighter) {
    auto run = [&](const std::string& data) {
        return runApp({"--headless", "--autoplay=stores", "--seed", "3", "--dev", "--data-dir",
                       (dir / data).string(), "--dump-state"});
    };
    RunResult r = run("a");
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* what :
         {"bought ability-point pack:", "bought training-ticket pack:", "bought boost pack:",
          "bought permanent-boost pack:", "bought coach: +ALL_MY_COACHES.txt",
          "bought tattoo: +ALL_MY_TATTOO.txt", "bought gloves: +ALL_MY_GLOVES.txt",
          "bought hair style: +ALL_MY_HAIRS.txt", "bought shorts: +ALL_MY_SHORTS.txt",
          "by video: +ALL_MY_FIGHTERS.txt", "\nresult: "})
        EXPECT_NE(r.out.find(what), std::string::npos) << what << "\n" << r.out;
    EXPECT_EQ(r.out.find("refused"), std::string::npos) << r.out;
    // "bought fighter NAME for gold", then the quick fight with NAME.
    const std::string mark = "bought fighter ";
    const size_t at = r.out.find(mark);
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string name = r.out.substr(at + mark.size(), r.out.find(' ', at + mark.size()) - at - mark.size());
    EXPECT_NE(r.out.find("quick fight with " + name + " "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"ALL_MY_FIGHTERS.txt\""), std::string::npos) << r.out;
    EXPECT_EQ(run("b").out, r.out);
}

TEST_F(AppRun, ListScenesPrintsEveryRegisteredSceneAsIndexAndName) {
    RunResult r = runApp({"--list-scenes"});
    EXPECT_EQ(r.code, 0);
    for (const char* line : {"1 Launcher\n", "3 MainMenu\n", "8 Career\n", "9 CareerShow\n",
                             "10 MMA_GameScene\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in\n" << r.out;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        EXPECT_NO_THROW((void)std::stoi(line.substr(0, space))) << line;
        EXPECT_GT(line.size(), space + 1) << line;
    }
}

TEST_F(AppRun, FirstStartFromAnEmptyDataFolderWritesTheCreatedFighters) {
    RunResult r = runApp({"--headless", "--scene", "Launcher", "--frames", "3", "--data-dir",
                          dir.string(), "--dump-state"});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* piece :
         {"\"file\": \"My_LW_Fighter.txt\"", "\"file\": \"My_MW_Fighter.txt\"",
          "\"file\": \"My_HW_Fighter.txt\"", "\"name\": \"VeryFirstTime\"",
          "\"name\": \"Created_Fighter\"", "\"value\": \"Dakko\""})
        EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
}
