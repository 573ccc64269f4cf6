/*
 * Keeps the lists of render components that a window walks, and implements the renderers' material
 * slots and blend-shape weights. Components add themselves to a per-engine roster when constructed
 * and leave it when destroyed; RenderState filters those rosters into typed lists on each call. A
 * renderer's slot holds a material and a flag telling whether it is the renderer's own; material()
 * and materials() copy a shared one the first time it is asked for.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>

#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"

namespace engine {

// ---------------------------------------------------------------------------
// Rosters

namespace detail {

// Both lists are purged, or live_ would keep a pointer to a destroyed component.
void ComponentRoster::remove(Component* c) {
    std::erase(items_, c);
    std::erase(live_, c);
}

void ComponentRoster::liveChanged() {
    live_.clear();
    for (Component* c : items_)
        if (c->isLive()) live_.push_back(c);
}

namespace {

struct RenderRosters {
    // Indexed by the RosterKind value; at() throws for a kind beyond these four.
    std::array<std::shared_ptr<ComponentRoster>, 4> kinds{
        std::make_shared<ComponentRoster>(), std::make_shared<ComponentRoster>(),
        std::make_shared<ComponentRoster>(), std::make_shared<ComponentRoster>()};
};

}  // namespace

// Hands out shared ownership, so a component that outlives the engine can still remove itself from
// a valid roster. Null when there is no current engine.
std::shared_ptr<ComponentRoster> renderRoster(RosterKind kind) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    return engine->service<RenderRosters>().kinds.at(static_cast<size_t>(kind));
}

const ComponentRoster* peekRenderRoster(RosterKind kind) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    return engine->service<RenderRosters>().kinds.at(static_cast<size_t>(kind)).get();
}

// An object without a scene still counts as listable; a destroyed or detached component, or one in
// an asset store scene, is left out.
bool listable(const Component& c) {
    if (c.destroyed() || !c.gameObject()) return false;
    Scene* scene = c.gameObject()->scene();
    return !(scene && scene->isAssetStore());
}

}  // namespace detail

namespace {

// The cast is unchecked, so T must be the class that registers under kind. Inactive components are
// included; callers filter them, as Light::allLights does.
template <class T>
std::vector<T*> listed(detail::RosterKind kind) {
    std::vector<T*> out;
    const detail::ComponentRoster* roster = detail::peekRenderRoster(kind);
    if (!roster) return out;
    for (Component* c : roster->items())
        if (detail::listable(*c)) out.push_back(static_cast<T*>(c));
    return out;
}

}  // namespace

std::vector<Renderer*> RenderState::renderers() {
    return listed<Renderer>(detail::RosterKind::Renderer);
}
std::vector<Camera*> RenderState::cameras() { return listed<Camera>(detail::RosterKind::Camera); }
std::vector<Light*> RenderState::lights() { return listed<Light>(detail::RosterKind::Light); }
std::vector<ParticleSystem*> RenderState::particleSystems() {
    return listed<ParticleSystem>(detail::RosterKind::ParticleSystem);
}

// ---------------------------------------------------------------------------
// Renderer

Renderer::Renderer() : roster_(detail::renderRoster(detail::RosterKind::Renderer)) {
    if (roster_) roster_->add(this);
}

Renderer::Renderer(const Renderer& other)
    : Component(other), roster_(detail::renderRoster(detail::RosterKind::Renderer)) {
    // The clone shows the same materials, shared until it reads its own.
    slots_.reserve(other.slots_.size());
    // own is false even where the source's is true, so the source's edits to its own material show
    // on the clone until the clone makes a copy.
    for (const Slot& s : other.slots_) slots_.push_back({s.material, false});
    if (roster_) roster_->add(this);
}

Renderer::~Renderer() {
    if (roster_) roster_->remove(this);
}

Material* Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front().material.get();
}

void Renderer::setSharedMaterial(Material* material) {
    if (slots_.empty())
        slots_.push_back({detail::sharedOf(material), false});
    else
        slots_.front() = {detail::sharedOf(material), false};
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (const Slot& s : slots_) out.push_back(s.material.get());
    return out;
}

void Renderer::setSharedMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    for (Material* m : materials) slots_.push_back({detail::sharedOf(m), false});
}

// Copies on first use: a shared "Skin" becomes a private "Skin (Instance)", and later calls return
// that same copy. sharedMaterial() then returns the copy too, since the slot holds one pointer. A
// slot without a material gives null.
Material* Renderer::ownAt(size_t index) {
    Slot& slot = slots_.at(index);
    if (!slot.own && slot.material) {
        auto copy = std::make_shared<Material>(*slot.material);
        copy->setName(slot.material->name() + " (Instance)");
        slot.material = std::move(copy);
    }
    slot.own = true;
    return slot.material.get();
}

Material* Renderer::material() { return slots_.empty() ? nullptr : ownAt(0); }

// The given material counts as already owned, so material() returns it without a copy, even if
// another renderer uses it too.
void Renderer::setMaterial(Material* material) {
    if (slots_.empty())
        slots_.push_back({detail::sharedOf(material), true});
    else
        slots_.front() = {detail::sharedOf(material), true};
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) out.push_back(ownAt(i));
    return out;
}

void Renderer::setMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    for (Material* m : materials) slots_.push_back({detail::sharedOf(m), true});
}

// ---------------------------------------------------------------------------
// SkinnedMeshRenderer

void SkinnedMeshRenderer::setSharedMesh(Mesh* mesh) {
    // Setting the same mesh again keeps the weights; another mesh starts with all of them at 0.
    if (mesh == mesh_.get()) return;
    mesh_ = detail::sharedOf(mesh);
    weights_.assign(mesh_ ? static_cast<size_t>(mesh_->blendShapeCount()) : 0u, 0.0f);
}

bool SkinnedMeshRenderer::checkIndex(int index, const char* operation) const {
    // The mesh decides the range, not weights_; without a mesh every index fails.
    int count = mesh_ ? mesh_->blendShapeCount() : 0;
    if (index >= 0 && index < count) return true;
    std::string where = gameObject() ? gameObject()->path() : std::string("(no object)");
    Log::Error("Array index (" + std::to_string(index) + ") is out of range (" + operation +
               " on \"" + where + "\": mesh " +
               (mesh_ ? "\"" + mesh_->name() + "\" has " + std::to_string(count) + " blend shapes"
                      : std::string("missing")) +
               ")");
    return false;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!checkIndex(index, "SetBlendShapeWeight")) return;
    auto i = static_cast<size_t>(index);
    // The mesh's shape list can grow after setSharedMesh: going from 2 shapes to 4, a write to
    // index 3 resizes weights_ to 4, with index 2 at 0.
    if (weights_.size() <= i) weights_.resize(i + 1, 0.0f);
    weights_.at(i) = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!checkIndex(index, "GetBlendShapeWeight")) return 0.0f;
    auto i = static_cast<size_t>(index);
    return i < weights_.size() ? weights_.at(i) : 0.0f;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    for (const auto& b : bones_) out.push_back(b.get());
    return out;
}

void SkinnedMeshRenderer::setBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
}

void SkinnedMeshRenderer::Reflect(ClassBuilder<SkinnedMeshRenderer>& c) {
    // Bones and root bone refer to transforms outside this component, so each non-null one is
    // replaced by what remap returns for it.
    c.info().refRemaps.push_back([](Component& component, const ClassInfo::RemapFn& remap) {
        auto& self = static_cast<SkinnedMeshRenderer&>(component);
        auto fix = [&](Handle<Transform>& h) {
            if (Transform* t = h.raw()) h = static_cast<Transform*>(remap(t));
        };
        for (auto& b : self.bones_) fix(b);
        fix(self.rootBone_);
    });
}

ENGINE_REGISTER(MeshRenderer);
ENGINE_REGISTER(SkinnedMeshRenderer);

}  // namespace engine
