#pragma once
// The training's looping flip-book: frames from SequenceFolder (sprites onto the UI image of
// its object, or textures onto UiMaterial), one every 0.05 s. With LoopBool it plays five
// times, reporting each finished play to the training (CalcPower, CalcHealth, ClacStamina,
// ClacSpeed, CalcDefence, as its flags say) and then rests on its last frame (DoneBool);
// without, it hides its object after one play unless Do_Not_Disable_It. BlizzardFunc
// restarts it and every animation chained from it through SeqX.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class AudioClip;
class Material;
class Sprite;
class Texture;
}  // namespace engine

namespace economy {

class TrainingPoints;

class UI_Training_Sequence : public engine::Behaviour {
  public:
    static constexpr float kFrameSeconds = 0.05f;
    static constexpr int kPlays = 5;

    bool SequenceOnStart = false;
    std::vector<engine::Handle<engine::Texture>> BlizzardTexture;
    std::vector<engine::Handle<engine::Sprite>> Sprite_List;
    engine::Handle<engine::Material> UiMaterial;
    engine::Handle<engine::AudioClip> LightningBoltSound;
    int CounterInt = 0;
    bool Used_Sprite_Bool = true;
    float Timer = 0;
    bool Do_Not_Disable_It = false;
    std::string SequenceFolder;
    bool LoopBool = false;
    int LoopCounter = 0;
    bool PowerBool = false;
    bool HealthBool = false;
    bool DefenceBool = false;
    bool StaminaBool = false;
    bool SpeedBool = false;
    engine::Handle<TrainingPoints> TrainingP_Script;
    bool DoneBool = false;
    engine::Handle<engine::GameObject> SeqX;

    void Start() override;
    void Update() override;
    void BlizzardFunc();
    void PlayLightingBoltSound();

    static void Reflect(engine::ClassBuilder<UI_Training_Sequence>& c);

  private:
    void Restart(int depth);
    int frameCount() const;
    bool loaded_ = false;
};

}  // namespace economy
