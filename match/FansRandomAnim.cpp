/*
 * Plays one of three crowd animations as soon as the object starts, then another each time the
 * timer passes IntervallTime. Picks are independent, so the same state can come up twice running.
 */
#include "match/FansRandomAnim.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"

namespace match {

void FansRandomAnim::Start() { playRandom(); }

void FansRandomAnim::Update() {
    timer += engine::Time::deltaTime();
    if (timer > IntervallTime) {
        playRandom();
        timer = 0;
    }
}

void FansRandomAnim::playRandom() {
    static const std::array<const char*, 3> kStates{"ArmWave", "Yelling", "HandsUp"};
    RandomAnimtation = engine::Random::Range(0, 3);
    // at() throws for an index outside 0 to 2, so the range drawn above and the size of kStates
    // must change together.
    if (FanAnimC) FanAnimC->Play(kStates.at(static_cast<size_t>(RandomAnimtation)));
}

void FansRandomAnim::Reflect(engine::ClassBuilder<FansRandomAnim>& c) {
    c.field("FanAnimC", &FansRandomAnim::FanAnimC)
        .field("IntervallTime", &FansRandomAnim::IntervallTime);
}

ENGINE_REGISTER(FansRandomAnim);

}  // namespace match
