#pragma once
// A subscribed event handler: a member function of an object, or a free function, with an
// identity so the same handler can be found again to check or unsubscribe it. A handler
// whose object (an engine object) has been destroyed is never called.
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "platform/core/Object.h"

namespace Tarnwell {

template <class Args>
class BasicEventHandler {
  public:
    using Fn = void (*)(engine::Object* sender, Args& e);

    BasicEventHandler() = default;  // the null handler
    BasicEventHandler(std::nullptr_t) {}
    BasicEventHandler(Fn fn) : type_(typeid(void)) {
        if (!fn) return;
        call_ = fn;
        std::memcpy(key_.data(), &fn, sizeof fn);
    }
    template <class C>
    BasicEventHandler(C* target, void (C::*method)(engine::Object*, Args&)) : type_(typeid(C)) {
        static_assert(sizeof method <= sizeof(Key), "member function pointer too large");
        if (!target || !method) return;
        target_ = target;
        std::memcpy(key_.data(), &method, sizeof method);
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            engine::Handle<C> weak(target);
            call_ = [weak, method](engine::Object* sender, Args& e) {
                if (C* self = weak.get()) (self->*method)(sender, e);
            };
            alive_ = [weak] { return weak.get() != nullptr; };
        } else {
            call_ = [target, method](engine::Object* sender, Args& e) {
                (target->*method)(sender, e);
            };
        }
    }
    // Any callable, identified by `identity` (the same identity is the same handler).
    BasicEventHandler(const void* identity, std::function<void(engine::Object*, Args&)> fn)
        : type_(typeid(std::function<void(engine::Object*, Args&)>)) {
        if (!fn) return;
        target_ = identity;
        call_ = std::move(fn);
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    bool operator==(const BasicEventHandler& other) const {
        if (!call_ || !other.call_) return !call_ && !other.call_;
        return type_ == other.type_ && target_ == other.target_ && key_ == other.key_;
    }
    // False once the handler's object was destroyed.
    bool alive() const { return call_ && (!alive_ || alive_()); }
    void operator()(engine::Object* sender, Args& e) const { call_(sender, e); }

  private:
    using Key = std::array<unsigned char, 16>;
    std::function<void(engine::Object*, Args&)> call_;
    std::function<bool()> alive_;
    std::type_index type_ = typeid(void);
    const void* target_ = nullptr;
    Key key_{};
};

}  // namespace Tarnwell
