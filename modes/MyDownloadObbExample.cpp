#include "modes/MyDownloadObbExample.h"

#include "platform/device/Device.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/ui/Overlay.h"
#include "platform/core/Scene.h"
#include "platform/device/Screen.h"

namespace modes {

namespace {

namespace Expansion = engine::ExpansionFiles;

// The path after the folder part ("/main...obb"); the whole path when it lies elsewhere.
std::string afterFolder(const std::string& path, const std::string& folder) {
    if (path.compare(0, folder.size(), folder) == 0) return path.substr(folder.size());
    return path;
}

}  // namespace

void MyDownloadObbExample::OnGUI() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    engine::GUI::DrawTexture(engine::Rect(0, 0, width, height), background.get());
    const engine::Rect notice(10, 10, width - 10, 20);
    if (!failure.empty()) {
        engine::GUI::Label(notice, failure);
        return;
    }
    if (!Expansion::runningOnAndroid()) {
        engine::GUI::Label(notice, kNotOnAndroid);
        return;
    }
    expPath = Expansion::folder();
    if (expPath.empty()) {
        engine::GUI::Label(notice, kNoExternalStorage);
        return;
    }
    const std::string mainPath = Expansion::mainFilePath(expPath);
    if (!alreadyLogged) {
        alreadyLogged = true;
        log("expPath = " + expPath);
        log("Main = " + mainPath);
        if (!mainPath.empty()) {
            log("Main = " + afterFolder(mainPath, expPath));
            StartNewScene();
        }
        return;
    }
    // The game starts the polling only with a download. It also starts it when the file turned
    // up since the first pass: otherwise nothing would ever read it and the launcher would
    // stay for good.
    if (!StartDownloadOnce) {
        if (mainPath.empty()) Expansion::startDownload();
        startSequence(loadLevel(), "loadLevel");
        StartDownloadOnce = true;
    }
}

engine::Sequence MyDownloadObbExample::loadLevel() {
    for (;;) {
        co_await engine::WaitForSeconds{0.5f};
        const std::string mainPath = Expansion::mainFilePath(expPath);
        log("waiting mainPath " + mainPath);
        if (mainPath.empty() && !Expansion::downloadError().empty()) {
            // The download could not write the file, so it will never appear: stop waiting
            // and say so on screen.
            failure = std::string(kDownloadFailed) + Expansion::downloadError();
            engine::Log::Error("MYLOG " + failure);
            logtxt += failure + "\n";
            co_return;
        }
        if (mainPath.empty() || downloadStarted) continue;
        downloadStarted = true;
        const std::string uri = "file://" + mainPath;
        log("downloading " + uri);
        // The URL loader answers on a later frame.
        co_await engine::NextFrame{};
        std::string bytes, error;
        if (Expansion::readFileUrl(uri, bytes, error))
            StartNewScene();
        else
            log("wwww error " + error);
    }
}

void MyDownloadObbExample::log(std::string t) {
    logtxt += t + "\n";
    engine::Log::Info("MYLOG " + t);
}

void MyDownloadObbExample::StartNewScene() { engine::SceneManager::LoadScene("MovieScene"); }

void MyDownloadObbExample::Reflect(engine::ClassBuilder<MyDownloadObbExample>& c) {
    c.method("loadLevel", &MyDownloadObbExample::loadLevel)
        .method("log", &MyDownloadObbExample::log)
        .method("StartNewScene", &MyDownloadObbExample::StartNewScene);
    c.field("expPath", &MyDownloadObbExample::expPath)
        .field("logtxt", &MyDownloadObbExample::logtxt)
        .field("alreadyLogged", &MyDownloadObbExample::alreadyLogged)
        .field("downloadStarted", &MyDownloadObbExample::downloadStarted)
        .field("StartDownloadOnce", &MyDownloadObbExample::StartDownloadOnce)
        .field("failure", &MyDownloadObbExample::failure)
        .field("background", &MyDownloadObbExample::background);
}

ENGINE_REGISTER(MyDownloadObbExample);

}  // namespace modes
