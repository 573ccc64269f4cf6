// What the window takes from the rendering state, without a window: the active camera, fighter
// bodies as figures that follow their bones, plain renderers as boxes of their size, looks from
// materials and textures, lights and particles.
#ifdef MMA_HAVE_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "tests/support/EngineFixture.h"
#include "window/SceneView.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Quaternion;
using engine::Vector3;
using window::ScenePrimitive;
using window::SceneView;

// Has no trailing slash, because it serves both as the forearm's own path and as the start of the
// hand's.
const char* kForearmR =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/"
    "Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm";

// The depth also names the object, cut to a whole number: depth 2 gives "Cam2".
GameObject* camera(float depth, Vector3 at = {0, 1, -3}) {
    GameObject* go = GameObject::Create("Cam" + std::to_string(static_cast<int>(depth)));
    go->transform()->setPosition(at);
    go->addComponent<engine::Camera>()->depth = depth;
    return go;
}

engine::Texture* texture(const std::string& path) {
    return engine::Resources::Load<engine::Texture>(path);
}

// A body of the content's body visuals, dressed like the appearance applier dresses one.
GameObject* body(const char* prefab = "PrefabMeshes/Base") {
    auto* source = engine::Resources::Load<GameObject>(prefab);
    // Stops with the prefab's name before the null pointer would be dereferenced.
    if (!source) throw std::runtime_error(std::string("missing ") + prefab);
    GameObject* go = engine::Engine::current().instantiate(*source, nullptr);
    auto* mesh =
        go->transform()->find("Mesh")->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    std::vector<Material*> mats = mesh->materials();
    // Slot 0 carries two textures: the skin as _DiffuseBase and the gloves as the main texture.
    // The tests expect belly and thighs in the skin's colour, so a figure that took its skin from
    // the main texture would fail. at() throws if the prefab has fewer than two materials.
    mats.at(0)->SetTexture("_DiffuseBase", texture("Skins/Skin Dark"));
    mats.at(0)->setMainTexture(texture("Gloves/Gloves Neon"));
    mats.at(1)->setMainTexture(texture("Gloves/Gloves Neon"));
    // The garment's texture follows the prefab: trousers for BasePants, shorts for anything else.
    // A "Shorts" object without a renderer is left undressed.
    if (auto* shorts =
            go->transform()->find("Shorts")->gameObject()->getComponent<engine::Renderer>())
        shorts->material()->setMainTexture(texture(std::string(prefab) == "PrefabMeshes/BasePants"
                                                       ? "Clothes/Pants White"
                                                       : "Shorts/Shorts Tiger"));
    return go;
}

// The pointers refer into v.primitives, so the view must outlive the result and its list must not
// change meanwhile.
std::vector<const ScenePrimitive*> parts(const SceneView& v, const std::string& part) {
    std::vector<const ScenePrimitive*> out;
    for (const ScenePrimitive& p : v.primitives)
        if (p.part == part) out.push_back(&p);
    return out;
}

// Demands exactly one match, so a part drawn twice fails just as a missing one does. The reference
// points into the view that was passed in.
const ScenePrimitive& part(const SceneView& v, const std::string& name) {
    auto found = parts(v, name);
    if (found.size() != 1)
        throw std::runtime_error(name + " drawn " + std::to_string(found.size()) + " times");
    return *found.front();
}

// Each channel may differ by less than 1e-4, so that colours multiplied in floating point, like
// the tinted skin below, still match despite rounding.
bool sameColor(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f &&
           std::fabs(a.b - b.b) < 1e-4f && std::fabs(a.a - b.a) < 1e-4f;
}

// Expected colours come from the textures' own hints, so the tests hold no fixed numbers for the
// content's skins and clothes.
Color hint(const char* path) { return texture(path)->colorHint(); }

class SceneViewTest : public testing_support::EngineTest {};

TEST_F(SceneViewTest, TheActiveCameraIsTheEnabledOneWithTheHighestDepth) {
    GameObject *low = nullptr, *high = nullptr;
    load([&] {
        low = camera(0, {0, 1, -3});
        high = camera(2, {1, 2, -5});
    });
    step();
    SceneView v = window::collectScene();
    ASSERT_TRUE(v.hasCamera);
    EXPECT_EQ(v.view, high->getComponent<engine::Camera>()->worldToCameraMatrix());
    EXPECT_EQ(v.eye, Vector3(1, 2, -5));
    // Only the component is switched off here, and the depth 0 camera takes over. Below, the other
    // camera's whole object is made inactive, which has to rule it out just the same.
    high->getComponent<engine::Camera>()->setEnabled(false);
    v = window::collectScene();
    EXPECT_EQ(v.view, low->getComponent<engine::Camera>()->worldToCameraMatrix());
    low->setActive(false);
    v = window::collectScene();
    EXPECT_FALSE(v.hasCamera);
    EXPECT_TRUE(v.primitives.empty());
}

TEST_F(SceneViewTest, AFighterBodyIsAFigureDressedFromItsMaterials) {
    GameObject* fighter = nullptr;
    load([&] {
        camera(0);
        fighter = body();
        // The offset returns in the head check at the end: a figure built at the origin instead of
        // at its bones would give x = 0.
        fighter->transform()->setPosition(Vector3(0.5f, 0, 0));
        GameObject* hair = fighter->transform()
                               ->find(
                                   "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/"
                                   "Bip001 Spine2/Bip001 Neck/Bip001 Head/Hair Crew")
                               ->gameObject();
        // Only the hair is switched on by this test, which is why the checks below expect a hair
        // part and no beard. Its colour comes from the material alone, as no texture is set on it
        // here.
        hair->setActive(true);
        hair->getComponent<engine::Renderer>()->material()->setColor(Color(0.2f, 0.1f, 0.05f, 1));
    });
    step();
    SceneView v = window::collectScene();
    // The body's renderers are the figure, never boxes of their own.
    for (const ScenePrimitive& p : v.primitives) EXPECT_FALSE(p.part.empty()) << "a plain shape";

    EXPECT_TRUE(sameColor(part(v, "belly").look.color, hint("Skins/Skin Dark")));
    EXPECT_TRUE(sameColor(part(v, "glove L").look.color, hint("Gloves/Gloves Neon")));
    EXPECT_TRUE(sameColor(part(v, "shorts").look.color, hint("Shorts/Shorts Tiger")));
    // The hips take the garment's colour while the shorts are shown; the hit flash test checks
    // that they turn to skin once the shorts are hidden.
    EXPECT_TRUE(sameColor(part(v, "hips").look.color, hint("Shorts/Shorts Tiger")));
    EXPECT_TRUE(sameColor(part(v, "thigh L").look.color, hint("Skins/Skin Dark")));
    EXPECT_TRUE(sameColor(part(v, "hair").look.color, Color(0.2f, 0.1f, 0.05f, 1)));
    // Both eyes share one part name, so part() would throw here; parts() is used to count them.
    EXPECT_EQ(parts(v, "eye").size(), 2u);
    EXPECT_TRUE(parts(v, "beard").empty());

    // Limbs run between their bones' world positions.
    const ScenePrimitive& forearm = part(v, "forearm R");
    EXPECT_EQ(forearm.a, fighter->transform()->find(kForearmR)->position());
    EXPECT_EQ(forearm.b,
              fighter->transform()->find(std::string(kForearmR) + "/Bip001 R Hand")->position());
    // Only x is compared, since it is the one coordinate the test set.
    EXPECT_FLOAT_EQ(part(v, "head").model.GetPosition().x, 0.5f);
}

TEST_F(SceneViewTest, LimbsFollowTheAnimatorsKeyframedBones) {
    GameObject* fighter = nullptr;
    load([&] {
        camera(0);
        fighter = body();
        // The JSON is joined around kForearmR. Each key is a time followed by three angles, so the
        // forearm turns from 0 at the start to 90 degrees about Z at 0.5 seconds, and the clip
        // does not loop back.
        auto controller = engine::AnimatorController::FromJsonText(
            std::string(R"({"type": "AnimatorController", "layers": [{"states": [
              {"name": "Raise", "clip": {"length": 1, "loop": false, "curves": [
                {"path": ")") +
            kForearmR +
            R"(", "property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 0, 0, 90]]}]}}]}]})");
        auto* animator = fighter->getComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(controller);
        // The animator comes with the prefab; it is enabled once it has its controller.
        animator->setEnabled(true);
    });
    step();
    // The end point is copied within this statement, because part() returns a reference into a
    // temporary view that is gone once the statement ends.
    Vector3 restHand = part(window::collectScene(), "forearm R").b;
    // These frames must cover the half second up to the clip's last key, or the arm would be
    // measured partway through its turn.
    step(60);
    engine::Transform* hand = fighter->transform()->find(std::string(kForearmR) + "/Bip001 R Hand");
    SceneView v = window::collectScene();
    EXPECT_EQ(part(v, "forearm R").b, hand->position());
    // A quarter turn about the forearm's Z: the hand is above the elbow now, not beside it.
    EXPECT_GT(hand->position().y - part(v, "forearm R").a.y, 0.2f);
    // The height check alone would also pass for an arm that was raised from the start; this one
    // shows that the hand moved after the first frame.
    EXPECT_GT((restHand - hand->position()).magnitude(), 0.2f);
    // The glove goes with the hand.
    EXPECT_LT((part(v, "glove R").model.GetPosition() - hand->position()).magnitude(), 0.1f);
}

TEST_F(SceneViewTest, HitFlashTrousersAndHiddenShortsChangeTheFigure) {
    GameObject *flashed = nullptr, *trousers = nullptr;
    load([&] {
        camera(0);
        flashed = body();
        flashed->setName("Flashed");
        trousers = body("PrefabMeshes/BasePants");
        trousers->setName("Trousers");
    });
    step();
    auto* skin = flashed->transform()
                     ->find("Mesh")
                     ->gameObject()
                     ->getComponent<engine::SkinnedMeshRenderer>()
                     ->material();
    // The tint multiplies the skin's hint channel by channel: a hint of (0.5, 0.4, 0.2) would
    // become (0.5, 0.12, 0.06).
    skin->setColor(Color(1, 0.3f, 0.3f, 1));
    // The tint and the hidden shorts both come after the last step(), so collectScene() has to
    // read the objects as they are now, not as they were at the last frame.
    flashed->transform()->find("Shorts")->gameObject()->setActive(false);
    SceneView v = window::collectScene();
    // Two bodies in one scene give two parts of each name, for which part() would throw. This
    // picks the one whose source renderer has the given body as its root object, and returns a
    // reference into v.
    auto of = [&](GameObject* owner, const std::string& name) -> const ScenePrimitive& {
        for (const ScenePrimitive& p : v.primitives)
            if (p.part == name && p.source->transform()->root()->gameObject() == owner) return p;
        throw std::runtime_error("no " + name);
    };
    Color dark = hint("Skins/Skin Dark");
    EXPECT_TRUE(
        sameColor(of(flashed, "belly").look.color, Color(dark.r, dark.g * 0.3f, dark.b * 0.3f, 1)));
    // No shorts: the hips are skin.
    EXPECT_TRUE(
        sameColor(of(flashed, "hips").look.color, Color(dark.r, dark.g * 0.3f, dark.b * 0.3f, 1)));
    // Trousers cover the thighs and calves.
    EXPECT_TRUE(sameColor(of(trousers, "thigh R").look.color, hint("Clothes/Pants White")));
    EXPECT_TRUE(sameColor(of(trousers, "calf R").look.color, hint("Clothes/Pants White")));
    // The feet stay bare below the trousers. This body was not tinted, so the plain skin colour is
    // expected, without the factor of 0.3.
    EXPECT_TRUE(sameColor(of(trousers, "foot R").look.color, dark));
}

TEST_F(SceneViewTest, PlainRenderersAreBoxesOfTheirSizeOrTheirCollidersShape) {
    // Held here for all the cases, since the materials are handed only the raw pointer.
    auto tex = std::make_shared<engine::Texture>("Checks", 64, 64);
    // One way to dress the object that the loop places at (1, 2, 3), with the primitive expected
    // from it. The function runs while the scene is being built, after the renderer has its
    // material.
    struct Case {
        const char* what;
        std::function<void(GameObject*)> dress;
        ScenePrimitive::Shape shape;
        Vector3 centre;
        Vector3 size;  // boxes: the model's scale along its axes; round shapes: radius in x
    };
    const std::vector<Case> cases = {
        {"a box of the object's scale",
         [](GameObject* go) {
             // With no collider and no mesh set, the object's own scale is the expected size.
             go->transform()->setLocalScale({4, 0.2f, 3});
         },
         ScenePrimitive::Shape::Box,
         {1, 2, 3},
         {4, 0.2f, 3}},
        {"its box collider",
         [](GameObject* go) {
             auto* c = go->addComponent<engine::BoxCollider>();
             c->size = Vector3(8, 3, 8);
             // The collider's centre is added to the object's position: 2 + 1.5 gives the expected
             // height of 3.5, while x and z stay at 1 and 3.
             c->center = Vector3(0, 1.5f, 0);
         },
         ScenePrimitive::Shape::Box,
         {1, 3.5f, 3},
         {8, 3, 8}},
        {"its sphere collider",
         [](GameObject* go) { go->addComponent<engine::SphereCollider>()->radius = 0.7f; },
         ScenePrimitive::Shape::Sphere,
         {1, 2, 3},
         {0.7f, 0.7f, 0.7f}},
    };
    for (const Case& c : cases) {
        GameObject* go = nullptr;
        // Every case loads a scene of its own. The count of exactly one primitive below also shows
        // that the object of the case before is gone.
        load([&] {
            camera(0);
            go = GameObject::Create("Thing");
            go->transform()->setPosition(Vector3(1, 2, 3));
            auto* r = go->addComponent<engine::MeshRenderer>();
            auto m = std::make_shared<Material>();
            m->setMainTexture(tex.get());
            // White leaves the texture's hint unchanged, and the alpha of 0.5 has to come through
            // from the material, so the expected colour is the hint's red, green and blue with
            // alpha 0.5.
            m->setColor(Color(1, 1, 1, 0.5f));
            r->setSharedMaterials({m.get()});
            c.dress(go);
        });
        step();
        SceneView v = window::collectScene();
        ASSERT_EQ(v.primitives.size(), 1u) << c.what;
        const ScenePrimitive& p = v.primitives.front();
        EXPECT_EQ(p.shape, c.shape) << c.what;
        EXPECT_EQ(p.model.GetPosition(), c.centre) << c.what;
        // The first three columns of the model matrix are the shape's axes multiplied by its size,
        // so their lengths give the scale. For the sphere that is the radius, 0.7, not the
        // diameter.
        Vector3 scale(p.model.GetColumn(0).magnitude(), p.model.GetColumn(1).magnitude(),
                      p.model.GetColumn(2).magnitude());
        EXPECT_EQ(scale, c.size) << c.what;
        Color h = tex->colorHint();
        EXPECT_TRUE(sameColor(p.look.color, Color(h.r, h.g, h.b, 0.5f))) << c.what;
        EXPECT_EQ(p.source, go->getComponent<engine::MeshRenderer>()) << c.what;

        // Disabled renderers and inactive objects are not drawn.
        go->getComponent<engine::MeshRenderer>()->setEnabled(false);
        EXPECT_TRUE(window::collectScene().primitives.empty()) << c.what;
        // The renderer is switched on again first, so that the next empty result can only come
        // from the inactive object.
        go->getComponent<engine::MeshRenderer>()->setEnabled(true);
        go->setActive(false);
        EXPECT_TRUE(window::collectScene().primitives.empty()) << c.what;
    }
}

TEST_F(SceneViewTest, SkinnedMeshesWithoutTheRigAreBoxesOfTheirBounds) {
    load([&] {
        camera(0);
        GameObject* go = GameObject::Create("Flag");
        go->transform()->setPosition(Vector3(0, 0, 2));
        auto* r = go->addComponent<engine::SkinnedMeshRenderer>();
        auto mesh = std::make_shared<engine::Mesh>("Cloth");
        // The bounds are a centre and a full size. Added to the object's position (0, 0, 2), the
        // centre gives the expected (0, 1, 2), and the box's first axis has the full width of 2,
        // not half of it.
        mesh->setBounds({Vector3(0, 1, 0), Vector3(2, 1, 0.1f)});
        r->setSharedMesh(mesh.get());
        r->setSharedMaterials({std::make_shared<Material>().get()});
    });
    step();
    SceneView v = window::collectScene();
    ASSERT_EQ(v.primitives.size(), 1u);
    EXPECT_EQ(v.primitives.front().model.GetPosition(), Vector3(0, 1, 2));
    EXPECT_NEAR(v.primitives.front().model.GetColumn(0).magnitude(), 2.0f, 1e-5f);
}

TEST_F(SceneViewTest, LightsAmbienceAndParticlesReachTheView) {
    GameObject* sun = nullptr;
    load([&] {
        camera(0);
        sun = GameObject::Create("Sun");
        // A turn of 90 degrees about X points the object's forward axis, +z, straight down, hence
        // the expected light direction (0, -1, 0).
        sun->transform()->setRotation(Quaternion::Euler(90, 0, 0));
        auto* l = sun->addComponent<engine::Light>();
        l->type = engine::LightType::Directional;
        l->color = Color(1, 0.5f, 0.25f, 1);
        GameObject* lamp = GameObject::Create("Lamp");
        lamp->transform()->setPosition(Vector3(0, 3, 0));
        // The type is left at its default, which the checks below expect to be a point light.
        lamp->addComponent<engine::Light>()->range = 6;
        GameObject* fx = GameObject::Create("Sparks");
        auto* ps = fx->addComponent<engine::ParticleSystem>();
        ps->main().startColor = Color(1, 1, 0, 1);
        // With no emission over time, the 12 sprites counted below come from the Emit call alone.
        ps->emission().rateOverTime = 0;
    });
    // Emitted before the step, so the particles have been through one frame when the view is
    // collected.
    GameObject::Find("Sparks")->getComponent<engine::ParticleSystem>()->Emit(12);
    step();
    SceneView v = window::collectScene();
    EXPECT_EQ(v.lightDirection, Vector3(0, -1, 0));
    EXPECT_TRUE(sameColor(v.lightColor, Color(1, 0.5f, 0.25f, 1)));
    // The directional sun must not be listed here as well; the single entry is the lamp.
    ASSERT_EQ(v.pointLights.size(), 1u);
    EXPECT_EQ(v.pointLights.front().position, Vector3(0, 3, 0));
    EXPECT_EQ(v.pointLights.front().range, 6.0f);
    ASSERT_EQ(v.sprites.size(), 12u);
    for (const window::SceneSprite& s : v.sprites) {
        EXPECT_EQ(s.color.g, 1.0f);
        // The start colour has alpha 1, so this bound shows that the view carries particles at
        // half opacity at most.
        EXPECT_LE(s.color.a, 0.5f);
        // Sparks is never moved from the origin, so this is the distance from the emitter: after
        // one frame the particles must still be near it.
        EXPECT_LT((s.position - Vector3(0, 0, 0)).magnitude(), 5.0f);
    }
}

}  // namespace

#endif
