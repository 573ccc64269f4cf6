/*
 * Turns queued device events into the touch, key, mouse and axis state that game code reads for
 * one frame. The InputQueue methods append events; InputSystem::beginFrame takes them all, and
 * apply and applyTouch change the state by at most one press or release per finger, key or button,
 * carrying what does not fit over to the next frame. On the way, notePointer builds a second,
 * undelayed list of pointer events for the UI. The registered stages run last in beginFrame, so
 * they see finished state. The Input and DevInput functions at the end forward to the system of
 * the current engine.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/ui/TouchControls.h"

namespace engine {

// ---------------------------------------------------------------------------
// Key names

namespace {

// `name` must be lower case, because lookups lower the asked name before comparing. `enumName` is
// compared as written, and only by parseKeyCode.
struct KeyNameEntry {
    std::string name;
    KeyCode key;
    std::string enumName;
};

// Built on first use and never changed afterwards, so keysByName can keep pointers to its entries.
const std::vector<KeyNameEntry>& keyNames() {
    static const std::vector<KeyNameEntry> table = [] {
        std::vector<KeyNameEntry> t = {
            {"backspace", KeyCode::Backspace, "Backspace"},
            {"tab", KeyCode::Tab, "Tab"},
            {"return", KeyCode::Return, "Return"},
            {"escape", KeyCode::Escape, "Escape"},
            {"space", KeyCode::Space, "Space"},
            {",", KeyCode::Comma, "Comma"},
            {"-", KeyCode::Minus, "Minus"},
            {".", KeyCode::Period, "Period"},
            {"/", KeyCode::Slash, "Slash"},
            {"=", KeyCode::Equals, "Equals"},
            {"delete", KeyCode::Delete, "Delete"},
            {"enter", KeyCode::KeypadEnter, "KeypadEnter"},
            {"up", KeyCode::UpArrow, "UpArrow"},
            {"down", KeyCode::DownArrow, "DownArrow"},
            {"right", KeyCode::RightArrow, "RightArrow"},
            {"left", KeyCode::LeftArrow, "LeftArrow"},
            {"insert", KeyCode::Insert, "Insert"},
            {"home", KeyCode::Home, "Home"},
            {"end", KeyCode::End, "End"},
            {"page up", KeyCode::PageUp, "PageUp"},
            {"page down", KeyCode::PageDown, "PageDown"},
            {"right shift", KeyCode::RightShift, "RightShift"},
            {"left shift", KeyCode::LeftShift, "LeftShift"},
            {"right ctrl", KeyCode::RightControl, "RightControl"},
            {"left ctrl", KeyCode::LeftControl, "LeftControl"},
            {"right alt", KeyCode::RightAlt, "RightAlt"},
            {"left alt", KeyCode::LeftAlt, "LeftAlt"},
            {"mouse 0", KeyCode::Mouse0, "Mouse0"},
            {"mouse 1", KeyCode::Mouse1, "Mouse1"},
            {"mouse 2", KeyCode::Mouse2, "Mouse2"},
        };
        auto add = [&](std::string name, KeyCode key, std::string enumName) {
            t.push_back({std::move(name), key, std::move(enumName)});
        };
        // Generated names: digits, keypad digits, letters, function keys.
        auto key = [](KeyCode first, int offset) {
            // Relies on the key codes of each generated group being consecutive: offset 25 from A
            // has to be Z.
            return static_cast<KeyCode>(static_cast<int>(first) + offset);
        };
        // For i = 3 this adds "3" with the enum name "Alpha3", and "[3]" with "Keypad3".
        for (int i = 0; i < 10; ++i) {
            const std::string digit(1, static_cast<char>('0' + i));
            add(digit, key(KeyCode::Alpha0, i), std::string("Alpha").append(digit));
            add(std::string("[").append(digit).append("]"), key(KeyCode::Keypad0, i),
                std::string("Keypad").append(digit));
        }
        for (int i = 0; i < 26; ++i)
            add(std::string(1, static_cast<char>('a' + i)), key(KeyCode::A, i),
                std::string(1, static_cast<char>('A' + i)));
        // Function keys count from 1, so the offset is i - 1: "f1" is F1 itself and "f12" is F1 +
        // 11.
        for (int i = 1; i <= 12; ++i) {
            const std::string number = std::to_string(i);
            add(std::string("f").append(number), key(KeyCode::F1, i - 1),
                std::string("F").append(number));
        }
        return t;
    }();
    return table;
}

// A touch in either of these phases stays readable for the rest of its frame; the next beginFrame
// removes it.
bool isEnded(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

template <class T>
bool contains(const std::vector<T>& v, T x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Keeps the vector sorted and free of duplicates. The binary searches in key, keyDown, keyUp and
// apply depend on both.
template <class T>
void insertSorted(std::vector<T>& v, T x) {
    auto it = std::lower_bound(v.begin(), v.end(), x);
    if (it == v.end() || *it != x) v.insert(it, x);
}

// std::remove keeps the order of what is left, so a sorted vector stays sorted.
template <class T>
void eraseValue(std::vector<T>& v, T x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// A static inside a function exists from its first use, so stages can register during static
// initialisation in any order of source files. The list is shared by all engines of the process.
std::vector<std::pair<int, detail::InputStage>>& inputStages() {
    static std::vector<std::pair<int, detail::InputStage>> stages;
    return stages;
}

// Mouse0 to Mouse2 must be consecutive codes; mouseButtonOf gives a button index of 0 to 2 only
// for keys that pass this test.
bool isMouseKey(KeyCode k) { return k >= KeyCode::Mouse0 && k <= KeyCode::Mouse2; }
int mouseButtonOf(KeyCode k) { return static_cast<int>(k) - static_cast<int>(KeyCode::Mouse0); }

EngineSystemRegistration<InputSystem> registration(-1000);

}  // namespace

namespace {

// The key names in name order, the first entry of each name only: game code asks for keys by
// name every frame.
const std::vector<const KeyNameEntry*>& keysByName() {
    static const std::vector<const KeyNameEntry*> index = [] {
        std::vector<const KeyNameEntry*> v;
        for (const auto& e : keyNames()) v.push_back(&e);
        auto byName = [](const KeyNameEntry* a, const KeyNameEntry* b) {
            return a->name < b->name;
        };
        // The sort has to be stable: unique keeps the first of each run of equal names, which must
        // be the earliest table entry so that this index and the linear scan in keyCodeFromName
        // give the same key.
        std::stable_sort(v.begin(), v.end(), byName);
        v.erase(std::unique(v.begin(), v.end(),
                            [](const KeyNameEntry* a, const KeyNameEntry* b) {
                                return a->name == b->name;
                            }),
                v.end());
        return v;
    }();
    return index;
}

}  // namespace

// Ignores ASCII case and throws std::invalid_argument for an unknown name. Enum spellings are not
// accepted: "Left Shift" is found, "LeftShift" throws.
KeyCode keyCodeFromName(std::string_view name) {
    char buffer[32];
    // Names of up to 32 bytes are lowered on the stack, so the usual per-frame lookup allocates
    // nothing. Exactly 32 still fits, since the view needs no terminator. Longer names take the
    // linear scan below.
    if (name.size() <= sizeof buffer) {
        for (size_t i = 0; i < name.size(); ++i) {
            const char c = name[i];
            buffer[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        const std::string_view lower(buffer, name.size());
        const auto& index = keysByName();
        auto it = std::lower_bound(index.begin(), index.end(), lower,
                                   [](const KeyNameEntry* e, std::string_view n) {
                                       return std::string_view(e->name) < n;
                                   });
        // lower_bound only finds the first name that is not less, so equality must be checked:
        // "bac" lands on "backspace" and has to be refused.
        if (it != index.end() && (*it)->name == lower) return (*it)->key;
    } else {
        const std::string lower = ToLower(name);
        for (const auto& e : keyNames())
            if (lower == e.name) return e.key;
    }
    throw std::invalid_argument("Input Key named: " + std::string(name) + " is unknown");
}

// Accepts the lookup name in any case or the enum name in its exact case, and returns None where
// keyCodeFromName would throw. "KeypadEnter" is found through its enum name, while "keypadenter"
// gives None.
KeyCode parseKeyCode(std::string_view nameOrEnum) {
    std::string lower = ToLower(nameOrEnum);
    for (const auto& e : keyNames())
        if (lower == e.name || nameOrEnum == e.enumName) return e.key;
    return KeyCode::None;
}

// Keys without a table entry give "none". parseKeyCode turns that back into KeyCode::None, but
// keyCodeFromName throws on it.
std::string keyName(KeyCode key) {
    for (const auto& e : keyNames())
        if (e.key == key) return e.name;
    return "none";
}

namespace detail {
// Lower orders run first, and the stable sort lets equal orders run as they were registered.
// Registering the same stage again does nothing, even with another order. A new stage must not be
// added from inside a running one, because beginFrame is then iterating this vector.
void registerInputStage(int order, InputStage stage) {
    auto& stages = inputStages();
    for (auto& s : stages)
        if (s.second == stage) return;
    stages.emplace_back(order, stage);
    std::stable_sort(stages.begin(), stages.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}
}  // namespace detail

// ---------------------------------------------------------------------------
// The queue

void InputQueue::touchDown(int fingerId, float x, float y) {
    push({InputEvent::Kind::TouchDown, fingerId, {x, y}, KeyCode::None, {}});
}
void InputQueue::touchMove(int fingerId, float x, float y) {
    push({InputEvent::Kind::TouchMove, fingerId, {x, y}, KeyCode::None, {}});
}
void InputQueue::touchUp(int fingerId) {
    // A release carries no position; the touch and the pointer both end at the last position they
    // had.
    push({InputEvent::Kind::TouchUp, fingerId, {}, KeyCode::None, {}});
}
void InputQueue::touchCancel(int fingerId) {
    push({InputEvent::Kind::TouchCancel, fingerId, {}, KeyCode::None, {}});
}
void InputQueue::keyDown(KeyCode key) {
    // Mouse keys become button events, so their state lives in the mouse arrays alone and key()
    // can read it from there.
    if (isMouseKey(key)) return mouseDown(mouseButtonOf(key));
    push({InputEvent::Kind::KeyDown, 0, {}, key, {}});
}
void InputQueue::keyUp(KeyCode key) {
    if (isMouseKey(key)) return mouseUp(mouseButtonOf(key));
    push({InputEvent::Kind::KeyUp, 0, {}, key, {}});
}
void InputQueue::mouseMove(float x, float y) {
    push({InputEvent::Kind::MouseMove, 0, {x, y}, KeyCode::None, {}});
}
void InputQueue::mouseDown(int button) {
    // The button travels in the id field. The press happens at the last mouse position, so a
    // mouseMove to the spot has to be queued before it.
    push({InputEvent::Kind::MouseDown, button, {}, KeyCode::None, {}});
}
void InputQueue::mouseUp(int button) {
    push({InputEvent::Kind::MouseUp, button, {}, KeyCode::None, {}});
}
void InputQueue::mouseScroll(float dx, float dy) {
    // The scroll amount travels in the position field, where apply reads it back.
    push({InputEvent::Kind::MouseScroll, 0, {dx, dy}, KeyCode::None, {}});
}
void InputQueue::text(std::string_view utf8) {
    push({InputEvent::Kind::Text, 0, {}, KeyCode::None, std::string(utf8)});
}

// ---------------------------------------------------------------------------
// The frame

void InputSystem::FrameChanges::clear() {
    // The "changed" and "moved" lists name what already had an event applied this frame. The
    // "waiting" ones name what had an event put off, so that later events of the same source wait
    // behind it and keep their order.
    touchChanged.clear();
    touchMoved.clear();
    touchWaiting.clear();
    keyChanged.clear();
    keyWaiting.clear();
    for (bool& b : mouseChanged) b = false;
    mouseWaiting = false;
}

InputSystem::InputSystem() {
    // The queue's and the frame's event lists hand their room round each frame: room for a
    // busy frame from the start, so that none grows in the middle of a fight.
    constexpr size_t kEventRoom = 32;
    for (auto* events : {&queue_.events_, &carried_, &waiting_, &fresh_})
        events->reserve(kEventRoom);
}

// Meant to run once per frame, before game code reads input: the down and up flags, deltas and
// typed text last from one call to the next.
void InputSystem::beginFrame() {
    // After a frame that applied no event and left no touch, key or axis moving, a frame
    // without new events changes nothing: only the stages run.
    if (quiet_ && queue_.events_.empty()) {
        for (auto& [order, stage] : inputStages()) stage(*this);
        return;
    }
    Engine& engine = Engine::current();
    const double now = engine.unscaledTime();

    // 1. Retire last frame's ended touches; reset the per-frame flags.
    std::erase_if(touches_, [](const Touch& t) { return isEnded(t); });
    // A touch without an event this frame reads as Stationary with no delta; applyTouch overwrites
    // both when a move arrives.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    down_.clear();
    up_.clear();
    for (int b = 0; b < 3; ++b) mouseDown_[b] = mouseUp_[b] = false;
    scroll_ = {0, 0};
    mouseDelta_ = {0, 0};
    inputString_.clear();
    pointerEvents_.clear();

    // 2. Apply the events: the ones that waited first, then this frame's queue.
    waiting_.clear();
    // The swap leaves carried_ empty to take this frame's put-off events, which are pushed while
    // waiting_ is being iterated. The same list could not serve both purposes.
    waiting_.swap(carried_);
    fresh_.clear();
    fresh_.swap(queue_.events_);
    FrameChanges& changes = changes_;
    changes.clear();
    // Passing false keeps these events from reaching notePointer again; it saw them in the frame
    // in which they arrived.
    for (auto& e : waiting_)
        if (!apply(e, changes, false)) carried_.push_back(std::move(e));
    for (auto& e : fresh_)
        if (!apply(e, changes, true)) carried_.push_back(std::move(e));
    // Has to be taken before the two lists are cleared.
    const bool noEvents = waiting_.empty() && fresh_.empty();
    waiting_.clear();
    fresh_.clear();

    // touchChanged_ holds the time of each finger's last change, and deltaTime counts from it.
    // Stationary frames leave that time alone: after a change at 1.00, a still frame at 1.02 gives
    // 0.02 and a move at 1.04 gives 0.04, then 1.04 is stored.
    for (Touch& t : touches_) {
        auto it = std::find_if(touchChanged_.begin(), touchChanged_.end(),
                               [&](const auto& p) { return p.first == t.fingerId; });
        if (it == touchChanged_.end()) {
            touchChanged_.emplace_back(t.fingerId, now);
            t.deltaTime = 0;
            continue;
        }
        // A finger that lifts and comes down again in the next frame still has its old entry here,
        // so a Began touch needs its zero set explicitly.
        t.deltaTime = t.phase == TouchPhase::Began ? 0.0f : static_cast<float>(now - it->second);
        if (t.phase != TouchPhase::Stationary) it->second = now;
    }
    // Forgets fingers that have left the touch list. Until this list is empty, quiet_ cannot
    // become true.
    std::erase_if(touchChanged_, [&](const auto& p) {
        return std::none_of(touches_.begin(), touches_.end(),
                            [&](const Touch& t) { return t.fingerId == p.first; });
    });

    // 3. Axes move towards their keys in unscaled time (they work while the game is paused).
    const float dt = engine.unscaledDeltaTime();
    // The target is -1, 0 or 1. On reversal, as from 0.6 with target -1, the product is negative,
    // so the value restarts at 0 instead of first travelling back through 0.6. With no key, or
    // with opposite keys held, it falls back to 0 at the gravity rate.
    auto moveAxis = [dt](AxisState& a, float target) {
        if (target != 0) {
            if (a.value * target < 0) a.value = 0;  // snap on reversal
            a.value = Mathf::MoveTowards(a.value, target, kAxisSensitivity * dt);
        } else {
            a.value = Mathf::MoveTowards(a.value, 0, kAxisGravity * dt);
        }
    };
    moveAxis(horizontal_, rawHorizontal());
    moveAxis(vertical_, rawVertical());
    // A frame with events cannot be quiet, because its down and up flags, deltas and text still
    // have to be cleared by the next one. Carried events, touches, held keys and non-zero axes all
    // need work without new events. A held mouse button alone does not, so it is not tested.
    quiet_ = noEvents && carried_.empty() && touches_.empty() &&
             touchChanged_.empty() && held_.empty() && horizontal_.value == 0 &&
             vertical_.value == 0;

    // 4. Stages that follow the input: joysticks and buttons, then the canvas UI.
    for (auto& [order, stage] : inputStages()) stage(*this);
}

// Returns true when the event is done with, including when it is ignored, and false when the
// caller must carry it to the next frame.
bool InputSystem::apply(const InputEvent& e, FrameChanges& ch, bool fresh) {
    using K = InputEvent::Kind;
    // The UI sees this frame's queue as it came, whatever waits for the input state.
    if (fresh) notePointer(e);
    switch (e.kind) {
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp:
        case K::TouchCancel:
            return applyTouch(e, ch);

        case K::KeyDown:
        case K::KeyUp: {
            auto code = static_cast<uint16_t>(e.key);
            // One change per key and frame, so that a fast tap is not lost: down, up, down of one
            // key in a single queue gives a press in this frame, a release in the next and a press
            // in the third. Other keys are not held up.
            if (contains(ch.keyWaiting, code) || contains(ch.keyChanged, code)) {
                ch.keyWaiting.push_back(code);
                return false;
            }
            bool held = std::binary_search(held_.begin(), held_.end(), code);
            if (e.kind == K::KeyDown) {
                if (held) return true;  // repeats change nothing
                insertSorted(held_, code);
                insertSorted(down_, code);
                // These keys add their control characters to the typed text. A repeat while the
                // key is held has already returned, so it adds nothing.
                if (e.key == KeyCode::Backspace) inputString_ += '\b';
                if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) inputString_ += '\n';
            } else {
                // A release of a key that is not held is dropped without setting the up flag.
                if (!held) return true;
                eraseValue(held_, code);
                insertSorted(up_, code);
            }
            ch.keyChanged.push_back(code);
            return true;
        }

        case K::MouseMove: {
            // Once a button event waits, moves wait too. For a press, release and move in one
            // queue, the release would otherwise be applied next frame at the position of the
            // later move.
            if (ch.mouseWaiting) return false;
            mouseDelta_ += e.position - mousePosition_;
            mousePosition_ = e.position;
            if (mouseHeld_[0] && mouseAsTouch_) {
                InputEvent t{K::TouchMove, kMouseTouchId, e.position, KeyCode::None, {}};
                // Right after a press in the same frame, applyTouch refuses the move. The mouse
                // position is already updated, so only the touch form of the event is carried.
                if (!applyTouch(t, ch)) carried_.push_back(t);
            }
            return true;
        }
        case K::MouseDown:
        case K::MouseUp: {
            // Other buttons are dropped here, which also keeps the index within the three-element
            // arrays.
            if (e.id < 0 || e.id > 2) return true;
            size_t b = static_cast<size_t>(e.id);
            // The mouse has a single waiting flag for all buttons, unlike keys. With left down,
            // left up and right down in one queue, the right press waits behind the left release,
            // so clicks keep their order.
            if (ch.mouseWaiting || ch.mouseChanged[b]) {
                ch.mouseWaiting = true;
                return false;
            }
            bool down = e.kind == K::MouseDown;
            if (mouseHeld_[b] == down) return true;
            mouseHeld_[b] = down;
            (down ? mouseDown_ : mouseUp_)[b] = true;
            ch.mouseChanged[b] = true;
            if (b == 0 && mouseAsTouch_) {
                InputEvent t{down ? K::TouchDown : K::TouchUp,
                             kMouseTouchId,
                             mousePosition_,
                             KeyCode::None,
                             {}};
                // The touch is carried, not the button event. Replaying the button would find
                // mouseHeld_ already set and return before making a touch.
                if (!applyTouch(t, ch)) carried_.push_back(t);
            }
            return true;
        }
        case K::MouseScroll:
            // Scrolling keeps its place behind waiting clicks; several scrolls in one frame add
            // up.
            if (ch.mouseWaiting) return false;
            scroll_ += e.position;
            return true;
        case K::Text:
            inputString_ += e.text;
            return true;
    }
    return true;
}

// A press or release needs a finger with no other change this frame, while moves merge with each
// other. Down, move to a new position and up in one queue therefore show as Began, Moved and Ended
// in three successive frames. Returns false, like apply, when the event has to wait.
bool InputSystem::applyTouch(const InputEvent& e, FrameChanges& ch) {
    using K = InputEvent::Kind;
    const int id = e.id;
    const bool changed = contains(ch.touchChanged, id);
    const bool moved = contains(ch.touchMoved, id);
    auto wait = [&] {
        ch.touchWaiting.push_back(id);
        return false;
    };
    // Comes before the other tests: once one event of a finger waits, its later ones must not
    // overtake it.
    if (contains(ch.touchWaiting, id)) return wait();
    Touch* t = findTouch(id);
    const double now = Engine::current().unscaledTime();

    switch (e.kind) {
        case K::TouchDown: {
            if (changed || moved) return wait();
            if (t) {  // a second down of a finger that is down: a move
                InputEvent m = e;
                m.kind = K::TouchMove;
                return applyTouch(m, ch);
            }
            // With multi-touch off, a further finger is never added, so its later moves and
            // release find no touch and are ignored.
            if (!multiTouch_ && !touches_.empty()) return true;
            Touch n;
            n.fingerId = id;
            n.phase = TouchPhase::Began;
            n.position = e.position;
            // A press continues a run of taps when it comes soon enough after the last release and
            // close enough to it. Both times are frame times, taken when the event is applied. A
            // third quick tap gets tapCount 3; a late or distant one starts again at 1.
            bool quick = now - lastTapTime_ <= kTapInterval &&
                         Vector2::Distance(e.position, lastTapPosition_) <= kTapRadius;
            n.tapCount = quick ? lastTapCount_ + 1 : 1;
            touches_.push_back(n);
            ch.touchChanged.push_back(id);
            return true;
        }
        case K::TouchMove: {
            if (changed) return wait();
            if (!t) return true;
            // Several moves in a frame add up: from x = 10 through 13 to 15 the delta is 5. A move
            // to the same position leaves the touch Stationary and does not hold back a release in
            // this frame.
            if (e.position != t->position) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Moved;
                if (!moved) ch.touchMoved.push_back(id);
            }
            return true;
        }
        case K::TouchUp:
        case K::TouchCancel: {
            if (changed || moved) return wait();
            if (!t) return true;
            t->phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            ch.touchChanged.push_back(id);
            // A cancelled touch does not count as a tap, so the previous tap stays the one to
            // compare with.
            if (e.kind == K::TouchUp) {
                lastTapPosition_ = t->position;
                lastTapTime_ = now;
                lastTapCount_ = t->tapCount;
            }
            return true;
        }
        default:
            return true;
    }
}

// Keeps its own mouse position and button state, because mousePosition_ and mouseHeld_ can lag
// behind through carried events. The UI thus gets a press and a release that arrive together in
// the same frame.
void InputSystem::notePointer(const InputEvent& e) {
    using K = InputEvent::Kind;
    using P = PointerEvent::Kind;
    const int mouseId = mouseAsTouch_ ? kMouseTouchId : kMousePointerId;
    switch (e.kind) {
        case K::TouchDown:
            emitPointer(P::Down, e.id, e.position);
            break;
        case K::TouchMove:
            emitPointer(P::Move, e.id, e.position);
            break;
        case K::TouchUp:
            emitPointer(P::Up, e.id, {});
            break;
        case K::TouchCancel:
            emitPointer(P::Cancel, e.id, {});
            break;
        case K::MouseMove:
            rawMouse_ = e.position;
            // Moves without the left button down make no pointer event, so plain hovering is not
            // reported.
            if (rawMouseDown_) emitPointer(P::Move, mouseId, e.position);
            break;
        case K::MouseDown:
            // Only the left button acts as a pointer, and a second press without a release is
            // ignored.
            if (e.id == 0 && !rawMouseDown_) {
                rawMouseDown_ = true;
                emitPointer(P::Down, mouseId, rawMouse_);
            }
            break;
        case K::MouseUp:
            if (e.id == 0 && rawMouseDown_) {
                rawMouseDown_ = false;
                emitPointer(P::Up, mouseId, rawMouse_);
            }
            break;
        default:
            break;
    }
}

// Remembers where each pointer went down and where it was last. Down at (10, 10), a move to (30,
// 10) and an up give a release at (30, 10) with press position (10, 10); the position passed for
// an up or cancel is not used.
void InputSystem::emitPointer(PointerEvent::Kind kind, int id, Vector2 position) {
    PointerEvent pe;
    pe.kind = kind;
    pe.pointerId = id;
    auto state = std::find_if(pointers_.begin(), pointers_.end(),
                              [id](const PointerState& p) { return p.id == id; });
    if (kind == PointerEvent::Kind::Down) {
        if (state == pointers_.end())
            pointers_.push_back({id, position, position});
        else
            state->press = state->last = position;
        pe.position = pe.pressPosition = position;
    } else {
        if (state == pointers_.end()) return;  // never went down
        pe.pressPosition = state->press;
        if (kind == PointerEvent::Kind::Move) state->last = position;
        pe.position = state->last;
        // The state is erased only after its positions have been copied, since erasing invalidates
        // the iterator.
        if (kind != PointerEvent::Kind::Move) pointers_.erase(state);
    }
    pointerEvents_.push_back(pe);
}

Touch* InputSystem::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Throws std::out_of_range for a bad index. The reference lasts only until beginFrame next changes
// the touch list; Input::GetTouch returns a copy.
const Touch& InputSystem::touch(int index) const {
    if (index < 0 || index >= touchCount()) throw std::out_of_range("Index out of bounds.");
    return touches_[static_cast<size_t>(index)];
}

// Mouse keys are never in held_, so they have to be answered from the button arrays.
bool InputSystem::key(KeyCode k) const {
    if (isMouseKey(k)) return mouseButton(mouseButtonOf(k));
    return std::binary_search(held_.begin(), held_.end(), static_cast<uint16_t>(k));
}
bool InputSystem::keyDown(KeyCode k) const {
    if (isMouseKey(k)) return mouseButtonDown(mouseButtonOf(k));
    return std::binary_search(down_.begin(), down_.end(), static_cast<uint16_t>(k));
}
bool InputSystem::keyUp(KeyCode k) const {
    if (isMouseKey(k)) return mouseButtonUp(mouseButtonOf(k));
    return std::binary_search(up_.begin(), up_.end(), static_cast<uint16_t>(k));
}
bool InputSystem::anyKey() const {
    return !held_.empty() || mouseHeld_[0] || mouseHeld_[1] || mouseHeld_[2];
}
bool InputSystem::anyKeyDown() const {
    return !down_.empty() || mouseDown_[0] || mouseDown_[1] || mouseDown_[2];
}

// An unknown button reads as not pressed instead of throwing; the range test must come before the
// index.
bool InputSystem::mouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
bool InputSystem::mouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
bool InputSystem::mouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }

// Either key of a side counts once, so RightArrow and D together still give 1, and opposite sides
// cancel to 0.
float InputSystem::rawHorizontal() const {
    float v = 0;
    if (key(KeyCode::RightArrow) || key(KeyCode::D)) v += 1;
    if (key(KeyCode::LeftArrow) || key(KeyCode::A)) v -= 1;
    return v;
}

float InputSystem::rawVertical() const {
    float v = 0;
    if (key(KeyCode::UpArrow) || key(KeyCode::W)) v += 1;
    if (key(KeyCode::DownArrow) || key(KeyCode::S)) v -= 1;
    return v;
}

namespace {
// Being noreturn lets axis and axisRaw end with this call and no return value.
[[noreturn]] void unknownAxis(std::string_view name) {
    throw std::invalid_argument("Input Axis " + std::string(name) + " is not setup");
}
// A horizontal mouse delta of 30 in a frame reads as 3.0 on "Mouse X".
constexpr float kMouseAxisSensitivity = 0.1f;
}  // namespace

// Names must match exactly, including case: "horizontal" throws. The two key axes give the
// smoothed value that beginFrame moves.
float InputSystem::axis(std::string_view name) const {
    if (name == "Horizontal") return horizontal_.value;
    if (name == "Vertical") return vertical_.value;
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisSensitivity;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisSensitivity;
    if (name == "Mouse ScrollWheel") return scroll_.y * kMouseAxisSensitivity;
    unknownAxis(name);
}

// The key axes jump straight to -1, 0 or 1 here; the mouse axes are the same as in axis.
float InputSystem::axisRaw(std::string_view name) const {
    if (name == "Horizontal") return rawHorizontal();
    if (name == "Vertical") return rawVertical();
    if (name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel") return axis(name);
    unknownAxis(name);
}

// Clears only the smoothed values. Keys still held keep their state, so axisRaw is unchanged and
// axis climbs again from 0 on the next beginFrame.
void InputSystem::resetAxes() {
    horizontal_.value = 0;
    vertical_.value = 0;
}

// ---------------------------------------------------------------------------
// Facades

namespace Input {
// Looked up on each call, so these functions follow whichever engine is current.
InputSystem& system() { return Engine::current().system<InputSystem>(); }
InputQueue& queue() { return system().queue(); }
int touchCount() { return system().touchCount(); }
Touch GetTouch(int index) { return system().touch(index); }
const std::vector<Touch>& touches() { return system().touches(); }
bool touchSupported() { return true; }
bool multiTouchEnabled() { return system().multiTouchEnabled(); }
bool GetKey(KeyCode key) { return system().key(key); }
bool GetKeyDown(KeyCode key) { return system().keyDown(key); }
bool GetKeyUp(KeyCode key) { return system().keyUp(key); }
// The overloads taking a name throw on an unknown key, as keyCodeFromName does.
bool GetKey(std::string_view name) { return GetKey(keyCodeFromName(name)); }
bool GetKeyDown(std::string_view name) { return GetKeyDown(keyCodeFromName(name)); }
bool GetKeyUp(std::string_view name) { return GetKeyUp(keyCodeFromName(name)); }
bool anyKey() { return system().anyKey(); }
bool anyKeyDown() { return system().anyKeyDown(); }
const std::string& inputString() { return system().inputString(); }
Vector3 mousePosition() { return Vector3(system().mousePosition()); }
bool GetMouseButton(int button) { return system().mouseButton(button); }
bool GetMouseButtonDown(int button) { return system().mouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return system().mouseButtonUp(button); }
Vector2 mouseScrollDelta() { return system().mouseScrollDelta(); }
bool mousePresent() { return !Engine::current().config().headless; }
float GetAxis(std::string_view name) { return system().axis(name); }
float GetAxisRaw(std::string_view name) { return system().axisRaw(name); }
void ResetInputAxes() { system().resetAxes(); }
}  // namespace Input

namespace DevInput {
// Read from the current engine's config on each call; while it is false, the queries below answer
// false whatever is held.
bool enabled() { return Engine::current().config().dev; }
// Names are checked even when off, so a misspelt shortcut fails in every run.
bool GetKey(KeyCode key) { return enabled() && Input::GetKey(key); }
bool GetKeyDown(KeyCode key) { return enabled() && Input::GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return enabled() && Input::GetKeyUp(key); }
bool GetKey(std::string_view name) { return GetKey(keyCodeFromName(name)); }
bool GetKeyDown(std::string_view name) { return GetKeyDown(keyCodeFromName(name)); }
bool GetKeyUp(std::string_view name) { return GetKeyUp(keyCodeFromName(name)); }
bool GetButton(std::string_view name) { return enabled() && TouchControls::GetButton(name); }
bool GetButtonDown(std::string_view name) {
    return enabled() && TouchControls::GetButtonDown(name);
}
bool GetButtonUp(std::string_view name) { return enabled() && TouchControls::GetButtonUp(name); }
}  // namespace DevInput

}  // namespace engine
