#pragma once
// An older form of the fight's replay, beside WinScript: the replay cameras (switched on by
// animation events), a celebration with confetti and the winner's and loser's animations, the
// hand-over to the final camera, and StartNextFight, which brings the fight display back with
// the knocked-out fighter standing up again.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace match {

class ReplayScript : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    engine::Handle<engine::GameObject> MainCamera;
    engine::Handle<engine::GameObject> ReplayCam1;
    engine::Handle<engine::GameObject> ReplayCam2;
    engine::Handle<engine::GameObject> ReplayCam3;
    engine::Handle<engine::GameObject> CelebrationCamPlayerWin;
    engine::Handle<engine::GameObject> CelebrationCamPlayer1Loose;
    engine::Handle<engine::GameObject> WinCamera1;
    engine::Handle<engine::GameObject> BoxingLogo;
    engine::Handle<engine::GameObject> SoundsGO;
    engine::Handle<engine::GameObject> WhooshSoundsGO;
    engine::Handle<engine::GameObject> ParticlePapersGO;
    bool Playerbool = false;
    int CamCounter = 0;
    bool CelebrateOnce = false;

    void FirsCamStart(bool Player1Wins);
    void SecondCam();
    void ThirdCam();
    void LastCam();
    engine::Sequence StartCelebration();
    engine::Sequence StartNextFight();
    engine::Sequence ReSetStayUp();

    static void Reflect(engine::ClassBuilder<ReplayScript>& c);

  private:
    engine::Sequence FirstCamWait();
    void stopFighting();
    void logo();
};

}  // namespace match
