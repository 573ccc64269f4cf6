/*
 * Turns the engine's active camera, lights, renderers and particle systems into a SceneView of
 * simple shapes, sprites and light values. collectScene fills the camera fields, then the lights,
 * and a Collector appends the rest to the view it holds by reference. Renderers take two passes:
 * the first finds the skeletons, the second gives each renderer to a skeleton or draws it on its
 * own. Figures come last, once it is known which renderer dresses which part. Shapes keep raw
 * pointers to their renderers, so source must not be followed after those are gone.
 */
#include "window/SceneView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/core/Transform.h"

namespace window {

namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Renderer;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using engine::Vector3;

constexpr const char* kPelvis = "Bip001 Pelvis";
constexpr const char* kHead = "Bip001 Head";

// The sky a camera that clears to its skybox shows.
const Color kSky{0.32f, 0.36f, 0.42f, 1.0f};
const Color kEyes{0.06f, 0.06f, 0.08f, 1.0f};
constexpr int kMaxSpritesPerSystem = 60;

// Counts a transform as under itself. A null ancestor gives false, which the body test in
// Collector::renderers relies on when a rig has no "Bip001" bone.
bool isUnder(const Transform* t, const Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

float meanScale(const Transform* t) {
    Vector3 s = t->lossyScale();
    return (std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z)) / 3.0f;
}

// One body visual: its bones by name and the renderers that dress it.
struct Rig {
    Transform* root = nullptr;
    std::map<std::string, Transform*, std::less<>> bones;
    SkinnedMeshRenderer* body = nullptr;
    Renderer* shorts = nullptr;
    std::vector<Renderer*> headParts;

    Transform* bone(std::string_view name) const {
        auto it = bones.find(name);
        return it == bones.end() ? nullptr : it->second;
    }
};

// The rig a skinned renderer is bound to, by its bone list; null when it is no fighter body.
Transform* rigRootOf(const SkinnedMeshRenderer& r,
                     std::map<std::string, Transform*, std::less<>>* names) {
    Transform* pelvis = nullptr;
    bool head = false;
    std::map<std::string, Transform*, std::less<>> found;
    for (Transform* b : r.bones()) {
        if (!b) continue;
        const std::string& n = b->gameObject()->name();
        found.emplace(n, b);
        if (n == kPelvis) pelvis = b;
        if (n == kHead) head = true;
    }
    if (!pelvis || !head) return nullptr;
    Transform* skeleton = pelvis->parent();
    // The root is the pelvis's grandparent, so that renderers placed beside the skeleton belong to
    // the figure: for visual/Bip001/Bip001 Pelvis it is visual. Without a grandparent the pelvis's
    // parent serves; a pelvis without a parent makes no rig.
    Transform* root = skeleton && skeleton->parent() ? skeleton->parent() : skeleton;
    if (!root) return nullptr;
    if (names) *names = std::move(found);
    return root;
}

// Appends to one SceneView, which must outlive it. renderers() writes only primitives and
// particles() only sprites, so neither needs the other to have run.
class Collector {
  public:
    explicit Collector(SceneView& view) : view_(view) {}

    void renderers() {
        std::vector<Renderer*> all = engine::RenderState::renderers();
        // Body visuals in the order their first renderer was made.
        std::vector<Rig> rigs;
        // First pass: one rig for each distinct root. Several skinned renderers bound to one
        // skeleton would otherwise each yield a whole figure in the same place.
        for (Renderer* r : all) {
            auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r);
            if (!skinned) continue;
            std::map<std::string, Transform*, std::less<>> names;
            Transform* root = rigRootOf(*skinned, &names);
            if (!root || std::any_of(rigs.begin(), rigs.end(),
                                     [&](const Rig& rig) { return rig.root == root; }))
                continue;
            Rig& rig = rigs.emplace_back();
            rig.root = root;
            rig.bones = std::move(names);
        }
        // Second pass, held back until all rigs are known, because a renderer may come before the
        // one that reveals its skeleton. The vector no longer grows, so pointers into it stay
        // valid. Where roots are nested, the first rig found takes the renderer.
        for (Renderer* r : all) {
            Rig* owner = nullptr;
            for (Rig& rig : rigs)
                if (!owner && isUnder(r->transform(), rig.root)) owner = &rig;
            if (!owner) {
                if (r->isVisible()) plain(*r);
                continue;
            }
            Transform* head = owner->bone(kHead);
            // The order of the tests matters: whatever hangs below the head bone is a head part,
            // even if it is skinned or called "Shorts".
            if (head && isUnder(r->transform(), head)) {
                owner->headParts.push_back(r);
            } else if (r->gameObject()->name() == "Shorts") {
                owner->shorts = r;
            } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r);
                       skinned && !isUnder(r->transform(), owner->bone("Bip001")) &&
                       (!owner->body || skinned->materialCount() > owner->body->materialCount())) {
                // The skinned renderer with the most materials becomes the body, the earlier one
                // on a tie. One that is displaced is still drawn if visible: with counts 1 then 2,
                // the first goes to plain() and the second is kept.
                if (owner->body && owner->body->isVisible()) plain(*owner->body);
                owner->body = skinned;
            } else if (r->isVisible()) {
                plain(*r);
            }
        }
        for (const Rig& rig : rigs) figure(rig);
    }

    void particles() {
        for (engine::ParticleSystem* ps : engine::RenderState::particleSystems()) {
            if (!ps->isLive() || ps->particleCount() == 0) continue;
            const auto& m = ps->main();
            Transform* t = ps->transform();
            Vector3 origin = t->position();
            Vector3 up = t->up();
            float scale = meanScale(t);
            // The floor keeps the fmod and the division by life below from meeting zero.
            float life = std::max(m.startLifetime, 0.05f);
            float size = std::clamp(m.startSize * 0.2f, 0.02f, 0.35f) * scale;
            int n = std::min(ps->particleCount(), kMaxSpritesPerSystem);
            // Seeded by the instance and not by time, so a sprite keeps its direction and phase
            // from frame to frame instead of flickering. The unsigned product may wrap.
            uint32_t seed = static_cast<uint32_t>(ps->instanceId()) * 2654435761u;
            for (int i = 0; i < n; ++i) {
                uint32_t h = hash(seed + static_cast<uint32_t>(i) * 40503u);
                Vector3 spread(unit(h) * 2 - 1, unit(hash(h)) * 2 - 1, unit(hash(h + 1)) * 2 - 1);
                Vector3 dir = (up + spread * 0.6f).normalized();
                // Each sprite has its own phase and starts over when its life ends: with life 2,
                // phase 0.75 and time 1, 1.5 + 1 = 2.5 wraps to an age of 0.5.
                float age = std::fmod(unit(hash(h + 2)) * life + ps->time(), life);
                // Speed 4 at age 0.5 and scale 1 gives 4 * 0.15 * 0.5 = 0.3 units. Speeds beyond 5
                // count as 5, and a negative one still moves along dir.
                float travel = std::min(std::fabs(m.startSpeed), 5.0f) * 0.15f * age * scale;
                // Soft: half the start colour's alpha, fading out over the lifetime.
                Color c = m.startColor;
                c.a *= 0.5f * (1.0f - age / life);
                view_.sprites.push_back({origin + dir * travel, size, c});
            }
        }
    }

  private:
    static uint32_t hash(uint32_t x) {
        x ^= x >> 16;
        x *= 0x7feb352du;
        x ^= x >> 15;
        x *= 0x846ca68bu;
        x ^= x >> 16;
        return x;
    }
    static float unit(uint32_t h) { return static_cast<float>(h % 10007u) / 10006.0f; }

    // The returned reference holds only until the next add(), because push_back may move the list;
    // callers fill in the shape at once.
    ScenePrimitive& add(ScenePrimitive::Shape shape, const engine::Component* source, Look look,
                        std::string part = {}) {
        ScenePrimitive p;
        p.shape = shape;
        p.source = source;
        p.look = look;
        p.part = std::move(part);
        view_.primitives.push_back(std::move(p));
        return view_.primitives.back();
    }

    void capsule(const Renderer* source, const std::string& part, Vector3 a, Vector3 b,
                 float radius, const Look& look) {
        ScenePrimitive& p = add(ScenePrimitive::Shape::Capsule, source, look, part);
        p.a = a;
        p.b = b;
        p.radius = radius;
    }

    void ellipsoid(const Renderer* source, const std::string& part, Vector3 centre,
                   Quaternion rotation, Vector3 radii, const Look& look) {
        add(ScenePrimitive::Shape::Sphere, source, look, part).model =
            Matrix4x4::TRS(centre, rotation, radii);
    }

    // A renderer that is no fighter: its collider's shape, its mesh bounds, or a box of its
    // object's scale.
    void plain(const Renderer& r) {
        // The content authors no pixels for these: a flat colour, no generated pattern.
        Look look = lookOfMaterial(r.sharedMaterial(), engine::Material::kMainTexture);
        look.pattern = Pattern::Plain;
        look.strength = 0.0f;
        Transform* t = r.transform();
        // A collider takes precedence over mesh bounds and object scale. Its shape is already in
        // world space, so the transform is not applied again.
        if (const auto* collider = r.gameObject()->getComponent<engine::Collider>()) {
            engine::ColliderShape s = collider->worldShape();
            if (s.isBox()) {
                // The box primitive has edges of length 1, so half extents are doubled.
                add(ScenePrimitive::Shape::Box, &r, look).model =
                    Matrix4x4::TRS(s.center, s.rotation, s.halfExtents * 2.0f);
            } else if ((s.b - s.a).sqrMagnitude() < 1e-8f) {
                add(ScenePrimitive::Shape::Sphere, &r, look).model =
                    Matrix4x4::TRS(s.center, Quaternion(), Vector3(s.radius, s.radius, s.radius));
            } else {
                ScenePrimitive& p = add(ScenePrimitive::Shape::Capsule, &r, look);
                p.a = s.a;
                p.b = s.b;
                p.radius = s.radius;
            }
            return;
        }
        Matrix4x4 world = Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r);
            skinned && skinned->sharedMesh()) {
            const engine::MeshBounds& b = skinned->sharedMesh()->bounds();
            // Multiplied on the right, the bounds apply first, in the object's own space, so their
            // centre turns and scales with the object.
            world = world * Matrix4x4::TRS(b.center, Quaternion(), b.size);
        }
        add(ScenePrimitive::Shape::Box, &r, look).model = world;
    }

    // Brings a weight of 0..100 to 0..1, so 50 gives 0.5, and clamps what lies outside. A missing
    // mesh, or one with too few shapes, counts as 0.
    static float blend(const SkinnedMeshRenderer& body, int index) {
        const engine::Mesh* mesh = body.sharedMesh();
        if (!mesh || index >= mesh->blendShapeCount()) return 0.0f;
        return std::clamp(body.GetBlendShapeWeight(index) / 100.0f, 0.0f, 1.0f);
    }

    // Draws from the bones' positions at the time of the call. Body, shorts and head parts are
    // shown or hidden separately, so hair can appear while the body is hidden. All radii scale
    // with the pelvis, and a missing bone costs only the parts that need it.
    void figure(const Rig& rig) {
        Transform* pelvis = rig.bone(kPelvis);
        Transform* head = rig.bone(kHead);
        if (!pelvis || !head) return;
        auto at = [&](const char* name) -> std::optional<Vector3> {
            Transform* t = rig.bone(name);
            if (!t) return std::nullopt;
            return t->position();
        };
        float s = meanScale(pelvis);
        // Shape 2 widens the torso more than the limbs, shape 3 the reverse: torso and limb
        // factors are 1.35 and 1.25 at a full 2 alone, 1.15 and 1.25 at a full 3 alone.
        float fat = rig.body ? blend(*rig.body, 2) : 0.0f;
        float muscle = rig.body ? blend(*rig.body, 3) : 0.0f;
        float torsoScale = s * (1.0f + 0.35f * fat + 0.15f * muscle);
        float limbScale = s * (1.0f + 0.25f * fat + 0.25f * muscle);

        const bool bodyShown = rig.body && rig.body->isVisible();
        std::vector<engine::Material*> materials =
            rig.body ? rig.body->sharedMaterials() : std::vector<engine::Material*>{};
        engine::Material* skinMaterial = materials.empty() ? nullptr : materials.at(0);
        // No fallback to the main texture: the gloves below may take it from this same material,
        // and the skin would then wear the glove look.
        Look skin = lookOfMaterial(skinMaterial, "_DiffuseBase", false);
        // A textured skin gets a faint grain whatever its name hashed to, so no body comes out
        // striped or chequered; its colour stays.
        if (skin.pattern != Pattern::Plain) skin.pattern = Pattern::Grain, skin.strength = 0.06f;
        // In order of preference: the second material's main texture, the skin material's main
        // texture, then the second material's colours alone. With none of these the gloves stay
        // plain white.
        Look gloves;
        if (materials.size() > 1 && materials.at(1)->mainTexture())
            gloves = lookOfMaterial(materials.at(1), engine::Material::kMainTexture);
        else if (skinMaterial && skinMaterial->mainTexture())
            gloves = lookOfMaterial(skinMaterial, engine::Material::kMainTexture);
        else if (materials.size() > 1)
            gloves = lookOfMaterial(materials.at(1), engine::Material::kMainTexture);

        const Renderer* shortsR = rig.shorts && rig.shorts->isVisible() ? rig.shorts : nullptr;
        // The kind of renderer decides the cut. One that is not skinned means trousers, which
        // recolour the body's own thigh and calf capsules; a skinned one gets separate capsules
        // further down.
        const bool pants = shortsR && !dynamic_cast<const SkinnedMeshRenderer*>(shortsR);
        Look cloth = shortsR
                         ? lookOfMaterial(shortsR->sharedMaterial(), engine::Material::kMainTexture)
                         : Look{};

        auto seg = [&](const Renderer* source, const std::string& part, const char* from,
                       const char* to, float radius, const Look& look) {
            auto a = at(from);
            auto b = at(to);
            if (a && b) capsule(source, part, *a, *b, radius, look);
        };

        if (bodyShown) {
            const Renderer* b = rig.body;
            seg(b, "pelvis", kPelvis, "Bip001 Spine", 0.13f * torsoScale, shortsR ? cloth : skin);
            seg(b, "belly", "Bip001 Spine", "Bip001 Spine2", 0.135f * torsoScale, skin);
            seg(b, "chest", "Bip001 Spine2", "Bip001 Neck", 0.15f * torsoScale, skin);
            seg(b, "shoulders", "Bip001 L UpperArm", "Bip001 R UpperArm", 0.07f * limbScale, skin);
            seg(b, "neck", "Bip001 Neck", kHead, 0.055f * s, skin);
            for (const char* side : {"L", "R"}) {
                std::string sd = side;
                auto bone = [&](const char* part) { return "Bip001 " + sd + " " + part; };
                std::string upper = bone("UpperArm"), fore = bone("Forearm"), hand = bone("Hand");
                seg(b, "upper arm " + sd, upper.c_str(), fore.c_str(), 0.06f * limbScale, skin);
                seg(b, "forearm " + sd, fore.c_str(), hand.c_str(), 0.05f * limbScale, skin);
                auto f = at(fore.c_str());
                auto h = at(hand.c_str());
                if (f && h) {
                    // The glove sits past the wrist, in line with the forearm. At scale 1 its
                    // centre is 0.05 beyond the hand bone and its radius 0.085, so it covers the
                    // bone too.
                    Vector3 dir = (*h - *f).normalized();
                    Vector3 centre = *h + dir * (0.05f * s);
                    float r = 0.085f * s;
                    ellipsoid(b, "glove " + sd, centre, Quaternion(), Vector3(r, r, r), gloves);
                }
                std::string thigh = bone("Thigh"), calf = bone("Calf"), foot = bone("Foot"),
                            toe = bone("Toe0");
                seg(b, "thigh " + sd, thigh.c_str(), calf.c_str(), 0.085f * limbScale,
                    pants ? cloth : skin);
                seg(b, "calf " + sd, calf.c_str(), foot.c_str(), 0.065f * limbScale,
                    pants ? cloth : skin);
                seg(b, "foot " + sd, foot.c_str(), toe.c_str(), 0.045f * s, skin);
            }
            seg(b, "hips", "Bip001 L Thigh", "Bip001 R Thigh", 0.11f * torsoScale,
                shortsR ? cloth : skin);
        }
        // Drawn even when the body is hidden. The radii must exceed those of the body beneath,
        // 0.125 over 0.11 at the hips and 0.1 over 0.085 at the thighs, or skin would show
        // through.
        if (shortsR && !pants) {
            // Shorts: over the hips and the top of the thighs.
            seg(shortsR, "shorts", "Bip001 L Thigh", "Bip001 R Thigh", 0.125f * torsoScale, cloth);
            for (const char* side : {"L", "R"}) {
                std::string sd = side;
                auto a = at(("Bip001 " + sd + " Thigh").c_str());
                auto b = at(("Bip001 " + sd + " Calf").c_str());
                if (a && b)
                    capsule(shortsR, "shorts " + sd, *a, *a + (*b - *a) * 0.45f, 0.1f * limbScale,
                            cloth);
            }
        }

        Vector3 headPos = head->position();
        auto nub = at("Bip001 HeadNub");
        Quaternion rot = head->rotation();
        Vector3 up = rot * Vector3::up, fwd = rot * Vector3::forward, right = rot * Vector3::right;
        // Halfway to the nub bone where there is one, else 0.09 above the head bone at scale 1.
        // Eyes, beard and hair are placed from this centre and move with it.
        Vector3 centre = nub ? headPos + (*nub - headPos) * 0.5f : headPos + up * (0.09f * s);
        if (bodyShown)
            ellipsoid(rig.body, "head", centre, rot, Vector3(0.1f, 0.12f, 0.11f) * s, skin);
        for (Renderer* part : rig.headParts) {
            if (!part->isVisible()) continue;
            Look look = lookOfMaterial(part->sharedMaterial(), engine::Material::kMainTexture);
            const std::string& name = part->gameObject()->name();
            if (name == "NotDestroy") {
                Look eyes;
                eyes.color = kEyes;
                for (float side : {-1.0f, 1.0f})
                    ellipsoid(part, "eye",
                              centre + up * (0.02f * s) + fwd * (0.095f * s) +
                                  right * (side * 0.035f * s),
                              rot, Vector3(0.014f, 0.014f, 0.014f) * s, eyes);
            } else if (part->transform()->localPosition().z > 0.05f) {
                // Told from hair by its local position alone: more than 0.05 along z makes it a
                // beard.
                ellipsoid(part, "beard", centre - up * (0.06f * s) + fwd * (0.055f * s), rot,
                          Vector3(0.075f, 0.055f, 0.06f) * s, look);
            } else {
                ellipsoid(part, "hair", centre + up * (0.035f * s) - fwd * (0.02f * s), rot,
                          Vector3(0.108f, 0.095f, 0.115f) * s, look);
            }
        }
    }

    SceneView& view_;
};

void lights(SceneView& view, const engine::Camera& camera) {
    bool key = false;
    for (engine::Light* l : engine::Light::allLights()) {
        Color c = l->color;
        float i = std::clamp(l->intensity, 0.0f, 2.0f);
        Color lit{c.r * i, c.g * i, c.b * i, 1.0f};
        if (l->type == engine::LightType::Directional) {
            // The first directional light in the list is the key light; later ones are dropped,
            // not turned into point lights.
            if (key) continue;
            key = true;
            view.lightDirection = l->transform()->forward().normalized();
            view.lightColor = lit;
        } else if (view.pointLights.size() < SceneView::kMaxPointLights) {
            // Every other type of light is stored as a point light, in list order, until
            // kMaxPointLights is reached; the rest are left out, however near or bright.
            view.pointLights.push_back({l->transform()->position(), lit, l->range});
        }
    }
    if (!key) {
        // No sun: a key light from above, behind the camera's right shoulder.
        const Transform* t = camera.transform();
        view.lightDirection =
            (t->forward() * 0.6f + Vector3::down * 1.0f - t->right() * 0.35f).normalized();
        view.lightColor = Color(0.95f, 0.93f, 0.9f, 1.0f);
    }
    Color a = engine::RenderSettings::ambientLight();
    float ai = engine::RenderSettings::ambientIntensity();
    view.ambient = Color(a.r * ai, a.g * ai, a.b * ai, 1.0f);
    view.fog = engine::RenderSettings::values();
}

}  // namespace

SceneView collectScene() {
    SceneView view;
    engine::Camera* camera = engine::Camera::active();
    // The defaults go back as they are: hasCamera false, a black clear colour and no shapes.
    if (!camera) return view;
    view.hasCamera = true;
    view.view = camera->worldToCameraMatrix();
    view.projection = camera->projectionMatrix();
    view.eye = camera->transform()->position();
    switch (camera->clearFlags) {
        case engine::CameraClearFlags::SolidColor:
            view.clearColor = camera->backgroundColor;
            view.clearColor.a = 1.0f;
            break;
        case engine::CameraClearFlags::Skybox:
            view.clearColor = kSky;
            break;
        default:
            view.clearColor = Color(0, 0, 0, 1);
            break;
    }
    lights(view, *camera);
    Collector collector(view);
    collector.renderers();
    collector.particles();
    return view;
}

}  // namespace window
