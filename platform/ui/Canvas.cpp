/*
 * Scales and orders canvases, combines the effects of canvas groups, and turns pointer and key
 * input into widget callbacks. Canvases join a list when they become live; each query walks it to
 * build layers of targets from bottom to top. Dispatch hit-tests a press from the top down,
 * remembers which widget each pointer holds, and sends later moves and releases to that widget.
 * One input field at a time has the focus and gets the typed text once the pointer events are
 * done.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"

namespace engine {

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::setWorldCamera(Camera* camera) { worldCamera_ = Handle<Camera>(camera); }

namespace {

ENGINE_REGISTER(Canvas);
ENGINE_REGISTER(CanvasGroup);

// Looks up the current UiEvents on each run instead of keeping a reference to one.
detail::InputStageRegistration uiStage(200, [](InputSystem& input) {
    UiEvents::current().dispatch(input);
});

}  // namespace

// ---------------------------------------------------------------------------
// Canvas

void Canvas::setReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
    // Also switches the mode, since the resolution and match are used in this mode alone. A match
    // of 1.5 is clamped to 1.
    scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    referenceResolution_ = resolution;
    match_ = Mathf::Clamp01(matchWidthOrHeight);
}

Canvas* Canvas::parentCanvas() const {
    // The cached answer holds while the hierarchy counter is unchanged. A null answer is cached
    // too, so a root canvas does not climb to the top on every call.
    if (above_.foundAt == detail::hierarchyChanges) return above_.canvas;
    Canvas* found = nullptr;
    if (const GameObject* go = gameObject())
        for (Transform* t = go->transform()->parent(); t && !found; t = t->parent())
            found = t->gameObject()->getComponent<Canvas>();
    above_.canvas = found;
    above_.foundAt = detail::hierarchyChanges;
    return found;
}

float Canvas::scaleFactor() const {
    // A nested canvas takes its root's scale; its own mode and settings are not used.
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    switch (scaleMode_) {
        case CanvasScaleMode::ConstantPixelSize:
            return constantScaleFactor_;
        case CanvasScaleMode::ConstantPhysicalSize:
            // 144 dpi gives a factor of 2.
            return Screen::dpi() / 72.0f;
        case CanvasScaleMode::ScaleWithScreenSize: {
            // The logarithms below need positive ratios, so a zero or negative reference means no
            // scaling.
            if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
            const int width = Screen::width(), height = Screen::height();
            // The memo compares floats by bits, so even a NaN matches itself and is not computed
            // again in each call.
            auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
            ScaleMemo& m = scaleMemo_;
            if (m.width == width && m.height == height &&
                bits(m.reference.x) == bits(referenceResolution_.x) &&
                bits(m.reference.y) == bits(referenceResolution_.y) &&
                bits(m.match) == bits(match_))
                return m.factor;
            // Mixing logarithms treats doubling and halving as equal and opposite. A screen twice
            // as wide and half as high as the reference gives 1 and -1; a match of 0.5 makes that
            // 0, and 2^0 = 1, where averaging the ratios would give 1.25.
            float logW = std::log2(static_cast<float>(width) / referenceResolution_.x);
            float logH = std::log2(static_cast<float>(height) / referenceResolution_.y);
            m = {width, height, referenceResolution_, match_,
                 std::pow(2.0f, Mathf::Lerp(logW, logH, match_))};
            return m.factor;
        }
    }
    return 1;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
    // A root canvas returns itself, so the result is never null.
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// Climbs to the nearest canvas that overrides sorting, or else to the root, whose order counts
// even without the flag. A nested order of 5 under a root order of 2 gives 2, or 5 once the nested
// canvas overrides.
int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c->sortingOrder_;
}

Rect Canvas::pixelRect() const {
    if (isRootCanvas())
        return Rect(0, 0, static_cast<float>(Screen::width()),
                    static_cast<float>(Screen::height()));
    // A nested canvas covers its own rectangle; without a RectTransform the result is a default
    // Rect.
    auto* rt = getComponent<RectTransform>();
    return rt ? rt->screenRect() : Rect();
}

void Canvas::onBecameLive() { UiEvents::current().addCanvas(this); }
void Canvas::onLostLive() { UiEvents::current().removeCanvas(this); }

// ---------------------------------------------------------------------------
// CanvasGroup

CanvasGroup::Effect CanvasGroup::effectOn(const GameObject& object) {
    // Combines the groups on the object and its ancestors: alphas multiply, so 0.5 under 0.5
    // contributes 0.25, and one false flag turns the result false.
    Effect e;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->getComponents<CanvasGroup>()) {
            // A disabled group has no effect at all, so its ignoreParentGroups_ does not stop the
            // climb either.
            if (!g->enabled()) continue;
            e.alpha *= g->alpha_;
            e.interactable = e.interactable && g->interactable_;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
            // Only noted here, so that other groups on the same object still count before the
            // climb ends.
            if (g->ignoreParentGroups_) stop = true;
        }
        if (stop) break;
    }
    return e;
}

// ---------------------------------------------------------------------------
// UiEvents

UiEvents& UiEvents::current() { return Engine::current().service<UiEvents>(); }

// Clears out empty handles and refuses duplicates. The position in the list matters: it breaks
// ties between canvases of equal order.
void UiEvents::addCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return h.raw() == nullptr; });
    for (auto& h : canvases_)
        if (h.raw() == canvas) return;
    canvases_.emplace_back(canvas);
}

void UiEvents::removeCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Handle<Canvas>& h) {
        return h.raw() == nullptr || h.raw() == canvas;
    });
}

namespace {

// A nested canvas that sorts by itself forms a layer of its own; a disabled one hides its
// content.
bool drawsWithParent(const GameObject& child) {
    auto* c = child.getComponent<Canvas>();
    return !c || (c->enabled() && !c->overrideSorting());
}

}  // namespace

// Depth first, children in order: later targets are on top.
void UiEvents::addTargets(const GameObject& go, Layer& layer) const {
    // Ends the walk for the whole subtree, not just this object.
    if (!go.activeInHierarchy()) return;
    bool hasGraphic = false;
    for (const auto& c : go.components()) {
        if (c->destroyed()) continue;
        if (auto* g = Component::As<Graphic>(c.get())) {
            // Set even for a graphic that is not live, so a widget with its graphic switched off
            // does not become a target through the fallback below.
            hasGraphic = true;
            if (g->isLive()) layer.targets.push_back({g, true});
        }
    }
    // A widget with no graphic of its own is entered itself, so its rectangle can still be hit.
    if (!hasGraphic)
        if (auto* s = go.getComponent<Selectable>()) layer.targets.push_back({s, false});
    for (Transform* child : go.transform()->children()) {
        const GameObject& cg = *child->gameObject();
        if (drawsWithParent(cg)) addTargets(cg, layer);
    }
}

// Fills `out` in place and reuses its layers and their target lists, which saves allocations in
// repeated queries. The targets are plain pointers, so callers rebuild the layers for each query
// instead of keeping them.
void UiEvents::collectLayers(std::vector<Layer>& out) const {
    size_t used = 0;
    size_t sequence = 0;
    for (const auto& h : canvases_) {
        Canvas* canvas = h.get();
        if (!canvas || !canvas->isLive()) continue;
        // Nested canvases that follow their parent's order are walked with the parent.
        if (!canvas->isRootCanvas() && !canvas->overrideSorting()) continue;
        if (used == out.size()) out.emplace_back();
        Layer& layer = out[used++];
        layer.order = canvas->effectiveSortingOrder();
        layer.sequence = sequence++;
        layer.targets.clear();
        addTargets(*canvas->gameObject(), layer);
    }
    // Cuts layers left over from an earlier call that found more canvases.
    out.resize(used);
    // Sequences differ, so any sort gives the one order.
    std::sort(out.begin(), out.end(), [](const Layer& a, const Layer& b) {
        // Ascending, so the last layer is on top; for equal orders that is the canvas later in the
        // list.
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

std::vector<Graphic*> UiEvents::graphicsInOrder() const {
    std::vector<Graphic*> out;
    // layers_ is scratch space shared with widgetAt(), and either call overwrites it.
    collectLayers(layers_);
    for (const Layer& layer : layers_)
        for (const Target& t : layer.targets)
            if (t.graphic) out.push_back(static_cast<Graphic*>(t.component));
    return out;
}

// Goes from the topmost target down. Targets that are outside the point, ignore raycasts or sit in
// a group that does not block them are passed over; the first remaining one either answers or lets
// the pointer through.
Selectable* UiEvents::widgetAt(Vector2 pixels) const {
    collectLayers(layers_);
    const std::vector<Layer>& all = layers_;
    for (auto layer = all.rbegin(); layer != all.rend(); ++layer) {
        for (auto t = layer->targets.rbegin(); t != layer->targets.rend(); ++t) {
            Component* c = t->component;
            if (t->graphic && !static_cast<Graphic*>(c)->raycastTarget()) continue;
            auto* rt = c->getComponent<RectTransform>();
            if (!rt || !rt->containsScreenPoint(pixels)) continue;
            GameObject& go = *c->gameObject();
            if (!CanvasGroup::effectOn(go).blocksRaycasts) continue;
            // The graphic that was hit may lie below its widget in the hierarchy, so the widget is
            // looked up from there.
            Selectable* s = go.getComponentInParent<Selectable>();
            if (!s) return nullptr;  // a plain graphic takes the pointer and does nothing
            if (s->isLive() && s->IsInteractable()) return s;
            // A widget that does not react lets the pointer through to what lies below.
        }
    }
    return nullptr;
}

Selectable* UiEvents::pressedBy(int pointerId) const {
    for (const Press& p : presses_)
        if (p.pointerId == pointerId) return p.widget.get();
    return nullptr;
}

InputField* UiEvents::focused() const { return focused_.get(); }

// Null clears the focus. focused_ changes before the old field is deactivated, so code run by the
// deactivation already sees the new state.
void UiEvents::setFocus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    focused_ = Handle<InputField>(field);
    if (old) old->DeactivateInputField();
}

// Ends the pointer's press, if it has one. `click` is false for a cancel or a press that is cut
// short, which give OnPointerUp without OnPointerClick.
void UiEvents::release(int pointerId, const PointerEvent& event, bool click) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [pointerId](const Press& p) { return p.pointerId == pointerId; });
    if (it == presses_.end()) return;
    Handle<Selectable> widget = it->widget;
    // Removed before the callbacks, so they no longer find this press; the copied handle keeps
    // track of the widget.
    presses_.erase(it);
    Selectable* w = widget.get();
    if (!w) return;
    Engine& engine = Engine::current();
    engine.guarded(w, "OnPointerUp", [&] { w->onPointerUp(event); });
    if (!click) return;
    // Fetched again because OnPointerUp may have destroyed or disabled the widget. A click also
    // needs the pointer to be over the same widget still: dragging off a button before letting go
    // does not click it.
    w = widget.get();
    if (w && w->isLive() && w->IsInteractable() && widgetAt(event.position) == w)
        engine.guarded(w, "OnPointerClick", [&] { w->onPointerClick(event); });
}

void UiEvents::dispatch(InputSystem& input) {
    Engine& engine = Engine::current();
    for (const PointerEvent& e : input.pointerEvents()) {
        // Fingers held by a joystick are left to it. Negative ids skip this check.
        if (e.pointerId >= 0 && VirtualJoystick::isFingerOwned(e.pointerId)) continue;
        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                // If this pointer still holds a press, its Up did not arrive; the old widget gets
                // its release before the new press starts.
                release(e.pointerId, e, false);
                Selectable* w = widgetAt(e.position);
                InputField* f = focused_.get();
                // Pressing anything other than the focused field, empty space included, takes the
                // focus away.
                if (f && static_cast<Selectable*>(f) != w) setFocus(nullptr);
                if (!w) break;
                Press press{e.pointerId, Handle<Selectable>(w)};
                // Searched again because the callbacks above may have changed the list; replacing
                // an entry keeps one press per pointer.
                auto held = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) {
                    return p.pointerId == e.pointerId;
                });
                if (held == presses_.end())
                    presses_.push_back(std::move(press));
                else
                    *held = std::move(press);
                engine.guarded(w, "OnPointerDown", [&] { w->onPointerDown(e); });
                break;
            }
            case PointerEvent::Kind::Move: {
                // Goes to the widget that took the press, even when the pointer has moved off it,
                // so a drag can continue outside its rectangle.
                Selectable* w = pressedBy(e.pointerId);
                if (w && w->isLive() && w->IsInteractable())
                    engine.guarded(w, "OnDrag", [&] { w->onDrag(e); });
                break;
            }
            case PointerEvent::Kind::Up:
                release(e.pointerId, e, true);
                break;
            case PointerEvent::Kind::Cancel:
                release(e.pointerId, e, false);
                break;
        }
    }
    // Read again, since the events above may have moved the focus. A field that has been disabled
    // meanwhile loses it before any key reaches it.
    InputField* f = focused_.get();
    if (f && (!f->isLive() || !f->IsInteractable())) {
        setFocus(nullptr);
        f = nullptr;
    }
    // Escape wins over text typed in the same frame, which is then not passed on.
    if (f && input.keyDown(KeyCode::Escape)) {
        engine.guarded(f, "OnCancel", [&] { f->cancel(); });
    } else if (f && !input.inputString().empty()) {
        std::string typed = input.inputString();
        engine.guarded(f, "OnTextInput", [&] { f->type(typed); });
    }
}

}  // namespace engine
