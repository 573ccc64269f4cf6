/*
 * Shows the owned fighters one at a time and lets the player spend pooled permanent boosts on the
 * one in view. Start copies the loader's list, step moves Player1Counter round it, and both hand
 * the chosen entry to CreatePlayer1, which records it in Script_Prefab_Player1 and rebuilds texts,
 * sprites and body. RecalcStats and PermanentBoost work from that recorded fighter, not from the
 * counter. Boost counts and the selected "Player1" are kept in stored settings.
 */
#include "economy/Show_Club_Fighters.h"

#include "economy/Counters.h"
#include "economy/FighterBoosts.h"
#include "economy/GlobalPermanentBoost.h"
#include "economy/Purchase.h"
#include "fighters/AppearanceApplier.h"
#include "fighters/FighterStats.h"
#include "fighters/SelectionPreview.h"
#include "fighters/LoadCustomPlayers.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/device/Screen.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// An unbound image skips the load as well as the assignment.
void setSprite(const engine::Handle<engine::Image>& image, const std::string& path) {
    if (image) image->setSprite(engine::Resources::Load<engine::Sprite>(path));
}

}  // namespace

void Show_Club_Fighters::Start() {
    // The loader's handles are copied, so it must have filled its list before this Start runs;
    // entries it adds later do not appear here.
    AllAvaibleFighters.clear();
    if (auto* loader = getComponent<fighters::LoadCustomPlayers>())
        AllAvaibleFighters = loader->All_MY_Avaible_CustomFighters;
    else
        engine::Log::Warning("Show_Club_Fighters on '" + gameObject()->path() +
                             "' has no LoadCustomPlayers beside it: no fighters to show");
    Player1Counter = 0;
    if (!AllAvaibleFighters.empty()) CreatePlayer1(AllAvaibleFighters.at(0).get(), Player1GO.get());
}

void Show_Club_Fighters::SwipeLeft() { step(-1); }
void Show_Club_Fighters::SwipeRight() { step(1); }

void Show_Club_Fighters::step(int by) {
    const int count = static_cast<int>(AllAvaibleFighters.size());
    // Without this an empty list would reach at() with no valid index.
    if (count == 0) return;
    Player1Counter += by;
    // With 4 fighters, a left step from 0 gives -1 and wraps to 3; a right step from 3 gives 4 and
    // wraps to 0. A single fighter is simply shown again.
    if (Player1Counter < 0) Player1Counter = count - 1;
    if (Player1Counter > count - 1) Player1Counter = 0;
    CreatePlayer1(AllAvaibleFighters.at(Player1Counter).get(), Player1GO.get());
}

void Show_Club_Fighters::RecalcStats() {
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    if (!f) return;
    // Looked up afresh on each call, which is why PermanentBoost can refresh the texts just by
    // calling this after adding a boost.
    const int p = PermanentBoostsOf(f->Name);
    setText(Player1Health, WholeNumberText(PreviewBoosted(f->Health, p)));
    setText(Player1Power, WholeNumberText(PreviewBoosted(f->Power, p)));
    setText(Player1Speed, WholeNumberText(PreviewBoosted(f->Speed, p)));
    setText(Player1Stamina, WholeNumberText(PreviewBoosted(f->Stamina, p)));
    setText(Player1Defence, WholeNumberText(PreviewBoosted(f->Defense, p)));
    // The total puts the attribute sum through PreviewBoosted once; it is not added up from the
    // five texts above.
    setText(Player1TotalStrength, WholeNumberText(PreviewBoosted(AttributeSum(*f), p)));
}

void Show_Club_Fighters::CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder) {
    // A null fighter or one without FighterStats stops here, before any change, so the former
    // preview and the fighter recorded for boosts still match.
    auto* stats = fighter ? fighter->getComponent<fighters::FighterStats>() : nullptr;
    if (!stats) {
        engine::Log::Warning("Show_Club_Fighters: no fighter to show");
        return;
    }
    // Set before RecalcStats, which reads the fighter from here rather than from a parameter.
    Script_Prefab_Player1 = stats;
    // Only y follows the height: a Height of 180 gives about 29.6, while x and z stay at 30.
    if (holder)
        holder->transform()->setLocalScale(
            engine::Vector3(30.0f, static_cast<float>(stats->Height) * 0.16438356f, 30.0f));

    // Both run before FightinStyle_String and WeightClassString are read for the texts and the
    // sprite path below.
    stats->Weight_Classes();
    stats->Fighting_Style();
    RecalcStats();
    setText(Player1Country, stats->CountryName);
    setText(Player1Style, stats->FightinStyle_String);
    setText(Player1Name, stats->ShownName);
    setText(Player1SurName, stats->Surname);
    setSprite(Player1FlagImage, "Flags/" + stats->CountryName);
    setSprite(Player1WeightClassImage, "Weights/" + stats->WeightClassString);

    // The body under the holder keeps the body scale as its local scale, so the holder's
    // scale gives the fighter's height (a body scaled before parenting came out giant).
    modes::SelectionPreview::ReplaceBody(PreviousPlayer1GO, holder, *stats,
                                         fighters::AppearanceVariant::Show_Club_Fighters,
                                         "SelectionAnimP1");
    // Browsing alone changes the stored selection: the last fighter shown becomes "Player1", with
    // no confirm step.
    engine::StoredSettings::SetString("Player1", stats->Name);
}

void Show_Club_Fighters::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                                        fighters::FighterStats& Playerer_Script,
                                        engine::GameObject* PlayerGO) {
    fighters::AppearanceApplier::ChangeTextures(fighters::AppearanceVariant::Show_Club_Fighters,
                                                PlayerMesh, Playerer_Script, PlayerGO);
}

void Show_Club_Fighters::PermanentBoost() {
    const fighters::FighterStats* f = Script_Prefab_Player1.get();
    const int pool = CounterValue("PermanentBoosts");
    // Both conditions are tested before the pool is touched, so no boost is lost when no fighter
    // is shown. A pool of 3 goes to 2 while the fighter's own count rises by 1.
    if (pool > 0 && f) {
        // Stored before the display is told to refresh, so that the refresh comes after the new
        // pool value is in place.
        engine::StoredSettings::SetInt("PermanentBoosts", pool - 1);
        if (GlobalGoldGO)
            if (auto* display = GlobalGoldGO->getComponent<GlobalPermanentBoost>())
                display->CalcPermanentBoosts(0);
        // The fighter's count must be raised before RecalcStats, or the texts would show the old
        // boost.
        AddToCounter(PermanentBoostKey(f->Name), 1);
        PlaySuccessSound(gameObject());
        RecalcStats();
        RestartEffect(BoostSequenceGO.get());
        return;
    }
    // An empty pool, or no fighter shown to take the boost.
    PlayRefusalSound(BeepSoundGO.get());
    if (BannerGO) BannerGO->setActive(true);
}

void Show_Club_Fighters::Reflect(engine::ClassBuilder<Show_Club_Fighters>& c) {
    c.method("PermanentBoost", &Show_Club_Fighters::PermanentBoost);
    c.method("SwipeLeft", &Show_Club_Fighters::SwipeLeft);
    c.method("SwipeRight", &Show_Club_Fighters::SwipeRight);
    c.method("RecalcStats", &Show_Club_Fighters::RecalcStats);
    c.field("Player1GO", &Show_Club_Fighters::Player1GO)
        .field("AllAvaibleFighters", &Show_Club_Fighters::AllAvaibleFighters)
        .field("Script_Prefab_Player1", &Show_Club_Fighters::Script_Prefab_Player1)
        .field("Player1Counter", &Show_Club_Fighters::Player1Counter)
        .field("PreviousPlayer1GO", &Show_Club_Fighters::PreviousPlayer1GO)
        .field("Player1Name", &Show_Club_Fighters::Player1Name)
        .field("Player1SurName", &Show_Club_Fighters::Player1SurName)
        .field("Player1Power", &Show_Club_Fighters::Player1Power)
        .field("Player1Health", &Show_Club_Fighters::Player1Health)
        .field("Player1Speed", &Show_Club_Fighters::Player1Speed)
        .field("Player1Stamina", &Show_Club_Fighters::Player1Stamina)
        .field("Player1Defence", &Show_Club_Fighters::Player1Defence)
        .field("Player1TotalStrength", &Show_Club_Fighters::Player1TotalStrength)
        .field("Player1Country", &Show_Club_Fighters::Player1Country)
        .field("Player1Style", &Show_Club_Fighters::Player1Style)
        .field("Player1WeightClassImage", &Show_Club_Fighters::Player1WeightClassImage)
        .field("Player1FlagImage", &Show_Club_Fighters::Player1FlagImage)
        .field("GlobalGoldGO", &Show_Club_Fighters::GlobalGoldGO)
        .field("BeepSoundGO", &Show_Club_Fighters::BeepSoundGO)
        .field("BoostSequenceGO", &Show_Club_Fighters::BoostSequenceGO)
        .field("BannerGO", &Show_Club_Fighters::BannerGO);
}

ENGINE_REGISTER(Show_Club_Fighters);

}  // namespace economy
