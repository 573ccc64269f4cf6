// Rendering state: content factories, materials and their per-renderer copies, blend shapes,
// the render registry, cameras, particle systems, lights and render settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A parse error is recorded as a failure but does not stop the test; the caller still gets the
// value that the parser returned.
JsonValue parse(std::string_view text) {
    std::string error;
    JsonValue v = JsonValue::parse(text, &error);
    EXPECT_TRUE(error.empty()) << error;
    return v;
}

// Answers references from a fixed table, as the resource cache would from content.
class StubRefs : public AssetRefs {
  public:
    // Keyed by path. One path may hold several objects, as an image does, and their order decides
    // which one load() prefers.
    std::map<std::string, std::vector<std::shared_ptr<Object>>> assets;
    // Kept in order of arrival, so that tests can count the warnings and look into their text.
    std::vector<std::string> warnings;

    // Returns the first object at the path that passes the type test; an empty test accepts the
    // first object. The pointer is borrowed from the table's shared_ptr. An unknown path, or a
    // path without a matching object, gives null and adds no warning here, so the warnings that
    // tests count come from the content factories.
    Object* load(std::string_view path, Resources::TypeTest test) override {
        // Uses find rather than operator[], which would add an empty entry for each unknown path.
        auto it = assets.find(std::string(path));
        if (it == assets.end()) return nullptr;
        for (auto& o : it->second)
            if (!test || test(o.get())) return o.get();
        return nullptr;
    }
    void warn(std::string message) override { warnings.push_back(std::move(message)); }
};

std::shared_ptr<Material> makeMaterial(std::string name) {
    auto m = std::make_shared<Material>("Custom/Body");
    m->setName(std::move(name));
    return m;
}

}  // namespace

// ---------------------------------------------------------------------------
// Content

TEST(RenderContent, TextureSizeDefaultsAndColourHint) {
    // Null is passed for the references because this content has none to resolve and gives no
    // cause for a warning.
    auto sized = Texture::fromContent(parse(R"({"width": 512, "height": 128})"), "Skin", nullptr);
    EXPECT_EQ(sized->name(), "Skin");
    EXPECT_EQ(sized->width(), 512);
    EXPECT_EQ(sized->height(), 128);

    auto plain = Texture::fromContent(parse("{}"), "Floor", nullptr);
    EXPECT_EQ(plain->width(), Texture::kDefaultWidth);
    EXPECT_EQ(plain->height(), Texture::kDefaultHeight);
    // Derived from the name: stable, and different names look different.
    EXPECT_EQ(plain->colorHint(), Texture::colorForName("Floor"));
    EXPECT_EQ(Texture::fromContent(parse("{}"), "Floor", nullptr)->colorHint(), plain->colorHint());
    EXPECT_NE(Texture::colorForName("RING BIG"), Texture::colorForName("RING SMAL"));
    Color c = Texture::colorForName("anything");
    for (float channel : {c.r, c.g, c.b}) {
        EXPECT_GE(channel, 0.0f);
        EXPECT_LE(channel, 1.0f);
    }

    StubRefs refs;
    auto hinted = Texture::fromContent(parse(R"({"color": "#FF800040"})"), "Hinted", &refs);
    // The digits are red, green, blue, then alpha: 0x80 is 128 and 0x40 is 64, each divided by
    // 255.
    EXPECT_EQ(hinted->colorHint(), Color(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));
    // One unreadable channel rejects the whole colour. The texture falls back to the colour
    // derived from its name, with a single warning, and does not keep the two channels that could
    // be read.
    auto bad = Texture::fromContent(parse(R"({"color": [1, "x", 0]})"), "Bad", &refs);
    EXPECT_EQ(bad->colorHint(), Texture::colorForName("Bad"));
    ASSERT_EQ(refs.warnings.size(), 1u);
}

TEST(RenderContent, ImageGivesItsTextureThenItsSprite) {
    // One image entry yields two objects of the same name. Their order is part of the contract,
    // since the checks below take the texture at 0 and the sprite at 1.
    auto objects = imageFromContent(parse(R"({"width": 64, "height": 32})"), "Logo", nullptr);
    ASSERT_EQ(objects.size(), 2u);
    auto* texture = dynamic_cast<Texture*>(objects.at(0).get());
    auto* sprite = dynamic_cast<Sprite*>(objects.at(1).get());
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(texture->name(), "Logo");
    EXPECT_EQ(sprite->name(), "Logo");
    // The sprite points at the texture made beside it, not at a second one. With no rect of its
    // own it covers the full 64 by 32 pixels.
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect().width, 64.0f);
    EXPECT_EQ(sprite->rect().height, 32.0f);
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
}

TEST(RenderContent, SpriteResolvesItsTextureToTheSharedInstance) {
    StubRefs refs;
    auto sheet = std::make_shared<Texture>("Sheet", 128, 128);
    // The test keeps its own pointer to the sheet, so that the comparison below is one of identity
    // and not of equal content.
    refs.assets["Atlas/Sheet"] = {sheet};
    // The rect array is ordered x, y, width, height, and all four numbers differ so that a swap
    // would show.
    auto sprite = Sprite::fromContent(
        parse(R"({"texture": {"$ref": "Atlas/Sheet"}, "rect": [16, 32, 8, 4], "pivot": [0, 1]})"),
        "Icon", &refs);
    EXPECT_EQ(sprite->texture(), sheet.get());
    EXPECT_EQ(sprite->rect().x, 16.0f);
    EXPECT_EQ(sprite->rect().y, 32.0f);
    EXPECT_EQ(sprite->rect().width, 8.0f);
    EXPECT_EQ(sprite->rect().height, 4.0f);
    EXPECT_EQ(sprite->pivot(), Vector2(0.0f, 1.0f));
    EXPECT_TRUE(refs.warnings.empty());

    // A texture reference that finds nothing: the sprite exists without texture, and says so.
    auto lost = Sprite::fromContent(parse(R"({"texture": {"$ref": "Atlas/Gone"}})"), "Lost", &refs);
    EXPECT_EQ(lost->texture(), nullptr);
    // With no texture to take a size from, the rect falls back to the default texture width.
    EXPECT_EQ(lost->rect().width, static_cast<float>(Texture::kDefaultWidth));
    ASSERT_EQ(refs.warnings.size(), 1u);
    // The warning has to carry the path that failed, or nobody could tell which reference to mend
    // in the content.
    EXPECT_NE(refs.warnings[0].find("Atlas/Gone"), std::string::npos);
}

TEST(RenderContent, MaterialReadsEveryPropertyKind) {
    StubRefs refs;
    auto skin = std::make_shared<Texture>("Pale");
    // A reference to an image entry picks its texture, not its sprite.
    auto image = imageFromContent(parse("{}"), "Gloves", nullptr);
    refs.assets["Skins/Pale"] = {skin};
    // Both objects of the image sit under one path, so the type test passed to load() has to do
    // the choosing.
    refs.assets["Gloves/Red"] = image;
    // Good and bad values are mixed in each group. The null texture is a legal empty slot, while
    // the missing reference, the colour 3 and the float "x" draw one warning each, which makes the
    // three counted at the end.
    auto m = Material::fromContent(parse(R"({
        "shader": "Custom/Body",
        "textures": {"_DiffuseBase": {"$ref": "Skins/Pale"}, "_MainTex": {"$ref": "Gloves/Red"},
                     "_Overlay_copy": null, "_Spec": {"$ref": "Specular/Missing"}},
        "colors": {"_Color": [1, 0.5, 0.25], "_TintColor": "#00FF00", "_Broken": 3},
        "floats": {"_Shininess": 0.078, "_Text": "x"}
    })"),
                                   "Body", &refs);
    EXPECT_EQ(m->name(), "Body");
    EXPECT_EQ(m->shader(), "Custom/Body");
    EXPECT_EQ(m->GetTexture("_DiffuseBase"), skin.get());
    EXPECT_EQ(m->mainTexture(), image.at(0).get());
    EXPECT_TRUE(m->HasProperty("_Overlay_copy"));
    EXPECT_EQ(m->GetTexture("_Overlay_copy"), nullptr);
    EXPECT_TRUE(m->HasProperty("_Spec")) << "a missing texture still declares the slot";
    EXPECT_EQ(m->GetTexture("_Spec"), nullptr);
    // Three components are enough for a colour; alpha is then filled in as 1.
    EXPECT_EQ(m->color(), Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(m->GetColor("_TintColor"), Color::green);
    EXPECT_FLOAT_EQ(m->GetFloat("_Shininess"), 0.078f);
    // A malformed colour or float leaves its property undeclared, unlike a texture that was not
    // found, whose slot stays.
    EXPECT_FALSE(m->HasProperty("_Broken"));
    EXPECT_FALSE(m->HasProperty("_Text"));
    EXPECT_EQ(refs.warnings.size(), 3u) << "missing texture, bad colour, bad float";

    auto plain = Material::fromContent(parse("{}"), "Plain", nullptr);
    EXPECT_EQ(plain->shader(), Material::kDefaultShader);
    EXPECT_TRUE(plain->texturePropertyNames().empty());
}

TEST(RenderContent, MeshBlendShapesAndBounds) {
    StubRefs refs;
    // The entry 7 is not a name, so it is dropped with one warning and four shapes remain. It
    // stands last, so dropping it shifts no index checked below.
    auto mesh = Mesh::fromContent(parse(R"({
        "blendShapes": ["Thin", "Old", "Fat", "Muscle", 7],
        "bounds": {"center": [0, 1, 0], "size": [0.6, 1.8, 0.4]}})"),
                                  "Base", &refs);
    EXPECT_EQ(mesh->name(), "Base");
    ASSERT_EQ(mesh->blendShapeCount(), 4);
    EXPECT_EQ(mesh->GetBlendShapeName(2), "Fat");
    EXPECT_EQ(mesh->GetBlendShapeIndex("Muscle"), 3);
    // The two lookups fail differently: an unknown name gives -1, while an index past the end
    // throws.
    EXPECT_EQ(mesh->GetBlendShapeIndex("Afro"), -1);
    EXPECT_THROW(mesh->GetBlendShapeName(4), std::out_of_range);
    EXPECT_EQ(mesh->bounds().center, Vector3(0, 1, 0));
    EXPECT_EQ(mesh->bounds().size, Vector3(0.6f, 1.8f, 0.4f));
    EXPECT_EQ(refs.warnings.size(), 1u);

    auto bare = Mesh::fromContent(parse("{}"), "Bare", nullptr);
    EXPECT_EQ(bare->blendShapeCount(), 0);
    // Without bounds in the content a mesh gets a size of one unit on each axis, not an empty box.
    EXPECT_EQ(bare->bounds().size, Vector3::one);
}

// Through the resource cache, once it is part of the build: a content folder with one entry
// of each render type, loaded by path.
void loadRenderContentThroughCache() {
    {
        namespace fs = std::filesystem;
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        fs::path root =
            fs::temp_directory_path() / ("mma-render-content-" + std::to_string(::getpid()));
        fs::create_directories(root / "Resources" / "Look");
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the engine reads it.
        std::ofstream(root / "Resources" / "Look" / "manifest.json") << R"({"entries": [
            {"name": "Skin", "type": "Image", "width": 32, "height": 16},
            {"name": "Body", "type": "Material",
             "textures": {"_DiffuseBase": {"$ref": "Look/Skin"}}},
            {"name": "Base", "type": "Mesh", "blendShapes": ["A", "B"]}]})";
        EngineConfig config;
        config.contentDir = root;
        {
            // The engine lives in an inner block so that it is gone before its content folder is
            // removed. The loaded pointers are used only inside that block.
            Engine engine(config);
            auto* texture = Resources::Load<Texture>("Look/Skin");
            // The path is the same as for the texture. The type asked for picks one of the two
            // objects that the Image entry yields.
            auto* sprite = Resources::Load<Sprite>("Look/Skin");
            auto* body = Resources::Load<Material>("Look/Body");
            ASSERT_NE(texture, nullptr);
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(body, nullptr);
            // Separate loads must meet in one shared texture: the sprite, the material and the
            // direct load all give the same pointer.
            EXPECT_EQ(sprite->texture(), texture);
            EXPECT_EQ(body->GetTexture("_DiffuseBase"), texture);
            EXPECT_EQ(Resources::Load<Mesh>("Look/Base")->blendShapeCount(), 2);
            // The folder yields a texture, a sprite, a material and a mesh; the type filter leaves
            // one of them.
            EXPECT_EQ(Resources::LoadAll<Texture>("Look").size(), 1u);
        }
        fs::remove_all(root);
    }
}

TEST(RenderContent, TypesReachTheResourceCache) {
    // Checked ahead of the loads, so that a failed registration is reported as such and not only
    // as null results from the cache.
    EXPECT_TRUE(detail::contentTypesRegistered());
    loadRenderContentThroughCache();
}

// ---------------------------------------------------------------------------
// Materials

TEST(Materials, PropertiesByKindAndDefaultsForMissingOnes) {
    Material m;
    auto tex = std::make_shared<Texture>("Skin");
    m.SetTexture("_DiffuseBase", tex.get());
    m.SetColor("_TintColor", Color::red);
    m.SetFloat("_Shininess", 0.039f);
    m.SetInt("_Mode", 3);

    EXPECT_EQ(m.GetTexture("_DiffuseBase"), tex.get());
    EXPECT_EQ(m.GetColor("_TintColor"), Color::red);
    EXPECT_FLOAT_EQ(m.GetFloat("_Shininess"), 0.039f);
    EXPECT_EQ(m.GetInt("_Mode"), 3);
    // Ints and floats read the same property: 3 stored as an int comes back as 3.0.
    EXPECT_FLOAT_EQ(m.GetFloat("_Mode"), 3.0f);
    for (const char* p : {"_DiffuseBase", "_TintColor", "_Shininess", "_Mode"})
        EXPECT_TRUE(m.HasProperty(p)) << p;

    // Missing properties read as each kind's default and are not declared by reading.
    EXPECT_EQ(m.GetTexture("_NormalMap"), nullptr);
    // A missing colour has alpha 0 as well, unlike a three-part colour in content, whose alpha
    // becomes 1.
    EXPECT_EQ(m.GetColor("_Color"), Color(0, 0, 0, 0));
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.0f);
    EXPECT_FALSE(m.HasProperty("_NormalMap"));
    EXPECT_FALSE(m.HasProperty("_Color"));

    // The main texture and colour are the "_MainTex" and "_Color" properties.
    m.setMainTexture(tex.get());
    m.setColor(Color::blue);
    EXPECT_EQ(m.GetTexture("_MainTex"), tex.get());
    EXPECT_EQ(m.GetColor("_Color"), Color::blue);

    // Clearing a texture keeps the slot.
    m.SetTexture("_DiffuseBase", nullptr);
    EXPECT_EQ(m.GetTexture("_DiffuseBase"), nullptr);
    EXPECT_TRUE(m.HasProperty("_DiffuseBase"));
    // Only texture slots are listed, and the earlier read of "_NormalMap" added none. The expected
    // order fits both insertion and alphabetical order, so this check does not tell the two apart.
    EXPECT_EQ(m.texturePropertyNames(), (std::vector<std::string>{"_DiffuseBase", "_MainTex"}));
}

TEST(Materials, CopyIsIndependentWithTheSameNameAndAFreshIdentity) {
    auto source = makeMaterial("Arena");
    auto red = std::make_shared<Texture>("Arena Red");
    source->setMainTexture(red.get());
    source->SetFloat("_Shininess", 0.5f);
    // The copy constructor has to give the copy its own property values and a new instance id,
    // while the texture itself stays shared between the two.
    auto copy = std::make_shared<Material>(*source);
    EXPECT_EQ(copy->name(), "Arena");
    EXPECT_EQ(copy->shader(), "Custom/Body");
    EXPECT_NE(copy->instanceId(), source->instanceId());
    EXPECT_EQ(copy->mainTexture(), red.get());
    // A float and a texture are both changed on the copy, so that a table still shared for either
    // kind would show in the source.
    copy->SetFloat("_Shininess", 0.9f);
    copy->setMainTexture(nullptr);
    EXPECT_FLOAT_EQ(source->GetFloat("_Shininess"), 0.5f);
    EXPECT_EQ(source->mainTexture(), red.get());
}

// ---------------------------------------------------------------------------
// Renderers

class Renderers : public testing_support::EngineTest {};

TEST_F(Renderers, MaterialMakesOneCopyOnFirstReadAndLeavesTheAssetAlone) {
    auto body = makeMaterial("Body");
    auto gloves = makeMaterial("Gloves");
    auto skin = std::make_shared<Texture>("Skin");
    MeshRenderer* r = nullptr;
    // The lambda builds the scene; the renderer is handed out through the captured pointer for the
    // checks after loading.
    load([&] {
        r = GameObject::Create("Mesh")->addComponent<MeshRenderer>();
        r->setSharedMaterials({body.get(), gloves.get()});
    });
    EXPECT_EQ(r->sharedMaterial(), body.get());

    // Reading material() has a side effect: the first call puts a copy into slot 0. Code that only
    // wants to look must use sharedMaterial(), which made no copy above.
    Material* own = r->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, body.get());
    EXPECT_EQ(own->name(), "Body (Instance)");
    EXPECT_EQ(r->material(), own) << "a second read returns the same copy";
    EXPECT_EQ(r->sharedMaterial(), own) << "the renderer now uses its copy";
    EXPECT_EQ(r->sharedMaterials().at(1), gloves.get()) << "material() copies material 0 only";

    own->SetTexture("_DiffuseBase", skin.get());
    EXPECT_EQ(body->GetTexture("_DiffuseBase"), nullptr) << "the asset is unchanged";

    // Copies only the slots that still hold a shared asset. Slot 0 has its copy already, so only
    // "Gloves" is copied by this call.
    std::vector<Material*> all = r->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at(0), own) << "material 0 is not copied twice";
    EXPECT_EQ(all.at(1)->name(), "Gloves (Instance)");
    // The vectors compare by pointer, so a second call must return the very same copies and not
    // fresh ones with equal content.
    EXPECT_EQ(r->materials(), all);
    all.at(1)->setMainTexture(skin.get());
    EXPECT_EQ(gloves->mainTexture(), nullptr);

    // Without materials there is nothing to copy.
    MeshRenderer* bare = GameObject::Create("Bare")->addComponent<MeshRenderer>();
    EXPECT_EQ(bare->material(), nullptr);
    EXPECT_TRUE(bare->materials().empty());
}

TEST_F(Renderers, SharedAssetChangedInPlaceShowsOnEveryRenderer) {
    auto laser = makeMaterial("LaserLight");
    std::vector<MeshRenderer*> lights;
    load([&] {
        for (int i = 0; i < 3; ++i) {
            auto* r = GameObject::Create("Laser" + std::to_string(i))->addComponent<MeshRenderer>();
            r->setSharedMaterial(laser.get());
            lights.push_back(r);
        }
    });
    // Written after the renderers were given the asset. They show the new colour because all three
    // refer to the one object and none has read material() yet.
    laser->SetColor("_TintColor", Color::red);
    for (MeshRenderer* r : lights)
        EXPECT_EQ(r->sharedMaterial()->GetColor("_TintColor"), Color::red);
    // One renderer going its own way does not take the others with it.
    lights.at(0)->material()->SetColor("_TintColor", Color::blue);
    EXPECT_EQ(laser->GetColor("_TintColor"), Color::red);
    EXPECT_EQ(lights.at(1)->sharedMaterial(), laser.get());
}

TEST_F(Renderers, AssignedMaterialsReplaceTheArrayAndCountAsTheRenderersOwn) {
    auto a = makeMaterial("A");
    auto b = makeMaterial("B");
    auto dark = makeMaterial("CrowdDark");
    MeshRenderer* r = nullptr;
    load([&] {
        r = GameObject::Create("Crowd")->addComponent<MeshRenderer>();
        r->setSharedMaterials({a.get(), b.get()});
    });
    // Replaces the whole array, so two slots shrink to one, and marks what it is given as the
    // renderer's own. That mark is why material() returns this very object, without the copy that
    // a shared material would get.
    r->setMaterials({dark.get()});
    EXPECT_EQ(r->materialCount(), 1);
    EXPECT_EQ(r->material(), dark.get()) << "an assigned material is not copied again";

    r->setSharedMaterial(a.get());  // replaces material 0 only
    EXPECT_EQ(r->sharedMaterials(), (std::vector<Material*>{a.get()}));
    // Assigning through setSharedMaterial takes the mark off the slot again, so this read makes a
    // new copy of A.
    EXPECT_NE(r->material(), a.get()) << "a shared material is copied on first read";

    // Overwrites the copy of A that the read above has just put into slot 0.
    r->setMaterial(b.get());
    EXPECT_EQ(r->material(), b.get());
    EXPECT_EQ(r->materialCount(), 1);
}

TEST_F(Renderers, ClonesOfOneBodyAreDressedIndependently) {
    auto body = makeMaterial("Body");
    // The names make "Fat" index 2, the weight that is set on one clone below.
    auto mesh = std::make_shared<Mesh>("Base", std::vector<std::string>{"a", "b", "Fat"});
    auto pale = std::make_shared<Texture>("Pale");
    auto dark = std::make_shared<Texture>("Dark");
    GameObject* original = nullptr;
    load([&] {
        original = GameObject::Create("Body");
        GameObject* hips = GameObject::Create("Hips", original->transform());
        auto* r =
            GameObject::Create("Mesh", original->transform())->addComponent<SkinnedMeshRenderer>();
        r->setSharedMaterial(body.get());
        r->setSharedMesh(mesh.get());
        // The bone lies in the same tree as the renderer. This is what lets a clone swap the
        // reference for its own "Hips"; a plain copy of the pointer would leave both clones moving
        // with the original.
        r->setBones({hips->transform()});
        r->setRootBone(hips->transform());
    });
    // Both clones are taken before anything reads material(), so each starts out with the shared
    // asset and makes its own copy later.
    GameObject* one = engine().instantiate(*original, nullptr);
    GameObject* two = engine().instantiate(*original, nullptr);
    auto* r1 = one->transform()->find("Mesh")->gameObject()->getComponent<SkinnedMeshRenderer>();
    auto* r2 = two->transform()->find("Mesh")->gameObject()->getComponent<SkinnedMeshRenderer>();
    ASSERT_NE(r1, nullptr);
    ASSERT_NE(r2, nullptr);

    // The call to materials() makes the clone's copies first, so the write lands there and not in
    // the shared body.
    r1->materials().at(0)->SetTexture("_DiffuseBase", pale.get());
    r2->materials().at(0)->SetTexture("_DiffuseBase", dark.get());
    r1->SetBlendShapeWeight(2, 80.0f);
    EXPECT_EQ(r1->material()->GetTexture("_DiffuseBase"), pale.get());
    EXPECT_EQ(r2->material()->GetTexture("_DiffuseBase"), dark.get());
    EXPECT_EQ(body->GetTexture("_DiffuseBase"), nullptr);
    // The mesh is shared but the weights belong to each renderer, so the 80 set on the first clone
    // does not reach the second.
    EXPECT_EQ(r2->GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(r2->sharedMesh(), mesh.get());

    // Bones point into each clone's own tree.
    EXPECT_EQ(r1->rootBone(), one->transform()->find("Hips"));
    EXPECT_EQ(r2->bones(), (std::vector<Transform*>{two->transform()->find("Hips")}));
}

TEST_F(Renderers, BlendShapeWeightsByIndexWithinTheMesh) {
    // Seven shapes make 0 to 6 the valid indices, so 6 is tried as the last good one and 7 as the
    // first bad one.
    auto mesh = std::make_shared<Mesh>(
        "Base", std::vector<std::string>{"Thin", "Old", "Fat", "Muscle", "x", "Afro", "Chinese"});
    SkinnedMeshRenderer* r = nullptr;
    load([&] {
        r = GameObject::Create("Mesh")->addComponent<SkinnedMeshRenderer>();
        r->setSharedMesh(mesh.get());
    });
    r->SetBlendShapeWeight(2, 35.5f);
    r->SetBlendShapeWeight(6, 100.0f);
    r->SetBlendShapeWeight(0, 150.0f);  // the engine's scale is not clamped
    EXPECT_EQ(r->GetBlendShapeWeight(2), 35.5f);
    EXPECT_EQ(r->GetBlendShapeWeight(6), 100.0f);
    EXPECT_EQ(r->GetBlendShapeWeight(0), 150.0f);
    EXPECT_EQ(r->GetBlendShapeWeight(3), 0.0f);
    // Neither the last index nor the weight of 150 may have logged an error.
    EXPECT_TRUE(errors().empty()) << errors();

    struct Case {
        int index;
        const char* message;
    };
    for (Case c :
         {Case{7, "Array index (7) is out of range"}, Case{-1, "Array index (-1) is out of range"},
          Case{100, "Array index (100) is out of range"}}) {
        // Cleared for each case. Otherwise the check for the object's name would pass on a message
        // left by an earlier index.
        log.clear();
        r->SetBlendShapeWeight(c.index, 50.0f);
        EXPECT_TRUE(log.contains(LogLevel::Error, c.message)) << c.index;
        EXPECT_TRUE(log.contains(LogLevel::Error, "\"Mesh\"")) << "names the object";
        // Reading a bad index gives 0, so after the refused write of 50 no trace of it can be read
        // back.
        EXPECT_EQ(r->GetBlendShapeWeight(c.index), 0.0f);
    }
    EXPECT_EQ(r->GetBlendShapeWeight(2), 35.5f) << "nothing changed";

    // Another mesh starts from zero weights; without a mesh every index is out of range.
    auto beard = std::make_shared<Mesh>("Beard", std::vector<std::string>{"a", "Fat"});
    r->setSharedMesh(beard.get());
    EXPECT_EQ(r->GetBlendShapeWeight(1), 0.0f);
    r->setSharedMesh(nullptr);
    log.clear();
    r->SetBlendShapeWeight(0, 1.0f);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Array index (0) is out of range"));
}

TEST_F(Renderers, RegistryListsRenderersInCreationOrderWithVisibility) {
    MeshRenderer *a = nullptr, *hidden = nullptr, *off = nullptr;
    SkinnedMeshRenderer* b = nullptr;
    GameObject* hiddenObject = nullptr;
    load([&] {
        a = GameObject::Create("A")->addComponent<MeshRenderer>();
        b = GameObject::Create("B")->addComponent<SkinnedMeshRenderer>();
        hiddenObject = GameObject::Create("Hidden");
        hidden = hiddenObject->addComponent<MeshRenderer>();
        // An inactive object and a disabled component are two separate ways to be out of sight,
        // and each is covered by one renderer.
        hiddenObject->setActive(false);
        off = GameObject::Create("Off")->addComponent<MeshRenderer>();
        off->setEnabled(false);
    });
    // A template in the asset store is not drawn.
    GameObject* stored = engine().createObject("Template", nullptr, engine().assetStore());
    stored->addComponent<MeshRenderer>();

    // The registry goes by existence, in creation order, and leaves the on and off state to
    // isVisible(). That is why the hidden and the disabled renderer are still listed.
    EXPECT_EQ(RenderState::renderers(), (std::vector<Renderer*>{a, b, hidden, off}));
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(off->isVisible());

    // Visibility follows these switches at once, without a step in between.
    hiddenObject->setActive(true);
    off->setEnabled(true);
    a->setEnabled(false);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(a->isVisible());

    Object::Destroy(b->gameObject());
    EXPECT_EQ(RenderState::renderers().size(), 4u) << "destroy takes effect at the end of frame";
    step();
    EXPECT_EQ(RenderState::renderers(), (std::vector<Renderer*>{a, hidden, off}));
    // A renderer made after a removal goes to the end and does not take the place that was freed.
    MeshRenderer* late = GameObject::Create("Late")->addComponent<MeshRenderer>();
    EXPECT_EQ(RenderState::renderers().back(), late);
}

TEST_F(Renderers, EachEngineHasItsOwnRegistry) {
    load([] { GameObject::Create("A")->addComponent<MeshRenderer>(); });
    ASSERT_EQ(RenderState::renderers().size(), 1u);
    {
        // The static RenderState queries answer for the engine made last. Its list starts empty,
        // and when the block ends the fixture's engine is the one being asked again.
        Engine other;
        EXPECT_TRUE(RenderState::renderers().empty());
        other.loadSceneNow("Other", [] { GameObject::Create("B")->addComponent<MeshRenderer>(); });
        EXPECT_EQ(RenderState::renderers().size(), 1u);
    }
    ASSERT_EQ(RenderState::renderers().size(), 1u);
    // Both engines list exactly one renderer, so the count alone could not tell them apart; the
    // name does.
    EXPECT_EQ(RenderState::renderers().at(0)->objectName(), "A");
}

// ---------------------------------------------------------------------------
// Cameras

class Cameras : public testing_support::EngineTest {
  protected:
    // Used inside load(), while the scene is being built. The component is added first and set up
    // afterwards, so both the depth and the enabled state are written to a camera that already
    // exists.
    Camera* camera(const std::string& name, float depth, bool enabled = true) {
        auto* c = GameObject::Create(name)->addComponent<Camera>();
        c->depth = depth;
        c->setEnabled(enabled);
        return c;
    }
};

TEST_F(Cameras, TheEnabledCameraWithTheHighestDepthDraws) {
    Camera *low = nullptr, *high = nullptr, *off = nullptr, *hidden = nullptr;
    load([&] {
        low = camera("Low", 0);
        high = camera("High", 2);
        off = camera("Off", 5, false);
        // The highest depth of all, but on an inactive object. With "Off" disabled too, depth 2 is
        // the best that can draw.
        hidden = camera("Hidden", 9);
        hidden->gameObject()->setActive(false);
    });
    EXPECT_EQ(Camera::active(), high);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{low, high}));
    // Ordered by depth with the camera on top last. It matches allCameras() here only because the
    // cameras were created in order of depth.
    EXPECT_EQ(Camera::drawOrder(), (std::vector<Camera*>{low, high}));
    // Lists all four, including the disabled and the inactive one that the two Camera lists leave
    // out.
    EXPECT_EQ(RenderState::cameras().size(), 4u);

    off->setEnabled(true);
    EXPECT_EQ(Camera::active(), off);
    hidden->gameObject()->setActive(true);
    EXPECT_EQ(Camera::active(), hidden);
    // One camera goes by its component and the other by its object. Both have to drop out for
    // depth 2 to lead again.
    hidden->setEnabled(false);
    off->gameObject()->setActive(false);
    EXPECT_EQ(Camera::active(), high);
    high->setEnabled(false);
    low->setEnabled(false);
    EXPECT_EQ(Camera::active(), nullptr);
}

TEST_F(Cameras, OfEqualDepthsTheOneSwitchedOnLastDraws) {
    Camera *first = nullptr, *red = nullptr, *blue = nullptr;
    load([&] {
        first = camera("FirstStartCam", 0);
        red = camera("RedCornerStart", 0, false);
        blue = camera("BlueCornerStart", 0, false);
    });
    EXPECT_EQ(Camera::active(), first);
    // All depths are 0, so the tie goes to the camera that was switched on last, whatever the
    // order of creation.
    red->setEnabled(true);
    EXPECT_EQ(Camera::active(), red);
    blue->setEnabled(true);
    EXPECT_EQ(Camera::active(), blue);
    // Turning the latest one off falls back to the one switched on before it, red, and not to the
    // first in the list.
    blue->setEnabled(false);
    EXPECT_EQ(Camera::active(), red);
    // Toggling the object counts as switching its camera on again, so the oldest camera now ranks
    // as the latest.
    first->gameObject()->setActive(false);
    first->gameObject()->setActive(true);
    EXPECT_EQ(Camera::active(), first);
}

TEST_F(Cameras, TheActiveCameraFollowsDepthWritesCopiesAndDestroys) {
    // The roster keeps its live cameras; the depth is a plain field read at each ask.
    Camera *a = nullptr, *b = nullptr;
    load([&] {
        a = camera("A", 0);
        b = camera("B", 1);
    });
    EXPECT_EQ(Camera::active(), b);
    a->depth = 3;
    EXPECT_EQ(Camera::active(), a);
    // Back below b, so that b leads with depth 1 and the clone made next ties with it.
    a->depth = 0;
    GameObject* copy = engine().instantiate(*b->gameObject(), nullptr);
    auto* c = copy->getComponent<Camera>();
    ASSERT_NE(c, b);
    EXPECT_EQ(Camera::active(), c) << "of equal depths, the one switched on last";
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, b, c}));
    // Destroys only the component; its object stays. Further down the whole object of b is
    // destroyed, and both ways must take the camera off the roster.
    Object::Destroy(c);
    step();
    EXPECT_EQ(Camera::active(), b);
    Object::Destroy(b->gameObject());
    step();
    EXPECT_EQ(Camera::active(), a);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
}

TEST_F(Cameras, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera *untagged = nullptr, *mainCam = nullptr, *second = nullptr;
    load([&] {
        untagged = camera("Other", 5);
        mainCam = camera("Main Camera", 0);
        mainCam->gameObject()->setTag("MainCamera");
        // Carries the tag and the highest depth but starts disabled, so neither main() nor
        // active() may pick it yet.
        second = camera("Second Main", 7, false);
        second->gameObject()->setTag("MainCamera");
    });
    EXPECT_EQ(Camera::main(), mainCam);
    EXPECT_EQ(Camera::active(), untagged);
    // The two queries now part ways: main() goes by tag and list order and stays at depth 0, while
    // active() goes by depth and moves to 7.
    second->setEnabled(true);
    EXPECT_EQ(Camera::main(), mainCam) << "the first listed of the tagged ones";
    EXPECT_EQ(Camera::active(), second);
    mainCam->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Cameras, WorldToScreenAndBackInPixelsFromTheBottomLeft) {
    // The screen size is static and not tied to a camera, so each test that projects points sets
    // it first.
    Camera::setScreenSize(200, 100);
    Camera* cam = nullptr;
    load([&] { cam = camera("Cam", 0); });
    cam->fieldOfView = 90.0f;  // half height at distance d is d; aspect 2
    // The x and y of a screen point are pixels, and its z is the distance in front of the camera
    // in world units.
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // For {10, 0, 10} the half height is 10 and the half width 20, so x lies halfway to the right
    // edge: 100 + 0.5 * 100 = 150. The point {-20, -10, 10} reaches both limits and lands on the
    // corner (0, 0).
    for (Case c : {Case{{0, 0, 10}, {100, 50, 10}}, Case{{10, 0, 10}, {150, 50, 10}},
                   Case{{0, 5, 10}, {100, 75, 10}}, Case{{-20, -10, 10}, {0, 0, 10}},
                   Case{{4, 2, 4}, {150, 75, 4}}}) {
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4);
        // Starts from the expected screen point and not from the computed s, so an error in one
        // direction cannot cancel out in the other.
        Vector3 back = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(Vector3::Distance(back, c.world), 0.0f, 1e-3);
    }
    // The same point as the second case, as a fraction of the screen: 150 / 200 = 0.75.
    Vector3 v = cam->WorldToViewportPoint({10, 0, 10});
    EXPECT_NEAR(v.x, 0.75f, 1e-5);
    EXPECT_NEAR(v.y, 0.5f, 1e-5);

    // Moved and turned to look along +X: the view follows the transform.
    cam->transform()->setPosition({1, 2, 3});
    cam->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    // From (1, 2, 3) looking along +X, this point is 10 units straight ahead: the centre of the
    // screen at depth 10.
    Vector3 s = cam->WorldToScreenPoint({11, 2, 3});
    EXPECT_NEAR(s.x, 100.0f, 1e-3);
    EXPECT_NEAR(s.y, 50.0f, 1e-3);
    EXPECT_NEAR(s.z, 10.0f, 1e-4);
    EXPECT_NEAR(cam->WorldToScreenPoint({11, 2, -7}).x, 150.0f, 1e-3) << "right is -Z here";
    EXPECT_LT(cam->WorldToScreenPoint({-9, 2, 3}).z, 0.0f) << "behind the camera";

    Ray ray = cam->ScreenPointToRay({100, 50, 0});
    EXPECT_NEAR(Vector3::Distance(ray.direction, Vector3::right), 0.0f, 1e-5);
    // The camera stands at x = 1 and the test sets no near distance, so the 0.3 added here is the
    // default one.
    EXPECT_NEAR(Vector3::Distance(ray.origin, Vector3(1.3f, 2, 3)), 0.0f, 1e-5)
        << "starts on the near plane";
    // Point 0 of a corner ray must match the screen corner at depth 0.3. Depth is measured along
    // the view axis, so the start is further than 0.3 from the camera itself.
    Ray corner = cam->ScreenPointToRay({200, 100, 0});
    EXPECT_NEAR(Vector3::Distance(corner.GetPoint(0), cam->ScreenToWorldPoint({200, 100, 0.3f})),
                0.0f, 1e-4);
}

TEST_F(Cameras, OrthographicViewAndTheMatricesAgree) {
    Camera::setScreenSize(200, 100);
    Camera* cam = nullptr;
    load([&] { cam = camera("Cam", 0); });
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;  // 10 high, 20 wide
    // The half width is 10, so x = 5 gives 100 + 0.5 * 100 = 150, and 2.5 of the half height 5
    // gives 75. Distance has no effect on either.
    Vector3 s = cam->WorldToScreenPoint({5, 2.5f, 3});
    EXPECT_NEAR(s.x, 150.0f, 1e-3);
    EXPECT_NEAR(s.y, 75.0f, 1e-3);
    EXPECT_NEAR(s.z, 3.0f, 1e-5);
    Ray ray = cam->ScreenPointToRay({0, 0, 0});
    // Orthographic rays all run along the view direction, so the pixel shifts the starting point
    // instead: the bottom left corner of the view, on the near plane.
    EXPECT_NEAR(Vector3::Distance(ray.origin, Vector3(-10, -5, 0.3f)), 0.0f, 1e-4);
    EXPECT_NEAR(Vector3::Distance(ray.direction, Vector3::forward), 0.0f, 1e-5);

    // The matrices a window uses put points where the conversions do.
    cam->transform()->setPosition({2, 1, -4});
    cam->transform()->setRotation(Quaternion::Euler(10, 30, 0));
    for (bool ortho : {true, false}) {
        cam->orthographic = ortho;
        for (Vector3 p : {Vector3(0, 0, 5), Vector3(3, -1, 8), Vector3(-2, 2, 20)}) {
            Vector3 c = cam->worldToCameraMatrix().MultiplyPoint3x4(p);
            // Divided by w below, which is what makes distant points shrink in the perspective
            // pass. The three points all lie in front of the camera.
            Vector4 clip = cam->projectionMatrix() * Vector4(c.x, c.y, c.z, 1.0f);
            Vector3 viewport = cam->WorldToViewportPoint(p);
            // After the division the visible range is -1 to 1, and this maps it to the viewport's
            // 0 to 1. Only x and y are compared, so the depth range of the matrix is not pinned
            // here.
            EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4) << ortho;
            EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4) << ortho;
        }
    }
}

// ---------------------------------------------------------------------------
// Particle systems

class Particles : public testing_support::EngineTest {
  protected:
    // Builds a system that emits 60 particles a second with a lifetime of half a second. At the
    // 1/60 s frames that step() advances, this is about one particle a frame, each living 30
    // frames. It is used inside load(), where the settings are written while the scene is still
    // being built.
    ParticleSystem* system(const std::string& name, float duration, bool loop, bool playOnAwake) {
        auto* p = GameObject::Create(name)->addComponent<ParticleSystem>();
        p->main().duration = duration;
        p->main().loop = loop;
        p->main().playOnAwake = playOnAwake;
        p->main().startLifetime = 0.5f;
        p->emission().rateOverTime = 60.0f;
        return p;
    }
};

TEST_F(Particles, ANonLoopingSystemStopsAfterItsDurationInScaledTime) {
    ParticleSystem *once = nullptr, *looping = nullptr;
    load([&] {
        once = system("Confetti", 1.0f, false, false);
        looping = system("Fire", 1.0f, true, false);
    });
    once->Play();
    looping->Play();
    // One frame short of the duration: 59/60 s.
    step(59);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 59.0f / 60.0f, 1e-4);
    EXPECT_GT(once->particleCount(), 0);
    // Frame 60 reaches the duration of 1 s. The single run stops there, while the looping one
    // wraps its time back to 0 and goes on.
    step();
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(once->isStopped());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.0f, 1e-4);
    // Its particles live out their lifetime.
    EXPECT_GT(once->particleCount(), 0);
    // One frame more than the 30 that a particle lives, so even those emitted just before the stop
    // are gone.
    step(31);
    EXPECT_EQ(once->particleCount(), 0);
    EXPECT_GT(looping->particleCount(), 0);

    // At time scale 0 a playing system stands still.
    once->Play();
    step(10);
    Time::setTimeScale(0.0f);
    float held = once->time();
    step(120);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(once->time(), held);
    Time::setTimeScale(2.0f);
    // The time held is 10/60 s, and 25 frames at double speed add 50/60 s, which comes to the full
    // second.
    step(25);
    EXPECT_FALSE(once->isPlaying()) << "10 frames + 25 at double speed pass the duration";
}

TEST_F(Particles, EachParticleLivesItsOwnLifetimeWhenTheLifetimeChanges) {
    ParticleSystem* p = nullptr;
    load([&] {
        p = system("Sweat", 10.0f, false, false);
        // Keeps the count down to what Emit() adds, so the expected numbers are exact. The
        // duration of 10 s outlasts the 120 frames that the test runs.
        p->emission().enabled = false;
    });
    p->Play();
    p->main().startLifetime = 1.0f;
    // The lifetime is fixed as the particles are emitted, and later changes to the setting do not
    // touch them. The next batch dies before this one, so particles cannot simply be removed in
    // the order they were made.
    p->Emit(3);  // die at 1 s
    p->main().startLifetime = 0.25f;
    p->Emit(2);  // die at 0.25 s, before the first three
    p->main().startLifetime = 2.0f;
    p->Emit(1);  // dies at 2 s
    step(10);    // 1/6 s
    EXPECT_EQ(p->particleCount(), 6);
    step(6);     // 16/60 s: the two short ones are gone
    EXPECT_EQ(p->particleCount(), 4);
    p->main().startLifetime = 0.5f;
    // Emitted at 16/60 s with 30/60 s to live. The deadline counts from the emission and not from
    // when the system began to play.
    p->Emit(2);  // die at 46/60 s
    step(29);    // 45/60 s
    EXPECT_EQ(p->particleCount(), 6);
    step();
    EXPECT_EQ(p->particleCount(), 4);
    step(13);    // 59/60 s
    EXPECT_EQ(p->particleCount(), 4);
    step();      // 1 s: the first three are gone too
    // Only the particle with the 2 s lifetime is left; the 60 frames that follow take the clock to
    // exactly 2 s.
    EXPECT_EQ(p->particleCount(), 1);
    step(60);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(Particles, PlayOnAwakeAndActivation) {
    ParticleSystem *awake = nullptr, *later = nullptr, *manual = nullptr;
    load([&] {
        awake = system("Papers", 2.0f, false, true);
        // Wants to play on awake but is switched off before the scene starts, so its start is put
        // off until the object becomes active.
        later = system("Fog", 2.0f, true, true);
        later->gameObject()->setActive(false);
        manual = system("Sparks", 2.0f, true, false);
        manual->gameObject()->setActive(false);
    });
    EXPECT_TRUE(awake->isPlaying()) << "plays as the scene loads";
    EXPECT_FALSE(later->isPlaying());

    manual->Play();
    EXPECT_FALSE(manual->isPlaying()) << "Play on an inactive object does nothing";
    // The Play() that was ignored above is not remembered, so activation alone does not start the
    // system.
    manual->gameObject()->setActive(true);
    EXPECT_FALSE(manual->isPlaying()) << "no playOnAwake";

    later->gameObject()->setActive(true);
    EXPECT_TRUE(later->isPlaying());
    step(20);
    EXPECT_GT(later->particleCount(), 0);
    // Deactivating stops the system and drops its particles at once, whereas Stop() by default
    // lets them live on.
    later->gameObject()->setActive(false);
    EXPECT_TRUE(later->isStopped());
    EXPECT_EQ(later->particleCount(), 0);
    later->gameObject()->setActive(true);
    EXPECT_TRUE(later->isPlaying());
    EXPECT_EQ(later->time(), 0.0f) << "starts again from the beginning";
}

TEST_F(Particles, PauseStopClearAndChildren) {
    ParticleSystem *parent = nullptr, *child = nullptr;
    load([&] {
        parent = system("Effect", 3.0f, true, false);
        child = GameObject::Create("Smoke", parent->transform())->addComponent<ParticleSystem>();
        // Everything else on this system keeps its defaults. With playOnAwake off, only a call on
        // the parent can set it playing.
        child->main().playOnAwake = false;
    });
    parent->Play();
    EXPECT_TRUE(child->isPlaying()) << "with children by default";
    step(30);
    parent->Pause();
    EXPECT_TRUE(parent->isPaused());
    EXPECT_FALSE(parent->isEmitting());
    float at = parent->time();
    int count = parent->particleCount();
    // A pause freezes the clock and the particles alike: with 30 frames gone by, running particles
    // would have aged by a full lifetime.
    step(30);
    EXPECT_EQ(parent->time(), at);
    EXPECT_EQ(parent->particleCount(), count);
    parent->Play();
    EXPECT_TRUE(parent->isPlaying());
    step();
    EXPECT_GT(parent->time(), at) << "Play resumes a paused system";

    parent->emission().enabled = false;
    // Emitting takes both a playing system and an enabled emission module. The pause above covered
    // the first condition, and this covers the second.
    EXPECT_FALSE(parent->isEmitting());
    // The argument false leaves the children out, so "Smoke" plays on.
    parent->Stop(false);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_GT(parent->particleCount(), 0) << "stopping lets the particles live on";
    parent->Clear();
    EXPECT_EQ(parent->particleCount(), 0);
    // Emit() adds particles even though the system is stopped and its emission module is off.
    parent->Emit(5);
    EXPECT_EQ(parent->particleCount(), 5);
    // Covers both options that the earlier Stop(false) left out: the children stop too, and the
    // five particles vanish at once.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(child->isStopped());

    // Buttons and clip events reach it by name.
    EXPECT_TRUE(engine().callMethod(*parent, "Play", {}));
    EXPECT_TRUE(parent->isPlaying());
}

// ---------------------------------------------------------------------------
// Lights and render settings

TEST_F(Renderers, LightsListedAndLitWhileLive) {
    Light *sun = nullptr, *noShadow = nullptr;
    load([&] {
        sun = GameObject::Create("Mainlight")->addComponent<Light>();
        sun->type = LightType::Directional;
        sun->intensity = 1.43f;
        noShadow = GameObject::Create("NO_ShadowLight")->addComponent<Light>();
        noShadow->setEnabled(false);
    });
    // The registry lists both lights in creation order, lit or not, while allLights() keeps to
    // those that are enabled.
    EXPECT_EQ(RenderState::lights(), (std::vector<Light*>{sun, noShadow}));
    EXPECT_EQ(Light::allLights(), (std::vector<Light*>{sun}));
    sun->setEnabled(false);
    noShadow->setEnabled(true);
    EXPECT_EQ(Light::allLights(), (std::vector<Light*>{noShadow}));
    // Taken while the sun is switched off, so the clone must carry over the disabled state along
    // with the type and the intensity.
    GameObject* copy = engine().instantiate(*sun->gameObject(), nullptr);
    Light* copied = copy->getComponent<Light>();
    EXPECT_EQ(copied->type, LightType::Directional);
    EXPECT_FLOAT_EQ(copied->intensity, 1.43f);
    EXPECT_FALSE(copied->enabled());
}

// The suffix keeps the fixture's name apart from the RenderSettings class that it tests.
class RenderSettingsTest : public testing_support::EngineTest {};

TEST_F(RenderSettingsTest, FogBelongsToTheEngineAndEachSceneStartsFromTheDefaults) {
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    load([] {
        // Written inside the scene function, which runs after loading has put the defaults back.
        // Values set before the load would be lost.
        RenderSettings::setFog(true);
        RenderSettings::setFogColor({1, 1, 1, 0.09803922f});
        RenderSettings::setFogDensity(0.05f);
        RenderSettings::setFogMode(FogMode::Linear);
        RenderSettings::setAmbientLight(Color::gray);
    });
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), Color(1, 1, 1, 0.09803922f));
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.05f);
    // values() exposes the same settings as one struct, so it must agree with what the single
    // setters wrote.
    EXPECT_EQ(RenderSettings::values().fogMode, FogMode::Linear);
    step(3);
    EXPECT_TRUE(RenderSettings::fog()) << "kept while the scene runs";
    {
        // While this engine exists the static accessors answer for it. A default-built Values
        // serves as the reference, which differs from the fog and ambient light set above.
        Engine fresh;
        EXPECT_FALSE(RenderSettings::fog()) << "another engine has its own";
        EXPECT_EQ(RenderSettings::ambientLight(), RenderSettings::Values{}.ambientLight);
    }
    // With the second engine gone, the first engine's settings are back and untouched.
    EXPECT_TRUE(RenderSettings::fog());

    // The check runs inside the scene function, which shows that the reset comes before the new
    // scene is built and not after it.
    load([] { EXPECT_FALSE(RenderSettings::fog()) << "the next scene starts from the defaults"; },
         "Next");
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::fogColor(), RenderSettings::Values{}.fogColor);
}
