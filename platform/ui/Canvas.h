#pragma once
// Canvas (a root of UI objects, drawn and hit as a screen overlay), CanvasGroup (alpha,
// interactable and raycast blocking for a subtree), and UiEvents, which sends touches and
// clicks to the widgets.
//
// Which widget takes a pointer: the UI looks at the raycast targets under it from the top
// down. Canvases are ordered by sorting order (higher on top; equal orders keep the order in
// which the canvases became live); within a canvas, later objects in the hierarchy (depth
// first, later siblings) are on top. A raycast target is a live Graphic with raycastTarget
// set, or a Selectable whose object has no Graphic (hit by its own rectangle). Targets under
// a CanvasGroup that does not block raycasts are skipped. For each target under the pointer,
// from the top: when the nearest Selectable at or above it is live and interactable, that
// widget takes the pointer; when that Selectable is disabled or not interactable (itself or
// through a CanvasGroup) the pointer goes on to the targets below; a target with no
// Selectable above it (a plain image or text) blocks the pointer.
//
// Events: a press goes to the widget under the pointer; a click fires on release when the
// pointer is over the same widget that took the press and that widget is still live and
// interactable. Drags go to the pressed widget. A press anywhere else ends the editing of the
// focused input field. Each touch is a pointer of its own (several at once); fingers held by a
// virtual joystick are left out. Dispatch runs in the input phase (see Input.h).
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Camera;
class Graphic;
class Selectable;
class InputField;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
// The canvas scaler's modes.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

class Canvas : public Behaviour {
  public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas sorts by its own order only when it overrides its parent's.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }
    // Recorded; every canvas is laid out and hit as a screen-space overlay.
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    // Recorded: the camera a screen-space-camera canvas would draw with (null: none).
    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);

    // Scaling of a root canvas (the engine's canvas scaler):
    // - ConstantPixelSize: constantScaleFactor (default 1);
    // - ScaleWithScreenSize: 2 ^ lerp(log2(W / refW), log2(H / refH), matchWidthOrHeight);
    // - ConstantPhysicalSize: screen dpi / 72.
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    float constantScaleFactor() const { return constantScaleFactor_; }
    void setConstantScaleFactor(float f) { constantScaleFactor_ = f; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return match_; }
    // Switches to ScaleWithScreenSize.
    void setReferenceResolution(Vector2 resolution, float matchWidthOrHeight);

    // The root canvas's factor: screen pixels per canvas unit.
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The nearest canvas on an object above this one's; null for a root canvas.
    Canvas* parentCanvas() const;
    // The order this canvas's content sorts by.
    int effectiveSortingOrder() const;
    // The canvas's rectangle in pixels (a root canvas covers the screen).
    Rect pixelRect() const;

  protected:
    void onBecameLive() override;
    void onLostLive() override;

  private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    float constantScaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0.0f;
    // Asked many times a frame by the layout: the canvas above this one, kept while the
    // hierarchy holds (detail::hierarchyChanges), and the last screen-size factor with the
    // screen size and settings it came from.
    struct AboveMemo {  // a copy looks again
        Canvas* canvas = nullptr;
        unsigned long long foundAt = ~0ull;
        AboveMemo() = default;
        AboveMemo(const AboveMemo&) {}
        AboveMemo& operator=(const AboveMemo&) { return *this; }
    };
    mutable AboveMemo above_;
    struct ScaleMemo {
        int width = -1, height = -1;
        Vector2 reference;
        float match = 0.0f;
        float factor = 1.0f;
    };
    mutable ScaleMemo scaleMemo_;
};

// Applies to its own object and everything below it. Disabled groups do nothing.
class CanvasGroup : public Behaviour {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Groups above this one no longer apply below it.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the groups on `object` and above it.
    static Effect effectOn(const GameObject& object);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// The UI's event state of one engine: live canvases, presses per pointer, the focused field.
class UiEvents {
  public:
    static UiEvents& current();

    // The widget that would take a pointer at `pixels` (null when nothing would, or when a
    // plain graphic blocks it).
    Selectable* widgetAt(Vector2 pixels) const;
    // Live graphics from the bottom to the top, as they are drawn.
    std::vector<Graphic*> graphicsInOrder() const;
    // The widget a pointer pressed and still holds (null when none).
    Selectable* pressedBy(int pointerId) const;
    InputField* focused() const;

    // Moves the focus; the field that loses it ends its editing.
    void setFocus(InputField* field);

    // The input stage: this frame's pointer events, then the typed text.
    void dispatch(InputSystem& input);

    // Engine use: canvases register while live.
    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);

  private:
    struct Target {
        Component* component;  // a Graphic, or a Selectable without one
        bool graphic;
    };
    struct Layer {
        int order;
        size_t sequence;
        std::vector<Target> targets;
    };
    // The live canvases' targets into `out`, layer by layer from the bottom; the layers
    // already there are reused.
    void collectLayers(std::vector<Layer>& out) const;
    void addTargets(const GameObject& go, Layer& layer) const;
    void release(int pointerId, const PointerEvent& event, bool click);

    std::vector<Handle<Canvas>> canvases_;
    mutable std::vector<Layer> layers_;  // scratch of widgetAt and graphicsInOrder
    struct Press {
        int pointerId;
        Handle<Selectable> widget;
    };
    std::vector<Press> presses_;
    Handle<InputField> focused_;
};

}  // namespace engine
