/*
 * Moves one-fight boosts from the stored pool onto the fighter named by "Player1" and shows what
 * they do to the previewed fighter's attributes. Start reads the pool into CurrentBoost; a press
 * runs Add_Boost_Points, which saves the fighter's tag, takes one from the pool through CalcBoost
 * and redraws the attributes from the new tag. The pool sits in the stored settings and the tag in
 * a save file, so the two writes are separate steps and their order matters.
 */
#include "economy/Boosts.h"

#include <string>

#include "economy/Counters.h"
#include "economy/FighterBoosts.h"
#include "economy/PreviewedFighter.h"
#include "economy/Purchase.h"
#include "fighters/FighterStats.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {

void setText(const engine::Handle<engine::Text>& text, float value) {
    if (text) text->setText(WholeNumberText(value));
}

}  // namespace

void Boosts::Start() {
    CurrentBoost = CounterValue("Boosts");
    showPool();
}

void Boosts::showPool() {
    if (auto* text = getComponent<engine::Text>()) text->setText(std::to_string(CurrentBoost));
}

// Adds to the stored pool and not to CurrentBoost, so a change made elsewhere since the last read
// is kept. The sum is formed as long long and clamped: 2147483647 + 1 stays 2147483647.
void Boosts::CalcBoost(int addBoost) {
    CurrentBoost = ClampToInt(static_cast<long long>(CounterValue("Boosts")) + addBoost);
    showPool();
    engine::StoredSettings::SetInt("Boosts", CurrentBoost);
}

void Boosts::CalcAndShow_Boosts() {
    // The count belongs to the stored name while the attributes below come from the preview, so
    // both must mean the same fighter for the numbers to be right.
    const std::optional<int> held = HeldFightBoosts(engine::StoredSettings::GetString("Player1"));
    if (!held) return;
    const int n = *held;

    // The screen's previewed fighter; with no preview on the screen object the last one stays.
    if (engine::GameObject* screen = SelectionScript.get()) {
        if (auto* preview = economy::PreviewedFighter::On(*screen))
            Script_Prefab_Player1 = preview->PreviewedPlayer1();
    }
    const fighters::FighterStats* fighter = Script_Prefab_Player1.get();
    if (!fighter) return;

    const float health = PreviewBoosted(fighter->Health, n);
    const float stamina = PreviewBoosted(fighter->Stamina, n);
    const float power = PreviewBoosted(fighter->Power, n);
    const float defence = PreviewBoosted(fighter->Defense, n);
    const float speed = PreviewBoosted(fighter->Speed, n);
    setText(Health_Text, health);
    setText(Stamina_Text, stamina);
    setText(Power_Text, power);
    setText(Defence_Text, defence);
    setText(Speed_Text, speed);
    // The total adds the five boosted values, not the raw attributes, so it includes the boosts
    // too.
    setText(TotalStrength_Text, health + stamina + power + defence + speed);
}

void Boosts::Add_Boost_Points() {
    const std::string name = engine::StoredSettings::GetString("Player1");
    // Unlike in CalcAndShow_Boosts, a fighter without a tag counts as holding 0 here, so its first
    // boost can be given and creates the tag.
    const int b = HeldFightBoosts(name).value_or(0);
    Load_All_Boosts = b;
    // The pool as stored now, so that a pool changed elsewhere never goes below 0.
    CurrentBoost = CounterValue("Boosts");

    // The fighter must have room for one more: b + 1 may reach kMaxFightBoosts but not pass it.
    if (CurrentBoost > 0 && b <= kMaxFightBoosts - 1) {
        if (!UnlockBorder_GO) return;
        if (UnlockBorder_GO->activeSelf() || name.empty()) {
            // A locked fighter, or no fighter named to take the boost.
            PlayRefusalSound(gameObject());
            return;
        }
        if (engine::GameObject* flash = Boost_Flash_Light_GO.get()) {
            flash->setActive(true);
            if (auto* animator = flash->getComponent<engine::Animator>())
                animator->Play("ColorFlash");
        }
        ExtraBoosts = b + 1;
        // The fighter's tag first: a name the save library refused would leave the pool whole.
        engine::SaveFiles::Save(FightBoostsTag(name), ExtraBoosts);
        // With a pool of 5 and b = 2, the tag now holds 3 and this leaves 4 in the pool. The
        // redraw comes after the save because it reads the tag back.
        CalcBoost(-1);
        CalcAndShow_Boosts();
        RestartEffect(UI_SequenceGO.get());
        return;
    }
    // Reached with an empty pool or a full fighter. Both get the sound, but the notice appears
    // only for the full one.
    if (b == kMaxFightBoosts && InfoBorder) InfoBorder->setActive(true);
    PlayRefusalSound(gameObject());
}

void Boosts::Reflect(engine::ClassBuilder<Boosts>& c) {
    c.method("CalcBoost", &Boosts::CalcBoost);
    c.method("CalcAndShow_Boosts", &Boosts::CalcAndShow_Boosts);
    c.method("Add_Boost_Points", &Boosts::Add_Boost_Points);
    c.field("CurrentBoost", &Boosts::CurrentBoost)
        .field("Power_Text", &Boosts::Power_Text)
        .field("Health_Text", &Boosts::Health_Text)
        .field("Speed_Text", &Boosts::Speed_Text)
        .field("Stamina_Text", &Boosts::Stamina_Text)
        .field("Defence_Text", &Boosts::Defence_Text)
        .field("TotalStrength_Text", &Boosts::TotalStrength_Text)
        .field("UI_SequenceGO", &Boosts::UI_SequenceGO)
        .field("Boost_Flash_Light_GO", &Boosts::Boost_Flash_Light_GO)
        .field("UnlockBorder_GO", &Boosts::UnlockBorder_GO)
        .field("ExtraBoosts", &Boosts::ExtraBoosts)
        .field("Script_Prefab_Player1", &Boosts::Script_Prefab_Player1)
        .field("SelectionScript", &Boosts::SelectionScript)
        .field("InfoBorder", &Boosts::InfoBorder)
        .field("Load_All_Boosts", &Boosts::Load_All_Boosts);
}

ENGINE_REGISTER(Boosts);

}  // namespace economy
