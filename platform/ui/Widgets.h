#pragma once
// The widget components of a canvas: Graphic (Image, RawImage, Text), Selectable (Button,
// Toggle, Slider, Scrollbar, InputField), ToggleGroup, the events they fire (UiEvent), and
// UiQuery, the helper that finds and clicks widgets for tests, input scripts and the scene
// listing.
//
// Events (UiEvent): persistent calls first, in the order added (the bindings a scene builder
// sets, as the editor did: a target component, a method registered by name and one optional
// argument, or the event's own value), then the runtime listeners in the order added. Each
// call is guarded: an exception or a missing method is logged and the other calls still
// run. Copies of a widget (Instantiate) keep the persistent calls, retargeted into the copied
// tree, and drop the runtime listeners.
//
// Values set from code notify their change events when the value changes (Toggle::setIsOn,
// Slider::setValue, Scrollbar::setValue, InputField::setText); the ...WithoutNotify setters
// do not.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// --- events ------------------------------------------------------------------

struct PersistentCall {
    Handle<Object> target;  // a component, or a game object (method "SetActive")
    std::string method;
    MethodArg argument;    // the static argument
    bool dynamic = false;  // pass the event's value instead
    // "Class.Method(arg) on 'Object/Path'", for listings and log lines.
    std::string describe() const;
};

class UiEventBase {
  public:
    void addPersistentCall(Component* target, std::string method, MethodArg argument = {});
    // Only "SetActive" with a bool (int) argument, as the editor offered for objects.
    void addPersistentCall(GameObject* target, std::string method, MethodArg argument = {});
    // Calls `method` with the event's value (a float, a bool as int, or the text).
    void addDynamicCall(Component* target, std::string method);
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    int persistentCallCount() const { return static_cast<int>(persistent_.size()); }
    void removePersistentCalls() { persistent_.clear(); }
    // For Instantiate: points targets inside a copied tree at the copies.
    void remapTargets(const ClassInfo::RemapFn& remap);

  protected:
    void invokePersistent(Component* owner, const char* label, const MethodArg& value) const;
    std::vector<PersistentCall> persistent_;
};

// An event with no argument or one (bool, int, float or std::string).
template <class... Args>
class UiEvent : public UiEventBase {
    static_assert(sizeof...(Args) <= 1, "UI events carry at most one value");

  public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : UiEventBase(other) {}
    UiEvent& operator=(const UiEvent& other) {
        UiEventBase::operator=(other);
        listeners_.clear();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(++nextId_, std::move(listener));
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    // Runtime listeners only; persistent calls stay, as in the engine.
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) { invokeFrom(nullptr, "UiEvent", args...); }
    // Calls are logged under `owner` and `label` when they fail.
    void invokeFrom(Component* owner, const char* label, Args... args) {
        invokePersistent(owner, label, toArg(args...));
        auto snapshot = listeners_;  // listeners may add or remove listeners
        Engine& engine = Engine::current();
        for (auto& entry : snapshot) {
            auto& fn = entry.second;
            engine.guarded(owner, label, [&] { fn(args...); });
        }
    }

  private:
    static MethodArg toArg() { return {}; }
    static MethodArg toArg(bool v) { return MethodArg(v ? 1 : 0); }
    static MethodArg toArg(int v) { return MethodArg(v); }
    static MethodArg toArg(float v) { return MethodArg(v); }
    static MethodArg toArg(const std::string& v) { return MethodArg(v); }

    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
};

// --- graphics ------------------------------------------------------------------

class Graphic : public Behaviour {
  public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // The canvas renderer's alpha (toggles fade their check mark with it), apart from color.
    float rendererAlpha() const { return rendererAlpha_; }
    void setRendererAlpha(float a) { rendererAlpha_ = Mathf::Clamp01(a); }
    // Colour times renderer alpha times the alpha of the canvas groups above: what is drawn.
    Color drawColor() const;

    RectTransform* rectTransform() const { return getComponent<RectTransform>(); }
    Canvas* canvas() const;

  private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    float rendererAlpha_ = 1;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
  public:
    using Base = Graphic;
    // The sprite asset (the Sprite class lives with the resources).
    Object* sprite() const { return sprite_.get(); }
    void setSprite(Object* sprite) { sprite_ = Handle<Object>(sprite); }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0..1, clamped; drawn only for ImageType::Filled.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

  private:
    Handle<Object> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

class RawImage : public Graphic {
  public:
    using Base = Graphic;
    Object* texture() const { return texture_.get(); }
    void setTexture(Object* texture) { texture_ = Handle<Object>(texture); }

  private:
    Handle<Object> texture_;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    using Base = Graphic;
    // UTF-8, read back exactly as set.
    const std::string& text() const { return text_; }
    // Each set rebuilds the text: the rebuild listeners run after it (and may set it again).
    void setText(std::string text);
    // Runs each time the text is rebuilt. A copy of the widget (Instantiate) starts without
    // listeners: they belong to the components that registered them.
    void registerRebuildListener(std::function<void()> listener);
    size_t rebuildListenerCount() const { return rebuildListeners_.list.size(); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    Object* font() const { return font_.get(); }
    void setFont(Object* font) { font_ = Handle<Object>(font); }

  private:
    struct Listeners {
        Listeners() = default;
        Listeners(const Listeners&) {}
        Listeners& operator=(const Listeners&) { return *this; }
        std::vector<std::function<void()>> list;
    };
    std::string text_;
    Listeners rebuildListeners_;
    int rebuildDepth_ = 0;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Handle<Object> font_;
};

// --- selectables ---------------------------------------------------------------

// Tints of the target graphic per state (the engine's defaults).
struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour {
  public:
    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Own flag and every CanvasGroup above.
    bool IsInteractable() const;
    // The graphic its state tints; the Graphic on its object when unset.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic) { targetGraphic_ = Handle<Graphic>(graphic); }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors) { colors_ = colors; }

    // Held down by at least one pointer.
    bool isPressed() const { return pressCount_ > 0 && isLive(); }
    SelectionState state() const;
    // The tint of the current state times the multiplier, for drawing.
    Color tintColor() const;

    RectTransform* rectTransform() const { return getComponent<RectTransform>(); }

    static void Reflect(ClassBuilder<Selectable>& c);

  protected:
    friend class UiEvents;
    virtual void onPointerDown(const PointerEvent& event);
    virtual void onPointerUp(const PointerEvent& event);
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    void onLostLive() override;

  private:
    bool interactable_ = true;
    Handle<Graphic> targetGraphic_;
    ColorBlock colors_;
    int pressCount_ = 0;
};

class Button : public Selectable {
  public:
    using Base = Selectable;
    UiEvent<> onClick;

    static void Reflect(ClassBuilder<Button>& c);

  protected:
    void onPointerClick(const PointerEvent& event) override;
};

class Toggle;

class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle of the group off (notifying), even when switching off is not
    // allowed, as the engine's did.
    void SetAllTogglesOff();
    // Toggles register themselves through Toggle::setGroup.
    const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }

  private:
    friend class Toggle;
    void notifyToggleOn(Toggle* on, bool notify);
    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Selectable {
  public:
    using Base = Selectable;
    Toggle() = default;
    Toggle(const Toggle& other);

    bool isOn() const { return isOn_; }
    // Notifies onValueChanged when the value changes; switching one on switches the others
    // of its group off.
    void setIsOn(bool on) { set(on, true); }
    void SetIsOnWithoutNotify(bool on) { set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    // The check mark: shown (renderer alpha 1) while on, hidden (0) while off.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);

    UiEvent<bool> onValueChanged;

    static void Reflect(ClassBuilder<Toggle>& c);

  protected:
    void onPointerClick(const PointerEvent& event) override;

  private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    using Base = Selectable;
    float minValue() const { return min_; }
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    // Clamped to min..max (rounded for whole numbers).
    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float t);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d) { direction_ = d; }
    // Rectangles the slider lays out to show its value (their anchors follow it).
    void setFillRect(RectTransform* r) { fillRect_ = Handle<RectTransform>(r); }
    void setHandleRect(RectTransform* r) { handleRect_ = Handle<RectTransform>(r); }
    RectTransform* fillRect() const { return fillRect_.get(); }
    RectTransform* handleRect() const { return handleRect_.get(); }

    UiEvent<float> onValueChanged;

    static void Reflect(ClassBuilder<Slider>& c);

  protected:
    // Pressing and dragging set the value from the pointer's place along the slider's own
    // rectangle.
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

  private:
    void set(float v, bool notify);
    void dragTo(Vector2 pixels);
    void updateVisuals();
    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect_, handleRect_;
};

class Scrollbar : public Selectable {
  public:
    using Base = Selectable;
    // 0..1, clamped (to steps when numberOfSteps > 1).
    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    // The handle's share of the track, 0..1.
    float size() const { return size_; }
    void setSize(float s);
    int numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int steps);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d) { direction_ = d; }
    void setHandleRect(RectTransform* r) { handleRect_ = Handle<RectTransform>(r); }
    RectTransform* handleRect() const { return handleRect_.get(); }

    UiEvent<float> onValueChanged;

    static void Reflect(ClassBuilder<Scrollbar>& c);

  protected:
    // Pressing and dragging put the handle's centre under the pointer (within the track,
    // the scrollbar's own rectangle).
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

  private:
    void set(float v, bool notify);
    void dragTo(Vector2 pixels);
    void updateVisuals();
    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> handleRect_;
};

enum class InputLineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Selectable {
  public:
    using Base = Selectable;
    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return text_; }
    // Cut to characterLimit (never inside a character); notifies onValueChanged when the
    // text changes, as the engine's setter did.
    void setText(std::string text) { set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { set(std::move(text), false); }
    // In UTF-16 units (an emoji counts 2); 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    InputLineType lineType() const { return lineType_; }
    void setLineType(InputLineType t) { lineType_ = t; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    // The Text that shows the text (kept in step) and the graphic shown while it is empty.
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    bool isFocused() const;
    // Focus and end editing from code; ending sends onEndEdit with the text.
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    static void Reflect(ClassBuilder<InputField>& c);

  protected:
    friend class UiEvents;
    void onPointerDown(const PointerEvent& event) override;
    void onLostLive() override;

  private:
    // Typed characters while focused: "\b" deletes the last character, "\n" (or "\r") ends
    // a single-line edit, anything else is inserted while it fits the limit; each change
    // sends onValueChanged.
    void type(std::string_view utf8);
    void cancel();  // Escape: back to the text editing began with, then end
    void set(std::string text, bool notify);
    void refresh();
    std::string text_;
    std::string original_;
    int characterLimit_ = 0;
    InputLineType lineType_ = InputLineType::SingleLine;
    bool readOnly_ = false;
    bool editing_ = false;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
};

// --- finding and clicking widgets -------------------------------------------------

namespace UiQuery {
// The finger id clicks from code use.
inline constexpr int kClickFingerId = 98;
// Queues a press and a release at the centre of the object's rectangle (by object path, as
// GameObject::Find); the click happens in the next frame's input phase, on whatever widget is
// on top there. Throws std::invalid_argument for an unknown or inactive object or one
// without a RectTransform; logs a warning when another widget covers the centre.
void clickObject(std::string_view path);
// The same for a widget found otherwise (its rectangle's centre).
void clickWidget(const Selectable& widget);
// Queues a press and a release at a screen position (pixels from the bottom-left).
void clickAt(Vector2 pixels);
// A live button with a persistent click call to `method` of a component of class
// `componentClass` (or a subclass), and with the static argument `argument` (compared as
// text: "3", "0.5", "Ready"; nullopt matches any). Null when none.
Button* findButton(std::string_view componentClass, std::string_view method,
                   std::optional<std::string_view> argument = std::nullopt);
// The same over every button, shown or not (a live one first): for probes, which also report
// what is hidden.
Button* findAnyButton(std::string_view componentClass, std::string_view method,
                      std::optional<std::string_view> argument = std::nullopt);
// The object at a path from a root ("Canvas/WinBoard/Rematch"), active or not; null when none.
GameObject* findObject(std::string_view path);
// What a tester sees of an object at this moment, in one line: "active yes" or "active no"
// (in the hierarchy), "position (x, y, z)" (world), and where it has them: its text as shown,
// "text colour (r, g, b, a)", "image colour (r, g, b, a)", "sprite NAME" and "interactable
// yes/no" of its button. Parts are separated by ", ".
std::string probe(const GameObject& object);
// One line per widget event binding of the object's components, for the scene listing:
// "Button.onClick -> Controller.TapJabHead() on 'GameLogic'".
std::vector<std::string> describe(const GameObject& object);
// The static argument as text ("" when none): 3, 0.5, Ready, or an object's name.
std::string argumentText(const MethodArg& argument);
}  // namespace UiQuery

}  // namespace engine
