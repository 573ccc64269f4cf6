#pragma once
// A component of the creator scene that does nothing: its start and Check_Type_And_Load are
// empty (the creator saves every change in the handler that makes it).
#include "platform/core/Component.h"

namespace fighters {

class Save_Fighter : public engine::Behaviour {
  public:
    void Start() override;
    void Check_Type_And_Load();

    static void Reflect(engine::ClassBuilder<Save_Fighter>& c);
};

}  // namespace fighters
