/*
 * Runs the gym road as a queue of small step functions, built anew for each scene. afterFrame
 * notices a new scene, has stepsFor fill the queue, and calls the current step once its wait is
 * over. A step that returns true moves the queue on; one that returns false is called again on the
 * next frame. Most steps print what the screen shows and then click, so the effect of a click is
 * printed by the step after it. Between scenes the road remembers its place by the number of main
 * menu visits.
 */
#include "app/GymAutoplay.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

#include "economy/Abillity_Script.h"
#include "economy/GroundMoves.h"
#include "economy/Moves_Custom.h"
#include "economy/Show_Club_Fighters.h"
#include "fighters/FighterStats.h"
#include "fighters/Fighting_Styles.h"
#include "platform/base/Text.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {

constexpr long long kLook = 90;  // frames a screen is looked at before the first click
constexpr long long kPause = 30;  // frames between two clicks

std::string textOf(const engine::Handle<engine::Text>& t) { return t ? t->text() : std::string(); }
int stored(const char* key) { return engine::StoredSettings::GetInt(key); }

// Looks the screen up afresh on each call, so steps that live across many frames keep no component
// pointer that could go stale. Gives null when the object or the component is not there.
template <class T>
T* screenOf(const char* object) {
    engine::GameObject* go = engine::GameObject::Find(object);
    return go ? go->getComponent<T>() : nullptr;
}

}  // namespace

bool GymAutoplay::click(const char* cls, const char* method, const char* argument) {
    // A null argument must stay an empty optional, because building a string_view from a null
    // pointer is undefined.
    std::optional<std::string_view> arg;
    if (argument) arg = argument;
    engine::Button* b = engine::UiQuery::findButton(cls, method, arg);
    // The steps ignore this result and go on, so a missing button costs a printed line and does
    // not hold up the queue.
    if (!b) {
        out_ << "gym: no button " << cls << "." << method << std::endl;
        return false;
    }
    engine::UiQuery::clickWidget(*b);
    return true;
}

void GymAutoplay::afterFrame(engine::Engine& engine, const std::string& scene,
                             long long sceneFrames) {
    // The frame test catches the same scene being loaded again, which the name alone would not
    // show.
    if (sceneFrames == 1 || scene != scene_) {
        scene_ = scene;
        // Must come before stepsFor, which reads the count to choose the next screen.
        if (scene == "MainMenu") ++visits_;
        steps_ = stepsFor(scene, engine);
        step_ = 0;
        // Counted in frames of the current scene, so it has to be set again whenever that count
        // restarts.
        waitUntil_ = kLook;
    }
    if (sceneFrames < waitUntil_ || step_ >= steps_.size()) return;
    // A click lands with the next frame's input, so each step waits a little after the last.
    if (steps_.at(step_)()) {
        ++step_;
        // A step that finishes on frame 120 with a pause of 30 lets the next one run on frame 150.
        waitUntil_ = sceneFrames + pause_;
        // Back to the usual pause, so a longer one set by a step counts once.
        pause_ = kPause;
    }
}

// Only builds the queue; the steps run later, from afterFrame. They outlive this call, so the
// lookup lambdas are captured by value, and `engine`, captured by reference, must live as long as
// the queue. A scene not named here gets an empty queue, and afterFrame then does nothing on it.
std::vector<GymAutoplay::Step> GymAutoplay::stepsFor(const std::string& scene,
                                                    engine::Engine& engine) {
    std::vector<Step> s;
    if (scene == "MainMenu") {
        // Visit 1 goes to Training, visit 2 to Moves and later ones to Club. The pointer is to a
        // string literal, so the step can keep a copy of it.
        const char* next = visits_ == 1 ? "Training" : visits_ == 2 ? "Moves" : "Club";
        s.push_back([this, next] {
            out_ << "gym: main menu -> " << next << std::endl;
            click("LoadLevel", "LoadLevelFunc", next);
            return true;
        });
    } else if (scene == "Training") {
        auto screen = [] { return screenOf<economy::Abillity_Script>("TrainingScreen"); };
        auto fighter = [screen] {
            auto* sc = screen();
            return sc ? sc->Script_Prefab_Player1.get() : nullptr;
        };
        s.push_back([this, screen, fighter] {
            fighters::FighterStats* f = fighter();
            if (!f) {
                out_ << "gym: no fighter on the training screen" << std::endl;
                // Clearing the queue destroys the running step and its captures, so the printing
                // comes first and nothing captured may be used afterwards. The false result keeps
                // afterFrame from moving on in the emptied queue.
                steps_.clear();
                return false;
            }
            out_ << "gym: training screen shows " << f->Name << ": health "
                 << textOf(screen()->Player1Health) << ", ability points "
                 << stored("AbillityPoints") << ", tickets " << stored("TrainingTickets")
                 << std::endl;
            click("Send_Training", "Add_training_P", nullptr);  // the health button comes first
            return true;
        });
        s.push_back([this, screen, &engine] {
            out_ << "gym: upgraded health to " << textOf(screen()->Player1Health)
                 << ", ability points " << stored("AbillityPoints") << std::endl;
            if (stored("TrainingTickets") <= 0) {
                // Without a ticket the training never starts, so the road would wait for ever.
                out_ << "gym: no training tickets (the gym's supplies come with --dev)"
                     << std::endl;
                // Has to come before the clear, since the engine reference is one of the captures
                // that go with the step.
                engine.requestQuit();
                steps_.clear();  // last: this step is one of them
                return false;
            }
            click("TrainingPoints", "StartTraining", nullptr);
            return true;
        });
        // A step of its own, so that the tickets are read after the StartTraining click has had
        // time to land.
        s.push_back([this] {
            out_ << "gym: training started, tickets " << stored("TrainingTickets") << std::endl;
            return true;
        });
        s.push_back([this] {
            engine::GameObject* collect =
                engine::GameObject::Find("Canvas/TrainingBorder/CollectButton");
            // This is the wait for the training to finish: the step is tried on each frame until
            // the collect button is active.
            if (!collect || !collect->activeInHierarchy()) return false;
            auto gain = [](const char* n) {
                auto* go = engine::GameObject::Find(std::string("Canvas/TrainingBorder/") + n);
                auto* t = go ? go->getComponent<engine::Text>() : nullptr;
                return t ? t->text() : std::string();
            };
            out_ << "gym: training gains power " << gain("PowerGain") << ", health "
                 << gain("HealthGain") << ", stamina " << gain("StaminaGain") << ", speed "
                 << gain("SpeedGain") << ", defence " << gain("DefenceGain") << std::endl;
            click("TrainingPoints", "EndTraining", nullptr);
            // afterFrame reads this as soon as the step returns true, so it delays the step that
            // prints the collected values.
            pause_ = 150;  // the five adding steps take 1.9 s
            return true;
        });
        s.push_back([this, fighter] {
            fighters::FighterStats* f = fighter();
            out_ << "gym: collected: health " << engine::FormatNumber(f->Health, 1) << ", power "
                 << engine::FormatNumber(f->Power, 1) << ", stamina "
                 << engine::FormatNumber(f->Stamina, 1) << ", speed "
                 << engine::FormatNumber(f->Speed, 1) << ", defence "
                 << engine::FormatNumber(f->Defense, 1) << std::endl;
            // The menu scene this loads is counted as the next visit, which is what leads on to
            // the moves screen.
            click("LoadLevel", "LoadLevelFunc", "MainMenu");
            return true;
        });
    } else if (scene == "Moves") {
        auto screen = [] { return screenOf<economy::Moves_Custom>("MovesScreen"); };
        // Both components sit on the same object, and each has its own move name, level, damage
        // and price.
        auto ground = [] { return screenOf<economy::GroundMoves>("MovesScreen"); };
        s.push_back([this, screen] {
            auto* sc = screen();
            fighters::FighterStats* f = sc ? sc->Script_Prefab_Player1.get() : nullptr;
            if (!f) {
                out_ << "gym: no fighter on the moves screen" << std::endl;
                steps_.clear();
                return false;
            }
            out_ << "gym: moves screen shows " << f->Name << " (" << textOf(sc->Player1Style)
                 << "), gold " << stored("Gold") << ", silver " << stored("Silver") << std::endl;
            click("Moves_Custom", "Move_StandUp_Btn_Pressed", "0");
            return true;
        });
        s.push_back([this, screen] {
            auto* sc = screen();
            out_ << "gym: move " << textOf(sc->Move_Name_Text) << ": level "
                 << sc->load_Level_Move_Int << ", damage " << textOf(sc->Base_Damage_Text)
                 << ", price " << textOf(sc->GoldPrice_Move) << std::endl;
            click("Moves_Custom", "UpgradeMove", nullptr);
            return true;
        });
        s.push_back([this, screen] {
            auto* sc = screen();
            out_ << "gym: upgraded " << textOf(sc->Move_Name_Text) << ": damage "
                 << textOf(sc->Base_Damage_Text) << ", next price " << textOf(sc->GoldPrice_Move)
                 << ", gold " << stored("Gold") << std::endl;
            click("Moves_Custom", "ActivateGround", nullptr);
            return true;
        });
        // Kept apart from the ActivateGround click so that the switch can land before a ground
        // move is chosen.
        s.push_back([this] {
            click("GroundMoves", "Move_StandUp_Btn_Pressed", "0");
            return true;
        });
        s.push_back([this, ground] {
            auto* g = ground();
            out_ << "gym: ground move " << textOf(g->Move_Name_Text) << ": level "
                 << g->load_Level_Move_Int << ", damage " << textOf(g->Base_Damage_Text)
                 << ", price " << textOf(g->GoldPrice_Move) << std::endl;
            // The upgrade button is bound to Moves_Custom for ground moves too, although the
            // figures printed here come from GroundMoves.
            click("Moves_Custom", "UpgradeMove", nullptr);
            return true;
        });
        s.push_back([this, ground] {
            auto* g = ground();
            out_ << "gym: upgraded " << textOf(g->Move_Name_Text) << ": damage "
                 << textOf(g->Base_Damage_Text) << ", next price " << textOf(g->GoldPrice_Move)
                 << ", gold " << stored("Gold") << std::endl;
            click("Moves_Custom", "ActivateStandup", nullptr);
            return true;
        });
        // Style swipes until a coach not yet hired is on show (at most once round the list).
        auto swipes = std::make_shared<int>(0);
        // The count is shared through a pointer because the lambda cannot change its own copies,
        // and it has to survive from one call to the next.
        s.push_back([this, screen, swipes] {
            auto* sc = screen();
            fighters::Fighting_Styles* st = sc->StyleAt(sc->StyleCounterInt);
            // Ends on a locked style or after 12 swipes: the thirteenth call finds the count at 12
            // and returns true without swiping. A null style is swiped past.
            if ((st && !st->Unlocked) || *swipes >= 12) return true;
            ++*swipes;
            click("Moves_Custom", "SwipeStyleR", nullptr);
            // False keeps this step current, and as afterFrame sets a new wait only on true, the
            // next swipe follows on the very next frame.
            return false;
        });
        s.push_back([this, screen] {
            auto* sc = screen();
            fighters::Fighting_Styles* st = sc->StyleAt(sc->StyleCounterInt);
            // Checked again because the swiping may have ended at its limit instead of on a locked
            // style. Returning true still lets the last step go back to the menu.
            if (!st || st->Unlocked) {
                out_ << "gym: every coach is hired already" << std::endl;
                return true;
            }
            out_ << "gym: coach " << st->FightingStyle << " for " << st->SilverPrice << " silver"
                 << std::endl;
            click("Moves_Custom", "Buy_New_Style", nullptr);
            return true;
        });
        s.push_back([this, screen] {
            auto* sc = screen();
            fighters::FighterStats* f = sc->Script_Prefab_Player1.get();
            out_ << "gym: " << f->Name << " now fights " << textOf(sc->Player1Style)
                 << ", silver " << stored("Silver") << std::endl;
            click("LoadLevel", "LoadLevelFunc", "MainMenu");
            return true;
        });
    } else if (scene == "Club") {
        auto screen = [] { return screenOf<economy::Show_Club_Fighters>("ClubScreen"); };
        s.push_back([this, screen] {
            auto* sc = screen();
            fighters::FighterStats* f = sc ? sc->Script_Prefab_Player1.get() : nullptr;
            if (!f) {
                out_ << "gym: no fighter in the club" << std::endl;
                // Unlike on the other two screens, a missing fighter does not clear the queue
                // here: the next step must still run, as it ends the run.
                return true;
            }
            out_ << "gym: club shows " << f->Name << ": health " << textOf(sc->Player1Health)
                 << ", pool " << stored("PermanentBoosts") << std::endl;
            click("Show_Club_Fighters", "PermanentBoost", nullptr);
            return true;
        });
        s.push_back([this, screen, &engine] {
            auto* sc = screen();
            // The fighter's own count is stored under "PermanentBoost" followed by the name, the
            // pool under "PermanentBoosts". Without a fighter just this line is left out, and the
            // run still ends.
            if (fighters::FighterStats* f = sc ? sc->Script_Prefab_Player1.get() : nullptr)
                out_ << "gym: permanent boosts of " << f->Name << ": "
                     << stored(("PermanentBoost" + f->Name).c_str()) << ", health "
                     << textOf(sc->Player1Health) << ", pool " << stored("PermanentBoosts")
                     << std::endl;
            out_ << "gym: done" << std::endl;
            engine.requestQuit();
            return true;
        });
    }
    return s;
}

}  // namespace app
