#pragma once
// An arena trigger: the first fighter trigger that enters catches fire and is knocked out
// ("KO" 10); it never reacts again.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace match {

class StartFireHim : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> ToFireGO;
    std::vector<engine::Handle<engine::GameObject>> FireGO;
    engine::Vector3 LocalFirePos;
    bool Fired = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    static void Reflect(engine::ClassBuilder<StartFireHim>& c);
};

}  // namespace match
