/*
 * Shows, swaps and colours the hair and beard of the created fighter in the stored slot. The
 * pieces are not spawned: they are children of the body's head bone, and a change switches the
 * known ones off and the chosen one on. Get_Hairs_beards collects the offered names and these
 * children, then RefreshAll loads the record. Find_Hair and Find_Beard remember the pieces in use,
 * so the colour methods reach them without a new search. ColorOf turns a colour code into a colour
 * by way of a scratch fighter, and changes are saved at once.
 */
#include "fighters/Custom_Hairs_Beards.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fighters/Create_CustomizeCharacter.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/FighterVisualBuilder.h"
#include "fighters/SkinScript.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"

namespace fighters {

namespace {

// Beards are told from hairs by these exact child names alone. A beard missing here would be
// sorted into AllHairs and vanish at the next hair change.
constexpr std::array<std::string_view, 4> kBeards = {"Beard", "Beard 2", "Beard Wood", "BeardGar"};

bool isBeard(std::string_view name) {
    return std::find(kBeards.begin(), kBeards.end(), name) != kBeards.end();
}

void colour(engine::Renderer* r, const engine::Color& c) {
    // A missing renderer or material is skipped, which lets callers try both the plain and the
    // skinned colouring on a piece without knowing its kind.
    if (engine::Material* m = r ? r->material() : nullptr) m->setColor(c);
}

void colourPlain(engine::Transform* t, const engine::Color& c) {
    if (t) colour(t->gameObject()->getComponent<engine::MeshRenderer>(), c);
}

void colourSkinned(engine::Transform* t, const engine::Color& c) {
    if (t) colour(t->gameObject()->getComponent<engine::SkinnedMeshRenderer>(), c);
}

void switchOff(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    for (const auto& go : objects)
        if (go) go->setActive(false);
}

void cycle(int& counter, const std::vector<std::string>& list) {
    counter += 1;
    // With four names on offer a counter of 3 becomes 4, exceeds 3 and returns to 0.
    if (counter > static_cast<int>(list.size()) - 1) counter = 0;
}

void cycleColor(int& code) {
    code += 1;
    // kLastColor itself is a valid code; only the step past it returns to 0.
    if (code > Custom_Hairs_Beards::kLastColor) code = 0;
}

}  // namespace

void Custom_Hairs_Beards::Start() { Get_Hairs_beards(); }

engine::Transform* Custom_Hairs_Beards::HeadBone() const {
    return PlayerGO ? TransformDeepChildExtension::FindDeepChild(PlayerGO->transform(),
                                                                 visual::kHeadBone)
                    : nullptr;
}

// The lists are appended to and not cleared, so a second call would offer the names twice.
void Custom_Hairs_Beards::Get_Hairs_beards() {
    engine::Transform* head = HeadBone();
    for (engine::GameObject* item : engine::Resources::LoadAll<engine::GameObject>("HairsPrefab")) {
        ObjectHairs.emplace_back(item);
        AllHairs_Prefab.emplace_back(item);
        const auto* s = item->getComponent<SkinScript>();
        if (s && (s->AvaibleByStart ||
                  engine::SaveFiles::Exists("ALL_MY_HAIRS.txt?tag=" + s->NameString)))
            Avaible_Hairs.push_back(s->NameString);
    }
    for (engine::GameObject* item :
         engine::Resources::LoadAll<engine::GameObject>("BeardsPrefab")) {
        ObjectBeards.emplace_back(item);
        AllBeards_Prefab.emplace_back(item);
        const auto* s = item->getComponent<SkinScript>();
        // Beards depend on AvaibleByStart alone; unlike for hairs, no list of owned items is
        // asked.
        if (s && s->AvaibleByStart) Avaible_Beards.push_back(s->NameString);
    }
    if (head) {
        for (engine::Transform* child : head->children()) {
            const std::string& name = child->gameObject()->name();
            // "NoHair" passes this test and the one for beards below, so the same child is in both
            // AllHairs and AllBeards. "Bip001 HeadNub" is kept out of both, so switchOff does not
            // reach it.
            if (name != "Bip001 HeadNub" && !isBeard(name))
                AllHairs.emplace_back(child->gameObject());
        }
        for (engine::Transform* child : head->children()) {
            const std::string& name = child->gameObject()->name();
            if (isBeard(name) || name == "NoHair") AllBeards.emplace_back(child->gameObject());
        }
    }
    RefreshAll();
}

void Custom_Hairs_Beards::RefreshAll() {
    const std::string file =
        Create_CustomizeCharacter::SlotFileName(Create_CustomizeCharacter::CurrentSlot());
    // An invalid slot leaves the fighter loaded before, and its file name, in place.
    if (file.empty()) return;
    Fighter_File_Name = file;
    LoadMySavedPlayer(file);
}

engine::Color Custom_Hairs_Beards::ColorOf(int code) {
    FighterStats* scratch = DummyGO ? DummyGO->getComponent<FighterStats>() : nullptr;
    if (!scratch) {
        engine::Log::Warning("Custom_Hairs_Beards: DummyGO has no FighterStats; colours are white");
        return engine::Color(1, 1, 1, 1);
    }
    // Each call overwrites the dummy's hair colour. The order matters: HairColorSetup is read
    // after both switch methods have run on the new code. The colour is returned by value, so
    // LoadMySavedPlayer can keep the hair colour while it asks for the beard's.
    scratch->haircolor = static_cast<FighterStats::HairColor>(code);
    scratch->HairColorSwitch();
    scratch->ColorSwitchFunc();
    return scratch->HairColorSetup;
}

void Custom_Hairs_Beards::LoadMySavedPlayer(const std::string& SaveFileName) {
    if (!engine::SaveFiles::Exists(SaveFileName + ".txt")) return;
    const engine::Color hairColour =
        ColorOf(engine::SaveFiles::Load<int>(RecordKey(SaveFileName, "ColorEnum")));
    const auto hair = engine::SaveFiles::Load<std::string>(RecordKey(SaveFileName, "Hair_Name"));
    engine::Transform* head = HeadBone();
    // Both lists go off before either piece goes on. Since "NoHair" is in both, clearing AllBeards
    // after the hair step would switch a chosen "NoHair" off again.
    switchOff(AllHairs);
    switchOff(AllBeards);
    // The loop does not stop at a match: should two children share the name, both are shown and
    // Find_Hair keeps the last.
    if (head)
        for (engine::Transform* child : head->children())
            if (child->gameObject()->name() == hair) {
                child->gameObject()->setActive(true);
                colourPlain(child, hairColour);
                Find_Hair = child;
            }
    const engine::Color beardColour =
        ColorOf(engine::SaveFiles::Load<int>(RecordKey(SaveFileName, "ColorEnum_Beard")));
    const auto beard = engine::SaveFiles::Load<std::string>(RecordKey(SaveFileName, "Beard_Name"));
    if (head)
        for (engine::Transform* child : head->children())
            if (child->gameObject()->name() == beard) {
                child->gameObject()->setActive(true);
                // A plain beard keeps the colour it has.
                colourSkinned(child, beardColour);
                Find_Beard = child;
            }
}

bool Custom_Hairs_Beards::Editing(const char* what) const {
    if (!Fighter_File_Name.empty()) return true;
    engine::Log::Warning(std::string("Custom_Hairs_Beards: no created fighter is edited; ") + what +
                         " changes nothing");
    return false;
}

void Custom_Hairs_Beards::ChangeHairs() {
    // Tested before cycle, because at(0) would throw on an empty list.
    if (Avaible_Hairs.empty() || !Editing("the hair")) return;
    cycle(Hair_Counter, Avaible_Hairs);
    const std::string& name = Avaible_Hairs.at(static_cast<size_t>(Hair_Counter));
    switchOff(AllHairs);
    // Searches from the body's root, whereas loading looks only at the head bone's direct
    // children.
    Find_Hair = PlayerGO ? TransformDeepChildExtension::FindDeepChild(PlayerGO->transform(), name)
                         : nullptr;
    const engine::Color c =
        ColorOf(engine::SaveFiles::Load<int>(RecordKey(Fighter_File_Name, "ColorEnum")));
    if (engine::Transform* hair = Find_Hair.get()) {
        colourPlain(hair, c);
        hair->gameObject()->setActive(true);
    }
    // The name is saved whether or not the body has a child of that name.
    engine::SaveFiles::Save(RecordKey(Fighter_File_Name, "Hair_Name"), name);
}

void Custom_Hairs_Beards::ChangeBeard() {
    if (Avaible_Beards.empty() || !Editing("the beard")) return;
    cycle(Beard_Counter, Avaible_Beards);
    const std::string& name = Avaible_Beards.at(static_cast<size_t>(Beard_Counter));
    switchOff(AllBeards);
    Find_Beard = PlayerGO ? TransformDeepChildExtension::FindDeepChild(PlayerGO->transform(), name)
                          : nullptr;
    if (engine::Transform* beard = Find_Beard.get()) {
        beard->gameObject()->setActive(true);
        // A new beard takes the hair colour, not "ColorEnum_Beard".
        const engine::Color c =
            ColorOf(engine::SaveFiles::Load<int>(RecordKey(Fighter_File_Name, "ColorEnum")));
        // Both kinds of renderer are coloured here, while LoadMySavedPlayer colours only a skinned
        // beard.
        colourSkinned(beard, c);
        colourPlain(beard, c);
    }
    engine::SaveFiles::Save(RecordKey(Fighter_File_Name, "Beard_Name"), name);
}

void Custom_Hairs_Beards::Change_Hair_Color() {
    if (!Editing("the hair colour")) return;
    cycleColor(Color_Counter);
    const engine::Color c = ColorOf(Color_Counter);
    // The beard follows the hair colour on screen, but only "ColorEnum" is written below; the next
    // load gives a skinned beard its "ColorEnum_Beard" colour again.
    colourPlain(Find_Hair.get(), c);
    colourPlain(Find_Beard.get(), c);
    colourSkinned(Find_Beard.get(), c);
    engine::SaveFiles::Save(RecordKey(Fighter_File_Name, "ColorEnum"), Color_Counter);
}

void Custom_Hairs_Beards::Change_Beard_Color() {
    if (!Editing("the beard colour")) return;
    cycleColor(Color_Beard_Counter);
    const engine::Color c = ColorOf(Color_Beard_Counter);
    // Only the beard piece is recoloured; Find_Hair and "ColorEnum" are not touched.
    colourSkinned(Find_Beard.get(), c);
    colourPlain(Find_Beard.get(), c);
    engine::SaveFiles::Save(RecordKey(Fighter_File_Name, "ColorEnum_Beard"), Color_Beard_Counter);
}

void Custom_Hairs_Beards::Reflect(engine::ClassBuilder<Custom_Hairs_Beards>& c) {
    using H = Custom_Hairs_Beards;
    c.field("PlayerGO", &H::PlayerGO)
        .field("ObjectHairs", &H::ObjectHairs)
        .field("AllHairs_Prefab", &H::AllHairs_Prefab)
        .field("AllHairs", &H::AllHairs)
        .field("AllBeards", &H::AllBeards)
        .field("Avaible_Hairs", &H::Avaible_Hairs)
        .field("Avaible_Beards", &H::Avaible_Beards)
        .field("ObjectBeards", &H::ObjectBeards)
        .field("AllBeards_Prefab", &H::AllBeards_Prefab)
        .field("Hair_Counter", &H::Hair_Counter)
        .field("Find_Hair", &H::Find_Hair)
        .field("Beard_Counter", &H::Beard_Counter)
        .field("Find_Beard", &H::Find_Beard)
        .field("Color_Counter", &H::Color_Counter)
        .field("DummyGO", &H::DummyGO)
        .field("Fighter_File_Name", &H::Fighter_File_Name)
        .field("Color_Beard_Counter", &H::Color_Beard_Counter);
    c.method("Get_Hairs_beards", &H::Get_Hairs_beards)
        .method("RefreshAll", &H::RefreshAll)
        .method("LoadMySavedPlayer", &H::LoadMySavedPlayer)
        .method("ChangeHairs", &H::ChangeHairs)
        .method("ChangeBeard", &H::ChangeBeard)
        .method("Change_Hair_Color", &H::Change_Hair_Color)
        .method("Change_Beard_Color", &H::Change_Beard_Color);
}

ENGINE_REGISTER(Custom_Hairs_Beards);

}  // namespace fighters
