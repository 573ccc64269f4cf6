/*
 * Shows one-time career notices when the scene starts, using stored flags to remember which were
 * given. The stage count comes from the CareerStageSwiping on the same object, so that board must
 * have set its counter before this Start runs. The rating flags are shared, while the champion
 * flags carry the fighter's name.
 */
#include "modes/FirstTimeCareer.h"

#include <string>
#include <utility>

#include "fighters/FighterStats.h"
#include "modes/CareerStageSwiping.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"

namespace modes {

namespace {

namespace Settings = engine::StoredSettings;

void show(const engine::Handle<engine::GameObject>& go) {
    if (go) go->setActive(true);
}

// Each stage has its own flag, so answering for one leaves the later ones pending.
constexpr std::pair<int, const char*> kRatePrompts[] = {
    {5, "FirstTime_RateIt"},    {15, "FirstTime_RateIt1"},  {25, "FirstTime_RateIt2"},
    {40, "FirstTime_RateIt3"},  {50, "FirstTime_RateIt4"},  {101, "FirstTime_RateIt5"},
    {125, "FirstTime_RateIt6"},
};

}  // namespace

void FirstTimeCareer::Start() {
    if (Settings::GetInt("FirstTime_Career") == 0) {
        show(WelcomeBorderGO);
        Settings::SetInt("FirstTime_Career", 1);
    }
    auto* board = getComponent<CareerStageSwiping>();
    // Without a board the count is 0, which matches no prompt and no champion stage.
    const int s = board ? board->CurrentStageCounter : 0;
    for (const auto& [stage, key] : kRatePrompts) {
        // The match is exact: at 16 stages the prompt for 15 is not shown.
        if (s == stage && Settings::GetInt(key) == 0) {
            show(RateBannerGO);
            Settings::SetInt(key, 1);
            RateItInt = stage;
        }
    }
    if (s != 100 && s != 130) return;
    auto* tmpl = engine::Resources::Load<fighters::FighterStats>(
        "Fighters/" + Settings::GetString("Current_Career_Fighter"));
    // Leaving before the flag is set keeps the champion notice available for a later visit.
    if (!tmpl) return;
    const bool royal = s == 100;
    const std::string key = std::string(royal ? "FirstTime_Career_100" : "FirstTime_Career_130") +
                            tmpl->Name;
    if (Settings::GetInt(key) != 0) return;
    Settings::SetInt(key, 1);
    show(royal ? FirstTimeChampion_100_GO : FirstTImeChampion_130_GO);
    const std::string shorts = royal ? "Shorts Royal" : "Shorts KING";
    // The shorts' name serves as both tag and value, so each pair has its own entry in the file.
    engine::SaveFiles::Save("ALL_MY_SHORTS.txt?tag=" + shorts, shorts);
}

void FirstTimeCareer::Reflect(engine::ClassBuilder<FirstTimeCareer>& c) {
    c.field("WelcomeBorderGO", &FirstTimeCareer::WelcomeBorderGO)
        .field("FirstTimeChampion_100_GO", &FirstTimeCareer::FirstTimeChampion_100_GO)
        .field("FirstTImeChampion_130_GO", &FirstTimeCareer::FirstTImeChampion_130_GO)
        .field("RateBannerGO", &FirstTimeCareer::RateBannerGO);
}

ENGINE_REGISTER(FirstTimeCareer);

}  // namespace modes
