#pragma once
// The training of the attribute screen. A start spends one ticket, draws five base gains F
// through the engine's generator (power, health, stamina, speed, defence; each a whole number
// 0..419 divided by 375, or by 500 for the advert's repeat without a ticket), plays the
// training animations while the progress text cycles, and when the animation that paces it
// has played five times shows each gain as 5F + 1.25 ("0"). Collecting adds them in five
// steps over 1.9 s (F + 1, F, F, F, F + 0.25) through the attribute screen's training rule.
//
// The gains belong to the fighter shown when the training started: a swipe during the adding
// does not move them to another fighter, and leaving the screen during the adding adds the
// steps still to come at once, so nothing is lost.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine
namespace fighters {
class FighterStats;
}

namespace economy {

class Abillity_Script;

class TrainingPoints : public engine::Behaviour {
  public:
    static constexpr int kPlays = 5;
    // The progress text's frames, one every 0.45 s.
    static constexpr const char* kProgressText = "正在进行训练";

    engine::Handle<engine::GameObject> Training_Border_GO;
    engine::Handle<engine::GameObject> GlobalTraining_Tickets_GO;
    std::vector<engine::Handle<engine::GameObject>> ALL_Seq;
    engine::Handle<engine::Text> TrainingInProgress_Text;
    engine::Handle<engine::GameObject> CollectButtonGO;
    engine::Handle<engine::GameObject> Watch_Btn;
    std::vector<engine::Handle<engine::GameObject>> Sequences;
    engine::Handle<engine::Text> PowerText;
    engine::Handle<engine::Text> HealthText;
    engine::Handle<engine::Text> StaminaText;
    engine::Handle<engine::Text> SpeedText;
    engine::Handle<engine::Text> DefenceText;
    float PowerFloat = 0;
    float HealthFloat = 0;
    float StaminaFloat = 0;
    float SpeedFloat = 0;
    float DefenceFloat = 0;
    int StepCounterPower = 0;
    int StepCounterHealth = 0;
    int StepCounterStamina = 0;
    int StepCounterSpeed = 0;
    int StepCounterDefence = 0;
    engine::Handle<engine::GameObject> EndSeqOfTrainingGO;
    engine::Handle<engine::AudioClip> Collect_Sound;
    engine::Handle<engine::AudioClip> AddPointsSound;
    engine::Handle<engine::GameObject> EndSoundOfTrainingGO;
    engine::Handle<engine::GameObject> AdMAnagerGO;
    engine::Handle<engine::GameObject> No_Tickets;

    void Start() override;
    void OnDestroy() override;

    void StartTraining();
    void RepeatTraining();
    void RedoTraining();
    void EndTraining();
    void CalcPower();
    void CalcHealth();
    void ClacStamina();
    void ClacSpeed();
    void CalcDefence();

    engine::Sequence ProgressText();
    engine::Sequence End_Of_Training();
    engine::Sequence AddPoints();

    // The shown gain of a base gain F: 5F + 1.25, whole ("0").
    static std::string ShownGain(float F);

    static void Reflect(engine::ClassBuilder<TrainingPoints>& c);

  private:
    // One collected training on its way into the fighter's record.
    struct Adding {
        engine::Handle<fighters::FighterStats> fighter;
        float power = 0, health = 0, stamina = 0, speed = 0, defence = 0;
        int nextStep = 0;
    };
    void Begin(float divisor);
    void Draw(float divisor);
    void RestartAll(const std::vector<engine::Handle<engine::GameObject>>& objects);
    void ClearGainTexts();
    void AddStep();        // the next step of adding_
    void FinishAdding();   // every step left of adding_, at once
    Abillity_Script* screen() const;

    engine::Handle<fighters::FighterStats> trainee_;  // the fighter of the running training
    bool ended_ = false;                              // End_Of_Training started for this one
    std::optional<Adding> adding_;
};

}  // namespace economy
