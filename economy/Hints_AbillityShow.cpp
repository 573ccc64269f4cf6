/*
 * Shows two career notices, with their state kept in StoredSettings so it outlasts the screen.
 * Start handles the one-time notice of a won stage, while CheckHints reads the stage count and
 * starts the delayed, counted hint.
 */
#include "economy/Hints_AbillityShow.h"

#include <charconv>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {
namespace Settings = engine::StoredSettings;
constexpr int kMostHints = 6;
}  // namespace

void Hints_AbillityShow::Start() {
    if (Settings::GetInt("ShowAbillity") != 1) return;
    if (Show_Abillity_earned_Border) Show_Abillity_earned_Border->setActive(true);
    if (Coins_Text) Coins_Text->setText(std::to_string(Settings::GetInt("ShowCoins")));
    // Cleared only after the notice is filled, so the next start returns at the test above.
    Settings::SetInt("ShowAbillity", 0);
}

int Hints_AbillityShow::stagesWon() const {
    const engine::Behaviour* board = careerScript.get();
    const engine::FieldInfo* field =
        board ? board->classInfo().findField("CurrentStageCounter") : nullptr;
    if (!field) {
        engine::Log::Warning("Hints_AbillityShow: careerScript has no CurrentStageCounter");
        return 0;
    }
    // The field is read as text and parsed back. Text that does not begin with a number leaves
    // value at 0, which CheckHints treats as no hint.
    const std::string text = engine::describeField(*field, *board);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Hints_AbillityShow::CheckHints() {
    const int s = stagesWon();
    // 20 stages start the hint and 21 do not; 0 is excluded because 0 % 10 is also 0.
    if (s != 0 && s % 10 == 0) startSequence(StartDelayHints(), "StartDelayHints");
}

engine::Sequence Hints_AbillityShow::StartDelayHints() {
    co_await engine::WaitForSeconds{0.5f};
    // With 5 stored the hint shows and 6 is saved; with 6 the sequence ends here.
    const int shown = Settings::GetInt("Show_HintsCounter");
    if (shown >= kMostHints) co_return;
    Settings::SetInt("Show_HintsCounter", shown + 1);
    if (HintsGO) HintsGO->setActive(true);
}

void Hints_AbillityShow::Reflect(engine::ClassBuilder<Hints_AbillityShow>& c) {
    c.method("CheckHints", &Hints_AbillityShow::CheckHints)
        .method("StartDelayHints", &Hints_AbillityShow::StartDelayHints);
    c.field("HintsGO", &Hints_AbillityShow::HintsGO)
        .field("careerScript", &Hints_AbillityShow::careerScript)
        .field("Show_Abillity_earned_Border", &Hints_AbillityShow::Show_Abillity_earned_Border)
        .field("Coins_Text", &Hints_AbillityShow::Coins_Text);
}

ENGINE_REGISTER(Hints_AbillityShow);

}  // namespace economy
