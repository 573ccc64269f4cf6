/*
 * Start hands over to PlayStartMovie, which runs StartLoading as a sequence, spread over many
 * frames by its waits.
 */
#include "modes/PlayMovie.h"

#include <iomanip>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/core/Scene.h"

namespace modes {

void PlayMovie::Start() { PlayStartMovie(); }

void PlayMovie::PlayStartMovie() { startSequence(StartLoading("MainMenu"), "StartLoading"); }

engine::Sequence PlayMovie::StartLoading(std::string LevelName) {
    co_await engine::WaitForSeconds{0.25f};
    auto op = engine::SceneManager::LoadSceneAsync(LevelName);
    // With no operation to poll, the sequence ends here.
    if (!op) co_return;
    while (!op->isDone()) {
        std::ostringstream progress;
        progress << std::setprecision(7) << op->progress();
        engine::Log::Info(progress.str());
        // Gives the frame back between two polls; without this wait the loop would hold up the
        // thread it runs on.
        co_await engine::NextFrame{};
    }
}

void PlayMovie::Reflect(engine::ClassBuilder<PlayMovie>& c) {
    c.method("PlayStartMovie", &PlayMovie::PlayStartMovie)
        .method("StartLoading", &PlayMovie::StartLoading);
}

ENGINE_REGISTER(PlayMovie);

}  // namespace modes
