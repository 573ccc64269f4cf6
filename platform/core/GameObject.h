#pragma once
// GameObject: a named, tagged node of a scene with a Transform and ordered components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class Scene;
class Transform;
struct Vector3;
struct Quaternion;

class GameObject : public Object {
  public:
    // Creates an object in the scene being built, else the active scene. Outside a
    // scene load its components wake at once as they are added.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    // Active objects only. A name with '/' is a path from a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation wakes components never woken (inside this call), enables, and
    // deactivation disables and ends the timed sequences of the whole subtree.
    void setActive(bool active);

    template <class T>
    T* addComponent();
    Component* addComponent(const ClassInfo& cls);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    Component* getComponent(std::string_view className) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Calls a method by name on every component of this object that has it; logs an
    // error when none has it.
    void sendMessage(std::string_view method, const MethodArg& arg = {});
    // The same, down the whole active subtree.
    void broadcastMessage(std::string_view method, const MethodArg& arg = {});

    // The dotted path from the root, for log lines ("Root/Child").
    std::string path() const;
    // The same written into `out` (its room reused).
    void writePath(std::string& out) const;

  private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    void attachComponent(std::shared_ptr<Component> component);
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* GameObject::addComponent() {
    return static_cast<T*>(addComponent(ClassInfo::of<T>()));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed())
            if (T* t = Component::As<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed())
            if (T* t = Component::As<T>(c.get())) out.push_back(t);
    return out;
}


}  // namespace engine

#include "platform/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* t =
                transform_->getChild(i)->gameObject()->getComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_->childCount(); ++i)
        for (T* t :
             transform_->getChild(i)->gameObject()->getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->getComponent<T>()) return c;
    return nullptr;
}

// An object's component of type T (what `getComponent<T>()` gives), kept for a script that
// asks every frame: looked up again only for another object or once a component was added or
// destroyed or a parent set anywhere (detail::hierarchyChanges).
template <class T>
class KeptComponent {
  public:
    T* on(const GameObject* object) {
        if (object != object_ || foundAt_ != detail::hierarchyChanges) {
            object_ = object;
            found_ = object ? object->getComponent<T>() : nullptr;
            foundAt_ = detail::hierarchyChanges;
        }
        return found_;
    }
    T* on(const Component* near) { return on(near ? near->gameObject() : nullptr); }

  private:
    const GameObject* object_ = nullptr;
    T* found_ = nullptr;
    unsigned long long foundAt_ = ~0ull;
};

}  // namespace engine
