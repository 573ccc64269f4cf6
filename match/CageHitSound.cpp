#include "match/CageHitSound.h"

#include "modes/PlaySingleAudio.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace match {

void CageHitSound::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    if (!collision.collider->compareTag("BodyP1") && !collision.collider->compareTag("BodyP2"))
        return;
    if (auto* sound = getComponent<modes::PlaySingleAudio>()) sound->SucessSound();
}

ENGINE_REGISTER(CageHitSound);

}  // namespace match
