#pragma once
// The event demo ("Demo_Event"): space fires an EventArgsTest named "EventTest"; the handler
// logs the name in the event service's next tick.
#include "platform/core/Component.h"

namespace Tarnwell {

class GlobalEventArgs;

class EventTestMain : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<EventTestMain>& b);
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void EventTestMethod(engine::Object* sender, GlobalEventArgs& e);

  private:
    bool subscribed_ = false;
};

}  // namespace Tarnwell
