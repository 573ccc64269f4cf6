#pragma once
// Scores each finished round 10 to 9 and shows the per-round scores.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace match {

class RoundPoints : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::Text>> RoundsTextPlayer1;  // 3 texts
    std::vector<engine::Handle<engine::Text>> RoundsTextPlayer2;  // 3 texts
    int RoundCounter = 0;                                         // rounds scored, at most 3
    engine::Handle<engine::GameObject> ScoreBoardGO;

    // Scores one finished round: 10 for its winner (the user when true), 9 for the other.
    void CalcRoundText2(bool Player1WinTheRoundBool);
    // Scores a round from the hits each side landed in it. Ties go to the player. Every round
    // end (the last one too) scores through here.
    void ScoreRound(int player1Hits, int player2Hits);

    static void Reflect(engine::ClassBuilder<RoundPoints>& c);
};

}  // namespace match
