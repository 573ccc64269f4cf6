/*
 * Follows touches over a layout screen and records the length and direction of each drag. Start
 * fixes the pixel thresholds and the screen rectangle once; Update then handles the current
 * touches by phase. All fingers write the same fields, so the values describe the touch handled
 * last.
 */
#include "fight/TouchScriptCustomization.h"

#include <cmath>
#include <string>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/ui/Widgets.h"

namespace fight {

void TouchScriptCustomization::Start() {
    float h = static_cast<float>(engine::Screen::height());
    // A twentieth of the screen height on both axes, so the two thresholds are equal whatever the
    // aspect ratio: a height of 1080 gives 54 pixels.
    minDistanceY = h / 20.0f;
    minDistanceX = h / 20.0f;
    if (engine::Image* base = BaseLayer.get())
        if (engine::RectTransform* rect = base->getComponent<engine::RectTransform>())
            UI_Rect = rect->screenRect();
    engine::Log::Info("UI_Rect (" + std::to_string(UI_Rect.x) + ", " + std::to_string(UI_Rect.y) +
                      ", " + std::to_string(UI_Rect.width) + ", " + std::to_string(UI_Rect.height) +
                      ")");
}

void TouchScriptCustomization::Update() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                EndVector2 = engine::Vector2(0, 0);
                directionAttack = engine::Vector2(0, 0);
                ScreenScaleV2 = touch.position;
                StartVector2 = touch.position;
                startPosAttack = touch.position;
                break;
            case engine::TouchPhase::Moved:
                ScreenScaleV2 = touch.position;
                DistanceF = (ScreenScaleV2 - StartVector2).magnitude();
                (void)Dragging();
                break;
            case engine::TouchPhase::Ended:
                // Measured to the last Moved position, not to that of the ending touch. From (100,
                // 200) to (130, 160) the offset is (30, -40) and the direction (0.6, -0.8).
                EndVector2 = ScreenScaleV2 - StartVector2;
                // A tap that never moved has no length to divide by, so it gets direction (0, 0).
                directionAttack = EndVector2.magnitude() > 0.00001f ? EndVector2.normalized()
                                                                    : engine::Vector2(0, 0);
                // The signs are dropped only after the direction has been taken from them; (30,
                // -40) is kept as (30, 40).
                EndVector2 = engine::Vector2(std::fabs(EndVector2.x), std::fabs(EndVector2.y));
                break;
            default:
                break;
        }
    }
}

bool TouchScriptCustomization::Dragging() const { return UI_Rect.Contains(startPosAttack); }

void TouchScriptCustomization::Reflect(engine::ClassBuilder<TouchScriptCustomization>& c) {
    c.field("BaseLayer", &TouchScriptCustomization::BaseLayer)
        .field("minDistanceY", &TouchScriptCustomization::minDistanceY)
        .field("minDistanceX", &TouchScriptCustomization::minDistanceX)
        .field("DistanceF", &TouchScriptCustomization::DistanceF);
}

ENGINE_REGISTER(TouchScriptCustomization);

}  // namespace fight
