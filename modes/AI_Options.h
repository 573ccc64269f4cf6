#pragma once
// The options panel of the main menu and the fight. When its scene starts it applies the
// stored settings; its buttons cycle them, each stored and applied at once:
//   "QualitySetting" 1 high "高" (the base resolution), 2 medium "中", 3 low "低" (half of it)
//   "ShadowSetting"  1 "开" (main light), 2 "关" (the shadowless light instead)
//   "MusicSetting"   0 "开", 1 "关" (the menu music "LoopSound(Clone)" muted)
//   "SoundSetting"   0 "开" (listener volume 1), 1 "关" (volume 0)
// "StartResultionX"/"StartResultionY" hold the base resolution, stored the first time the
// panel sets up (and again after a progress reset, from the resolution this run started at,
// never from a halved one). The resolution and the lights change only where the panel has a
// main light. A stored value  out of range is logged ("Incorrect intelligence level.") and
// changes nothing; a button press goes on from it to the first value.
//
// Opening pauses the game (time scale 0) and closing gives back the time scale it had when
// opened, so a slow motion or a freeze survives a visit. EndRound (fast-forward of the round
// clock) acts only with --dev.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace match {
class RoundTimer;
}

namespace modes {

class AI_Options : public engine::Behaviour {
  public:
    // Editor values.
    engine::Handle<engine::GameObject> UI_Border;
    engine::Handle<engine::Text> QualityText;
    engine::Handle<engine::Text> Shadow_Text;
    engine::Handle<engine::Text> Music_Text;
    engine::Handle<engine::Text> Sound_Text;
    engine::Handle<engine::GameObject> Mainlight;  // may be absent
    engine::Handle<engine::GameObject> NO_ShadowLight;
    engine::Handle<match::RoundTimer> RoundTimer_S;
    // Runtime values.
    int QualityCounter = 0;
    int ShadowCounter = 0;
    int MusicCounter = 0;
    int SoundCounter = 0;
    engine::Handle<engine::GameObject> Music_SceneGO;

    void Start() override;

    void OpenUI();
    void CloseUI();
    void SetQuality();
    void ShadowBtn();
    void MusicBtn();
    void Sound_Btn();
    void EndRound();

    void CalcSettings(int QualitySettingInt);
    void HIGH();
    void Medium();
    void Low();
    void CalcShadows(int ShadowINT);
    void CalcMusic(int SoundInt);
    void CalcSound(int SoundInt);

    bool isOpen() const { return open_; }

    static void Reflect(engine::ClassBuilder<AI_Options>& c);

  private:
    void halfResolution();
    bool open_ = false;
    float timeScaleBeforeOpen_ = 1.0f;
};

}  // namespace modes
