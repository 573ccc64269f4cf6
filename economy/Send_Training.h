#pragma once
// An upgrade button of the attribute screen: forwards a press to the upgrade of the attribute
// named by To_Add_Attribut ("Health", "Power", "Stamina", "Speed" or "Defence"); any other
// name does nothing.
#include <string>

#include "platform/core/Component.h"

namespace economy {

class Abillity_Script;

class Send_Training : public engine::Behaviour {
  public:
    engine::Handle<Abillity_Script> trainingScript;
    std::string To_Add_Attribut;

    void Add_training_P();

    static void Reflect(engine::ClassBuilder<Send_Training>& c);
};

}  // namespace economy
