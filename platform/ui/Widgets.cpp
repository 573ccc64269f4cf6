/*
 * Implements the canvas widgets and the events that tie them to game code. Pointer callbacks
 * change a widget's value through its set() method, which returns early if nothing changed, brings
 * the visuals into line and then fires the event if asked to. Events run stored calls, each naming
 * a target, a method and an argument. The remap functions registered in the Reflect() methods
 * replace a widget's handles to other objects with what a given mapping returns. UiQuery, at the
 * end, finds buttons by what they call, clicks on objects and prints their state as text.
 */
#include "platform/ui/Widgets.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

ENGINE_REGISTER(Graphic);
ENGINE_REGISTER(Image);
ENGINE_REGISTER(RawImage);
ENGINE_REGISTER(Text);
ENGINE_REGISTER(Selectable);
ENGINE_REGISTER(Button);
ENGINE_REGISTER(ToggleGroup);
ENGINE_REGISTER(Toggle);
ENGINE_REGISTER(Slider);
ENGINE_REGISTER(Scrollbar);
ENGINE_REGISTER(InputField);

// A mapping result that is null or not a T leaves the handle null. A handle that is already null
// is not passed to the mapping at all.
template <class T>
void remapHandle(Handle<T>& h, const ClassInfo::RemapFn& remap) {
    if (T* p = h.raw()) h = Handle<T>(dynamic_cast<T*>(remap(p)));
}

std::string pathOf(const Object* o) {
    if (auto* c = dynamic_cast<const Component*>(o))
        return c->gameObject() ? c->gameObject()->path() : std::string();
    if (auto* g = dynamic_cast<const GameObject*>(o)) return g->path();
    return o ? o->name() : std::string();
}

bool horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// Where a pointer lies along a rectangle's axis, 0 at its start and 1 at its end.
float along(const Rect& r, Vector2 p, SliderDirection d) {
    // On a rectangle starting at x 100 and 200 wide, a pointer at x 150 gives 0.25 left to right
    // and 0.75 right to left. Pointers outside are clamped to the nearer end. A rectangle with no
    // extent gives 0 instead of dividing by zero, which a reversed direction turns into 1.
    float t = horizontal(d) ? (r.width != 0 ? (p.x - r.xMin()) / r.width : 0)
                            : (r.height != 0 ? (p.y - r.yMin()) / r.height : 0);
    t = Mathf::Clamp01(t);
    return reversed(d) ? 1 - t : t;
}

void setAnchorsOnAxis(RectTransform& rt, SliderDirection d, float min, float max) {
    // Only the anchors along the direction's axis are replaced. Those across it are read back and
    // written unchanged, so a fill or handle keeps its layout across the bar.
    Vector2 a = rt.anchorMin(), b = rt.anchorMax();
    if (horizontal(d)) {
        a.x = min;
        b.x = max;
    } else {
        a.y = min;
        b.y = max;
    }
    rt.setAnchors(a, b);
}

// Bytes of the UTF-8 character at `i` (an invalid byte counts alone).
size_t charLength(std::string_view s, size_t i) {
    // The lead byte tells the length: below 0x80 is one byte, and 0xC0, 0xC1 and everything from
    // 0xF5 up never start a valid character. A sequence that runs past the end or lacks its
    // continuation bytes also counts as 1. The result is never 0, so loops that step by it come to
    // an end. `i` must be inside `s`.
    auto lead = static_cast<unsigned char>(s[i]);
    size_t n = lead < 0x80                   ? 1
               : lead >= 0xC2 && lead < 0xE0 ? 2
               : lead >= 0xE0 && lead < 0xF0 ? 3
               : lead >= 0xF0 && lead < 0xF5 ? 4
                                             : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// The longest start of `s` of at most `limit` UTF-16 units that ends between characters.
std::string cutToUnits(std::string_view s, int limit) {
    // A limit of 0 or less means no limit. With a limit of 3, "ab" followed by a character that
    // needs a surrogate pair is 4 units long and is cut to "ab", not to half of the pair.
    if (limit <= 0 || Utf16Length(s) <= limit) return std::string(s);
    size_t i = 0;
    int units = 0;
    while (i < s.size()) {
        size_t n = charLength(s, i);
        int u = Utf16Length(s.substr(i, n));
        if (units + u > limit) break;
        units += u;
        i += n;
    }
    return std::string(s.substr(0, i));
}

std::string withoutLastChar(const std::string& s) {
    // Walks from the front, because character boundaries are found from lead bytes. `last` ends up
    // at the start of the final character; empty text gives empty text.
    size_t i = 0, last = 0;
    while (i < s.size()) {
        last = i;
        i += charLength(s, i);
    }
    return s.substr(0, last);
}

}  // namespace

void Text::setText(std::string text) {
    // The text is stored before the depth check, so even a call too deeply nested to notify anyone
    // still changes it. Equal text is not filtered out: setting the same text again notifies the
    // listeners too.
    text_ = std::move(text);
    // A listener that sets the text again rebuilds once more, not without end.
    if (rebuildDepth_ > 1) return;
    ++rebuildDepth_;
    // The loop runs over a copy, since a listener may register another one and so reallocate the
    // list. The new listener is first called at the next rebuild.
    auto listeners = rebuildListeners_.list;
    for (auto& l : listeners)
        if (l) l();
    --rebuildDepth_;
}

void Text::registerRebuildListener(std::function<void()> listener) {
    rebuildListeners_.list.push_back(std::move(listener));
}

// ---------------------------------------------------------------------------
// Events

std::string PersistentCall::describe() const {
    // A dynamic call has no fixed argument to print, so it shows <value>. Text arguments get
    // quotes, which tells the string "1" from the number 1.
    std::string arg = dynamic ? "<value>" : UiQuery::argumentText(argument);
    if (!dynamic && std::holds_alternative<std::string>(argument)) arg = "\"" + arg + "\"";
    Object* t = target.get();
    std::string owner = "(missing)";
    if (auto* c = dynamic_cast<Component*>(t))
        owner = c->classInfo().name;
    else if (dynamic_cast<GameObject*>(t))
        owner = "GameObject";
    std::string out = owner + "." + method + "(" + arg + ")";
    if (t) out += " on '" + pathOf(t) + "'";
    return out;
}

void UiEventBase::addPersistentCall(Component* target, std::string method, MethodArg argument) {
    persistent_.push_back({Handle<Object>(target), std::move(method), std::move(argument), false});
}

void UiEventBase::addPersistentCall(GameObject* target, std::string method, MethodArg argument) {
    persistent_.push_back({Handle<Object>(target), std::move(method), std::move(argument), false});
}

void UiEventBase::addDynamicCall(Component* target, std::string method) {
    persistent_.push_back({Handle<Object>(target), std::move(method), {}, true});
}

// Calls whose target handle is already null stay in the list untouched, so the order and the
// number of calls do not change.
void UiEventBase::remapTargets(const ClassInfo::RemapFn& remap) {
    for (auto& call : persistent_)
        if (Object* o = call.target.raw()) call.target = Handle<Object>(remap(o));
}

namespace {

// Lists of calls being made, kept with their room (and their strings' room) for the next click;
// a call may click again, so each level takes a list of its own.
thread_local std::vector<std::vector<PersistentCall>> spareCallLists;

// Borrows a list from the spare ones and gives it back on destruction. While a call is running its
// list is out of the pool, so an event fired from inside it takes a different list or starts an
// empty one. Copying is forbidden because both copies would hand a list back.
struct CallList {
    std::vector<PersistentCall> calls;
    CallList() {
        if (spareCallLists.empty()) return;
        calls = std::move(spareCallLists.back());
        spareCallLists.pop_back();
    }
    ~CallList() { spareCallLists.push_back(std::move(calls)); }
    CallList(const CallList&) = delete;
    CallList& operator=(const CallList&) = delete;
};

}  // namespace

void UiEventBase::invokePersistent(Component* owner, const char* label,
                                   const MethodArg& value) const {
    if (persistent_.empty()) return;
    // A copy: a call may change the event, or free it with its object.
    CallList list;
    std::vector<PersistentCall>& calls = list.calls;
    // Copy assignment into the borrowed list reuses the room it already has, where constructing a
    // new vector would allocate again. The old contents are replaced here, which is why the
    // destructor need not clear them.
    calls = persistent_;
    Engine& engine = Engine::current();
    auto where = [&] {  // for the log, when a call fails
        return owner && owner->gameObject() ? owner->classInfo().name + "." + label + " on '" +
                                                  owner->gameObject()->path() + "'"
                                            : std::string(label);
    };
    for (const auto& call : calls) {
        // The handle is read just before each call, so a target destroyed by an earlier call of
        // the same event is skipped. A method that cannot be found is logged and the remaining
        // calls still run.
        Object* t = call.target.get();
        if (!t) continue;  // the target is gone: nothing to call, as in the engine
        const MethodArg& arg = call.dynamic ? value : call.argument;
        if (auto* c = dynamic_cast<Component*>(t)) {
            if (!engine.callMethod(*c, call.method, arg))
                Log::Error(where() + ": " + c->classInfo().name + " has no method '" + call.method +
                           "' (bound on '" + pathOf(c) + "')");
        } else if (auto* go = dynamic_cast<GameObject*>(t)) {
            // SetActive is the one method a GameObject target answers to. Its argument is read as
            // an int, and anything but 0 activates the object.
            if (call.method == "SetActive")
                engine.guarded(owner, label, [&] { go->setActive(detail::argToInt(arg) != 0); });
            else
                Log::Error(where() + ": GameObject has no method '" + call.method +
                           "' (bound on '" + go->path() + "')");
        }
    }
}

// ---------------------------------------------------------------------------
// Graphics

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr;
}

Color Graphic::drawColor() const {
    Color c = color_;
    float groups = gameObject() ? CanvasGroup::effectOn(*gameObject()).alpha : 1.0f;
    // The three alphas multiply: a colour alpha of 0.8, a renderer alpha of 0.5 and a group alpha
    // of 0.5 give 0.2. The stored colour stays as it was set, so a toggle can hide its mark
    // through the renderer alpha alone.
    c.a *= rendererAlpha_ * groups;
    return c;
}

// ---------------------------------------------------------------------------
// Selectable

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      colors_(other.colors_) {}

void Selectable::Reflect(ClassBuilder<Selectable>& c) {
    c.info().refRemaps.push_back([](Component& comp, const ClassInfo::RemapFn& remap) {
        remapHandle(static_cast<Selectable&>(comp).targetGraphic_, remap);
    });
}

bool Selectable::IsInteractable() const {
    // The widget's own flag and the canvas groups must both agree. A widget without an object has
    // no groups to ask and goes by its flag alone.
    return interactable_ && (!gameObject() || CanvasGroup::effectOn(*gameObject()).interactable);
}

Graphic* Selectable::targetGraphic() const {
    // An explicitly set graphic wins. When none is set, or the set one has been destroyed, a
    // Graphic on the widget's own object is used, and the result is null if there is none.
    if (Graphic* g = targetGraphic_.get()) return g;
    return getComponent<Graphic>();
}

SelectionState Selectable::state() const {
    // Disabled is tested first, so a widget that is switched off while a finger holds it shows as
    // disabled and not as pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPressed()) return SelectionState::Pressed;
    return SelectionState::Normal;
}

Color Selectable::tintColor() const {
    Color c = colors_.normalColor;
    switch (state()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    return c * colors_.colorMultiplier;
}

// Presses are counted, not flagged, so that with two fingers on the widget lifting one still
// leaves one press.
void Selectable::onPointerDown(const PointerEvent&) { ++pressCount_; }
void Selectable::onPointerUp(const PointerEvent&) {
    // onLostLive() may have zeroed the count while a finger was still down. The late release of
    // that finger must not take it below 0, or the next press would only bring it back to 0.
    if (pressCount_ > 0) --pressCount_;
}
void Selectable::onLostLive() { pressCount_ = 0; }

// ---------------------------------------------------------------------------
// Button

void Button::Reflect(ClassBuilder<Button>& c) {
    c.info().refRemaps.push_back([](Component& comp, const ClassInfo::RemapFn& remap) {
        static_cast<Button&>(comp).onClick.remapTargets(remap);
    });
}

void Button::onPointerClick(const PointerEvent&) { onClick.invokeFrom(this, "onClick"); }

// ---------------------------------------------------------------------------
// Toggle and ToggleGroup

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isLive() && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isLive() && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    bool old = allowSwitchOff_;
    // Toggle::set() turns the last toggle of a group back on unless switching off is allowed, so
    // the permission is granted for the length of the loop and then put back.
    allowSwitchOff_ = true;
    // Turning a toggle off may run listeners that change its group and so this list, hence the
    // copy.
    auto list = toggles_;
    for (const auto& h : list)
        if (Toggle* t = h.get()) t->setIsOn(false);
    allowSwitchOff_ = old;
}

void ToggleGroup::notifyToggleOn(Toggle* on, bool notify) {
    auto list = toggles_;
    for (const auto& h : list) {
        Toggle* t = h.get();
        // The toggle `on` must already be on when this runs. Each set(false) then finds a live
        // toggle on in AnyTogglesOn() and lets its own toggle go off, where it would otherwise
        // switch itself on again and call back into here.
        if (t && t != on && t->isLive()) t->set(false, notify);
    }
}

void ToggleGroup::registerToggle(Toggle* t) {
    // Entries of destroyed toggles are dropped on the way, and a toggle that is already listed
    // keeps its place, so registering twice does no harm.
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return h.raw() == nullptr; });
    for (const auto& h : toggles_)
        if (h.raw() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    std::erase_if(toggles_,
                  [t](const Handle<Toggle>& h) { return h.raw() == nullptr || h.raw() == t; });
}

// Copying group_ does not add the new toggle to the group's list. The remap function in Reflect()
// does that.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      isOn_(other.isOn_),
      group_(other.group_),
      graphic_(other.graphic_) {}

void Toggle::Reflect(ClassBuilder<Toggle>& c) {
    c.info().refRemaps.push_back([](Component& comp, const ClassInfo::RemapFn& remap) {
        auto& t = static_cast<Toggle&>(comp);
        remapHandle(t.group_, remap);
        remapHandle(t.graphic_, remap);
        t.onValueChanged.remapTargets(remap);
        // This has to follow the remapping of group_, so that the toggle is registered with the
        // group it now points to and not with the earlier one.
        if (ToggleGroup* g = t.group_.raw()) g->registerToggle(&t);
    });
}

void Toggle::setGroup(ToggleGroup* group) {
    // The old group is left before the handle is overwritten, since afterwards there is no way to
    // reach it. Passing null just leaves the group.
    if (ToggleGroup* old = group_.raw()) old->unregisterToggle(this);
    group_ = Handle<ToggleGroup>(group);
    if (!group) return;
    group->registerToggle(this);
    // A toggle that joins while on takes over: the group's other live toggles are switched off,
    // with events. One that is off changes nothing.
    if (isOn_ && isLive() && group->isLive()) group->notifyToggleOn(this, true);
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = Handle<Graphic>(g);
    // The mark is brought into line at once, because set() touches it only when the value changes.
    if (g) g->setRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    // The new value is stored before the group is asked, as AnyTogglesOn() must count it. Say A is
    // on and B is clicked: B becomes on, the group switches A off, A reports false, and only then
    // does B report true. If A is clicked instead and the group may not be all off, no toggle is
    // on any more, so A is put back on.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isLive() && isLive()) {
        // A group that may not be all off keeps its last toggle on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->notifyToggleOn(this, notify);
        }
    }
    if (Graphic* mark = graphic_.get()) mark->setRendererAlpha(isOn_ ? 1.0f : 0.0f);
    // A toggle kept on by its group still reports, with true, as the engine's did.
    if (notify) onValueChanged.invokeFrom(this, "onValueChanged", isOn_);
}

void Toggle::onPointerClick(const PointerEvent&) { setIsOn(!isOn_); }

// ---------------------------------------------------------------------------
// Slider

void Slider::Reflect(ClassBuilder<Slider>& c) {
    c.info().refRemaps.push_back([](Component& comp, const ClassInfo::RemapFn& remap) {
        auto& s = static_cast<Slider&>(comp);
        remapHandle(s.fillRect_, remap);
        remapHandle(s.handleRect_, remap);
        s.onValueChanged.remapTargets(remap);
    });
}

void Slider::setMinValue(float v) {
    // The value is set again to pull it into the new range: a value of 2 becomes 5 when the
    // minimum rises to 5, and listeners hear of it.
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

void Slider::set(float v, bool notify) {
    // The ends are sorted first because the minimum may be larger than the maximum, and clamping
    // needs them in order.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float clamped = Mathf::Clamp(v, lo, hi);
    // With whole numbers on and a range of 0 to 10, 3.6 becomes 4. Halves round away from zero, so
    // 2.5 becomes 3.
    if (wholeNumbers_) clamped = std::round(clamped);
    // The comparison uses the adjusted value, so a drag that moves the pointer but stays on the
    // same whole number fires no event.
    if (clamped == value_) return;
    value_ = clamped;
    // Value and anchors are both up to date before the event fires, so a listener sees the slider
    // in its new state.
    updateVisuals();
    if (notify) onValueChanged.invokeFrom(this, "onValueChanged", value_);
}

float Slider::normalizedValue() const {
    // A range without length has no position to compute, so the slider rests at its start. From 10
    // to 20, a value of 15 gives 0.5.
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float t) { setValue(Mathf::Lerp(min_, max_, t)); }

void Slider::dragTo(Vector2 pixels) {
    // The pointer is measured along the slider's own rectangle on the screen, not along that of
    // the fill or the handle.
    if (RectTransform* rt = rectTransform())
        setNormalizedValue(along(rt->screenRect(), pixels, direction_));
}

void Slider::onPointerDown(const PointerEvent& event) {
    // The base class counts the press, which the pressed state depends on. After that the slider
    // jumps straight to the pointer without waiting for a drag.
    Selectable::onPointerDown(event);
    dragTo(event.position);
}

void Slider::onDrag(const PointerEvent& event) { dragTo(event.position); }

void Slider::updateVisuals() {
    float t = normalizedValue();
    bool rev = reversed(direction_);
    // At a quarter of the range the fill spans the anchors 0 to 0.25, or 0.75 to 1 when reversed,
    // so it grows from the end where the slider starts.
    if (RectTransform* fill = fillRect_.get())
        setAnchorsOnAxis(*fill, direction_, rev ? 1 - t : 0, rev ? 1 : t);
    if (RectTransform* handle = handleRect_.get()) {
        // Both anchors of the handle meet at one point, so it keeps its size and only moves.
        float at = rev ? 1 - t : t;
        setAnchorsOnAxis(*handle, direction_, at, at);
    }
}

// ---------------------------------------------------------------------------
// Scrollbar

void Scrollbar::Reflect(ClassBuilder<Scrollbar>& c) {
    c.info().refRemaps.push_back([](Component& comp, const ClassInfo::RemapFn& remap) {
        auto& s = static_cast<Scrollbar&>(comp);
        remapHandle(s.handleRect_, remap);
        s.onValueChanged.remapTargets(remap);
    });
}

void Scrollbar::setSize(float s) {
    size_ = Mathf::Clamp01(s);
    // The size does not go through set(), so the handle has to be laid out again here.
    updateVisuals();
}

void Scrollbar::setNumberOfSteps(int steps) {
    // Negative counts become 0. Both 0 and 1 leave the bar continuous, since set() snaps only from
    // two steps up.
    steps_ = std::max(0, steps);
    set(value_, true);
}

void Scrollbar::set(float v, bool notify) {
    float clamped = Mathf::Clamp01(v);
    // Steps include both ends, so 5 steps lie 0.25 apart: 0.3 times 4 is 1.2, which rounds to 1
    // and gives 0.25. Requiring more than one step also avoids dividing by zero.
    if (steps_ > 1) clamped = std::round(clamped * (steps_ - 1)) / static_cast<float>(steps_ - 1);
    if (clamped == value_) return;
    value_ = clamped;
    updateVisuals();
    if (notify) onValueChanged.invokeFrom(this, "onValueChanged", value_);
}

void Scrollbar::dragTo(Vector2 pixels) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->screenRect();
    bool h = horizontal(direction_);
    float length = h ? r.width : r.height;
    float handle = length * size_;
    float free = length - handle;
    // Half the handle is taken off so that its middle follows the pointer. On a bar 200 pixels
    // long with size 0.25 the handle is 50 and the free run 150; a pointer 100 pixels in gives an
    // offset of 75 and a value of 0.5.
    float offset = (h ? pixels.x - r.xMin() : pixels.y - r.yMin()) - handle / 2;
    // A handle that fills the bar leaves no free run, so there is nothing to divide by and the
    // position is taken as 0.
    float t = free > 0 ? Mathf::Clamp01(offset / free) : 0;
    setValue(reversed(direction_) ? 1 - t : t);
}

void Scrollbar::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    dragTo(event.position);
}

void Scrollbar::onDrag(const PointerEvent& event) { dragTo(event.position); }

void Scrollbar::updateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    // The handle covers size_ of the bar and travels over the rest. With size 0.25 and value 1 it
    // spans the anchors 0.75 to 1, or 0 to 0.25 when reversed.
    float movement = value_ * (1 - size_);
    if (reversed(direction_))
        setAnchorsOnAxis(*handle, direction_, 1 - movement - size_, 1 - movement);
    else
        setAnchorsOnAxis(*handle, direction_, movement, movement + size_);
}

// ---------------------------------------------------------------------------
// InputField

InputField::InputField(const InputField& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      lineType_(other.lineType_),
      readOnly_(other.readOnly_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::Reflect(ClassBuilder<InputField>& c) {
    c.info().refRemaps.push_back([](Component& comp, const ClassInfo::RemapFn& remap) {
        auto& f = static_cast<InputField&>(comp);
        remapHandle(f.textComponent_, remap);
        remapHandle(f.placeholder_, remap);
        f.onValueChanged.remapTargets(remap);
        f.onEndEdit.remapTargets(remap);
    });
}

// Negative limits become 0, which means no limit. The current text is left as it is; the limit is
// applied when text is next set or typed.
void InputField::setCharacterLimit(int limit) { characterLimit_ = std::max(0, limit); }

void InputField::setTextComponent(Text* t) {
    textComponent_ = Handle<Text>(t);
    refresh();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = Handle<Graphic>(g);
    refresh();
}

void InputField::set(std::string text, bool notify) {
    // Line breaks and tabs go before the limit is applied, so they use up none of it: with a limit
    // of 3, an "a", a line break and "bcd" become "abc".
    if (lineType_ == InputLineType::SingleLine)
        std::erase_if(text, [](char ch) { return ch == '\n' || ch == '\r' || ch == '\t'; });
    text = cutToUnits(text, characterLimit_);
    // Compared after stripping and cutting, so input that leaves the text the same fires no event.
    if (text == text_) return;
    text_ = std::move(text);
    refresh();
    if (notify) onValueChanged.invokeFrom(this, "onValueChanged", text_);
}

void InputField::refresh() {
    if (Text* t = textComponent_.get()) t->setText(text_);
    // The placeholder shows only while the field is empty. It is switched through its enabled
    // flag, so its object stays active.
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

bool InputField::isFocused() const { return editing_ && UiEvents::current().focused() == this; }

void InputField::ActivateInputField() {
    // Starting again while already editing would overwrite original_ and lose the text that
    // cancel() goes back to.
    if (editing_ || !isLive() || !IsInteractable()) return;
    UiEvents::current().setFocus(this);
    editing_ = true;
    original_ = text_;
}

void InputField::DeactivateInputField() {
    if (!editing_) return;
    // Cleared before the focus is dropped and the event is fired, so a call back into this method
    // returns at once and one edit ends with a single onEndEdit.
    editing_ = false;
    UiEvents& ui = UiEvents::current();
    // The focus may have passed to another field by now, and that one must not lose it.
    if (ui.focused() == this) ui.setFocus(nullptr);
    onEndEdit.invokeFrom(this, "onEndEdit", text_);
}

void InputField::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    ActivateInputField();
}

void InputField::onLostLive() {
    // A field that is hidden or disabled in the middle of an edit ends it here, so its listeners
    // still get onEndEdit with the text typed so far.
    Selectable::onLostLive();
    DeactivateInputField();
}

void InputField::cancel() {
    // Without an edit under way original_ holds nothing worth restoring. Otherwise the old text is
    // put back first, so onEndEdit reports it and not the abandoned one.
    if (!editing_) return;
    set(original_, true);
    DeactivateInputField();
}

void InputField::type(std::string_view utf8) {
    // Each set() may run listeners that destroy this field. The handle is therefore checked at the
    // start of every round, before a member is read. Listeners may also end the edit, and then the
    // rest of the input is dropped.
    Handle<InputField> self(this);
    for (size_t i = 0; i < utf8.size();) {
        if (!self.get() || !editing_ || readOnly_) return;
        size_t n = charLength(utf8, i);
        std::string_view ch = utf8.substr(i, n);
        i += n;
        if (ch == "\b") {
            if (!text_.empty()) set(withoutLastChar(text_), true);
        } else if (ch == "\n" || ch == "\r") {
            // Enter ends the edit in every line type but MultiLineNewline, and whatever follows it
            // in the input is ignored. Where it does add a line, both kinds of line break are
            // stored as "\n", and set() cuts it off again if the text is full.
            if (lineType_ != InputLineType::MultiLineNewline) {
                DeactivateInputField();
                return;
            }
            set(text_ + "\n", true);
        } else if (static_cast<unsigned char>(ch[0]) >= 0x20 && ch[0] != 0x7F) {
            std::string next = text_ + std::string(ch);
            // A character that does not fit is skipped, not the rest of the input. With room for
            // one more unit, a character of two units is passed over and a plain letter after it
            // is still taken.
            if (characterLimit_ > 0 && Utf16Length(next) > characterLimit_) continue;
            set(std::move(next), true);
        }
    }
}

// ---------------------------------------------------------------------------
// UiQuery

namespace UiQuery {

std::string argumentText(const MethodArg& argument) {
    if (auto* i = std::get_if<int>(&argument)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&argument)) {
        char buf[32];
        // Writes the shortest text that reads back as the same float, so 0.1 prints as "0.1" and
        // 1.0 as "1". 32 characters are enough for that form.
        auto r = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, r.ptr);
    }
    if (auto* s = std::get_if<std::string>(&argument)) return *s;
    if (auto* o = std::get_if<Handle<Object>>(&argument)) {
        Object* obj = o->get();
        if (!obj) return "null";
        // A component is shown by its object's name.
        if (auto* c = dynamic_cast<Component*>(obj)) return c->objectName();
        return obj->name();
    }
    return {};
}

void clickAt(Vector2 pixels) {
    InputQueue& q = Input::queue();
    // Press and release go into the input queue one after the other, so the click takes the same
    // road as a real touch instead of calling the widget directly.
    q.touchDown(kClickFingerId, pixels.x, pixels.y);
    q.touchUp(kClickFingerId);
}

namespace {
void clickCentreOf(const GameObject& go, const Selectable* own) {
    auto* rt = go.getComponent<RectTransform>();
    if (!rt)
        throw std::invalid_argument("click: '" + go.path() + "' has no RectTransform to click on");
    Vector2 centre = rt->screenCenter();
    if (own) {
        Selectable* top = UiEvents::current().widgetAt(centre);
        // A click that would land elsewhere is only reported and still sent, because the touch
        // goes to whatever lies on top at that point, as a finger would. Without a widget to
        // compare with, the check is left out.
        if (top != own)
            Log::Warning("click on '" + go.path() + "' lands on " +
                         (top ? "'" + top->gameObject()->path() + "'" : std::string("no widget")) +
                         (own->isLive() && own->IsInteractable() ? "" : " (it does not react)"));
    }
    clickAt(centre);
}
}  // namespace

void clickObject(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    if (!go) throw std::invalid_argument("click: no active object '" + std::string(path) + "'");
    clickCentreOf(*go, go->getComponent<Selectable>());
}

void clickWidget(const Selectable& widget) {
    if (!widget.gameObject()) throw std::invalid_argument("click: the widget has no object");
    clickCentreOf(*widget.gameObject(), &widget);
}

namespace {
bool sameArgument(const MethodArg& bound, std::string_view wanted) {
    std::string text = argumentText(bound);
    if (text == wanted) return true;
    // Texts that differ may still be the same number: a bound 1.5 matches a wanted "1.50". Only
    // int and float arguments get this second chance; strings must match exactly.
    float a = 0, b = 0;
    if ((std::holds_alternative<int>(bound) || std::holds_alternative<float>(bound)) &&
        TryParseFloat(text, a) && TryParseFloat(wanted, b))
        return a == b;
    return false;
}

bool targetIs(const Object* target, std::string_view className) {
    if (auto* c = dynamic_cast<const Component*>(target)) {
        if (c->classInfo().name == className) return true;
        // The class may also be a base of the target's class, so asking for a base finds calls on
        // its subclasses. A class name that is not registered matches nothing beyond the exact
        // comparison above.
        const ClassInfo* cls = ClassInfo::find(className);
        return cls && c->classInfo().isA(*cls);
    }
    return dynamic_cast<const GameObject*>(target) && className == "GameObject";
}
}  // namespace

Button* findButton(std::string_view componentClass, std::string_view method,
                   std::optional<std::string_view> argument) {
    for (GameObject* go : Engine::current().allObjects(false))
        for (Button* b : go->getComponents<Button>()) {
            if (!b->isLive()) continue;
            for (const PersistentCall& call : b->onClick.persistentCalls()) {
                // A target that has been destroyed reads as null, which targetIs() answers with
                // false, so such calls are passed over.
                if (call.method != method || !targetIs(call.target.get(), componentClass)) continue;
                // Leaving the argument out accepts a call with whatever argument it has; the first
                // match in object order wins.
                if (!argument || sameArgument(call.argument, *argument)) return b;
            }
        }
    return nullptr;
}

Button* findAnyButton(std::string_view componentClass, std::string_view method,
                      std::optional<std::string_view> argument) {
    // A live button is preferred, so a hidden one that comes earlier in the object order does not
    // shadow it. The second pass takes in inactive objects and disabled buttons.
    if (Button* live = findButton(componentClass, method, argument)) return live;
    for (GameObject* go : Engine::current().allObjects(true))
        for (Button* b : go->getComponents<Button>())
            for (const PersistentCall& call : b->onClick.persistentCalls()) {
                if (call.method != method || !targetIs(call.target.get(), componentClass)) continue;
                if (!argument || sameArgument(call.argument, *argument)) return b;
            }
    return nullptr;
}

GameObject* findObject(std::string_view path) {
    // Paths are compared without a leading slash, so "/Menu/Play" and "Menu/Play" find the same
    // object, active or not.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (GameObject* go : Engine::current().allObjects(true))
        if (go->path() == path) return go;
    return nullptr;
}

namespace {
std::string number(float v) {
    char buffer[32];
    // Negative zero equals zero, so this turns it into plain 0 and the output never shows "-0". %g
    // keeps six significant digits.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v == 0.0f ? 0.0f : v));
    return buffer;
}
std::string colour(const Color& c) {
    return "(" + number(c.r) + ", " + number(c.g) + ", " + number(c.b) + ", " + number(c.a) + ")";
}
// Text in double quotes, with \, \" and control characters escaped so the line stays one.
std::string shownText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            // The cast in the next test matters where char is signed: bytes of UTF-8 characters
            // would be negative there and be escaped as control characters, while as unsigned
            // values they pass through unchanged.
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
}  // namespace

// Active state and position come first and are always there. The other parts appear only if the
// object has the matching component, so a missing part means a missing component.
std::string probe(const GameObject& object) {
    std::string out = std::string("active ") + (object.activeInHierarchy() ? "yes" : "no");
    Vector3 p = object.transform()->position();
    out += ", position (" + number(p.x) + ", " + number(p.y) + ", " + number(p.z) + ")";
    if (auto* text = object.getComponent<Text>())
        out += ", text " + shownText(text->text()) + ", text colour " + colour(text->color());
    if (auto* image = object.getComponent<Image>()) {
        out += ", image colour " + colour(image->color());
        if (Object* sprite = image->sprite()) out += ", sprite " + sprite->name();
    }
    if (auto* button = object.getComponent<Button>())
        out += std::string(", interactable ") + (button->IsInteractable() ? "yes" : "no");
    return out;
}

std::vector<std::string> describe(const GameObject& object) {
    std::vector<std::string> out;
    // Writes one line per stored call, such as "Button.onClick -> Door.Open() on 'Room/Door'". The
    // class name is that of the component itself, so a subclass of Button shows under its own
    // name.
    auto add = [&](const Component& c, const char* event, const UiEventBase& e) {
        for (const PersistentCall& call : e.persistentCalls())
            out.push_back(c.classInfo().name + "." + event + " -> " + call.describe());
    };
    for (const auto& c : object.components()) {
        // A destroyed component can still be in the object's list, and its calls no longer count.
        if (c->destroyed()) continue;
        if (auto* b = dynamic_cast<const Button*>(c.get())) add(*b, "onClick", b->onClick);
        if (auto* t = dynamic_cast<const Toggle*>(c.get()))
            add(*t, "onValueChanged", t->onValueChanged);
        if (auto* s = dynamic_cast<const Slider*>(c.get()))
            add(*s, "onValueChanged", s->onValueChanged);
        if (auto* s = dynamic_cast<const Scrollbar*>(c.get()))
            add(*s, "onValueChanged", s->onValueChanged);
        if (auto* f = dynamic_cast<const InputField*>(c.get())) {
            add(*f, "onValueChanged", f->onValueChanged);
            add(*f, "onEndEdit", f->onEndEdit);
        }
    }
    return out;
}

}  // namespace UiQuery

}  // namespace engine
