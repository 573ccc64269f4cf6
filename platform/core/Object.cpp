/*
 * Numbers each constructed object from one counter starting at 1 and passes non-null destroy
 * requests to the current engine.
 */
#include "platform/core/Object.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
int nextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : id_(nextInstanceId()) {}
Object::Object(std::string name) : name_(std::move(name)), id_(nextInstanceId()) {}
// destroyed_ is not copied, so a copy of a destroyed object starts live.
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(other), name_(other.name_), id_(nextInstanceId()) {}
Object::~Object() = default;

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    Engine::current().destroy(object, delay);
}

}  // namespace engine
