#include "platform/core/Sequence.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

namespace {
WaitState timed(WaitKind kind, double target) {
    WaitState w;
    w.kind = kind;
    w.target = target;
    w.frame = Engine::current().frameCount();
    return w;
}
}  // namespace

using Awaiter = Sequence::WaitAwaiter;

Awaiter Sequence::promise_type::await_transform(WaitForSeconds w) {
    Engine& e = Engine::current();
    return {*this, timed(WaitKind::ScaledTime, e.time() + static_cast<double>(w.seconds))};
}
Awaiter Sequence::promise_type::await_transform(WaitForSecondsRealtime w) {
    Engine& e = Engine::current();
    return {*this,
            timed(WaitKind::RealTime, e.realtimeSinceStartup() + static_cast<double>(w.seconds))};
}
Awaiter Sequence::promise_type::await_transform(NextFrame) {
    return {*this, timed(WaitKind::NextFrame, 0)};
}
Awaiter Sequence::promise_type::await_transform(std::nullptr_t) {
    return {*this, timed(WaitKind::NextFrame, 0)};
}
Awaiter Sequence::promise_type::await_transform(WaitForFixedUpdate) {
    WaitState s = timed(WaitKind::FixedStep, 0);
    s.frame = Engine::current().fixedStepCount();  // resumes after a later step
    return {*this, std::move(s)};
}
Awaiter Sequence::promise_type::await_transform(WaitForEndOfFrame) {
    return {*this, timed(WaitKind::EndOfFrame, 0)};
}
Awaiter Sequence::promise_type::await_transform(WaitUntil w) {
    WaitState s = timed(WaitKind::Until, 0);
    s.until = std::move(w.condition);
    return {*this, std::move(s)};
}
Awaiter Sequence::promise_type::await_transform(WaitWhile w) {
    WaitState s = timed(WaitKind::Until, 0);
    auto cond = std::move(w.condition);
    s.until = [cond] { return !cond(); };
    return {*this, std::move(s)};
}
Awaiter Sequence::promise_type::await_transform(Sequence&& child) {
    WaitState s = timed(WaitKind::Child, 0);
    s.child = owner ? Engine::current().startSequence(*owner, std::move(child), {}) : 0;
    return {*this, std::move(s)};
}

}  // namespace engine
