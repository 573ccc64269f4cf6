// From the game's first scene (build index 1) through the intro to the main menu: the
// launcher's expansion-file check against the host stand-in, the variant launcher, and the
// intro's timed asynchronous load.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "modes/DownloadObbExample.h"
#include "modes/MyDownloadObbExample.h"
#include "platform/render/Audio.h"
#include "platform/ui/Overlay.h"
#include "platform/core/Resources.h"
#include "platform/device/Screen.h"
#include "platform/render/Texture.h"
#include "scenes/Launcher.h"
#include "scenes/MainMenu.h"
#include "scenes/MovieScene.h"
#include "tests/modes/ModesFixture.h"
#include "tests/support/TempDir.h"

namespace modes_test {
namespace {

namespace Expansion = engine::ExpansionFiles;
using engine::LogLevel;

// Drives the launcher frame by frame and judges it by three traces: the active scene, the lines it
// logs and the number of download requests. The expansion folder is the shared state. A test puts
// the main file there before, during or after the launcher's passes, and that timing decides which
// path is taken.
class LaunchTest : public ModesTest {
  protected:
    // Looks the scene up by index as a starting game does, and checks its name so that a reordered
    // scene list fails here and not in a later wait.
    void startAtBuildIndexOne() {
        const engine::SceneEntry* first = engine::SceneRegistry::find(1);
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->name, scenes::kLauncher);
        engine().loadSceneNow(*first);
    }
    std::string mainFile() const { return (expansionFolder() / Expansion::kMainFileName).string(); }
    // Compares whole lines, so "0" is not satisfied by "0.3" or by a path that contains a zero.
    bool hasLine(const std::string& text) const {
        for (const auto& line : log.lines(LogLevel::Info))
            if (line == text) return true;
        return false;
    }
    // Counts entries of every log level that hold the text, which lets a test tell "once" from "on
    // each pass".
    int linesContaining(const std::string& text) const {
        int n = 0;
        for (const auto& e : log.entries())
            if (e.message.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(LaunchTest, FromBuildIndexOneThroughTheMovieToTheMainMenu) {
    putMainExpansionFile();
    startAtBuildIndexOne();
    step();

    // The first overlay pass draws the background over the screen, logs and moves on.
    const auto& commands = engine::Overlay::commands();
    // The list is checked for being empty first, because front() on an empty one is undefined.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().kind, engine::OverlayCommand::Kind::Texture);
    // Compares pointers, so the launcher must draw the very texture object that the resource
    // loader hands out for this name.
    EXPECT_EQ(commands.front().texture.get(),
              engine::Resources::Load<engine::Texture>("MenuTextures/LauncherBackground"));
    EXPECT_FLOAT_EQ(commands.front().rect.width, static_cast<float>(engine::Screen::width()));
    EXPECT_FLOAT_EQ(commands.front().rect.height, static_cast<float>(engine::Screen::height()));
    EXPECT_TRUE(log.contains(LogLevel::Info, "MYLOG expPath = " + expansionFolder().string()));
    EXPECT_TRUE(log.contains(LogLevel::Info, "MYLOG Main = " + mainFile()));
    // The file found is logged twice: above with its full path, here with the folder cut off,
    // which leaves a slash and the bare name.
    EXPECT_TRUE(
        log.contains(LogLevel::Info, std::string("MYLOG Main = /") + Expansion::kMainFileName));
    // A single frame is enough to leave the launcher when the file is already there, and no
    // download is asked for.
    EXPECT_EQ(activeScene(), scenes::kMovieScene);
    EXPECT_EQ(Expansion::downloadRequests(), 0);

    // The intro shows its title card and waits a quarter of a second before loading.
    EXPECT_EQ(object("Canvas/TitleCard/Title").getComponent<engine::Text>()->text(), "综合格斗");
    // 14/60 s is about 0.233 s, just short of the 0.25 s wait; the fifteenth frame would reach it.
    // The missing "0" line shows that the load has not begun to report.
    step(14);  // 14/60 s
    EXPECT_EQ(activeScene(), scenes::kMovieScene);
    EXPECT_FALSE(hasLine("0"));
    ASSERT_TRUE(runUntilScene(scenes::kMainMenu, 30));
    // Each frame of the load wrote its progress.
    EXPECT_TRUE(hasLine("0"));
    EXPECT_TRUE(hasLine("0.3"));
    EXPECT_TRUE(hasLine("0.6"));

    // The menu is up with its music.
    step();
    // The music is looked up after one more frame, so the new scene has had a frame to run.
    engine::GameObject* music = engine::GameObject::Find("LoopSound(Clone)");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->getComponent<engine::AudioSource>()->isPlaying());
    EXPECT_NE(engine::UiQuery::findButton("LoadLevel", "LoadLevelFunc", "CharacterScene"), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}

// One row describes a device the launcher cannot go on with, and the text it must show there.
struct NoticeCase {
    const char* name;
    bool android;
    bool storage;
    const char* notice;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class LauncherNotice : public LaunchTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(LauncherNotice, ShowsTheNoticeAndStays) {
    const NoticeCase& c = GetParam();
    // The main file is present, so a missing file cannot be what holds the launcher back. The
    // platform or the storage has to be the cause.
    putMainExpansionFile();
    engine::Device::setPlatform(c.android ? engine::RuntimePlatform::Android
                                          : engine::RuntimePlatform::LinuxPlayer);
    Expansion::setExternalStorage(c.storage);
    startAtBuildIndexOne();
    // Two seconds of frames, long enough for several half-second polls if the launcher had started
    // any.
    step(120);
    EXPECT_EQ(activeScene(), scenes::kLauncher);
    const auto& commands = engine::Overlay::commands();
    // Exactly two commands: the background first, then the label on top of it. The list still
    // holds two after 120 frames, so it does not grow from one frame to the next.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands.at(1).kind, engine::OverlayCommand::Kind::Label);
    EXPECT_EQ(commands.at(1).text, c.notice);
    EXPECT_FLOAT_EQ(commands.at(1).rect.x, 10);
    EXPECT_FLOAT_EQ(commands.at(1).rect.y, 10);
    // Starting at x 10 and being 10 narrower than the screen, the label ends exactly at the right
    // edge.
    EXPECT_FLOAT_EQ(commands.at(1).rect.width, static_cast<float>(engine::Screen::width()) - 10);
    EXPECT_FLOAT_EQ(commands.at(1).rect.height, 20);
    // The notice path ends before the expansion folder is logged, so neither the file check nor a
    // download was reached.
    EXPECT_FALSE(log.contains("MYLOG"));
    EXPECT_EQ(Expansion::downloadRequests(), 0);
}

// Each row breaks one condition and leaves the other met, so a notice can be traced to a single
// cause.
INSTANTIATE_TEST_SUITE_P(Launcher, LauncherNotice,
                         testing::Values(NoticeCase{"NotAndroid", false, true,
                                                    modes::MyDownloadObbExample::kNotOnAndroid},
                                         NoticeCase{
                                             "NoExternalStorage", true, false,
                                             modes::MyDownloadObbExample::kNoExternalStorage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchTest, MissingMainFileIsDownloadedThenReadBeforeTheMovie) {
    startAtBuildIndexOne();
    step();
    // First pass: logged, nothing else.
    EXPECT_TRUE(log.contains(LogLevel::Info, "MYLOG expPath = "));
    // One line here, against two when the file exists: the shortened path is logged only for a
    // file that was found.
    EXPECT_EQ(linesContaining("MYLOG Main = "), 1);
    EXPECT_EQ(Expansion::downloadRequests(), 0);
    EXPECT_EQ(activeScene(), scenes::kLauncher);

    // Second pass: the download starts (the stand-in delivers at once) and the polling.
    step();
    // The request and the delivery both fall in this frame, but the launcher does not leave yet.
    // It first has to notice the file through its poll and read it.
    EXPECT_EQ(Expansion::downloadRequests(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(mainFile()));
    ASSERT_TRUE(runUntilScene(scenes::kMovieScene, 60));
    EXPECT_TRUE(log.contains(LogLevel::Info, "MYLOG waiting mainPath " + mainFile()));
    EXPECT_TRUE(log.contains(LogLevel::Info, "MYLOG downloading file://" + mainFile()));
    EXPECT_EQ(Expansion::downloadRequests(), 1);
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}

// Downloads are accepted but deliver nothing, so the request count and the polling can be watched
// separately.
TEST_F(LaunchTest, LauncherWaitsUntilTheMainFileCanBeRead) {
    Expansion::setDownloadsDeliver(false);
    startAtBuildIndexOne();
    runSeconds(3.0);
    EXPECT_EQ(activeScene(), scenes::kLauncher);
    EXPECT_EQ(Expansion::downloadRequests(), 1);  // once, not every pass
    // Polled every half second.
    EXPECT_GE(linesContaining("MYLOG waiting mainPath "), 5);
    EXPECT_LE(linesContaining("MYLOG waiting mainPath "), 6);
    EXPECT_EQ(linesContaining("MYLOG downloading"), 0);

    // The file appears without a new request. The next poll, at most half a second away, has to
    // find it.
    putMainExpansionFile();
    ASSERT_TRUE(runUntilScene(scenes::kMovieScene, 40));
    EXPECT_EQ(linesContaining("MYLOG downloading file://" + mainFile()), 1);
}

// The game polled only after starting a download, so a file that turned up after the first
// pass was never read; the launcher reads it.
TEST_F(LaunchTest, MainFileThatTurnsUpAfterTheFirstPassIsRead) {
    // With delivery off, the file can come from nowhere but this test.
    Expansion::setDownloadsDeliver(false);
    startAtBuildIndexOne();
    // Exactly one frame: the first pass has seen the file missing, and the second, which would
    // request a download, has not run yet. That is why the count stays at zero.
    step();
    putMainExpansionFile();
    ASSERT_TRUE(runUntilScene(scenes::kMovieScene, 60));
    EXPECT_EQ(Expansion::downloadRequests(), 0);
}

TEST_F(LaunchTest, UnreadableMainFileIsLoggedAndTheLauncherStays) {
    Expansion::setDownloadsDeliver(false);
    startAtBuildIndexOne();
    // The first frame logs the missing file, the second sends the request and starts the polling.
    step(2);
    putMainExpansionFile();
    // This line is logged once the poll has seen the file and before its content is read. Stopping
    // here opens the gap in which the file can vanish.
    ASSERT_TRUE(engine().runUntil([&] { return log.contains("MYLOG downloading"); }, 60));
    // Gone before the URL loader reads it.
    std::filesystem::remove(mainFile());
    step(2);
    EXPECT_TRUE(log.contains(LogLevel::Info, "MYLOG wwww error Couldn't open file " + mainFile()));
    // The file is back for two seconds, about four poll intervals, yet the launcher neither reads
    // it again nor leaves. A failed read ends the attempt, and downloadStarted stays true so that
    // no second request follows.
    putMainExpansionFile();
    runSeconds(2.0);
    EXPECT_EQ(activeScene(), scenes::kLauncher);
    EXPECT_EQ(linesContaining("MYLOG downloading"), 1);
    auto* launcher = object("ObbDownloader").getComponent<modes::MyDownloadObbExample>();
    EXPECT_TRUE(launcher->downloadStarted);
    EXPECT_NE(launcher->logtxt.find("wwww error "), std::string::npos);
}

// A main file that can never be written (a file stands where its folder goes) ended in a wait
// that logged "waiting" forever; the launcher stops, logs the error once and shows it.
TEST_F(LaunchTest, DownloadThatCannotWriteEndsTheWaitWithTheErrorOnScreen) {
    // Must be written before the launcher starts, so that the folder cannot be created in its
    // place.
    testing_support::WriteBytes(expansionFolder(), "not a folder");
    startAtBuildIndexOne();
    runSeconds(10.0);
    EXPECT_EQ(activeScene(), scenes::kLauncher);
    // Ten seconds would hold about twenty polls. One request and one waiting line show that the
    // wait stopped at the failure.
    EXPECT_EQ(Expansion::downloadRequests(), 1);
    EXPECT_EQ(linesContaining("MYLOG waiting mainPath "), 1);
    auto* launcher = object("ObbDownloader").getComponent<modes::MyDownloadObbExample>();
    ASSERT_NE(launcher->failure, "");
    // rfind with position 0 matches at the start only, so the message must begin with the fixed
    // text. The folder's path may stand anywhere after it.
    EXPECT_EQ(launcher->failure.rfind(modes::MyDownloadObbExample::kDownloadFailed, 0), 0u);
    EXPECT_NE(launcher->failure.find(expansionFolder().string()), std::string::npos);
    EXPECT_TRUE(log.contains(LogLevel::Error, "MYLOG " + launcher->failure));
    const auto& commands = engine::Overlay::commands();
    // The failure is drawn in the same way as the notices, as a label over the background.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands.at(1).kind, engine::OverlayCommand::Kind::Label);
    EXPECT_EQ(commands.at(1).text, launcher->failure);
}

// --- the variant launcher ----------------------------------------------------------------

class VariantLauncherTest : public ModesTest {
  protected:
    // Builds a small scene by hand and wires the launcher's text and button fields itself, so
    // InfoText and ButtonGO are set before the first frame.
    void loadVariant() {
        load(
            [] {
                engine::GameObject* canvas = scenes::menu::canvas();
                auto* launcher =
                    scenes::menu::make("Downloader")->addComponent<modes::DownloadObbExample>();
                launcher->InfoText =
                    scenes::menu::text("InfoText", canvas, "", {0, 200}, {1200, 60});
                engine::Button* b = scenes::menu::button("DownloadBtn", canvas, "下载", {0, -100});
                // The button starts hidden. If it is visible later, the launcher switched it on.
                b->gameObject()->setActive(false);
                b->onClick.addPersistentCall(launcher, "DownloadPressed");
                launcher->ButtonGO = b->gameObject();
            },
            "VariantLauncher");
    }
    // Finds the launcher anew on each call and keeps no pointer, so it works only while the
    // variant scene is loaded.
    std::string info() {
        return object("Downloader").getComponent<modes::DownloadObbExample>()->InfoText->text();
    }
    void putPatchFile() {
        testing_support::WriteBytes(expansionFolder() / Expansion::kPatchFileName, "patch");
    }
};

TEST_F(VariantLauncherTest, BothFilesPresentGoStraightToTheMainMenu) {
    putMainExpansionFile();
    putPatchFile();
    loadVariant();
    // One frame is enough, since with both files there the launcher has nothing to wait for.
    step();
    EXPECT_EQ(activeScene(), scenes::kMainMenu);
}

TEST_F(VariantLauncherTest, MissingMainShowsTheButtonAndThePatchTextStays) {
    putPatchFile();
    loadVariant();
    // Five frames show that the launcher stays put. The main file is the missing one, yet the text
    // on screen is the patch line, because both checks share one text field.
    step(5);
    EXPECT_EQ(info(), std::string("Patch = .../") + Expansion::kPatchFileName);
    EXPECT_TRUE(child("Canvas", "DownloadBtn").activeSelf());
    EXPECT_EQ(activeScene(), "VariantLauncher");
}

TEST_F(VariantLauncherTest, MissingPatchShowsTheButtonAndTheDownloadLetsThePlayerOn) {
    putMainExpansionFile();
    loadVariant();
    // The launcher starts no download on its own here: after thirty frames the button is up and
    // the scene unchanged. The request comes from the click.
    step(30);
    EXPECT_EQ(info(), "Patch = ... NOT AVAILABLE");
    EXPECT_TRUE(child("Canvas", "DownloadBtn").activeSelf());
    EXPECT_EQ(activeScene(), "VariantLauncher");

    click("Canvas/DownloadBtn");
    EXPECT_EQ(Expansion::downloadRequests(), 1);
    // Once both files are there the button goes and the menu loads.
    ASSERT_TRUE(runUntilScene(scenes::kMainMenu, 5));
}

TEST_F(VariantLauncherTest, NotOnAndroidOnlyTellsSo) {
    // Both files are present, so the platform alone keeps the launcher from moving on. The text is
    // the same constant that the main launcher shows.
    putMainExpansionFile();
    putPatchFile();
    engine::Device::setPlatform(engine::RuntimePlatform::LinuxPlayer);
    loadVariant();
    step(10);
    EXPECT_EQ(info(), modes::MyDownloadObbExample::kNotOnAndroid);
    EXPECT_EQ(activeScene(), "VariantLauncher");
}

}  // namespace
}  // namespace modes_test
