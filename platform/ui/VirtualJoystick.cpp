/*
 * Drives on-screen sticks from touches: a finger that lands in a free stick's area owns it until
 * it lifts, and its offset from the centre becomes a position inside the unit circle. Relayout()
 * caches the area and radius in pixels, which update() and follow() then use without looking at
 * the RectTransform again. The shared registry keeps hidden sticks for Get(), while update() and
 * isFingerOwned() skip those that are not live.
 */
#include "platform/ui/VirtualJoystick.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/base/Log.h"

namespace engine {

namespace {

ENGINE_REGISTER(VirtualJoystick);

// Every joystick that has been live, in that order; handles read null once destroyed.
struct Joysticks {
    std::vector<Handle<VirtualJoystick>> known;
    std::vector<Handle<VirtualJoystick>> snapshot;  // of known, while the input stage runs
};

Joysticks& registry() { return Engine::current().service<Joysticks>(); }

detail::InputStageRegistration stage(100, &VirtualJoystick::update);

}  // namespace

VirtualJoystick::VirtualJoystick(const VirtualJoystick& other)
    : Behaviour(other),
      joystickName_(other.joystickName_),
      mode_(other.mode_),
      radiusSetting_(other.radiusSetting_) {}

void VirtualJoystick::Reset() {
    // A held stick also forgets an earlier release, so its finger is free at once. A stick that is
    // already free keeps the record and still owns the finger it let go in this frame.
    if (finger_ >= 0) {
        releasedFinger_ = -1;
        releasedFrame_ = -1;
    }
    finger_ = -1;
    position_ = {0, 0};
    centre_ = area_.center();
}

void VirtualJoystick::Relayout() {
    auto* rt = getComponent<RectTransform>();
    if (!rt) {
        Log::Error("VirtualJoystick '" + joystickName_ + "' on '" +
                   (gameObject() ? gameObject()->path() : std::string()) +
                   "' has no RectTransform: it has no area to touch");
        area_ = Rect();
    } else {
        area_ = rt->screenRect();
    }
    // A set radius is scaled to pixels: 80 canvas units at a scale factor of 1.5 give 120. With no
    // radius set, an area of 300 by 200 pixels gives 100.
    if (radiusSetting_ > 0) {
        Canvas* canvas = gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr;
        radius_ = radiusSetting_ * (canvas ? canvas->scaleFactor() : 1.0f);
    } else {
        radius_ = std::min(area_.width, area_.height) / 2;
    }
    // While a finger holds the stick the centre stays put, since for a floating stick it is the
    // point where the touch began.
    if (!isHeld()) centre_ = area_.center();
}

void VirtualJoystick::follow(Vector2 pixels) {
    if (radius_ <= 0) {
        position_ = {0, 0};
        return;
    }
    // With centre (100, 100) and radius 50, a finger at (130, 100) gives (0.6, 0), and one at
    // (200, 100) gives (2, 0), clamped to (1, 0).
    position_ = Vector2::ClampMagnitude((pixels - centre_) / radius_, 1.0f);
}

void VirtualJoystick::onBecameLive() {
    auto& known = registry().known;
    std::erase_if(known, [](const Handle<VirtualJoystick>& h) { return h.get() == nullptr; });
    if (std::none_of(known.begin(), known.end(),
                     [this](const Handle<VirtualJoystick>& h) { return h.raw() == this; }))
        known.emplace_back(this);
    Relayout();
}

void VirtualJoystick::onLostLive() { Reset(); }

VirtualJoystick* VirtualJoystick::Get(std::string_view name) {
    for (auto& h : registry().known)
        if (VirtualJoystick* j = h.get(); j && j->joystickName_ == name) return j;
    return nullptr;
}

bool VirtualJoystick::isFingerOwned(int fingerId) {
    // A free stick stores finger -1, so a negative id would otherwise match it.
    if (fingerId < 0) return false;
    const long long frame = Engine::current().frameCount();
    for (auto& h : registry().known) {
        VirtualJoystick* j = h.get();
        if (!j || !j->isLive()) continue;
        if (j->finger_ == fingerId) return true;
        if (j->releasedFinger_ == fingerId && j->releasedFrame_ == frame) return true;
    }
    return false;
}

void VirtualJoystick::update(InputSystem& input) {
    // Fingers that only stay where they were move no stick.
    if (std::all_of(input.touches().begin(), input.touches().end(),
                    [](const Touch& t) { return t.phase == TouchPhase::Stationary; }))
        return;
    Joysticks& r = registry();
    auto& sticks = r.snapshot;
    sticks.assign(r.known.begin(), r.known.end());
    const long long frame = Engine::current().frameCount();
    for (const Touch& t : input.touches()) {
        VirtualJoystick* owner = nullptr;
        for (auto& h : sticks)
            if (VirtualJoystick* j = h.get(); j && j->isLive() && j->finger_ == t.fingerId)
                owner = j;
        switch (t.phase) {
            case TouchPhase::Began: {
                if (owner) break;
                for (auto& h : sticks) {
                    VirtualJoystick* j = h.get();
                    if (!j || !j->isLive() || j->isHeld() || !j->area_.Contains(t.position))
                        continue;
                    j->finger_ = t.fingerId;
                    j->centre_ =
                        j->mode_ == JoystickMode::Floating ? t.position : j->area_.center();
                    j->follow(t.position);
                    break;
                }
                break;
            }
            case TouchPhase::Moved:
                if (owner) owner->follow(t.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (owner) {
                    // Reset() has to come first because it wipes the release record of a held
                    // stick. The record written after it lets isFingerOwned() still answer true in
                    // the finger's last frame.
                    owner->Reset();
                    owner->releasedFinger_ = t.fingerId;
                    owner->releasedFrame_ = frame;
                }
                break;
        }
    }
}

}  // namespace engine
