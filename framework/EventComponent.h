/*
 * Puts a single event pool behind a framework service, with each method forwarding to it. Senders
 * hand over ownership of the event object and choose between queued delivery through Fire and
 * immediate delivery through FireNow. Queued events depend on OnUpdate being driven.
 */
#pragma once
// The framework's event service (GameEntry::Event): one event pool, delivered in the
// service's tick.
#include <memory>

#include "framework/ComponentBase.h"
#include "framework/EventPool.h"
#include "framework/GlobalEventArgs.h"

namespace Tarnwell {

using EventHandler = BasicEventHandler<GlobalEventArgs>;

class EventComponent : public ComponentBase {
  public:
    using Base = ComponentBase;

    bool Check(int id, const EventHandler& handler) const { return m_EventPool->Check(id, handler); }
    void Subscribe(int id, const EventHandler& handler) { m_EventPool->Subscribe(id, handler); }
    void Unsubscribe(int id, const EventHandler& handler) {
        m_EventPool->Unsubscribe(id, handler);
    }
    // Delivered in the next tick.
    void Fire(engine::Object* sender, std::unique_ptr<GlobalEventArgs> e) {
        m_EventPool->Fire(sender, std::move(e));
    }
    // Delivered before this returns.
    void FireNow(engine::Object* sender, std::unique_ptr<GlobalEventArgs> e) {
        m_EventPool->FireNow(sender, std::move(e));
    }
    int EventCount() const { return m_EventPool->Count(); }
    int EventHandlerCount(int id) const { return m_EventPool->HandlerCount(id); }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

  private:
    // Created together with the component, so subscribing works before Awake or the first tick has
    // run.
    std::unique_ptr<EventPool<GlobalEventArgs>> m_EventPool =
        std::make_unique<EventPool<GlobalEventArgs>>();
};

}  // namespace Tarnwell
