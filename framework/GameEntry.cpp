/*
 * Holds one process-wide state of named services, indexed shortcuts and the root object, and
 * drives the services from a single component's lifecycle. Awake records the root, then resolves
 * each slot through the registry or a search of the tree, and what is found gets registered.
 * Update and OnDestroy walk that registry, while the static getters read the same state without
 * needing an instance. Lookups that search the tree give null until Awake has set the root.
 */
#include "framework/GameEntry.h"

#include <utility>

#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Tarnwell {

namespace {

struct Entry {
    std::string name;
    engine::Handle<ComponentBase> component;
};

struct State {
    std::vector<Entry> components;  // registration order; first of a name wins
    // Indexed by GameEntry::Slot, so the size must equal kSlotCount.
    engine::Handle<ComponentBase> shortcuts[6];
    engine::Handle<engine::GameObject> root;
};

// A function-local static is built on first use, so static calls don't depend on the
// initialisation order of other source files.
State& state() {
    static State s;
    return s;
}

// Registry, shortcuts and root are replaced together, so none of them can outlast the others
// across a reset.
const engine::StaticReset reset("Tarnwell::GameEntry", [] { state() = State{}; });

// Shortcut names in fill order: the class each one holds.
constexpr const char* kSlotClass[] = {"BaseComponent",        "AntiaddictionComponent",
                                      "EventComponent",       "AdComponent",
                                      "LocalizationComponent", "SettingComponent"};
// Runs parallel to kSlotClass: slot 2 is "EventComponent" there and "Event" here. A new service
// needs the enum, both arrays and the shortcut array changed alike.
constexpr const char* kSlotName[] = {"Base", "Antiaddiction", "Event",
                                     "Ad",   "Localization",  "Setting"};

// Pre-order search: an object's own components are tested before its children, and the first match
// ends it. An inactive child is skipped with its whole subtree, but the root is searched even when
// inactive.
engine::Component* depthFirst(engine::GameObject& object, bool root,
                              bool (*test)(const engine::Component*)) {
    if (!root && !object.activeInHierarchy()) return nullptr;
    for (const auto& c : object.components())
        if (!c->destroyed() && test(c.get())) return c.get();
    for (engine::Transform* child : object.transform()->children())
        if (engine::Component* found = depthFirst(*child->gameObject(), false, test)) return found;
    return nullptr;
}

}  // namespace

void logMissingCustomComponent(std::string_view shortName) {
    engine::Log::Error("Component " + std::string(shortName) + " is null.");
}

// --- lifecycle ------------------------------------------------------------------

void GameEntry::Awake() {
    // Must come before the loop, since getOrFind searches under this handle.
    state().root = gameObject();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A service found here is registered at once, so slot order becomes tick order, except
        // that a service registered earlier keeps its place.
        ComponentBase* service = getOrFind(kSlotClass[slot]);
        state().shortcuts[slot] = service;
        if (!service)
            engine::Log::Warning(std::string("GameEntry: no ") + kSlotClass[slot] + " under \"" +
                                 kRootName + "\"; GameEntry." + kSlotName[slot] +
                                 " stays empty.");
    }
    // A second service of a registered class is never ticked or shut down: say so.
    std::vector<engine::GameObject*> stack{gameObject()};
    // Children are pushed in reverse so that they pop in order: for A, B, C the stack receives C,
    // B, A and A is visited first. Unlike depthFirst, this walk also enters inactive objects.
    // Registering the service that already holds the name does nothing; a different one under that
    // name draws the warning.
    while (!stack.empty()) {
        engine::GameObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components())
            if (auto* service = dynamic_cast<ComponentBase*>(c.get()))
                if (GetGfComponent(service->classInfo().name)) RegisterComponent(service);
        auto children = o->transform()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
}

void GameEntry::Start() {
    engine::DontDestroyOnLoad(gameObject());
    transform()->setAsLastSibling();
}

void GameEntry::Update() {
    float elapse = engine::Time::deltaTime();
    float real = engine::Time::unscaledDeltaTime();
    // A copy: a service may register another one while it ticks.
    std::vector<Entry> entries = state().components;
    // A service registered during this loop gets its first tick in the next frame.
    for (const Entry& e : entries) {
        ComponentBase* service = e.component.get();
        // The entry of a destroyed service stays in the list and is passed over here.
        if (!service) continue;
        try {
            service->OnUpdate(elapse, real);
        } catch (const std::exception& ex) {
            engine::Log::Error("GameEntry: " + e.name + ".OnUpdate failed: " + ex.what());
        } catch (...) {
            engine::Log::Error("GameEntry: " + e.name + ".OnUpdate failed");
        }
    }
}

void GameEntry::OnDestroy() {
    // The registry is emptied before any Shutdown runs, so a service that looks up another by name
    // at that point finds nothing registered. The shortcuts are not cleared here.
    std::vector<Entry> entries = std::move(state().components);
    state().components.clear();
    for (const Entry& e : entries) {
        ComponentBase* service = e.component.raw();
        if (!service) continue;
        try {
            service->Shutdown();
        } catch (const std::exception& ex) {
            engine::Log::Error("GameEntry: " + e.name + ".Shutdown failed: " + ex.what());
        } catch (...) {
            engine::Log::Error("GameEntry: " + e.name + ".Shutdown failed");
        }
    }
}

// --- registry -------------------------------------------------------------------

void GameEntry::RegisterComponent(ComponentBase* component) {
    if (!component) return;
    // The key is the object's actual class, so a derived service is filed under its own name and
    // not its base's.
    const std::string& key = component->classInfo().name;
    for (Entry& e : state().components) {
        if (e.name != key) continue;
        // Registering the same component twice is harmless and silent.
        if (e.component.raw() != component)
            engine::Log::Warning("GameEntry: a second " + key + " on '" +
                                 component->gameObject()->path() +
                                 "' is ignored; the first one stays registered.");
        return;
    }
    state().components.push_back({key, component});
}

// The short name drops the namespace, so classes that differ only in namespace share one entry;
// the typed lookup checks for that with a cast.
ComponentBase* GameEntry::GetGfComponent(const std::type_info& type) {
    return GetGfComponent(engine::demangledShortName(type));
}

ComponentBase* GameEntry::GetGfComponent(std::string_view shortName) {
    // The first entry of that name decides, and if its service was destroyed the result is null.
    for (const Entry& e : state().components)
        if (e.name == shortName) return e.component.get();
    return nullptr;
}

std::vector<ComponentBase*> GameEntry::Components() {
    std::vector<ComponentBase*> out;
    for (const Entry& e : state().components)
        if (ComponentBase* c = e.component.get()) out.push_back(c);
    return out;
}

// Counts entries, including those of destroyed services, so it can exceed the size of
// Components().
int GameEntry::ComponentCount() { return static_cast<int>(state().components.size()); }

engine::Component* GameEntry::searchUnderRoot(bool (*test)(const engine::Component*)) {
    engine::GameObject* root = state().root.get();
    if (!root) return nullptr;
    return depthFirst(*root, true, test);
}

// A registered service is returned without a search, wherever it sits in the scene. Otherwise the
// class must be known to the engine and the root must exist, or the result is null.
ComponentBase* GameEntry::getOrFind(std::string_view className) {
    if (ComponentBase* known = GetGfComponent(className)) return known;
    const engine::ClassInfo* cls = engine::ClassInfo::find(className);
    if (!cls) return nullptr;  // that service is not part of this build
    engine::GameObject* root = state().root.get();
    if (!root) return nullptr;
    // The same search as GetGfComponent<T>, by the engine's class registry.
    struct Walk {
        const engine::ClassInfo& cls;
        ComponentBase* visit(engine::GameObject& o, bool isRoot) {
            if (!isRoot && !o.activeInHierarchy()) return nullptr;
            // isA also accepts derived classes: a subclass of EventComponent can fill the event
            // slot, though it is registered under its own name.
            for (const auto& c : o.components())
                if (!c->destroyed() && c->classInfo().isA(cls))
                    if (auto* s = dynamic_cast<ComponentBase*>(c.get())) return s;
            for (engine::Transform* child : o.transform()->children())
                if (ComponentBase* s = visit(*child->gameObject(), false)) return s;
            return nullptr;
        }
    } walk{*cls};
    ComponentBase* found = walk.visit(*root, true);
    if (found) RegisterComponent(found);
    return found;
}

// Reached when the service registered under T's short name is not a T. The message gives full
// names because the short ones may be identical.
void GameEntry::invalidCast(const ComponentBase& found, const std::type_info& want) {
    throw GameFrameworkException("Specified cast is not valid: the registered " +
                                 found.classInfo().qualifiedName + " is not a " +
                                 engine::demangledName(want) + ".");
}

// --- shortcuts ------------------------------------------------------------------

ComponentBase* GameEntry::shortcut(Slot slot) { return state().shortcuts[slot].get(); }
// Changes the slot alone: a service set this way is not ticked or shut down unless it is also
// registered. Null empties the slot.
void GameEntry::setShortcut(Slot slot, ComponentBase* value) { state().shortcuts[slot] = value; }

// The cast is unchecked and relies on the slot holding the right class, which the typed setter
// ensures here; an empty slot stays null. The getters below work the same way.
BaseComponent* GameEntry::Base() { return static_cast<BaseComponent*>(shortcut(kBase)); }
void GameEntry::SetBase(BaseComponent* value) { setShortcut(kBase, value); }
EventComponent* GameEntry::Event() { return static_cast<EventComponent*>(shortcut(kEvent)); }
void GameEntry::SetEvent(EventComponent* value) { setShortcut(kEvent, value); }
LocalizationComponent* GameEntry::Localization() {
    return static_cast<LocalizationComponent*>(shortcut(kLocalization));
}
void GameEntry::SetLocalization(LocalizationComponent* value) {
    setShortcut(kLocalization, value);
}
SettingComponent* GameEntry::Setting() {
    return static_cast<SettingComponent*>(shortcut(kSetting));
}
void GameEntry::SetSetting(SettingComponent* value) { setShortcut(kSetting, value); }

// OnDestroy doesn't clear this handle; it reads null once the root object is destroyed.
engine::GameObject* GameEntry::TarnwellGo() { return state().root.get(); }

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::GameEntry);
