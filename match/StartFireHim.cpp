/*
 * Knocks out the first fighter whose trigger collider enters: OnTriggerEnter spends the one-shot
 * Fired flag, hangs a copy of ToFireGO on the fighter at the offset set in Start, drives its
 * animator and starts the FireGO objects.
 */
#include "match/StartFireHim.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Transform.h"

namespace match {

void StartFireHim::Start() { LocalFirePos = engine::Vector3(-0.045f, 0.797f, 0.027f); }

void StartFireHim::OnTriggerEnter(engine::Collider* other) {
    if (Fired || !other || !other->compareTag("PlayerTriggerCollider")) return;
    // Set before any other work, so a later entry returns at the check above even when this object
    // has no BoxCollider to switch off.
    Fired = true;
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
    engine::GameObject* target = other->gameObject();
    engine::Log::Info(target->name());
    if (ToFireGO) {
        auto& engine = engine::Engine::current();
        engine::GameObject* fire = engine.instantiate(*ToFireGO, nullptr);
        fire->transform()->setPosition(target->transform()->position());
        fire->transform()->setRotation(target->transform()->rotation());
        fire->transform()->setParent(target->transform());
        // Written after setParent, so the offset counts in the fighter's own space and replaces
        // the world position copied above.
        fire->transform()->setLocalPosition(LocalFirePos);
    }
    if (auto* anim = target->getComponent<engine::Animator>()) {
        anim->SetInteger("Attack", 0);
        anim->SetInteger("Passiv", 0);
        anim->SetInteger("KO", 10);
    }
    for (auto& go : FireGO) {
        if (!go) continue;
        go->setActive(true);
        if (auto* ps = go->getComponent<engine::ParticleSystem>()) ps->Play();
    }
}

void StartFireHim::Reflect(engine::ClassBuilder<StartFireHim>& c) {
    c.field("ToFireGO", &StartFireHim::ToFireGO).field("FireGO", &StartFireHim::FireGO);
}

ENGINE_REGISTER(StartFireHim);

}  // namespace match
