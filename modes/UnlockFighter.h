#pragma once
// The coins unlock of the quick-fight screen: makes the player-1 fighter previewed there owned
// for its Price in "Coins", with a record written as the career reward box writes it (the five
// attributes at a tenth of the previewed values).
//
// Its own object carries the refusal sound (a PlaySingleAudio, reached by "SucessSound"), an
// audio source for the unlock sound, and the panel switch reached by "Show" after an unlock.
#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace modes {

class UnlockFighter : public engine::Behaviour {
  public:
    // Shows the coin balance after an unlock.
    engine::Handle<engine::Text> Coins_Text;
    // The object carrying the SelectionScene whose previewed player 1 is unlocked.
    engine::Handle<engine::GameObject> Selection_GO;
    // The object carrying the unlock flash (reached by "BlizzardFunc").
    engine::Handle<engine::GameObject> SequenceGO;
    engine::Handle<engine::AudioClip> Unlock_Sound;
    // Set in the scene; not read.
    engine::Handle<engine::GameObject> Player1GO;

    // The unlock button. A balance equal to the price unlocks; too few coins only sound the
    // refusal. A fighter already owned is refused the same way and nothing is written, so an
    // owned fighter's record is never replaced by the unlock's tenth values.
    void UnlockFighterFunc();
    // Plays Unlock_Sound on the own audio source.
    void Player_UnlockSound();

    static void Reflect(engine::ClassBuilder<UnlockFighter>& c);
};

}  // namespace modes
