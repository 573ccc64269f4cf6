#pragma once
// What the fighter previews of the selection screens share: the holder and body scales, the
// body swap under a holder, the whole-number read-out and quiet calls by name into panels
// that sit on editor-set objects.
#include <string>
#include <string_view>

#include "fighters/AppearanceApplier.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace fighters {
class FighterStats;
}

namespace modes {

class SelectionPreview {
  public:
    // The holder's scale for a fighter of `heightCm`: 182.5 cm gives 30.
    static float HolderScale(int heightCm);
    // The body's uniform scale: screen width / screen height x 16.875 (30 on 16:9).
    static float BodyScale();

    // Destroys `previous` (at the end of the frame) and shows a new body
    // "PrefabMeshes/<Prefab_MeshName>" under `holder`: made at the holder's position and
    // rotation, local scale BodyScale (so the holder's scale sets the fighter's height),
    // its "Mesh" dressed with the applier `variant`, its animator given `controller` with root
    // motion on and enabled; then the holder's animator is rebound and the holder switched
    // off and on, so the pose animation restarts. `previous` then holds the new body, or
    // null when the fighter names no body (logged).
    static void ReplaceBody(engine::Handle<engine::GameObject>& previous,
                            engine::GameObject* holder, fighters::FighterStats& fighter,
                            fighters::AppearanceVariant variant, const std::string& controller);

    // Calls `method` on every component of `target` whose class has it; false when none has
    // it or there is no target. Panels built elsewhere are reached this way.
    static bool CallByName(engine::GameObject* target, std::string_view method);

    // A value as a whole number, halves away from zero (format "0").
    static std::string Whole(float value);
    // Sets the text when the widget is there.
    static void SetText(const engine::Handle<engine::Text>& text, const std::string& value);
    // Shows the sprite at `path` (none when it is missing) when the image is there.
    static void SetSprite(const engine::Handle<engine::Image>& image, const std::string& path);
};

}  // namespace modes
