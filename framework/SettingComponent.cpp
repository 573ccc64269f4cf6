/*
 * Awake builds the chain that setting calls run through: component, manager, then a
 * StoredSettingHelper on a child object. Start loads through that chain, so the helper has to be
 * installed before Start runs.
 */
#include "framework/SettingComponent.h"

#include "framework/StoredSettingHelper.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Tarnwell {

void SettingComponent::Awake() {
    m_SettingManager = std::make_unique<SettingManager>();
    engine::GameObject* holder = engine::GameObject::Create("Setting Helper");
    auto* helper = holder->addComponent<StoredSettingHelper>();
    holder->transform()->setParent(transform());
    holder->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    m_SettingManager->SetSettingHelper(helper);
}

void SettingComponent::Start() {
    if (!m_SettingManager->Load()) engine::Log::Error("Load settings failure.");
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::SettingComponent);
