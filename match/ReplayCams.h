#pragma once
// A replay camera: looks at the winner's (or loser's) head and creeps forward.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace match {

class ReplayCams : public engine::Behaviour {
  public:
    engine::Vector3 velocity;
    float SpeedOfCam = 1;  // smoothing time, seconds
    bool Player1WinsBool = false;
    engine::Handle<engine::GameObject> Player1Head;
    engine::Handle<engine::GameObject> Player2Head;
    bool ReplayCamBool = false;
    engine::Vector3 OffsetPlayer;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::ClassBuilder<ReplayCams>& c);
};

}  // namespace match
