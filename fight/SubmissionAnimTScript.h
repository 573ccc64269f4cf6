#pragma once
// Development tool: places the two fighters for the special submission sequence (key "p",
// with --dev only) and measures how far the sequence moves the player's fighter between
// TimeFreeze1 and TimeFreeze2, moving the start mark so the sequence ends on the end mark.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/core/Transform.h"

namespace fight {

class SubmissionAnimTScript : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::GameObject> Player2GO;
    engine::Handle<engine::Transform> START_SubmissionPOS;
    engine::Handle<engine::Transform> EndSubmissionTransformPOS;
    engine::Vector3 StartPos;
    engine::Vector3 EndPos;
    engine::Vector3 DifPos;
    bool Once = false;
    bool Once2 = false;

    void Update() override;
    void TimeFreeze1();
    void TimeFreeze2();

    static void Reflect(engine::ClassBuilder<SubmissionAnimTScript>& c);
};

}  // namespace fight
