#pragma once
// Base of the framework's localised forms: when the form is created, every non-empty text
// under it (inactive ones included) is taken as a dictionary key and replaced by its string,
// with each "|" a line break. A form created before the dictionary is loaded (a start at a
// scene other than the first, where the scene wakes before the services start) translates
// before its first frame instead, once the dictionary is there.
#include "platform/core/Component.h"

namespace Tarnwell {

class UGuiForm : public engine::Behaviour {
  public:
    void Awake() override;
    void Start() override;
    virtual void UpdateAllText();

  private:
    bool pending_ = false;
};

}  // namespace Tarnwell
