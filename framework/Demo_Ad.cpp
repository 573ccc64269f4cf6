#include "framework/Demo_Ad.h"

#include "framework/Demo_SelectForm.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/ui/Input.h"

namespace Tarnwell {

using engine::KeyCode;
using engine::Input::GetKeyDown;
using DemoScenes::CallAd;

void Demo_Ad::Reflect(engine::ClassBuilder<Demo_Ad>&) {}

void Demo_Ad::Start() { engine::DontDestroyOnLoad(gameObject()); }

void Demo_Ad::Update() {
    if (GetKeyDown(KeyCode::I)) {
        CallAd("ShowInterstitialAd");
        CallAd("ShowInterstitialAd", 6002);
    }
    if (GetKeyDown(KeyCode::B)) {
        CallAd("ShowBannerAd");
        CallAd("ShowBannerAd", 6003);
    }
    if (GetKeyDown(KeyCode::O)) {
        if (DemoScenes::AdIsFreeApp()) {
            CallAd("ShowInterstitialAd");
            CallAd("ShowBannerAd");
        } else {
            CallAd("ShowFullScreenAd");
            CallAd("ShowFullScreenAd", 6004);
        }
    }
    if (GetKeyDown(KeyCode::R)) {
        engine::Log::Info("播放解锁第20关视频");
        CallAd("ShowRewardedVideoAd");
        CallAd("ShowRewardedVideoAd", 20);
    }
    if (GetKeyDown(KeyCode::G)) {
        engine::Log::Info("插屏视频广告");
        CallAd("ShowInterstitialVideoAd");
    }
    if (GetKeyDown(KeyCode::M)) CallAd("MoreWonderful");
    if (GetKeyDown(KeyCode::Q)) CallAd("Quit");
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::Demo_Ad);
