#pragma once
// Draws a SceneView and a UiView with OpenGL 3.3 core: lit shapes with the depth buffer,
// particle sprites blended over them, then the UI and overlay items in order with blending.
// Needs a current context for its whole life; texts come from a TextRaster and are cached as
// textures for as long as they are drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace window {

struct SceneView;
struct UiView;
class TextRaster;

class GlRenderer {
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Loads the entry points and builds the shaders and shapes; false and why when it cannot.
    bool init(std::string& error);
    // Into the current framebuffer of `width` x `height` pixels. `texts` may be null (no texts).
    void draw(const SceneView& scene, const UiView& ui, int width, int height, TextRaster* texts);
    // The current framebuffer as RGB bytes, top row first.
    std::vector<uint8_t> readPixels(int width, int height);
    // "OpenGL 4.5 (Core Profile) Mesa ...; llvmpipe ..."
    std::string describe() const;
    // Draw calls of the last frame.
    int drawCalls() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace window
