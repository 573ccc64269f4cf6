#pragma once
// Switches the creator's background between the main page and the looks page. Opening the
// looks page also hides and shows its object groups; going back only changes the background
// (the scene's back button shows and hides the pages itself).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace fighters {

class PlayerLooks : public engine::Behaviour {
  public:
    // Set in the scene: the two backgrounds and the image that shows them.
    engine::Handle<engine::Sprite> Main_Customize_Sprite;
    engine::Handle<engine::Sprite> Looks_Sprite;
    engine::Handle<engine::Image> MainImage_BG;
    // Set in the scene: deactivated, then activated, by Start_Looks.
    std::vector<engine::Handle<engine::GameObject>> Hide_ByStart;
    std::vector<engine::Handle<engine::GameObject>> Show_ByStart;

    void Start_Looks();
    void Back_MainScene();

    static void Reflect(engine::ClassBuilder<PlayerLooks>& c);
};

}  // namespace fighters
