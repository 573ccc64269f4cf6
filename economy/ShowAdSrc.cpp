/*
 * Requests an interstitial through the current AdComponent on every enable, and logs a warning
 * when there is none.
 */
#include "economy/ShowAdSrc.h"

#include "framework/AdComponent.h"
#include "platform/base/Log.h"

namespace economy {

void ShowAdSrc::OnEnable() {
    if (auto* ad = Tarnwell::AdComponent::Current())
        ad->ShowInterstitialAd();
    else
        engine::Log::Warning("ShowAdSrc: no advert service");
}

ENGINE_REGISTER(ShowAdSrc);

}  // namespace economy
