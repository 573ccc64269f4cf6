/*
 * Fades cage parts that block the view of a fighter and restores them afterwards. Each frame
 * LateUpdate gathers the eye and the fighters' sample points, rejects most distant parts by world
 * bounds, then tests the rest exactly in the part's own frame, where its box is a unit cube. The
 * faded_ and bounds_ entries match Parts by index, so Parts should keep its order while anything
 * is faded. A set copy in a Fade is what marks the part as faded.
 */
#include "match/CageSeeThrough.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace match {

namespace {

using engine::Vector3;

// Heights over a fighter's feet whose view is kept clear: shins, hips, head.
constexpr float kSampleHeights[] = {0.3f, 0.95f, 1.6f};

// Whether the segment a..b crosses the unit cube about the origin (slab test).
bool segmentHitsUnitCube(const Vector3& a, const Vector3& b) {
    // The stretch of the segment, as fractions of its length, still inside every slab tested so
    // far. From x = -2 to x = 2 the x slab narrows it to 0.375..0.625.
    float from = 0, to = 1;
    const float start[3] = {a.x, a.y, a.z};
    const float span[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing by the span would be meaningless, so the start
        // alone decides.
        if (std::fabs(span[i]) < 1e-9f) {
            if (start[i] < -0.5f || start[i] > 0.5f) return false;
            continue;
        }
        float t1 = (-0.5f - start[i]) / span[i], t2 = (0.5f - start[i]) / span[i];
        if (t1 > t2) std::swap(t1, t2);
        from = std::max(from, t1);
        to = std::min(to, t2);
        // The segment leaves one slab before it enters another, so it misses the cube.
        if (from > to) return false;
    }
    return true;
}

}  // namespace

void CageSeeThrough::WorldBounds(const engine::Transform& box, Bounds& bounds) {
    // Bounds are recomputed only when the pose chain reports a change.
    if (!bounds.chain.update(box)) return;
    constexpr float inf = std::numeric_limits<float>::infinity();
    bounds.min = Vector3(inf, inf, inf);
    bounds.max = Vector3(-inf, -inf, -inf);
    // The three bits of corner pick the signs: 5 is binary 101, giving x +0.5, y -0.5, z +0.5.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p = box.transformPoint(Vector3(corner & 1 ? 0.5f : -0.5f,
                                                     corner & 2 ? 0.5f : -0.5f,
                                                     corner & 4 ? 0.5f : -0.5f));
        bounds.min = Vector3::Min(bounds.min, p);
        bounds.max = Vector3::Max(bounds.max, p);
    }
}

// Returns 1, 4 or 7 points, as an unset fighter adds none. The eye must stay first, because
// HidesSight draws every line from index 0.
size_t CageSeeThrough::SightPoints(const Vector3& eye, Vector3 (&points)[kSightPoints]) const {
    static_assert(kSightPoints == 1 + 2 * std::size(kSampleHeights));
    size_t n = 0;
    points[n++] = eye;
    for (const engine::Handle<engine::GameObject>& fighter : {Player1, Player2}) {
        if (!fighter) continue;
        const Vector3 feet = fighter->transform()->position() + FeetOffset;
        for (float h : kSampleHeights) points[n++] = feet + Vector3(0, h, 0);
    }
    return n;
}

bool CageSeeThrough::HidesSight(const engine::Transform& box, const Vector3 (&sight)[kSightPoints],
                                size_t n) {
    // The eye and every sample point in the box's frame, in one walk up its parents.
    Vector3 points[kSightPoints];
    // The conversion overwrites its input, so it works on a copy and the caller's points serve the
    // next part too.
    std::copy(sight, sight + n, points);
    box.inverseTransformPoints(points, n);
    for (size_t i = 1; i < n; ++i)
        if (segmentHitsUnitCube(points[0], points[i])) return true;
    return false;
}

// Runs the exact test alone, without the bounds check or any change to the fade state.
bool CageSeeThrough::Blocks(const engine::Renderer& part, const Vector3& eye) const {
    Vector3 sight[kSightPoints];
    const size_t n = SightPoints(eye, sight);
    return HidesSight(*part.gameObject()->transform(), sight, n);
}

void CageSeeThrough::LateUpdate() {
    const engine::Camera* camera = engine::Camera::active();
    faded_.resize(Parts.size());
    bounds_.resize(Parts.size());
    // Every sight line runs inside the bounds of the eye and the fighters' sample points: a
    // part whose bounds miss those hides nothing.
    Vector3 sight[kSightPoints];
    size_t sightCount = 0;
    Vector3 seenMin, seenMax;
    if (camera) {
        sightCount = SightPoints(camera->transform()->position(), sight);
        seenMin = seenMax = sight[0];
        for (size_t i = 1; i < sightCount; ++i) {
            seenMin = Vector3::Min(seenMin, sight[i]);
            seenMax = Vector3::Max(seenMax, sight[i]);
        }
    }
    for (size_t i = 0; i < Parts.size(); ++i) {
        engine::Renderer* part = Parts[i].get();
        Fade& f = faded_[i];
        if (!part) continue;
        // Stays false without a camera or for an invisible part, so a part already faded gets its
        // material back below.
        bool blocks = false;
        if (camera && part->isVisible()) {
            Bounds& b = bounds_[i];
            WorldBounds(*part->gameObject()->transform(), b);
            // The cheap overlap test comes first, so the exact one runs only for parts near the
            // sight lines.
            blocks = b.min.x <= seenMax.x && b.max.x >= seenMin.x && b.min.y <= seenMax.y &&
                     b.max.y >= seenMin.y && b.min.z <= seenMax.z && b.max.z >= seenMin.z &&
                     HidesSight(*part->gameObject()->transform(), sight, sightCount);
        }
        // The copy is made once, on the change from clear to blocking, and kept until the view
        // clears.
        if (blocks && !f.copy) {
            // A see-through copy of the part's material; the material itself stays untouched.
            engine::Material* original = part->sharedMaterial();
            if (!original) continue;
            f.original = original;
            f.copy = std::make_shared<engine::Material>(*original);
            f.copy->setName(original->name());
            engine::Color c = original->HasProperty(engine::Material::kMainColor)
                                  ? original->color()
                                  : engine::Color(1, 1, 1, 1);
            // Never makes a part more opaque: an original alpha of 0.1 stays 0.1 with FadedAlpha
            // at 0.2.
            c.a = std::min(FadedAlpha, c.a);
            f.copy->setColor(c);
            part->setSharedMaterial(f.copy.get());
        } else if (!blocks && f.copy) {
            // Back to its own material, unless the game gave it another meanwhile.
            if (part->sharedMaterial() == f.copy.get()) part->setSharedMaterial(f.original);
            // Cleared last, since the renderer was given only a plain pointer to the copy this
            // releases.
            f = Fade{};
        }
    }
}

bool CageSeeThrough::IsFaded(size_t part) const {
    // The size check covers calls made before the first LateUpdate, when faded_ is still empty.
    return part < faded_.size() && faded_[part].copy != nullptr;
}

void CageSeeThrough::Reflect(engine::ClassBuilder<CageSeeThrough>& c) {
    c.field("FeetOffset", &CageSeeThrough::FeetOffset)
        .field("FadedAlpha", &CageSeeThrough::FadedAlpha);
}

ENGINE_REGISTER(CageSeeThrough);

}  // namespace match
