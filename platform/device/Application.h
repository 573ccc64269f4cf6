#pragma once
// Application-level facts and requests of the running game.
#include <string>

namespace engine::Application {

// Ends the run at the end of the current frame (the app then flushes and exits).
void Quit();
bool isQuitting();
// The data folder (stored settings and save files live below it).
std::string persistentDataPath();
// Frame pacing the game asks for; the window backend honours it, headless ignores it.
void setTargetFrameRate(int fps);
int targetFrameRate();

}  // namespace engine::Application
