#include "framework/GameFramework.h"

#include "framework/AdComponent.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/GameEntry.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "framework/VerificationCanvases.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Tarnwell::GameFramework {

namespace {
engine::GameObject* child(const char* name, engine::GameObject* root) {
    return engine::GameObject::Create(name, root->transform());
}
}  // namespace

engine::GameObject* BuildRoot(bool withGate) {
    engine::GameObject* root = engine::GameObject::Create(GameEntry::kRootName);
    child("Base", root)->addComponent<BaseComponent>();
    // The real-name gate: off (and the game loads at once) without configured services.
    if (withGate) VerificationCanvases::BuildGate(root);
    child("Event", root)->addComponent<EventComponent>();
    // Started by the localisation before the first frame; its receiver joins the root.
    child("Ad", root)->addComponent<AdComponent>();
    // The player's language choice is kept between runs.
    child("Localization", root)->addComponent<LocalizationComponent>()->m_SaveLanguage = true;
    child("Setting", root)->addComponent<SettingComponent>();
    // Last, so that outside a scene load (where components wake as they are added) every
    // service is in place when GameEntry looks for them. In a load it still wakes first,
    // being on the root.
    root->addComponent<GameEntry>();
    return root;
}

engine::GameObject* EnsureRoot() {
    if (engine::GameObject* root = GameEntry::TarnwellGo()) return root;
    engine::GameObject* root = BuildRoot(false);
    engine::DontDestroyOnLoad(root);
    return root;
}

}  // namespace Tarnwell::GameFramework
