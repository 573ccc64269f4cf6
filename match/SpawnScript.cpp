/*
 * Builds both fighters of a match out of stored settings, saved records and roster templates.
 * Awake caches the components of the two fighter objects, sets up the user side, then the
 * opponent, and finally derives the values that need both. A template instance serves as a carrier
 * of FighterStats, while the visible body is a separate object that spawnVisual parents to the
 * fighter object. The order matters: in challenge modes the opponent is scaled from
 * TotalStrengthP1, which the user side writes. Several values go crosswise, from one fighter's
 * stats into the other fighter's scripts.
 */
#include "match/SpawnScript.h"

#include <algorithm>
#include <cmath>

#include "economy/FighterBoosts.h"
#include "fight/AICombat.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/Tackle.h"
#include "fighters/AppearanceApplier.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/Fighting_Styles.h"
#include "fight/Load_Moves.h"
#include "fighters/Moves.h"
#include "match/Ending.h"
#include "match/MatchSetup.h"
#include "match/MatchUi.h"
#include "match/StartScript.h"
#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"

namespace match {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;

// The copy has no parent and takes over position and rotation only; the scale of the given
// transform is not applied.
GameObject* instantiateAt(GameObject& original, const engine::Transform& at) {
    GameObject* copy = engine::Engine::current().instantiate(original, nullptr);
    copy->transform()->setPosition(at.position());
    copy->transform()->setRotation(at.rotation());
    return copy;
}

// Returns null after logging when the template is missing, so callers test the result before using
// it.
GameObject* loadTemplate(const std::string& path) {
    GameObject* go = engine::Resources::Load<GameObject>(path);
    if (!go) engine::Log::Error("SpawnScript: no template '" + path + "'");
    return go;
}

// Puts a hit or effect object onto a bone of the body, keeping its world pose.
void hangOn(const Handle<GameObject>& object, engine::Transform* root, const char* bone) {
    // An unset object, a missing body or a bone that is not found leaves the object under its
    // present parent, without a log entry.
    if (!object || !root) return;
    if (engine::Transform* b = FindDeepChild(root, bone)) object->transform()->setParent(b);
}

void showSurname(const std::vector<Handle<engine::Text>>& texts, const std::string& surname) {
    for (const auto& t : texts) ui::setText(t, surname);
}

// The country name is used as the sprite's resource name, so it has to match an entry under Flags/
// exactly.
void showFlag(const Handle<engine::Image>& image, const std::string& country) {
    ui::setSprite(image, engine::Resources::Load<engine::Sprite>("Flags/" + country));
}

// Sums the same five attributes that scaleAttributes multiplies. The two must stay in step,
// because callers scale by target / sum and count on the new sum being the target.
float attributeSum(const fighters::FighterStats& s) {
    return s.Health + s.Power + s.Stamina + s.Speed + s.Defense;
}

// One common factor keeps the fighter's proportions: five attributes of 400 sum to 2000, and a
// factor of 0.5 makes them 200 each, 1000 in all.
void scaleAttributes(fighters::FighterStats& s, float factor) {
    s.Health *= factor;
    s.Power *= factor;
    s.Speed *= factor;
    s.Stamina *= factor;
    s.Defense *= factor;
}

}  // namespace

// The max makes 1.1 a floor, not a cap: a Speed of 2000 or less gives 1.1, while 3000 gives 0.9 +
// 0.3 = 1.2.
float SpawnScript::SpeedFactor(float speed) {
    return std::max(0.9f + speed * 0.2f / 2000.0f, 1.1f);
}

// The division is on integers, so the target jumps at each fifth stage. With s = 3 it is 0.6 x 96
// + 420 = 477.6, and with s = 4 it is 4.8 x 96 + 420 = 880.8.
float SpawnScript::CareerTargetStrength(int s) {
    return (0.2f * static_cast<float>(s) + 4.0f * static_cast<float>((s + 1) / 5)) * 96.0f + 420.0f;
}

// The ratio counts up to 3 and the product is truncated before 11 is added. A strength of 2500
// gives 3 + 11 = 14 at a ratio of 1, and 9 + 11 = 20 at a ratio of 3 or more.
int SpawnScript::CriticalThreshold(float t, float other) {
    float ratio = StrengthRatio(t, other);
    return static_cast<int>(std::trunc(t * 12.0f / 10000.0f * std::min(ratio, 3.0f))) + 11;
}

// The component handles are cached first, because the creation methods below write through them
// and skip whatever is null. The user side is created before the opponent in both branches.
void SpawnScript::Awake() {
    if (Player2) {
        player2AIcombat = Player2->getComponent<fight::AICombat>();
        Player2TackleScript = Player2->getComponent<fight::Tackle>();
        playe2healthscript = Player2->getComponent<fight::HealthScript>();
        player2Animator = Player2->getComponent<engine::Animator>();
        player2Inputscript = Player2->getComponent<fight::InputScript>();
    }
    if (Player1) {
        Player1TackleScript = Player1->getComponent<fight::Tackle>();
        playe1healthscript = Player1->getComponent<fight::HealthScript>();
        player1Animator = Player1->getComponent<engine::Animator>();
        player1Inputscript = Player1->getComponent<fight::InputScript>();
    }
    startscript = getComponent<StartScript>();
    auto* moves = getComponent<fighters::Load_Moves>();

    if (TutorialBool) {
        CreatePlayer1("Brask");
        if (moves && Script_Prefab_Player1.raw() && Player1 && Player2)
            moves->Load_CustomFighter(*Script_Prefab_Player1.raw(), *Player1, *Player2, false);
        CreatePlayer2("Pellam");
        if (moves && Script_Prefab_Player1.raw() && Player1 && Player2)
            moves->Load_CustomFighter(*Script_Prefab_Player1.raw(), *Player1, *Player2, false);
    } else {
        std::string p1 = engine::StoredSettings::GetString("Player1");
        std::string p2 = engine::StoredSettings::GetString("Player2");
        // A save entry tagged with the fighter's name selects the saved fighter; otherwise the
        // plain roster template is used.
        if (engine::SaveFiles::Exists(std::string(fighters::FighterOwnership::kFile) +
                                      "?tag=" + p1)) {
            if (GameObject* tpl = loadTemplate("Fighters/" + p1)) {
                GameObject* instance = instantiateAt(*tpl, *transform());
                // This instance is kept in Player1_Prefab_GO and is not destroyed, unlike the one
                // CreatePlayer1 makes.
                Player1_Prefab_GO = instance;
                // The record must be overlaid before the set-up, which derives life, energy,
                // damage and strength from these stats.
                Load_Saved_PlayerStats_To_GO(instance, p1);
                Create_Your_Player(instance);
                if (moves && Script_Prefab_Player1.raw() && Player1 && Player2)
                    moves->Load_MY_Fighter(*Script_Prefab_Player1.raw(), *Player1, *Player2, false);
            }
        } else {
            CreatePlayer1(p1);
            if (moves && Script_Prefab_Player1.raw() && Player1 && Player2)
                moves->Load_CustomFighter(*Script_Prefab_Player1.raw(), *Player1, *Player2, false);
        }
        CreatePlayer2(p2);
    }

    // CreatePlayer1 and CreatePlayer2 have by now passed the instances that hold these stats to
    // Destroy. The rest of Awake relies on them staying readable until it returns, so these
    // pointers must not be kept for later.
    fighters::FighterStats* user = Script_Prefab_Player1.raw();
    fighters::FighterStats* opponent = Script_Prefab_Player2.raw();
    // Reached when a template was missing or had no FighterStats. Returning here leaves the
    // thresholds, body scales and dummies as they were.
    if (!user || !opponent) {
        engine::Log::Error("SpawnScript: the fight has no fighters");
        return;
    }

    // Warm-ups a heavyweight cannot play: the entries at 1 and then at 2 of the rest.
    if (startscript && user->WeightClassString == "Heavyweight") {
        auto& list = startscript->WarmingUpList;
        // The second test sees the shortened list: entries 0 1 2 3 4 become 0 2 3 4 and then 0 2
        // 4, while a list of three loses only one.
        if (list.size() > 1) list.erase(list.begin() + 1);
        if (list.size() > 2) list.erase(list.begin() + 2);
    }
    if (auto* ending = getComponent<Ending>())
        ending->BigCelebrationBool = user->WeightClassString != "Heavyweight" &&
                                     opponent->WeightClassString != "Heavyweight";

    // Each threshold compares the two strengths, so it can be worked out only after both fighters
    // exist.
    float t1 = TotalStrengthP1, t2 = TotalStrengthP2;
    if (playe1healthscript) playe1healthscript->MaxStepsCounter = CriticalThreshold(t1, t2);
    if (playe2healthscript) playe2healthscript->MaxStepsCounter = CriticalThreshold(t2, t1);
    // An opponent strength of 3000 gives 2, and from 4050 upwards the value stays at 2.7.
    if (player2AIcombat) player2AIcombat->MoreAgressivF = 2.0f * std::min(t2 / 3000.0f, 1.35f);

    // Each side's own factor was written during its creation; here each Tackle and the AI receive
    // the other fighter's. The opponent's Speed was scaled in place, so this yields the same
    // factor as in CreatePlayer2.
    float s1 = SpeedFactor(user->Speed), s2 = SpeedFactor(opponent->Speed);
    if (Player1TackleScript) Player1TackleScript->Player2SpeedF = s2;
    if (Player2TackleScript) Player2TackleScript->Player1SpeedF = s1;
    if (player2AIcombat) player2AIcombat->Player1SpeedF = s1;

    // A height of 182.5 means scale 1. The opponent is drawn towards the user's height by the
    // difference / 1.75, which limits the mismatch between the bodies: with 180 for the user and
    // 194 for the opponent, the latter is sized as 194 - 8 = 186.
    float h1 = static_cast<float>(user->Height), h2 = static_cast<float>(opponent->Height);
    if (Player1) Player1->transform()->setLocalScale(Vector3::one * (h1 / 182.5f));
    if (Player2)
        Player2->transform()->setLocalScale(Vector3::one * ((h2 + (h1 - h2) / 1.75f) / 182.5f));

    for (const auto& tackle : {Player1TackleScript, Player2TackleScript}) {
        if (!tackle) continue;
        tackle->Player1_IdleFloat = user->IdleFloat;
        tackle->Player2_IdleFloat = opponent->IdleFloat;
    }
    if (player2Animator) player2Animator->SetFloat("IdleFloat", opponent->IdleFloat);
    if (startscript) {
        startscript->Player1_IdleFloat = user->IdleFloat;
        startscript->Player2_IdleFloat = opponent->IdleFloat;
    }

    // The placeholders go last, so they remain in the scene when the set-up stopped early.
    for (const auto& dummy :
         {Player1_Dummy_Rig, Player2_Dummy_Rig, Player1_Dummy_Mesh, Player2_Dummy_Mesh})
        if (dummy) engine::Object::Destroy(dummy.get());
}

// The instance only carries data into setUpUserSide and is destroyed afterwards; the body hangs
// under Player1 and is not part of it. If the template is missing, Script_Prefab_Player1 stays
// unset and Awake reports it.
void SpawnScript::CreatePlayer1(const std::string& Player_To_Load) {
    GameObject* tpl = loadTemplate("Fighters/" + Player_To_Load);
    if (!tpl || !Player1) return;
    GameObject* instance = instantiateAt(*tpl, *Player1->transform());
    setUpUserSide(instance);
    engine::Object::Destroy(instance);
}

// Leaves the instance alive; its owner is the caller.
void SpawnScript::Create_Your_Player(GameObject* Your_Fighter) {
    if (Your_Fighter) setUpUserSide(Your_Fighter);
}

// Spreads the user's stats over the scripts of both fighters, then spawns and dresses the body. It
// appends to the opponent's SpecialGenerationList, so a second run in the same fight would add the
// entries twice.
void SpawnScript::setUpUserSide(GameObject* instance) {
    auto* stats = instance->getComponent<fighters::FighterStats>();
    if (!stats) {
        engine::Log::Error("SpawnScript: '" + instance->name() + "' has no FighterStats");
        return;
    }
    Script_Prefab_Player1 = stats;
    stats->CalcAvaiblePunches();
    stats->Fighting_Style();

    // One-fight boosts are consumed by this fight; permanent ones stay.
    const std::string player1 = engine::StoredSettings::GetString("Player1");
    // Consuming changes the stored boosts, so it must happen once per fight. With none held,
    // Load_All_Boosts keeps its value.
    if (economy::HeldFightBoosts(player1)) Load_All_Boosts = economy::ConsumeFightBoosts(player1);
    economy::BoostedAttributes b = economy::FightBoostedAttributes(
        *stats, Load_All_Boosts, economy::PermanentBoostsOf(stats->Name));

    // The boosted attributes in b feed attack, life, energy and defence. Strength, speed factor
    // and dodge chance further down are read from stats instead.
    float a1 = AttackFactor(b.Power, b.Speed, 0.75f);
    if (playe1healthscript) {
        // The current and the start value are set together, so the fight opens with both equal; a
        // boosted Health of 150 gives 1500.
        playe1healthscript->life = playe1healthscript->StartLife = 10.0f * b.Health;
        playe1healthscript->energy = playe1healthscript->StartEnergy = StartEnergyOf(b.Stamina);
        playe1healthscript->DefenceValue = DefenceValueOf(b.Defense);
    }
    if (!TutorialBool) showFlag(Winboard_FlagPlayer1, stats->CountryName);
    if (Player1TackleScript) {
        Player1TackleScript->Damage_RegularPunches = 50;
        // The same factor is stored negated here and positive in the opponent's DamagePowerValue,
        // so a change to one has to be carried over to the other.
        Player1TackleScript->MultiplyDmgValue = -a1;
    }
    // CreatePlayer2 uses this sum as the base of the challenge target, and Awake uses it for both
    // critical thresholds.
    TotalStrengthP1 = attributeSum(*stats);
    if (playe2healthscript) {
        auto& list = playe2healthscript->SpecialGenerationList;
        list.insert(list.end(), stats->FightingStyle_Order_List.begin(),
                    stats->FightingStyle_Order_List.end());
        playe2healthscript->DamagePowerValue = a1;
    }
    if (Player1TackleScript) Player1TackleScript->setEnabled(true);
    showSurname(Player1Text, stats->Surname);

    GameObject* visual = Player1 ? spawnVisual(*stats, *Player1) : nullptr;
    if (visual) {
        engine::Transform* hand = FindDeepChild(visual->transform(), "Bip001 R Hand");
        if (GlasGO && hand) {
            // Parented first, so that the position and angles set next are relative to the hand
            // bone.
            GlasGO->transform()->setParent(hand);
            GlasGO->transform()->setLocalPosition(Vector3(-0.104642f, 0.04961084f, -0.07009428f));
            GlasGO->transform()->setLocalEulerAngles(Vector3(349.274f, 353.828f, 83.08017f));
        }
    }
    if (stats->Surname == "Varn" && player1Inputscript) player1Inputscript->KorvashBool = true;

    float s1 = SpeedFactor(stats->Speed);
    if (startscript) startscript->Player1SpeedF = s1;
    if (Player1TackleScript) Player1TackleScript->Player1SpeedF = s1;
    // Speed 0 gives 10 and Speed 2000 gives 60; no upper limit is applied here.
    if (player1Inputscript)
        player1Inputscript->DodgeChance = stats->Speed * 50.0f / 2000.0f + 10.0f;
    // Goes to the opponent's HealthScript: the higher the user's GroundStepsInt, the smaller the
    // value, so 3 steps give 5.
    if (playe2healthscript) playe2healthscript->GroundPunchIntervall2 = 8 - stats->GroundStepsInt;

    if (visual) {
        // The body is switched off and on before the hit and effect objects are hung on it, so
        // they do not go through the switch.
        visual->setActive(false);
        visual->setActive(true);
        engine::Transform* root = visual->transform();
        // Once under the bones, these objects follow the body's animation and also take on the
        // scale that Awake later sets on the fighter object.
        hangOn(LowerLegLegPlayer1_Left, root, "Bip001 L Calf");
        hangOn(LowerLegPassivPlayer1_Left, root, "Bip001 L Calf");
        hangOn(LowerLegLegPlayer1_Right, root, "Bip001 R Calf");
        hangOn(LowerLegPassivPlayer1_Right, root, "Bip001 R Calf");
        hangOn(LeftArmPlayer1, root, "Bip001 L Forearm");
        hangOn(RightArmPlayer1, root, "Bip001 R Forearm");
        hangOn(HeadPlayer1, root, "Bip001 Head");
        hangOn(WaterDropsPlayer1, root, "Bip001 Head");
        hangOn(BloodDropsPlayer1, root, "Bip001 Head");
        hangOn(BodyColliderPlayer1, root, "Bip001 Spine1");
        // A body without a "Mesh" child passes null on, and ChangeTextures then does nothing.
        engine::Transform* mesh = FindDeepChild(root, "Mesh");
        ChangeTextures(
            mesh ? mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>() : nullptr, stats,
            visual);
    }
}

// Scales the opponent's stats to the game mode first, then derives everything else from the scaled
// numbers. The scaling is written to the instance, so Awake reads scaled values too, while the
// template keeps its own. The user side must have been set up before this runs.
void SpawnScript::CreatePlayer2(const std::string& Player_To_Load) {
    GameObject* tpl = loadTemplate("Fighters/" + Player_To_Load);
    if (!tpl || !Player2) return;
    GameObject* instance = instantiateAt(*tpl, *Player2->transform());
    auto* stats = instance->getComponent<fighters::FighterStats>();
    if (!stats) {
        engine::Log::Error("SpawnScript: '" + instance->name() + "' has no FighterStats");
        engine::Object::Destroy(instance);
        return;
    }
    Script_Prefab_Player2 = stats;

    const std::string modeKey = "Current_GameMode.txt?tag=Name";
    if (engine::SaveFiles::Exists(modeKey))
        CheckGameMode = engine::SaveFiles::Load<std::string>(modeKey);

    float m = 1.0f;
    // The stats are brought to the target sum for the stages won; a template sum of 2000 at s = 4
    // is scaled by 880.8 / 2000 = 0.4404. A sum of 0 is left alone to avoid dividing by it.
    if (CheckGameMode == "Career") {
        int s = CareerStagesWon();
        float total = attributeSum(*stats);
        if (total > 0) scaleAttributes(*stats, CareerTargetStrength(s) / total);
        // Every tenth career fight, at s = 9, 19 and so on, raises m to 1.1. It is kept out of the
        // stats and multiplied in below.
        if ((s + 1) % 10 == 0) m = 1.1f;
    }
    OverallMultiplicator = m;
    ChallangeBool = IsChallengeMode(CheckGameMode);
    if (ChallangeBool) {
        int c = engine::StoredSettings::GetInt("My_Slected_Opponent_Stage");
        // Each stage adds 5 percent of the user's strength: 3000 at stage 2 gives a target of
        // 3300.
        float target = TotalStrengthP1 * (1.0f + 0.05f * static_cast<float>(c));
        float total = attributeSum(*stats);
        if (total > 0) scaleAttributes(*stats, target / total);
    }

    // Read after the scaling; taking them earlier would bypass the game mode.
    const float h = stats->Health, p = stats->Power, sp = stats->Speed, st = stats->Stamina,
                d = stats->Defense;
    float a2 = m * AttackFactor(p, sp, 0.85f);
    if (playe2healthscript) {
        playe2healthscript->life = playe2healthscript->StartLife = 10.0f * h;
        playe2healthscript->energy = playe2healthscript->StartEnergy = StartEnergyOf(st);
        playe2healthscript->DefenceValue = DefenceValueOf(m * d);
    }
    if (Player2TackleScript) {
        Player2TackleScript->Damage_RegularPunches = 50;
        Player2TackleScript->MultiplyDmgValue = -a2;
    }
    // A Defense of 1000 gives 25 with m = 1 and 27.5 with m = 1.1.
    if (player2AIcombat) player2AIcombat->Blockchance = m * d * 50.0f / 2000.0f;
    TotalStrengthP2 = m * (h + st + sp + p + d);
    // Grows with the opponent's total strength: 3500 gives 1.5 and 7000 gives 2. It feeds the
    // ground, takedown and move damage below.
    float q = TotalStrengthP2 / 7000.0f + 1.0f;

    if (Player2TackleScript) {
        float ground = a2 * m * q * stats->SpecialKickDmg * 150.0f;
        Player2TackleScript->Damage_LeftGroundHammer = ground;
        Player2TackleScript->Damage_RightGroundHammer = ground;
        Player2TackleScript->Damage_LeftElbow = ground;
        Player2TackleScript->Damage_RightElbow = ground;
        auto& takedown = Player2TackleScript->TakeDownDamageF;
        // Guarantees the three entries written next; a longer list keeps its further entries. With
        // a2 = 1 and q = 1.5 they become 375, 750 and 375.
        if (takedown.size() < 3) takedown.resize(3, 0.0f);
        takedown.at(0) = a2 * q * 250.0f;
        takedown.at(1) = a2 * q * 500.0f;
        takedown.at(2) = a2 * q * 250.0f;
    }
    if (playe1healthscript) playe1healthscript->DamagePowerValue = a2;
    if (!TutorialBool) showFlag(Winboard_FlagPlayer2, stats->CountryName);
    showSurname(Player2Text, stats->Surname);

    GameObject* visual = spawnVisual(*stats, *Player2);
    if (stats->Surname == "Varn" && player2Inputscript) player2Inputscript->KorvashBool = true;
    if (visual) {
        visual->setActive(false);
        visual->setActive(true);
    }

    float s2 = SpeedFactor(sp);
    if (startscript) startscript->Player2SpeedF = s2;
    if (player2AIcombat) player2AIcombat->Player2SpeedF = s2;
    if (Player2TackleScript) Player2TackleScript->Player2SpeedF = s2;
    if (player2Inputscript) player2Inputscript->DodgeChance = sp * 50.0f / 2000.0f + 10.0f;
    stats->CalcAvaiblePunches();
    stats->Fighting_Style();

    // Holds the opponent's damage, indexed by attack number. The style branch below may replace
    // entries before the table is handed over.
    std::vector<float> table =
        OpponentDamageTable(stats->PunchDmg, stats->SpecialKickDmg, stats->SpecialPunchDmg, q, a2);
    if (playe1healthscript) playe1healthscript->GroundPunchIntervall2 = 8 - stats->GroundStepsInt;
    if (Player2TackleScript) Player2TackleScript->setEnabled(true);
    if (player2AIcombat) player2AIcombat->RandomGroundF = stats->GroundPercentage;

    auto* style =
        engine::Resources::Load<fighters::Fighting_Styles>("Styles/" + stats->FightinStyle_String);
    // A missing style is only a warning: the fight goes on without the style's standing and
    // takedown moves.
    if (!style)
        engine::Log::Warning("SpawnScript: no style 'Styles/" + stats->FightinStyle_String + "'");
    if (player2AIcombat) {
        // These fighters bring their own move lists and keep the table as computed; the others
        // take their standing moves from the style.
        if (stats->Avaible_Store) {
            auto& sp1 = player2AIcombat->SuperPunchesF;
            auto& sk1 = player2AIcombat->SuperKicksF;
            sp1.insert(sp1.end(), stats->SuperPunchesList.begin(), stats->SuperPunchesList.end());
            sk1.insert(sk1.end(), stats->SuperKicksList.begin(), stats->SuperKicksList.end());
        } else if (style) {
            // The strength bonus is capped at 2.5, reached at a total strength of 10500. With a2 =
            // 1.2, q = 3 and BaseDamage 10, the entry becomes -1.2 x 2.5 x 10 = -30.
            float mm = std::min(q, 2.5f);
            for (const auto& moveGo : style->Standup_List) {
                auto* move = moveGo ? moveGo->getComponent<fighters::Moves>() : nullptr;
                if (!move) continue;
                int id = move->Attack_Int;
                // Numbers 100 to 199 count as punches and those up to 99 as kicks; from 200 on,
                // the move is passed over and its table entry stays untouched.
                if (id >= 100 && id <= 199)
                    player2AIcombat->SuperPunchesF.push_back(id);
                else if (id <= 99)
                    player2AIcombat->SuperKicksF.push_back(id);
                else
                    continue;
                // Moves past the table's end have no entry to replace.
                if (id >= 0 && id < static_cast<int>(table.size()))
                    table.at(static_cast<size_t>(id)) = -a2 * mm * move->BaseDamage;
            }
        }
        // Takedowns come from the style for both kinds of fighter, and only ground moves marked
        // with TakeDownBool are taken.
        if (style)
            for (const auto& moveGo : style->Ground_List) {
                auto* move = moveGo ? moveGo->getComponent<fighters::Moves>() : nullptr;
                if (move && move->TakeDownBool)
                    player2AIcombat->TakeDownList.push_back(move->Attack_Int);
            }
    }
    // The table is moved out, so it must not be read after this line.
    if (player2Inputscript) player2Inputscript->AttackListDmg = std::move(table);
    // Crosswise again: the opponent's style order goes to the user's HealthScript.
    if (playe1healthscript) {
        auto& list = playe1healthscript->SpecialGenerationList;
        list.insert(list.end(), stats->FightingStyle_Order_List.begin(),
                    stats->FightingStyle_Order_List.end());
    }

    if (visual) {
        engine::Transform* root = visual->transform();
        hangOn(LowerLegLeg_Player2_Left, root, "Bip001 L Calf");
        hangOn(LowerLegPassiv_Player2_Left, root, "Bip001 L Calf");
        hangOn(LowerLegLeg_Player2_Right, root, "Bip001 R Calf");
        hangOn(LowerLegPassiv_Player2_Right, root, "Bip001 R Calf");
        hangOn(LeftArm_Player2, root, "Bip001 L Forearm");
        hangOn(RightArm_Player2, root, "Bip001 R Forearm");
        hangOn(Head_Player2, root, "Bip001 Head");
        hangOn(WaterDrops_Player2, root, "Bip001 Head");
        hangOn(BloodDrops_Player2, root, "Bip001 Head");
        hangOn(BodyCollider_Player2, root, "Bip001 Spine1");
        engine::Transform* mesh = FindDeepChild(root, "Mesh");
        ChangeTextures(
            mesh ? mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>() : nullptr, stats,
            visual);
    }
    // The body is a child of Player2, so it outlives the instance.
    engine::Object::Destroy(instance);
}

// Creates the body, gives its renderer to the matching HealthScript and attaches it to the holder.
// Returns null when the mesh template is missing, and callers then skip the steps that need a
// body.
GameObject* SpawnScript::spawnVisual(fighters::FighterStats& stats, GameObject& holder) {
    GameObject* tpl = loadTemplate("PrefabMeshes/" + stats.Prefab_MeshName);
    if (!tpl) return nullptr;
    GameObject* visual = instantiateAt(*tpl, *holder.transform());
    // The side is told by comparing the holder with Player1, so any other holder counts as the
    // opponent.
    bool user = &holder == Player1.get();
    engine::Transform* mesh = FindDeepChild(visual->transform(), "Mesh");
    auto* health = user ? playe1healthscript.get() : playe2healthscript.get();
    if (health && mesh)
        health->PlayerMeshM = mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    // Parented before the local position is set, which is then relative to the holder: a capsule
    // centred at 0 with height 1.8 puts the body's root at -0.9. Without a capsule the body stays
    // at the holder's position. Parent and name must both be in place before the Rebind, because
    // the clips find the bones by a path that starts with that name.
    visual->transform()->setParent(holder.transform());
    visual->setName(kBodyVisualName);
    // The body's root is at its feet; the fighter object sits at its capsule's centre.
    if (auto* capsule = holder.getComponent<engine::CapsuleCollider>())
        visual->transform()->setLocalPosition({0, capsule->center.y - capsule->height * 0.5f, 0});
    if (auto* anim = holder.getComponent<engine::Animator>()) anim->Rebind();
    return visual;
}

// A null fighter or one without FighterStats is passed over silently; setUpUserSide reports the
// missing component later.
void SpawnScript::Load_Saved_PlayerStats_To_GO(GameObject* fighter, const std::string& name) {
    auto* stats = fighter ? fighter->getComponent<fighters::FighterStats>() : nullptr;
    if (stats) fighters::ReadRecord(*stats, name, fighters::RecordReaderVariant::FaceOff);
}

// Callers may pass a null renderer, so the check belongs here and not at each call.
void SpawnScript::ChangeTextures(engine::SkinnedMeshRenderer* mesh, fighters::FighterStats* stats,
                                 GameObject* visual) {
    if (!mesh || !stats) return;
    fighters::AppearanceApplier::ChangeTextures(fighters::AppearanceVariant::SpawnScript, mesh,
                                                *stats, visual);
}

void SpawnScript::Reflect(engine::ClassBuilder<SpawnScript>& c) {
    c.method("CreatePlayer1", &SpawnScript::CreatePlayer1)
        .method("CreatePlayer2", &SpawnScript::CreatePlayer2)
        .method("Create_Your_Player", &SpawnScript::Create_Your_Player)
        .field("TutorialBool", &SpawnScript::TutorialBool)
        .field("TotalStrengthP1", &SpawnScript::TotalStrengthP1)
        .field("TotalStrengthP2", &SpawnScript::TotalStrengthP2);
}

ENGINE_REGISTER(SpawnScript);

}  // namespace match
