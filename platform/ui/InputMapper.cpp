#include "platform/ui/InputMapper.h"

#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"

namespace engine {

namespace {

// After the input script (-1100), which sends its key lines here, and before the queue is
// applied (InputSystem, -1000).
EngineSystemRegistration<InputMapper> registration(-1090);

bool editingText() { return UiEvents::current().focused() != nullptr; }

}  // namespace

InputMapper& InputMapper::current() { return Engine::current().system<InputMapper>(); }

void InputMapper::attach(InputSystem& input) { input.setMouseAsTouch(true); }

void InputMapper::handle(const DeviceEvent& e) { handle(e, Engine::current().system<InputSystem>()); }

void InputMapper::key(KeyCode key, bool down) {
    DeviceEvent e;
    e.kind = down ? DeviceEvent::Kind::KeyDown : DeviceEvent::Kind::KeyUp;
    e.key = key;
    handle(e);
}

void InputMapper::beginFrame() { update(Engine::current().system<InputSystem>()); }

void InputMapper::handle(const DeviceEvent& e, InputSystem& input) {
    InputQueue& q = input.queue();
    switch (e.kind) {
        case DeviceEvent::Kind::MouseMove:
            mouse_ = e.position;
            q.mouseMove(e.position.x, e.position.y);
            break;
        case DeviceEvent::Kind::MouseDown:
            if (e.button < 0 || e.button > 2) break;
            mouse_ = e.position;
            q.mouseMove(e.position.x, e.position.y);
            q.mouseDown(e.button);
            buttons_.insert(e.button);
            if (e.button == 1) {
                rightHeld_ = true;
                blockHold(true, input);
            }
            break;
        case DeviceEvent::Kind::MouseUp:
            if (e.button < 0 || e.button > 2) break;
            mouse_ = e.position;
            q.mouseMove(e.position.x, e.position.y);
            q.mouseUp(e.button);
            buttons_.erase(e.button);
            if (e.button == 1) {
                rightHeld_ = false;
                blockHold(spaceHeld_, input);
            }
            break;
        case DeviceEvent::Kind::Wheel:
            q.mouseScroll(e.position.x, e.position.y);
            break;
        case DeviceEvent::Kind::KeyDown:
            if (e.repeat || e.key == KeyCode::None || held_.count(e.key)) break;
            held_.insert(e.key);
            q.keyDown(e.key);
            if (e.key == KeyCode::Space && !editingText()) {
                spaceHeld_ = true;
                blockHold(true, input);
            }
            if (e.key == KeyCode::Escape && !editingText()) escape();
            break;
        case DeviceEvent::Kind::KeyUp:
            if (e.key == KeyCode::None || !held_.erase(e.key)) break;
            q.keyUp(e.key);
            if (e.key == KeyCode::Space) {
                spaceHeld_ = false;
                blockHold(rightHeld_, input);
            }
            break;
        case DeviceEvent::Kind::Text:
            if (!e.text.empty()) q.text(e.text);
            break;
        case DeviceEvent::Kind::FocusLost:
            releaseAll(input);
            break;
    }
}

void InputMapper::update(InputSystem& input) {
    // No key held and none of its fingers down: nothing to push, hold or lift.
    if (held_.empty() && !blockDown_ && !stickDown_) return;
    Vector2 dir(0, 0);
    if (!paused_ && !editingText()) {
        auto held = [&](KeyCode a, KeyCode b) { return held_.count(a) || held_.count(b); };
        if (held(KeyCode::D, KeyCode::RightArrow)) dir.x += 1;
        if (held(KeyCode::A, KeyCode::LeftArrow)) dir.x -= 1;
        if (held(KeyCode::W, KeyCode::UpArrow)) dir.y += 1;
        if (held(KeyCode::S, KeyCode::DownArrow)) dir.y -= 1;
    }
    const bool shift = held_.count(KeyCode::LeftShift) || held_.count(KeyCode::RightShift);
    VirtualJoystick* stick = VirtualJoystick::Get(kJoystickName);
    InputQueue& q = input.queue();
    // The keys push the stick; a block held alone (space or the right button, the mouse's
    // finger up) holds it still, since the game blocks with the stick held and exactly one
    // more finger down.
    const bool moving = dir.sqrMagnitude() > 0;
    const bool holdForBlock = blockDown_ && !buttons_.count(0);
    if ((moving || holdForBlock) && stick && stick->isLive()) {
        if (!stickDown_) {
            if (stick->isHeld()) return;  // the mouse has it
            stickAt_ = stick->area().center();
            q.touchDown(kKeyStickFingerId, stickAt_.x, stickAt_.y);
            stickDown_ = true;
            return;
        }
        Vector2 target = stick->centre();
        if (moving) target = target + dir.normalized() * (stick->radius() * (shift ? 1.0f : 0.5f));
        if ((target - stickAt_).sqrMagnitude() > 0.25f) {
            q.touchMove(kKeyStickFingerId, target.x, target.y);
            stickAt_ = target;
        }
    } else if (stickDown_) {
        q.touchUp(kKeyStickFingerId);
        stickDown_ = false;
    }
}

namespace {

// The game's own pause, as its pause buttons call it: the first live object with a component
// that has the method takes the call. False when no scene has one.
bool callGame(const char* method) {
    Engine& e = Engine::current();
    for (GameObject* go : e.allObjects(false))
        for (const auto& c : go->components())
            if (c->isLive() && e.callMethod(*c, method, {})) return true;
    return false;
}

}  // namespace

namespace {

// A live, pressable button whose click calls `method` pressed as a click would press it.
// False when the scene shows none.
bool pressGameButton(const char* method) {
    for (GameObject* go : Engine::current().allObjects(false))
        for (Button* b : go->getComponents<Button>()) {
            if (!b->isLive() || !b->IsInteractable()) continue;
            for (const PersistentCall& call : b->onClick.persistentCalls())
                if (call.method == method) {
                    b->onClick.invokeFrom(b, "onClick");
                    return true;
                }
        }
    return false;
}

}  // namespace

void InputMapper::escape() {
    // The game's own pause buttons first: its resume while its pause panel shows, else its
    // pause button; the window's own pause only where the scene has neither.
    if (!paused_ && (pressGameButton("ReturnGame") || pressGameButton("PauseGame"))) return;
    setPaused(!paused_);
}

void InputMapper::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        scaleBeforePause_ = Time::timeScale();
        pausedByGame_ = callGame("PauseGame");
        if (!pausedByGame_) Time::setTimeScale(0.0f);
    } else if (!pausedByGame_ || !callGame("ReturnGame")) {
        if (Time::timeScale() == 0.0f) Time::setTimeScale(scaleBeforePause_);
    }
}

void InputMapper::blockHold(bool held, InputSystem& input) {
    if (held == blockDown_) return;
    if (held) {
        Vector2 p = freeSpot();
        input.queue().touchDown(kBlockFingerId, p.x, p.y);
    } else {
        input.queue().touchUp(kBlockFingerId);
    }
    blockDown_ = held;
}

void InputMapper::releaseAll(InputSystem& input) {
    InputQueue& q = input.queue();
    for (KeyCode k : held_) q.keyUp(k);
    held_.clear();
    for (int b : buttons_) q.mouseUp(b);
    buttons_.clear();
    rightHeld_ = spaceHeld_ = false;
    blockHold(false, input);
    if (stickDown_) {
        q.touchUp(kKeyStickFingerId);
        stickDown_ = false;
    }
}

Vector2 InputMapper::freeSpot() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    static const Vector2 shares[] = {{0.78f, 0.5f}, {0.88f, 0.3f},  {0.68f, 0.3f},
                                     {0.88f, 0.7f}, {0.68f, 0.7f},  {0.6f, 0.5f},
                                     {0.95f, 0.5f}, {0.75f, 0.12f}, {0.75f, 0.88f}};
    const VirtualJoystick* stick = VirtualJoystick::Get(kJoystickName);
    for (const Vector2& s : shares) {
        Vector2 p(s.x * w, s.y * h);
        if (stick && stick->isLive() && stick->area().Contains(p)) continue;
        if (UiEvents::current().widgetAt(p)) continue;
        return p;
    }
    return {shares[0].x * w, shares[0].y * h};
}

}  // namespace engine
