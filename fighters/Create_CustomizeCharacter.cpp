/*
 * Loads one of the three created fighters into a dummy's FighterStats and dresses the preview body
 * from it. Awake does this for the stored slot, ShowWeight for the slot of a pressed button; both
 * first have WriteDefault create a missing record from the slot's template. Data runs from record
 * to dummy (Load_Custom_Fighter) and from dummy to screen (CreatePlayer1), with DummyFighter as
 * the link, so the load must come first. Custom_Clothes and Custom_Hairs_Beards learn the slot
 * through "Current_Custom_Fighter".
 */
#include "fighters/Create_CustomizeCharacter.h"

#include "fighters/AppearanceApplier.h"
#include "fighters/CustomFighter.h"
#include "fighters/Custom_Clothes.h"
#include "fighters/Custom_Hairs_Beards.h"
#include "fighters/Customize_Body.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/PlayerInfoScript.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/device/Screen.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace fighters {

namespace {
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

std::string Create_CustomizeCharacter::SlotFileName(int slot) {
    // The range check comes first because NameOfSlot throws std::out_of_range for a slot such as
    // -1 or 3; Awake tests for the empty string instead of catching.
    if (slot < 0 || slot >= CustomFighter::kSlots) return {};
    return CustomFighter::NameOfSlot(slot);
}

int Create_CustomizeCharacter::CurrentSlot() {
    return engine::StoredSettings::GetInt("Current_Custom_Fighter");
}

void Create_CustomizeCharacter::Awake() {
    for (engine::GameObject* t : engine::Resources::LoadAll<engine::GameObject>("Fighters"))
        AllFighters.emplace_back(t);
    // Maps slot numbers to fields in the same order as TemplateOf, which WriteDefault relies on to
    // pick the right class.
    engine::Handle<engine::GameObject>* slots[CustomFighter::kSlots] = {
        &Light_Weight, &Middle_Weight, &Heavy_Weight};
    for (const auto& t : AllFighters) {
        const FighterStats* stats = t ? t->getComponent<FighterStats>() : nullptr;
        if (!stats) continue;
        for (int slot = 0; slot < CustomFighter::kSlots; ++slot)
            if (CustomFighter::IsTemplateFor(*stats, slot)) *slots[slot] = t;
    }

    const int slot = CurrentSlot();
    const std::string file = SlotFileName(slot);
    if (file.empty()) {
        // The game never stores such a slot; show nothing until a weight button picks one.
        engine::Log::Warning("Create_CustomizeCharacter: \"Current_Custom_Fighter\" holds " +
                             std::to_string(slot) + "; no created fighter is shown");
        return;
    }
    // WriteDefault needs the template fields, so the scan above has to be done first. When it
    // fails there is nothing to load, and the preview stays as the scene has it.
    if (!engine::SaveFiles::Exists(file + ".txt") && !WriteDefault(slot)) return;
    Load_Custom_Fighter(TestDummyGO.get(), file);
    SetBodyClass(slot);
    CreatePlayer1(Player1GO.get());
}

void Create_CustomizeCharacter::ShowLightWeight() { ShowWeight(0); }
void Create_CustomizeCharacter::ShowMiddleWeight() { ShowWeight(1); }
void Create_CustomizeCharacter::ShowHeavyWeight() { ShowWeight(2); }

void Create_CustomizeCharacter::ShowWeight(int slot) {
    const std::string file = SlotFileName(slot);
    // Leaving here keeps both the preview and the stored slot on the fighter shown before, since
    // nothing has been changed yet.
    if (!engine::SaveFiles::Exists(file + ".txt") && !WriteDefault(slot)) return;
    Load_Custom_Fighter(TestDummyGO.get(), file);
    CreatePlayer1(Player1GO.get());
    // Stored before the refreshes, because the RefreshAll of Custom_Clothes and of
    // Custom_Hairs_Beards reads the slot back through CurrentSlot. Stored later, they would load
    // the previous fighter and write the next change into its record.
    engine::StoredSettings::SetInt("Current_Custom_Fighter", slot);
    if (auto* info = getComponent<PlayerInfoScript>()) info->RefreshAll();
    if (auto* body = getComponent<Customize_Body>()) body->RefreshAll();
    if (auto* clothes = getComponent<Custom_Clothes>()) clothes->RefreshAll();
    if (auto* hair = getComponent<Custom_Hairs_Beards>()) hair->RefreshAll();
    SetBodyClass(slot);
}

void Create_CustomizeCharacter::SetBodyClass(int slot) {
    auto* body = getComponent<Customize_Body>();
    if (!body) return;
    // Exactly one flag is true for slots 0 to 2; the other two are cleared, so the class shown
    // before does not stay set.
    body->Lightweightbool = slot == 0;
    body->MiddleweightBool = slot == 1;
    body->HeavyweightBool = slot == 2;
}

engine::GameObject* Create_CustomizeCharacter::TemplateOf(int slot) const {
    switch (slot) {
        case 0:
            return Light_Weight.get();
        case 1:
            return Middle_Weight.get();
        case 2:
            return Heavy_Weight.get();
        default:
            return nullptr;
    }
}

bool Create_CustomizeCharacter::WriteDefault(int slot) {
    const std::string file = SlotFileName(slot);
    engine::GameObject* source = TemplateOf(slot);
    // Both checks are needed: Save_Custom_SaveFile silently writes nothing for an object without
    // FighterStats, and this method would then return true for a record that does not exist.
    if (!source || !source->getComponent<FighterStats>()) {
        engine::Log::Warning("Create_CustomizeCharacter: \"Fighters\" has no template for " + file +
                             "; it cannot be shown");
        return false;
    }
    Save_Custom_SaveFile(source, file);
    return true;
}

void Create_CustomizeCharacter::Load_Custom_Fighter(engine::GameObject* FighterTest,
                                                    const std::string& Fighter_File_Name) {
    FighterStats* stats = FighterTest ? FighterTest->getComponent<FighterStats>() : nullptr;
    // Returning here leaves DummyFighter as it was; while that is null, CreatePlayer1 does
    // nothing.
    if (!stats) {
        engine::Log::Warning("Create_CustomizeCharacter: the dummy fighter has no FighterStats; " +
                             Fighter_File_Name + " is not loaded");
        return;
    }
    ReadRecord(*stats, Fighter_File_Name, RecordReaderVariant::Creator);
    DummyFighter = stats;
}

void Create_CustomizeCharacter::Save_Custom_SaveFile(engine::GameObject* Fighter,
                                                     const std::string& Fighter_File_Name) {
    if (FighterStats* stats = Fighter ? Fighter->getComponent<FighterStats>() : nullptr)
        WriteRecord(*stats, Fighter_File_Name, RecordWriterVariant::Creator);
}

void Create_CustomizeCharacter::CreatePlayer1(engine::GameObject* body) {
    FighterStats* fighter = DummyFighter.get();
    if (!fighter) return;
    if (Player1Country) Player1Country->setText(fighter->CountryName);
    if (Player1Style) Player1Style->setText(fighter->FightinStyle_String);
    // The record's Name, not the ShownName the player typed.
    if (Player1Name) Player1Name->setText(fighter->Name + " " + fighter->Surname);

    // The images go grey first, so only the current class ends up white. "Middleweight" gives 1,
    // the second image; an unknown class string leaves -1 and no image white.
    for (const auto& image : WeightImageList)
        if (image) image->setColor(kGrey);
    int shown = -1;
    if (fighter->WeightClassString == "Lightweight") shown = 0;
    if (fighter->WeightClassString == "Middleweight") shown = 1;
    if (fighter->WeightClassString == "Heavyweight") shown = 2;
    if (shown >= 0 && static_cast<size_t>(shown) < WeightImageList.size())
        if (engine::Image* image = WeightImageList.at(static_cast<size_t>(shown)).get())
            image->setColor(kWhite);

    // The labels and weight images above are updated even without a body.
    if (!body) return;
    // 15 on a 16:9 screen.
    const float scale = static_cast<float>(engine::Screen::width()) /
                        static_cast<float>(engine::Screen::height()) * 8.4375f;
    // The casts keep the fraction: 1024 by 768 gives 1.3333 * 8.4375 = 11.25, so a narrower screen
    // shows a smaller body. Integer division would give 1 there and on 1920 by 1080 alike.
    body->transform()->setLocalScale({scale, scale, scale});
    engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(body->transform(), "Mesh");
    ChangeTextures(mesh ? mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>() : nullptr,
                   *fighter, body);
}

void Create_CustomizeCharacter::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                                               FighterStats& Playerer_Script,
                                               engine::GameObject* PlayerGO) {
    AppearanceApplier::ChangeTextures(AppearanceVariant::Create_CustomizeCharacter, PlayerMesh,
                                      Playerer_Script, PlayerGO);
}

void Create_CustomizeCharacter::Reflect(engine::ClassBuilder<Create_CustomizeCharacter>& c) {
    using C = Create_CustomizeCharacter;
    // DummyFighter is left out: it is a result of Load_Custom_Fighter, not a value to set from
    // outside.
    c.field("AllFighters", &C::AllFighters)
        .field("Light_Weight", &C::Light_Weight)
        .field("Middle_Weight", &C::Middle_Weight)
        .field("Heavy_Weight", &C::Heavy_Weight)
        .field("TestDummyGO", &C::TestDummyGO)
        .field("Player1Country", &C::Player1Country)
        .field("Player1Style", &C::Player1Style)
        .field("Player1Name", &C::Player1Name)
        .field("WeightImageList", &C::WeightImageList)
        .field("Player1GO", &C::Player1GO);
    c.method("ShowLightWeight", &C::ShowLightWeight)
        .method("ShowMiddleWeight", &C::ShowMiddleWeight)
        .method("ShowHeavyWeight", &C::ShowHeavyWeight)
        .method("CreatePlayer1", &C::CreatePlayer1);
}

ENGINE_REGISTER(Create_CustomizeCharacter);

}  // namespace fighters
