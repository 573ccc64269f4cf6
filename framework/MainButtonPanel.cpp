/*
 * Connects up to four optional buttons to pages of the advert service. Awake pairs each button
 * with a member function of AdComponent, and the listener looks the service up at the click rather
 * than at wiring, so the panel may wake before the service exists.
 */
#include "framework/MainButtonPanel.h"

#include "framework/AdComponent.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"

namespace Tarnwell {

namespace {

void wire(engine::Handle<engine::Button>& button, bool (AdComponent::*page)(const Args&)) {
    if (!button) return;
    // Cleared first, so a second run of Awake does not make one click open the page twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([page] {
        if (AdComponent* ad = AdComponent::Current())
            (ad->*page)({});
        else
            engine::Log::Warning("MainButtonPanel: no advert service");
    });
}

}  // namespace

void MainButtonPanel::Awake() {
    wire(PrivacyBtn, &AdComponent::PrivacyPolicy);
    wire(ContactUsBtn, &AdComponent::ContactCustomerService);
    wire(MoreGameBtn, &AdComponent::MoreWonderful);
    wire(LogoutBtn, &AdComponent::CleanPackageData);
}

void MainButtonPanel::Reflect(engine::ClassBuilder<MainButtonPanel>& c) {
    c.field("PrivacyBtn", &MainButtonPanel::PrivacyBtn)
        .field("ContactUsBtn", &MainButtonPanel::ContactUsBtn)
        .field("MoreGameBtn", &MainButtonPanel::MoreGameBtn)
        .field("LogoutBtn", &MainButtonPanel::LogoutBtn);
}

ENGINE_REGISTER(MainButtonPanel);

}  // namespace Tarnwell
