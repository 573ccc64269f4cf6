#include "modes/Load_Career_Fighters.h"

#include "economy/Boosts.h"
#include "fighters/ContentRoster.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "modes/CareerFiles.h"
#include "modes/CareerPreview.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Texture.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {

namespace Settings = engine::StoredSettings;

// Accepts null and gives null for it, so callers can test the object and its component in one
// step.
fighters::FighterStats* statsOf(engine::GameObject* go) {
    return go ? go->getComponent<fighters::FighterStats>() : nullptr;
}

// The template is checked for FighterStats before it is copied, so a bad name leaves nothing
// behind in the scene. Start counts on this check when it dereferences statsOf(player) without a
// test of its own.
engine::GameObject* instantiateTemplate(const std::string& name) {
    auto* t = engine::Resources::Load<engine::GameObject>("Fighters/" + name);
    if (!t || !t->getComponent<fighters::FighterStats>()) return nullptr;
    return engine::Engine::current().instantiate(*t, nullptr);
}

}  // namespace

// Turns a SaveFileError into a warning and false; other exceptions pass through to the caller.
bool Load_Career_Fighters::Load_Saved_PlayerStats_To_GO(fighters::FighterStats& fighter,
                                                        const std::string& name) {
    try {
        fighters::ReadRecord(fighter, name, fighters::RecordReaderVariant::FaceOff);
        return true;
    } catch (const engine::SaveFileError& e) {
        engine::Log::Warning("Load_Career_Fighters: " + name + " has no whole record (" +
                             e.what() + "); its template's values are shown");
        return false;
    }
}

void Load_Career_Fighters::Start() {
    const std::string F = Settings::GetString("Current_Career_Fighter");
    engine::GameObject* player = instantiateTemplate(F);
    if (!player) {
        engine::Log::Warning("Load_Career_Fighters: the career fighter \"" + F +
                             "\" has no template; nothing is shown");
        return;
    }
    // The record has to be overlaid before CreatePlayer1, which shows whatever the component holds
    // at that moment. The result is ignored because a fighter without a record is still shown.
    Load_Saved_PlayerStats_To_GO(*statsOf(player), F);
    CreatePlayer1(player, Player1GO.get());

    if (RecalcBoosts)
        if (auto* boosts = RecalcBoosts->getComponent<economy::Boosts>()) {
            // CreatePlayer1 has just set Script_Prefab_Player1, so this block cannot move above
            // that call. The handle is passed on before the calculation is started.
            boosts->Script_Prefab_Player1 = Script_Prefab_Player1;
            boosts->CalcAndShow_Boosts();
        }

    const int n = Settings::GetInt("Current_Career_Opponent_Int");
    std::string opponent =
        career::ReadString(career::OpponentKey(F, n)).value_or(std::string());
    engine::GameObject* other = opponent.empty() ? nullptr : instantiateTemplate(opponent);
    if (!other) {
        // The board stays usable with a damaged ladder: the class's dummy takes the stage.
        fighters::FighterStats* p = statsOf(player);
        // Runs before weightclass is read, as that value picks the roster whose dummy is used.
        p->Weight_Classes();
        const std::string dummy = fighters::roster::ForClass(p->weightclass).dummy;
        engine::Log::Warning("Load_Career_Fighters: stage " + std::to_string(n) + " of " + F +
                             "'s ladder names \"" + opponent +
                             "\", which is not in \"Fighters\"; " + dummy + " stands in");
        other = instantiateTemplate(dummy);
        // The player's side is already complete here. Without a dummy the opponent's side is left
        // alone and the stored "Player2" keeps its earlier value.
        if (!other) return;
    }
    CreatePlayer2(other, Player2GO.get());
}

// Shows List_Player on the left and makes it the previewed fighter. An object without FighterStats
// is ignored before any state changes, so the earlier preview and the stored "Player1" remain.
void Load_Career_Fighters::CreatePlayer1(engine::GameObject* List_Player,
                                         engine::GameObject* Player_GO) {
    fighters::FighterStats* f = statsOf(List_Player);
    if (!f) return;
    Script_Prefab_Player1 = f;
    // Hidden first, so that a border shown for an earlier fighter does not stay on for one that is
    // owned or has no challenge unlock.
    if (UnlockBorder_Challenge) UnlockBorder_Challenge->setActive(false);
    if (!fighters::FighterOwnership::Has(f->Name) && f->ChallengeUnlock && UnlockBorder_Challenge) {
        // The tests are not exclusive and the last one that holds wins: a fighter with both the
        // lightweight and the rumble flag gets sprite 3, not 0. With no flag set, -1 fails the
        // range check below and the border appears with the image it already had.
        int sprite = -1;
        if (f->Lightweight_Challange) sprite = 0;
        if (f->Middleweight_Challange) sprite = 1;
        if (f->Heavyweight_Challange) sprite = 2;
        if (f->Rumble_Challange) sprite = 3;
        UnlockBorder_Challenge->setActive(true);
        auto* image = UnlockBorder_Challenge->getComponent<engine::Image>();
        if (image && sprite >= 0 && sprite < static_cast<int>(Unlock_Challange_Sprites.size()))
            image->setSprite(Unlock_Challange_Sprites[static_cast<size_t>(sprite)].get());
    }
    // The handles are matched by position, and many share a type, so two swapped entries would
    // still compile and put values under the wrong labels.
    career::Readout r{Player1Name,     Player1SurName, Player1Power,   Player1Health,
                      Player1Speed,    Player1Stamina, Player1Defence, Player1TotalStrength,
                      Player1Country,  Player1Style,   Player1WeightClassImage,
                      Player1_WeightClassImage, Player1FlagImage};
    career::ShowFighter(r, *f, 0, Player_GO, PreviousPlayer1GO,
                        fighters::AppearanceVariant::Load_Career_Fighters, "SelectionAnimP1");
    Settings::SetString("Player1", f->Name);
}

// Shows List_Player on the right after bringing its strength to the career's level. The scaling
// writes into the object passed in, so the caller must hand over a copy, as Start does, and not
// the template. A second call with the same object scales from the already scaled values.
void Load_Career_Fighters::CreatePlayer2(engine::GameObject* List_Player,
                                         engine::GameObject* Player_GO) {
    fighters::FighterStats* f = statsOf(List_Player);
    if (!f) return;
    Script_Prefab_Player2 = f;
    const std::string F = Settings::GetString("Current_Career_Fighter");
    // With no value to read, the career counts as having 0 stages won.
    const int s = career::ReadInt(career::StageKey(F), 0, career::kMaxStages).value_or(0);
    const float sum = f->Health + f->Power + f->Stamina + f->Speed + f->Defense;
    // One common factor keeps the proportions between the attributes. With health 60, power 40,
    // stamina 50, speed 30 and defense 20 the sum is 200; a target of 300 gives c = 1.5 and the
    // values 90, 60, 75, 45 and 30, which add up to 300. The test prevents a division by zero when
    // the attributes are all 0; they then stay as they are.
    if (sum > 0) {
        const float c = career::CareerTargetStrength(s) / sum;
        f->Health *= c;
        f->Power *= c;
        f->Speed *= c;
        f->Stamina *= c;
        f->Defense *= c;
    }
    career::Readout r{Player2Name,     Player2SurName, Player2Power,   Player2Health,
                      Player2Speed,    Player2Stamina, Player2Defence, Player2TotalStrength,
                      Player2Country,  Player2Style,   Player2WeightClassImage,
                      Player2_WeightClassImage, Player2FlagImage};
    // Comes after the scaling, so that the attributes passed on are the scaled ones.
    career::ShowFighter(r, *f, 0, Player_GO, PreviousPlayer2GO,
                        fighters::AppearanceVariant::Load_Career_Fighters, "SelectionAnimP2");
    Settings::SetString("Player2", f->Name);
}

// Gives the fighter last accepted by CreatePlayer1.
fighters::FighterStats* Load_Career_Fighters::PreviewedPlayer1() const { return Script_Prefab_Player1.get(); }

void Load_Career_Fighters::Reflect(engine::ClassBuilder<Load_Career_Fighters>& c) {
    // Lists the editor's values; the Script_Prefab and PreviousPlayer handles are left out because
    // they are filled at run time.
    c.field("Player1GO", &Load_Career_Fighters::Player1GO)
        .field("Player1Name", &Load_Career_Fighters::Player1Name)
        .field("Player1SurName", &Load_Career_Fighters::Player1SurName)
        .field("Player1Power", &Load_Career_Fighters::Player1Power)
        .field("Player1Health", &Load_Career_Fighters::Player1Health)
        .field("Player1Speed", &Load_Career_Fighters::Player1Speed)
        .field("Player1Stamina", &Load_Career_Fighters::Player1Stamina)
        .field("Player1Defence", &Load_Career_Fighters::Player1Defence)
        .field("Player1TotalStrength", &Load_Career_Fighters::Player1TotalStrength)
        .field("Player1Country", &Load_Career_Fighters::Player1Country)
        .field("Player1Style", &Load_Career_Fighters::Player1Style)
        .field("Player1WeightClassImage", &Load_Career_Fighters::Player1WeightClassImage)
        .field("Player1_WeightClassImage", &Load_Career_Fighters::Player1_WeightClassImage)
        .field("Player1FlagImage", &Load_Career_Fighters::Player1FlagImage)
        .field("Player2GO", &Load_Career_Fighters::Player2GO)
        .field("Player2Name", &Load_Career_Fighters::Player2Name)
        .field("Player2SurName", &Load_Career_Fighters::Player2SurName)
        .field("Player2Power", &Load_Career_Fighters::Player2Power)
        .field("Player2Health", &Load_Career_Fighters::Player2Health)
        .field("Player2Speed", &Load_Career_Fighters::Player2Speed)
        .field("Player2Stamina", &Load_Career_Fighters::Player2Stamina)
        .field("Player2Defence", &Load_Career_Fighters::Player2Defence)
        .field("Player2TotalStrength", &Load_Career_Fighters::Player2TotalStrength)
        .field("Player2Country", &Load_Career_Fighters::Player2Country)
        .field("Player2Style", &Load_Career_Fighters::Player2Style)
        .field("Player2WeightClassImage", &Load_Career_Fighters::Player2WeightClassImage)
        .field("Player2_WeightClassImage", &Load_Career_Fighters::Player2_WeightClassImage)
        .field("Player2FlagImage", &Load_Career_Fighters::Player2FlagImage)
        .field("UnlockBorder_Challenge", &Load_Career_Fighters::UnlockBorder_Challenge)
        .field("Unlock_Challange_Sprites", &Load_Career_Fighters::Unlock_Challange_Sprites)
        .field("RecalcBoosts", &Load_Career_Fighters::RecalcBoosts);
}

ENGINE_REGISTER(Load_Career_Fighters);

}  // namespace modes
