/*
 * Adds up game time only while BetweenTheRoundBool is false and then switches its own object off.
 * OnEnable zeroes the count, so each new showing gets the full ShowSeconds.
 */
#include "match/RoundBanner.h"

#include "match/StartScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace match {

void RoundBanner::OnEnable() { LiveSeconds = 0; }

void RoundBanner::Update() {
    if (StartScript::BetweenTheRoundBool) return;
    LiveSeconds += engine::Time::deltaTime();
    if (LiveSeconds >= ShowSeconds) gameObject()->setActive(false);
}

void RoundBanner::Reflect(engine::ClassBuilder<RoundBanner>& c) {
    c.field("ShowSeconds", &RoundBanner::ShowSeconds);
}

ENGINE_REGISTER(RoundBanner);

}  // namespace match
