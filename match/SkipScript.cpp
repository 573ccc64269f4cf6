/*
 * Cuts the intro short by switching off the five intro cameras, starting the fight through the
 * StartScript on the same object, playing the logo transition and hiding the button.
 */
#include "match/SkipScript.h"

#include "match/StartScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"

namespace match {

void SkipScript::SkipIntro() {
    for (const auto& go :
         {CornerRedStartCam, CornerBlueStartCam, CornerRedCam, CornerBlueCam, StartCam})
        if (go) go->setActive(false);
    if (auto* start = getComponent<StartScript>()) {
        // Raised before the call, so FirstStartFight already finds it set.
        start->SkipStartBool = true;
        start->FirstStartFight();
    }
    if (LogoTransitionGO) {
        LogoTransitionGO->setActive(true);
        if (auto* anim = LogoTransitionGO->getComponent<engine::Animator>())
            anim->Play("BoxingLogoAnim");
    }
    // Hidden last, so the button cannot be pressed a second time.
    if (BtnGO) BtnGO->setActive(false);
}

void SkipScript::Reflect(engine::ClassBuilder<SkipScript>& c) {
    c.method("SkipIntro", &SkipScript::SkipIntro)
        .field("StartCam", &SkipScript::StartCam)
        .field("BtnGO", &SkipScript::BtnGO);
}

ENGINE_REGISTER(SkipScript);

}  // namespace match
