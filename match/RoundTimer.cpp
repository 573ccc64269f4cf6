/*
 * Counts a round down as minutes in TimeInt and a remainder in timer, and ends the round when the
 * minutes fall below zero. The last ten units run at speed 1 after a warning sound, with
 * PlaySoundOnce marking that this phase has begun. endOfRound then either asks WinningByPoints for
 * the result, after the third round, or calls NextRound on StartScript and disables the clock.
 */
#include "match/RoundTimer.h"

#include <cmath>
#include <string>

#include "fight/AICombat.h"
#include "fight/Controller.h"
#include "match/MatchUi.h"
#include "match/Sounds.h"
#include "match/StartScript.h"
#include "match/WinningByPoints.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace match {

namespace {
// Whole seconds as the clock writes them: rounded half away from zero, never below 0.
int shownSeconds(float t) { return std::max(0, static_cast<int>(std::lround(t))); }
}  // namespace

void RoundTimer::Start() {
    RoundsInt1 = 1;
    setClockText("5:00");
    if (Round1ImageGO) Round1ImageGO->setActive(true);
}

void RoundTimer::setClockText(const std::string& text) { ui::setText(RoundTimerText, text); }

// Has to run before the clock is enabled for another round. endOfRound leaves TimeInt at -1 with
// PlaySoundOnce false, and from there Update would jump straight to the last ten units.
void RoundTimer::ResetTimer() {
    timer = 0;
    TimeInt = 5;
}

void RoundTimer::Update() {
    // At a SpeedTime of 2.5 a minute on the clock passes in about 24 seconds of game time.
    timer -= engine::Time::deltaTime() * SpeedTime;

    // Below 9.49 the rounded value has one digit and needs the leading zero.
    bool lastSeconds = timer < 9.49f;
    if (lastSeconds) {
        setClockText(std::to_string(TimeInt) + ":0" + std::to_string(shownSeconds(timer)));
        if (TimeInt <= 0) {
            // Both flags turn true here, in the last seconds of minute 0, and are written false
            // whenever timer is 9.49 or more.
            if (controllerscript) controllerscript->NotCloseToTheEndOfTheRound = true;
            if (aiscript) aiscript->NotCloseToTheEndOfTheRound = true;
        }
    } else {
        if (controllerscript) controllerscript->NotCloseToTheEndOfTheRound = false;
        if (aiscript) aiscript->NotCloseToTheEndOfTheRound = false;
        int whole = static_cast<int>(timer);
        // The text is rewritten only when the whole part changes. At 42.99 the whole part becomes
        // 42 and the clock shows 43, which stays until 41.99 or so.
        if (whole != oldtime) {
            int shown = shownSeconds(timer);
            // The first moment of a minute rounds to 60: show it as the minute carried.
            if (shown >= 60)
                setClockText(std::to_string(TimeInt + 1) + ":00");
            else
                setClockText(std::to_string(TimeInt) + ":" + std::to_string(shown));
            oldtime = whole;
        }
    }

    // Wraps once the remainder would round to 0. After ResetTimer this happens in the first frame:
    // 5 and 0 become 4 and 60, which still reads 5:00.
    if (timer < 0.49f) {
        timer = 60;
        TimeInt -= 1;
    }
    // A clock fast enough to jump over the last ten units in one frame would run on past
    // the round's end; it enters the last-seconds phase instead.
    if (TimeInt < 0 && !PlaySoundOnce) {
        TimeInt = 0;
        // Just under 10, so the test below passes in this same frame.
        timer = 9.999f;
    }
    if (TimeInt == 0 && timer < 10 && !PlaySoundOnce) {
        PlaySoundOnce = true;
        SpeedTime = 1;
        if (SoundsGO)
            if (auto* s = SoundsGO->getComponent<Sounds>()) s->RoundEndsTappingFunc();
    }
    if (TimeInt == -1 && PlaySoundOnce) endOfRound();
}

void RoundTimer::endOfRound() {
    RoundsInt1 += 1;
    // The counter already names the coming round, so 4 means the third has ended.
    if (RoundsInt1 > 3) {
        if (auto* win = getComponent<WinningByPoints>()) win->WinPoints();
        setEnabled(false);
        return;
    }
    ui::setText(RoundsText, "回合: " + std::to_string(RoundsInt1));
    if (RoundsInt1 == 2 && Round2ImageGO) Round2ImageGO->setActive(true);
    if (RoundsInt1 == 3 && Round3ImageGO) Round3ImageGO->setActive(true);
    StartScript* start = GameLogicGO ? GameLogicGO->getComponent<StartScript>() : nullptr;
    if (!start) start = getComponent<StartScript>();
    if (start) start->NextRound();
    setClockText("5:00");
    PlaySoundOnce = false;
    SpeedTime = 2.5f;
    setEnabled(false);
}

void RoundTimer::Reflect(engine::ClassBuilder<RoundTimer>& c) {
    c.method("ResetTimer", &RoundTimer::ResetTimer)
        .field("SpeedTime", &RoundTimer::SpeedTime)
        .field("TimeInt", &RoundTimer::TimeInt)
        .field("timer", &RoundTimer::timer);
}

ENGINE_REGISTER(RoundTimer);

}  // namespace match
