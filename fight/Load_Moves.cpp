/*
 * Builds one fighter's move set and hands its damage values to the components that fight with
 * them. Load gathers moves from a style asset or from the fighter's own slots, scales a copy of
 * each, and then fills the strike table, super moves, takedowns and submissions, plus button
 * images for the player. Its own lists are cleared on each load, but it appends to the lists of
 * the other components, so those are expected to be empty beforehand.
 */
#include "fight/Load_Moves.h"

#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/Tackle.h"
#include "fighters/FighterStats.h"
#include "fighters/Fighting_Styles.h"
#include "fighters/Moves.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/RandomFacade.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/render/Texture.h"

namespace fighters {

namespace {

using engine::Log::Warning;
using Images = std::vector<engine::Handle<engine::Sprite>>;

// A missing image is a null entry, so that every image list stays paired with its codes.
engine::Handle<engine::Sprite> sprite(const std::string& folder, const std::string& objectName) {
    return engine::Resources::Load<engine::Sprite>(folder + objectName);
}

// Callers test for null: a missing style costs the fighter those moves, but the load goes on.
Fighting_Styles* styleOf(const FighterStats& f) {
    auto* style = engine::Resources::Load<Fighting_Styles>("Styles/" + f.FightinStyle_String);
    if (!style)
        Warning("Load_Moves: no style asset \"Styles/" + f.FightinStyle_String + "\" for " +
                f.Name + "; the fighter gets none of its style's moves");
    return style;
}

// The Moves of a style list entry; null (with a warning) for an empty or foreign entry.
const Moves* movesOf(const engine::Handle<engine::GameObject>& entry,
                     const Fighting_Styles& style) {
    const Moves* m = entry ? entry->getComponent<Moves>() : nullptr;
    if (!m)
        Warning("Load_Moves: an entry of the style \"" + style.FightingStyle +
                "\" is not a move; it is skipped");
    return m;
}

}  // namespace

// Copies by value, so later scaling leaves the loaded asset's BaseDamage alone; scaling the asset
// itself would add up over repeated loads. The initialiser is positional and must follow the
// member order of MoveCopy.
MoveCopy MoveCopy::Of(const Moves& m) {
    return MoveCopy{m.objectName(), m.Name,           m.BaseDamage,
                    m.Attack_Int,   m.SubmissionBool, m.GroundPunchesBool,
                    m.TakeDownBool};
}

float Load_Moves::AttackMultiplier(const FighterStats& f) {
    const float p = f.Power / 2000.0f;
    return (p + 0.1f + f.Speed * (p * 0.5f) / 2000.0f) * 3.0f * 0.75f;
}

// Five stats of 700 each give 3500 / 7000 + 1 = 1.5.
float Load_Moves::RosterFactor(const FighterStats& f) {
    return (f.Health + f.Power + f.Speed + f.Stamina + f.Defense) / 7000.0f + 1.0f;
}

// Reads the saved level of one move of one fighter. Level 1 gives about 1.15 and level 10 about
// 2.5; a stored 14 counts as 10. With no saved level, or one that cannot be read, the caller's
// fallback applies and the load continues.
float Load_Moves::LevelFactor(const std::string& fighterName, const std::string& moveName,
                              float fallback) {
    const std::string key = "ALL_MY_MOVES" + fighterName + ".txt?tag=" + moveName;
    try {
        if (!engine::SaveFiles::Exists(key)) return fallback;
        int level = engine::SaveFiles::Load<int>(key);
        // Levels run 1..10; a stored value outside counts as the nearest, as on the moves screen.
        if (level < 1 || level > 10) {
            Warning("Load_Moves: the level \"" + key + "\" is " + std::to_string(level) +
                    ", outside 1..10; it counts as " + (level < 1 ? "1" : "10"));
            level = level < 1 ? 1 : 10;
        }
        return static_cast<float>(level) / 6.666f + 1.0f;
    } catch (const engine::SaveFileError& e) {
        Warning(std::string("Load_Moves: the level \"") + key + "\" cannot be read (" + e.what() +
                "); the move keeps its default factor");
        return fallback;
    }
}

std::vector<MoveCopy>& Load_Moves::Fisher_Yates_CardDeck_Shuffle(std::vector<MoveCopy>& aList) {
    const int n = static_cast<int>(aList.size());
    for (int i = 0; i < n; ++i) {
        // The upper bound n is exclusive, so j runs from i to n - 1 and may equal i. Drawing from
        // the whole list each time instead would favour some orders over others.
        const int j = engine::Random::Range(i, n);
        std::swap(aList.at(static_cast<size_t>(i)), aList.at(static_cast<size_t>(j)));
    }
    return aList;
}

// The two entry points differ only in the last argument. An owned fighter gets its stand-up moves
// from its style and a default factor of 1; the other kind gets them from its slot lists and uses
// RosterFactor.
void Load_Moves::Load_MY_Fighter(FighterStats& Fighter_Script, engine::GameObject& Player1,
                                 engine::GameObject& Player2, bool AIBOOL) {
    Load(Fighter_Script, Player1, Player2, AIBOOL, true);
}

void Load_Moves::Load_CustomFighter(FighterStats& Fighter_Script, engine::GameObject& Player1,
                                    engine::GameObject& Player2, bool AIBOOL) {
    Load(Fighter_Script, Player1, Player2, AIBOOL, false);
}

// player1 carries the fighter being loaded and receives its damage values. player2 is the
// opponent, whose health component receives the images of this fighter's moves.
void Load_Moves::Load(FighterStats& f, engine::GameObject& player1, engine::GameObject& player2,
                      bool ai, bool owned) {
    Player1TackleScript = player1.getComponent<fight::Tackle>();
    Player1InputScript = player1.getComponent<fight::InputScript>();
    player2HelathScript = player2.getComponent<fight::HealthScript>();
    fight::Controller* controller = getComponent<fight::Controller>();
    // Collects every missing component before reporting, so one error names them all. Returning
    // here, ahead of the clearing, leaves all move lists untouched.
    std::string missing;
    if (!Player1InputScript) missing += " InputScript on '" + player1.path() + "'";
    if (!Player1TackleScript) missing += " Tackle on '" + player1.path() + "'";
    if (!player2HelathScript) missing += " HealthScript on '" + player2.path() + "'";
    if (!controller) missing += " Controller on '" + gameObject()->path() + "'";
    if (!missing.empty()) {
        engine::Log::Error("Load_Moves: no move set for " + f.Name + "; missing:" + missing);
        return;
    }
    fight::InputScript& input = *Player1InputScript;
    fight::Tackle& tackle = *Player1TackleScript;
    fight::HealthScript& opponent = *player2HelathScript;

    All_Moves.clear();
    MY_Punches.clear();
    My_Kicks.clear();
    My_TakeDowns.clear();
    My_Submissions.clear();
    My_GroundPunches.clear();

    DamageMultiplicator = AttackMultiplier(f);
    const float D = DamageMultiplicator;
    const float defaultFactor = owned ? 1.0f : RosterFactor(f);
    // The copy of `m` with its BaseDamage scaled for this fighter.
    auto scaled = [&](MoveCopy m, float divisor = 1.0f) {
        // With D 1.5, a level factor of 1.2 and BaseDamage 10 the copy holds 18, or 3 for a
        // submission, whose divisor is 6.
        m.BaseDamage = D * LevelFactor(f.Name, m.Name, defaultFactor) * m.BaseDamage / divisor;
        return m;
    };

    // Stand-up moves.
    const Fighting_Styles* style = nullptr;
    if (owned) {
        style = styleOf(f);
        if (style) {
            for (const auto& entry : style->Standup_List) {
                const Moves* m = movesOf(entry, *style);
                if (!m) continue;
                // Codes 100 to 199 become punches and codes up to 99 kicks; a code of 200 or more
                // goes into neither list.
                if (m->Attack_Int >= 100 && m->Attack_Int <= 199)
                    MY_Punches.push_back(scaled(MoveCopy::Of(*m)));
                else if (m->Attack_Int <= 99)
                    My_Kicks.push_back(scaled(MoveCopy::Of(*m)));
            }
        }
    } else {
        for (engine::GameObject* go :
             engine::Resources::LoadAll<engine::GameObject>("MovesPrefab")) {
            if (const Moves* m = go->getComponent<Moves>())
                All_Moves.push_back(MoveCopy::Of(*m));
            else
                Warning("Load_Moves: \"MovesPrefab/" + go->name() + "\" is not a move; skipped");
        }
        // Each slot gets its own copy, scaled once, even when two slots name the same move.
        for (int id : f.SuperPunchesList)
            for (const MoveCopy& m : All_Moves)
                if (m.Attack_Int == id) MY_Punches.push_back(scaled(m));
        // Keeps the slot order. An id that matches no loaded move adds nothing, and every move
        // with a matching code is added.
        for (int id : f.SuperKicksList)
            for (const MoveCopy& m : All_Moves)
                if (m.Attack_Int == id) My_Kicks.push_back(scaled(m));
    }

    // Ground moves.
    if (!owned) {
        // This path needs the style for its ground moves only; the style's stand-up list is not
        // used. An owned fighter already has its style from above.
        f.Fighting_Style();
        style = styleOf(f);
    }
    fight::CornerMiniGame* contest =
        CornerMiniGame_GO ? CornerMiniGame_GO->getComponent<fight::CornerMiniGame>() : nullptr;
    using Damage = float fight::CornerMiniGame::*;
    // Adds the move copy and its code together, so My_Submissions, from which the images are made
    // later, stays in step with SubmissionList. The member pointers select the damage field of the
    // loaded fighter's side.
    auto submission = [&](const Moves& m, int code, Damage p1, Damage p2) {
        MoveCopy copy = scaled(MoveCopy::Of(m), 6.0f);
        My_Submissions.push_back(copy);
        if (contest)
            contest->*(ai ? p2 : p1) = copy.BaseDamage;
        else
            Warning("Load_Moves: no CornerMiniGame on CornerMiniGame_GO; the damage of \"" +
                    m.Name + "\" is not set");
        tackle.SubmissionList.push_back(code);
    };
    if (style) {
        const auto& ground = style->Ground_List;
        for (const auto& entry : ground) {
            const Moves* m = movesOf(entry, *style);
            if (!m) continue;
            // The flags are tested one by one, not as alternatives, so a single entry may count as
            // a takedown, a submission and a ground punch.
            if (m->TakeDownBool) My_TakeDowns.push_back(scaled(MoveCopy::Of(*m)));
            if (m->SubmissionBool && m->Name == "Armbar")
                submission(*m, 1, &fight::CornerMiniGame::ArmbarDmg_P1,
                           &fight::CornerMiniGame::ArmbarDmg_P2);
            if (m->GroundPunchesBool) {
                MoveCopy copy = scaled(MoveCopy::Of(*m));
                My_GroundPunches.push_back(copy);
                // A ground punch with any other name stays in My_GroundPunches but changes no
                // damage in Tackle.
                if (m->Name == "Ground Elbow Left") tackle.Damage_LeftElbow = copy.BaseDamage;
                if (m->Name == "Ground Elbow Right") tackle.Damage_RightElbow = copy.BaseDamage;
                if (m->Name == "Left Hammer") tackle.Damage_LeftGroundHammer = copy.BaseDamage;
                if (m->Name == "Right Hammer") tackle.Damage_RightGroundHammer = copy.BaseDamage;
            }
        }
        // Separate passes keep the submissions in code order 1, 2, 3 wherever they stand in the
        // style. Entries that are no moves are passed over silently, as the first pass has already
        // warned about them.
        for (const auto& entry : ground)
            if (const Moves* m = entry ? entry->getComponent<Moves>() : nullptr)
                if (m->SubmissionBool && m->Name == "Kneebar")
                    submission(*m, 2, &fight::CornerMiniGame::KneeBarDmg_P1,
                               &fight::CornerMiniGame::KneeBarDmg_P2);
        for (const auto& entry : ground)
            if (const Moves* m = entry ? entry->getComponent<Moves>() : nullptr)
                if (m->SubmissionBool && m->Name == "Guitine")
                    submission(*m, 3, &fight::CornerMiniGame::GuitineDmg_P1,
                               &fight::CornerMiniGame::GuitineDmg_P2);
    }

    // The damage table: the first entry set of this load starts here.
    std::vector<float>& table = input.AttackListDmg;
    // The position is the AttackId, which holds when the table starts empty. With D 0.5 and
    // PunchDmg 1.2 a basic punch gets -30. The special entries are defaults that the super moves
    // below overwrite for the moves this fighter has.
    for (int i = 0; i < kAttackIds; ++i) {
        if (i <= 12)
            table.push_back(D * f.PunchDmg * -50.0f);
        else if (i <= 100)
            table.push_back(f.SpecialKickDmg * -150.0f);
        else
            table.push_back(f.SpecialPunchDmg * -150.0f);
    }

    // Super moves: two shuffled passes each (a computer's fighter: one pass, shuffled only on
    // the roster path), each entry with its damage, its AttackId and its button image.
    auto supers = [&](std::vector<MoveCopy>& moves, float factor, std::vector<int>& ids,
                      Images& images) {
        // For the player, three kicks yield six ids: all three in one random order, then all three
        // again in another. No move comes a third time before every move has come twice.
        for (int pass = 0; pass < (ai ? 1 : 2); ++pass) {
            if (!(ai && owned)) Fisher_Yates_CardDeck_Shuffle(moves);
            for (const MoveCopy& m : moves) {
                if (m.Attack_Int < 0 || m.Attack_Int >= kAttackIds) {
                    Warning("Load_Moves: the super move \"" + m.Name + "\" has AttackId " +
                            std::to_string(m.Attack_Int) + ", outside 0.." +
                            std::to_string(kAttackIds - 1) + "; skipped");
                    continue;
                }
                // Negated because the strike table holds damage as negative numbers: factor 1.2
                // and BaseDamage 18 store -21.6. The second pass writes the same value again.
                table.at(static_cast<size_t>(m.Attack_Int)) = -factor * m.BaseDamage;
                ids.push_back(m.Attack_Int);
                // Pushed right after the id, and skipped with it for a code out of range, so image
                // and id share one index. The computer's fighter gets no images.
                if (!ai) images.push_back(sprite("MoveSprites/", m.ObjectName));
            }
        }
    };
    supers(My_Kicks, f.SpecialKickDmg, input.SuperKicksF, opponent.KickImage);
    supers(MY_Punches, f.SpecialPunchDmg, input.SuperPunchesF, opponent.PunchImage);

    // Takedowns: slot and code by name.
    for (const MoveCopy& t : My_TakeDowns) {
        // Code 0 marks a name that is none of the three, and the move is dropped. The slot is one
        // less than the code, so "Throw Takedown" has code 2 and slot 1.
        int code = 0;
        if (t.Name == "Slam Takedown") code = 1;
        if (t.Name == "Throw Takedown") code = 2;
        if (t.Name == "Trip Takedown") code = 3;
        if (code == 0) continue;
        const size_t slot = static_cast<size_t>(code - 1);
        // Checked before any of the writes below, so a takedown without a damage slot never
        // reaches the controller's list. The damage is stored without the sign change used in the
        // strike table.
        if (slot >= tackle.TakeDownDamageF.size()) {
            Warning("Load_Moves: Tackle.TakeDownDamageF on '" + player1.path() + "' has " +
                    std::to_string(tackle.TakeDownDamageF.size()) + " slots, \"" + t.Name +
                    "\" needs slot " + std::to_string(slot) + "; the takedown is skipped");
            continue;
        }
        tackle.TakeDownDamageF.at(slot) = t.BaseDamage;
        controller->TakeDownList.push_back(code);
        if (!ai) opponent.GroundImage.push_back(sprite("GroundSprites/", t.ObjectName));
    }

    // Follows the order of My_Submissions, which matches the codes added to SubmissionList during
    // this load.
    if (!ai)
        for (const MoveCopy& s : My_Submissions)
            opponent.SubmissionImage.push_back(sprite("GroundSprites/", s.ObjectName));
}

void Load_Moves::Reflect(engine::ClassBuilder<Load_Moves>& c) {
    // The move lists are not registered, since each load rebuilds them.
    c.field("CornerMiniGame_GO", &Load_Moves::CornerMiniGame_GO)
        .field("DamageMultiplicator", &Load_Moves::DamageMultiplicator);
}

ENGINE_REGISTER(Load_Moves);

}  // namespace fighters
