/*
 * Plays the challenge ladder by turning each scene name into one click, made through the callback
 * it is given. onScreen runs once per frame and works out at its top whether a click is due; it
 * does not set `clicked` after an ordinary click, so keeping to one click rests with the callback.
 * On the ladder scene it also compares the stages won with the number noted before the first
 * fight, to decide whether the run ends.
 */
#include "app/ChallengeRoad.h"

#include <ostream>

#include "fighters/FighterStats.h"
#include "modes/ChallengeScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {
constexpr long long kLookFrames = 90;

modes::ChallengeScript* ladder() {
    engine::GameObject* go = engine::GameObject::Find("ChallengeScreen");
    return go ? go->getComponent<modes::ChallengeScript>() : nullptr;
}

std::string nameOf(const engine::Handle<engine::GameObject>& fighter) {
    const auto* s = fighter ? fighter->getComponent<fighters::FighterStats>() : nullptr;
    return s ? s->Name : std::string("?");
}
}  // namespace

std::string ChallengeRoad::ladderLine() {
    modes::ChallengeScript* l = ladder();
    if (!l) return "ladder: none";
    std::string line = "ladder: fighter " + (l->YourFighter ? nameOf(l->YourFighter) : "none") +
                       ", stages won " + std::to_string(l->YourStageInt) + " of " +
                       std::to_string(l->ChallengeSorted_List.size()) + ":";
    for (size_t i = 0; i < l->ChallengeSorted_List.size(); ++i) {
        std::string state = "locked";
        // The button and star lists are checked against their own lengths, since either may be
        // shorter than the fighter list; a stage without a button stays "locked".
        if (i < l->Challenge_Btns_List.size() && l->Challenge_Btns_List[i]) {
            engine::GameObject* b = l->Challenge_Btns_List[i].get();
            const auto* button = b->getComponent<engine::Button>();
            const auto* animator = b->getComponent<engine::Animator>();
            const bool star =
                i < l->Stars_List.size() && l->Stars_List[i] && l->Stars_List[i]->activeSelf();
            // The order decides the word: a star beats a running animator, which beats a button
            // that can merely be pressed.
            if (star)
                state = "won";
            else if (animator && animator->enabled())
                state = "next";
            else if (button && button->interactable())
                state = "open";
        }
        line += " " + std::to_string(i + 1) + " " + nameOf(l->ChallengeSorted_List[i]) + " " +
                state + (i + 1 < l->ChallengeSorted_List.size() ? "," : "");
    }
    return line;
}

bool ChallengeRoad::onScreen(const std::string& scene, long long framesInScene, int fightsDone,
                             bool& clicked, bool& quit, const Click& click, std::ostream& out) {
    const bool look = !clicked && framesInScene >= kLookFrames;
    if (scene == "MainMenu") {
        if (look) click("LoadLevel", "LoadLevelFunc", "Ch_Selection");
    } else if (scene == "Ch_Selection") {
        if (look) click("LoadLevel", "LoadLevel_Challenge", "LW_Challenge");
    } else if (scene == "Ch_Fighter_Selection") {
        if (look) click("ChallengeSelection", "Save_Player_When_Click_On_Start", std::nullopt);
    } else if (scene == "Ch_Tree") {
        // Testing for one exact frame prints the ladder once per arrival, well before the first
        // click is due.
        if (framesInScene == 2) {
            out << ladderLine() << std::endl;
            modes::ChallengeScript* l = ladder();
            const int stage = l ? l->YourStageInt : 0;
            // With 2 stages won at the start, coming back with 3 ends the run, while coming back
            // with 2 means another try.
            if (fightsDone == 0) stageAtStart_ = stage;
            // A won stage, or no fight left to try: the road ends here.
            if (fightsDone > 0 && (stage > stageAtStart_ || fightsDone >= kMostFights)) {
                // Setting `clicked` as well keeps the StartChallenge click below from starting
                // another fight while the run ends.
                quit = true;
                clicked = true;
            }
        }
        if (look) {
            modes::ChallengeScript* l = ladder();
            click("ChallengeScript", "StartChallenge", std::to_string(l ? l->YourStageInt : 0));
        }
    } else if (scene == "Ch_Show_Fighter" || scene == "CharacterScene") {
        if (look) click("LoadLevel", "LoadLevelFunc", "LoadingScene");
    } else {
        // Only an unhandled scene gives false; a handled one gives true even on frames that just
        // wait.
        return false;
    }
    return true;
}

}  // namespace app
