#include "fight/RandomGround.h"

#include "platform/Fields.h"

namespace fight {

void RandomGround::Update() {}

void RandomGround::Reflect(engine::ClassBuilder<RandomGround>& c) {
    c.field("RandomTimer", &RandomGround::RandomTimer)
        .field("Interval", &RandomGround::Interval)
        .field("RandomRangePercentage", &RandomGround::RandomRangePercentage)
        .field("GroundBtnGO", &RandomGround::GroundBtnGO);
}

ENGINE_REGISTER(RandomGround);

}  // namespace fight
