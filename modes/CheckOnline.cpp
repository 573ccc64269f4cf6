/*
 * Switches menu objects by the device's reported connection. Start and ApplicationPause both run
 * the same check, which keeps no state between calls.
 */
#include "modes/CheckOnline.h"

#include "modes/LoadLevel.h"
#include "platform/device/Device.h"
#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"

namespace modes {

void CheckOnline::Start() { check(); }

void CheckOnline::ApplicationPause() { check(); }

void CheckOnline::check() {
    // A non-zero value leaves before anything is touched, so the objects keep the state the scene
    // gave them.
    if (engine::StoredSettings::GetInt("NoCommercial") != 0) return;
    // Whatever answer is not NotReachable counts as online.
    const bool online =
        engine::Device::internetReachability() != engine::NetworkReachability::NotReachable;
    for (const auto& go : OfflineGO)
        if (go) go->setActive(!online);
    if (!online && NoInternetBorderGO) NoInternetBorderGO->setActive(true);
}

void CheckOnline::Reflect(engine::ClassBuilder<CheckOnline>& c) {
    c.method("ApplicationPause", &CheckOnline::ApplicationPause);
    c.field("OfflineGO", &CheckOnline::OfflineGO)
        .field("NoInternetBorderGO", &CheckOnline::NoInternetBorderGO)
        .field("LoadLevelGO", &CheckOnline::LoadLevelGO)
        .field("loadlevelscript", &CheckOnline::loadlevelscript);
}

ENGINE_REGISTER(CheckOnline);

}  // namespace modes
