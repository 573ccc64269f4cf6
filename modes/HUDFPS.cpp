/*
 * Averages the frame rate over short intervals and writes it to a text. Update gathers the frames,
 * while the allowRefresh sequence raises TestB once per real second; Update lowers it after
 * writing the number, which holds the digits steady while the colour keeps following.
 */
#include "modes/HUDFPS.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/ui/Widgets.h"

namespace modes {

void HUDFPS::Start() {
    TextCopmponent = getComponent<engine::Text>();
    timeleft = updateInterval;
    startSequence(allowRefresh(), "allowRefresh");
}

engine::Sequence HUDFPS::allowRefresh() {
    for (;;) {
        TestB = true;
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

void HUDFPS::Update() {
    // Unscaled: at time scale 0 the scaled frame time is 0 and the rate would read NaN.
    const float dt = engine::Time::unscaledDeltaTime();
    // This also keeps the division below from dividing by zero.
    if (dt <= 0) return;
    timeleft -= dt;
    // Adds up per-frame rates. Frames of 0.1 s and 0.5 s give 10 + 2 = 12, and 12 / 2 shows "6.00
    // FPS" in red.
    accum += 1.0f / dt;
    ++frames;
    if (timeleft > 0) return;
    const float f = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    if (engine::Text* text = TextCopmponent.get()) {
        if (TestB) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f FPS", static_cast<double>(f));
            text->setText(buf);
            TestB = false;
        }
        // The limits belong to the higher band: exactly 10 is yellow and exactly 30 is green.
        if (f < 10)
            text->setColor(engine::Color(1, 0, 0, 1));
        else if (f < 30)
            text->setColor(engine::Color(1, 0.9215686f, 0.0156863f, 1));
        else
            text->setColor(engine::Color(0, 1, 0, 1));
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void HUDFPS::Reflect(engine::ClassBuilder<HUDFPS>& c) {
    c.field("updateInterval", &HUDFPS::updateInterval)
        .field("accum", &HUDFPS::accum)
        .field("frames", &HUDFPS::frames)
        .field("timeleft", &HUDFPS::timeleft)
        .field("TextCopmponent", &HUDFPS::TextCopmponent)
        .field("TestB", &HUDFPS::TestB);
}

ENGINE_REGISTER(HUDFPS);

}  // namespace modes
