#pragma once
// The framework's entry: a component on the root object "Game Framework". When the root is
// created it finds the services under it (first of a class wins) and keeps them in a static
// registry and six shortcuts; it ticks them every frame in registration order, shuts them
// down when the root goes away and keeps the root alive across scene loads.
//
// Shortcuts are weak: once a service is destroyed its shortcut reads null. A service that
// throws in its tick or its shutdown is logged and the others still run.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/ComponentBase.h"
#include "framework/GameFrameworkException.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tarnwell {

class BaseComponent;
class EventComponent;
class LocalizationComponent;
class SettingComponent;
// Services of later parts of the framework; their shortcuts fill once they exist.
class AdComponent;
class AntiaddictionComponent;

class GameEntry : public engine::Behaviour {
  public:
    // The root object's name, which the host SDK and the advert service look for.
    static constexpr const char* kRootName = "Game Framework";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- registry ----------------------------------------------------------
    // Adds the service under its short class name unless that name is taken; a second
    // service of a class is logged and ignored.
    static void RegisterComponent(ComponentBase* component);
    // The registered service under the short name of `type`, or null.
    static ComponentBase* GetGfComponent(const std::type_info& type);
    static ComponentBase* GetGfComponent(std::string_view shortName);
    // The registered T; else the first T under the root (root first, then its active
    // descendants depth-first), registered when found; else null. A registered service of
    // another class under T's short name throws GameFrameworkException.
    template <class T>
    static T* GetGfComponent();
    // The first T under the root, without asking the registry; a ComponentBase found is
    // registered. None: logs "Component {0} is null." and gives null.
    template <class T>
    static T* GetCustomComponent();
    // Registered services in registration order (destroyed ones left out).
    static std::vector<ComponentBase*> Components();
    static int ComponentCount();

    // --- shortcuts ------------------------------------------------------------
    static BaseComponent* Base();
    static void SetBase(BaseComponent* value);
    static EventComponent* Event();
    static void SetEvent(EventComponent* value);
    static LocalizationComponent* Localization();
    static void SetLocalization(LocalizationComponent* value);
    static SettingComponent* Setting();
    static void SetSetting(SettingComponent* value);
    // The advert and verification services (instantiated where their headers are included).
    template <class T = AdComponent>
    static T* Ad() {
        return static_cast<T*>(shortcut(kAd));
    }
    static void SetAd(ComponentBase* value) { setShortcut(kAd, value); }
    template <class T = AntiaddictionComponent>
    static T* Antiaddiction() {
        return static_cast<T*>(shortcut(kAntiaddiction));
    }
    static void SetAntiaddiction(ComponentBase* value) { setShortcut(kAntiaddiction, value); }
    // The advert service as a plain service (for calls by name before its class exists).
    static ComponentBase* AdService() { return shortcut(kAd); }
    static ComponentBase* AntiaddictionService() { return shortcut(kAntiaddiction); }

    // The root object; null before a root was created and after it was destroyed.
    static engine::GameObject* TarnwellGo();

  private:
    // Shortcut slots, in the order Awake fills them (also the registry's order).
    enum Slot { kBase, kAntiaddiction, kEvent, kAd, kLocalization, kSetting, kSlotCount };
    static ComponentBase* shortcut(Slot slot);
    static void setShortcut(Slot slot, ComponentBase* value);
    static ComponentBase* findUnderRoot(const engine::ClassInfo& cls);
    static ComponentBase* getOrFind(const engine::ClassInfo& cls);
    static ComponentBase* getOrFind(std::string_view className);
    static engine::Component* searchUnderRoot(bool (*test)(const engine::Component*));
    [[noreturn]] static void invalidCast(const ComponentBase& found, const std::type_info& want);
};

template <class T>
T* GameEntry::GetGfComponent() {
    const engine::ClassInfo& cls = engine::ClassInfo::of<T>();
    if (ComponentBase* known = GetGfComponent(cls.name)) {
        T* typed = dynamic_cast<T*>(known);
        if (!typed) invalidCast(*known, typeid(T));
        return typed;
    }
    engine::Component* found = searchUnderRoot(
        [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    if (!found) return nullptr;
    if (auto* service = dynamic_cast<ComponentBase*>(found)) RegisterComponent(service);
    return dynamic_cast<T*>(found);
}

void logMissingCustomComponent(std::string_view shortName);

template <class T>
T* GameEntry::GetCustomComponent() {
    engine::Component* found = searchUnderRoot(
        [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    if (!found) {
        logMissingCustomComponent(engine::ClassInfo::of<T>().name);
        return nullptr;
    }
    if (auto* service = dynamic_cast<ComponentBase*>(found)) RegisterComponent(service);
    return dynamic_cast<T*>(found);
}

}  // namespace Tarnwell
