/*
 * Tints the image on its own object, then counts game time in Update until the tint is taken away;
 * StartBool keeps Update idle in between.
 */
#include "match/HighLightIt.h"

#include "match/MatchUi.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace match {

void HighLightIt::HighLigtIt() {
    ui::setImageColor(gameObject(), engine::Color(0, 1, 44.0f / 255.0f, 60.0f / 255.0f));
    // A call while the image is still lit starts the full endtimeF again.
    timerF = 0;
    StartBool = true;
}

void HighLightIt::Update() {
    if (!StartBool) return;
    timerF += engine::Time::deltaTime();
    if (timerF > endtimeF) {
        StartBool = false;
        ui::setImageColor(gameObject(), engine::Color(0, 1, 44.0f / 255.0f, 0));
    }
}

void HighLightIt::Reflect(engine::ClassBuilder<HighLightIt>& c) {
    c.method("HighLigtIt", &HighLightIt::HighLigtIt).field("endtimeF", &HighLightIt::endtimeF);
}

ENGINE_REGISTER(HighLightIt);

}  // namespace match
