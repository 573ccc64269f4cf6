/*
 * Keeps the creator body on screen and the fighter's record in step. At start it fills the offered
 * lists from the catalogue folders, then loads the record of the current slot, which also sets
 * Fighter_File_Name. Each change handler depends on that name: while it is empty, Editing logs a
 * warning and the handler touches neither body nor record. The list buttons step a counter and
 * apply the name it lands on, while the sliders turn a position into blend weights or a scale.
 */
#include "fighters/Customize_Body.h"

#include "fighters/Create_CustomizeCharacter.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterVisualBuilder.h"
#include "fighters/SkinScript.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/core/SaveFiles.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace fighters {

namespace {

using Items = std::vector<engine::Handle<engine::GameObject>>;

// A height of 182.5 cm gives ratio 1 and so scale 15. Loading and the height slider both divide by
// this, so the same height gives the same size either way.
constexpr float kHeightRatioBase = 182.5f;
constexpr float kBodyScale = 15.0f;

// The texture at folder + name, or none (an empty name names no texture).
engine::Texture* texture(const char* folder, const std::string& name) {
    // Callers pass the null on to SetTexture, so a record with no tattoo name sets the overlay to
    // none instead of keeping the last fighter's.
    if (name.empty()) return nullptr;
    return engine::Resources::Load<engine::Texture>(folder + name);
}

// Null for a missing renderer as well as a missing material, so callers need only one test before
// setting textures.
engine::Material* bodyMaterial(engine::SkinnedMeshRenderer* r) {
    return r ? r->material() : nullptr;
}

void blend(engine::SkinnedMeshRenderer* r, int index, float weight) {
    if (r) r->SetBlendShapeWeight(index, weight);
}

// Loads a catalogue folder into `loaded` and `all`, and adds the name of every item free from
// the start to `offered`, in catalogue order.
void catalogue(const char* folder, Items& loaded, Items& all, std::vector<std::string>& offered) {
    for (engine::GameObject* item : engine::Resources::LoadAll<engine::GameObject>(folder)) {
        loaded.emplace_back(item);
        all.emplace_back(item);
        // An item without a SkinScript stays in both object lists but is never offered.
        if (const auto* s = item->getComponent<SkinScript>(); s && s->AvaibleByStart)
            offered.push_back(s->NameString);
    }
}

// One step of a list button: the next index, back to 0 past the end.
void cycle(int& counter, const std::vector<std::string>& list) {
    counter += 1;
    // With three entries the counter runs 0, 1, 2, 0; with one it stays at 0. The cast keeps the
    // subtraction signed, since an unsigned size of 0 minus 1 would wrap. Callers still rule out
    // an empty list first, because their at() would throw on it.
    if (counter > static_cast<int>(list.size()) - 1) counter = 0;
}

// T must be the type the tag was saved with: int for "Height", float for the blend weights,
// std::string for the names.
template <class T>
T load(const std::string& file, const char* tag) {
    return engine::SaveFiles::Load<T>(RecordKey(file, tag));
}

template <class T>
void save(const std::string& file, const char* tag, const T& value) {
    engine::SaveFiles::Save(RecordKey(file, tag), value);
}

}  // namespace

void Customize_Body::Start() {
    catalogue("SkinsPrefab", SkinObjects, AllSkins, AvaibleSkins);
    catalogue("NormalMapPrefab", BodyNormalObjects, AllBodyNormals, AvaibleNormals);
    for (engine::GameObject* item :
         engine::Resources::LoadAll<engine::GameObject>("TattoosPrefab")) {
        TattoosObject.emplace_back(item);
        AllTattoos.emplace_back(item);
        const auto* s = item->getComponent<SkinScript>();
        if (!s) continue;
        if (s->AvaibleByStart) AvaibleTattoos.push_back(s->NameString);
        // Bought from the tattoo store: listed (again, for a free one) when the store's list
        // holds the item under its own name.
        const std::string key = "ALL_MY_TATTOO.txt?tag=" + s->NameString;
        // The tag's presence is tested first, so a tattoo that was never bought is skipped without
        // a warning.
        if (!engine::SaveFiles::Exists(key)) continue;
        try {
            if (engine::SaveFiles::Load<std::string>(key) == s->NameString)
                AvaibleTattoos.push_back(s->NameString);
        } catch (const engine::SaveFileError& e) {
            // Caught inside the loop, so an unreadable entry costs only this tattoo and the
            // remaining items are still listed.
            engine::Log::Warning(std::string("Customize_Body: ") + e.what() +
                                 "; the tattoo is not offered");
        }
    }
    RefreshAll();
}

void Customize_Body::RefreshAll() {
    const std::string file =
        Create_CustomizeCharacter::SlotFileName(Create_CustomizeCharacter::CurrentSlot());
    if (file.empty()) return;
    // Set before the load, which reads fat, muscle, height and tattoo through this member.
    Fighter_File_Name = file;
    LoadMySavedPlayer(file);
}

void Customize_Body::LoadMySavedPlayer(const std::string& SaveFileName) {
    if (!engine::SaveFiles::Exists(SaveFileName + ".txt")) return;
    const auto skin = load<std::string>(SaveFileName, "Skin_Name");
    NormalMapName = load<std::string>(SaveFileName, "NormalMap_Name");
    engine::SkinnedMeshRenderer* mesh = PlayerMesh.get();
    if (engine::Material* body = bodyMaterial(mesh)) {
        body->SetTexture("_DiffuseBase", texture("Skins/", skin));
        body->SetTexture("_NormalMap", texture("Normalmap/", NormalMapName));
        body->SetTexture("_Spec", texture("ShineMaps/", "Spec"));
    }
    // One test stands for both tags, because SwitchSkin writes "Afro" and "Chinese" together. A
    // record without them leaves the face blends as they are.
    if (engine::SaveFiles::Exists(RecordKey(SaveFileName, "Afro"))) {
        blend(mesh, visual::kAfroShape, load<float>(SaveFileName, "Afro"));
        blend(mesh, visual::kChineseShape, load<float>(SaveFileName, "Chinese"));
    }
    blend(mesh, visual::kFatShape, load<float>(Fighter_File_Name, "Fat"));
    blend(mesh, visual::kMuscleShape, load<float>(Fighter_File_Name, "Muscle"));
    // The record holds whole centimetres: 182 gives 182 / 182.5 = 0.997, which Scale turns into
    // about 14.96.
    Scale(static_cast<float>(load<int>(Fighter_File_Name, "Height")) / kHeightRatioBase);
    const auto tattoo = load<std::string>(Fighter_File_Name, "Tattoo_Name");
    if (engine::Material* body = bodyMaterial(mesh))
        body->SetTexture("_Overlay_copy", texture("Tattoos/", tattoo));
}

bool Customize_Body::Editing(const char* what) const {
    if (!Fighter_File_Name.empty()) return true;
    engine::Log::Warning(std::string("Customize_Body: no created fighter is edited; ") + what +
                         " changes nothing");
    return false;
}

void Customize_Body::SwitchSkin() {
    // The list is tested before Editing, so an empty list returns without a warning. Both tests
    // come before the counter moves, so a refused press does not skip an entry.
    if (AvaibleSkins.empty() || !Editing("the skin")) return;
    cycle(Skins_Counter, AvaibleSkins);
    const std::string& name = AvaibleSkins.at(static_cast<size_t>(Skins_Counter));
    if (engine::Material* body = bodyMaterial(PlayerMesh.get()))
        body->SetTexture("_DiffuseBase", texture("Skins/", name));
    save(Fighter_File_Name, "Skin_Name", name);
    // The offered name is the item's NameString but is used here as an asset name, so the two must
    // match for the item to be found.
    auto* item = engine::Resources::Load<engine::GameObject>("SkinsPrefab/" + name);
    const auto* s = item ? item->getComponent<SkinScript>() : nullptr;
    // By now the new skin is already shown and saved; only the face blends keep their former
    // values, on the body and in the record.
    if (!s) {
        engine::Log::Warning("Customize_Body: no catalogue item \"SkinsPrefab/" + name +
                             "\"; the face blends stay");
        return;
    }
    // The face weights belong to the skin, so they are stored with it and a later load need not
    // look up the catalogue item.
    save(Fighter_File_Name, "Afro", s->Afrof);
    save(Fighter_File_Name, "Chinese", s->Chinesef);
    blend(PlayerMesh.get(), visual::kAfroShape, s->Afrof);
    blend(PlayerMesh.get(), visual::kChineseShape, s->Chinesef);
}

void Customize_Body::Switch_Body_Normal() {
    if (AvaibleNormals.empty() || !Editing("the normal map")) return;
    cycle(Body_Normal_Counter, AvaibleNormals);
    const std::string& name = AvaibleNormals.at(static_cast<size_t>(Body_Normal_Counter));
    if (engine::Material* body = bodyMaterial(PlayerMesh.get()))
        body->SetTexture("_NormalMap", texture("Normalmap/", name));
    // NormalMapName stays: the weight slider restores the normal map of the last load.
    save(Fighter_File_Name, "NormalMap_Name", name);
}

void Customize_Body::Change_Tattoos() {
    if (AvaibleTattoos.empty() || !Editing("the tattoo")) return;
    cycle(TattoosCounter, AvaibleTattoos);
    const std::string& name = AvaibleTattoos.at(static_cast<size_t>(TattoosCounter));
    if (engine::Material* body = bodyMaterial(PlayerMesh.get()))
        body->SetTexture("_Overlay_copy", texture("Tattoos/", name));
    save(Fighter_File_Name, "Tattoo_Name", name);
}

// Without the slider object or its scrollbar nothing changes, and no warning is logged.
void Customize_Body::Body_Weight() {
    auto* bar = BodySlider ? BodySlider->getComponent<engine::Scrollbar>() : nullptr;
    if (bar) Weight(bar->value());
}

void Customize_Body::Body_Weight_New(float Bodyweight) { Weight(Bodyweight); }

// Fat and muscle exclude each other: each side writes 0 for the other, on both meshes and in the
// record. Exactly 0.5 takes the muscle side with weight 0, so both are 0.
void Customize_Body::Weight(float v) {
    if (!Editing("the weight")) return;
    const float d = v - 0.5f;
    engine::SkinnedMeshRenderer* mesh = PlayerMesh.get();
    engine::SkinnedMeshRenderer* shorts = Shorts_Mesh.get();
    if (v < 0.5f) {
        float f = d;
        // The caps work on the offset from the middle, before scaling. At v = 0.3 the offset is
        // -0.2: a lightweight is held at -0.125, fat 25, while a middleweight keeps -0.2, fat 40.
        if (Lightweightbool && f < -0.125f) f = -0.125f;
        if (f < -0.25f && MiddleweightBool) f = -0.25f;
        // The comparison is strict and follows the caps, so a middleweight held at exactly -0.25
        // still gets the loaded normal map. Only an offset below that, such as -0.3 with fat 60,
        // switches it.
        if (engine::Material* body = bodyMaterial(mesh))
            body->SetTexture("_NormalMap", f < -0.25f ? texture("Normalmap/", "Body normal 3")
                                                      : texture("Normalmap/", NormalMapName));
        const float fat = f * -200.0f;
        blend(mesh, visual::kFatShape, fat);
        blend(mesh, visual::kMuscleShape, 0);
        // The shorts follow the body so that the two meshes keep the same shape; on the shorts,
        // index 0 is fat and 1 is muscle.
        blend(shorts, 0, fat);
        blend(shorts, 1, 0);
        save(Fighter_File_Name, "Fat", fat);
        // Written as 0.0f so that save deduces float, the type the load asks for.
        save(Fighter_File_Name, "Muscle", 0.0f);
    } else {
        float m = d;
        if (Lightweightbool && m > 0.125f) m = 0.125f;
        blend(mesh, visual::kFatShape, 0);
        // The middleweight cap is given as the finished weight: 0.25 x 200 = 50. A lightweight was
        // already cut to 0.125, so it reaches at most 25.
        const float muscle = MiddleweightBool && m > 0.25f ? 50.0f : m * 200.0f;
        blend(mesh, visual::kMuscleShape, muscle);
        blend(shorts, 0, 0);
        blend(shorts, 1, muscle);
        save(Fighter_File_Name, "Fat", 0.0f);
        save(Fighter_File_Name, "Muscle", muscle);
    }
}

void Customize_Body::Body_Height() {
    auto* bar =
        Body_Height_Slider ? Body_Height_Slider->getComponent<engine::Scrollbar>() : nullptr;
    if (bar) Height(bar->value());
}

void Customize_Body::Body_Height_Changing(float Value) { Height(Value); }

void Customize_Body::Height(float v) {
    if (!Editing("the height")) return;
    float cm;
    // The flags are tested lightest first, so the first one set decides the range. At v = 0.5 a
    // lightweight gets 195 - 12.5 = 182.5 cm, ratio 1.
    if (Lightweightbool)
        cm = 195.0f - 25.0f * v;
    else if (MiddleweightBool)
        cm = 195.0f - 15.0f * v;
    else if (HeavyweightBool)
        cm = 195.0f - 10.0f * v;
    else
        return;  // no weight class: the shell has shown no fighter
    cm_height2 = cm;
    heightF2 = cm_height2 / kHeightRatioBase;
    Scale(heightF2);
    // The cast drops the fraction: 182.5 cm is shown as such but stored as 182.
    save(Fighter_File_Name, "Height", static_cast<int>(cm_height2));
}

void Customize_Body::Scale(float ratio) {
    if (!Player1GO) return;
    const float s = ratio * kBodyScale;
    Player1GO->transform()->setLocalScale({s, s, s});
}

void Customize_Body::Reflect(engine::ClassBuilder<Customize_Body>& c) {
    using B = Customize_Body;
    // The strings are the names the fields are registered under, apart from the C++ names;
    // changing one affects whatever looks the field up by name.
    c.field("AllSkins", &B::AllSkins)
        .field("AvaibleSkins", &B::AvaibleSkins)
        .field("SkinObjects", &B::SkinObjects)
        .field("Fighter_File_Name", &B::Fighter_File_Name)
        .field("PlayerMesh", &B::PlayerMesh)
        .field("Shorts_Mesh", &B::Shorts_Mesh)
        .field("BodyNormalObjects", &B::BodyNormalObjects)
        .field("AllBodyNormals", &B::AllBodyNormals)
        .field("AvaibleNormals", &B::AvaibleNormals)
        .field("TattoosObject", &B::TattoosObject)
        .field("AllTattoos", &B::AllTattoos)
        .field("AvaibleTattoos", &B::AvaibleTattoos)
        .field("NormalMapName", &B::NormalMapName)
        .field("Skins_Counter", &B::Skins_Counter)
        .field("Body_Normal_Counter", &B::Body_Normal_Counter)
        .field("TattoosCounter", &B::TattoosCounter)
        .field("BodySlider", &B::BodySlider)
        .field("Lightweightbool", &B::Lightweightbool)
        .field("MiddleweightBool", &B::MiddleweightBool)
        .field("HeavyweightBool", &B::HeavyweightBool)
        .field("Body_Height_Slider", &B::Body_Height_Slider)
        .field("Player1GO", &B::Player1GO)
        .field("cm_height2", &B::cm_height2)
        .field("heightF2", &B::heightF2);
    // The private helpers are left out, so calls by name enter through handlers that reach the
    // Editing check in Weight or Height.
    c.method("RefreshAll", &B::RefreshAll)
        .method("LoadMySavedPlayer", &B::LoadMySavedPlayer)
        .method("SwitchSkin", &B::SwitchSkin)
        .method("Switch_Body_Normal", &B::Switch_Body_Normal)
        .method("Change_Tattoos", &B::Change_Tattoos)
        .method("Body_Weight", &B::Body_Weight)
        .method("Body_Weight_New", &B::Body_Weight_New)
        .method("Body_Height", &B::Body_Height)
        .method("Body_Height_Changing", &B::Body_Height_Changing);
}

ENGINE_REGISTER(Customize_Body);

}  // namespace fighters
