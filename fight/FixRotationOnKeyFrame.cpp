/*
 * Corrects a fighter's pose for the knockout clips: Rotation_TO_Fix, registered by name, looks its
 * string up in a table and sets the tilt and, for some clips, the height.
 */
#include "fight/FixRotationOnKeyFrame.h"

#include "fight/LookAtScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace fight {

namespace {

struct PoseFix {
    const char* clip;
    float x;
    float z;
    // When false, `height` is ignored and the fighter keeps its present height, as for "KOStomach
    // 1".
    bool setHeight;
    float height;
};

constexpr PoseFix kFixes[] = {
    {"KOStomach 1", 0.063975f, -0.0185f, false, 0}, {"KOFront", 3.61f, -0.122f, true, 0.993f},
    {"LeftHitKO", 4.193f, -0.2218f, true, 0.994f},  {"RightHitKO", 4.376f, -1.037f, true, 0.994f},
    {"AnyKO", 4.376f, -1.037f, true, 0.994f},       {"FrontKickKO", 4.376f, -1.037f, true, 0.994f},
};

}  // namespace

void FixRotationOnKeyFrame::Rotation_TO_Fix(std::string AnimationString) {
    for (const PoseFix& fix : kFixes) {
        if (AnimationString != fix.clip) continue;
        // Facing updates would turn the fighter away from the fixed pose. Nothing here switches
        // them on again.
        if (auto* lookAt = getComponent<fight::LookAtScript>()) lookAt->setEnabled(false);
        engine::Transform* t = transform();
        engine::Vector3 euler = t->eulerAngles();
        // Yaw is carried over, so the fighter keeps its direction; only x and z come from the
        // table.
        t->setEulerAngles(engine::Vector3(fix.x, euler.y, fix.z));
        if (fix.setHeight) {
            engine::Vector3 p = t->position();
            p.y = fix.height;
            t->setPosition(p);
        }
        return;
    }
}

void FixRotationOnKeyFrame::Reflect(engine::ClassBuilder<FixRotationOnKeyFrame>& c) {
    c.method("Rotation_TO_Fix", &FixRotationOnKeyFrame::Rotation_TO_Fix);
}

ENGINE_REGISTER(FixRotationOnKeyFrame);

}  // namespace fight
