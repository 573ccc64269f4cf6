#pragma once
// Arguments of framework events. Each concrete class has a static id, fixed for one run
// (from its class identity); only ids of the same run are ever compared.
#include <typeindex>
#include <typeinfo>

#include "framework/ReferencePool.h"

namespace Tarnwell {

// The plain base of every event argument.
class EventArgs {
  public:
    virtual ~EventArgs() = default;
};

class GlobalEventArgs : public EventArgs, public IReference {
  public:
    virtual int Id() const = 0;
};

// The run's event id of an argument class.
template <class T>
int EventIdOf() {
    static const int id = static_cast<int>(std::type_index(typeid(T)).hash_code());
    return id;
}

}  // namespace Tarnwell
