#pragma once
// Timed sequences: C++20 coroutines owned by the behaviour that starts them.
//
//   engine::Sequence Fighter::IeRecover() {
//       co_await engine::WaitForSeconds(2.0f);
//       ...
//   }
//   startSequence(IeRecover());
//
// Starting one runs it at once up to its first wait. Waits resume no earlier than the
// next frame. Scaled waits stand still at time scale 0. A sequence keeps running while
// its behaviour is disabled; it ends for good when the behaviour's object is
// deactivated or the behaviour is destroyed, or when it is stopped.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class WaitKind { None, ScaledTime, RealTime, NextFrame, FixedStep, Until, EndOfFrame, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double target = 0;            // time to reach, for the timed kinds
    long long frame = 0;          // frame the wait began in; resumes in a later frame
    std::function<bool()> until;  // resume once true (or once false for WaitWhile)
    int child = 0;                // id of the child sequence awaited
};

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Sequence {
  public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type& promise;
        WaitState state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(handle_type) noexcept { promise.wait = std::move(state); }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        bool finished = false;
        class Behaviour* owner = nullptr;  // set when the engine starts it

        Sequence get_return_object() { return Sequence(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from the room of finished ones of their size (a fight starts sequences
        // every few frames); a frame above 2 KB comes from the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(std::nullptr_t);  // co_await nullptr: next frame
        WaitAwaiter await_transform(WaitForFixedUpdate);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        // co_await another sequence: it starts at once on the same behaviour and this
        // one resumes after it has finished or was stopped.
        WaitAwaiter await_transform(Sequence&& child);
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }
    handle_type handle() const { return handle_; }
    handle_type release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Sequence(handle_type h) : handle_(h) {}
    handle_type handle_;
};

}  // namespace engine
