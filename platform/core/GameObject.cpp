/*
 * Implements scene-object lookup, activation, component attachment and by-name messaging.
 * Creation, searches, activation changes and method calls go through the current Engine, while the
 * object keeps its own component list and flags. Searches pass the Engine a plain function plus a
 * pointer to the caller's string view, or filter its object list here. Messages run over copies of
 * the lists, because a called method may change the originals.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::current().createObject(std::move(name), parent);
}

namespace {
// "Root/Child" tests the object against "Child", then its parent against "Root", and accepts
// whatever lies above. With "/Root/Child" the remainder becomes empty after "Root", so that object
// must also have no parent.
bool matchesPath(GameObject* object, std::string_view path) {
    // Walk the path backwards from the object up to a root.
    Transform* t = object->transform();
    while (true) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject()->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        t = t->parent();
        if (path.empty()) return t == nullptr;  // "/Root/Child": must reach the root
    }
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    bool isPath = name.find('/') != std::string_view::npos;
    // The unary plus turns each captureless lambda into a function pointer, giving both branches
    // of the conditional one common type.
    return Engine::current().findObject(
        false,
        isPath ? +[](const GameObject& g, const void* n) {
            return matchesPath(const_cast<GameObject*>(&g), *static_cast<const std::string_view*>(n));
        }
               : +[](const GameObject& g, const void* n) {
                     return g.name() == *static_cast<const std::string_view*>(n);
                 },
        &name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Engine::current().findObject(
        false,
        [](const GameObject& g, const void* t) {
            return g.tag_ == *static_cast<const std::string_view*>(t);
        },
        &tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : Engine::current().allObjects(false))
        if (g->tag_ == tag) out.push_back(g);
    return out;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::current().objectActivationChanged(*this);
}

Component* GameObject::addComponent(const ClassInfo& cls) {
    return Engine::current().addComponent(*this, cls);
}

// An unregistered class name gives null. isA also accepts derived classes, so the first live match
// in attachment order wins.
Component* GameObject::getComponent(std::string_view className) const {
    const ClassInfo* cls = ClassInfo::find(className);
    if (!cls) return nullptr;
    for (const auto& c : components_)
        if (!c->destroyed() && c->classInfo().isA(*cls)) return c.get();
    return nullptr;
}

void GameObject::sendMessage(std::string_view method, const MethodArg& arg) {
    bool received = false;
    // The copied shared pointers keep each component alive through its call; destroyed() is
    // checked per step because an earlier receiver may have destroyed a later one.
    auto snapshot = components_;
    Engine& engine = Engine::current();
    for (auto& c : snapshot)
        if (!c->destroyed() && engine.callMethod(*c, method, arg)) received = true;
    if (!received)
        Log::Error("SendMessage " + std::string(method) + " has no receiver on '" + path() + "'");
}

void GameObject::broadcastMessage(std::string_view method, const MethodArg& arg) {
    if (!activeInHierarchy_) return;
    Engine& engine = Engine::current();
    auto snapshot = components_;
    for (auto& c : snapshot)
        if (!c->destroyed()) engine.callMethod(*c, method, arg);
    // Copied after this object's own components ran, so children they added are included.
    auto children = transform_->children();
    for (Transform* child : children) child->gameObject()->broadcastMessage(method, arg);
}

std::string GameObject::path() const {
    std::string out;
    writePath(out);
    return out;
}

// For Child under Root the length is 5 + 1 + 4 = 10: "Child" lands at 5, '/' at 4, "Root" at 0.
// Both walks must see the same parents and names, or `end` would miss 0.
void GameObject::writePath(std::string& out) const {
    // The names are laid from the end back, walking up the parents twice: once to measure.
    size_t length = name().size();
    for (Transform* t = transform_ ? transform_->parent() : nullptr; t; t = t->parent())
        length += 1 + t->gameObject()->name().size();
    out.resize(length);
    size_t end = length;
    auto lay = [&](const std::string& part) {
        end -= part.size();
        out.replace(end, part.size(), part);
    };
    lay(name());
    for (Transform* t = transform_ ? transform_->parent() : nullptr; t; t = t->parent()) {
        out[--end] = '/';
        lay(t->gameObject()->name());
    }
}

void GameObject::attachComponent(std::shared_ptr<Component> component) {
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    // Makes every KeptComponent look again, including one that had cached null for this object.
    ++detail::hierarchyChanges;
}

}  // namespace engine
