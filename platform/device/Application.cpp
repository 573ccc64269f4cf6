#include "platform/device/Application.h"

#include "platform/core/Engine.h"

namespace engine::Application {

namespace {
struct AppState {
    int targetFrameRate = -1;
};
}  // namespace

void Quit() { Engine::current().requestQuit(); }
bool isQuitting() { return Engine::current().quitRequested(); }
std::string persistentDataPath() { return Engine::current().dataDir().string(); }
void setTargetFrameRate(int fps) { Engine::current().service<AppState>().targetFrameRate = fps; }
int targetFrameRate() { return Engine::current().service<AppState>().targetFrameRate; }

}  // namespace engine::Application
