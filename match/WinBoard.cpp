/*
 * Settles a finished fight first and displays it afterwards. Start takes the verdict from the
 * points or from Ending's flag, writes the label, moves the stored ladder or drops the challenge
 * fighter, and then starts ShowWinBoard, which credits the silver and fills in the statistics
 * between waits. The verdict travels in lost_ and in the label's text, while You_Won_Gold, set by
 * CalcGoldPrice, keeps the silver total off the board. WinningByPointsBool and both point totals
 * must be in place before Start runs.
 */
#include "match/WinBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fight/InputScript.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "match/Ending.h"
#include "match/MatchSetup.h"
#include "match/MatchUi.h"
#include "match/SpawnScript.h"
#include "platform/core/Fields.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"

namespace match {

namespace {

// These strings are data as well as display text: ShowWinBoard compares the label with kLoser to
// recognise a loss, so a verdict label has to be written from these constants.
const char* const kWinner = "获胜者";
const char* const kLoser = "失败者";

// Gives null both for an unset handle and for a missing component, so callers need a single test.
template <class T>
T* on(const engine::Handle<engine::GameObject>& go) {
    return go ? go->getComponent<T>() : nullptr;
}

void show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

void addInt(const std::string& key, int amount) {
    engine::StoredSettings::SetInt(key, engine::StoredSettings::GetInt(key) + amount);
}

}  // namespace

// The stronger the opponent is relative to the user, the higher the pay. With t1 1000, t2 2000, 4
// kicks and 10 punches: 700 + 200 + 12 + 100 = 1012, halved to 506. A loss makes that 101.2, and a
// lost quick fight 50.6, since both divisions can apply.
float WinBoard::SilverOf(float t1, float t2, int kicks, int punches, bool lost, bool quickFight) {
    // An empty user strength would divide by zero: the fight then counts as even.
    float strength = t1 > 0 ? t2 * 350.0f / t1 : 350.0f;
    float silver = (strength + 200.0f + 3.0f * static_cast<float>(kicks) +
                    10.0f * static_cast<float>(punches)) *
                   0.5f;
    if (lost) silver /= 5.0f;
    if (quickFight) silver /= 2.0f;
    return silver;
}

// A strength of 1000 gives 2.6, so row 2. With 40 rows, 20,000 gives 52 and is held at row 39.
int WinBoard::GoldRow(float t1, int rows) {
    // Past the table's end (a total strength of 15,385 or more) the last prize is paid.
    float row = std::trunc(t1 / 384.6154f);
    // The negated test also sends NaN to row 0, because a comparison with NaN is false.
    if (!(row > 0)) return 0;
    // The minimum is taken in float before the cast, because converting a float too large for int
    // is undefined behaviour.
    return static_cast<int>(std::min(row, static_cast<float>(rows - 1)));
}

// Rounds to the nearest whole percent: 2 of 3 is 66.67 and gives "67%". The zero test comes first
// because the division below would otherwise yield infinity or NaN.
std::string WinBoard::Accuracy(int landed, int thrown) {
    if (thrown == 0) return "0%";
    float percent = static_cast<float>(landed) / static_cast<float>(thrown) * 100.0f;
    return std::to_string(std::lround(percent)) + "%";
}

void WinBoard::Start() {
    std::string mode = StoredGameMode();
    auto* ending = on<Ending>(GameLogicGO);
    bool userWon = ending && ending->Player1WinsBool;
    // A career win offers quit and a career loss a rematch. The buttons follow Ending's flag even
    // for a decision on points; WinningByPoints::DelayLogo sets that flag by the same rule as the
    // comparison below.
    if (mode == "Career") {
        show(userWon ? QuitGO : RematchGO, true);
    } else if (mode == "QuickFight") {
        show(RematchGO, true);
    } else if (IsChallengeMode(mode)) {
        show(QuitGO, true);
    }

    if (WinningByPointsBool) {
        // Strictly fewer points lose, so a draw goes to the user and may advance the ladder.
        if (Player1_WinningByPoints < Player2_WinningByPoints) {
            ChallengeHandleLoose();
            ui::setText(VictoryLooseText, kLoser);
            lost_ = true;
        } else {
            ui::setText(VictoryLooseText, kWinner);
            CheckGameMode();
        }
    } else if (userWon) {
        ui::setText(VictoryLooseText, kWinner);
        CheckGameMode();
    } else {
        ui::setText(VictoryLooseText, kLoser);
        lost_ = true;
        auto* spawn = on<SpawnScript>(GameLogicGO);
        // A loss that is not on points drops the challenge fighter only if the ownership file has
        // an entry under the user fighter's name. Without a spawn component or a fighter the pick
        // stays.
        fighters::FighterStats* user = spawn ? spawn->Script_Prefab_Player1.raw() : nullptr;
        if (user && engine::SaveFiles::Exists(std::string(fighters::FighterOwnership::kFile) +
                                              "?tag=" + user->Name))
            ChallengeHandleLoose();
    }
    // Started last because the sequence reads the label and lost_, which are set above.
    startSequence(ShowWinBoard(), "ShowWinBoard");
}

// Advances the stored ladder after a win. The stage moves only when the beaten opponent stands at
// the saved stage: saved 3 and selected 3 gives 4, while saved 3 and selected 2 leaves 3. Beating
// an earlier opponent again therefore earns no progress. Other modes, such as a quick fight,
// change nothing here.
void WinBoard::CheckGameMode() {
    std::string mode = StoredGameMode();
    if (mode == "Career") {
        std::string key = CareerStageKey();
        if (engine::SaveFiles::Exists(key)) {
            int s = engine::SaveFiles::Load<int>(key);
            if (s == engine::StoredSettings::GetInt("My_Selected_Opponent_Career_Stage")) {
                engine::SaveFiles::Save(key, s + 1);
                addInt("AbillityPoints", 20);
                engine::StoredSettings::SetInt("ShowAbillity", 1);
            }
        } else {
            // The first career win creates the entry at stage 1, without the ability points given
            // for later steps.
            engine::SaveFiles::Save(key, 1);
        }
    } else if (IsChallengeMode(mode)) {
        std::string stageKey = "Challenge_Stage_" + ChallengeKey(mode) + ".txt?tag=Stage";
        std::string nameKey = "MY_Challange_" + ChallengeClass(mode) + ".txt?tag=Name";
        if (engine::SaveFiles::Exists(stageKey)) {
            int s = engine::SaveFiles::Load<int>(stageKey);
            if (s == engine::StoredSettings::GetInt("My_Slected_Opponent_Stage")) {
                YourStageInt = s + 1;
                engine::SaveFiles::Save(stageKey, YourStageInt);
                // Winning at saved stage 6 makes it 7, which completes the ladder: the gold is
                // paid and the picked name deleted, while the stage entry stays at 7.
                if (YourStageInt > 6) {
                    CalcGoldPrice();
                    engine::SaveFiles::Delete(nameKey);
                }
            }
        } else {
            YourStageInt = 1;
            engine::SaveFiles::Save(stageKey, 1);
        }
    }
}

void WinBoard::ChallengeHandleLoose() {
    std::string mode = StoredGameMode();
    if (!IsChallengeMode(mode)) return;
    std::string stageKey = "Challenge_Stage_" + ChallengeKey(mode) + ".txt?tag=Stage";
    // Only the picked name is deleted; the stage is kept. Before the first win of a challenge
    // there is no stage entry, and the pick survives the loss.
    if (engine::SaveFiles::Exists(stageKey))
        engine::SaveFiles::Delete("MY_Challange_" + ChallengeClass(mode) + ".txt?tag=Name");
}

void WinBoard::CalcGoldPrice() {
    // ControllerGO takes precedence and GameLogicGO is the fallback. ShowWinBoard chooses in the
    // same way, so gold and silver are worked out from the same strength.
    auto* spawn = on<SpawnScript>(ControllerGO ? ControllerGO : GameLogicGO);
    TotalStrengF = spawn ? spawn->TotalStrengthP1 : 0.0f;
    // The prizes run from 100 to 1075 in steps of 25, so a strength of 1000, row 2, pays 150.
    for (int i = 0; i < 40; ++i) Gold.push_back(100 + 25 * i);
    int prize = Gold.at(static_cast<size_t>(GoldRow(TotalStrengF, static_cast<int>(Gold.size()))));
    addInt("Gold", prize);
    ui::setText(TotalGoldText, std::to_string(prize));
    ui::setText(GoldText, std::to_string(prize));
    ui::setActive(TotalGoldText, true);
    show(ChallengeBorderGO, true);
    ui::setActive(TotalPointsText, false);
    You_Won_Gold = true;
    show(GoldIcon, true);
}

engine::Sequence WinBoard::ShowWinBoard() {
    auto* spawn = on<SpawnScript>(ControllerGO ? ControllerGO : GameLogicGO);
    auto* user = on<fight::InputScript>(Player1);
    auto* cpu = on<fight::InputScript>(Player2);
    float t1 = spawn ? spawn->TotalStrengthP1 : 0.0f;
    float t2 = spawn ? spawn->TotalStrengthP2 : 0.0f;
    int kicks = user ? user->TotalKicks : 0;
    int punches = user ? user->TotalPunches : 0;
    // Either sign of a loss is enough: the flag from Start, or the loser text already on the
    // label.
    bool lost = lost_ || ui::textOf(VictoryLooseText) == kLoser;
    TotalPointsF = SilverOf(t1, t2, kicks, punches, lost, StoredGameMode() == "QuickFight");
    int silver = static_cast<int>(TotalPointsF);
    // Credited before the first wait, so the silver is stored even if the sequence is cut short
    // during the display.
    addInt("Silver", silver);
    engine::StoredSettings::SetInt("ShowCoins", silver);
    co_await engine::WaitForSeconds{0.65f};

    int h1 = user ? user->TotalPunches : 0;
    int s1 = user ? user->TotalPunchesStarted : 0;
    int s2 = cpu ? cpu->TotalPunchesStarted : 0;
    // Landed punches are kept between 0 and the number started, so 12 landed of 9 started counts
    // as 9 and the percentage stays within 100. The inner max keeps the upper bound from dropping
    // below the lower one, which std::clamp requires.
    int h2 = cpu ? std::clamp(cpu->TotalPunches, 0, std::max(s2, 0)) : 0;
    // A zero punch count leaves the label's existing text alone, whereas the kick labels further
    // down are written even for zero.
    if (h1 != 0) ui::setText(TotalPunchesPlayer1, std::to_string(h1));
    if (h2 != 0) ui::setText(TotalPunchesPlayer2, std::to_string(h2));
    if (s1 != 0) ui::setText(TotalPunchesStartedPlayer1, std::to_string(s1));
    if (s2 != 0) ui::setText(TotalPunchesStartedPlayer2, std::to_string(s2));
    ui::setText(PunchPercentagePlayer1, Accuracy(h1, s1));
    ui::setText(PunchPercentagePlayer2, Accuracy(h2, s2));
    co_await engine::WaitForSeconds{0.65f};

    int ks1 = user ? user->TotalKicksStarted : 0;
    int ks2 = cpu ? cpu->TotalKicksStarted : 0;
    int k1 = user ? std::clamp(user->TotalKicks, 0, std::max(ks1, 0)) : 0;
    int k2 = cpu ? std::clamp(cpu->TotalKicks, 0, std::max(ks2, 0)) : 0;
    ui::setText(TotalKicksPlayer1, std::to_string(k1));
    ui::setText(TotalKicksPlayer2, std::to_string(k2));
    ui::setText(TotalKicksStartedPlayer1, std::to_string(ks1));
    ui::setText(TotalKicksStartedPlayer2, std::to_string(ks2));
    ui::setText(KicksPercentagePlayer1, Accuracy(k1, ks1));
    ui::setText(KicksPercentagePlayer2, Accuracy(k2, ks2));
    co_await engine::WaitForSeconds{0.65f};

    // Sums the figures from the two steps before and takes the percentage from the sums, not from
    // the two percentages: 7 of 12 punches and 3 of 8 kicks make 10 of 20, or 50%.
    int landed1 = k1 + h1, landed2 = k2 + h2;
    int thrown1 = ks1 + s1, thrown2 = ks2 + s2;
    ui::setText(TotalStrikesPlayer1, std::to_string(landed1));
    ui::setText(TotalStrikesPlayer2, std::to_string(landed2));
    ui::setText(TotalStrikesStartedPlayer1, std::to_string(thrown1));
    ui::setText(TotalStrikesStartedPlayer2, std::to_string(thrown2));
    ui::setText(TotalStrikesPercentagePlayer1, Accuracy(landed1, thrown1));
    ui::setText(TotalStrikesPercentagePlayer2, Accuracy(landed2, thrown2));
    ui::setActive(VictoryLooseText, true);
    co_await engine::WaitForSeconds{0.65f};

    // After a gold prize CalcGoldPrice has already hidden this label, so it is left unfilled.
    if (!You_Won_Gold) ui::setText(TotalPointsText, std::to_string(std::lround(TotalPointsF)));
}

void WinBoard::CashSoundFunc() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    // The clip is set on each call, so the sound does not depend on what the source played before.
    source->setClip(CashSound.get());
    source->Play();
}

void WinBoard::Reflect(engine::ClassBuilder<WinBoard>& c) {
    c.method("CheckGameMode", &WinBoard::CheckGameMode)
        .method("ChallengeHandleLoose", &WinBoard::ChallengeHandleLoose)
        .method("CalcGoldPrice", &WinBoard::CalcGoldPrice)
        .method("ShowWinBoard", &WinBoard::ShowWinBoard)
        .method("CashSoundFunc", &WinBoard::CashSoundFunc)
        .field("CashSound", &WinBoard::CashSound)
        .field("TotalPointsF", &WinBoard::TotalPointsF)
        .field("WinningByPointsBool", &WinBoard::WinningByPointsBool);
}

ENGINE_REGISTER(WinBoard);

}  // namespace match
