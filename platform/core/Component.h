#pragma once
// Component: a part attached to a GameObject. Behaviour: a component with an enabled
// flag and the lifecycle hooks game classes override (declare overrides public).
//
// Lifecycle (docs/engine.md has the whole contract):
// - Awake once, when the object is first active (at scene load after every object is
//   built; at once for Instantiate/AddComponent outside a load).
// - OnEnable each time the behaviour becomes enabled on an active object, OnDisable
//   each time it stops being so. Start once, before its first Update.
// - A disabled behaviour gets no Start/Update/FixedUpdate/LateUpdate; calls by name,
//   clip events and contacts still reach it; its sequences and invocations keep going.
// - Deactivating the object stops its sequences for good; invocations survive.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const ClassInfo& classInfo() const { return *classInfo_; }
    // The object's name and tag (components share them).
    const std::string& objectName() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    // The first live component of type T on this object (needs only this header).
    template <class T>
    T* getComponent() const {
        return static_cast<T*>(findComponent(
            [](const Component* c) { return As<T>(const_cast<Component*>(c)) != nullptr; }));
    }
    // `c` as a T, or null. Whether a class is a T is learned once per class, so a look-up
    // among an object's components casts only the component it finds.
    template <class T>
    static T* As(Component* c);
    Component* findComponent(bool (*test)(const Component*)) const;

    // Calls a method by name on every component of this object that has it.
    void sendMessage(std::string_view method, const MethodArg& arg = {}) const;

    // True while the component is enabled on an object active in the hierarchy.
    bool isLive() const { return live_; }
    bool isAwake() const { return awoken_; }

  protected:
    // For engine components (colliders, animators, renderers): called when the
    // component starts or stops taking part in its system.
    virtual void onBecameLive() {}
    virtual void onLostLive() {}
    // Components with their own enabled flag (Behaviour, Collider, Renderer...).
    bool enabledFlag() const { return enabled_; }
    void setEnabledFlag(bool enabled);

  private:
    friend class Engine;
    friend class GameObject;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    long long serial_ = 0;  // creation order
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    // Positions in the engine's tick lists, -1 when absent.
    int tickSlot_[4] = {-1, -1, -1, -1};
};

// A class that derives from another registered game class declares
// `using Base = Parent;` so calls by name find the parent's methods too.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }
    bool isActiveAndEnabled() const { return isLive(); }

    // Lifecycle hooks. The engine calls only the ones a class overrides.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    // Immediate-mode overlay: called once a frame after LateUpdate while live.
    virtual void OnGUI() {}

    // Timed sequences. `name` lets stopSequence(name) find it (a method started by
    // name through the registry carries the method's name).
    void startSequence(Sequence sequence, std::string name = {});
    void startSequence(std::string_view methodName);  // a registered Sequence method
    void stopSequence(std::string_view name);
    void stopAllSequences();
    int runningSequenceCount() const;

    // Delayed invocations of a registered method of this behaviour, in scaled time.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking() const;
    bool isInvoking(std::string_view method) const;
};

namespace detail {

template <class T, class Fn>
constexpr bool overrides(Fn fn) {
    using F = decltype(fn);
    (void)fn;
    if constexpr (std::is_same_v<F, void (Behaviour::*)()> ||
                  std::is_same_v<F, void (Behaviour::*)(Collider*)> ||
                  std::is_same_v<F, void (Behaviour::*)(const Collision&)>)
        return false;
    else
        return true;
}

template <class T>
void buildClassInfo(ClassInfo& info) {
    info.name = demangledShortName(typeid(T));
    info.qualifiedName = demangledName(typeid(T));
    info.type = &typeid(T);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        unsigned h = 0;
        if (overrides<T>(&T::Awake)) h |= HookAwake;
        if (overrides<T>(&T::OnEnable)) h |= HookOnEnable;
        if (overrides<T>(&T::Start)) h |= HookStart;
        if (overrides<T>(&T::Update)) h |= HookUpdate;
        if (overrides<T>(&T::FixedUpdate)) h |= HookFixedUpdate;
        if (overrides<T>(&T::LateUpdate)) h |= HookLateUpdate;
        if (overrides<T>(&T::OnDisable)) h |= HookOnDisable;
        if (overrides<T>(&T::OnDestroy)) h |= HookOnDestroy;
        if (overrides<T>(&T::OnTriggerEnter)) h |= HookTrigger | HookTriggerEnter;
        if (overrides<T>(&T::OnTriggerStay)) h |= HookTrigger | HookTriggerStay;
        if (overrides<T>(&T::OnTriggerExit)) h |= HookTrigger | HookTriggerExit;
        if (overrides<T>(&T::OnCollisionEnter)) h |= HookCollision;
        if (overrides<T>(&T::OnGUI)) h |= HookOnGUI;
        info.hooks = h;
    }
    if constexpr (HasBaseAlias<T>) {
        using B = typename T::Base;
        if constexpr (!std::is_same_v<B, T> && std::is_base_of_v<Component, B>) {
            const ClassInfo& base = ClassInfo::of<B>();
            info.base = &base;
            info.executionOrder = base.executionOrder;
        }
    }
    if constexpr (requires { T::ExecutionOrder; }) info.executionOrder = T::ExecutionOrder;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>)
        info.clone = [](const Component& c) {
            return std::static_pointer_cast<Component>(
                std::make_shared<T>(static_cast<const T&>(c)));
        };
    if constexpr (HasReflect<T>) {
        ClassBuilder<T> builder(info);
        T::Reflect(builder);
    }
}

}  // namespace detail

template <class T>
T* Component::As(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        const ClassInfo* info = c->classInfo_;
        if (!info) return dynamic_cast<T*>(c);
        static std::vector<signed char> known;  // by class index: 0 unknown, 1 a T, -1 not
        if (info->index >= known.size()) known.resize(info->index + 1, 0);
        signed char& k = known[info->index];
        if (k < 0) return nullptr;
        if (k > 0) {
            if constexpr (std::is_base_of_v<Component, T>)
                return static_cast<T*>(c);
            else
                return dynamic_cast<T*>(c);
        }
        T* t = dynamic_cast<T*>(c);
        k = t ? 1 : -1;
        return t;
    }
}

}  // namespace engine
