#pragma once
// The publisher's service buttons: privacy policy, contact, more games, log-out (clears the
// package's data). Each button that is set gets the one listener of its page when the object
// is created.
#include "platform/core/Component.h"
#include "platform/ui/Widgets.h"

namespace Tarnwell {

class MainButtonPanel : public engine::Behaviour {
  public:
    engine::Handle<engine::Button> PrivacyBtn;
    engine::Handle<engine::Button> ContactUsBtn;
    engine::Handle<engine::Button> MoreGameBtn;
    engine::Handle<engine::Button> LogoutBtn;

    void Awake() override;
    static void Reflect(engine::ClassBuilder<MainButtonPanel>& c);
};

}  // namespace Tarnwell
