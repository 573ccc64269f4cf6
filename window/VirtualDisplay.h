#pragma once
// A private X display for tests, benchmarks and screenshots on machines without a screen: an
// Xvfb server this process starts (on a free display number Xvfb picks itself) and stops
// again when the object goes. Software OpenGL (Mesa's llvmpipe) draws into it.
#include <memory>
#include <string>

namespace window {

class VirtualDisplay {
  public:
    // Null, and why in `error`, when Xvfb is not installed or does not come up within 10 s.
    static std::unique_ptr<VirtualDisplay> start(int width, int height, std::string& error);
    // True when an Xvfb executable is on the PATH.
    static bool available();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }
    // Points DISPLAY at this display (and SDL at X11) for this process.
    void use() const;

  private:
    VirtualDisplay(int pid, std::string name) : pid_(pid), name_(std::move(name)) {}
    int pid_;
    std::string name_;
};

}  // namespace window
