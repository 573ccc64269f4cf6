/*
 * A camera tagged Cam gets a near clip of 0.01 inside this trigger, so close surfaces still draw,
 * and a fixed 0.8 on leaving, whatever it had before.
 */
#include "match/CamInside.h"

#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/core/GameObject.h"

namespace match {

namespace {
void setNearClip(engine::Collider* other, float nearClip) {
    if (!other || !other->compareTag("Cam")) return;
    if (auto* cam = other->getComponent<engine::Camera>()) cam->nearClipPlane = nearClip;
}
}  // namespace

void CamInside::OnTriggerEnter(engine::Collider* other) { setNearClip(other, 0.01f); }
void CamInside::OnTriggerExit(engine::Collider* other) { setNearClip(other, 0.8f); }

ENGINE_REGISTER(CamInside);

}  // namespace match
