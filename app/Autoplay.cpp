/*
 * Plays the user's side of a fight by feeding touches and button clicks to the game, and writes a
 * line per round and one for the result. Update drives it once per frame: it plays one queued
 * input step, counts tap contests and ground phases, reports a round that has just ended, then
 * either chooses new input or waits for the win board. Choices come from one seeded generator, so
 * the order and number of draws decide the whole run. Longer gestures are put in a queue of steps,
 * and whatever interrupts them has to empty that queue and lift the fingers.
 */
#include "app/Autoplay.h"

#include <cstdio>
#include <ostream>
#include <string_view>
#include <vector>

#include "fight/AICombat.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/InputScript.h"
#include "fight/Tackle.h"
#include "fighters/FighterStats.h"
#include "match/Ending.h"
#include "match/RoundPoints.h"
#include "match/RoundTimer.h"
#include "match/SpawnScript.h"
#include "match/StartScript.h"
#include "match/WinBoard.h"
#include "match/WinningByPoints.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/MMA_GameScene.h"

namespace app {

namespace {

// The ids must differ, because a block holds the strike finger and the block finger down at the
// same time.
constexpr int kStickFinger = 1;
constexpr int kStrikeFinger = 2;
constexpr int kBlockFinger = 3;

template <class T>
T* find(const char* object) {
    // Searches by name on each call and gives null when either the object or the component is
    // missing, so callers check the result. Lookups made every frame go through findCached and
    // componentOf instead.
    engine::GameObject* go = engine::GameObject::Find(object);
    return go ? go->getComponent<T>() : nullptr;
}

double now() { return engine::Engine::current().time(); }

// Shown and pressable (the special buttons turn grey and off while the fighter is busy).
bool usable(const engine::Handle<engine::Button>& handle) {
    engine::Button* b = handle.get();
    return b && b->isLive() && b->IsInteractable();
}

// A button whose click calls `method` of a `T` (with the argument `argument` when given).
template <class T>
bool calls(const engine::Button& b, const char* method, const char* argument = nullptr) {
    // A button is recognised by what its click does: the method name must match and the target
    // must really be a T, so a method of the same name on another class does not count. The
    // argument is compared as text.
    for (const engine::PersistentCall& call : b.onClick.persistentCalls())
        if (call.method == method && dynamic_cast<T*>(call.target.get()) &&
            (!argument || engine::UiQuery::argumentText(call.argument) == argument))
            return true;
    return false;
}

// Whether `go` is still what Find(name) looks for: a name, or "/Name" for a root object.
bool sameName(const engine::GameObject& go, std::string_view name) {
    // A leading slash accepts root objects only: "/Canvas" does not match a Canvas that has a
    // parent.
    if (!name.empty() && name.front() == '/') {
        if (go.transform()->parent()) return false;
        name.remove_prefix(1);
    }
    return go.name() == name;
}

// A total strength as the game keeps it, without trailing zeros ("812.5", "900").
std::string strength(float value) {
    char buffer[32];
    // The two fixed decimals keep the trimming below from eating digits of the whole number: 900
    // becomes "900.00", then "900.", then "900". Printed without decimals it would shrink to "9".
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

const char* AutoplayFightScene() { return scenes::MMA_GameSceneName(); }

bool PrepareAutoplayFight(uint32_t seed) {
    namespace S = engine::StoredSettings;
    // A stored hand-over is kept only when the mode and both names are there. If one of them is
    // missing, all three are written anew.
    if (engine::SaveFiles::Exists("Current_GameMode.txt?tag=Name") &&
        !S::GetString("Player1").empty() && !S::GetString("Player2").empty())
        return false;
    std::vector<std::string> roster;
    for (auto* stats : engine::Resources::LoadAll<fighters::FighterStats>("Fighters"))
        if (stats->QuickFight) roster.push_back(stats->Name);
    // Two different fighters are needed; with fewer, nothing is stored and the caller is told so.
    if (roster.size() < 2) return false;
    engine::RandomGenerator pick(seed);
    auto n = static_cast<int>(roster.size());
    // Draws two different indexes without retrying. The second draw has one value less and steps
    // over the first: with 4 fighters and a = 1, b is drawn from 0 to 2, and 1 and 2 become 2 and
    // 3, so 0, 2 and 3 are equally likely.
    int a = pick.Range(0, n);
    int b = pick.Range(0, n - 1);
    if (b >= a) ++b;
    engine::SaveFiles::Save("Current_GameMode.txt?tag=Name", std::string("QuickFight"));
    S::SetString("Player1", roster.at(static_cast<size_t>(a)));
    S::SetString("Player2", roster.at(static_cast<size_t>(b)));
    return true;
}

// The stream is borrowed and must outlive the fight. A null one only silences the lines; the
// bookkeeping behind them still runs.
void Autoplay::configure(std::ostream* out, uint32_t seed) {
    out_ = out;
    // The xor gives this generator a different seed from the one PrepareAutoplayFight uses, so the
    // player's choices do not repeat the draws that picked the fighters.
    rng_.SetSeed(seed ^ 0x9e3779b9u);
    skipAt_ = rng_.Range(5.5f, 8.5f);
}

engine::GameObject* Autoplay::findCached(engine::Handle<engine::GameObject>& slot,
                                         std::string_view name) {
    engine::GameObject* go = slot.get();
    // An object that is switched off or renamed is dropped like a destroyed one, because a fresh
    // search by name might now give another. A failed search stores null, so the next call
    // searches again.
    if (!go || !go->activeInHierarchy() || !sameName(*go, name)) {
        go = engine::GameObject::Find(name);
        slot = go;
    }
    return go;
}

template <class T>
T* Autoplay::componentOf(engine::GameObject* go, engine::Handle<T>& slot) {
    if (!go) return nullptr;
    T* c = slot.get();
    // Comparing the owner catches the case where findCached has moved on to another object while
    // the old component still exists.
    if (!c || c->gameObject() != go) {
        c = go->getComponent<T>();
        slot = c;
    }
    return c;
}

std::string Autoplay::clockText(const match::RoundTimer* timer) const {
    if (!timer || !timer->RoundTimerText) return "?";
    return timer->RoundTimerText->text();
}

Autoplay::Counts Autoplay::counts(bool computer) const {
    // These are totals for the whole fight, not for a round; printRound subtracts what it has
    // already reported. A missing fighter counts as zeros.
    auto* input = find<fight::InputScript>(computer ? "Player2" : "Player1");
    if (!input) return {};
    return {input->TotalPunchesStarted + input->TotalKicksStarted,
            input->TotalPunches + input->TotalKicks};
}

void Autoplay::printRound(int round, const char* how) {
    // Each figure is the growth since the last round line: 30 strikes thrown by the end of round 1
    // and 50 by the end of round 2 print as 30 and 20.
    Counts c1 = counts(false), c2 = counts(true);
    auto* points = find<match::WinningByPoints>("GameLogic");
    int p1 = points ? points->Player1Points : 0, p2 = points ? points->Player2Points : 0;
    if (out_)
        *out_ << "round " << round << ": " << how << " at " << lastClock_ << ", score "
              << (p1 - points1_) << "-" << (p2 - points2_) << ", strikes player "
              << (c1.thrown - reported1_.thrown) << " thrown " << (c1.landed - reported1_.landed)
              << " landed, computer " << (c2.thrown - reported2_.thrown) << " thrown "
              << (c2.landed - reported2_.landed) << " landed, tap contests "
              << (contests_ - contestsReported_) << ", ground phases "
              << (groundPhases_ - groundReported_) << "\n";
    // The new baselines are stored even when nothing is printed. The round and clock kept here
    // also go into the result line.
    contestsReported_ = contests_;
    groundReported_ = groundPhases_;
    endClock_ = lastClock_;
    points1_ = p1;
    points2_ = p2;
    reported1_ = c1;
    reported2_ = c2;
    roundsReported_ = round;
}

void Autoplay::Update() {
    if (finished_) return;
    engine::GameObject* logic = findCached(found_.gameLogic, "GameLogic");
    auto* start = componentOf(logic, found_.start);
    auto* timer = componentOf(logic, found_.timer);
    auto* ending = componentOf(logic, found_.ending);
    // Nothing is played or counted until all three components exist, which also delays the
    // one-time button search to that point.
    if (!start || !timer || !ending) return;

    // The clock as it stood at the end of the last frame (a round end resets it to 5:00).
    std::string clockNow = clockText(timer);
    // The destructor stores this frame's clock on every way out of Update. Until then lastClock_
    // holds the previous frame's text, which is what printRound needs.
    struct Restore {
        std::string& last;
        std::string now;
        ~Restore() { last = now; }
    } restore{lastClock_, clockNow};

    if (nextStep_ < steps_.size()) {
        // Taken as a copy, since clearing the list just below would destroy the element. One step
        // is played per frame, so the number of steps is the length of the gesture in frames.
        const Step step = steps_[nextStep_++];
        if (nextStep_ == steps_.size()) {
            steps_.clear();
            nextStep_ = 0;
        }
        auto& q = engine::Input::queue();
        switch (step.kind) {
            case Step::Wait:
                break;
            case Step::Move:
                q.touchMove(step.finger, step.x, step.y);
                break;
            case Step::Lift:
                q.touchUp(step.finger);
                break;
            // Both fingers go up in the same frame; two separate Lift steps would leave one finger
            // down alone for a frame.
            case Step::LiftBlock:
                q.touchUp(kStrikeFinger);
                q.touchUp(kBlockFinger);
                break;
        }
    }

    // Comes before the round lines so that a contest or ground phase starting in this frame is
    // included in them.
    countGrappling();
    bool between = match::StartScript::BetweenTheRoundBool;
    // Only the change into the break prints, not each frame of it. The counter is taken to stand
    // at the next round already: when it reads 2, the line is for round 1.
    if (between && !wasBetween_) printRound(timer->RoundsInt1 - 1, "ended");
    wasBetween_ = between;

    bool finish = ending->KO_Bool || ending->TKO_Bool || ending->WinnerBySubmission ||
                  ending->WinnerByDecissionBool;
    // Runs once per fight. The dropped steps may include the lift of a finger that is still down,
    // so all three fingers are lifted explicitly.
    if (finish && !endingSeen_) {
        endingSeen_ = true;
        steps_.clear();
        nextStep_ = 0;
        engine::Input::queue().touchUp(kStickFinger);
        engine::Input::queue().touchUp(kStrikeFinger);
        engine::Input::queue().touchUp(kBlockFinger);
        // A decision is reported as round 3 whatever the counter reads; a stoppage takes the
        // counter as it stands.
        if (ending->WinnerByDecissionBool)
            printRound(3, "ended");
        else
            printRound(timer->RoundsInt1, "stopped");
    }

    if (!endingSeen_) {
        if (!skipped_ && !start->SkipStartBool && engine::Time::time() >= skipAt_) {
            // Set before the button is looked up, so the intro is skipped with a single attempt
            // even if the button is not found.
            skipped_ = true;
            if (auto* skip = engine::UiQuery::findButton("SkipScript", "SkipIntro"))
                engine::UiQuery::clickWidget(*skip);
        }
        if (timer->isActiveAndEnabled()) playRound();
        return;
    }

    // "Canvas/WinBoard" while it is shown (it waits switched off until the ending shows it).
    engine::GameObject* canvas = findCached(found_.canvas, "/Canvas");
    engine::Transform* boardAt = canvas ? canvas->transform()->find("WinBoard") : nullptr;
    engine::GameObject* boardObject = boardAt ? boardAt->gameObject() : nullptr;
    // A board that is still switched off is treated as absent, so the three-second wait below
    // starts only once it is shown.
    if (boardObject && !boardObject->activeInHierarchy()) boardObject = nullptr;
    auto* board = componentOf(boardObject, found_.winBoard);
    if (!board) return;
    // A negative value means the board has not been seen yet. Seen first at 200.0 seconds, it is
    // read from 203.0 on.
    if (boardTime_ < 0) boardTime_ = engine::Time::time();
    if (engine::Time::time() - boardTime_ < 3.0f) return;

    Counts c1 = counts(false), c2 = counts(true);
    // The flags are tested in this order and the first one set names the result; a knockout is
    // what remains.
    const char* how = ending->WinnerByDecissionBool ? "decision"
                      : ending->WinnerBySubmission  ? "submission"
                      : ending->TKO_Bool            ? "technical knockout"
                                                    : "knockout";
    auto* spawn = find<match::SpawnScript>("GameLogic");
    auto* user = spawn ? spawn->Script_Prefab_Player1.raw() : nullptr;
    auto* cpu = spawn ? spawn->Script_Prefab_Player2.raw() : nullptr;
    std::string winner = ending->Player1WinsBool ? "player" : "computer";
    std::string name = ending->Player1WinsBool ? (user ? user->Name : "") : (cpu ? cpu->Name : "");
    std::string loser = ending->Player1WinsBool ? "computer" : "player";
    std::string loserName =
        ending->Player1WinsBool ? (cpu ? cpu->Name : "") : (user ? user->Name : "");
    auto* p1 = find<fight::InputScript>("Player1");
    auto* p2 = find<fight::InputScript>("Player2");
    auto side = [](const char* who, const Counts& c, const fight::InputScript* input) {
        return std::string(who) + " strikes " + std::to_string(c.thrown) + " thrown " +
               std::to_string(c.landed) + " landed (punches " +
               std::to_string(input ? input->TotalPunches : 0) + ", kicks " +
               std::to_string(input ? input->TotalKicks : 0) + ")";
    };
    // The board's texts as the player sees them; a hidden one reads "none".
    auto shown = [](const engine::Handle<engine::Text>& text) {
        engine::Text* t = text.get();
        if (!t || !t->gameObject()->activeInHierarchy()) return std::string("none");
        return "\"" + t->text() + "\"";
    };
    if (out_)
        *out_ << "result: " << winner << " (" << name << ") wins by " << how << " in round "
              << roundsReported_ << " at " << endClock_ << " over " << loser << " (" << loserName
              << "), " << side("player", c1, p1) << ", " << side("computer", c2, p2)
              << ", total strength player " << strength(spawn ? spawn->TotalStrengthP1 : 0)
              << " computer " << strength(spawn ? spawn->TotalStrengthP2 : 0) << ", board verdict "
              << shown(board->VictoryLooseText) << " prize " << shown(board->TotalGoldText)
              << " silver " << shown(board->TotalPointsText) << ", silver paid "
              << static_cast<int>(board->TotalPointsF) << "\n";
    // From here on Update returns at once, so the result is printed once. The winner is known only
    // from this point, so playerWon() has no meaning before finished() is true.
    finished_ = true;
    won_ = ending->Player1WinsBool;
    if (quitWhenDone_) engine::Engine::current().requestQuit();
}

void Autoplay::handOver() {
    // The fingers go up first so that the script does not start with a touch still held. finished_
    // then turns true without a result line, and won_ keeps the value it had.
    releaseFingers();
    finished_ = true;
    quitWhenDone_ = false;
    setEnabled(false);
}

void Autoplay::findButtons() {
    if (buttons_.found) return;
    // Set before the search, so there is exactly one, whatever it finds; buttons created later are
    // not picked up.
    buttons_.found = true;
    buttons_.computer = find<fight::AICombat>("Player2");
    for (engine::GameObject* go : engine::Engine::current().allObjects(true))
        for (engine::Button* b : go->getComponents<engine::Button>()) {
            engine::Handle<engine::Button> h(b);
            if (calls<fight::CornerMiniGame>(*b, "ButtonPushEnergy")) buttons_.tap = h;
            if (calls<fight::Tackle>(*b, "RegularAttacks")) buttons_.groundPunch.push_back(h);
            // A button whose click makes several of these calls is added once for each, which
            // makes it that much likelier to be drawn.
            for (const char* m : {"ElbowGround", "HammerSlamGroundF", "RandomSubmission"})
                if (calls<fight::Tackle>(*b, m)) buttons_.groundSpecials.push_back(h);
            for (const char* arg : {"1", "2", "3"})
                if (calls<fight::Tackle>(*b, "Submission2", arg))
                    buttons_.groundSpecials.push_back(h);
            for (const char* m : {"SuperBtn1", "SuperBtn2", "SuperBtn3"})
                if (calls<fight::InputScript>(*b, m)) buttons_.specials.push_back(h);
            // The random takedown offer among the attack buttons.
            if (calls<fight::Controller>(*b, "GroundTakeDowns")) buttons_.specials.push_back(h);
        }
}

void Autoplay::releaseFingers() {
    steps_.clear();
    nextStep_ = 0;
    auto& q = engine::Input::queue();
    q.touchUp(kStickFinger);
    q.touchUp(kStrikeFinger);
    q.touchUp(kBlockFinger);
}

void Autoplay::countGrappling() {
    findButtons();
    bool bar = usable(buttons_.tap);
    // Counts changes from unusable to usable, so a bar shown for 200 frames is one contest. If the
    // button turns off and on again, that counts as another.
    if (bar && !barWas_) ++contests_;
    barWas_ = bar;
    fight::AICombat* ai = buttons_.computer.get();
    bool ground = ai && ai->GroundBool2;
    if (ground && !groundWas_) ++groundPhases_;
    groundWas_ = ground;
}

void Autoplay::playRound() {
    findButtons();
    // The tap bar goes before the ground buttons, and both go before ordinary actions. While
    // either is in charge, waitFrames_ stands still.
    if (playTapBar() || playGround()) return;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // The pause runs while the last gesture is still playing, and it may be the shorter one: a
    // 25-step gesture outlasts a pause of 15 frames. A new gesture must not start among the old
    // steps.
    if (nextStep_ < steps_.size()) return;
    // A shown special button (a super strike or a grapple offer) is often taken at once.
    if (!(rng_.value() < 0.5f && pressSpecial())) queueAction();
    waitFrames_ = rng_.Range(15, 60);
}

// While the tap bar is shown the thumbs leave everything else and tap its button at a pace
// drawn per contest: fast enough to win most easy contests, not always the hard ones.
bool Autoplay::playTapBar() {
    bool shown = usable(buttons_.tap);
    if (!shown) {
        tapping_ = false;
        return false;
    }
    if (!tapping_) {
        tapping_ = true;
        // Done only on the first frame of a contest; the half-played gesture is given up.
        releaseFingers();
        tapRate_ = rng_.Range(1.5f, 8.0f);
        nextTap_ = now() + rng_.Range(0.15f, 0.5f);  // noticing the bar
    }
    if (now() >= nextTap_) {
        engine::UiQuery::clickWidget(*buttons_.tap.get());
        // The gap varies by 30 percent around the drawn pace: at 4 taps per second it lies between
        // 0.175 and 0.325 seconds. At most one tap is made per frame.
        nextTap_ = now() + rng_.Range(0.7f, 1.3f) / tapRate_;
    }
    // True even in frames without a tap, so that nothing else is played while the bar is up.
    return true;
}

// On the ground: the punch now and then, a shown ground special (elbow, hammer fist,
// submission on top; a reversal from the bottom) more often than not.
bool Autoplay::playGround() {
    // The lists are members only to reuse their memory. Their raw pointers are meant for the
    // current call and are gathered again before each use.
    std::vector<engine::Button*>& punch = shownPunch_;
    std::vector<engine::Button*>& specials = shownSpecials_;
    punch.clear();
    specials.clear();
    for (const auto& h : buttons_.groundPunch)
        if (usable(h)) punch.push_back(h.get());
    for (const auto& h : buttons_.groundSpecials)
        if (usable(h)) specials.push_back(h.get());
    if (punch.empty() && specials.empty()) {
        grounded_ = false;
        return false;
    }
    if (!grounded_) {
        grounded_ = true;
        releaseFingers();
        nextGroundPress_ = now() + rng_.Range(0.3f, 0.8f);
    }
    if (now() < nextGroundPress_) return true;
    // The random draw happens only when both kinds are shown; with one kind there is nothing to
    // choose.
    bool special = !specials.empty() && (punch.empty() || rng_.value() < 0.6f);
    const auto& from = special ? specials : punch;
    engine::UiQuery::clickWidget(
        *from.at(static_cast<size_t>(rng_.Range(0, static_cast<int>(from.size())))));
    nextGroundPress_ = now() + rng_.Range(0.35f, 1.1f);
    return true;
}

bool Autoplay::pressSpecial() {
    std::vector<engine::Button*>& shown = shownSpecials_;
    shown.clear();
    for (const auto& h : buttons_.specials)
        if (usable(h)) shown.push_back(h.get());
    // False lets playRound fall back to an ordinary gesture in the same frame.
    if (shown.empty()) return false;
    engine::UiQuery::clickWidget(
        *shown.at(static_cast<size_t>(rng_.Range(0, static_cast<int>(shown.size())))));
    return true;
}

void Autoplay::queue(Step step) { steps_.push_back(step); }

void Autoplay::queueAction() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    auto& q = engine::Input::queue();
    // Of ten values, three give a stick step, five a strike and two a block. The touch goes down
    // at once and the queued steps follow from the next frame; each branch must end with a lift,
    // or the finger stays down.
    int kind = rng_.Range(0, 10);
    if (kind < 3) {
        // A step: the thumb on the stick, pushed one way for a moment.
        float cx = w * 0.15f, cy = h * 0.22f;
        float dx = rng_.Range(-1.0f, 1.0f) * w * 0.08f, dy = rng_.Range(-1.0f, 1.0f) * h * 0.1f;
        q.touchDown(kStickFinger, cx, cy);
        int hold = rng_.Range(8, 30);
        // The thumb travels in four equal moves instead of one jump, then rests at the end point
        // for the hold.
        for (int i = 1; i <= 4; ++i) {
            float t = static_cast<float>(i) / 4.0f;
            queue({Step::Move, kStickFinger, cx + dx * t, cy + dy * t});
        }
        for (int i = 0; i < hold; ++i) queue({Step::Wait});
        queue({Step::Lift, kStickFinger});
    } else if (kind < 8) {
        // A swipe or a tap on the right half: uppercut (up), hook (right), body (down), jab.
        float x = w * rng_.Range(0.6f, 0.8f), y = h * rng_.Range(0.4f, 0.6f);
        // The fourth value leaves the end point at the start, so no moves are queued and the lift
        // in the next frame makes it a tap.
        int dir = rng_.Range(0, 4);
        float ex = x, ey = y;
        if (dir == 0) ey += h * 0.25f;
        if (dir == 1) ex += w * 0.15f;
        if (dir == 2) ey -= h * 0.25f;
        q.touchDown(kStrikeFinger, x, y);
        if (dir < 3)
            for (int i = 1; i <= 4; ++i) {
                // With a width of 1000 and x = 700, a swipe to the right ends at 850 and passes
                // 737.5, 775 and 812.5 on the way.
                float t = static_cast<float>(i) / 4.0f;
                queue({Step::Move, kStrikeFinger, x + (ex - x) * t, y + (ey - y) * t});
            }
        queue({Step::Lift, kStrikeFinger});
    } else {
        // A block: two fingers held on the right half.
        float x = w * 0.7f, y = h * 0.5f;
        q.touchDown(kStrikeFinger, x, y);
        q.touchDown(kBlockFinger, x + w * 0.1f, y);
        int hold = rng_.Range(20, 50);
        // Empty steps keep both fingers down, one frame each, until the shared lift.
        for (int i = 0; i < hold; ++i) queue({Step::Wait});
        queue({Step::LiftBlock});
    }
}

}  // namespace app
