/*
 * Polls the keyboard every frame and turns single keys into calls on the advert service. Each key
 * goes through one small helper that fetches the service at the moment of the press, so the demo
 * holds no pointer to it between frames. Several branches call the same operation twice, once
 * without an argument and once with a number, to exercise both forms.
 */
#include "framework/Demo_Ad.h"

#include "framework/AdComponent.h"
#include "framework/Demo_SelectForm.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/ui/Input.h"

namespace Tarnwell {

using engine::KeyCode;
using engine::Input::GetKeyDown;

void Demo_Ad::Reflect(engine::ClassBuilder<Demo_Ad>&) {}

void Demo_Ad::Start() { engine::DontDestroyOnLoad(gameObject()); }

void Demo_Ad::Update() {
    // The operation runs only when the service was found, so the lambdas below can take a
    // reference; otherwise DemoScenes::Ad logs the name in `what`.
    auto call = [](const char* what, auto op) {
        if (AdComponent* ad = DemoScenes::Ad(what)) op(*ad);
    };
    if (GetKeyDown(KeyCode::I))
        call("ShowInterstitialAd", [](AdComponent& ad) {
            ad.ShowInterstitialAd();
            ad.ShowInterstitialAd({engine::MethodArg(6002)});
        });
    if (GetKeyDown(KeyCode::B))
        call("ShowBannerAd", [](AdComponent& ad) {
            ad.ShowBannerAd({});
            ad.ShowBannerAd({engine::MethodArg(6003)});
        });
    if (GetKeyDown(KeyCode::O))
        call("ShowFullScreenAd", [](AdComponent& ad) {
            // A free app gets an interstitial and a banner in place of the full-screen advert.
            if (ad.IsFreeApp()) {
                ad.ShowInterstitialAd();
                ad.ShowBannerAd({});
            } else {
                ad.ShowFullScreenAd({});
                ad.ShowFullScreenAd({engine::MethodArg(6004)});
            }
        });
    if (GetKeyDown(KeyCode::R)) {
        engine::Log::Info("播放解锁第20关视频");
        call("ShowRewardedVideoAd", [](AdComponent& ad) {
            ad.ShowRewardedVideoAd({});
            // The argument matches the level number in the log line above.
            ad.ShowRewardedVideoAd({engine::MethodArg(20)});
        });
    }
    if (GetKeyDown(KeyCode::G)) {
        engine::Log::Info("插屏视频广告");
        call("ShowInterstitialVideoAd", [](AdComponent& ad) { ad.ShowInterstitialVideoAd(); });
    }
    if (GetKeyDown(KeyCode::M)) call("MoreWonderful", [](AdComponent& ad) { ad.MoreWonderful(); });
    if (GetKeyDown(KeyCode::Q)) call("Quit", [](AdComponent& ad) { ad.Quit(); });
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::Demo_Ad);
