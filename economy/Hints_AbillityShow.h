#pragma once
// The career screen's hints. When its object starts after a won career stage ("ShowAbillity"
// 1) it shows the ability-points notice with the silver the fight paid ("ShowCoins") and
// clears the flag, so the notice shows once per won stage. CheckHints (after the career
// reward box is collected) shows the ability hint 0.5 s later when the stages won are a
// non-zero multiple of ten, at most six times over the saved game ("Show_HintsCounter").
//
// The stages won are read from the career stage board's field "CurrentStageCounter" by name,
// so this folder needs nothing of the career screen's.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class Text;
}

namespace economy {

class Hints_AbillityShow : public engine::Behaviour {
  public:
    // Editor values.
    engine::Handle<engine::GameObject> HintsGO;
    engine::Handle<engine::Behaviour> careerScript;  // the career stage board
    engine::Handle<engine::GameObject> Show_Abillity_earned_Border;
    engine::Handle<engine::Text> Coins_Text;

    void Start() override;
    void CheckHints();
    engine::Sequence StartDelayHints();

    // The board's "CurrentStageCounter"; 0 (logged) without a board or that field.
    int stagesWon() const;

    static void Reflect(engine::ClassBuilder<Hints_AbillityShow>& c);
};

}  // namespace economy
