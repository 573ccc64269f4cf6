/*
 * Opens a menu link and remembers in the stored settings that it was used; Start reads those
 * values to hide links already dealt with.
 */
#include "modes/OpenUrl.h"

#include "economy/Counters.h"
#include "economy/GlobalGoldScript.h"
#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/OpenURL.h"

namespace modes {

namespace {
namespace Settings = engine::StoredSettings;

// An unset handle or an object without the script is skipped, so either read-out may be missing.
void refreshGold(const engine::Handle<engine::GameObject>& go) {
    if (auto* gold = go ? go->getComponent<economy::GlobalGoldScript>() : nullptr)
        gold->CalcGold(0);
}
}  // namespace

void OpenUrl::Start() {
    if (RateBannerBool) {
        if (Settings::GetInt("RateIt") > 0 && RateBannerGO) RateBannerGO->setActive(false);
    } else if (Settings::GetInt("FacebookLike") > 0) {
        gameObject()->setActive(false);
    }
}

void OpenUrl::OpenURL_Func(std::string url_string) {
    // Stored as soon as the link is pressed, whatever happens on the page.
    if (RateBannerBool) Settings::SetInt("RateIt", 1);
    engine::Application::OpenURL(url_string);
    startSequence(payBonus(), "payBonus");
}

engine::Sequence OpenUrl::payBonus() {
    co_await engine::WaitForSeconds{0.35f};
    // The flag is read after the wait, not before. If two presses start two sequences, the first
    // pays and sets it to 1, and the second then stops here, so the gold rises by 200 and not 400.
    if (!FB_GOlD_REWARD || Settings::GetInt("FacebookLike") != 0) co_return;
    economy::AddToCounter("Gold", 200);
    Settings::SetInt("FacebookLike", 1);
    refreshGold(GoldGO);
    refreshGold(GoldGO2);
    gameObject()->setActive(false);
}

void OpenUrl::Reflect(engine::ClassBuilder<OpenUrl>& c) {
    c.method("OpenURL_Func", &OpenUrl::OpenURL_Func);
    c.field("FB_GOlD_REWARD", &OpenUrl::FB_GOlD_REWARD)
        .field("RateBannerBool", &OpenUrl::RateBannerBool)
        .field("RateBannerGO", &OpenUrl::RateBannerGO)
        .field("GoldGO", &OpenUrl::GoldGO)
        .field("GoldGO2", &OpenUrl::GoldGO2);
}

ENGINE_REGISTER(OpenUrl);

}  // namespace modes
