/*
 * Takes the session through the tutorial in two parts. TutorialRoad watches scene names from
 * outside: it clicks its way in from the main menu, creates the player when the tutorial scene
 * appears, and reports the end when the menu or the customization screen follows. TutorialPlayer
 * is a component whose Update looks up the lesson script, prints progress, finishes any touch in
 * progress, answers panels, and then performs an action for the current lesson. Stick pushes,
 * swipes and blocks go through the input queue, while buttons are clicked directly. The counters
 * step_, moves_ and wait_ spread an action over several frames.
 */
#include "app/TutorialRoad.h"

#include <optional>
#include <ostream>
#include <string_view>

#include "match/TutorialScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"
#include "scenes/Tutorial.h"

namespace app {

namespace {

using Lesson = match::TutorialScript::Lesson;

// The ids must differ, because a block holds the stick finger and the block finger down at the
// same time.
constexpr int kStickFinger = 1;
constexpr int kStrikeFinger = 2;
constexpr int kBlockFinger = 3;
// Frames a panel is read before its button is pressed.
constexpr int kReadFrames = 45;
// Frames between two presses of the tap bar (about eight taps a second).
constexpr int kTapFrames = 7;

// The buttons of the panels and hints, each found by the lesson method it calls.
constexpr const char* kPanelButtons[] = {
    "Session_Movment_1",         "Session_Movment_3",
    "Start_Punching_Event",      "Start_Super_Moves",
    "Start_Blocking_Event",      "Start_Clinch_Event",
    "ContinueWithClinch",        "Start_Clinch_Event_Activ",
    "Start_Ground_Tackle_Event", "ContinueWithGround",
    "ContinueWithGround_Punches", "Continue_Ground_After_Tackle",
    "Continue_WithSubmissions",  "StartGroundBottom_Event",
    "Continue_Bottom_Ground",    "Continue_Ground_Bootm_Clinch",
    "Start_Rage_Event",          "Start_Critical",
    "Start_Coins",               "END_TUTORIAL",
    "LoadLevel",
};

// Used for the printed lines; a value without a lesson name of its own gives "?".
const char* lessonName(Lesson l) {
    switch (l) {
        case Lesson::SmallSteps: return "small steps";
        case Lesson::BigSteps: return "big steps";
        case Lesson::Punches: return "punches";
        case Lesson::SuperMoves: return "super moves";
        case Lesson::Blocking: return "blocking";
        case Lesson::Clinch: return "clinch";
        case Lesson::KneeClinch: return "knee clinch";
        case Lesson::GroundTop: return "takedown and ground top";
        case Lesson::GroundBottom: return "ground bottom";
        case Lesson::Rage: return "rage";
        case Lesson::Critical: return "critical";
        default: return "?";
    }
}

match::TutorialScript* lessons() {
    engine::GameObject* go = engine::GameObject::Find("Tutorial");
    return go ? go->getComponent<match::TutorialScript>() : nullptr;
}

// Turns a hidden or disabled button into null, so callers have a single null check for both
// "missing" and "can't be pressed now".
engine::Button* usable(engine::Button* b) {
    return b && b->isLive() && b->IsInteractable() ? b : nullptr;
}

engine::Button* button(const char* cls, const char* method,
                       std::optional<std::string_view> arg = std::nullopt) {
    return usable(engine::UiQuery::findButton(cls, method, arg));
}

void click(engine::Button* b) {
    if (b) engine::UiQuery::clickWidget(*b);
}

float width() { return static_cast<float>(engine::Screen::width()); }
float height() { return static_cast<float>(engine::Screen::height()); }

}  // namespace

// The generator runs on a fixed seed until this is called. Equal seeds give equal draws, which
// keeps a run repeatable. With a null stream the player still plays but prints nothing.
void TutorialPlayer::configure(std::ostream* out, uint32_t seed) {
    out_ = out;
    rng_.SetSeed(seed ^ 0x51ed2701u);
}

// dx and dy are in stick radii, so 1 is a full push. This puts the finger down at the centre and
// stores the target; Update then moves it out and lifts it. hold includes the four travel frames:
// with 20, the thumb arrives on the 4th frame and is lifted on the 20th. It must be at least 4, or
// moves would be queued after the lift. Without a stick nothing is changed, and the lesson tries
// again next frame.
void TutorialPlayer::stickPush(float dx, float dy, int hold) {
    auto& q = engine::Input::queue();
    engine::VirtualJoystick* stick = engine::VirtualJoystick::Get("Movement");
    if (!stick) return;
    engine::Vector2 c = stick->area().center();
    q.touchDown(kStickFinger, c.x, c.y);
    centreX_ = c.x;
    centreY_ = c.y;
    pushX_ = c.x + dx * stick->radius();
    pushY_ = c.y + dy * stick->radius();
    moves_ = 4;
    step_ = hold;
}

// The whole touch is queued in one frame. With (0, 0) the finger ends where it began, which makes
// a tap. On a screen 1000 wide, a start at x = 700 with dx = 1 ends at 850. The random start stays
// right of the middle, between 62% and 78% of the width.
void TutorialPlayer::swipe(float dx, float dy) {
    auto& q = engine::Input::queue();
    float x = width() * rng_.Range(0.62f, 0.78f), y = height() * rng_.Range(0.42f, 0.58f);
    q.touchDown(kStrikeFinger, x, y);
    q.touchMove(kStrikeFinger, x + dx * width() * 0.15f, y + dy * height() * 0.25f);
    q.touchUp(kStrikeFinger);
}

// Holds the stick at its centre, without a push, together with a second finger on the right half.
// step_ makes Update lift both after hold frames.
void TutorialPlayer::block(int hold) {
    auto& q = engine::Input::queue();
    if (engine::VirtualJoystick* stick = engine::VirtualJoystick::Get("Movement")) {
        engine::Vector2 c = stick->area().center();
        q.touchDown(kStickFinger, c.x, c.y);
    }
    q.touchDown(kBlockFinger, width() * 0.75f, height() * 0.5f);
    step_ = hold;
}

// Returns true for as long as the bar can be tapped, also on the frames between two taps, so that
// callers hold back their other actions. A time scale of zero counts as no bar.
bool TutorialPlayer::tapBar() {
    engine::Button* tap = button("CornerMiniGame", "ButtonPushEnergy");
    if (!tap || engine::Time::timeScale() == 0) return false;
    if (frames_ % kTapFrames == 0) click(tap);
    return true;
}

// The same step may be wired to a method of one of three classes, so they are tried in turn and
// the first usable button is clicked. False means that none was there, which lets playLesson fall
// back to another move.
bool TutorialPlayer::press(const char* method) {
    engine::Button* b = button("TutorialScript", method);
    if (!b) b = button("Tackle", method);
    if (!b) b = button("InputScript", method);
    if (!b) return false;
    click(b);
    return true;
}

// What the road prints when the player leaves a panel that closes no lesson.
const char* panelLine(std::string_view method) {
    // The line names the panel being left, so it need not resemble the method its button calls.
    if (method == "Start_Coins") return "panel: boost";
    if (method == "END_TUTORIAL") return "panel: coins";
    if (method == "LoadLevel") return "panel: end";
    return nullptr;
}

// A panel or a hint on the screen is read, then its button pressed.
bool TutorialPlayer::pressPanel() {
    // True means that a panel is on show, whether or not it was pressed on this frame. Update then
    // skips the lesson's action, so the player doesn't strike while reading.
    engine::Button* found = nullptr;
    const char* line = nullptr;
    // The first usable button in list order wins, so the order of kPanelButtons decides when two
    // are on show.
    for (const char* method : kPanelButtons)
        if ((found = button("TutorialScript", method))) {
            line = panelLine(method);
            break;
        }
    // The welcome button is found by its place in the object tree, since the search by method
    // found nothing.
    if (!found)
        if (engine::GameObject* welcome = engine::GameObject::Find("TutorialCanvas/Welcome_Border"))
            if (engine::Transform* b = welcome->transform()->find("Button"))
                if ((found = usable(b->gameObject()->getComponent<engine::Button>())))
                    line = "panel: welcome";
    if (!found) {
        look_ = 0;
        return false;
    }
    // The press comes on the 45th frame in a row with a button on show. The counter then restarts,
    // so a panel that follows at once gets its own reading time.
    if (++look_ < kReadFrames) return true;
    look_ = 0;
    if (line && out_) *out_ << line << "\n";
    click(found);
    wait_ = 10;
    return true;
}

// The order matters: progress is printed first, then a touch in progress is carried on, then
// panels are answered, and a new action starts last, when nothing else claims the frame.
void TutorialPlayer::Update() {
    ++frames_;
    match::TutorialScript* t = lessons();
    if (!t) return;
    // The reward, as the silver counter shows it.
    int silver = engine::StoredSettings::GetInt("Silver");
    // silver_ starts at 0, so on the first frame the whole balance would look like a reward. Later
    // a rise from 100 to 350 prints 250.
    if (frames_ > 1 && silver != silver_ && out_)
        *out_ << "reward: " << silver - silver_ << " silver\n";
    silver_ = silver;
    int lesson = static_cast<int>(t->lesson());
    if (lesson != lastLesson_) {
        // A change of lesson means that the previous one is done. Zero, the starting value, and
        // Ending get no line.
        if (lastLesson_ != 0 && lastLesson_ != static_cast<int>(Lesson::Ending) && out_)
            *out_ << "lesson done: " << lessonName(static_cast<Lesson>(lastLesson_)) << "\n";
        lastLesson_ = lesson;
        lessonFrames_ = 0;
        underneath_ = false;
    }
    ++lessonFrames_;
    // The thumb travels out over a few frames, holds, and lets go.
    if (moves_ > 0) {
        // moves_ runs from 4 down to 1, so k goes 1/4, 2/4, 3/4, 1 and the last move lands exactly
        // on the target.
        float k = static_cast<float>(5 - moves_) / 4.0f;
        engine::Input::queue().touchMove(kStickFinger, centreX_ + (pushX_ - centreX_) * k,
                                         centreY_ + (pushY_ - centreY_) * k);
        --moves_;
    }
    // A held stick or block ends after its frames.
    if (step_ > 0 && --step_ == 0) {
        auto& q = engine::Input::queue();
        q.touchUp(kStickFinger);
        q.touchUp(kBlockFinger);
        wait_ = 30;
    }
    if (step_ > 0) return;
    // Checked before pressPanel, which may press the hint away. Once set, the flag stays until the
    // lesson changes.
    if (lesson == static_cast<int>(Lesson::GroundBottom) && t->Ground_Bottom_Hints &&
        t->Ground_Bottom_Hints->activeInHierarchy())
        underneath_ = true;
    if (pressPanel()) return;
    // Not reached while a panel is on show, so the pause left over from an action resumes after
    // the panel.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    playLesson(lesson);
}

// The script's own flags tell which move is still owed, so a move that didn't register is simply
// repeated. Update has already checked that the script exists.
void TutorialPlayer::playLesson(int lesson) {
    match::TutorialScript* t = lessons();
    switch (static_cast<Lesson>(lesson)) {
        case Lesson::SmallSteps:
        case Lesson::BigSteps: {
            bool big = lesson == static_cast<int>(Lesson::BigSteps);
            // The two step lessons differ in the flags they read, not in the pushes. Forward, back
            // and left are tried in that order, and right is what remains once those three are
            // set.
            bool f = big ? t->ForwardBool_BIG : t->ForwardBool;
            bool b = big ? t->BackwardBool_BIG : t->BackwardBool;
            bool l = big ? t->LEftBool_BIG : t->LEftBool;
            // The stick's x runs along the fighters' line, its y sideways (left up).
            if (!f)
                stickPush(1, 0, 20);
            else if (!b)
                stickPush(-1, 0, 20);
            else if (!l)
                stickPush(0, 1, 20);
            else
                stickPush(0, -1, 20);
            break;
        }
        case Lesson::Punches:
            // A tap until the jab is registered, a sideways swipe until the hook is, then a swipe
            // along positive y until the uppercut is, and after that the opposite way.
            if (!t->Jab_Bool)
                swipe(0, 0);
            else if (!t->Hook_Bool)
                swipe(1, 0);
            else if (!t->UpperCut_Bool)
                swipe(0, 1);
            else
                swipe(0, -1);
            wait_ = 40;
            break;
        case Lesson::SuperMoves:
            press(t->Super_Punch_Bool ? "PressedSuperKick1" : "PressedSuperPunch");
            wait_ = 90;
            break;
        case Lesson::Blocking:
            // 150 frames of holding, then the 30 frames that Update adds after the lift.
            block(150);
            break;
        case Lesson::Clinch:
        case Lesson::KneeClinch:
            // While the bar can be tapped, the button isn't tried; the pause is set only after a
            // real press.
            if (!tapBar() && press("SuperBtn1")) wait_ = 30;
            break;
        case Lesson::GroundTop:
            if (tapBar()) break;
            if (press("SuperBtn1")) {
                wait_ = 30;
                break;
            }
            // On top: punch until the meter gives the ground specials, then use them.
            if (!press("PressedHammer") && !press("PressedElbow") && !press("PressedSubmission"))
                press("RegularAttacks");
            wait_ = 40;
            break;
        case Lesson::GroundBottom:
            // The computer's takedown is let through: the lesson is the fight from below. The
            // bar is tapped only once the bottom hint has shown the player lying underneath.
            if (!underneath_) break;
            if (tapBar()) break;
            if (!press("Submission2")) press("RegularAttacks");
            wait_ = 40;
            break;
        case Lesson::Rage:
        case Lesson::Critical:
            // Half the strikes are taps and half sideways swipes, with an uneven pause between
            // them. Both draws come from the seeded generator.
            swipe(rng_.value() < 0.5f ? 0.0f : 1.0f, 0);
            wait_ = rng_.Range(25, 45);
            break;
        default:
            break;
    }
}

// Returns true when the run should end, and the session then asks the engine to quit. entered_
// survives scene changes, while the two menu flags are cleared with them.
bool TutorialRoad::afterFrame(engine::Engine&, const std::string& scene,
                              long long framesInScene) {
    if (scene != scene_) {
        scene_ = scene;
        clicked_ = false;
        opened_ = false;
    }
    if (scene == "MainMenu") {
        if (entered_) return true;  // back on the menu: the road is over
        // The tutorial button opens the choice; the first choice is the whole tutorial.
        if (!opened_ && framesInScene >= 90) {
            if (engine::GameObject::Find("Canvas/Menu/TutorialBtn")) {
                engine::UiQuery::clickObject("Canvas/Menu/TutorialBtn");
                opened_ = true;
            }
        } else if (opened_ && !clicked_ && framesInScene >= 150) {
            // The choice is pressed at frame 150 at the earliest, 60 frames after the menu button
            // can first be clicked, so it has time to appear. If it isn't found, clicked_ stays
            // false and the search is repeated.
            if (engine::Button* b =
                    engine::UiQuery::findButton("Tutorial_Selection", "TutorialSelection", "0")) {
                engine::UiQuery::clickWidget(*b);
                clicked_ = true;
            }
        }
    } else if (scene == scenes::TutorialSceneName()) {
        // Creates the player once; entered_ also tells the menu branch that a later return means
        // the end.
        if (!entered_) {
            entered_ = true;
            auto* player = engine::GameObject::Create("TutorialPlayer")
                               ->addComponent<TutorialPlayer>();
            player->configure(&out_, seed_);
        }
    } else if (entered_ && scene == "Customization") {
        // Leaving the tutorial for this scene ends the road too, but not before the tutorial has
        // been entered.
        return true;
    }
    return false;
}

}  // namespace app
