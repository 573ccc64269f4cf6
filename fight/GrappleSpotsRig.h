#pragma once
// Carries the grapple spots (its children: the clinch spot and each side's ground spots) with
// the fighters. While both fighters stand free, its object stands on the floor midway between
// them, turned so that its forward axis runs from the user's fighter to the other: a clinch or
// a takedown against the cage puts the fighters where they are, not at the ring's centre. Once
// a grab or the ground holds a fighter (its body kinematic) the rig stays where it was, so a
// fighter put on a spot does not move the spots it is put on.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace fight {

// The last heading a rig was turned to and the line it came from: a line the same as the last,
// bit for bit, takes the same rotation without working it out again.
struct RigHeading {
    engine::Vector3 along;
    engine::Quaternion rotation;
    bool known = false;
};

// Stands `rig` midway between `a` and `b` (at their mean height), forward from a to b; when
// they stand on each other, forward along the facing of `aFacing`.
void StandBetween(engine::Transform& rig, const engine::Vector3& a, const engine::Vector3& b,
                  const engine::Transform& aFacing, RigHeading& last);

class GrappleSpotsRig : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;

    void Update() override;

    static void Reflect(engine::ClassBuilder<GrappleSpotsRig>& c);

  private:
    RigHeading heading_;
    engine::KeptComponent<engine::Rigidbody> body1_, body2_;
};

}  // namespace fight
