/*
 * Plays a whole session by reacting after a frame to the scene that is active. The load callback
 * from attach raises loaded_, and the next afterFrame clears the per-scene state before anything
 * reads it. Control then goes by road_: the tutorial and gym roads are handed over whole, while
 * the others come back to the shared code at the end for the fight itself. There a scripted fight
 * player is created, and once it has finished, the road and the fight count decide what follows on
 * the result board.
 */
#include "app/SessionAutoplay.h"

#include <ostream>

#include "app/Autoplay.h"
#include "app/StoresRoad.h"
#include "app/TutorialRoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {
// Frames a screen is left to settle before the player clicks, as a person would look first.
constexpr long long kLookFrames = 90;
// Each road's name; a road joins this list when its steps are in afterFrame.
constexpr std::string_view kRoads[] = {"quick", "career", "challenge", "gym", "stores", "tutorial"};
}  // namespace

SessionAutoplay::~SessionAutoplay() = default;

bool SessionAutoplay::knowsRoad(std::string_view road) {
    for (std::string_view r : kRoads)
        if (r == road) return true;
    return false;
}

std::string SessionAutoplay::roadNames() {
    std::string names;
    for (std::string_view r : kRoads) {
        if (!names.empty()) names += ", ";
        names += r;
    }
    return names;
}

// Sets clicked_ when the button was found. A button that isn't there yet leaves it false, so the
// menu steps try again on the next frame.
void SessionAutoplay::click(const char* cls, const char* method,
                            std::optional<std::string_view> argument) {
    if (engine::Button* b = engine::UiQuery::findButton(cls, method, argument)) {
        engine::UiQuery::clickWidget(*b);
        clicked_ = true;
    }
}

// The callback keeps this pointer, so the session must outlive the engine's scene loads. A flag is
// used because comparing names would miss a reload of the same scene, as after a rematch.
void SessionAutoplay::attach(engine::Engine& engine) {
    engine.onSceneLoaded([this](engine::Scene&) { loaded_ = true; });
}

void SessionAutoplay::afterFrame(engine::Engine& engine) {
    engine::Scene* scene = engine.activeScene();
    std::string name = scene ? scene->name() : std::string();
    if (loaded_) {
        loaded_ = false;
        scene_ = name;
        framesInScene_ = 0;
        clicked_ = false;
        playing_ = false;
        career_.sceneChanged();
    }
    ++framesInScene_;
    if (road_ == "tutorial") {
        if (!tutorial_) tutorial_ = std::make_unique<TutorialRoad>(out_, seed_);
        if (tutorial_->afterFrame(engine, name, framesInScene_)) engine.requestQuit();
        return;
    }
    if (road_ == "gym") {
        gym_.afterFrame(engine, name, framesInScene_);
        return;
    }

    // The fight scene is let through to the shared fight code below; the career road does the
    // same.
    if (road_ == "stores" && name != AutoplayFightScene()) {
        if (!stores_) stores_ = std::make_shared<StoresRoad>(out_);
        stores_->step(engine, name, framesInScene_);
        return;
    }
    const bool careerRoad = road_ == "career";
    if (careerRoad && name != AutoplayFightScene()) {
        if (career_.menuStep(name, framesInScene_, clicked_, fightsDone_ < fights_, out_))
            engine.requestQuit();
        return;
    }
    if (road_ == "challenge") {
        bool quit = false;
        auto press = [this](const char* c, const char* m, std::optional<std::string_view> a) {
            click(c, m, a);
        };
        if (challenge_.onScreen(name, framesInScene_, fightsDone_, clicked_, quit, press, out_)) {
            if (quit) engine.requestQuit();
            return;
        }
    }

    if (name == "MainMenu" && !clicked_ && framesInScene_ >= kLookFrames) {
        click("LoadLevel", "LoadLevelFunc", "CharacterScene");
    } else if (name == "CharacterScene" && !clicked_ && framesInScene_ >= kLookFrames) {
        click("LoadLevel", "LoadLevelFunc", "LoadingScene");
    } else if (name == AutoplayFightScene()) {
        // playing_ keeps a second fight player from being created on later frames; a scene load
        // clears it. The fight number is added to the seed, so with seed 5 the first fight uses 5
        // and the next uses 6.
        if (!playing_) {
            playing_ = true;
            engine::GameObject* player = engine::GameObject::Create("Autoplay");
            auto* autoplay = player->addComponent<Autoplay>();
            autoplay->configure(&out_, seed_ + static_cast<uint32_t>(fightsDone_));
            autoplay->setQuitWhenDone(false);
        }
        auto* fight = engine::GameObject::Find("Autoplay");
        Autoplay* autoplay = fight ? fight->getComponent<Autoplay>() : nullptr;
        if (autoplay && autoplay->finished() && !clicked_) {
            ++fightsDone_;
            if (careerRoad) {
                if (career_.afterFight(autoplay->playerWon(), fightsDone_ < fights_, clicked_))
                    engine.requestQuit();
            } else if (road_ == "challenge") {
                // The result board's quit takes the challenge's road back.
                click("LoadLevel", "Exit_InGame", std::nullopt);
            } else if (fightsDone_ >= fights_ || road_ == "stores") {
                // With fights_ at 2, the first board gives 1 >= 2, false, and takes the rematch;
                // the second quits. The stores road quits after its first fight.
                engine.requestQuit();
                clicked_ = true;
            } else {
                click("EXITgame", "RestartLevel", std::nullopt);
            }
        }
    }
}

}  // namespace app
