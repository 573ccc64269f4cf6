#pragma once
// The challenge fighter pick. Only what the owned-fighter loading feeds is here: the player's
// fighters (YourFighters, appended by LoadCustomPlayers) and StartChallange, which picks those
// of the current challenge. The screen's own behaviour (showing the picked fighter, the
// swipe buttons, the start button) comes with the screen.
#include <string>
#include <vector>

#include "fighters/OwnedFightersScreen.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class ChallengeSelection : public engine::Behaviour, public fighters::OwnedFightersScreen {
  public:
    // Every owned fighter, as an instance carrying its record.
    std::vector<engine::Handle<engine::GameObject>> YourFighters;
    // The fighters offered for the current challenge.
    std::vector<engine::Handle<engine::GameObject>> All_Avaible_In_This_Category;
    // Index of the picked fighter in All_Avaible_In_This_Category.
    int Player1Counter = 0;

    // Reads the game mode from "Current_GameMode.txt?tag=Name" (a missing tag raises the save
    // library's error), appends the fighters of that challenge's weight class (all of them for
    // "Rumble_Challenge", none for another mode) and steps the picker once to the left from
    // the start: to the last fighter of the list. An empty list leaves the picker at 0.
    void StartChallange();

    // From LoadCustomPlayers on this object.
    void AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats& stats) override;
    void OwnedFightersLoaded() override;

    static void Reflect(engine::ClassBuilder<ChallengeSelection>& c);
};

}  // namespace modes
