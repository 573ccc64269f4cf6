/*
 * Polls the expansion files every frame and leaves for the main menu once both are found. Update
 * stops early when not on Android or when there is no storage folder, so the button and the scene
 * change depend on both tests passing. The button's method only starts the download; its result is
 * noticed by a later Update.
 */
#include "modes/DownloadObbExample.h"

#include "modes/MyDownloadObbExample.h"
#include "platform/device/Device.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"

namespace modes {

namespace {

namespace Expansion = engine::ExpansionFiles;

// Shortens a path for display by cutting the folder off its front. With folder "/a/b",
// "/a/b/main.obb" becomes "/main.obb"; a path outside the folder is returned whole.
std::string shown(const std::string& path, const std::string& folder) {
    if (path.empty()) return " NOT AVAILABLE";
    if (path.compare(0, folder.size(), folder) == 0) return path.substr(folder.size());
    return path;
}

}  // namespace

void DownloadObbExample::Update() {
    if (!Expansion::runningOnAndroid()) {
        setInfo(MyDownloadObbExample::kNotOnAndroid);
        return;
    }
    const std::string expPath = Expansion::folder();
    if (expPath.empty()) {
        setInfo(MyDownloadObbExample::kNoExternalStorage);
        return;
    }
    const std::string mainPath = Expansion::mainFilePath(expPath);
    const std::string patchPath = Expansion::patchFilePath(expPath);
    setInfo("Main = ..." + shown(mainPath, expPath));
    setInfo("Patch = ..." + shown(patchPath, expPath));
    // An empty path stands for a file that was not found.
    const bool missing = mainPath.empty() || patchPath.empty();
    // The game only ever showed the button, so a finished download left the player on this
    // screen; the button goes again once both files are there.
    if (ButtonGO) ButtonGO->setActive(missing);
    if (!missing) engine::SceneManager::LoadScene("MainMenu");
}

void DownloadObbExample::DownloadPressed() { Expansion::startDownload(); }

void DownloadObbExample::setInfo(const std::string& text) {
    if (InfoText) InfoText->setText(text);
}

void DownloadObbExample::Reflect(engine::ClassBuilder<DownloadObbExample>& c) {
    c.method("DownloadPressed", &DownloadObbExample::DownloadPressed);
    c.field("InfoText", &DownloadObbExample::InfoText)
        .field("ButtonGO", &DownloadObbExample::ButtonGO);
}

ENGINE_REGISTER(DownloadObbExample);

}  // namespace modes
