/*
 * Runs one event round trip through the shared event service. Start subscribes a handler to one
 * event id, Update queues pooled arguments for that id, and the service's later tick hands them
 * back to the handler; OnDestroy undoes the subscription.
 */
#include "framework/EventTestMain.h"

#include "framework/EventArgsTest.h"
#include "framework/EventComponent.h"
#include "framework/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/ui/Input.h"

namespace Tarnwell {

void EventTestMain::Reflect(engine::ClassBuilder<EventTestMain>&) {}

void EventTestMain::Start() {
    if (EventComponent* ev = GameEntry::Event()) {
        ev->Subscribe(EventArgsTest::EventId(), EventHandler(this, &EventTestMain::EventTestMethod));
        subscribed_ = true;
    }
}

// A destroyed demo leaves the event service; its handler is never called again.
void EventTestMain::OnDestroy() {
    if (!subscribed_) return;
    // The service is looked up again because it may already be gone here. A handler rebuilt from
    // the same object and method compares equal to the subscribed one, so no copy is kept.
    if (EventComponent* ev = GameEntry::Event())
        ev->Unsubscribe(EventArgsTest::EventId(),
                        EventHandler(this, &EventTestMain::EventTestMethod));
    subscribed_ = false;
}

void EventTestMain::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    EventComponent* ev = GameEntry::Event();
    if (!ev) return;
    auto args = ReferencePool::Acquire<EventArgsTest>();
    args->m_Name = "EventTest";
    ev->Fire(this, std::move(args));
}

void EventTestMain::EventTestMethod(engine::Object*, GlobalEventArgs& e) {
    // Handlers receive the base argument type, so the concrete one is recovered by a checked cast.
    if (auto* args = dynamic_cast<EventArgsTest*>(&e))
        engine::Log::Info(args->m_Name);
    else
        engine::Log::Info("Args is null");
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::EventTestMain);
