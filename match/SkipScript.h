#pragma once
// The intro's skip button.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace match {

class SkipScript : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> StartCam;
    engine::Handle<engine::GameObject> CornerRedStartCam;
    engine::Handle<engine::GameObject> CornerBlueStartCam;
    engine::Handle<engine::GameObject> CornerRedCam;
    engine::Handle<engine::GameObject> CornerBlueCam;
    engine::Handle<engine::GameObject> BtnGO;
    engine::Handle<engine::GameObject> LogoTransitionGO;

    // Bound to the skip button: the walk-in starts at once; pending intro steps end.
    void SkipIntro();

    static void Reflect(engine::ClassBuilder<SkipScript>& c);
};

}  // namespace match
