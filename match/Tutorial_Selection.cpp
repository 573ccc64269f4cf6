/*
 * Writes the button's number into the stored settings just as it comes, so the choice outlasts
 * this component and can be read after a scene change.
 */
#include "match/Tutorial_Selection.h"

#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"

namespace match {

void Tutorial_Selection::TutorialSelection(int TutorialInt) {
    engine::StoredSettings::SetInt("TutorialChoosen", TutorialInt);
}

void Tutorial_Selection::Reflect(engine::ClassBuilder<Tutorial_Selection>& c) {
    c.method("TutorialSelection", &Tutorial_Selection::TutorialSelection);
}

ENGINE_REGISTER(Tutorial_Selection);

}  // namespace match
