/*
 * Routes one button press to the matching upgrade method on the attribute screen, chosen by
 * comparing To_Add_Attribut with five fixed names.
 */
#include "economy/Send_Training.h"

#include "economy/Abillity_Script.h"
#include "platform/core/Fields.h"

namespace economy {

void Send_Training::Add_training_P() {
    Abillity_Script* screen = trainingScript.get();
    if (!screen) return;
    // The comparisons are exact and case-sensitive, so at most one branch runs. "Defence" is the
    // spelling to match, although the method it calls is spelled Defense.
    if (To_Add_Attribut == "Health") screen->ADD_Abillity_Points_Health();
    if (To_Add_Attribut == "Power") screen->ADD_Abillity_Points_Power();
    if (To_Add_Attribut == "Stamina") screen->ADD_Abillity_Points_Stamina();
    if (To_Add_Attribut == "Speed") screen->ADD_Abillity_Points_Speed();
    if (To_Add_Attribut == "Defence") screen->ADD_Abillity_Points_Defense();
}

void Send_Training::Reflect(engine::ClassBuilder<Send_Training>& c) {
    c.method("Add_training_P", &Send_Training::Add_training_P);
    c.field("trainingScript", &Send_Training::trainingScript)
        .field("To_Add_Attribut", &Send_Training::To_Add_Attribut);
}

ENGINE_REGISTER(Send_Training);

}  // namespace economy
