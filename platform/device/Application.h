#pragma once
// Application-level facts and requests of the running game.
#include <functional>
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
// Whether the app keeps running while it is in the background. Recorded only: the desktop
// stand-in never goes to the background.
bool runInBackground();
void setRunInBackground(bool run);

// The host's low-memory notice. Listeners run on the main thread, in subscription order,
// when the host raises it (`low-memory` in an input script, tests).
int addLowMemoryListener(std::function<void()> listener);  // returns an id for removal
void removeLowMemoryListener(int id);
void raiseLowMemory();

}  // namespace engine::Application
