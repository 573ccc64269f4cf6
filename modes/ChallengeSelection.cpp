#include "modes/ChallengeSelection.h"

#include "fighters/FighterStats.h"
#include "platform/core/Fields.h"
#include "platform/core/SaveFiles.h"

namespace modes {

namespace {
// The weight-class string a challenge offers; "" for every fighter, null for none.
const char* weightClassOf(const std::string& mode) {
    if (mode == "LW_Challenge") return "Lightweight";
    if (mode == "MW_Challenge") return "Middleweight";
    if (mode == "HW_Challenge") return "Heavyweight";
    if (mode == "Rumble_Challenge") return "";
    return nullptr;
}
}  // namespace

void ChallengeSelection::StartChallange() {
    const std::string mode = engine::SaveFiles::Load<std::string>("Current_GameMode.txt?tag=Name");
    if (const char* wanted = weightClassOf(mode)) {
        for (const auto& fighter : YourFighters) {
            auto* stats = fighter ? fighter->getComponent<fighters::FighterStats>() : nullptr;
            if (!stats) continue;
            stats->Weight_Classes();
            if (*wanted == '\0' || stats->WeightClassString == wanted)
                All_Avaible_In_This_Category.push_back(fighter);
        }
    }
    // One step to the left from the start wraps round to the last fighter.
    const int count = static_cast<int>(All_Avaible_In_This_Category.size());
    if (count > 0) Player1Counter = ((Player1Counter - 1) % count + count) % count;
}

void ChallengeSelection::AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats&) {
    YourFighters.emplace_back(fighter);
}

void ChallengeSelection::OwnedFightersLoaded() { StartChallange(); }

void ChallengeSelection::Reflect(engine::ClassBuilder<ChallengeSelection>& c) {
    c.field("YourFighters", &ChallengeSelection::YourFighters)
        .field("All_Avaible_In_This_Category", &ChallengeSelection::All_Avaible_In_This_Category)
        .field("Player1Counter", &ChallengeSelection::Player1Counter);
    c.method("StartChallange", &ChallengeSelection::StartChallange);
}

ENGINE_REGISTER(ChallengeSelection);

}  // namespace modes
