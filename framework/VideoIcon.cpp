/*
 * Awake settles the icon's visibility once; with no current AdComponent the object is hidden.
 */
#include "framework/VideoIcon.h"

#include "framework/AdComponent.h"
#include "platform/core/GameObject.h"

namespace Tarnwell {

void VideoIcon::Awake() {
    AdComponent* ad = AdComponent::Current();
    gameObject()->setActive(ad && ad->RewardIconEnable());
}

ENGINE_REGISTER(VideoIcon);

}  // namespace Tarnwell
