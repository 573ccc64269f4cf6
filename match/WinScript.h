#pragma once
// An older form of the fight's end, kept for scenes that bind it: Win stops the fight and hands
// over to the replay cameras of ReplayScript; after ReplayScript.LastCam the final camera
// follows 2.5 s later and the second one 2.5 s after that. ActivaceWinAgain brings the fight
// display back for a further fight. Both look up the match components on their own object.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace match {

class WinScript : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> HidePlayerBorder;
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    engine::Handle<engine::GameObject> OldCarema;
    engine::Handle<engine::GameObject> WinCamera1;
    engine::Handle<engine::GameObject> WinCamera2;
    engine::Handle<engine::GameObject> BigBorderGO;
    engine::Handle<engine::GameObject> ButtonsGO;
    engine::Handle<engine::GameObject> ButtonsGO1;
    engine::Handle<engine::GameObject> ButtonsGO2;
    engine::Handle<engine::GameObject> ButtonsGO3;
    engine::Handle<engine::GameObject> KOBarBorder1;
    engine::Handle<engine::GameObject> KOBarBorder2;
    engine::Handle<engine::GameObject> SuperPunchBorder;
    bool StartWinBoardBool = false;
    float timer = 0;
    bool Player1KOs = false;

    static constexpr float kFinalCamDelay = 2.5f;

    void Update() override;

    void Win(bool Player1KO);
    void ActivaceWinAgain();
    engine::Sequence StartWinCam2(float waitTime);
    void WinAnimation(bool DoItOnce);

    static void Reflect(engine::ClassBuilder<WinScript>& c);

  private:
    void displays(bool on);
};

}  // namespace match
