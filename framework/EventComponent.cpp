/*
 * Passes the service's tick and shutdown on to the event pool; the frame times are not used.
 */
#include "framework/EventComponent.h"

namespace Tarnwell {

void EventComponent::OnUpdate(float, float) { m_EventPool->Update(); }

void EventComponent::Shutdown() { m_EventPool->Shutdown(); }

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::EventComponent);
