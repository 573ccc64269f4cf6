/*
 * Builds, stores and shows a fighter's career ladder of kMaxStages opponents, page by page, with a
 * reward box for each finished page. Load_On_Start either makes a first ladder or reads the stored
 * progress and lengthens a ladder that is too short; only opponent names are saved, one key per
 * stage. CurrentStageCounter is the number of stages won and so also the index of the next one.
 * CheckCurrentStage turns it into a page, and ActivateCurrentBtn then draws that page's buttons,
 * stars and box, so the two run in that order. Swipes change the page alone, and StartFight turns
 * page and button back into a stage.
 */
#include "modes/CareerStageSwiping.h"

#include <algorithm>

#include "fighters/FighterStats.h"
#include "modes/CareerFiles.h"
#include "modes/GameMode.h"
#include "modes/LeagueSorting.h"
#include "modes/LoadLevel.h"
#include "fighters/PlaySingleAudio.h"
#include "modes/Unboxing.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {

namespace Settings = engine::StoredSettings;
using career::kMaxStages;

// Colour channels run from 0 to 1, hence the division: 126 becomes about 0.49, and the alpha of
// 176 about 0.69.
const engine::Color kGrey(126.0f / 255.0f, 126.0f / 255.0f, 126.0f / 255.0f, 176.0f / 255.0f);
const engine::Color kWhite(1, 1, 1, 1);

// Gives null both for an empty handle and for an object without stats, so one test covers the two
// cases.
fighters::FighterStats* statsOf(const engine::Handle<engine::GameObject>& go) {
    return go ? go->getComponent<fighters::FighterStats>() : nullptr;
}

// Each component is optional, so the same call works for an object that lacks the image, the
// button or the animator.
void setButton(engine::GameObject* go, bool on, bool animate, const engine::Color& color) {
    if (!go) return;
    if (auto* image = go->getComponent<engine::Image>()) image->setColor(color);
    if (auto* button = go->getComponent<engine::Button>()) button->setInteractable(on);
    if (auto* animator = go->getComponent<engine::Animator>()) animator->setEnabled(animate);
}

}  // namespace

std::string CareerStageSwiping::careerFighter() const {
    return Settings::GetString("Current_Career_Fighter");
}

void CareerStageSwiping::Start() { Load_On_Start(); }

// An unreadable value leaves CurrentStageCounter alone. Load_On_Start zeroes it beforehand, so
// there a missing or damaged count means no stage won.
void CareerStageSwiping::readStageCounter(const std::string& fighter) {
    if (auto s = career::ReadInt(career::StageKey(fighter), 0, kMaxStages))
        CurrentStageCounter = *s;
}

// Also called again by SimulateFight, so the lists and counters are reset first; without that,
// ExpandCareer would append the templates to those of the previous run.
void CareerStageSwiping::Load_On_Start() {
    ALL_Fighters.clear();
    ALL_Generic_Fighters.clear();
    All_Real_Guys.clear();
    All_Real_Guys_Sorted.clear();
    CurrentBtnInt = 0;
    AvaibleBoxes = 0;
    CurrentStageCounter = 0;
    MaxStages = 0;
    PageCounter_Index = 0;
    TotalPages = career::kTotalPages;

    const std::string F = careerFighter();
    // The entry of stage 0 decides whether a ladder exists; the stored stage count is not
    // consulted for it.
    if (!career::Exists(career::OpponentKey(F, 0))) {
        First_Time_Career(F);
        return;
    }
    MaxStages = kMaxStages;
    readStageCounter(F);
    CheckCurrentStage();
    ActivateCurrentBtn();

    const std::string maxKey = career::MaxStagesKey(F);
    if (career::Exists(maxKey)) {
        // A damaged count would rewrite stored stages: count the stored entries instead.
        if (auto m = career::ReadInt(maxKey, 0, kMaxStages); m && *m > 0) {
            LoadMaxStages = *m;
        } else {
            // Counts up to the first gap. If stages 0 to 99 are stored the result is 100, and the
            // expansion then adds 30 more from stage 100 on.
            int stored = 0;
            while (stored < kMaxStages && career::Exists(career::OpponentKey(F, stored))) ++stored;
            engine::Log::Warning("Career: " + F + "'s ladder counts " + std::to_string(stored) +
                                 " stored stages in place of its damaged stage count");
            LoadMaxStages = stored;
        }
    }
    // ExpandCareer appends the old stages to this list, so it has to start empty. The two numbers
    // passed always add up to kMaxStages, which saveLadder relies on.
    Complete_LightWeightCareer.clear();
    if (LoadMaxStages < kMaxStages) ExpandCareer(F, kMaxStages - LoadMaxStages, LoadMaxStages);
}

void CareerStageSwiping::First_Time_Career(std::string LoadCurrentFighter) {
    // The default name is stored at once because careerFighter reads the setting again later, for
    // instance when the box key is formed during drawing.
    if (LoadCurrentFighter.empty()) {
        LoadCurrentFighter = career::kFirstCareerFighter;
        Settings::SetString("Current_Career_Fighter", LoadCurrentFighter);
    }
    ALL_Fighters.clear();
    for (engine::GameObject* t : engine::Resources::LoadAll<engine::GameObject>("Fighters"))
        ALL_Fighters.emplace_back(t);
    auto* tmpl = engine::Resources::Load<engine::GameObject>("Fighters/" + LoadCurrentFighter);
    fighters::FighterStats* careerStats = tmpl ? tmpl->getComponent<fighters::FighterStats>()
                                               : nullptr;
    // Nothing has been saved at this point, so the next load finds no stage 0 and tries again.
    // MaxStages stays 0 in the meantime.
    if (!careerStats) {
        engine::Log::Warning("Career: no fighter template \"Fighters/" + LoadCurrentFighter +
                             "\"; no ladder is made for it");
        return;
    }
    // A copy is passed because BuildFirstLadder takes the list by reference and assigns it to
    // ALL_Fighters itself.
    BuildFirstLadder(LoadCurrentFighter, *careerStats, TemplateList(ALL_Fighters));
}

// Splits the fighters of the same class into store opponents and generic ones, lays out all stages
// from the two pools, then saves the names. The opening part is mostly generic with a store
// opponent at every fifth stage; the closing part is store opponents only, if there are any.
void CareerStageSwiping::BuildFirstLadder(const std::string& F,
                                          const fighters::FighterStats& careerStats,
                                          const TemplateList& fighters) {
    ALL_Fighters = fighters;
    // Weight_Classes is run before WeightClassString is read, and on a copy, since careerStats is
    // const.
    fighters::FighterStats classOf = careerStats;
    classOf.Weight_Classes();
    const std::string C = classOf.WeightClassString;
    ALL_Generic_Fighters.clear();
    All_Real_Guys.clear();
    Complete_LightWeightCareer.clear();

    for (const auto& t : ALL_Fighters) {
        fighters::FighterStats* s = statsOf(t);
        if (!s) continue;
        s->Weight_Classes();
        // Leaves out other classes, created fighters, those barred from careers and the career
        // fighter itself, who must not meet himself on the ladder.
        if (s->WeightClassString != C || career::CreatedFlagOfClass(*s, C) || s->Not_In_Career ||
            s->Name == careerStats.Name)
            continue;
        (s->Avaible_Store ? All_Real_Guys : ALL_Generic_Fighters).push_back(t);
    }

    const std::string stageKey = career::StageKey(F);
    // Existing progress is kept even though the ladder is new; only a missing count is written as
    // 0.
    if (career::Exists(stageKey))
        readStageCounter(F);
    else
        engine::SaveFiles::Save(stageKey, 0);
    MaxStages = kMaxStages;
    CheckCurrentStage();
    ActivateCurrentBtn();

    SortFunction(All_Real_Guys);
    // Taken after SortFunction, which drops entries without stats, so n is the true length of the
    // sorted list that the index checks below depend on.
    const int n = static_cast<int>(All_Real_Guys_Sorted.size());
    RandomizeGenerics();
    const int generics = static_cast<int>(ALL_Generic_Fighters.size());
    engine::GameObject* last = endFighter(C);

    // Thin classes: the start position of the every-fifth stages would be negative, and an
    // empty list would be read past its end. Each gap takes from the other list (or, with
    // neither, the END fighter), so the ladder still has 130 stages.
    if (n < 9)
        engine::Log::Warning("Career: " + C + " has " + std::to_string(n) +
                             " store opponents besides " + careerStats.Name +
                             " (9 are needed); the every-fifth stages start at the weakest");
    if (generics == 0)
        engine::Log::Warning("Career: " + C + " has no generic opponent; store opponents "
                             "take the opening stages");
    // Past this check at least one source exists, which is what lets the fallback in generic()
    // hand out the END fighter without testing it.
    if (n == 0 && generics == 0 && !last) {
        engine::Log::Error("Career: " + C + " has no opponent at all; no ladder is made for " +
                           F);
        return;
    }

    // Walks the sorted store opponents in a circle. It may only be called with n above 0, as at()
    // throws on an empty list.
    auto closing = [&]() -> engine::Handle<engine::GameObject> {
        if (Add_Real_Guys >= n) Add_Real_Guys = 0;
        return All_Real_Guys_Sorted.at(static_cast<size_t>(Add_Real_Guys++));
    };
    auto generic = [&]() -> engine::Handle<engine::GameObject> {
        if (generics == 0) return n > 0 ? closing() : engine::Handle<engine::GameObject>(last);
        // Reshuffles one short of the end, so each deal hands out generics - 1 entries: with five
        // generics, positions 0 to 3 are used and then a new order begins. A single generic is
        // reshuffled and returned each time.
        if (AddCounter >= generics - 1) {
            RandomizeGenerics();
            AddCounter = 0;
        }
        return ALL_Generic_Fighters.at(static_cast<size_t>(AddCounter++));
    };

    // Chooses the start so that the every-fifth stages end on the strongest store opponent. With n
    // = 10 the opening has 90 stages and 18 such slots; a is 40, so the start is 10 - 8 = 2. Eight
    // picks run from 2 to 9, and the other ten are one full pass from 0 to 9.
    const int a = 100 - 6 * n;
    AddCounter = 0;
    // With a below 5 the slots do not exceed one pass, so the start is 0. The max() catches small
    // classes: n = 8 gives 8 - 10 = -2.
    PreInt_RealGuys = a < 5 ? 0 : std::max(0, n - a / 5);
    for (int s = 0; s < kMaxStages; ++s) {
        // The opening ends n stages before stage 100. With n = 10, stages 0 to 89 belong to it and
        // 90 to 129 are the closing part.
        if (s < 100 - n) {
            // Stages count from 0, so the slots are 4, 9, 14 and so on. Without store opponents
            // these stages fall through to generic().
            if (s > 0 && (s + 1) % 5 == 0 && n > 0) {
                // A used-up deal is renewed here too, so the generic stage after this slot starts
                // on a fresh order.
                if (AddCounter >= generics - 1 && generics > 0) {
                    RandomizeGenerics();
                    AddCounter = 0;
                }
                if (PreInt_RealGuys >= n) PreInt_RealGuys = 0;
                Complete_LightWeightCareer.push_back(
                    All_Real_Guys_Sorted.at(static_cast<size_t>(PreInt_RealGuys++)));
            } else {
                Complete_LightWeightCareer.push_back(generic());
            }
        } else {
            // With n = 0 the closing part begins at stage 100 and is filled by generic().
            Complete_LightWeightCareer.push_back(n > 0 ? closing() : generic());
        }
    }
    if (last) {
        // Replaces the last stage instead of adding one, which keeps the length at kMaxStages.
        Complete_LightWeightCareer.pop_back();
        Complete_LightWeightCareer.emplace_back(last);
    } else {
        engine::Log::Warning("Career: no END fighter for " + C + "; stage 129 keeps its opponent");
    }

    std::vector<std::string> names;
    // Requires stats on every entry. The two pools were filtered for that; the END fighter has to
    // bring its own.
    for (const auto& t : Complete_LightWeightCareer) names.push_back(statsOf(t)->Name);
    saveLadder(F, names);
}

// Lengthens a stored ladder: reads the first OldMAx names, fills gaps and new stages with store
// opponents in order of strength, and puts the END fighter last. Generic opponents play no part
// here.
void CareerStageSwiping::ExpandCareer(std::string LoadCurrentFighter, int DifferenceInCareer,
                                      int OldMAx) {
    const std::string& F = LoadCurrentFighter;
    for (engine::GameObject* t : engine::Resources::LoadAll<engine::GameObject>("Fighters"))
        ALL_Fighters.emplace_back(t);
    auto* tmpl = engine::Resources::Load<engine::GameObject>("Fighters/" + F);
    fighters::FighterStats* careerStats =
        tmpl ? tmpl->getComponent<fighters::FighterStats>() : nullptr;
    if (!careerStats) {
        engine::Log::Warning("Career: no fighter template \"Fighters/" + F +
                             "\"; its ladder is left as stored");
        return;
    }
    fighters::FighterStats classOf = *careerStats;
    classOf.Weight_Classes();
    const std::string C = classOf.WeightClassString;
    for (const auto& t : ALL_Fighters) {
        fighters::FighterStats* s = statsOf(t);
        if (!s) continue;
        s->Weight_Classes();
        // The career fighter is still let in here, unlike in the first ladder; it is swapped for
        // the dummy further down.
        if (s->WeightClassString == C && s->Avaible_Store && !s->Not_In_Career &&
            !career::CreatedFlagOfClass(*s, C))
            All_Real_Guys.push_back(t);
    }

    // The old stages keep the names they have, even of a template the content lost (the
    // face-off then stands in another opponent), so rewriting them changes nothing.
    std::vector<std::string> names;
    for (int j = 0; j < OldMAx; ++j) {
        std::optional<std::string> name = career::ReadString(career::OpponentKey(F, j));
        if (!name) {
            engine::Log::Warning("Career: stage " + std::to_string(j) + " of " + F +
                                 "'s ladder is missing; it takes a store opponent");
            // The empty name and empty handle hold the place of the stage, so that index j still
            // means stage j when the names are saved.
            names.emplace_back();
            Complete_LightWeightCareer.emplace_back();
            continue;
        }
        auto* go = engine::Resources::Load<engine::GameObject>("Fighters/" + *name);
        if (!go)
            engine::Log::Warning("Career: stage " + std::to_string(j) + " of " + F +
                                 "'s ladder names \"" + *name + "\", which is not in \"Fighters\"");
        names.push_back(*name);
        Complete_LightWeightCareer.emplace_back(go);
    }

    readStageCounter(F);
    MaxStages = kMaxStages;
    CheckCurrentStage();
    ActivateCurrentBtn();

    auto own = std::find_if(All_Real_Guys.begin(), All_Real_Guys.end(), [&](const auto& t) {
        return statsOf(t) && statsOf(t)->Name == F;
    });
    // Exchanging the fighter for the class's dummy keeps the number of store opponents the same.
    // Without a dummy the list is simply one shorter.
    if (own != All_Real_Guys.end()) {
        All_Real_Guys.erase(own);
        if (engine::GameObject* dummy = dummyFighter(C)) All_Real_Guys.emplace_back(dummy);
    }
    SortFunction(All_Real_Guys);
    const int n = static_cast<int>(All_Real_Guys_Sorted.size());
    engine::GameObject* last = endFighter(C);
    if (n == 0 && !last) {
        engine::Log::Error("Career: " + C + " has no store opponent; " + F +
                           "'s ladder is left as stored");
        return;
    }
    // The counter k lives in the lambda, so the gap filling and the new stages share one round.
    // With n = 12 and one gap, the gap takes index 0 and the first new stage index 1.
    auto nextStore = [&, k = 0]() mutable -> std::string {
        if (n == 0) return statsOf(engine::Handle<engine::GameObject>(last))->Name;
        if (k >= n) k = 0;
        return statsOf(All_Real_Guys_Sorted.at(static_cast<size_t>(k++)))->Name;
    };
    // Gaps are filled before anything is appended, so an empty name never reaches the save.
    for (auto& name : names)
        if (name.empty()) name = nextStore();
    for (int i = 0; i < DifferenceInCareer; ++i) names.push_back(nextStore());
    // The last name belongs to a newly added stage, because the caller only comes here when at
    // least one is lacking; no stored opponent is overwritten.
    if (last && !names.empty()) {
        names.back() = statsOf(engine::Handle<engine::GameObject>(last))->Name;
    }
    saveLadder(F, names);
}

// Writes the count as kMaxStages whatever the length of names, so callers must pass exactly that
// many. A shorter list would leave stages that are counted but have no entry.
void CareerStageSwiping::saveLadder(const std::string& F, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        engine::SaveFiles::Save(career::OpponentKey(F, static_cast<int>(i)), names[i]);
    engine::SaveFiles::Save(career::MaxStagesKey(F), kMaxStages);
    LoadMaxStages = kMaxStages;
}

// Sorts the strengths alone and then collects the templates that match each one. Its argument must
// not be All_Real_Guys_Sorted, which is cleared first.
void CareerStageSwiping::SortFunction(const TemplateList& List_To_Sort_By_TotalStrength) {
    All_Real_Guys_Sorted.clear();
    TemplateList rest;
    for (const auto& t : List_To_Sort_By_TotalStrength)
        if (statsOf(t)) rest.push_back(t);
    std::vector<LeagueSorting> keys;
    for (const auto& t : rest) keys.emplace_back(career::TotalStrength(*statsOf(t)));
    std::stable_sort(keys.begin(), keys.end(), [](const LeagueSorting& x, const LeagueSorting& y) {
        return x.CompareTo(&y) < 0;
    });
    for (const LeagueSorting& key : keys) {
        for (auto it = rest.begin(); it != rest.end();) {
            // Takes all templates of equal strength at once, in their original order. For
            // strengths 70, 50, 50 the first key of 50 collects both, the second finds none left,
            // and erasing from rest prevents duplicates.
            if (career::TotalStrength(*statsOf(*it)) == key.totalstrength) {
                All_Real_Guys_Sorted.push_back(*it);
                it = rest.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Swaps each position with one drawn from itself onwards, so placed entries are not moved again.
// An empty list is left as it is.
void CareerStageSwiping::RandomizeGenerics() {
    const int count = static_cast<int>(ALL_Generic_Fighters.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(i, count);
        std::swap(ALL_Generic_Fighters.at(static_cast<size_t>(i)),
                  ALL_Generic_Fighters.at(static_cast<size_t>(j)));
    }
}

// The class flags take precedence over the name passed in; the name only counts when no flag is
// set. The result can be null, for an unknown class or an unassigned handle.
engine::GameObject* CareerStageSwiping::endFighter(const std::string& weightClass) const {
    if (LightWeightBool) return END_Career_Fight_LW.get();
    if (MiddleWeightBool) return END_Career_Fight_MW.get();
    if (HeavyWeightBool) return END_Career_Fight_HW.get();
    engine::Log::Warning("Career: no class flag is set; the END fighter of " + weightClass +
                         " is taken");
    if (weightClass == "Lightweight") return END_Career_Fight_LW.get();
    if (weightClass == "Middleweight") return END_Career_Fight_MW.get();
    if (weightClass == "Heavyweight") return END_Career_Fight_HW.get();
    return nullptr;
}

// Follows the same precedence as endFighter, and may likewise return null.
engine::GameObject* CareerStageSwiping::dummyFighter(const std::string& weightClass) const {
    if (LightWeightBool) return DummyFighter_LW.get();
    if (MiddleWeightBool) return DummyFighter_MW.get();
    if (HeavyWeightBool) return DummyFighter_HW.get();
    if (weightClass == "Lightweight") return DummyFighter_LW.get();
    if (weightClass == "Middleweight") return DummyFighter_MW.get();
    if (weightClass == "Heavyweight") return DummyFighter_HW.get();
    return nullptr;
}

void CareerStageSwiping::setArrow(const engine::Handle<engine::GameObject>& arrow, bool on) {
    if (arrow) arrow->setActive(on);
}

// Expects the page counted from 1, so callers add 1 to PageCounter_Index.
void CareerStageSwiping::showPageText(int page) {
    if (CareerStage_Text)
        CareerStage_Text->setText(std::to_string(page) + "/" + std::to_string(TotalPages));
}

void CareerStageSwiping::CheckCurrentStage() {
    // My_Current_Page keeps the uncapped value while PageCounter_Index is capped below. Once the
    // counter lies past the last page the two differ, and ActivateCurrentBtn then draws the last
    // page as finished.
    PageCounter_Index = My_Current_Page = CurrentStageCounter / career::kStagesPerPage;
    // This method only hides arrows. Showing them again is left to the swipes and to Calc_If_Box.
    if (PageCounter_Index == 0) setArrow(SwipeLeft_GO, false);
    if (PageCounter_Index >= TotalPages) PageCounter_Index = TotalPages - 1;
    // With every stage won the next stage's page lies past the last one: the shown page is
    // the last, and its right arrow would lead nowhere.
    if (PageCounter_Index + 1 >= TotalPages) setArrow(SwipeRight_GO, false);
    showPageText(PageCounter_Index + 1);
    Calc_Classes();
}

// Starts with every button grey and every star off, then lights what the page has earned. A page
// before the current one is fully lit, the current one up to the next stage, and a later one stays
// grey.
void CareerStageSwiping::ActivateCurrentBtn() {
    for (const auto& b : ALL_Stage_Btns_LightWeight) setButton(b.get(), false, false, kGrey);
    for (const auto& star : Stars_List)
        if (star) star->setActive(false);
    auto* boxImage = BoxGO ? BoxGO->getComponent<engine::Image>() : nullptr;
    const int buttons = static_cast<int>(ALL_Stage_Btns_LightWeight.size());
    auto starOn = [&](int i) {
        if (i < static_cast<int>(Stars_List.size()) && Stars_List[static_cast<size_t>(i)])
            Stars_List[static_cast<size_t>(i)]->setActive(true);
    };
    if (PageCounter_Index == My_Current_Page) {
        // The position of the next stage within the page. If it is 3, buttons 0 to 2 can be
        // replayed and have stars, and button 3 is the animated one without a star.
        CurrentBtnInt = CurrentStageCounter - career::kStagesPerPage * PageCounter_Index;
        if (CurrentBtnInt < buttons)
            setButton(ALL_Stage_Btns_LightWeight[static_cast<size_t>(CurrentBtnInt)].get(), true,
                      true, kWhite);
        // The upper limit guards against a page with fewer buttons in the list than stages won on
        // it.
        for (int i = 0; i < std::min(CurrentBtnInt, buttons); ++i) {
            setButton(ALL_Stage_Btns_LightWeight[static_cast<size_t>(i)].get(), true, false,
                      kWhite);
            starOn(i);
        }
    }
    if (PageCounter_Index < My_Current_Page) {
        for (int i = 0; i < buttons; ++i) {
            setButton(ALL_Stage_Btns_LightWeight[static_cast<size_t>(i)].get(), true, false,
                      kWhite);
            starOn(i);
        }
        if (boxImage) {
            boxImage->setColor(kWhite);
            boxImage->setSprite(BrokenBoxImage.get());
        }
    } else if (boxImage) {
        boxImage->setColor(kGrey);
        boxImage->setSprite(BoxImage.get());
    }
    // Has to come last, since a waiting box overrides the button states set above.
    Calc_If_Box();
}

// Each full page won earns one box. While one is unopened the stage buttons are locked and the
// view is moved back to the current page, so a swipe away from it is undone.
void CareerStageSwiping::Calc_If_Box() {
    AvaibleBoxes = CurrentStageCounter / career::kStagesPerPage;
    const std::string key = career::BoxStageKey(careerFighter());
    // The first call for a fighter only creates the count; a waiting box is offered from the next
    // call on.
    if (!career::Exists(key)) {
        engine::SaveFiles::Save(key, 0);
        return;
    }
    // A damaged count reads as no box opened: the waiting box pays what is due.
    const int opened = career::ReadInt(key, 0, career::kTotalPages).value_or(0);
    if (opened >= AvaibleBoxes) return;

    if (BoxGO) {
        if (auto* animator = BoxGO->getComponent<engine::Animator>()) animator->setEnabled(true);
        if (auto* button = BoxGO->getComponent<engine::Button>()) button->setInteractable(true);
        if (auto* image = BoxGO->getComponent<engine::Image>()) image->setColor(kWhite);
    }
    for (const auto& b : ALL_Stage_Btns_LightWeight) {
        if (!b) continue;
        if (auto* image = b->getComponent<engine::Image>()) image->setColor(kGrey);
        if (auto* button = b->getComponent<engine::Button>()) button->setInteractable(false);
        if (auto* animator = b->getComponent<engine::Animator>()) animator->setEnabled(false);
    }
    PageCounter_Index = My_Current_Page = CurrentStageCounter / career::kStagesPerPage;
    // Both arrows are turned on first because the page may have just changed, and the tests below
    // only hide.
    setArrow(SwipeLeft_GO, true);
    setArrow(SwipeRight_GO, true);
    if (PageCounter_Index == 0) setArrow(SwipeLeft_GO, false);
    if (PageCounter_Index >= TotalPages) PageCounter_Index = TotalPages - 1;
    if (PageCounter_Index + 1 >= TotalPages) setArrow(SwipeRight_GO, false);
    showPageText(PageCounter_Index + 1);
    Calc_Classes();
}

void CareerStageSwiping::Calc_Classes() {
    for (const auto& banner : Career_Classes)
        if (banner) banner->setActive(false);
    const int count = static_cast<int>(Career_Classes.size());
    if (count == 0) return;
    // Two pages share a banner: pages 0 and 1 use the first, 2 and 3 the second. Later pages stay
    // on the last one, so with five banners page 12 takes index 4 and not 6.
    const int k = std::min(PageCounter_Index / 2, count - 1);
    if (Career_Classes[static_cast<size_t>(k)]) Career_Classes[static_cast<size_t>(k)]->setActive(true);
    if (BG_OverlayImg && k < static_cast<int>(Color_Code_List.size()))
        BG_OverlayImg->setColor(Color_Code_List[static_cast<size_t>(k)]);
}

void CareerStageSwiping::SwipeStageLeft() {
    PageCounter_Index = std::max(PageCounter_Index - 1, 0);
    setArrow(SwipeRight_GO, true);
    if (PageCounter_Index == 0) setArrow(SwipeLeft_GO, false);
    showPageText(PageCounter_Index + 1);
    Calc_Classes();
    // Runs after the page is set, as it compares PageCounter_Index with My_Current_Page, and a
    // waiting box may still change the page.
    ActivateCurrentBtn();
}

void CareerStageSwiping::SwipeStageRight() {
    setArrow(SwipeLeft_GO, true);
    const int lastPage = MaxStages / career::kStagesPerPage - 1;
    const int page = PageCounter_Index + 1;
    if (page >= lastPage) setArrow(SwipeRight_GO, false);
    // The inner max() is needed while MaxStages is 0: lastPage is then -1, and std::clamp requires
    // the lower bound not to exceed the upper.
    PageCounter_Index = std::clamp(page, 0, std::max(lastPage, 0));
    showPageText(PageCounter_Index + 1);
    Calc_Classes();
    ActivateCurrentBtn();
}

void CareerStageSwiping::PressOnBox() {
    const std::string F = careerFighter();
    const std::string key = career::BoxStageKey(F);
    const int opened = career::ReadInt(key, 0, career::kTotalPages).value_or(0);
    AvaibleBoxes = CurrentStageCounter / career::kStagesPerPage;
    // Stops a second press from paying again, since the saved count has by then caught up.
    if (opened >= AvaibleBoxes) return;
    engine::SaveFiles::Save(key, AvaibleBoxes);
    // Paid in the same frame as the count of opened boxes, so leaving (or losing) the
    // screen before the collect button loses nothing; each box earned since the last
    // opening is paid, not only the newest.
    if (Unboxing* box = unboxing_script.get()) box->OpenBoxes(opened + 1, AvaibleBoxes);
    if (BoxGO) {
        if (auto* animator = BoxGO->getComponent<engine::Animator>()) animator->setEnabled(false);
        if (auto* button = BoxGO->getComponent<engine::Button>()) button->setInteractable(false);
        if (auto* image = BoxGO->getComponent<engine::Image>()) image->setColor(kGrey);
    }
    startSequence(DelayShowOf(), "DelayShowOf");
}

// Shows the broken box for half a second with the blocking layer on, then opens the reward view
// and redraws the stages.
engine::Sequence CareerStageSwiping::DelayShowOf() {
    if (BlockingLayer) BlockingLayer->setActive(true);
    if (auto* sound = getComponent<PlaySingleAudio>()) sound->SucessSound();
    if (BoxGO)
        if (auto* image = BoxGO->getComponent<engine::Image>()) image->setSprite(BrokenBoxImage.get());
    co_await engine::WaitForSeconds{0.5f};
    if (BlockingLayer) BlockingLayer->setActive(false);
    // The handles are tested again after the wait, because the objects may have gone while the
    // sequence was suspended.
    if (Unboxing* box = unboxing_script.get()) box->BlizzardFunc();
    // The opened count was saved before this sequence started, so Calc_If_Box now finds no waiting
    // box and the stage buttons stay unlocked.
    CheckCurrentStage();
    ActivateCurrentBtn();
}

void CareerStageSwiping::StartFight(int ButtonInt) {
    const std::string F = careerFighter();
    engine::SaveFiles::Save(GameMode::kKey, std::string(GameMode::Career));
    // Reverses the split made in ActivateCurrentBtn: button index within the page plus the stages
    // of all pages before it. ButtonInt therefore counts from 0.
    const int stage = ButtonInt + career::kStagesPerPage * PageCounter_Index;
    Settings::SetInt("My_Selected_Opponent_Career_Stage", stage);
    Settings::SetInt("Current_Career_Opponent_Int", stage);
    readStageCounter(F);
    auto* loader = LoadingScreenGO ? LoadingScreenGO->getComponent<LoadLevel>() : nullptr;
    // The game mode and the chosen stage are already stored here; without a loader only the scene
    // change is missing.
    if (!loader) {
        engine::Log::Error("CareerStageSwiping: LoadingScreenGO has no LoadLevel");
        return;
    }
    loader->LoadLevelFunc("CareerShow");
}

// Has an effect only in a dev configuration.
void CareerStageSwiping::JumpCareer(int StageToJump) {
    if (!engine::Engine::current().config().dev) return;
    Settings::SetInt("My_Selected_Opponent_Career_Stage", StageToJump);
    Settings::SetInt("Current_Career_Opponent_Int", StageToJump);
    engine::SaveFiles::Save(career::StageKey(careerFighter()), CurrentStageCounter);
}

void CareerStageSwiping::SimulateFight() {
    if (!engine::Engine::current().config().dev) return;
    const std::string key = career::StageKey(careerFighter());
    if (auto s = career::ReadInt(key, 0, kMaxStages)) {
        // Only the next open stage advances the career, so replaying a won one changes nothing. At
        // 129 the count can still go to 130, and there it stops.
        if (*s == Settings::GetInt("My_Selected_Opponent_Career_Stage") && *s < kMaxStages)
            engine::SaveFiles::Save(key, *s + 1);
    } else if (!career::Exists(key)) {
        engine::SaveFiles::Save(key, 1);
    }
    Load_On_Start();
}

void CareerStageSwiping::Reflect(engine::ClassBuilder<CareerStageSwiping>& c) {
    // The six counters at the end of the list are overwritten by Load_On_Start, so values given to
    // them beforehand do not last past Start.
    c.field("LightWeightBool", &CareerStageSwiping::LightWeightBool)
        .field("MiddleWeightBool", &CareerStageSwiping::MiddleWeightBool)
        .field("HeavyWeightBool", &CareerStageSwiping::HeavyWeightBool)
        .field("DummyFighter_LW", &CareerStageSwiping::DummyFighter_LW)
        .field("DummyFighter_MW", &CareerStageSwiping::DummyFighter_MW)
        .field("DummyFighter_HW", &CareerStageSwiping::DummyFighter_HW)
        .field("END_Career_Fight_LW", &CareerStageSwiping::END_Career_Fight_LW)
        .field("END_Career_Fight_MW", &CareerStageSwiping::END_Career_Fight_MW)
        .field("END_Career_Fight_HW", &CareerStageSwiping::END_Career_Fight_HW)
        .field("CareerStage_Text", &CareerStageSwiping::CareerStage_Text)
        .field("ALL_Stage_Btns_LightWeight", &CareerStageSwiping::ALL_Stage_Btns_LightWeight)
        .field("Stars_List", &CareerStageSwiping::Stars_List)
        .field("Career_Classes", &CareerStageSwiping::Career_Classes)
        .field("Color_Code_List", &CareerStageSwiping::Color_Code_List)
        .field("BG_OverlayImg", &CareerStageSwiping::BG_OverlayImg)
        .field("SwipeLeft_GO", &CareerStageSwiping::SwipeLeft_GO)
        .field("SwipeRight_GO", &CareerStageSwiping::SwipeRight_GO)
        .field("BoxGO", &CareerStageSwiping::BoxGO)
        .field("BoxImage", &CareerStageSwiping::BoxImage)
        .field("BrokenBoxImage", &CareerStageSwiping::BrokenBoxImage)
        .field("BlockingLayer", &CareerStageSwiping::BlockingLayer)
        .field("unboxing_script", &CareerStageSwiping::unboxing_script)
        .field("LoadingScreenGO", &CareerStageSwiping::LoadingScreenGO)
        .field("CurrentStageCounter", &CareerStageSwiping::CurrentStageCounter)
        .field("TotalPages", &CareerStageSwiping::TotalPages)
        .field("MaxStages", &CareerStageSwiping::MaxStages)
        .field("PageCounter_Index", &CareerStageSwiping::PageCounter_Index)
        .field("CurrentBtnInt", &CareerStageSwiping::CurrentBtnInt)
        .field("AvaibleBoxes", &CareerStageSwiping::AvaibleBoxes);
    // The steps that write a ladder, such as First_Time_Career and ExpandCareer, are not
    // registered; they are reached through Load_On_Start, which resets the lists they fill.
    c.method("Load_On_Start", &CareerStageSwiping::Load_On_Start)
        .method("CheckCurrentStage", &CareerStageSwiping::CheckCurrentStage)
        .method("ActivateCurrentBtn", &CareerStageSwiping::ActivateCurrentBtn)
        .method("Calc_Classes", &CareerStageSwiping::Calc_Classes)
        .method("SwipeStageLeft", &CareerStageSwiping::SwipeStageLeft)
        .method("SwipeStageRight", &CareerStageSwiping::SwipeStageRight)
        .method("PressOnBox", &CareerStageSwiping::PressOnBox)
        .method("DelayShowOf", &CareerStageSwiping::DelayShowOf)
        .method("StartFight", &CareerStageSwiping::StartFight)
        .method("JumpCareer", &CareerStageSwiping::JumpCareer)
        .method("SimulateFight", &CareerStageSwiping::SimulateFight);
}

ENGINE_REGISTER(CareerStageSwiping);

}  // namespace modes
