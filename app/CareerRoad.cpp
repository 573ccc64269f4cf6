/*
 * Moves the run through the career scenes by finding buttons by the class and method they are
 * bound to and clicking them. menuStep chooses its branch by scene name. On the career screen it
 * follows a fixed order: first board line, notices, an open box, a waiting box, then the fight. A
 * step that acts usually returns at once, so the next frame starts again from the top. The two
 * member flags hold for one visit to a scene and count on sceneChanged to reset them.
 */
#include "app/CareerRoad.h"

#include <ostream>
#include <string_view>

#include "modes/CareerStageSwiping.h"
#include "modes/Unboxing.h"
#include "platform/core/GameObject.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {

constexpr long long kLookFrames = 90;

engine::Button* usable(const char* cls, const char* method,
                       std::optional<std::string_view> argument) {
    // A button that is present but not interactable counts as absent, so a null result covers both
    // cases.
    engine::Button* b = engine::UiQuery::findButton(cls, method, argument);
    return b && b->IsInteractable() ? b : nullptr;
}

bool click(const char* cls, const char* method, std::optional<std::string_view> argument) {
    engine::Button* b = usable(cls, method, argument);
    if (!b) return false;
    engine::UiQuery::clickWidget(*b);
    return true;
}

modes::CareerStageSwiping* board() {
    engine::GameObject* go = engine::GameObject::Find("CareerScreen");
    return go ? go->getComponent<modes::CareerStageSwiping>() : nullptr;
}

modes::Unboxing* openBox() {
    engine::GameObject* go = engine::GameObject::Find("Canvas/Unboxing");
    return go ? go->getComponent<modes::Unboxing>() : nullptr;
}

}  // namespace

void CareerRoad::printBoard(std::ostream& out) const {
    modes::CareerStageSwiping* b = board();
    if (!b) return;
    // Looks for the button without clicking it, so printing the board leaves the box waiting.
    const bool waiting = usable("CareerStageSwiping", "PressOnBox", std::nullopt) != nullptr;
    // The page index counts from zero, so index 0 prints as page 1; with 4 stages won the line
    // names stage 5 as next.
    out << "career: " << engine::StoredSettings::GetString("Current_Career_Fighter") << ", page "
        << (b->PageCounter_Index + 1) << "/" << b->TotalPages << ", " << b->CurrentStageCounter
        << " stages won, next stage " << (b->CurrentStageCounter + 1)
        << (waiting ? ", a reward box waits" : "") << std::endl;
}

bool CareerRoad::menuStep(const std::string& scene, long long frames, bool& clicked,
                          bool fightsLeft, std::ostream& out) {
    // Closing a notice or handling a box leaves `clicked` false on purpose, otherwise this test
    // would block the steps that follow on the same screen.
    if (clicked || frames < kLookFrames) return false;
    if (scene == "MainMenu") {
        clicked = click("LoadLevel", "LoadLevelFunc", "Career");
    } else if (scene == "Career") {
        if (!boardShown_) {
            boardShown_ = true;
            printBoard(out);
        }
        // A notice (welcome, rating, champion, the hints) is read and closed first, the
        // topmost first.
        for (const char* notice : {"Champion130", "Champion100", "RateBanner", "WelcomeBorder",
                                   "Hints/AbillityHint", "Hints/AbillityEarned"}) {
            const std::string path = std::string("Canvas/") + notice;
            if (!engine::GameObject::Find(path + "/CloseBtn")) continue;
            const std::string_view name(notice);
            // For "Hints/AbillityHint" the slash is at 5, so the name starts at 6. Without a slash
            // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
            out << "career: notice " << name.substr(name.rfind('/') + 1);
            if (engine::GameObject* coins = engine::GameObject::Find(path + "/Coins_Text"))
                if (auto* text = coins->getComponent<engine::Text>())
                    out << ", " << text->text() << " silver";
            out << std::endl;
            engine::UiQuery::clickObject(path + "/CloseBtn");
            return false;
        }
        if (modes::Unboxing* box = openBox()) {
            // The reveal has shown all three rewards: collect.
            if (box->frame() >= 45 && click("Unboxing", "CollectItems", std::nullopt)) {
                out << "box: collected " << box->AbillityesInt << " ability points, "
                    << box->Gold_Int << " gold, " << box->Boost_Int << " boosts"
                    << (box->fighterUnlocked() ? ", a fighter unlocked" : "") << std::endl;
                printBoard(out);
            }
            // Returns whether or not anything was collected, so no fight is started while the box
            // is open.
            return false;
        }
        if (!boxOpened_ && click("CareerStageSwiping", "PressOnBox", std::nullopt)) {
            boxOpened_ = true;
            return false;
        }
        // Tested after the notices and the box, so those found on this frame are handled before
        // the road ends.
        if (!fightsLeft) return true;
        modes::CareerStageSwiping* b = board();
        if (b && click("CareerStageSwiping", "StartFight", std::to_string(b->CurrentBtnInt)))
            clicked = true;
    } else if (scene == "CareerShow") {
        clicked = click("LoadLevel", "LoadLevelFunc", "LoadingScene");
    }
    return false;
}

bool CareerRoad::afterFight(bool won, bool fightsLeft, bool& clicked) {
    // A win goes back to the career screen even with no fights left; menuStep then ends the road
    // there.
    if (won && click("LoadLevel", "Exit_InGame", std::nullopt)) {
        clicked = true;
        return false;
    }
    if (!fightsLeft) return true;
    // Stays false when the button is not usable yet, so a later call can try again.
    clicked = click("EXITgame", "RestartLevel", std::nullopt);
    return false;
}

}  // namespace app
