/*
 * Only colliders tagged BodyP1 or BodyP2 trigger the sound; a collision without a collider, or an
 * object without PlaySingleAudio, stays silent.
 */
#include "match/CageHitSound.h"

#include "fighters/PlaySingleAudio.h"
#include "platform/physics/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace match {

void CageHitSound::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    if (!collision.collider->compareTag("BodyP1") && !collision.collider->compareTag("BodyP2"))
        return;
    if (auto* sound = getComponent<modes::PlaySingleAudio>()) sound->SucessSound();
}

ENGINE_REGISTER(CageHitSound);

}  // namespace match
