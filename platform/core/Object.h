#pragma once
// Base of everything the engine owns by identity (game objects, components, assets),
// and Handle<T>, the weak reference game code keeps to them.
//
// Ownership: a scene (or the asset cache) owns its objects through shared pointers.
// Destroy marks an object destroyed at the end of the frame; from then on every
// handle to it compares equal to null, yet its data stays readable through existing
// handles until the owning scene unloads and frees it. After that a handle reads null
// and dereferencing it throws NullReferenceError (caught per callback), never UB.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
// Counts changes to which components objects have and where objects hang (a component
// added, anything destroyed, a parent set). Look-ups along the hierarchy that are cached
// (a collider's rigid body) are good while it stays the same.
inline unsigned long long hierarchyChanges = 0;
}  // namespace detail

class NullReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Object : public std::enable_shared_from_this<Object> {
  public:
    Object();
    explicit Object(std::string name);
    // Copies (for Instantiate) get a fresh identity and are never destroyed.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int instanceId() const { return id_; }
    // True once Destroy took effect (end of frame) or the owner unloaded it.
    bool destroyed() const { return destroyed_; }

    // Marks for destruction at the end of the frame (delay < 0) or after `delay` seconds
    // of scaled time. Components and game objects override what destruction means.
    static void Destroy(Object* object, float delay = -1.0f);

  protected:
    friend class Engine;
    friend class Scene;
    void markDestroyed() {
        destroyed_ = true;
        ++detail::hierarchyChanges;
    }

  private:
    std::string name_;
    int id_;
    bool destroyed_ = false;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object) {
        if (object) ref_ = static_cast<const Object*>(object)->weak_from_this();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : ref_(other.ref_), ptr_(other.ptr_) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const std::shared_ptr<U>& object)
        : Handle(object.get()) {}

    // Null when the object was destroyed or freed.
    T* get() const { return alive() && !ptr_->destroyed() ? ptr_ : nullptr; }
    // The object even if destroyed (its data stays readable); null once freed.
    T* raw() const { return alive() ? ptr_ : nullptr; }

    T* operator->() const {
        if (!alive()) throw NullReferenceError(ptr_ ? "object was freed" : "null reference");
        return ptr_;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Same object, or both null (a destroyed object equals null).
    template <class U>
    bool operator==(const Handle<U>& other) const {
        T* a = get();
        U* b = other.get();
        if (!a || !b) return !a && !b;
        return static_cast<const void*>(static_cast<const Object*>(a)) ==
               static_cast<const void*>(static_cast<const Object*>(b));
    }
    bool operator==(const T* other) const { return *this == Handle<T>(const_cast<T*>(other)); }

    // Checked downcast; null when the object is of another type.
    template <class U>
    Handle<U> as() const {
        Handle<U> out;
        if (T* p = raw()) {
            if (U* u = dynamic_cast<U*>(p)) {
                out.ref_ = ref_;
                out.ptr_ = u;
            }
        }
        return out;
    }

  private:
    template <class U>
    friend class Handle;
    bool alive() const { return ptr_ && !ref_.expired(); }
    std::weak_ptr<const Object> ref_;
    T* ptr_ = nullptr;
};

}  // namespace engine
