#pragma once
// A round's banner ("回合: 2"): the clock shows it as its round begins; it stays while the
// fighters are between rounds (the corner scene and the walk-in) and goes ShowSeconds of game
// time after the round is live, so it never covers the fight for long. A pause holds it.
#include "platform/core/Component.h"

namespace match {

class RoundBanner : public engine::Behaviour {
  public:
    float ShowSeconds = 2.0f;
    float LiveSeconds = 0;  // game seconds shown while the round is live

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::ClassBuilder<RoundBanner>& c);
};

}  // namespace match
