/*
 * Carries one string through the event service, and takes its id from its type so that a
 * subscriber can name the event without an instance.
 */
#pragma once
// The event demo's argument: a name.
#include <string>

#include "framework/GlobalEventArgs.h"

namespace Tarnwell {

class EventArgsTest : public GlobalEventArgs {
  public:
    static int EventId() { return EventIdOf<EventArgsTest>(); }
    int Id() const override { return EventId(); }
    void Clear() override { m_Name.clear(); }
    void Fill(std::string name) { m_Name = std::move(name); }
    std::string m_Name;
};

}  // namespace Tarnwell
