/*
 * Answers questions about a component through the GameObject that owns it and hands timed work to
 * the engine. A component that has no owner yet gives null, false or an empty string instead of
 * failing. A change of the enabled flag is stored here and then reported to the engine, which
 * decides whether hooks run. Sequences and delayed invocations live in the engine's lists, keyed
 * by the behaviour passed along.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"

namespace engine {

// The owner, serial, tick slots and lifecycle flags keep their defaults, so a copy starts
// detached, not awake and unlisted until Engine::instantiate sets it up.
Component::Component(const Component& other)
    : Object(other), classInfo_(other.classInfo_), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

Component* Component::findComponent(bool (*test)(const Component*)) const {
    if (!gameObject_) return nullptr;
    for (const auto& c : gameObject_->components())
        if (!c->destroyed() && test(c.get())) return c.get();
    return nullptr;
}

const std::string& Component::objectName() const {
    // The result is a reference, so the fallback has to outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::compareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->compareTag(tag);
}

void Component::sendMessage(std::string_view method, const MethodArg& arg) const {
    if (gameObject_) gameObject_->sendMessage(method, arg);
}

void Component::setEnabledFlag(bool enabled) {
    // Setting the same value again must not report a change.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Engine* e = Engine::currentOrNull()) e->componentEnabledChanged(*this);
}

void Behaviour::startSequence(Sequence sequence, std::string name) {
    Engine::current().startSequence(*this, std::move(sequence), std::move(name));
}

void Behaviour::startSequence(std::string_view methodName) {
    const MethodInfo* m = classInfo().findMethod(methodName);
    if (!m) {
        Log::Error("Coroutine '" + std::string(methodName) +
                   "' couldn't be started: " + classInfo().name + " has no such method");
        return;
    }
    // The method runs with an empty argument, under the registered name as the label for failures.
    Engine::current().guarded(this, m->name.c_str(), [&] { m->call(*this, {}); });
}

void Behaviour::stopSequence(std::string_view name) { Engine::current().stopSequence(*this, name); }
void Behaviour::stopAllSequences() { Engine::current().stopAllSequences(*this); }
int Behaviour::runningSequenceCount() const {
    return Engine::current().runningSequenceCount(*this);
}

void Behaviour::invoke(std::string_view method, float delay) {
    Engine::current().invoke(*this, method, delay, -1.0f);
}
void Behaviour::invokeRepeating(std::string_view method, float delay, float rate) {
    Engine::current().invoke(*this, method, delay, rate);
}
void Behaviour::cancelInvoke() { Engine::current().cancelInvoke(*this, {}); }
void Behaviour::cancelInvoke(std::string_view method) {
    // The engine reads an empty name as every method, so an empty name from a caller is dropped
    // here.
    if (!method.empty()) Engine::current().cancelInvoke(*this, method);
}
bool Behaviour::isInvoking() const { return Engine::current().isInvoking(*this, {}); }
bool Behaviour::isInvoking(std::string_view method) const {
    return !method.empty() && Engine::current().isInvoking(*this, method);
}

}  // namespace engine
