#pragma once
// The launcher of the game's first scene: it checks the main expansion file and moves on to
// "MovieScene". Runs on every overlay pass (OnGUI):
// - draws `background` over the screen;
// - not on Android, or without external storage: a notice, nothing else;
// - first pass: logs the folder and the main file; with the file present, loads "MovieScene"
//   at once;
// - later passes, once: starts the download when the file is missing, and the sequence
//   loadLevel, which looks for the file every 0.5 s, reads it through its "file://" address
//   and then loads "MovieScene". A read error is logged and the launcher stays. When the
//   download could not write the file (the data folder is no folder, or not writable) the
//   wait ends: the error is logged and shown in place of everything else.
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
    std::string failure;  // why the main file can never appear; shown once set
    engine::Handle<engine::Texture> background;  // editor

    static constexpr const char* kNotOnAndroid =
        "The expansion-file downloader works only on an Android device.";
    static constexpr const char* kNoExternalStorage = "External storage is not available!";
    static constexpr const char* kDownloadFailed = "The expansion file cannot be saved: ";

    void OnGUI() override;
    engine::Sequence loadLevel();
    void log(std::string t);
    void StartNewScene();

    static void Reflect(engine::ClassBuilder<MyDownloadObbExample>& c);
};

}  // namespace modes
