#pragma once
// A development aid (built with --dev only): when its scene starts it downloads the image at
// MY_URL and shows it as the main texture of the Test renderer's material and, through
// mySprite, in TestImage. setPicture loads the next picture from the test image server
// (ImageServerURL + name + ".jpg") or, inside, the sprite at a resource path.
//
// The addresses come from outside, so only http and https are fetched (the engine's web client
// refuses the rest), picture names are escaped into the address, and the reply must decode as a
// PNG or JPEG image. A download that fails (no answer, an HTTP error, bytes that are no image)
// is logged and leaves the renderer and the image as they were.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace engine {
class Image;
class Renderer;
class Sprite;
class Texture;
}  // namespace engine

namespace modes {

class DownloadTextures : public engine::Behaviour {
  public:
    // Editor values.
    std::string MY_URL;
    std::string ImageServerURL;  // the test image server, up to the picture's name
    engine::Handle<engine::Image> TestImage;
    engine::Handle<engine::Sprite> mySprite;  // the sprite TestImage shows last
    engine::Handle<engine::Renderer> Test;

    void Start() override;
    void setPicture(std::string picturePathAndName, bool isExternal);

    // The texture of the last image downloaded, or null.
    engine::Texture* downloaded() const { return texture_.get(); }

    static void Reflect(engine::ClassBuilder<DownloadTextures>& c);

  private:
    engine::Sequence download(std::string url);
    void show(std::shared_ptr<engine::Texture> texture);

    // What the component made: the renderer's material and TestImage keep only handles.
    std::shared_ptr<engine::Texture> texture_;
    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace modes
