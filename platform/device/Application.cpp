/*
 * Answers application-level requests from the current engine: quitting and the data path go
 * straight to it, while frame-rate and background settings and the low-memory listeners sit in one
 * state object kept as an engine service. The setters here only record a value for others to read.
 */
#include "platform/device/Application.h"

#include <utility>
#include <vector>

#include "platform/core/Engine.h"

namespace engine::Application {

namespace {
struct AppState {
    int targetFrameRate = -1;
    bool runInBackground = false;
    int nextListener = 1;
    std::vector<std::pair<int, std::function<void()>>> lowMemory;
};

AppState& app() { return Engine::current().service<AppState>(); }
}  // namespace

void Quit() { Engine::current().requestQuit(); }
bool isQuitting() { return Engine::current().quitRequested(); }
std::string persistentDataPath() { return Engine::current().dataDir().string(); }
void setTargetFrameRate(int fps) { Engine::current().service<AppState>().targetFrameRate = fps; }
int targetFrameRate() { return Engine::current().service<AppState>().targetFrameRate; }
bool runInBackground() { return app().runInBackground; }
void setRunInBackground(bool run) { app().runInBackground = run; }

int addLowMemoryListener(std::function<void()> listener) {
    int id = app().nextListener++;
    app().lowMemory.emplace_back(id, std::move(listener));
    return id;
}

void removeLowMemoryListener(int id) {
    auto& list = app().lowMemory;
    // Ids rise from 1 and are handed out once, so the first match is the one wanted. Returning
    // right after the erase matters, as it invalidates the iterator. An unknown id changes
    // nothing.
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == id) {
            list.erase(it);
            return;
        }
}

void raiseLowMemory() {
    // A copy: a listener may unsubscribe while the notice goes round.
    auto list = app().lowMemory;
    for (auto& [id, listener] : list)
        if (listener) listener();
}

}  // namespace engine::Application
