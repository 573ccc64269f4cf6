/*
 * Turns the stored game mode into a weight class, the class into a save key, and the name under
 * that key into a fighter template. The template's data then fill the flag, the class images and
 * the body at the holder. Start runs this chain with the saved mode, and CheckGameMode can also be
 * called by name with another one. The template is instantiated only to carry its stats, so
 * everything that reads them has to run before the instance is destroyed at the end of
 * CreatePlayer1.
 */
#include "modes/Show_Your_Fighter.h"

#include "economy/Boosts.h"
#include "fighters/AppearanceApplier.h"
#include "fighters/FighterStats.h"
#include "fighters/SelectionPreview.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {
const char* challengeClass(const std::string& mode) {
    if (mode == "LW_Challenge") return "Lightweight";
    if (mode == "MW_Challenge") return "Middleweight";
    if (mode == "HW_Challenge") return "Heavyweight";
    if (mode == "Rumble_Challenge") return "Rumble";
    return nullptr;
}
}  // namespace

void Show_Your_Fighter::Start() {
    CheckGameMode(engine::SaveFiles::Load<std::string>("Current_GameMode.txt?tag=Name"));
}

void Show_Your_Fighter::CheckGameMode(const std::string& GameModeString) {
    const char* cls = challengeClass(GameModeString);
    if (!cls) return;
    // The class name completes the key: "MW_Challenge" gives "Middleweight" and so
    // "MY_Challange_Middleweight.txt?tag=Name". The spelling is part of the key and must match
    // what was saved.
    const std::string name =
        engine::SaveFiles::Load<std::string>(std::string("MY_Challange_") + cls + ".txt?tag=Name");
    CreatePlayer1(name, Player1GO.get());
    // The boosts are recalculated even when CreatePlayer1 found no template and returned early.
    engine::GameObject* panel = RecalcBoosts.get();
    if (auto* boosts = panel ? panel->getComponent<economy::Boosts>() : nullptr)
        boosts->CalcAndShow_Boosts();
}

void Show_Your_Fighter::CreatePlayer1(const std::string& name, engine::GameObject* holder) {
    auto* source = engine::Resources::Load<engine::GameObject>("Fighters/" + name);
    // Checking the template for stats here lets the code below use the instance's FighterStats
    // without a null test. On failure the earlier preview and the stored "Player1" stay as they
    // were.
    if (!source || !source->getComponent<fighters::FighterStats>()) {
        engine::Log::Warning("Show_Your_Fighter: no fighter template \"Fighters/" + name + "\"");
        return;
    }
    // The stats methods below run on this copy, which keeps their results out of the loaded
    // template.
    engine::GameObject* instance = engine::Engine::current().instantiate(*source, nullptr);
    if (holder) {
        instance->transform()->setPosition(holder->transform()->position());
        instance->transform()->setRotation(holder->transform()->rotation());
    }
    auto* s = instance->getComponent<fighters::FighterStats>();
    Script_Prefab_Player1 = s;

    // Only the height axis follows the fighter's height.
    if (holder)
        holder->transform()->setLocalScale(
            engine::Vector3(30.0f, SelectionPreview::HolderScale(s->Height), 30.0f));

    s->Fighting_Style();
    SelectionPreview::SetSprite(Player1FlagImage, "Flags/" + s->CountryName);
    // Has to run before WeightClassString is used for the two image paths.
    s->Weight_Classes();
    SelectionPreview::SetSprite(Player1WeightClassImage, "Weights/" + s->WeightClassString);
    SelectionPreview::SetSprite(Player1_WeightClassImage, "Weights/" + s->WeightClassString);

    SelectionPreview::ReplaceBody(PreviousPlayer1GO, holder, *s,
                                  fighters::AppearanceVariant::Show_Your_Fighter,
                                  "SelectionAnimP1");
    engine::StoredSettings::SetString("Player1", s->Name);
    // Comes last because s belongs to this instance, and both ReplaceBody and the stored name read
    // it.
    engine::Object::Destroy(instance);
}

void Show_Your_Fighter::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                                       fighters::FighterStats& Playerer_Script,
                                       engine::GameObject* PlayerGO) {
    fighters::AppearanceApplier::ChangeTextures(fighters::AppearanceVariant::Show_Your_Fighter,
                                                PlayerMesh, Playerer_Script, PlayerGO);
}

void Show_Your_Fighter::Reflect(engine::ClassBuilder<Show_Your_Fighter>& c) {
    c.field("Player1GO", &Show_Your_Fighter::Player1GO)
        .field("Player1FlagImage", &Show_Your_Fighter::Player1FlagImage)
        .field("Player1WeightClassImage", &Show_Your_Fighter::Player1WeightClassImage)
        .field("Player1_WeightClassImage", &Show_Your_Fighter::Player1_WeightClassImage)
        .field("Script_Prefab_Player1", &Show_Your_Fighter::Script_Prefab_Player1)
        .field("PreviousPlayer1GO", &Show_Your_Fighter::PreviousPlayer1GO)
        .field("RecalcBoosts", &Show_Your_Fighter::RecalcBoosts);
    c.method("CheckGameMode", &Show_Your_Fighter::CheckGameMode);
}

ENGINE_REGISTER(Show_Your_Fighter);

}  // namespace modes
