#pragma once
// The cage seen through: a post, a board or any other part of the cage that stands between the
// live camera and a fighter shows a copy of its material at FadedAlpha for as long as it does
// (its own material, shared with other parts, is left alone), so the fence in front
// of the camera never hides the fight (the camera leaves the cage when the fighters fight
// against it). Each part is a box, as the window draws a plain renderer: its object's
// position, rotation and scale. Tested each frame after the cameras moved, from the camera to
// three points over each fighter's feet (shins, hips, head).
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace engine {
class Material;
class Renderer;
}

namespace match {

class CageSeeThrough : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::Renderer>> Parts;
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    // From a fighter object's origin to the floor under it (as CameraScript.FeetOffset).
    engine::Vector3 FeetOffset;
    float FadedAlpha = 0.2f;

    void LateUpdate() override;
    // Whether the part hides some point of a fighter from a camera at `eye`.
    bool Blocks(const engine::Renderer& part, const engine::Vector3& eye) const;
    // Whether Parts[part] shows faded now.
    bool IsFaded(size_t part) const;

    static void Reflect(engine::ClassBuilder<CageSeeThrough>& c);

  private:
    struct Fade {
        engine::Material* original = nullptr;  // the part's material while it is faded
        std::shared_ptr<engine::Material> copy;  // the see-through copy it shows instead
    };
    // A part's box bounds in the world, kept while its transform and its parents' hold their
    // local pose (the cage stands still, so they are worked out once).
    struct Bounds {
        engine::PoseChain chain;
        engine::Vector3 min, max;
    };
    // The part's world bounds, from `bounds` when its pose holds.
    static void WorldBounds(const engine::Transform& box, Bounds& bounds);
    // The eye, then three points over each fighter's feet; their count.
    static constexpr size_t kSightPoints = 1 + 2 * 3;
    size_t SightPoints(const engine::Vector3& eye, engine::Vector3 (&points)[kSightPoints]) const;
    // Whether the box hides some sight point from the eye (sight[0]).
    static bool HidesSight(const engine::Transform& box,
                           const engine::Vector3 (&sight)[kSightPoints], size_t n);
    std::vector<Fade> faded_;
    std::vector<Bounds> bounds_;
};

}  // namespace match
