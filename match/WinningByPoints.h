#pragma once
// Stops the fight after the third round and hands the decision to the ending.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace match {

class WinningByPoints : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    engine::Handle<engine::GameObject> SoundsGO;
    engine::Handle<engine::GameObject> MiniGameGO;
    engine::Handle<engine::GameObject> WinBoardGO;
    engine::Handle<engine::GameObject> JoyStickGO;
    int Player1Points = 0;
    int Player2Points = 0;

    // The third round ran out: score it, stop everything, start DelayLogo.
    void WinPoints();
    // 2.5 s, logo sound, 0.5 s, animators reset, win sound, the ending with 0.
    engine::Sequence DelayLogo();

    static void Reflect(engine::ClassBuilder<WinningByPoints>& c);
};

}  // namespace match
