#pragma once
// The launcher of the game's first scene: it checks the main expansion file and moves on to
// "MovieScene". Runs on every overlay pass (OnGUI):
// - draws `background` over the screen;
// - not on Android, or without external storage: a notice, nothing else;
// - first pass: logs the folder and the main file; with the file present, loads "MovieScene"
//   at once;
// - later passes, once: starts the download when the file is missing, and the sequence
//   loadLevel, which looks for the file every 0.5 s, reads it through its "file://" address
//   and then loads "MovieScene". A read error is logged and the launcher stays.
// Every log line goes through log(t): "MYLOG " + t in the engine log, t in `logtxt`.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/render/Texture.h"

namespace modes {

class MyDownloadObbExample : public engine::Behaviour {
  public:
    std::string expPath;
    std::string logtxt;
    bool alreadyLogged = false;
    bool downloadStarted = false;
    bool StartDownloadOnce = false;
    engine::Handle<engine::Texture> background;  // editor

    static constexpr const char* kNotOnAndroid =
        "The expansion-file downloader works only on an Android device.";
    static constexpr const char* kNoExternalStorage = "External storage is not available!";

    void OnGUI() override;
    engine::Sequence loadLevel();
    void log(std::string t);
    void StartNewScene();

    static void Reflect(engine::ClassBuilder<MyDownloadObbExample>& c);
};

}  // namespace modes
