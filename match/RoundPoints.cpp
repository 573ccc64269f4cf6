/*
 * Turns a round's hit counts into a 10 to 9 score, writes it into that round's texts and adds it
 * to the totals in WinningByPoints on the same object. Two rounds won and one lost make 29 to 28.
 */
#include "match/RoundPoints.h"

#include <algorithm>
#include <string>

#include "match/MatchUi.h"
#include "match/WinningByPoints.h"
#include "platform/core/Fields.h"

namespace match {

void RoundPoints::CalcRoundText2(bool Player1WinTheRoundBool) {
    if (ScoreBoardGO) ScoreBoardGO->setActive(true);
    // Counts from 1 and stops at 3, which keeps slot between 0 and 2.
    RoundCounter = std::min(RoundCounter + 1, 3);
    int user = Player1WinTheRoundBool ? 10 : 9;
    int opponent = Player1WinTheRoundBool ? 9 : 10;
    auto slot = static_cast<size_t>(RoundCounter - 1);
    // Each list is checked by itself, so one with fewer texts skips its display while the points
    // still count.
    if (slot < RoundsTextPlayer1.size()) {
        ui::setText(RoundsTextPlayer1.at(slot), std::to_string(user));
        ui::setActive(RoundsTextPlayer1.at(slot), true);
    }
    if (slot < RoundsTextPlayer2.size()) {
        ui::setText(RoundsTextPlayer2.at(slot), std::to_string(opponent));
        ui::setActive(RoundsTextPlayer2.at(slot), true);
    }
    if (auto* points = getComponent<WinningByPoints>()) {
        points->Player1Points += user;
        points->Player2Points += opponent;
    }
}

void RoundPoints::ScoreRound(int player1Hits, int player2Hits) {
    CalcRoundText2(player1Hits >= player2Hits);
}

void RoundPoints::Reflect(engine::ClassBuilder<RoundPoints>& c) {
    c.method("CalcRoundText2", &RoundPoints::CalcRoundText2)
        .field("RoundCounter", &RoundPoints::RoundCounter);
}

ENGINE_REGISTER(RoundPoints);

}  // namespace match
