/*
 * Starts the publisher's rewarded video and pays its reward in a separate step. A press on the
 * video button only passes the reward code to the current advert component; the balances change
 * later, when VideoGet10000Gold runs and calls the gold half and then the silver half. The three
 * button handlers keep no state and fetch the advert component anew on each press.
 */
#include "economy/MyRewardShop.h"

#include <string>

#include "economy/Counters.h"
#include "framework/AdComponent.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {
// Can return null, after logging a warning, so each caller tests the result and the press then
// does nothing.
Tarnwell::AdComponent* ads() {
    Tarnwell::AdComponent* ad = Tarnwell::AdComponent::Current();
    if (!ad) engine::Log::Warning("MyRewardShop: no advert service");
    return ad;
}
}  // namespace

// Credits nothing here, so a press without an advert component leaves both balances as they were.
void MyRewardShop::OnClickAddGold() {
    if (auto* ad = ads()) ad->ShowRewardedVideoAd({engine::MethodArg(std::string(kRewardCode))});
}

void MyRewardShop::OnClickYinsi() {
    if (auto* ad = ads()) ad->PrivacyPolicy();
}

void MyRewardShop::OnClickKefu() {
    if (auto* ad = ads()) ad->ContactCustomerService();
}

void MyRewardShop::VideoGet10000Gold() {
    AddGoldHandler();
    AddSilverHand();
}

// The gold half also sets "NoCommercial", so calling AddSilverHand alone leaves that setting
// untouched. Texts and notice are optional; the counter is credited even when none of them is set.
void MyRewardShop::AddGoldHandler() {
    if (DebugLogText) DebugLogText->setText("Erfolgreich gekauft ");
    const int gold = AddToCounter("Gold", kReward);
    engine::StoredSettings::SetInt("NoCommercial", 1);
    if (GlobalTextGO) GlobalTextGO->setText(std::to_string(gold));
    if (ThankYouBorderGO) ThankYouBorderGO->setActive(true);
}

void MyRewardShop::AddSilverHand() {
    const int silver = AddToCounter("Silver", kReward);
    if (GlobalTextCoins) GlobalTextCoins->setText(std::to_string(silver));
}

void MyRewardShop::Reflect(engine::ClassBuilder<MyRewardShop>& c) {
    c.field("ThankYouBorderGO", &MyRewardShop::ThankYouBorderGO)
        .field("DebugLogText", &MyRewardShop::DebugLogText)
        .field("GlobalTextGO", &MyRewardShop::GlobalTextGO)
        .field("GlobalTextCoins", &MyRewardShop::GlobalTextCoins);
    c.method("OnClickAddGold", &MyRewardShop::OnClickAddGold)
        .method("OnClickYinsi", &MyRewardShop::OnClickYinsi)
        .method("OnClickKefu", &MyRewardShop::OnClickKefu)
        .method("VideoGet10000Gold", &MyRewardShop::VideoGet10000Gold)
        .method("AddGoldHandler", &MyRewardShop::AddGoldHandler)
        .method("AddSilverHand", &MyRewardShop::AddSilverHand);
}

ENGINE_REGISTER(MyRewardShop);

}  // namespace economy
