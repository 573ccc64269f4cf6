#pragma once
// One rage spell per fight and instance, at a random moment: for 8.75 s the raging fighter gets
// a burst of stamina and a faster animation speed while the other is slowed, with the rage icon,
// the background effect, a sound and the fixed camera view for the player's rage, and a fixed
// aggression for the computer's. AIBool picks the side. Timers count scaled game time.
#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fight {

class RandomRage : public engine::Behaviour {
  public:
    float RandomRangePercentage = 0;  // chance setting of the draw (scene)
    float Interval = 0;               // seconds between draws (scene)
    float AddDamageValue = 0;         // not used
    engine::Handle<engine::GameObject> SoundsGO;
    float RandomTimer = 0;
    bool RageBool = false;
    engine::Handle<engine::GameObject> RageImgPlayer;
    engine::Handle<engine::GameObject> RageBGImage;  // has its own animator
    float RageTimer = 0;
    bool RageBoolOnce = false;
    float StartEnergyRegen = 0;
    engine::Handle<engine::AudioClip> RageSound;
    bool AIBool = false;
    bool TutorialBool = false;
    engine::Handle<engine::GameObject> TutorialGO;
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    engine::Handle<engine::GameObject> MainCamGO;
    engine::Handle<engine::GameObject> SubCamGO;  // not used
    float GetSpeedFP1 = 0;
    float BaseSpeedP1 = 0;
    float GetSpeedFP2 = 0;
    float BaseSpeedP2 = 0;

    void Start() override;
    void Update() override;

    void MoreDamage();
    void ReduceDamage();
    void RageSoundFunc();
    void Reset();
    void StartAgain();

    static void Reflect(engine::ClassBuilder<RandomRage>& c);
};

}  // namespace fight
