// Input scripts: the parser (every command, errors naming the line) and scripts played into
// a running engine.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/ui/InputPlayback.h"
#include "platform/ui/UI.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;

namespace {

using Op = PlaybackStep::Op;
using Lines = std::vector<std::string>;

// Returns what has been recorded since the last call and empties the shared list, so each check
// compares only its own stretch of frames.
std::vector<std::string> take() {
    auto out = calls();
    calls().clear();
    return out;
}

// Writes "frame: touches and keys" each Update, so a test reads what the game saw.
class InputRecorder : public Behaviour {
  public:
    // One line per frame, for example "3: 1 Moved 150,200 +50,0": the frame, the finger's id, its
    // phase, its position and how far it moved. Positions are cut to whole pixels, not rounded.
    void Update() override {
        std::string line = std::to_string(Time::frameCount()) + ":";
        for (const Touch& t : Input::touches()) {
            // Indexed by the number of the phase, so the names must stay in the order of
            // TouchPhase.
            static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            line += " " + std::to_string(t.fingerId) + " " + names[static_cast<int>(t.phase)] +
                    " " + std::to_string(static_cast<int>(t.position.x)) + "," +
                    std::to_string(static_cast<int>(t.position.y));
            if (t.phase == TouchPhase::Moved)
                line += " +" + std::to_string(static_cast<int>(t.deltaPosition.x)) + "," +
                        std::to_string(static_cast<int>(t.deltaPosition.y));
        }
        if (Input::GetKeyDown(KeyCode::Space)) line += " space down";
        if (Input::GetKeyUp(KeyCode::Space)) line += " space up";
        if (Input::GetKeyDown(KeyCode::Q)) line += " q down";
        if (Input::GetKeyUp(KeyCode::Q)) line += " q up";
        if (!Input::inputString().empty()) line += " typed " + Input::inputString();
        // A frame without input leaves only "12:", which holds no space, and is dropped. Expected
        // lists therefore skip idle frames, and an empty list means that nothing arrived.
        if (line.find(' ') != std::string::npos) calls().push_back(line);
    }
};

// The receiver of messages and of the buttons' bindings.
class ScriptReceiver : public Behaviour {
  public:
    // Each method takes another argument type, so the recorded text shows how a script's argument
    // was converted on its way here.
    void OnReward(int code) { calls().push_back("reward " + std::to_string(code)); }
    void OnNamed(std::string name) { calls().push_back("named " + name); }
    // Formatted by the engine's own helper, which gives "0.25"; std::to_string would give
    // "0.250000".
    void OnVolume(float v) { calls().push_back("volume " + UiQuery::argumentText(MethodArg(v))); }
    void Pick(int n) { calls().push_back("pick " + std::to_string(n)); }
    // Messages and button bindings look methods up by these names, so a method left out here could
    // not be reached from a script.
    static void Reflect(ClassBuilder<ScriptReceiver>& c) {
        c.method("OnReward", &ScriptReceiver::OnReward);
        c.method("OnNamed", &ScriptReceiver::OnNamed);
        c.method("OnVolume", &ScriptReceiver::OnVolume);
        c.method("Pick", &ScriptReceiver::Pick);
    }
};

// The scene a wait-scene line waits for.
SceneRegistration playbackSecond("PlaybackSecond", -1, [] {
    // The scene brings its own recorder, so input is still written down after the switch away from
    // the scene the test loaded.
    GameObject::Create("Recorder")->addComponent<InputRecorder>();
});

}  // namespace

// Only tests that play a script need the running engine. The parser tests use plain TEST, since
// parse works on text alone.
class PlaybackTest : public testing_support::EngineTest {
  protected:
    InputPlayback& player() { return InputPlayback::current(); }
};

TEST(InputPlaybackParse, EveryCommand) {
    const char* script = R"(# a comment line
wait 3
wait 1.5s
down 1 100 200   # trailing comment
move 1 50% 25%
up 1
cancel 2
tap 3 10 20
swipe 4 1500 500 1800 520 6
key down space
key up left shift
press a
type "hello world"
click Canvas/Pause Panel/Resume
click-binding Controller TapJabHead
click-binding Game_Mode Play "3"
message "Game Framework" OnReward 5
)";
    std::vector<PlaybackStep> steps = InputPlayback::parse(script, "t.txt");
    // Stops the test on a wrong count, because the checks below index up to 15.
    ASSERT_EQ(steps.size(), 16u);
    EXPECT_EQ(steps[0].op, Op::WaitFrames);
    EXPECT_EQ(steps[0].frames, 3);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].op, Op::WaitSeconds);
    EXPECT_FLOAT_EQ(steps[1].seconds, 1.5f);
    EXPECT_EQ(steps[2].op, Op::Down);
    EXPECT_EQ(steps[2].id, 1);
    EXPECT_FLOAT_EQ(steps[2].x1.value, 100);
    EXPECT_FALSE(steps[2].x1.percent);
    EXPECT_EQ(steps[3].op, Op::Move);
    EXPECT_TRUE(steps[3].x1.percent);
    // Percentages are kept as written and turned into pixels only when the screen's size is given:
    // 50% of 1920 is 960, 25% of 1080 is 270.
    EXPECT_FLOAT_EQ(steps[3].x1.resolve(1920), 960);
    EXPECT_FLOAT_EQ(steps[3].y1.resolve(1080), 270);
    EXPECT_EQ(steps[4].op, Op::Up);
    EXPECT_EQ(steps[5].op, Op::Cancel);
    EXPECT_EQ(steps[5].id, 2);
    EXPECT_EQ(steps[6].op, Op::Tap);
    EXPECT_EQ(steps[7].op, Op::Swipe);
    EXPECT_FLOAT_EQ(steps[7].x2.value, 1800);
    EXPECT_FLOAT_EQ(steps[7].y2.value, 520);
    EXPECT_EQ(steps[7].frames, 6);
    EXPECT_EQ(steps[8].op, Op::KeyDown);
    EXPECT_EQ(steps[8].key, KeyCode::Space);
    EXPECT_EQ(steps[9].op, Op::KeyUp);
    // A key's name may be two words without quotes; the rest of the line is read as the name.
    EXPECT_EQ(steps[9].key, KeyCode::LeftShift);
    EXPECT_EQ(steps[10].op, Op::Press);
    EXPECT_EQ(steps[10].key, KeyCode::A);
    EXPECT_EQ(steps[11].op, Op::Type);
    // The quotes hold the words together and are not part of the text.
    EXPECT_EQ(steps[11].target, "hello world");
    EXPECT_EQ(steps[12].op, Op::Click);
    EXPECT_EQ(steps[12].target, "Canvas/Pause Panel/Resume") << "a path may hold spaces";
    EXPECT_EQ(steps[13].op, Op::ClickBinding);
    EXPECT_EQ(steps[13].target, "Controller");
    EXPECT_EQ(steps[13].method, "TapJabHead");
    // A missing argument is kept apart from an empty one, since a binding may be named without
    // any.
    EXPECT_FALSE(steps[13].argument.has_value());
    EXPECT_EQ(steps[14].argument, std::optional<std::string>("3"));
    // The quotes are remembered because they decide the type: "3" in quotes is text, while a bare
    // 5 can be passed as a number.
    EXPECT_TRUE(steps[14].argumentQuoted);
    EXPECT_EQ(steps[15].op, Op::Message);
    EXPECT_EQ(steps[15].target, "Game Framework");
    EXPECT_EQ(steps[15].method, "OnReward");
    EXPECT_EQ(steps[15].argument, std::optional<std::string>("5"));
    EXPECT_EQ(steps[15].line, 17);
}

TEST(InputPlaybackParse, ErrorsNameTheLine) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1", 1, "unknown command 'jump'"},
        {"wait\n", 1, "expected: wait FRAMES"},
        {"# ok\nwait -1", 2, "must be at least 0"},
        {"wait two", 1, "must be a whole number"},
        {"wait xs", 1, "seconds must be a number"},
        {"\n\ndown 1 100", 3, "expected: down ID X Y"},
        {"down a 1 2", 1, "the finger id must be a whole number"},
        {"move 1 left 2", 1, "X must be a number of pixels or a percentage"},
        {"up", 1, "expected: up ID"},
        {"swipe 1 0 0 10 10 0", 1, "swipe: FRAMES must be at least 1"},
        {"swipe 1 0 0 10 10", 1, "expected: swipe ID X1 Y1 X2 Y2 FRAMES"},
        {"key sideways a", 1, "expected: key down NAME, or key up NAME"},
        {"key down", 1, "expected: key down NAME"},
        {"press banana", 1, "unknown key 'banana'"},
        {"type", 1, "expected: type TEXT"},
        {"click", 1, "expected: click PATH"},
        {"click-binding Controller", 1, "expected: click-binding CLASS METHOD [ARG]"},
        {"message A B C D", 1, "expected: message OBJECT METHOD [ARG]"},
        {"type \"unclosed", 1, "unclosed quote"},
        // Numbers that are no numbers: a wait of inf never ends, a touch at nan is nowhere.
        {"wait infs", 1, "seconds must be a number of at least 0"},
        {"wait nans", 1, "seconds must be a number of at least 0"},
        {"wait 1e39s", 1, "seconds must be a number of at least 0"},
        {"down 1 nan 5", 1, "X must be a number of pixels or a percentage"},
        {"tap 1 5 inf%", 1, "Y must be a number of pixels or a percentage"},
        {"swipe 1 0 0 -inf 10 3", 1, "X2 must be a number of pixels or a percentage"},
        {"wait-scene", 1, "expected: wait-scene NAME [TIMEOUTs]"},
        {"wait-scene MainMenu 10", 1, "wait-scene: the time-out must end in s"},
        {"wait-scene MainMenu infs", 1, "wait-scene: the time-out must be a number of at least 0"},
        {"wait-scene MainMenu 1s x", 1, "expected: wait-scene NAME [TIMEOUTs]"},
        {"probe", 1, "expected: probe PATH"},
        {"probe-binding Controller", 1, "expected: probe-binding CLASS METHOD [ARG]"},
    };
    for (const Case& c : cases) {
        try {
            InputPlayback::parse(c.script, "s.txt");
            // Marks the row as failed but goes on, so one run shows every script that was wrongly
            // accepted.
            ADD_FAILURE() << c.script << ": no error";
        } catch (const InputPlaybackError& e) {
            EXPECT_EQ(e.line(), c.line) << c.script;
            std::string what = e.what();
            // rfind with position 0 matches only at the start, so the text must open with file and
            // line, such as "s.txt:2: ".
            EXPECT_EQ(what.rfind("s.txt:" + std::to_string(c.line) + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST_F(PlaybackTest, TouchesWaitsAndPressesArriveFrameByFrame) {
    load([] { GameObject::Create("Recorder")->addComponent<InputRecorder>(); });
    player().play(R"(down 1 100 200
wait 2
move 1 150 200
wait 1
up 1
press space
tap 2 10 10
type ok
)");
    // The player counts as playing from the call to play, before any frame has run.
    EXPECT_TRUE(player().playing());
    step(6);
    // Lines run in the same frame until one waits: down in frame 1, wait 2 puts the move in frame
    // 3, wait 1 puts the rest in frame 4. Finger 97 is the block that space adds, at 78% of 1920 =
    // 1497.6, cut to 1497, and 50% of 1080 = 540. Frame 6 is idle and leaves no line.
    EXPECT_EQ(take(),
              (Lines{"1: 1 Began 100,200", "2: 1 Stationary 100,200", "3: 1 Moved 150,200 +50,0",
                     "4: 1 Ended 150,200 97 Began 1497,540 2 Began 10,10 space down typed ok",
                     "5: 97 Ended 1497,540 2 Ended 10,10 space up"}));
    EXPECT_TRUE(player().finished());
    // The last line runs in frame 4, but tap and press let go one frame later, and the script is
    // not finished before that.
    EXPECT_EQ(player().finishedFrame(), 5) << "after the scheduled releases";
    EXPECT_TRUE(log.contains(LogLevel::Info, "finished at frame 5"));
}

TEST_F(PlaybackTest, SwipeMovesEvenlyAndWaitInSecondsUsesUnscaledTime) {
    load([] { GameObject::Create("Recorder")->addComponent<InputRecorder>(); });
    // The way from (960, 500) to (1260, 800) in 3 frames makes 100 pixels a frame on each axis.
    // Unlike a tap, a swipe holds up the next line until its finger has lifted in frame 5, so the
    // wait leads to a press in frame 8.
    player().play("swipe 1 50% 500 1260 800 3\nwait 0.05s\npress space", "swipe.txt");
    Time::setTimeScale(0);  // paused: script seconds still pass
    // Exactly the frames needed: the key pressed in frame 8 is released in frame 9.
    step(9);
    EXPECT_EQ(take(), (Lines{"1: 1 Began 960,500", "2: 1 Moved 1060,600 +100,100",
                             "3: 1 Moved 1160,700 +100,100", "4: 1 Moved 1260,800 +100,100",
                             "5: 1 Ended 1260,800", "8: 97 Began 1497,540 space down",
                             "9: 97 Ended 1497,540 space up"}))
        << "three frames of 1/60 s reach 0.05 s";
}

TEST_F(PlaybackTest, ScriptClicksButtonsByPathAndByBindingAndSendsMessages) {
    load([] {
        auto* logic = GameObject::Create("Game Framework");
        auto* receiver = logic->addComponent<ScriptReceiver>();
        auto* canvas = GameObject::Create("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
        // Both buttons call the same method and differ only in the argument, so a binding has to
        // be matched on class, method and argument to find the right one.
        for (int i = 1; i <= 2; ++i) {
            auto* go = GameObject::Create("Choice " + std::to_string(i), canvas->transform());
            go->addComponent<RectTransform>()->setAnchoredPosition({i * 200.0f, 0});
            go->addComponent<Image>();
            go->addComponent<Button>()->onClick.addPersistentCall(receiver, "Pick", i);
        }
    });
    player().play(R"(click Canvas/Choice 1
wait 1
click-binding ScriptReceiver Pick 2
wait 1
message "Game Framework" OnReward 7
message "Game Framework" OnNamed "7"
message "Game Framework" OnVolume 0.25
click Canvas/Missing
click-binding ScriptReceiver Pick 9
message Nobody OnReward 1
message "Game Framework" OnReward seven
message "Game Framework" NoSuchMethod
)",
                  "clicks.txt");
    bool done = false;
    // Called once the script has run to its end, even though some of its lines failed.
    player().onFinished([&] { done = true; });
    step(3);
    // The wanted calls come in script order. The bare 7 reaches the int method, the quoted "7" the
    // string method and 0.25 the float method. None of the failing lines called anything.
    EXPECT_EQ(take(), (Lines{"pick 1", "pick 2", "reward 7", "named 7", "volume 0.25"}));
    EXPECT_TRUE(done);
    EXPECT_EQ(player().errorCount(), 4);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "clicks.txt:8: click: no active object 'Canvas/Missing'"));
    // The button for Pick(2) is not accepted for Pick(9); the argument is part of the search and
    // of the message.
    EXPECT_TRUE(
        log.contains(LogLevel::Error,
                     "clicks.txt:9: click-binding: no live button calls ScriptReceiver.Pick(9)"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "clicks.txt:10: message: no active object 'Nobody'"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "clicks.txt:11: message: OnReward takes a number"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "SendMessage NoSuchMethod has no receiver"));
}

TEST_F(PlaybackTest, LoadsAFileAndRefusesOneThatCannotBeRead) {
    load([] { GameObject::Create("Recorder")->addComponent<InputRecorder>(); });
    // A file that cannot be read is reported by an exception, not by a script that ends at once.
    // The player can still load another file afterwards.
    EXPECT_THROW(player().load(engine().dataDir() / "missing.txt"), InputPlaybackError);
    auto path = engine().dataDir() / "script.txt";
    {
        // The inner block closes the stream, so the whole text is on disk before load reads it.
        std::ofstream out(path);
        out << "key down space\nwait 1\nkey up space\n";
    }
    player().load(path);
    EXPECT_EQ(player().source(), path.string());
    step(3);
    // Key down holds until the script's own key up. Wait 1 puts that in the next frame, where the
    // block's finger lifts along with the key.
    EXPECT_EQ(take(), (Lines{"1: 97 Began 1497,540 space down", "2: 97 Ended 1497,540 space up"}));
    EXPECT_TRUE(player().finished());
    {
        // Opening the same path again replaces the good script, so this load has to read the file
        // anew.
        std::ofstream out(path);
        out << "wait 1\nbogus\n";
    }
    try {
        player().load(path);
        FAIL() << "a bad script must not load";
    } catch (const InputPlaybackError& e) {
        // The first line is valid and only the second is not, yet the load as a whole is refused.
        EXPECT_EQ(e.line(), 2);
    }
}

// A folder played nothing and ended the run as a success; an endless file grew without bound.
TEST_F(PlaybackTest, RefusesAFolderAndAFileLargerThanAScriptGets) {
    struct Case {
        const char* label;
        std::filesystem::path file;
        const char* message;
    };
    auto big = engine().dataDir() / "big.txt";
    {
        std::ofstream out(big);
        std::string line = "wait 0\n";
        // Writes lines of 7 bytes until the limit is just passed: 149797 lines make 1048579 bytes,
        // 3 more than the 1048576 allowed.
        for (size_t n = 0; n * line.size() <= InputPlayback::kMaxScriptBytes; ++n) out << line;
    }
    auto justFits = engine().dataDir() / "fits.txt";
    {
        std::ofstream out(justFits);
        // The other side of the limit. The comment takes the limit less 7 bytes, and the line
        // break with "wait 1" is those 7, so the file is exactly as large as a script may be.
        out << std::string(InputPlayback::kMaxScriptBytes - 7, '#') << "\nwait 1";
    }
    // The device never reaches an end, so a refusal can only come from a reader that stops at the
    // limit while reading.
    const Case cases[] = {
        {"folder", engine().dataDir(), "is a folder, not an input script"},
        {"too large", big, "larger than 1048576 bytes"},
        {"endless device", "/dev/zero", "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            InputPlayback::readFile(c.file);
            ADD_FAILURE() << "read";
        } catch (const InputPlaybackError& e) {
            std::string what = e.what();
            EXPECT_EQ(what.rfind(c.file.string() + ":0: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // The long comment gives no step, so one step means that the last line was read in full.
    EXPECT_EQ(InputPlayback::readFile(justFits).size(), 1u);
}

// A scene switch the script waits for: the next line runs in the first frame the scene is
// active; a scene that never comes ends the script at the time-out, with the line named.
TEST_F(PlaybackTest, WaitSceneGoesOnInTheSceneOrStopsAtItsTimeOut) {
    load([] { GameObject::Create("Recorder")->addComponent<InputRecorder>(); });
    // A key that maps to no finger (space would add the block's).
    player().play("wait-scene PlaybackSecond 5s\nkey down q\n", "scenes.txt");
    // Ten frames of 1/60 s are about 0.17 s, far below the 5 s time-out, so the script must still
    // be waiting and nothing may have been recorded.
    step(10);
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(player().waitingForScene(), "PlaybackSecond");
    SceneManager::LoadScene("PlaybackSecond");
    // The load is only requested here and is carried out by the next frame. Ten frames have run,
    // so the switch falls in frame 11 and the key in frame 12.
    long long loadedIn = engine().frameCount() + 1;
    step(3);
    // The load switches at the end of its frame; the key is down in the next one.
    EXPECT_EQ(take(), Lines{std::to_string(loadedIn + 1) + ": q down"});
    EXPECT_TRUE(player().finished());
    EXPECT_EQ(player().errorCount(), 0);

    // Already there: no frame is lost.
    player().play("wait-scene PlaybackSecond\nkey up q\n", "here.txt");
    // A single frame is enough: with the scene already active the wait passes at once and the key
    // up runs in the same frame. It shows as "q up" because the script before left q held.
    step();
    EXPECT_EQ(take(), Lines{std::to_string(engine().frameCount()) + ": q up"});

    player().play("wait-scene Elsewhere 0.5s\npress space\n", "lost.txt");
    bool done = false;
    player().onFinished([&] { done = true; });
    // The time-out of 0.5 s is 30 frames of 1/60 s. After 29 the script must still wait, and after
    // 31 it must have stopped.
    step(29);
    EXPECT_FALSE(done);
    step(2);
    // Giving up at a time-out also counts as finishing, so whoever waits for the callback is not
    // left hanging; the error count tells the two endings apart.
    EXPECT_TRUE(done);
    EXPECT_EQ(player().errorCount(), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "lost.txt:1: wait-scene: 'Elsewhere' was not active within 0.5 s "
                             "(active: 'PlaybackSecond'); the script stops"));
    step(3);
    EXPECT_EQ(take(), Lines{});  // the press after it never ran
}

// What a probe prints for an object as it is at that frame: hidden or shown, where it is, its
// text and colours, its sprite, whether its button reacts.
TEST_F(PlaybackTest, ProbesPrintOneLinePerObjectAsItIsNow) {
    // Board is switched off after its children are built. They stay active in themselves but are
    // hidden through their parent, which is what the probes have to report.
    load([] {
        auto* logic = GameObject::Create("Logic");
        auto* receiver = logic->addComponent<ScriptReceiver>();
        auto* canvas = GameObject::Create("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
        auto* board = GameObject::Create("Board", canvas->transform());
        board->addComponent<RectTransform>();
        auto* verdict = GameObject::Create("Verdict", board->transform());
        verdict->addComponent<RectTransform>();
        auto* text = verdict->addComponent<Text>();
        // Quotes and a line break in the text check that a probe escapes them and so keeps to one
        // line.
        text->setText("WIN \"3\"\nnext");
        text->setColor(Color(1, 0.5f, 0, 1));
        auto* go = GameObject::Create("Again", board->transform());
        go->addComponent<RectTransform>();
        go->addComponent<Image>()->setColor(Color(0, 0, 1, 0.25f));
        auto* button = go->addComponent<Button>();
        button->onClick.addPersistentCall(receiver, "Pick", 4);
        board->setActive(false);
        logic->transform()->setPosition(Vector3(1.5f, -2, 0));
    });
    std::vector<std::string> printed;
    // The callback stays in place for the second script further down, which is why the list is
    // cleared before that one.
    player().onProbe([&](const std::string& line) { printed.push_back(line); });
    player().play(R"(probe Logic
probe Canvas/Board/Verdict
probe-binding ScriptReceiver Pick 4
probe Canvas/Nothing
probe-binding ScriptReceiver Pick 5
)",
                  "probe.txt");
    // Probes take no time, so all five lines run in this one frame.
    step();
    ASSERT_EQ(printed.size(), 5u);
    EXPECT_EQ(printed.at(0), "probe Logic: active yes, position (1.5, -2, 0)");
    // Only the start is compared, up to the position, whose numbers depend on the layout and are
    // not what this test is about.
    EXPECT_EQ(printed.at(1).rfind("probe Canvas/Board/Verdict: active no, position (", 0), 0u)
        << printed.at(1);
    EXPECT_NE(printed.at(1).find(
                  ", text \"WIN \\\"3\\\"\\nnext\", text colour (1, 0.5, 0, 1)"),
              std::string::npos)
        << printed.at(1);
    // A probe finds the button although its parent is switched off. A click-binding line is
    // stricter and accepts live buttons only.
    EXPECT_EQ(printed.at(2).rfind("probe-binding ScriptReceiver.Pick(4): 'Canvas/Board/Again', "
                                  "active no, position (",
                                  0),
              0u)
        << printed.at(2);
    // Interactable is the button's own setting, so it can say yes while the object is hidden.
    EXPECT_NE(printed.at(2).find(", image colour (0, 0, 1, 0.25), interactable yes"),
              std::string::npos)
        << printed.at(2);
    // A target that does not exist still prints a line, so the output keeps one line for each
    // probe in the script.
    EXPECT_EQ(printed.at(3), "probe Canvas/Nothing: not found");
    EXPECT_EQ(printed.at(4), "probe-binding ScriptReceiver.Pick(5): not found");

    // The same probe a frame later reads the object as it is then.
    UiQuery::findObject("Canvas/Board")->setActive(true);
    // Board has been switched on just before, so the button now counts as active and only its own
    // setting is turned off. The two values have swapped since the first probe, and a stale answer
    // would show in either.
    GameObject::Find("Canvas/Board/Again")->getComponent<Button>()->setInteractable(false);
    printed.clear();
    player().play("probe Canvas/Board/Again\n", "again.txt");
    step();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed.at(0).rfind("probe Canvas/Board/Again: active yes, position (", 0), 0u);
    EXPECT_NE(printed.at(0).find("interactable no"), std::string::npos) << printed.at(0);
}
