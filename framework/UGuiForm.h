#pragma once
// Base of the framework's localised forms: when the form is created, every non-empty text
// under it (inactive ones included) is taken as a dictionary key and replaced by its string,
// with each "|" a line break.
#include "platform/core/Component.h"

namespace Tarnwell {

class UGuiForm : public engine::Behaviour {
  public:
    void Awake() override;
    void Start() override {}
    virtual void UpdateAllText();
};

}  // namespace Tarnwell
