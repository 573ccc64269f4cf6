/*
 * Pays out career reward boxes and plays their reveal. OpenBoxes sums the rewards, adds the totals
 * to the saved counters and unlocks matching fighters. Start loads the sprites and puts the totals
 * into the texts, so the boxes have to be opened before it runs. Update then steps through the
 * sprites with CounterInt and Timer, and Get_Fighter_Bool decides whether the last reveal is a
 * fighter or the boosts. CollectItems pays nothing; it refreshes the displays and hides the
 * object.
 */
#include "modes/Unboxing.h"

#include <algorithm>

#include "economy/Boosts.h"
#include "economy/Counters.h"
#include "economy/GlobalAbillityPoints.h"
#include "economy/GlobalGoldScript.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/Show_PrefabFighterVisual.h"
#include "modes/Career.h"
#include "modes/CareerFiles.h"
#include "modes/CareerStageSwiping.h"
#include "fighters/SelectionPreview.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {

void show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

void setAmount(const engine::Handle<engine::GameObject>& go, int value) {
    if (!go) return;
    if (auto* text = go->getComponent<engine::Text>()) text->setText(std::to_string(value));
}

// An empty camera handle clears the canvas's camera, which is how CollectItems undoes the
// assignment made in Start.
void setWorldCamera(const engine::Handle<engine::GameObject>& canvas,
                    const engine::Handle<engine::GameObject>& camera) {
    if (!canvas) return;
    auto* c = canvas->getComponent<engine::Canvas>();
    if (c) c->setWorldCamera(camera ? camera->getComponent<engine::Camera>() : nullptr);
}

}  // namespace

// Every k gets a row: values below 1 share the first gold amount, and values above 25 share the
// last. Box 3 gives 100 + 25 * 3 = 175 gold and 5 boosts, box 19 gives 575 gold and 15 boosts, and
// box 20 jumps to 2000 gold and 20 boosts. Ability points are 100 throughout.
Unboxing::Reward Unboxing::RewardOfBox(int k) {
    Reward r;
    r.abilityPoints = 100;
    if (k <= 0)
        r.gold = 100;
    else if (k <= 19)
        r.gold = 100 + 25 * k;
    else if (k == 20)
        r.gold = 2000;
    else if (k <= 25)
        r.gold = 1000;
    else
        r.gold = 3000;
    r.boosts = k < 5 ? 5 : k < 15 ? 10 : k < 20 ? 15 : 20;
    return r;
}

void Unboxing::OpenBoxes(int firstBox, int lastBox) {
    // The range is cut to real boxes, so row 0 of the table is never paid. Opening boxes 2 to 4
    // pays 150 + 175 + 200 = 525 gold, 15 boosts and 300 ability points.
    firstBox = std::max(firstBox, 1);
    lastBox = std::min(lastBox, career::kTotalPages);
    // Zeroed before the range is tested, so the totals describe this opening alone, even when it
    // is empty.
    AbillityesInt = Gold_Int = Boost_Int = 0;
    for (int k = firstBox; k <= lastBox; ++k) {
        const Reward r = RewardOfBox(k);
        AbillityesInt += r.abilityPoints;
        Gold_Int += r.gold;
        Boost_Int += r.boosts;
        // Runs for each box in the range, so a fighter tied to a box in the middle is not skipped
        // when several open at once.
        unlockFor(k * career::kStagesPerPage);
    }
    if (firstBox > lastBox) return;
    economy::AddToCounter("Gold", Gold_Int);
    economy::AddToCounter("Boosts", Boost_Int);
    economy::AddToCounter("AbillityPoints", AbillityesInt);
    if (lastBox > firstBox)
        engine::Log::Info("Career: boxes " + std::to_string(firstBox) + " to " +
                          std::to_string(lastBox) + " opened at once, each one paid");
}

// Compares every candidate's class and unlocking stage with the career fighter's class and the
// given stage count. The stage has to match exactly, so the caller must pass each box's own count
// and not just the highest one.
void Unboxing::unlockFor(int stagesWon) {
    Career* picker = Career_scrpt.get();
    std::string weightClass;
    if (picker && picker->Script_Prefab_Player1) {
        weightClass = picker->Script_Prefab_Player1->WeightClassString;
    } else {
        // No portrait (the career fighter is not owned): its template gives the class.
        const std::string F = engine::StoredSettings::GetString("Current_Career_Fighter");
        auto* t = engine::Resources::Load<fighters::FighterStats>("Fighters/" + F);
        // Without a template the class is unknown and nothing is unlocked, but OpenBoxes still
        // pays the box.
        if (!t) return;
        // Weight_Classes writes to the object it is called on, so it works on a copy and the
        // loaded template is left alone.
        fighters::FighterStats copy = *t;
        copy.Weight_Classes();
        weightClass = copy.WeightClassString;
    }
    for (const auto& entry : ALL_TO_Unlock_Fighters) {
        auto* tmpl = entry ? entry->getComponent<fighters::FighterStats>() : nullptr;
        // Skipping owned fighters keeps a repeated match from overwriting a saved record or adding
        // a second entry to the picker.
        if (!tmpl || tmpl->WeightClass_To_Unlock != weightClass ||
            tmpl->Stage_OF_Unlocking != stagesWon || fighters::FighterOwnership::Has(tmpl->Name))
            continue;
        Get_Fighter_Bool = true;
        TO_Get_Fighter = entry;
        fighters::FighterOwnership::Add(tmpl->Name);
        // The record takes the template's attributes divided by 10; the template itself stays
        // as loaded, so later screens of this visit still see its real values.
        fighters::WriteRecord(*tmpl, tmpl->Name, fighters::RecordWriterVariant::RewardBox);
        // The picker's object is a fresh instance filled from the record just written, so it
        // carries the saved values and not the template's. WriteRecord therefore has to come
        // before ReadRecord. The entry was checked for FighterStats above, so its copy has them
        // too.
        engine::GameObject* owned = engine::Engine::current().instantiate(*entry.get(), nullptr);
        auto* stats = owned->getComponent<fighters::FighterStats>();
        fighters::ReadRecord(*stats, tmpl->Name, fighters::RecordReaderVariant::Full);
        stats->Weight_Classes();
        if (auto* visual = ShowFighter ? ShowFighter->getComponent<fighters::Show_PrefabFighterVisual>()
                                       : nullptr)
            visual->ShowFighter(*stats);
        if (picker) {
            // The class number selects the picker's list. Outside 0 to 2 the fighter joins no
            // list, though it is already owned and recorded.
            const int c = static_cast<int>(stats->weightclass);
            if (c >= 0 && c <= 2) picker->classList(c).emplace_back(owned);
        }
        engine::Log::Info("Career: " + tmpl->Name + " unlocked at " + std::to_string(stagesWon) +
                          " stages won");
    }
}

void Unboxing::BlizzardFunc() {
    gameObject()->setActive(true);
    Timer = 0;
    CounterInt = 0;
}

void Unboxing::Start() {
    setWorldCamera(Canvas_GO, Main_CamGO);
    show(MY_Career_Fighter_Portrait, false);
    Boost.clear();
    Gold.clear();
    AbillityPoints.clear();
    // The loop includes both ends, so the index in each table equals the box number, with box 0 in
    // front. For example, 130 stages at 5 per page give 26, and so 27 rows.
    const int rows = (Career_Script ? Career_Script->MaxStages : career::kMaxStages) /
                     career::kStagesPerPage;
    for (int k = 0; k <= rows; ++k) {
        const Reward r = RewardOfBox(k);
        Boost.push_back(r.boosts);
        Gold.push_back(r.gold);
        AbillityPoints.push_back(r.abilityPoints);
    }
    setAmount(Text_1, AbillityesInt);
    setAmount(Text_2, Gold_Int);
    setAmount(Text_3, Boost_Int);
    PlayLightingBoltSound();
    Sprite_List.clear();
    const auto assets = engine::Resources::LoadAll<engine::Object>(SequenceFolder);
    // Takes the entries at odd positions: of six assets, numbers 1, 3 and 5 become frames 0, 1 and
    // 2. An entry that is not a sprite is stored as null and keeps its place, so the later frame
    // numbers do not shift.
    for (size_t i = 1; i < assets.size(); i += 2)
        Sprite_List.emplace_back(dynamic_cast<engine::Sprite*>(assets[i]));
    if (auto* image = getComponent<engine::Image>()) image->setEnabled(true);
    // Resets the counters only after Sprite_List is filled, so Update starts at frame 0 of the
    // complete list.
    BlizzardFunc();
}

// at() throws for an index outside the list; Update stays in range by calling this only while
// CounterInt is below the sprite count.
void Unboxing::showFrame(int index) {
    if (auto* image = getComponent<engine::Image>())
        image->setSprite(Sprite_List.at(static_cast<size_t>(index)).get());
}

void Unboxing::Update() {
    const int frames = static_cast<int>(Sprite_List.size());
    if (CounterInt < frames) {
        Timer += engine::Time::deltaTime();
        // At most one frame advances per update, and time beyond 0.05 seconds is dropped when
        // Timer returns to 0. A slow update therefore stretches the reveal but never jumps over
        // frames 19, 35 or 44, which are tested for equality. The last reveal needs at least 45
        // sprites.
        if (Timer > 0.05f) {
            showFrame(CounterInt);
            if (CounterInt == 19) {
                show(Show_Object1, true);
                show(Text_1, true);
            } else if (CounterInt == 35) {
                show(Show_Object2, true);
                show(Text_2, true);
            } else if (CounterInt == 44) {
                if (Get_Fighter_Bool && ShowFighter) {
                    ShowFighter->setActive(true);
                    if (auto* a = ShowFighter->getComponent<engine::Animator>()) {
                        a->setRuntimeAnimatorController(
                            engine::Resources::Load<engine::AnimatorController>("SelectionAnimP2"));
                        a->setEnabled(true);
                        a->setApplyRootMotion(true);
                    }
                    // Switched off and on again so that the object's latest activation happens
                    // with the new controller already in place.
                    ShowFighter->setActive(false);
                    ShowFighter->setActive(true);
                } else {
                    // The boosts appear only in this branch; when a fighter is revealed instead,
                    // they have still been paid by OpenBoxes.
                    show(Show_Object3, true);
                    show(Text_3, true);
                    for (const auto* icon : {&Show_Object1, &Show_Object2, &Show_Object3})
                        if (*icon)
                            if (auto* a = (*icon)->getComponent<engine::Animator>())
                                a->Play("Career_Reward_Animation 1");
                }
            }
            Timer = 0;
            ++CounterInt;
        }
        return;
    }
    // Reached once all sprites have played. LoopBool wins over Do_Not_Disable_It; with only the
    // latter set, the last frame stays up and the object remains active until CollectItems hides
    // it.
    if (LoopBool) {
        CounterInt = 0;
    } else if (!Do_Not_Disable_It) {
        gameObject()->setActive(false);
    }
}

void Unboxing::CollectItems() {
    // Paid when the box opened; the displays show the new balances.
    if (GlobalGold)
        if (auto* d = GlobalGold->getComponent<economy::GlobalGoldScript>()) d->CalcGold(0);
    if (GlobalBoost)
        if (auto* d = GlobalBoost->getComponent<economy::Boosts>()) d->CalcBoost(0);
    if (GlobalAbillityPoints)
        if (auto* d = GlobalAbillityPoints->getComponent<economy::GlobalAbillityPoints>())
            d->CalcAbillityPoints(0);
    // Puts back what the box changed on the screen: the canvas loses its camera, the revealed
    // fighter goes and the portrait hidden by Start returns.
    setWorldCamera(Canvas_GO, {});
    show(ShowFighter, false);
    show(MY_Career_Fighter_Portrait, true);
    SelectionPreview::CallByName(hintsScript.get(), "CheckHints");
    gameObject()->setActive(false);
}

void Unboxing::PlayLightingBoltSound() {
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->setClip(LightningBoltSound.get());
        source->Play();
    }
}

void Unboxing::Reflect(engine::ClassBuilder<Unboxing>& c) {
    // Sprite_List and the three reward tables are not registered; Start clears and refills them.
    c.field("Career_Script", &Unboxing::Career_Script)
        .field("Career_scrpt", &Unboxing::Career_scrpt)
        .field("SequenceFolder", &Unboxing::SequenceFolder)
        .field("LightningBoltSound", &Unboxing::LightningBoltSound)
        .field("LoopBool", &Unboxing::LoopBool)
        .field("Do_Not_Disable_It", &Unboxing::Do_Not_Disable_It)
        .field("ALL_TO_Unlock_Fighters", &Unboxing::ALL_TO_Unlock_Fighters)
        .field("Text_1", &Unboxing::Text_1)
        .field("Text_2", &Unboxing::Text_2)
        .field("Text_3", &Unboxing::Text_3)
        .field("Show_Object1", &Unboxing::Show_Object1)
        .field("Show_Object2", &Unboxing::Show_Object2)
        .field("Show_Object3", &Unboxing::Show_Object3)
        .field("ShowFighter", &Unboxing::ShowFighter)
        .field("MY_Career_Fighter_Portrait", &Unboxing::MY_Career_Fighter_Portrait)
        .field("Main_CamGO", &Unboxing::Main_CamGO)
        .field("Canvas_GO", &Unboxing::Canvas_GO)
        .field("AbillityesInt", &Unboxing::AbillityesInt)
        .field("Gold_Int", &Unboxing::Gold_Int)
        .field("Boost_Int", &Unboxing::Boost_Int)
        .field("GlobalGold", &Unboxing::GlobalGold)
        .field("GlobalBoost", &Unboxing::GlobalBoost)
        .field("GlobalAbillityPoints", &Unboxing::GlobalAbillityPoints)
        .field("hintsScript", &Unboxing::hintsScript);
    // OpenBoxes is not registered, so it cannot be called by name like these and needs a direct
    // call.
    c.method("BlizzardFunc", &Unboxing::BlizzardFunc)
        .method("CollectItems", &Unboxing::CollectItems)
        .method("PlayLightingBoltSound", &Unboxing::PlayLightingBoltSound);
}

ENGINE_REGISTER(Unboxing);

}  // namespace modes
