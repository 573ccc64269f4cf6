/*
 * Supplies the coroutine side of sequences: ownership of the frame, its memory, and the
 * translation of each co_await into a WaitState. A co_await goes through the matching
 * await_transform, which records what to wait for; the awaiter then stores that record in the
 * promise as the coroutine suspends. Nothing here resumes a coroutine. The freed-frame lists are
 * shared by all sequences and have no lock, so frames must be created and destroyed on one thread.
 */
#include "platform/core/Sequence.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace engine {

// The frame held so far is destroyed first, and the source is emptied so that two Sequences never
// destroy the same frame.
Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

// A finished coroutine stays suspended at its final point, so its frame is freed by an explicit
// destroy. After release() the handle is empty and whoever took it has that duty.
Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

namespace {

// Freed frames, by size in steps of 64 bytes, each list threaded through the frames. Under
// AddressSanitizer a kept frame is poisoned (but for its link), so that a use after free is
// still caught.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 32;  // up to 2 KB
#if defined(__SANITIZE_ADDRESS__)
void poison(void* p, std::size_t size) { __asan_poison_memory_region(p, size); }
void unpoison(void* p, std::size_t size) { __asan_unpoison_memory_region(p, size); }
#else
void poison(void*, std::size_t) {}
void unpoison(void*, std::size_t) {}
#endif

struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* freeFrames[kFrameClasses] = {};

// Rounds up to whole steps: 100 bytes gives (100 + 63) / 64 = class 2, a room of 128 bytes. The
// largest class kept is 31, or 1984 bytes.
std::size_t frameClass(std::size_t size) {
    return size == 0 ? 1 : (size + kFrameStep - 1) / kFrameStep;
}

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    const std::size_t c = frameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    const std::size_t room = c * kFrameStep;
    if (FreeFrame* f = freeFrames[c]) {
        // The whole room is opened again before the coroutine writes its new frame into it.
        unpoison(f, room);
        freeFrames[c] = f->next;
        return f;
    }
    // The full room is allocated, not just the requested size, because a later frame of the same
    // class may be larger than this one.
    return ::operator new(room);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    // The class must come out as it did in operator new, or a frame would join a list whose rooms
    // have another size.
    const std::size_t c = frameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = freeFrames[c];
    freeFrames[c] = f;
    // The link stays readable: the leak checker follows it to the frames kept.
    poison(reinterpret_cast<char*>(f) + sizeof(FreeFrame), c * kFrameStep - sizeof(FreeFrame));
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
    // The target is an absolute time: a 2 second wait begun at time 10 ends once scaled time
    // reaches 12.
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
    // The frame field holds a fixed step count for this kind, so it must be compared with
    // fixedStepCount() and not with frameCount().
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
    // WaitWhile becomes an Until wait with the result negated, so both conditions share one wait
    // kind.
    s.until = [cond] { return !cond(); };
    return {*this, std::move(s)};
}
Awaiter Sequence::promise_type::await_transform(Sequence&& child) {
    WaitState s = timed(WaitKind::Child, 0);
    // The engine takes over the child's frame and returns the id to wait on. A promise without an
    // owner starts no child and leaves the id at 0.
    s.child = owner ? Engine::current().startSequence(*owner, std::move(child), {}) : 0;
    return {*this, std::move(s)};
}

}  // namespace engine
