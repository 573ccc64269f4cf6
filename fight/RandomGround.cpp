/*
 * Adds up scaled frame time and, when it passes Interval, makes one chance draw that may switch
 * the button on.
 */
#include "fight/RandomGround.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"

namespace fight {

namespace {

// A draw from 1000 to 99999 in thousandths, below the chance setting.
bool groundDraw(float percentage) {
    // The upper bound is exclusive. A setting of 25 passes for 1000 to 24999, which is 24000 of
    // 99000 values or about 24%.
    int r = engine::Random::Range(1000, 100000);
    return static_cast<float>(r) / 1000.0f < percentage;
}

}  // namespace

void RandomGround::Update() {
    RandomTimer += engine::Time::deltaTime();
    if (RandomTimer > Interval) {
        if (groundDraw(RandomRangePercentage))
            if (engine::GameObject* button = GroundBtnGO.get()) button->setActive(true);
        // Restarts after a miss as well, dropping the overshoot beyond Interval.
        RandomTimer = 0;
    }
}

void RandomGround::Reflect(engine::ClassBuilder<RandomGround>& c) {
    c.field("RandomTimer", &RandomGround::RandomTimer)
        .field("Interval", &RandomGround::Interval)
        .field("RandomRangePercentage", &RandomGround::RandomRangePercentage)
        .field("GroundBtnGO", &RandomGround::GroundBtnGO);
}

ENGINE_REGISTER(RandomGround);

}  // namespace fight
