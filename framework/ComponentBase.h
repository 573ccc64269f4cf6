#pragma once
// Base of every framework service. GameEntry registers the services it finds under the
// root object "Game Framework" and drives them: OnUpdate once a frame, Shutdown once when
// the root goes away. A service never registers itself.
#include "platform/core/Component.h"

namespace Tarnwell {

class ComponentBase : public engine::Behaviour {
  public:
    // The creation hook: runs when the service's object is created (scene load or AddComponent).
    void Awake() override {}
    // `elapseSeconds` is the frame time in scaled game time, `realElapseSeconds` unscaled.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void Shutdown() {}
};

}  // namespace Tarnwell
