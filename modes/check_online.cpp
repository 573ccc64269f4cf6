/*
 * Three early returns guard a single scene load, tested in the order stored setting, reachability
 * and active scene, so a non-zero setting skips the two later tests altogether.
 */
#include "modes/check_online.h"

#include "platform/device/Device.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"

namespace modes {

void check_online::Start() {
    if (engine::StoredSettings::GetInt("NoCommercial") != 0) return;
    if (engine::Device::internetReachability() != engine::NetworkReachability::NotReachable) return;
    if (engine::SceneManager::GetActiveScene().name == "MainMenu") return;
    engine::SceneManager::LoadScene("MainMenu");
}

void check_online::Reflect(engine::ClassBuilder<check_online>&) {}

ENGINE_REGISTER(check_online);

}  // namespace modes
