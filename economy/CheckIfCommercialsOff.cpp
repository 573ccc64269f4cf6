/*
 * Hides its own object at start when the stored "NoCommercial" is 1; other values leave it
 * showing.
 */
#include "economy/CheckIfCommercialsOff.h"

#include "platform/core/GameObject.h"
#include "platform/core/StoredSettings.h"

namespace economy {

void CheckIfCommercialsOff::Start() {
    if (engine::StoredSettings::GetInt("NoCommercial") == 1) gameObject()->setActive(false);
}

ENGINE_REGISTER(CheckIfCommercialsOff);

}  // namespace economy
