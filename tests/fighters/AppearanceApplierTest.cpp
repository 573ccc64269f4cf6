// The appearance applier and the deep-child search, on fighter bodies made as the screens
// make them (the body prefab instantiated, its "Mesh" found), with textures, materials and
// meshes as content.
#include <gtest/gtest.h>

#include "fighters/AppearanceApplier.h"
#include "fighters/FighterStats.h"
#include "fighters/Show_PrefabFighterVisual.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "tests/fighters/FighterContent.h"

using namespace engine;
using namespace fighters;
using V = AppearanceVariant;

namespace {

// The object is created under its parent first and then switched on or off, so children keep the
// order of these calls. headChildren() and the tests that index its result depend on that order.
GameObject* child(Transform* parent, const std::string& name, bool active = true) {
    GameObject* go = GameObject::Create(name, parent);
    go->setActive(active);
    return go;
}

// Adds a renderer of type R and fills it from content. The mesh path is used only when R is
// SkinnedMeshRenderer; for a MeshRenderer that branch is compiled out, which is why those callers
// pass an empty path. The static_casts rely on the isOf filter given to ctx.load to match the type
// they cast to.
template <class R>
R* renderer(GameObject* go, const char* mesh, std::vector<const char*> materials,
            AssetLoadContext& ctx) {
    auto* r = go->addComponent<R>();
    if constexpr (std::is_same_v<R, SkinnedMeshRenderer>)
        r->setSharedMesh(static_cast<Mesh*>(ctx.load(mesh, &Resources::isOf<Mesh>)));
    std::vector<Material*> list;
    for (const char* m : materials)
        list.push_back(static_cast<Material*>(ctx.load(m, &Resources::isOf<Material>)));
    // These are the shared assets, not copies. Dressing a body must therefore not write through to
    // them, and CanonicalDressingOfABaseBody checks that by loading the assets again afterwards.
    r->setSharedMaterials(list);
    return r;
}

// A fighter body as the body assets have it: the skinned "Mesh" with the body and gloves
// materials, a bone chain with the head bone and its hair and beard objects (switched off),
// and the shorts, skinned or plain as the entry says.
PrefabBuilderRegistration body("TestFighterBody", [](GameObject& root, const JsonValue& entry,
                                                     AssetLoadContext& ctx) {
    renderer<SkinnedMeshRenderer>(child(root.transform(), "Mesh"), "Meshes/Body",
                                  {"Materials/Body", "Materials/Gloves"}, ctx);
    // The head ends up under Bip001 and Bip001 Spine1, three levels below the root, so a search of
    // direct children alone would not reach it or the hair and beards beneath it.
    GameObject* spine = child(child(root.transform(), "Bip001")->transform(), "Bip001 Spine1");
    child(spine->transform(), "Bip001 R Hand");
    Transform* head = child(spine->transform(), "Bip001 Head")->transform();
    // HairA is made twice on purpose: dressing has to switch on every object of the chosen name,
    // not just the first match. Under the head the order becomes HairA, HairB, HairA, Beard Wood,
    // BeardGar, BeardShort, NotDestroy, which gives the indices 0 to 6 used in the tests.
    for (const char* hair : {"HairA", "HairB", "HairA"})
        renderer<MeshRenderer>(child(head, hair, false), "", {"Materials/Hair"}, ctx);
    for (const char* beard : {"Beard Wood", "BeardGar"})
        renderer<SkinnedMeshRenderer>(child(head, beard, false), "Meshes/Beard", {"Materials/Hair"},
                                      ctx);
    // Unlike the two beards above, this one has a plain MeshRenderer and no blend shapes, so
    // colouring a beard is exercised on both kinds of renderer.
    renderer<MeshRenderer>(child(head, "BeardShort", false), "", {"Materials/Hair"}, ctx);
    // It has no renderer and stays active. It stands for a head child that is neither hair nor
    // beard and must survive when the fighting body is stripped.
    child(head, "NotDestroy");
    GameObject* shorts = child(root.transform(), "Shorts");
    // Only the BasePants entry carries this key; Base and Ironclad go to the skinned branch.
    if (entry["shorts"].asString() == "plain")
        renderer<MeshRenderer>(shorts, "", {"Materials/Shorts"}, ctx);
    else
        renderer<SkinnedMeshRenderer>(shorts, "Meshes/Shorts", {"Materials/Shorts"}, ctx);
});

// Builds the JSON array for a texture manifest. The output starts as "[", so its size is above 1
// only once an entry has been added, and the comma goes before the second and later entries. The
// names are pasted in unescaped, so they must not contain quotes or backslashes.
std::string textures(std::initializer_list<const char*> names) {
    std::string out = "[";
    for (const char* n : names)
        out += std::string(out.size() > 1 ? ", " : "") + "{\"name\": \"" + n +
               "\", \"type\": \"Texture\"}";
    return out + "]";
}

// Fixture that writes a small content set, starts the engine and prepares one fully named fighter.
// Each test changes a few of the fighter's fields, dresses a body and reads back textures, blend
// shape weights, colours and active flags. Authored values differ from the fighter's, so a value
// left alone can be told from one that was set.
class AppearanceApplierTest : public fighter_tests::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        auto folder = [&](const char* name, std::initializer_list<const char*> entries) {
            content.write(std::string(name) + "/manifest.json",
                          "{\"entries\": " + textures(entries) + "}");
        };
        folder("Skins", {"Default", "Tan", "Kai"});
        folder("Normalmap", {"Rough"});
        folder("ShineMaps", {"Shiny"});
        // "Authored" is what the materials refer to before dressing. Reading Tattoos/Authored back
        // later means the overlay was not touched, while Tattoos/Dragon means the fighter's tattoo
        // was applied. Gloves and Shorts work the same way.
        folder("Tattoos", {"Authored", "Dragon"});
        folder("Gloves", {"Authored", "Red"});
        folder("Shorts", {"Authored", "Blue"});
        // Blue exists here and in Shorts, so the folder in the path read back shows which of the
        // two a variant loaded from.
        folder("Clothes", {"Blue"});
        // The tests address blend shapes by position. On the body, 2 is Fat, 3 is Muscle, 5 is
        // Afro and 6 is Chinese; on the shorts, 0 is Fat and 1 is Muscle. Reordering these lists
        // breaks the expected indices.
        content.manifest(
            "Meshes",
            {R"({"name": "Body", "type": "Mesh", "blendShapes": ["A", "B", "Fat", "Muscle", "E", "Afro", "Chinese"]})",
             R"({"name": "Beard", "type": "Mesh", "blendShapes": ["A", "B", "C"]})",
             R"({"name": "Shorts", "type": "Mesh", "blendShapes": ["Fat", "Muscle"]})"});
        // The null textures on Body declare the property without filling it, so they read back as
        // "none" until dressing sets them. The Hair material starts white, which is how an
        // uncoloured beard is recognised.
        content.manifest(
            "Materials",
            {R"({"name": "Body", "type": "Material", "textures": {"_DiffuseBase": {"$ref": "Skins/Default"}, "_NormalMap": null, "_Spec": null, "_Overlay_copy": {"$ref": "Tattoos/Authored"}, "_MainTex": null}})",
             R"({"name": "Gloves", "type": "Material", "textures": {"_MainTex": {"$ref": "Gloves/Authored"}}})",
             R"({"name": "Hair", "type": "Material", "colors": {"_Color": [1, 1, 1, 1]}})",
             R"({"name": "Shorts", "type": "Material", "textures": {"_MainTex": {"$ref": "Shorts/Authored"}}})"});
        // Three entries share one builder. Base and Ironclad produce the same body, so differences
        // between them in the tests come from the fighter's Prefab_MeshName; BasePants differs in
        // having plain shorts.
        content.manifest(
            "PrefabMeshes",
            {R"({"name": "Base", "type": "Prefab", "builder": "TestFighterBody"})",
             R"({"name": "BasePants", "type": "Prefab", "builder": "TestFighterBody", "shorts": "plain"})",
             R"({"name": "Ironclad", "type": "Prefab", "builder": "TestFighterBody"})"});
        // The manifests are written before start() and load(), and assets are looked up only after
        // both.
        start();
        load([] {});
        fighter = GameObject::Create("Kai")->addComponent<FighterStats>();
        // The name differs from Skin_Name but is also a texture in Skins. A variant that picks the
        // skin by the fighter's name therefore gives Skins/Kai, and one that uses Skin_Name gives
        // Skins/Tan.
        fighter->Name = "Kai";
        fighter->Skin_Name = "Tan";
        fighter->NormalMap_Name = "Rough";
        fighter->SpecularMap_Name = "Shiny";
        fighter->Tattoo_Name = "Dragon";
        fighter->Prefab_MeshName = "Base";
        // The four weights are all different, so a value written to the wrong blend shape shows up
        // as a wrong number.
        fighter->Fat = 30;
        fighter->Muscle = 40;
        fighter->Afrof = 50;
        fighter->Chinesef = 60;
        fighter->Gloves_Name = "Red";
        fighter->Hair_Name = "HairA";
        fighter->Beard_Name = "Beard Wood";
        fighter->haircolor = FighterStats::HairColor::Orange;
        fighter->Shorts_Name = "Blue";
    }

    // As the screens do: instantiate the body, find "Mesh", dress it.
    GameObject* dress(V variant, const char* bodyAsset = "Base") {
        auto* source = Resources::Load<GameObject>(std::string("PrefabMeshes/") + bodyAsset);
        GameObject* go = Engine::current().instantiate(*source, nullptr);
        auto* mesh = TransformDeepChildExtension::FindDeepChild(go->transform(), "Mesh")
                         ->gameObject()
                         ->getComponent<SkinnedMeshRenderer>();
        AppearanceApplier::ChangeTextures(variant, mesh, *fighter, go);
        return go;
    }
    // Gives null when the name is not found, which is how the tests recognise removed objects.
    // Where a name occurs more than once, as with HairA, it gives the first in search order.
    static GameObject* find(GameObject* body, const char* name) {
        Transform* t = TransformDeepChildExtension::FindDeepChild(body->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
    static SkinnedMeshRenderer* mesh(GameObject* body) {
        return find(body, "Mesh")->getComponent<SkinnedMeshRenderer>();
    }
    // Index 0 is the body material and index 1 the gloves, in the order the builder listed them.
    static Material* bodyMaterial(GameObject* body, size_t i = 0) {
        return mesh(body)->materials().at(i);
    }
    // Turns a null texture into "none", so an unset slot can be compared as text like any other
    // path.
    static std::string path(Texture* t) { return t ? Resources::pathOf(t) : "none"; }
    // Takes direct children only, in sibling order and including inactive ones, so an index still
    // refers to the same object whether dressing switched it on or not.
    static std::vector<GameObject*> headChildren(GameObject* body) {
        std::vector<GameObject*> out;
        for (Transform* t : find(body, "Bip001 Head")->transform()->children())
            out.push_back(t->gameObject());
        return out;
    }
    // Hair and BeardShort have a plain renderer, while Beard Wood and BeardGar have a skinned one,
    // so both kinds are tried. The object must have one of them; NotDestroy has neither and cannot
    // be passed here.
    static Color hairColour(GameObject* hair) {
        Renderer* r = hair->getComponent<MeshRenderer>();
        if (!r) r = hair->getComponent<SkinnedMeshRenderer>();
        return r->material()->color();
    }

    const Color orange{165 / 255.0f, 107 / 255.0f, 70 / 255.0f, 1};
    const Color white{1, 1, 1, 1};
    FighterStats* fighter = nullptr;
};

// The tree is Root with children A, B and X in that order; A holds C, which holds another X and an
// inactive Y, and B holds its own Y. Both names occur twice, so the results reveal the search
// order.
TEST_F(AppearanceApplierTest, FindDeepChildComparesChildrenBeforeDescending) {
    GameObject* root = GameObject::Create("Root");
    Transform* a = child(root->transform(), "A")->transform();
    Transform* c = child(a, "C")->transform();
    GameObject* deepX = child(c, "X");
    GameObject* deepY = child(c, "Y", false);
    Transform* b = child(root->transform(), "B")->transform();
    GameObject* shallowY = child(b, "Y");
    GameObject* directX = child(root->transform(), "X");
    using TD = TransformDeepChildExtension;

    EXPECT_EQ(TD::FindDeepChild(root->transform(), "X"), directX->transform())
        << "a direct child wins over a deeper one in an earlier subtree";
    // None of A, B and X is called Y, so the search descends into A first and finds the Y under C,
    // although the Y under B is one level nearer to the root.
    EXPECT_EQ(TD::FindDeepChild(root->transform(), "Y"), deepY->transform())
        << "the first child's subtree is searched whole first; inactive objects count";
    EXPECT_EQ(TD::FindDeepChild(a, "X"), deepX->transform());
    EXPECT_EQ(TD::FindDeepChild(b, "Y"), shallowY->transform());
    EXPECT_EQ(TD::FindDeepChild(root->transform(), "Root"), nullptr) << "descendants only";
    EXPECT_EQ(TD::FindDeepChild(root->transform(), "Z"), nullptr);
    EXPECT_EQ(TD::FindDeepChild(nullptr, "X"), nullptr);
}

TEST_F(AppearanceApplierTest, CanonicalDressingOfABaseBody) {
    // Dressed with Skin_Name "Tan" before the name changes to "Kai". Checking this body again at
    // the end shows that dressing a second body does not alter the first one's materials.
    GameObject* other = dress(V::SelectionScene);
    fighter->Skin_Name = "Kai";
    GameObject* body = dress(V::SelectionScene);
    EXPECT_EQ(errors(), "");

    Material* m0 = bodyMaterial(body);
    EXPECT_EQ(path(m0->GetTexture("_DiffuseBase")), "Skins/Kai");
    EXPECT_EQ(path(m0->GetTexture("_NormalMap")), "Normalmap/Rough");
    EXPECT_EQ(path(m0->GetTexture("_Spec")), "ShineMaps/Shiny");
    EXPECT_EQ(path(m0->GetTexture("_Overlay_copy")), "Tattoos/Dragon");
    // The gloves texture is expected as the main texture of both materials, not just of the gloves
    // material. The body's own skin goes in _DiffuseBase, so the two do not collide.
    EXPECT_EQ(path(m0->mainTexture()), "Gloves/Red");
    EXPECT_EQ(path(bodyMaterial(body, 1)->mainTexture()), "Gloves/Red");
    // Fat 30, Muscle 40, Afrof 50 and Chinesef 60 land at positions 2, 3, 5 and 6; positions 0, 1
    // and 4 stay at zero.
    const std::vector<float> blends = {0, 0, 30, 40, 0, 50, 60};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(mesh(body)->GetBlendShapeWeight(i), blends[i]) << i;

    // Both hair objects of the name, the beard, in the hair colour; the others stay off.
    std::vector<GameObject*> head = headChildren(body);
    // An assertion rather than an expectation, because the lines below index into the list and
    // must not run if it is shorter.
    ASSERT_EQ(head.size(), 7u);
    EXPECT_EQ(fighter->ColorSwitchInt, 10);
    for (GameObject* hair : {head[0], head[2]}) {
        EXPECT_TRUE(hair->activeSelf());
        EXPECT_EQ(hairColour(hair), orange);
    }
    EXPECT_FALSE(head[1]->activeSelf());
    EXPECT_TRUE(head[3]->activeSelf());
    EXPECT_EQ(hairColour(head[3]), orange);
    // The canonical dressing puts the fighter's Fat into the beard's blend shape 2. Some other
    // variants use shape 1 instead, as the table in EachScreensVariant shows.
    EXPECT_EQ(head[3]->getComponent<SkinnedMeshRenderer>()->GetBlendShapeWeight(2), 30);
    EXPECT_FALSE(head[4]->activeSelf());

    auto* shorts = find(body, "Shorts")->getComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(path(shorts->material()->mainTexture()), "Shorts/Blue");
    EXPECT_EQ(shorts->GetBlendShapeWeight(0), 30);
    EXPECT_EQ(shorts->GetBlendShapeWeight(1), 40);

    // Each body has its own materials; the assets stay as authored.
    EXPECT_EQ(path(bodyMaterial(other)->GetTexture("_DiffuseBase")), "Skins/Tan");
    // Loads the shared assets again after two dressings. Had the applier written to shared
    // materials, these would now show Skins/Kai, Shorts/Blue and orange.
    auto* asset = Resources::Load<Material>("Materials/Body");
    EXPECT_EQ(path(asset->GetTexture("_DiffuseBase")), "Skins/Default");
    EXPECT_EQ(path(Resources::Load<Material>("Materials/Shorts")->mainTexture()),
              "Shorts/Authored");
    EXPECT_EQ(Resources::Load<Material>("Materials/Hair")->color(), white);
}

TEST_F(AppearanceApplierTest, FinishedBodiesEmptyNamesAndMissingTextures) {
    // Another body kind gets exactly the four body textures.
    fighter->Prefab_MeshName = "Ironclad";
    // The fighter still names red gloves, hair and blue shorts, yet the authored values are
    // expected for them: a body name other than the base kinds stops the dressing after the body
    // textures.
    GameObject* iron = dress(V::SelectionScene, "Ironclad");
    EXPECT_EQ(path(bodyMaterial(iron)->GetTexture("_Overlay_copy")), "Tattoos/Dragon");
    EXPECT_EQ(path(bodyMaterial(iron)->mainTexture()), "none");
    EXPECT_EQ(path(bodyMaterial(iron, 1)->mainTexture()), "Gloves/Authored");
    EXPECT_EQ(mesh(iron)->GetBlendShapeWeight(2), 0);
    EXPECT_FALSE(headChildren(iron)[0]->activeSelf());
    EXPECT_EQ(
        path(find(iron, "Shorts")->getComponent<SkinnedMeshRenderer>()->material()->mainTexture()),
        "Shorts/Authored");

    // An empty body name is dressed through gloves, hair and shorts, without blend shapes.
    fighter->Prefab_MeshName = "";
    fighter->Tattoo_Name = "";
    fighter->NormalMap_Name = "Missing";
    // The prefab is still Base while Prefab_MeshName is empty, so the outcome depends on the
    // fighter's field and not on the asset that was instantiated.
    GameObject* plain = dress(V::SelectionScene);
    EXPECT_EQ(mesh(plain)->GetBlendShapeWeight(2), 0);
    EXPECT_EQ(mesh(plain)->GetBlendShapeWeight(5), 0);
    EXPECT_EQ(path(bodyMaterial(plain, 1)->mainTexture()), "Gloves/Red");
    EXPECT_TRUE(headChildren(plain)[0]->activeSelf());
    auto* shorts = find(plain, "Shorts")->getComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(path(shorts->material()->mainTexture()), "Shorts/Blue");
    EXPECT_EQ(shorts->GetBlendShapeWeight(0), 0) << "no blends on an unnamed body";
    EXPECT_EQ(path(bodyMaterial(plain)->GetTexture("_Overlay_copy")), "Tattoos/Authored")
        << "no tattoo: the overlay is left as it was";
    EXPECT_TRUE(bodyMaterial(plain)->HasProperty("_NormalMap"));
    EXPECT_EQ(path(bodyMaterial(plain)->GetTexture("_NormalMap")), "none")
        << "a name that names no texture sets none";
    // The normal map name "Missing" has no texture in the content, so this also requires that a
    // failed lookup passes without logging an error.
    EXPECT_EQ(errors(), "");
}

TEST_F(AppearanceApplierTest, EachScreensVariant) {
    // One row per variant, all run with the same unchanged fighter. A zero weight or an "Authored"
    // path marks something that variant leaves alone, so a new variant needs a row stating both
    // what it sets and what it skips.
    struct Expected {
        V variant;
        const char* skin;
        const char* overlay;
        float afro, fat;       // body blend shapes 5 and 2
        // Fat goes to one of these two shapes or to neither. For SelectionScene the pair is 30 and
        // 0, for SpawnScript 0 and 30, and for Store_Fighter both are 0.
        float beard2, beard1;  // "Beard Wood" blend shapes 2 and 1
        bool beardColoured;    // its skinned renderer's colour
        const char* shorts;    // the shorts' texture
        float shortsFat;       // the shorts' blend shape 0
        bool fightingBody;     // HairB and BeardShort removed
    };
    const std::vector<Expected> table = {
        {V::SelectionScene, "Skins/Tan", "Tattoos/Dragon", 50, 30, 30, 0, true, "Shorts/Blue", 30,
         false},
        {V::Career, "Skins/Tan", "Tattoos/Dragon", 50, 30, 30, 0, true, "Shorts/Blue", 30, false},
        {V::ChallengeSelection, "Skins/Tan", "Tattoos/Dragon", 50, 30, 30, 0, true, "Shorts/Blue",
         30, false},
        {V::Show_Club_Fighters, "Skins/Tan", "Tattoos/Dragon", 50, 30, 30, 0, true, "Shorts/Blue",
         30, false},
        {V::Abillity_Script, "Skins/Tan", "Tattoos/Dragon", 50, 30, 0, 30, true, "Shorts/Blue", 30,
         false},
        {V::Moves_Custom, "Skins/Tan", "Tattoos/Dragon", 0, 30, 0, 30, true, "Shorts/Blue", 30,
         false},
        {V::CareerSelection, "Skins/Tan", "Tattoos/Dragon", 0, 30, 0, 30, true, "Shorts/Blue", 30,
         false},
        {V::Load_Career_Fighters, "Skins/Tan", "Tattoos/Dragon", 50, 30, 0, 30, true, "Shorts/Blue",
         30, false},
        {V::Show_PrefabFighterVisual, "Skins/Tan", "Tattoos/Dragon", 0, 30, 0, 30, true,
         "Shorts/Blue", 30, false},
        {V::Create_CustomizeCharacter, "Skins/Tan", "Tattoos/Authored", 0, 30, 0, 30, true,
         "Clothes/Blue", 30, false},
        {V::Show_Your_Fighter, "Skins/Kai", "Tattoos/Authored", 0, 0, 0, 0, false, "Clothes/Blue",
         0, false},
        {V::Store_Fighter, "Skins/Kai", "Tattoos/Authored", 50, 30, 0, 0, true, "Shorts/Blue", 30,
         false},
        {V::SpawnScript, "Skins/Tan", "Tattoos/Dragon", 50, 30, 0, 30, true, "Shorts/Blue", 30,
         true},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(static_cast<int>(e.variant));
        GameObject* body = dress(e.variant);
        step();  // removals take effect
        Material* m0 = bodyMaterial(body);
        EXPECT_EQ(path(m0->GetTexture("_DiffuseBase")), e.skin);
        EXPECT_EQ(path(m0->GetTexture("_Overlay_copy")), e.overlay);
        EXPECT_EQ(path(m0->mainTexture()), "Gloves/Red");
        EXPECT_EQ(mesh(body)->GetBlendShapeWeight(5), e.afro);
        EXPECT_EQ(mesh(body)->GetBlendShapeWeight(2), e.fat);
        GameObject* wood = find(body, "Beard Wood");
        ASSERT_NE(wood, nullptr);
        EXPECT_TRUE(wood->activeSelf());
        auto* beard = wood->getComponent<SkinnedMeshRenderer>();
        EXPECT_EQ(beard->GetBlendShapeWeight(2), e.beard2);
        EXPECT_EQ(beard->GetBlendShapeWeight(1), e.beard1);
        // The colour is tested separately from the active flag because Show_Your_Fighter switches
        // the beard on but leaves its skinned renderer white.
        EXPECT_EQ(beard->material()->color(), e.beardColoured ? orange : white);
        EXPECT_EQ(hairColour(headChildren(body)[0]), orange);
        auto* shorts = find(body, "Shorts")->getComponent<SkinnedMeshRenderer>();
        EXPECT_EQ(path(shorts->material()->mainTexture()), e.shorts);
        EXPECT_EQ(shorts->GetBlendShapeWeight(0), e.shortsFat);
        // Comparing the null test with the flag checks both directions: SpawnScript must remove
        // the unused hair and beard, and the other variants must keep them, though switched off.
        EXPECT_EQ(find(body, "HairB") == nullptr, e.fightingBody);
        EXPECT_EQ(find(body, "BeardShort") == nullptr, e.fightingBody);
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(AppearanceApplierTest, FightingBodyKeepsOnlyHairBeardAndNotDestroy) {
    // Choosing the plain beard means both skinned beards are unused. Of the seven head children,
    // HairB, Beard Wood and BeardGar go, and the remaining four keep their order.
    fighter->Beard_Name = "BeardShort";
    GameObject* body = dress(V::SpawnScript);
    step();
    std::vector<std::string> kept;
    for (GameObject* go : headChildren(body)) kept.push_back(go->name());
    EXPECT_EQ(kept, (std::vector<std::string>{"HairA", "HairA", "BeardShort", "NotDestroy"}));
    EXPECT_EQ(hairColour(find(body, "BeardShort")), orange);
    // Removal is limited to the head's children. Bones, the body mesh and the shorts lie outside
    // it and must remain.
    for (const char* bone : {"Bip001 R Hand", "Bip001 Spine1", "Mesh", "Shorts"})
        EXPECT_NE(find(body, bone), nullptr) << bone;
}

TEST_F(AppearanceApplierTest, NoShortsRulesPerVariant) {
    // Removed means the object is gone after a step, Kept means it is still there, and RendererOff
    // means the object stays but its skinned renderer is disabled.
    enum Outcome { Removed, Kept, RendererOff };
    struct Case {
        V variant;
        const char* body;
        const char* shortsName;
        Outcome outcome;
    };
    // The variants disagree about the same input. An empty name removes the shorts for
    // Load_Career_Fighters but not for CareerSelection, and both keep plain shorts even for
    // "NoShorts", whereas SelectionScene removes plain ones too.
    const std::vector<Case> cases = {
        {V::SelectionScene, "Base", "NoShorts", Removed},
        {V::SelectionScene, "BasePants", "NoShorts", Removed},
        {V::SpawnScript, "BasePants", "", Removed},
        {V::CareerSelection, "Base", "NoShorts", Removed},
        {V::CareerSelection, "Base", "", Kept},
        {V::CareerSelection, "BasePants", "NoShorts", Kept},
        {V::Show_Your_Fighter, "BasePants", "NoShorts", Kept},
        {V::Show_Your_Fighter, "Base", "", Kept},
        {V::Load_Career_Fighters, "Base", "", Removed},
        {V::Load_Career_Fighters, "BasePants", "NoShorts", Kept},
        {V::Create_CustomizeCharacter, "Base", "NoShorts", RendererOff},
    };
    // Set for every case, so the differences below come from the variant, the body kind and the
    // shorts name.
    fighter->PantsBool = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.body) + " '" + c.shortsName + "' " +
                     std::to_string(static_cast<int>(c.variant)));
        fighter->Prefab_MeshName = c.body;
        fighter->Shorts_Name = c.shortsName;
        // Prefab_MeshName and the instantiated asset are kept in agreement here, so BasePants rows
        // really have plain shorts on the body. The step() after it lets removals take effect
        // before the search.
        GameObject* body = dress(c.variant, c.body);
        step();
        GameObject* shorts = find(body, "Shorts");
        EXPECT_EQ(shorts == nullptr, c.outcome == Removed);
        if (c.outcome == RendererOff) {
            EXPECT_FALSE(shorts->getComponent<SkinnedMeshRenderer>()->enabled());
        }
    }
}

TEST_F(AppearanceApplierTest, UnnamedShortsAndPlainShorts) {
    // Without a shorts name the canonical and the fight's dressing set no texture; the
    // variants that test the name leave the shorts as authored.
    fighter->Shorts_Name = "";
    struct Case {
        V variant;
        const char* texture;
    };
    // "none" and "Shorts/Authored" are different results: the first means the authored texture was
    // overwritten with nothing, the second that the texture was not touched.
    for (const Case& c : {Case{V::SelectionScene, "none"}, Case{V::SpawnScript, "none"},
                          Case{V::Show_Club_Fighters, "Shorts/Authored"},
                          Case{V::CareerSelection, "Shorts/Authored"}}) {
        GameObject* body = dress(c.variant);
        auto* shorts = find(body, "Shorts")->getComponent<SkinnedMeshRenderer>();
        EXPECT_EQ(path(shorts->material()->mainTexture()), c.texture)
            << static_cast<int>(c.variant);
    }
    // Plain shorts take "Clothes/" in the canonical dressing and nothing where only skinned
    // shorts are dressed.
    fighter->Shorts_Name = "Blue";
    // The asset has to change with the name, since only the BasePants prefab gives the shorts a
    // MeshRenderer, which is the component read back below.
    fighter->Prefab_MeshName = "BasePants";
    for (const Case& c :
         {Case{V::SelectionScene, "Clothes/Blue"}, Case{V::SpawnScript, "Shorts/Authored"},
          Case{V::Create_CustomizeCharacter, "Shorts/Authored"}}) {
        GameObject* body = dress(c.variant, "BasePants");
        auto* shorts = find(body, "Shorts")->getComponent<MeshRenderer>();
        EXPECT_EQ(path(shorts->material()->mainTexture()), c.texture)
            << static_cast<int>(c.variant);
    }
    EXPECT_EQ(errors(), "");
}

// Shows three fighters in turn on one body, without instantiating a new one between calls.
// Switches and removals therefore add up, while textures are replaced by the latest call.
TEST_F(AppearanceApplierTest, FixedRewardBodyKeepsWhatEarlierCallsDid) {
    auto* source = Resources::Load<GameObject>("PrefabMeshes/Base");
    GameObject* body = Engine::current().instantiate(*source, nullptr);
    auto* show = GameObject::Create("Reward")->addComponent<Show_PrefabFighterVisual>();
    show->PlayerGO = body;
    show->PlayerMesh = mesh(body);

    // Counts matching log messages since the log began, so the total is cumulative. It stays at 1
    // only if neither the second nor the third call dresses shorts.
    auto yeh = [&] {
        size_t n = 0;
        for (const auto& e : log.entries()) n += e.message == "YEH";
        return n;
    };
    show->ShowFighter(*fighter);
    EXPECT_EQ(yeh(), 1u) << "dressing the shorts";

    // Shorts_Name is still "Blue", so it is this flag that leads to the shorts being removed.
    fighter->PantsBool = true;
    fighter->Hair_Name = "HairB";
    show->ShowFighter(*fighter);
    step();
    EXPECT_EQ(find(body, "Shorts"), nullptr);

    // Clearing the flag asks for shorts again, but the object was destroyed by the previous call
    // and ShowFighter does not recreate it.
    fighter->PantsBool = false;
    fighter->Skin_Name = "Default";
    show->ShowFighter(*fighter);
    std::vector<GameObject*> head = headChildren(body);
    EXPECT_TRUE(head[0]->activeSelf()) << "the first fighter's hair stays on";
    EXPECT_TRUE(head[1]->activeSelf());
    EXPECT_EQ(find(body, "Shorts"), nullptr) << "removed once, removed for good";
    EXPECT_EQ(yeh(), 1u) << "no shorts left to dress";
    EXPECT_EQ(path(bodyMaterial(body)->GetTexture("_DiffuseBase")), "Skins/Default");
    // The fighter's Afrof is 50, but this variant does not write it to the body, so shape 5 keeps
    // its initial zero through all three calls.
    EXPECT_EQ(mesh(body)->GetBlendShapeWeight(5), 0) << "fat and muscle only";
}

}  // namespace
