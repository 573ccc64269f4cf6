#pragma once
// The advert demo ("Demo_Ad"): key shortcuts that call the advert service. The object survives
// scene loads, so the keys keep working in every scene opened afterwards.
#include "platform/core/Component.h"

namespace Tarnwell {

class Demo_Ad : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<Demo_Ad>& b);
    void Start() override;
    void Update() override;
};

}  // namespace Tarnwell
