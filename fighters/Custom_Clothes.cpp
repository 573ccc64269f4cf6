/*
 * Steps through the gloves and shorts on offer for the created fighter in the stored slot. Start
 * builds the lists of offered names and then calls RefreshAll, which reads the record, textures
 * the body and points the counters at the worn items. The two change methods move a counter on,
 * show the item and save its name, so the next RefreshAll finds it in the record. The lists must
 * be filled before a counter means anything, and Fighter_File_Name must be set before a change is
 * accepted.
 */
#include "fighters/Custom_Clothes.h"

#include "fighters/Create_CustomizeCharacter.h"
#include "fighters/FighterRecord.h"
#include "fighters/SkinScript.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/render/Texture.h"

namespace fighters {

namespace {

engine::Texture* texture(const char* folder, const std::string& name) {
    // An empty name stops here, since folder + name would be just "Gloves/" or "Shorts/"; setMain
    // then receives a null texture.
    if (name.empty()) return nullptr;
    return engine::Resources::Load<engine::Texture>(folder + name);
}

// Material `index` of the renderer (its own copy), or null.
engine::Material* material(engine::SkinnedMeshRenderer* r, size_t index) {
    if (!r) return nullptr;
    const std::vector<engine::Material*> all = r->materials();
    return index < all.size() ? all[index] : nullptr;
}

void setMain(engine::SkinnedMeshRenderer* r, size_t index, engine::Texture* t) {
    if (engine::Material* m = material(r, index)) m->setMainTexture(t);
}

// Takes the last match: with G, G, H on offer a worn G gives 1, so the next cycle step lands on H
// instead of showing G again. A name not on offer returns `otherwise`.
int lastIndexOf(const std::vector<std::string>& list, const std::string& name, int otherwise) {
    int found = otherwise;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) found = static_cast<int>(i);
    return found;
}

void cycle(int& counter, const std::vector<std::string>& list) {
    counter += 1;
    // The size is cast before 1 is subtracted, as an unsigned 0 - 1 would wrap. With three names
    // the counter runs 0, 1, 2, 0.
    if (counter > static_cast<int>(list.size()) - 1) counter = 0;
}

}  // namespace

void Custom_Clothes::Start() {
    for (engine::GameObject* item :
         engine::Resources::LoadAll<engine::GameObject>("GlovesPrefab")) {
        AvaibleGloves.emplace_back(item);
        const auto* s = item->getComponent<SkinScript>();
        if (!s) continue;
        // Two separate tests, where the shorts below use one: a pair that is both free and owned
        // is added twice, side by side.
        if (s->AvaibleByStart) AvaibleGloves_String_list.push_back(s->NameString);
        if (engine::SaveFiles::Exists("ALL_MY_GLOVES.txt?tag=" + s->NameString)) {
            engine::Log::Info("Yeh");
            AvaibleGloves_String_list.push_back(s->NameString);
        }
    }
    for (engine::GameObject* item :
         engine::Resources::LoadAll<engine::GameObject>("ShortsPrefab")) {
        Avaible_Shorts.emplace_back(item);
        // An item without a SkinScript stays in Avaible_Shorts but cannot be chosen, since only
        // the names are stepped through.
        const auto* s = item->getComponent<SkinScript>();
        if (!s) continue;
        if (s->AvaibleByStart ||
            engine::SaveFiles::Exists("ALL_MY_SHORTS.txt?tag=" + s->NameString))
            Avaible_Shorts_String.push_back(s->NameString);
    }
    RefreshAll();
}

void Custom_Clothes::RefreshAll() {
    const std::string file =
        Create_CustomizeCharacter::SlotFileName(Create_CustomizeCharacter::CurrentSlot());
    if (!file.empty()) {
        Fighter_File_Name = file;
        LoadMySavedPlayer(file);
    }
    // Runs after the load because it compares with the names just read.
    Gloves_Counter = lastIndexOf(AvaibleGloves_String_list, GlovesName, Gloves_Counter);
    ShortsCounter = lastIndexOf(Avaible_Shorts_String, ShortsName, ShortsCounter);
    if (ShortsMesh) ShortsMesh->setEnabled(ShortsCounter != 0);
}

void Custom_Clothes::LoadMySavedPlayer(const std::string& SaveFileName) {
    if (!engine::SaveFiles::Exists(SaveFileName + ".txt")) return;
    GlovesName = engine::SaveFiles::Load<std::string>(RecordKey(SaveFileName, "Gloves_Name"));
    setMain(PlayerMesh.get(), 1, texture("Gloves/", GlovesName));
    ShortsName = engine::SaveFiles::Load<std::string>(RecordKey(SaveFileName, "Shorts_Name"));
    setMain(ShortsMesh.get(), 0, texture("Shorts/", ShortsName));
}

bool Custom_Clothes::Editing(const char* what) const {
    // The name is empty until a valid slot has been loaded; RefreshAll does not clear it for an
    // invalid one.
    if (!Fighter_File_Name.empty()) return true;
    engine::Log::Warning(std::string("Custom_Clothes: no created fighter is edited; ") + what +
                         " changes nothing");
    return false;
}

void Custom_Clothes::Gloves_Change() {
    // The empty-list test comes first: cycle would leave the counter at 0 and at(0) would throw
    // std::out_of_range.
    if (AvaibleGloves_String_list.empty() || !Editing("the gloves")) return;
    cycle(Gloves_Counter, AvaibleGloves_String_list);
    const std::string& name = AvaibleGloves_String_list.at(static_cast<size_t>(Gloves_Counter));
    setMain(PlayerMesh.get(), 1, texture("Gloves/", name));
    engine::SaveFiles::Save(RecordKey(Fighter_File_Name, "Gloves_Name"), name);
}

void Custom_Clothes::Shorts_Change() {
    if (Avaible_Shorts_String.empty() || !Editing("the shorts")) return;
    cycle(ShortsCounter, Avaible_Shorts_String);
    const std::string& name = Avaible_Shorts_String.at(static_cast<size_t>(ShortsCounter));
    // Entry 0 only switches the renderer off and loads no texture; its name is still saved below.
    if (ShortsCounter != 0) {
        if (ShortsMesh) ShortsMesh->setEnabled(true);
        setMain(ShortsMesh.get(), 0, texture("Shorts/", name));
    } else if (ShortsMesh) {
        ShortsMesh->setEnabled(false);
    }
    engine::SaveFiles::Save(RecordKey(Fighter_File_Name, "Shorts_Name"), name);
}

void Custom_Clothes::Reflect(engine::ClassBuilder<Custom_Clothes>& c) {
    using C = Custom_Clothes;
    c.field("AvaibleGloves", &C::AvaibleGloves)
        .field("AvaibleGloves_String_list", &C::AvaibleGloves_String_list)
        .field("Avaible_Shorts", &C::Avaible_Shorts)
        .field("Avaible_Shorts_String", &C::Avaible_Shorts_String)
        .field("Fighter_File_Name", &C::Fighter_File_Name)
        .field("GlovesName", &C::GlovesName)
        .field("ShortsName", &C::ShortsName)
        .field("Gloves_Counter", &C::Gloves_Counter)
        .field("PlayerMesh", &C::PlayerMesh)
        .field("ShortsCounter", &C::ShortsCounter)
        .field("ShortsMesh", &C::ShortsMesh);
    c.method("RefreshAll", &C::RefreshAll)
        .method("LoadMySavedPlayer", &C::LoadMySavedPlayer)
        .method("Gloves_Change", &C::Gloves_Change)
        .method("Shorts_Change", &C::Shorts_Change);
}

ENGINE_REGISTER(Custom_Clothes);

}  // namespace fighters
