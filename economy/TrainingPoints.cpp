/*
 * Runs a training from the ticket to the fighter's attributes. Begin remembers the trainee, draws
 * the gains and starts the animations; CalcPower counts their reports down and starts
 * End_Of_Training, which shows the gains and the collect button. EndTraining then copies trainee
 * and gains into adding_, and AddPoints feeds them to the fighter step by step. AddPoints,
 * FinishAdding and OnDestroy share adding_, and whichever takes a step advances nextStep, so no
 * step is added twice.
 */
#include "economy/TrainingPoints.h"

#include "economy/Abillity_Script.h"
#include "economy/GlobalTrainingTickets.h"
#include "economy/Purchase.h"
#include "fighters/FighterStats.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Audio.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {

using Attribute = Abillity_Script::Attribute;
// What each of the five adding steps adds on top of F.
constexpr float kStepExtra[] = {1.0f, 0.0f, 0.0f, 0.0f, 0.25f};
// Must equal the number of entries in kStepExtra, which nextStep indexes. The extras sum to 1.25,
// which is why five steps come to the 5F + 1.25 that ShownGain displays.
constexpr int kSteps = 5;

void setActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// BlizzardFunc, by name, on every component of the object that has it.
void restart(engine::GameObject* go) {
    if (!go) return;
    engine::Engine& engine = engine::Engine::current();
    // The loop walks its own copy of the list, so a BlizzardFunc that changes the object's
    // components does not disturb it. UI_Sequence is one component that answers this name, by
    // playing its frames from the first.
    const auto components = go->components();
    for (const auto& c : components)
        if (c) engine.callMethod(*c, "BlizzardFunc", {});
}

// The screen's own PlaySingleAudio plays `clip`.
void play(engine::GameObject* go, engine::AudioClip* clip) {
    auto* player = go ? go->getComponent<modes::PlaySingleAudio>() : nullptr;
    if (!player) return;
    player->SoundFile = clip;
    player->SucessSound();
}

}  // namespace

// For F = 0.8 this is 4 + 1.25 = 5.25, shown as "5". Only the text is rounded; the steps added to
// the fighter keep their fractions.
std::string TrainingPoints::ShownGain(float F) { return engine::FormatNumber(5.0f * F + 1.25f, 0); }

Abillity_Script* TrainingPoints::screen() const { return getComponent<Abillity_Script>(); }

void TrainingPoints::Start() { startSequence(ProgressText(), "ProgressText"); }

// The loop has no exit and keeps writing while the text is hidden, so a training can open on any
// of the four frames. One cycle takes 4 x 0.45 = 1.8 s.
engine::Sequence TrainingPoints::ProgressText() {
    const std::string base = kProgressText;
    while (true) {
        for (const char* dots : {"", ".", "..", "..."}) {
            setText(TrainingInProgress_Text, base + dots);
            co_await engine::WaitForSeconds{0.45f};
        }
    }
}

void TrainingPoints::RestartAll(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    for (const auto& go : objects) {
        if (!go) continue;
        // Switched on before the restart because a UI_Sequence may have switched its own object
        // off after its last frame.
        go->setActive(true);
        restart(go.get());
    }
}

void TrainingPoints::ClearGainTexts() {
    for (const auto* t : {&PowerText, &HealthText, &StaminaText, &SpeedText, &DefenceText})
        setText(*t, "");
}

void TrainingPoints::Draw(float divisor) {
    // A draw of 300 gives 0.8 with StartTraining's divisor of 375 and 0.6 with RepeatTraining's
    // 500, so a repeat yields less for the same draw.
    PowerFloat = static_cast<float>(engine::Random::Range(0, 420)) / divisor;
    HealthFloat = static_cast<float>(engine::Random::Range(0, 420)) / divisor;
    StaminaFloat = static_cast<float>(engine::Random::Range(0, 420)) / divisor;
    SpeedFloat = static_cast<float>(engine::Random::Range(0, 420)) / divisor;
    DefenceFloat = static_cast<float>(engine::Random::Range(0, 420)) / divisor;
}

void TrainingPoints::Begin(float divisor) {
    Abillity_Script* s = screen();
    // Without an attribute screen the trainee stays empty; the training still plays, but AddStep
    // then has no fighter to add to.
    trainee_ = s ? s->Script_Prefab_Player1 : engine::Handle<fighters::FighterStats>();
    ended_ = false;
    Draw(divisor);
    // The counters and ended_ are set before Sequences restart, so that reports from the new
    // animations count towards this training.
    StepCounterPower = StepCounterHealth = StepCounterStamina = StepCounterSpeed =
        StepCounterDefence = kPlays;
    setActive(Training_Border_GO, true);
    RestartAll(Sequences);
}

void TrainingPoints::StartTraining() {
    const int tickets = engine::StoredSettings::GetInt("TrainingTickets");
    // A count of zero or below opens the No_Tickets object and leaves everything else as it was,
    // including gains not yet collected.
    if (tickets <= 0) {
        setActive(No_Tickets, true);
        return;
    }
    RestartAll(ALL_Seq);
    if (TrainingInProgress_Text) TrainingInProgress_Text->gameObject()->setActive(true);
    setActive(CollectButtonGO, false);
    setActive(Watch_Btn, false);
    // The ticket is spent here, not at the collect: leaving the screen before EndTraining adds
    // nothing to the fighter, since OnDestroy only completes an adding already under way.
    engine::StoredSettings::SetInt("TrainingTickets", tickets - 1);
    if (GlobalTraining_Tickets_GO)
        if (auto* display = GlobalTraining_Tickets_GO->getComponent<GlobalTrainingTickets>())
            display->CalcTrainingTickets(0);
    Begin(375.0f);
}

// The gain texts are cleared because a repeat can follow a finished training whose figures are
// still on show. Begin then overwrites those uncollected gains; the two trainings are not summed.
void TrainingPoints::RepeatTraining() {
    ClearGainTexts();
    RestartAll(ALL_Seq);
    if (TrainingInProgress_Text) TrainingInProgress_Text->gameObject()->setActive(true);
    setActive(CollectButtonGO, false);
    setActive(Watch_Btn, false);
    if (GlobalTraining_Tickets_GO)
        if (auto* display = GlobalTraining_Tickets_GO->getComponent<GlobalTrainingTickets>())
            display->CalcTrainingTickets(0);
    Begin(500.0f);
}

// Only asks for the advert. The repeat itself starts when RepeatTraining is called separately.
void TrainingPoints::RedoTraining() {
    engine::GameObject* manager = AdMAnagerGO.get();
    bool asked = false;
    if (manager) {
        engine::Engine& engine = engine::Engine::current();
        const auto components = manager->components();
        // The loop does not stop at the first answer, so each component that has the method is
        // called; one answer is enough to skip the log line.
        for (const auto& c : components)
            if (c && engine.callMethod(*c, "Show_Training_Video", {})) asked = true;
    }
    if (!asked)
        engine::Log::Info("TrainingPoints: no advert manager answers Show_Training_Video; the "
                          "repeat advert is not shown");
}

// The fifth call after Begin takes the counter from 5 to 0 and ends the training. The other four
// counters are only lowered and decide nothing here.
void TrainingPoints::CalcPower() {
    --StepCounterPower;
    // However many animations report, a training ends once.
    if (StepCounterPower <= 0 && !ended_) {
        ended_ = true;
        startSequence(End_Of_Training(), "End_Of_Training");
    }
}
void TrainingPoints::CalcHealth() { --StepCounterHealth; }
void TrainingPoints::ClacStamina() { --StepCounterStamina; }
void TrainingPoints::ClacSpeed() { --StepCounterSpeed; }
void TrainingPoints::CalcDefence() { --StepCounterDefence; }

engine::Sequence TrainingPoints::End_Of_Training() {
    co_await engine::WaitForSeconds{0.15f};
    for (const auto& go : ALL_Seq) setActive(go, false);
    // The fighter is still unchanged at this point; these are figures for display, and the
    // attributes move only after EndTraining.
    setText(PowerText, ShownGain(PowerFloat));
    setText(StaminaText, ShownGain(StaminaFloat));
    setText(HealthText, ShownGain(HealthFloat));
    setText(SpeedText, ShownGain(SpeedFloat));
    setText(DefenceText, ShownGain(DefenceFloat));
    PlaySuccessSound(EndSoundOfTrainingGO.get());
    if (TrainingInProgress_Text) TrainingInProgress_Text->gameObject()->setActive(false);
    setActive(CollectButtonGO, true);
    setActive(Watch_Btn, true);
}

void TrainingPoints::EndTraining() {
    play(gameObject(), Collect_Sound.get());
    setActive(Training_Border_GO, false);
    ClearGainTexts();
    restart(EndSeqOfTrainingGO.get());
    // A collect while an earlier one is still adding finishes that one first.
    FinishAdding();
    // The old AddPoints has to stop before adding_ is refilled. If it were still waiting, it would
    // wake up and take steps from the new collect as well, making the steps come too fast.
    stopSequence("AddPoints");
    // The values follow the order of Adding's fields, with health before stamina. They are copies,
    // so a new training's Draw cannot change gains still being added.
    adding_ = Adding{trainee_, PowerFloat, HealthFloat, StaminaFloat, SpeedFloat, DefenceFloat, 0};
    startSequence(AddPoints(), "AddPoints");
}

// The first step lands at 0.5 s and the other four follow 0.35 s apart, so the last comes at 0.5 +
// 4 x 0.35 = 1.9 s.
engine::Sequence TrainingPoints::AddPoints() {
    co_await engine::WaitForSeconds{0.5f};
    play(gameObject(), AddPointsSound.get());
    AddStep();
    while (adding_ && adding_->nextStep < kSteps) {
        co_await engine::WaitForSeconds{0.35f};
        AddStep();
    }
    adding_.reset();
}

void TrainingPoints::AddStep() {
    if (!adding_ || adding_->nextStep >= kSteps) return;
    Adding& a = *adding_;
    // With F = 0.8 the five steps pass 1.8, 0.8, 0.8, 0.8 and 1.05, together 5.25.
    const float extra = kStepExtra[a.nextStep];
    // Counted before the fighter is checked: if a missing fighter left nextStep where it was, the
    // loop in FinishAdding would not end.
    ++a.nextStep;
    fighters::FighterStats* f = a.fighter.raw();
    if (!f) return;
    const std::pair<Attribute, float> gains[] = {
        {Attribute::Power, a.power},   {Attribute::Stamina, a.stamina},
        {Attribute::Speed, a.speed},   {Attribute::Health, a.health},
        {Attribute::Defense, a.defence},
    };
    Abillity_Script* s = screen();
    for (const auto& [attribute, F] : gains) {
        if (s)
            s->RecalcFor(*f, attribute, F + extra);
        else
            Abillity_Script::ApplyTrainingGain(*f, attribute, F + extra);
    }
}

// If three steps are already done, the two left here are F and F + 0.25. With nothing being added
// it does nothing.
void TrainingPoints::FinishAdding() {
    while (adding_ && adding_->nextStep < kSteps) AddStep();
    adding_.reset();
}

void TrainingPoints::OnDestroy() {
    // Leaving the screen in the middle of the adding: the rest goes in now.
    while (adding_ && adding_->nextStep < kSteps) {
        // The steps repeat AddStep's amounts and attribute order, but call the static rule
        // directly instead of going through screen() while this object is being destroyed. A
        // change to the step rule has to be made in both places.
        Adding& a = *adding_;
        const float extra = kStepExtra[a.nextStep];
        ++a.nextStep;
        if (fighters::FighterStats* f = a.fighter.raw()) {
            Abillity_Script::ApplyTrainingGain(*f, Attribute::Power, a.power + extra);
            Abillity_Script::ApplyTrainingGain(*f, Attribute::Stamina, a.stamina + extra);
            Abillity_Script::ApplyTrainingGain(*f, Attribute::Speed, a.speed + extra);
            Abillity_Script::ApplyTrainingGain(*f, Attribute::Health, a.health + extra);
            Abillity_Script::ApplyTrainingGain(*f, Attribute::Defense, a.defence + extra);
        }
    }
    adding_.reset();
}

// The strings are the registered names, odd spellings such as ClacStamina included, and renaming a
// member does not change them. The trainee, ended_ and adding_ are not registered.
void TrainingPoints::Reflect(engine::ClassBuilder<TrainingPoints>& c) {
    c.method("StartTraining", &TrainingPoints::StartTraining);
    c.method("RepeatTraining", &TrainingPoints::RepeatTraining);
    c.method("RedoTraining", &TrainingPoints::RedoTraining);
    c.method("EndTraining", &TrainingPoints::EndTraining);
    c.method("CalcPower", &TrainingPoints::CalcPower);
    c.method("CalcHealth", &TrainingPoints::CalcHealth);
    c.method("ClacStamina", &TrainingPoints::ClacStamina);
    c.method("ClacSpeed", &TrainingPoints::ClacSpeed);
    c.method("CalcDefence", &TrainingPoints::CalcDefence);
    c.method("ProgressText", &TrainingPoints::ProgressText);
    c.method("End_Of_Training", &TrainingPoints::End_Of_Training);
    c.method("AddPoints", &TrainingPoints::AddPoints);
    c.field("Training_Border_GO", &TrainingPoints::Training_Border_GO)
        .field("GlobalTraining_Tickets_GO", &TrainingPoints::GlobalTraining_Tickets_GO)
        .field("ALL_Seq", &TrainingPoints::ALL_Seq)
        .field("TrainingInProgress_Text", &TrainingPoints::TrainingInProgress_Text)
        .field("CollectButtonGO", &TrainingPoints::CollectButtonGO)
        .field("Watch_Btn", &TrainingPoints::Watch_Btn)
        .field("Sequences", &TrainingPoints::Sequences)
        .field("PowerText", &TrainingPoints::PowerText)
        .field("HealthText", &TrainingPoints::HealthText)
        .field("StaminaText", &TrainingPoints::StaminaText)
        .field("SpeedText", &TrainingPoints::SpeedText)
        .field("DefenceText", &TrainingPoints::DefenceText)
        .field("PowerFloat", &TrainingPoints::PowerFloat)
        .field("HealthFloat", &TrainingPoints::HealthFloat)
        .field("StaminaFloat", &TrainingPoints::StaminaFloat)
        .field("SpeedFloat", &TrainingPoints::SpeedFloat)
        .field("DefenceFloat", &TrainingPoints::DefenceFloat)
        .field("StepCounterPower", &TrainingPoints::StepCounterPower)
        .field("StepCounterHealth", &TrainingPoints::StepCounterHealth)
        .field("StepCounterStamina", &TrainingPoints::StepCounterStamina)
        .field("StepCounterSpeed", &TrainingPoints::StepCounterSpeed)
        .field("StepCounterDefence", &TrainingPoints::StepCounterDefence)
        .field("EndSeqOfTrainingGO", &TrainingPoints::EndSeqOfTrainingGO)
        .field("Collect_Sound", &TrainingPoints::Collect_Sound)
        .field("AddPointsSound", &TrainingPoints::AddPointsSound)
        .field("EndSoundOfTrainingGO", &TrainingPoints::EndSoundOfTrainingGO)
        .field("AdMAnagerGO", &TrainingPoints::AdMAnagerGO)
        .field("No_Tickets", &TrainingPoints::No_Tickets);
}

ENGINE_REGISTER(TrainingPoints);

}  // namespace economy
