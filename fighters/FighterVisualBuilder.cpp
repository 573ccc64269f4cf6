// The prefab builder "FighterVisual": the body objects of "PrefabMeshes".
#include "fighters/FighterVisualBuilder.h"

#include <memory>
#include <set>
#include <string_view>

#include "fighters/SkinScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"

namespace fighters::visual {

namespace {

using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Transform;
using engine::Vector3;

// Decides what build() adds beyond the skinned body: Shorts gets a skinned "Shorts" object, Pants
// an unskinned one, and Finished gets neither that object nor any hair, beard or eyes.
enum class BodyKind { Shorts, Pants, Finished };

// Beards drawn as skinned meshes; they carry a fat blend shape (index 2, and 1 in some
// screens), so their meshes have three shapes.
const std::set<std::string, std::less<>> kSkinnedBeards = {"Beard Wood", "BeardGar"};

// One bone: name, parent ("" for the skeleton root under the body root), local position in
// metres. Arms hang out to the sides in the bind pose.
struct Bone {
    const char* name;
    const char* parent;
    Vector3 local;
};

const Bone kSkeleton[] = {
    {"Bip001", "", {0.0f, 0.0f, 0.0f}},
    {"Bip001 Pelvis", "Bip001", {0.0f, 1.0f, 0.0f}},
    {"Bip001 Spine", "Bip001 Pelvis", {0.0f, 0.1f, 0.0f}},
    {"Bip001 Spine1", "Bip001 Spine", {0.0f, 0.15f, 0.0f}},
    {"Bip001 Spine2", "Bip001 Spine1", {0.0f, 0.15f, 0.0f}},
    {"Bip001 Neck", "Bip001 Spine2", {0.0f, 0.12f, 0.0f}},
    {"Bip001 Head", "Bip001 Neck", {0.0f, 0.1f, 0.0f}},
    {"Bip001 HeadNub", "Bip001 Head", {0.0f, 0.18f, 0.0f}},
    {"Bip001 L Clavicle", "Bip001 Neck", {-0.05f, -0.02f, 0.0f}},
    {"Bip001 L UpperArm", "Bip001 L Clavicle", {-0.15f, 0.0f, 0.0f}},
    {"Bip001 L Forearm", "Bip001 L UpperArm", {-0.28f, 0.0f, 0.0f}},
    {"Bip001 L Hand", "Bip001 L Forearm", {-0.26f, 0.0f, 0.0f}},
    {"Bip001 R Clavicle", "Bip001 Neck", {0.05f, -0.02f, 0.0f}},
    {"Bip001 R UpperArm", "Bip001 R Clavicle", {0.15f, 0.0f, 0.0f}},
    {"Bip001 R Forearm", "Bip001 R UpperArm", {0.28f, 0.0f, 0.0f}},
    {"Bip001 R Hand", "Bip001 R Forearm", {0.26f, 0.0f, 0.0f}},
    {"Bip001 L Thigh", "Bip001 Pelvis", {-0.1f, -0.05f, 0.0f}},
    {"Bip001 L Calf", "Bip001 L Thigh", {0.0f, -0.45f, 0.0f}},
    {"Bip001 L Foot", "Bip001 L Calf", {0.0f, -0.42f, 0.0f}},
    {"Bip001 L Toe0", "Bip001 L Foot", {0.0f, -0.06f, 0.12f}},
    {"Bip001 R Thigh", "Bip001 Pelvis", {0.1f, -0.05f, 0.0f}},
    {"Bip001 R Calf", "Bip001 R Thigh", {0.0f, -0.45f, 0.0f}},
    {"Bip001 R Foot", "Bip001 R Calf", {0.0f, -0.42f, 0.0f}},
    {"Bip001 R Toe0", "Bip001 R Foot", {0.0f, -0.06f, 0.12f}},
};

// The offset is set once the object hangs under its parent, so it is measured from the parent; the
// default leaves the object on the parent's origin.
GameObject* child(Transform* parent, std::string name, Vector3 local = {0, 0, 0}) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform()->setLocalPosition(local);
    return go;
}

// A shape's index is its position in shapes, so reordering a list changes what an index means to
// code that sets weights by number.
std::shared_ptr<Mesh> mesh(std::string name, std::vector<std::string> shapes, Vector3 center,
                           Vector3 size) {
    auto m = std::make_shared<Mesh>(std::move(name), std::move(shapes));
    m->setBounds({center, size});
    return m;
}

// White keeps the texture's own colours in a shader that multiplies the two.
std::shared_ptr<Material> material(std::string name, std::string shader) {
    auto m = std::make_shared<Material>(std::move(shader));
    m->setName(std::move(name));
    m->setColor(engine::Color(1, 1, 1, 1));
    return m;
}

// A texture the entry names ({"$ref": ...}), or none.
engine::Texture* texture(const engine::JsonValue& ref, engine::AssetLoadContext& ctx) {
    return ref.isNull() ? nullptr : ctx.resolve<engine::Texture>(ref);
}

// Keys come from each item's NameString, not from its asset name. Objects without a SkinScript are
// passed over, while empty and repeated keys stay in, so the caller has to filter them.
std::vector<std::string> catalogueKeys(std::string_view folder) {
    std::vector<std::string> keys;
    for (engine::Object* o : engine::Resources::LoadAll(folder))
        if (auto* go = dynamic_cast<GameObject*>(o))
            if (auto* item = go->getComponent<SkinScript>()) keys.push_back(item->NameString);
    return keys;
}

// Body, shorts and skinned beards all receive the same bone list, so a bone index means the same
// bone in each of them.
void skinTo(engine::SkinnedMeshRenderer& r, const std::vector<Transform*>& bones, Transform* root) {
    r.setBones(bones);
    r.setRootBone(root);
}

// Hair and beard objects under the head bone, switched off; "NoHair" stands for both no hair
// and no beard and is made once.
void headObjects(Transform* head, const std::vector<Transform*>& bones, Transform* pelvis) {
    // One set serves both loops, so a beard whose key a hair already took is skipped too. With
    // "NoHair" in both folders, the first loop makes the object and the second finds the key
    // taken.
    std::set<std::string> made;
    for (const std::string& key : catalogueKeys("HairsPrefab")) {
        if (key.empty() || !made.insert(key).second) continue;
        GameObject* hair = child(head, key, {0.0f, 0.1f, 0.0f});
        // "NoHair" stays a bare object without a renderer: switching it on draws nothing, yet a
        // search by name still finds it.
        if (key != "NoHair") {
            auto* r = hair->addComponent<engine::MeshRenderer>();
            r->setSharedMaterials({material(key, "Custom/Hair").get()});
        }
        hair->setActive(false);
    }
    for (const std::string& key : catalogueKeys("BeardsPrefab")) {
        if (key.empty() || !made.insert(key).second) continue;
        GameObject* beard = child(head, key, {0.0f, -0.03f, 0.09f});
        // A skinned beard is bound to the skeleton and has shapes Base 0, Fat 1 and Fat Full 2.
        // Any other beard just follows the head as its child.
        if (kSkinnedBeards.count(key)) {
            auto* r = beard->addComponent<engine::SkinnedMeshRenderer>();
            r->setSharedMesh(
                mesh(key, {"Base", "Fat", "Fat Full"}, {0, 0, 0}, {0.18f, 0.12f, 0.1f}).get());
            r->setSharedMaterials({material(key, "Custom/Hair").get()});
            skinTo(*r, bones, pelvis);
        } else {
            auto* r = beard->addComponent<engine::MeshRenderer>();
            r->setSharedMaterials({material(key, "Custom/Hair").get()});
        }
        beard->setActive(false);
    }
    // The eyes stay on every fighting body: the fight set-up keeps children of this name.
    GameObject* eyes = child(head, "NotDestroy", {0.0f, 0.07f, 0.1f});
    eyes->addComponent<engine::MeshRenderer>()->setSharedMaterials(
        {material("Eyes", "Standard").get()});
}

// Works in a fixed order: the skeleton first, since everything skinned or hung on the head needs
// its bones, then the body every kind has, then the parts of dressable bodies only.
void build(GameObject& root, const engine::JsonValue& entry, engine::AssetLoadContext& ctx) {
    // A missing "body" means shorts without a warning. An unknown value also ends as shorts but
    // warns; the comparison is exact, so "Pants" with a capital P counts as unknown.
    std::string kindName = entry.getString("body", "shorts");
    BodyKind kind = kindName == "pants"      ? BodyKind::Pants
                    : kindName == "finished" ? BodyKind::Finished
                                             : BodyKind::Shorts;
    if (kindName != "shorts" && kindName != "pants" && kindName != "finished")
        ctx.warn("\"body\" is \"shorts\", \"pants\" or \"finished\", not \"" + kindName +
                 "\"; builds a body with shorts");

    root.addComponent<engine::Animator>()->setEnabled(false);

    std::vector<Transform*> bones;
    // Searches only the bones made so far and returns null for an unknown name. That is enough
    // inside the loop below because of the table's order.
    auto bone = [&](std::string_view name) -> Transform* {
        for (Transform* t : bones)
            if (t->gameObject()->name() == name) return t;
        return nullptr;
    };
    for (const Bone& b : kSkeleton) {
        // Tests the first character of the parent name: the empty string of "Bip001" selects the
        // body root.
        Transform* parent = *b.parent ? bone(b.parent) : root.transform();
        bones.push_back(child(parent, b.name, b.local)->transform());
    }
    Transform* pelvis = bone("Bip001 Pelvis");

    // The skinned body: material 0 is the body with the properties the applier sets,
    // material 1 the gloves.
    GameObject* meshObject = child(root.transform(), "Mesh");
    auto* body = meshObject->addComponent<engine::SkinnedMeshRenderer>();
    // The positions must agree with the shape constants in the header: Fat 2, Muscle 3, Afro 5,
    // Chinese 6, seven in all. The bounds are centred at 0.9 m and 1.8 m high, so they reach from
    // the ground to HeadNub.
    body->setSharedMesh(mesh(root.name() + " Body",
                             {"Thin", "Old", "Fat", "Muscle", "Breath", "Afro", "Chinese"},
                             {0.0f, 0.9f, 0.0f}, {1.9f, 1.8f, 0.4f})
                            .get());
    auto skin = material(root.name() + " Skin", "Custom/FighterBody");
    // A texture the entry leaves out is set as null, so the body is still built without it.
    for (const char* property : {"_DiffuseBase", "_NormalMap", "_Spec"})
        skin->SetTexture(property, texture(entry["textures"][property], ctx));
    // These slots start empty whatever the entry says.
    skin->SetTexture("_Overlay_copy", nullptr);
    skin->SetTexture("_Overlay", nullptr);
    skin->SetTexture(Material::kMainTexture, nullptr);
    skin->SetFloat("_Shininess", 0.078f);
    auto gloves = material(root.name() + " Gloves", "Standard");
    gloves->SetTexture(Material::kMainTexture, texture(entry["gloves"], ctx));
    body->setSharedMaterials({skin.get(), gloves.get()});
    skinTo(*body, bones, pelvis);

    // Code that looks for "Shorts", "NotDestroy" or a hair object must expect to find none on a
    // finished body.
    if (kind == BodyKind::Finished) return;

    headObjects(bone(kHeadBone), bones, pelvis);

    // Trousers use the name "Shorts" as well, so a look-up by name works for both dressable kinds.
    GameObject* shorts = child(root.transform(), "Shorts");
    auto cloth = material(root.name() + " Shorts", "Standard");
    if (kind == BodyKind::Shorts) {
        cloth->SetTexture(Material::kMainTexture, texture(entry["shorts"], ctx));
        auto* r = shorts->addComponent<engine::SkinnedMeshRenderer>();
        // Fat is shape 0 and Muscle shape 1 here, unlike 2 and 3 on the body, so kFatShape and
        // kMuscleShape do not fit this mesh.
        r->setSharedMesh(
            mesh(root.name() + " Shorts", {"Fat", "Muscle"}, {0, 0.9f, 0}, {0.5f, 0.3f, 0.35f})
                .get());
        r->setSharedMaterials({cloth.get()});
        skinTo(*r, bones, pelvis);
    } else {
        // Trousers: a plain mesh, dressed from "Clothes/".
        cloth->SetTexture(Material::kMainTexture, texture(entry["shorts"], ctx));
        shorts->addComponent<engine::MeshRenderer>()->setSharedMaterials({cloth.get()});
    }
}

// Constructing this object during static initialisation ties build() to the name that entries give
// as "builder".
const engine::PrefabBuilderRegistration registration(kBuilderName, build);

}  // namespace

// The list is built on the first call and the reference stays valid afterwards. Each name must be
// spelled as in kSkeleton; nothing compares the two, so rename a bone in both places.
const std::vector<std::string>& FightBones() {
    static const std::vector<std::string> names = {
        "Bip001 Head",      "Bip001 R Hand",    "Bip001 L Calf", "Bip001 R Calf",
        "Bip001 L Forearm", "Bip001 R Forearm", "Bip001 Spine1"};
    return names;
}

}  // namespace fighters::visual
