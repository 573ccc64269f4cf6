/*
 * Turns the touches of the input stage into held, pressed and released states of named on-screen
 * buttons. A button joins the shared registry when it becomes live and leaves it when it stops.
 * update() walks the frame's touches over a copy of that list, adding and removing finger ids and
 * stamping frame numbers. The GetButton functions then look buttons up by name and compare those
 * stamps with the current frame, so nothing has to be cleared between frames.
 */
#include "platform/ui/TouchControls.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/VirtualJoystick.h"

namespace engine {

namespace {

ENGINE_REGISTER(TouchButton);

// Live buttons, in the order they became live.
struct TouchButtons {
    std::vector<Handle<TouchButton>> live;
    std::vector<Handle<TouchButton>> snapshot;  // of live, while the input stage runs
    // The last frames a button went down and up: the frame's button checks (several a frame
    // by name) answer at once on the frames without a press or a release.
    long long lastDownFrame = -1;
    long long lastUpFrame = -1;
};

TouchButtons& registry() { return Engine::current().service<TouchButtons>(); }

// The joysticks' stage is registered at 100 and has to run before this one: isFingerOwned() in
// update() only answers rightly once a stick has taken its finger for the frame.
detail::InputStageRegistration stage(110, &TouchButton::update);

}  // namespace

bool TouchButton::pressedThisFrame() const {
    return isLive() && downFrame_ == Engine::current().frameCount();
}

bool TouchButton::releasedThisFrame() const {
    return isLive() && upFrame_ == Engine::current().frameCount();
}

Rect TouchButton::area() const {
    auto* rt = getComponent<RectTransform>();
    return rt ? rt->screenRect() : Rect();
}

void TouchButton::onBecameLive() {
    auto& live = registry().live;
    // Dropping an entry for this button first keeps it listed once. A button that is hidden and
    // shown again moves to the end, which can change which one find() returns among equal names.
    std::erase_if(live, [this](const Handle<TouchButton>& h) {
        return h.raw() == nullptr || h.raw() == this;
    });
    live.emplace_back(this);
}

void TouchButton::onLostLive() {
    // The fingers are forgotten without stamping upFrame_, so hiding a held button does not count
    // as a release, even if it is shown again in the same frame.
    fingers_.clear();
    std::erase_if(registry().live, [this](const Handle<TouchButton>& h) {
        return h.raw() == nullptr || h.raw() == this;
    });
}

void TouchButton::update(InputSystem& input) {
    // Only fingers that begin or end this frame press or free a button.
    if (std::none_of(input.touches().begin(), input.touches().end(), [](const Touch& t) {
            return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended ||
                   t.phase == TouchPhase::Canceled;
        }))
        return;
    TouchButtons& r = registry();
    auto& buttons = r.snapshot;
    buttons.assign(r.live.begin(), r.live.end());
    const long long frame = Engine::current().frameCount();
    for (const Touch& t : input.touches()) {
        switch (t.phase) {
            case TouchPhase::Began: {
                if (VirtualJoystick::isFingerOwned(t.fingerId)) break;
                for (auto& h : buttons) {
                    TouchButton* b = h.get();
                    if (!b || !b->isLive() || !b->area().Contains(t.position)) continue;
                    // Only the first finger counts as the press: with fingers 1 and 2 on the
                    // button, 2 stamps nothing on landing, and the release below waits until both
                    // are gone.
                    if (b->fingers_.empty()) b->downFrame_ = r.lastDownFrame = frame;
                    if (std::find(b->fingers_.begin(), b->fingers_.end(), t.fingerId) ==
                        b->fingers_.end())
                        b->fingers_.push_back(t.fingerId);
                }
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                for (auto& h : buttons) {
                    TouchButton* b = h.get();
                    if (!b) continue;
                    auto it = std::find(b->fingers_.begin(), b->fingers_.end(), t.fingerId);
                    if (it == b->fingers_.end()) continue;
                    b->fingers_.erase(it);
                    if (b->fingers_.empty()) b->upFrame_ = r.lastUpFrame = frame;
                }
                break;
            default:
                break;
        }
    }
}

namespace TouchControls {

TouchButton* find(std::string_view name) {
    for (auto& h : registry().live)
        if (TouchButton* b = h.get(); b && b->isLive() && b->buttonName() == name) return b;
    return nullptr;
}

namespace {
template <class Test>
bool any(const TouchButtons& r, std::string_view name, Test test) {
    for (auto& h : r.live)
        if (TouchButton* b = h.get(); b && b->isLive() && b->buttonName() == name && test(*b))
            return true;
    return false;
}
}  // namespace

bool GetButton(std::string_view name) {
    return any(registry(), name, [](const TouchButton& b) { return b.isHeld(); });
}
bool GetButtonDown(std::string_view name) {
    const TouchButtons& r = registry();
    // The shared stamp is written together with each downFrame_, so a mismatch here proves that no
    // button went down in this frame.
    if (r.lastDownFrame != Engine::current().frameCount()) return false;
    return any(r, name, [](const TouchButton& b) { return b.pressedThisFrame(); });
}
bool GetButtonUp(std::string_view name) {
    const TouchButtons& r = registry();
    if (r.lastUpFrame != Engine::current().frameCount()) return false;
    return any(r, name, [](const TouchButton& b) { return b.releasedThisFrame(); });
}

}  // namespace TouchControls

}  // namespace engine
