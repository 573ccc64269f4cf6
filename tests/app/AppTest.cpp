// The mma program: options, exit codes, frames, saved state on exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/UI.h"

using namespace engine;

namespace {

// Leaves traces that survive the run: Gold grows by 5 per start, Frames by 1 per frame. After runs
// of 5 frames and 1 frame over the same folder, Gold is 10 and Frames is 6.
class Saver : public Behaviour {
  public:
    void Start() override {
        StoredSettings::SetInt("Gold", StoredSettings::GetInt("Gold") + 5);
        // File name and tag share one string; the dump test looks for both parts, "Career.txt" and
        // "CareerStage".
        SaveFiles::Save("Career.txt?tag=CareerStage", 3);
    }
    void Update() override {
        StoredSettings::SetInt("Frames", StoredSettings::GetInt("Frames") + 1);
    }
};

class Counter : public Behaviour {
  public:
    // Starts at 0 with each new component, and Clicked writes this total over the stored one. A
    // second run therefore counts from 0 again, unlike Gold and Frames.
    int clicks = 0;
    std::string label = "start";
    void Clicked(int n) {
        clicks += n;
        StoredSettings::SetInt("Clicks", clicks);
    }
    // Clicked has to be listed for the button and the script lines to reach it by name. Of the two
    // fields label alone is listed, and the scene listing test expects its value in the output.
    static void Reflect(ClassBuilder<Counter>& c) {
        c.method("Clicked", &Counter::Clicked).field("label", &Counter::label);
    }
};
ENGINE_REGISTER(Counter);

// A static object, so the scene is registered before any test runs and app::run can load it by
// name. The script tests find its button as "Canvas/Go".
SceneRegistration clickScene("AppTestClicks", 951, [] {
    auto* canvas = GameObject::Create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    auto* button = GameObject::Create("Go", canvas->transform());
    auto* rect = button->addComponent<RectTransform>();
    rect->setSizeDelta(Vector2(200, 100));
    button->addComponent<Image>();
    // The counter is created first because the button's call needs it as target. The stored
    // argument 2 makes one click add 2.
    auto* counter = button->addComponent<Counter>();
    button->addComponent<Button>()->onClick.addPersistentCall(counter, "Clicked", 2);
});

SceneRegistration appScene("AppTestScene", 950, [] {
    auto* g = GameObject::Create("Saver");
    g->addComponent<Saver>();
    // The tag gives the listing test something to show in brackets: "Child [Player1]".
    GameObject::Create("Child", g->transform())->setTag("Player1");
});

struct RunResult {
    int code;
    std::string out, err;
};

// Runs the program inside the test process, with string streams in place of the console. The
// arguments go without a program name. Tests that start several runs carry state from one to the
// next through the data folder.
RunResult runApp(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = app::run(args, out, err);
    return {code, out.str(), err.str()};
}

class AppRun : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    // The path holds the random seed and the test's name, so tests do not share a folder. A repeat
    // with the same seed gets the same path, hence the removal of leftovers. The folder is not
    // created here: tests that write files into it do that themselves, the others leave it to the
    // program.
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
    // An empty error means that the options were accepted. The assertion ends the test here
    // otherwise, before the optional values below are dereferenced.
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
    // The cases lie at the edges: a missing value against an empty one, a number with trailing
    // letters, and 4294967296, which is one more than the largest 32-bit seed.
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
    // One error comes from reading the options, the other from looking up the scene; both have to
    // end with code 2 and a single line.
    for (auto args : {std::vector<std::string>{"--what"},
                      std::vector<std::string>{"--headless", "--scene", "NoSuchScene"}}) {
        RunResult r = runApp(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // Asking for help is no error: code 0, and the text goes to standard output.
    RunResult help = runApp({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--dump-state"), std::string::npos);
}

TEST_F(AppRun, RunsFramesAndDumpsSavedState) {
    RunResult r = runApp({"--headless", "--scene", "AppTestScene", "--frames", "5", "--data-dir",
                          dir.string(), "--dump-state"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The first run is checked for the stored names alone; the numbers are checked after the
    // second run, where they prove that the state was carried over.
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
    // The exact text fixes the format: an object, its components with a dash, then its children
    // two spaces further in. There is no "scene:" line, which a headless run would print.
    EXPECT_EQ(r.out, "scene AppTestScene\nSaver\n  - Saver\n  Child [Player1]\n");
}

TEST_F(AppRun, InputScriptClicksAndEndsTheRun) {
    std::filesystem::create_directories(dir);
    auto script = dir / "clicks.txt";
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before the run reads it. Without --frames, the end of the script ends the run.
    std::ofstream(script) << "# press the button twice\nwait 2\nclick Canvas/Go\nwait 2\n"
                             "click-binding Counter Clicked 2\nwait 2\n";
    RunResult r = runApp({"--headless", "--scene", "AppTestClicks", "--input-script",
                          script.string(), "--data-dir", (dir / "data").string(), "--dump-state"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"Clicks\""), std::string::npos) << r.out;
    // The click on the button adds 2 through its stored call and click-binding adds another 2,
    // which makes 4. The waits give each click frames to take effect.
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
    // The value comes from the reflected field, and the binding is printed with its stored
    // argument, as Class.Method(argument).
    EXPECT_NE(r.out.find("label = \"start\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Counter.Clicked(2)"), std::string::npos) << r.out;
}

// The stores road from a first run: every store sells once, the fighter bought for gold
// fights on the quick-fight screen, and the same seed prints the same run.
TEST_F(AppRun, StoresRoadBuysInEveryStoreAndFightsWithTheBoughtFighter) {
    // Each call gets its own folder below dir, so both runs begin without saved state and differ
    // in nothing but the folder name.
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
    // A refused purchase would show up by this word, so its absence means that the purchases went
    // through.
    EXPECT_EQ(r.out.find("refused"), std::string::npos) << r.out;
    // "bought fighter NAME for gold", then the quick fight with NAME.
    const std::string mark = "bought fighter ";
    const size_t at = r.out.find(mark);
    // Stops here if nothing was bought, because the arithmetic below would be meaningless with
    // npos.
    ASSERT_NE(at, std::string::npos) << r.out;
    // The name runs from the end of the mark to the next space. With "bought fighter Bob for gold"
    // at position 0, the mark is 15 long, the next space is at 18, and 18 - 0 - 15 = 3 letters are
    // taken. The name must be a single word.
    const std::string name =
        r.out.substr(at + mark.size(), r.out.find(' ', at + mark.size()) - at - mark.size());
    // The space after the name keeps a longer name that begins the same way from matching.
    EXPECT_NE(r.out.find("quick fight with " + name + " "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"ALL_MY_FIGHTERS.txt\""), std::string::npos) << r.out;
    // Compares the whole output, including the dumped state, so the data folder's path must not
    // appear in it.
    EXPECT_EQ(run("b").out, r.out);
}

TEST_F(AppRun, ListScenesPrintsEveryRegisteredSceneAsIndexAndName) {
    RunResult r = runApp({"--list-scenes"});
    EXPECT_EQ(r.code, 0);
    for (const char* line :
         {"1 Launcher\n", "3 MainMenu\n", "8 Career\n", "9 CareerShow\n", "10 MMA_GameScene\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in\n" << r.out;
    std::istringstream lines(r.out);
    // Checks the shape of every line, including the test scenes registered above. In "8 Career"
    // the space is at 1, the text before it parses as 8, and the length of 8 is greater than 2, so
    // a name follows.
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        // std::stoi throws when the text does not begin with a number, which would mean a line
        // without an index.
        EXPECT_NO_THROW((void)std::stoi(line.substr(0, space))) << line;
        EXPECT_GT(line.size(), space + 1) << line;
    }
}

TEST_F(AppRun, FirstStartFromAnEmptyDataFolderWritesTheCreatedFighters) {
    // No folder exists at this point, so whatever the dump shows was written during these 3
    // frames.
    RunResult r = runApp({"--headless", "--scene", "Launcher", "--frames", "3", "--data-dir",
                          dir.string(), "--dump-state"});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* piece : {"\"file\": \"My_LW_Fighter.txt\"", "\"file\": \"My_MW_Fighter.txt\"",
                              "\"file\": \"My_HW_Fighter.txt\"", "\"name\": \"VeryFirstTime\"",
                              "\"name\": \"Created_Fighter\"", "\"value\": \"Dakko\""})
        EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
}

// A scripted run shows where it went, whether or not a scripted player plays.
TEST_F(AppRun, EveryHeadlessRunPrintsItsSceneChanges) {
    std::filesystem::create_directories(dir);
    auto script = dir / "go.txt";
    // The scene to wait for is already loaded, so this line must not print a second scene change.
    std::ofstream(script) << "wait 2\nclick Canvas/Go\nwait-scene AppTestClicks\nwait 1\n";
    RunResult r = runApp({"--headless", "--scene", "AppTestClicks", "--input-script",
                          script.string(), "--data-dir", (dir / "data").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // Equality rather than a search: the click and the waits must add nothing to the output.
    EXPECT_EQ(r.out, "scene: AppTestClicks\n");
    RunResult frames = runApp({"--headless", "--scene", "AppTestScene", "--frames", "2",
                               "--data-dir", (dir / "data").string()});
    EXPECT_EQ(frames.out, "scene: AppTestScene\n");
}

// A data folder that cannot hold the stored files stops the run before anything waits on it.
TEST_F(AppRun, ABadDataFolderIsNamedAndExitsTwo) {
    std::filesystem::create_directories(dir);
    // An ordinary file under this name serves both cases: once as the data folder itself, once as
    // the parent of one.
    std::ofstream(dir / "file") << "x";
    struct Case {
        const char* label;
        std::filesystem::path data;
        std::string error;
    };
    const Case cases[] = {
        {"a file", dir / "file",
         "mma: data folder '" + (dir / "file").string() + "' is a file, not a folder\n"},
        {"under a file", dir / "file" / "d",
         "mma: data folder '" + (dir / "file" / "d").string() + "' lies under '" +
             (dir / "file").string() + "', which is a file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // AppTestScene would save in its first frame. The empty output below shows that the run
        // ends before it even announces the scene.
        RunResult r = runApp({"--headless", "--scene", "AppTestScene", "--frames", "3",
                              "--data-dir", c.data.string()});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.error);
        EXPECT_EQ(r.out, "");
    }
}

// Input scripts the run refuses before its first frame: exit 2 with FILE:LINE or the reason.
TEST_F(AppRun, UnplayableScriptsExitTwo) {
    // Creates dir as well as the folder that the second case passes as its script.
    std::filesystem::create_directories(dir / "folder");
    auto script = dir / "s.txt";
    std::ofstream(script) << "wait 1\nwait infs\n";
    struct Case {
        const char* label;
        std::filesystem::path file;
        std::string error;
    };
    const Case cases[] = {
        {"a wait without end", script,
         "mma: " + script.string() + ":2: wait: seconds must be a number of at least 0"},
        {"a folder", dir / "folder",
         "mma: " + (dir / "folder").string() + ":0: is a folder, not an input script"},
        {"an endless file", "/dev/zero", "mma: /dev/zero:0: the input script is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunResult r = runApp({"--headless", "--scene", "AppTestClicks", "--input-script",
                              c.file.string(), "--data-dir", (dir / "data").string()});
        EXPECT_EQ(r.code, 2);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The text about the size goes on after the part given here, which rules out an
        // equality check.
        EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Probes print on stdout among the scene lines; a line that fails fails the run (exit 1).
TEST_F(AppRun, ProbesPrintOnStdoutAndFailedLinesFailTheRun) {
    std::filesystem::create_directories(dir);
    auto script = dir / "probe.txt";
    std::ofstream(script) << "probe Canvas/Go\nclick-binding Counter Clicked 2\nwait 2\n"
                             "probe-binding Counter Clicked 2\n";
    RunResult r = runApp({"--headless", "--scene", "AppTestClicks", "--input-script",
                          script.string(), "--data-dir", (dir / "data").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The click in between leaves no line; the two probes do. A probe of a binding names the
    // object that holds it, here 'Canvas/Go', before the same values as a plain probe.
    EXPECT_EQ(r.out,
              "scene: AppTestClicks\n"
              "probe Canvas/Go: active yes, position (0, 0, 0), image colour (1, 1, 1, 1), "
              "interactable yes\n"
              "probe-binding Counter.Clicked(2): 'Canvas/Go', active yes, position (0, 0, 0), "
              "image colour (1, 1, 1, 1), interactable yes\n");

    // Two lines fail: an object that does not exist and a scene that does not come within 0.1
    // seconds. The count of 2 shows that the run goes on after a failed line.
    std::ofstream(script) << "click Canvas/Gone\nwait-scene Nowhere 0.1s\nwait 1\n";
    RunResult failed = runApp({"--headless", "--scene", "AppTestClicks", "--input-script",
                               script.string(), "--data-dir", (dir / "data").string()});
    // Code 1 marks a script that was accepted but failed while running; code 2 is for scripts
    // refused beforehand.
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find("mma: 2 line(s) of " + script.string() + " failed"),
              std::string::npos)
        << failed.err;
}

// The scripted player fights; its run hands over to the script at the end of the fight, so the
// script presses the result board's buttons and follows where they lead.
TEST_F(AppRun, AScriptTakesOverWhenTheAutoplayFightEnds) {
    std::filesystem::create_directories(dir);
    auto script = dir / "board.txt";
    // The probe comes before the click, while the board is still there. The wait afterwards gives
    // the rematch time to load.
    std::ofstream(script) << "probe-binding EXITgame RestartLevel\n"
                             "click-binding EXITgame RestartLevel\n"
                             "wait 120\n";
    RunResult r =
        runApp({"--headless", "--scene", "MMA_GameScene", "--autoplay", "--seed", "25",
                "--input-script", script.string(), "--data-dir", (dir / "data").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The leading newline ties each search to the start of a line.
    size_t result = r.out.find("\nresult: ");
    size_t probe = r.out.find(
        "\nprobe-binding EXITgame.RestartLevel(): "
        "'Canvas/WinBoard/RematchBtn', active yes");
    // The rematch loads the fight again.
    size_t menu = r.out.find("\nscene: MMA_GameScene\n");
    ASSERT_NE(result, std::string::npos) << r.out;
    ASSERT_NE(probe, std::string::npos) << r.out;
    ASSERT_NE(menu, std::string::npos) << r.out;
    // Checks the order, not just the presence: the fight's result, then the script's probe, then
    // the reloaded fight.
    EXPECT_LT(result, probe);
    EXPECT_LT(probe, menu);
    EXPECT_NE(r.out.substr(probe).find("interactable yes"), std::string::npos) << r.out;
}

// A script that begins with wait-scene takes over from the scripted player in that scene:
// the player clicks nothing there, the script does what it says.
TEST_F(AppRun, AScriptStartingWithWaitSceneTakesOverInThatScene) {
    std::filesystem::create_directories(dir);
    auto script = dir / "menu.txt";
    // The 120s limits the wait for the scene in seconds, while the plain 200 after it counts
    // frames.
    std::ofstream(script) << "wait-scene CharacterScene 120s\nwait 200\n"
                             "probe-binding LoadLevel LoadLevelFunc LoadingScene\n";
    RunResult r = runApp({"--headless", "--autoplay", "--seed", "1", "--input-script",
                          script.string(), "--data-dir", (dir / "data").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    size_t selection = r.out.find("scene: CharacterScene\n");
    ASSERT_NE(selection, std::string::npos) << r.out;
    // The player would have started the fight after 90 frames; the script waited 200, and its
    // probe is the last line of the run.
    std::string after = r.out.substr(selection + std::string("scene: CharacterScene\n").size());
    // Nothing may stand between the scene line and the probe, so the probe has to open the
    // remaining text.
    EXPECT_EQ(after.rfind("probe-binding LoadLevel.LoadLevelFunc(LoadingScene): '", 0), 0u)
        << after;
    EXPECT_NE(after.find("', active yes, position "), std::string::npos) << after;
    // A single newline means that the probe is the only line after the scene change.
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 1) << after;
    // The probed button leads to LoadingScene. The missing scene line shows that a probe looks at
    // a button without pressing it.
    EXPECT_EQ(r.out.find("scene: LoadingScene"), std::string::npos) << r.out;
}
