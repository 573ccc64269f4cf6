#pragma once
// Renderers and the render state a window draws.
//
// Materials: `sharedMaterial(s)` are the materials as assigned (assets are shared: a change
// shows on every renderer using them). The first read of `material()` makes this renderer's
// own copy of material 0, and the first read of `materials()` of every material not yet
// copied, each named "<name> (Instance)"; later reads return those same copies, so changes
// through them stay on this renderer. Materials assigned through setMaterial/setMaterials
// count as the renderer's own and are not copied again. A renderer keeps its materials alive.
//
// Instantiating an object copies its renderers' material arrays as shared materials: a clone
// makes its own copies on its first read, so dressing one clone never changes another.
//
// RenderState lists the engine's render components in creation order (destroyed ones and
// those of templates left out); a renderer is visible while enabled on an active object.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Camera;
class Light;
class Material;
class Mesh;
class ParticleSystem;

namespace detail {

// Components of one kind for one engine, in creation order. A component joins in its
// constructors and leaves in its destructor, so the list never holds a freed one; members
// keep the list alive, so they may outlive their engine.
class ComponentRoster {
  public:
    void add(Component* c) { items_.push_back(c); }
    void remove(Component* c);
    const std::vector<Component*>& items() const { return items_; }
    // A counter for ordering events among the members (cameras becoming live).
    long long next() { return ++counter_; }
    // The live members in the roster's order, for rosters whose members call liveChanged()
    // each time they become or stop being live (cameras): asked every frame, changed rarely.
    const std::vector<Component*>& liveItems() const { return live_; }
    void liveChanged();

  private:
    std::vector<Component*> items_;
    std::vector<Component*> live_;
    long long counter_ = 0;
};

enum class RosterKind { Renderer, Camera, Light, ParticleSystem };
// The current engine's roster of that kind; null when no engine is current.
std::shared_ptr<ComponentRoster> renderRoster(RosterKind kind);
// The same without taking a share of it (for a look within one call).
const ComponentRoster* peekRenderRoster(RosterKind kind);
// True when the component should be listed: not destroyed, on an object outside the
// template store.
bool listable(const Component& c);

}  // namespace detail

class Renderer : public Component {
  public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }
    // Enabled on an object active in the hierarchy.
    bool isVisible() const { return isLive(); }

    Material* sharedMaterial() const;            // material 0, or null
    void setSharedMaterial(Material* material);  // replaces material 0 (or adds it)
    std::vector<Material*> sharedMaterials() const;
    void setSharedMaterials(const std::vector<Material*>& materials);  // replaces the array

    // This renderer's own copy of material 0, made on first read; null without materials.
    Material* material();
    void setMaterial(Material* material);
    // This renderer's own copies of every material, made on first read.
    std::vector<Material*> materials();
    void setMaterials(const std::vector<Material*>& materials);
    int materialCount() const { return static_cast<int>(slots_.size()); }

  private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;  // made by (or given to) this renderer: not copied again
    };
    Material* ownAt(size_t index);
    std::vector<Slot> slots_;
    std::shared_ptr<detail::ComponentRoster> roster_;
};

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;
};

// Blend-shape weights are by index of the mesh's shapes, in the engine's 0..100 scale (not
// clamped). An index the mesh lacks (or any index without a mesh) logs the engine's error
// "Array index (N) is out of range" and changes nothing; reading it gives 0. Changing the mesh
// sets every weight back to 0.
class SkinnedMeshRenderer : public Renderer {
  public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    Mesh* sharedMesh() const { return mesh_.get(); }
    void setSharedMesh(Mesh* mesh);

    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    // Bone transforms as assigned (a destroyed bone reads null). Instantiate points a
    // clone's bones and root bone at the clone's own transforms.
    std::vector<Transform*> bones() const;
    void setBones(const std::vector<Transform*>& bones);
    Transform* rootBone() const { return rootBone_.get(); }
    void setRootBone(Transform* bone) { rootBone_ = bone; }

    static void Reflect(ClassBuilder<SkinnedMeshRenderer>& c);

  private:
    bool checkIndex(int index, const char* operation) const;
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
    std::vector<Handle<Transform>> bones_;
    Handle<Transform> rootBone_;
};

// What a window draws, for the current engine.
class RenderState {
  public:
    static std::vector<Renderer*> renderers();
    static std::vector<Camera*> cameras();  // every camera, enabled or not
    static std::vector<Light*> lights();
    static std::vector<ParticleSystem*> particleSystems();
};

}  // namespace engine
