#pragma once
// The window a run can show. A window backend linked into the executable (window/) registers
// its factory here at start-up; in a build without one, runs are headless.
//
// Order in a run: the factory opens the window before the engine exists; attach() runs once
// the engine exists and before the first scene loads; then, around every Engine::step,
// beforeFrame() and afterFrame(). The front end is destroyed after the engine.
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // The screen size and the input settings a window needs.
    virtual void attach(engine::Engine& engine) = 0;
    // Window events into the input queue; the measured frame time.
    virtual void beforeFrame(engine::Engine& engine) = 0;
    // Draws the frame's state, shows it and hands the sounds to the mixer.
    virtual void afterFrame(engine::Engine& engine) = 0;
    // The player closed the window.
    virtual bool closed() const = 0;
};

// Opens a window; returns null and says why in `error` when it cannot.
using FrontEndFactory = std::unique_ptr<FrontEnd> (*)(std::string& error);

void registerFrontEnd(FrontEndFactory factory);
// Null in a build without a window backend.
FrontEndFactory frontEndFactory();

}  // namespace app
