#pragma once
// An unfinished controls-layout screen: it tracks touches the way TouchScript does and
// measures drags, but offers no layout change and issues no commands.
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class Image;
}

namespace fight {

class TouchScriptCustomization : public engine::Behaviour {
  public:
    engine::Handle<engine::Image> BaseLayer;
    // BaseLayer's rectangle on the screen, in pixels.
    engine::Rect UI_Rect;
    float minDistanceY = 0;
    float minDistanceX = 0;
    engine::Vector2 StartVector2;
    engine::Vector2 ScreenScaleV2;
    engine::Vector2 EndVector2;
    engine::Vector2 startPosAttack;
    engine::Vector2 directionAttack;
    float DistanceF = 0;

    void Start() override;
    void Update() override;

    // Whether the latest touch began inside UI_Rect.
    bool Dragging() const;

    static void Reflect(engine::ClassBuilder<TouchScriptCustomization>& c);
};

}  // namespace fight
