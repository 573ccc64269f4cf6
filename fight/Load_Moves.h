#pragma once
// The fight move-set loader on the GameLogic object. Once per fight, while the fight scene is
// made and before any fight component starts, it turns the player's fighter into the fight's
// damage table, super moves, takedowns, submissions, ground-strike damages and button images,
// and writes them into the fighter's InputScript and Tackle, the opponent's HealthScript (the
// images), the Controller on its own object (takedown codes) and the tap contest's
// CornerMiniGame (submission damages). The targets' lists are appended to, never emptied.
//
// Numbers (floats), from the loaded fighter's FighterStats:
//   attack multiplier D = (p + 0.1 + Speed * (p * 0.5) / 2000) * 3 * 0.75, p = Power / 2000
//   level factor f = L / 6.666 + 1 for a stored level L ("ALL_MY_MOVES<Name>.txt?tag=<move>"),
//     else 1 for an owned fighter and r = (Health + Power + Speed + Stamina + Defense) / 7000 + 1
//     for a roster fighter
//   scaled damage = D * f * BaseDamage; a submission's is that divided by 6
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fight {
class InputScript;
class Tackle;
class HealthScript;
}  // namespace fight

namespace fighters {

class FighterStats;
class Moves;

// A copy of a move object made for one load: the move's values and the object's name, which
// names its button image. The loader scales the copies' BaseDamage; the move assets keep theirs.
struct MoveCopy {
    std::string ObjectName;
    std::string Name;
    float BaseDamage = 0;
    int Attack_Int = 0;
    bool SubmissionBool = false;
    bool GroundPunchesBool = false;
    bool TakeDownBool = false;

    static MoveCopy Of(const Moves& move);
};

class Load_Moves : public engine::Behaviour {
  public:
    // Size of the damage table one load appends: one entry per AttackId 0..149.
    static constexpr int kAttackIds = 150;

    // The tap-contest object; its CornerMiniGame receives the submission damages.
    engine::Handle<engine::GameObject> CornerMiniGame_GO;
    // Scratch lists of one load (nothing reads them afterwards).
    std::vector<MoveCopy> All_Moves;  // roster fighter: every stand-up move of "MovesPrefab"
    std::vector<MoveCopy> MY_Punches;
    std::vector<MoveCopy> My_Kicks;
    std::vector<MoveCopy> My_TakeDowns;
    std::vector<MoveCopy> My_Submissions;  // armbars, then kneebars, then guillotines
    std::vector<MoveCopy> My_GroundPunches;
    engine::Handle<fight::InputScript> Player1InputScript;
    engine::Handle<fight::Tackle> Player1TackleScript;
    engine::Handle<fight::HealthScript> player2HelathScript;
    float DamageMultiplicator = 0;

    // An owned fighter: every stand-up and ground move of its style asset
    // ("Styles/" + FightinStyle_String, as the caller's Fighting_Style left it), each raised by
    // the fighter's stored level of that move. `Player1` receives the move set, `Player2`'s
    // HealthScript the images. AIBOOL (a computer's fighter) sends the submission damages to
    // the _P2 fields, leaves the images alone and makes one pass of each super list, in style
    // order.
    void Load_MY_Fighter(FighterStats& Fighter_Script, engine::GameObject& Player1,
                         engine::GameObject& Player2, bool AIBOOL);
    // A fighter the player does not own: its super moves are the stand-up moves whose AttackId
    // its super-move slots name (each slot once), its ground moves those of its style. With
    // AIBOOL each super list gets one shuffled pass.
    void Load_CustomFighter(FighterStats& Fighter_Script, engine::GameObject& Player1,
                            engine::GameObject& Player2, bool AIBOOL);

    // Shuffles in place with the engine's random generator (every order equally likely) and
    // returns the list.
    std::vector<MoveCopy>& Fisher_Yates_CardDeck_Shuffle(std::vector<MoveCopy>& aList);

    static float AttackMultiplier(const FighterStats& fighter);
    static float RosterFactor(const FighterStats& fighter);
    // f for a move of the fighter, or `fallback` when no level is stored.
    static float LevelFactor(const std::string& fighterName, const std::string& moveName,
                             float fallback);

    static void Reflect(engine::ClassBuilder<Load_Moves>& c);

  private:
    void Load(FighterStats& fighter, engine::GameObject& player1, engine::GameObject& player2,
              bool ai, bool owned);
};

}  // namespace fighters
