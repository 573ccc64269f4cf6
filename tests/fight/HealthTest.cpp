// The health model: stand-up intake, the recoverable pool, cuts, the critical meter and
// state, blocks and block breaks, regeneration, knockouts and the hand-over to the ending, the
// player's special-button meter, and the faults the set-up values can carry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/HealthScript.h"
#include "fight/HitScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/StrikeTable.h"
#include "fight/TouchScript.h"
#include "match/CameraScript.h"
#include "match/Ending.h"
#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight::HealthScript;
using fight_test::FightScene;
using fight_test::SceneOptions;

namespace {

class Health : public FightScene {
  protected:
    // A stand-up hit on the computer's fighter as the player's strike event loads it.
    void hitComputer(int attackId, float damage) { hit(p2, p1, attackId, damage); }
    void hitPlayer(int attackId, float damage) { hit(p1, p2, attackId, damage); }
    void hit(fight::FighterRig& defender, fight::FighterRig& attacker, int attackId, float damage) {
        defender.health->PunchSound =
            attackId <= 12 ? attacker.input->PunchSound1 : attacker.input->KickSound1;
        defender.health->LifeFloat = damage;
        defender.health->KOInt = attackId;
        defender.health->KOInteger = attackId;
        defender.health->GetLife2();
    }
    // The opponent of `r` in a special move (its layer 4 out of "New State").
    void specialMove(fight::FighterRig& r) {
        r.animator->Play("IdleAttacker", 4);
        step();
        ASSERT_FALSE(inState(r, 4, "New State"));
    }
    float width(RectTransform* r) { return r->width(); }
    float width(Image* i) { return i->getComponent<RectTransform>()->width(); }
};

}  // namespace

// With DefenceValue 1 and LifeFloat -50, an open punch takes 70 and adds 26 to the pool; a
// kick-class strike takes 60 and adds 22.
TEST_F(Health, OpenHitTakesLifeAndFeedsThePool) {
    build();
    step();
    hitComputer(4, -50);
    EXPECT_FLOAT_EQ(p2.health->life, 930);
    EXPECT_FLOAT_EQ(p2.health->RecorveryDamage, 26);
    EXPECT_FLOAT_EQ(p2.health->AddSomeSmalExtraStartDMG, 15);
    hitComputer(14, -50);
    EXPECT_FLOAT_EQ(p2.health->life, 870);
    EXPECT_FLOAT_EQ(p2.health->RecorveryDamage, 48);
    EXPECT_TRUE(p2.health->LifeRegenBool);
    EXPECT_TRUE(p2.health->DamageInterruptBool);
    // The defence factor scales the damage.
    p1.health->DefenceValue = 0.5f;
    hitPlayer(1, -40);
    EXPECT_FLOAT_EQ(p1.health->life, 1000 - 40 * 1.1f * 0.5f - 15);
    // The bars follow: life x 600 / 1000, pool (life + pool) x 0.6.
    EXPECT_FLOAT_EQ(width(controls.computer.lifeBar), 870 * 0.6f);
    EXPECT_FLOAT_EQ(width(controls.computer.poolBar), (870 + 48) * 0.6f);
    EXPECT_EQ(controls.computer.lifeText->text(), "870");
    // The attacker counts the landed strike.
    EXPECT_EQ(p1.input->RoundHits, 2);
    EXPECT_EQ(p1.input->TotalPunches, 1);
    EXPECT_EQ(p1.input->TotalKicks, 1);
}

TEST_F(Health, PoolIsCappedAtFifteenPercentOfFullLife) {
    build();
    step();
    p2.health->RecorveryDamage = 400;  // a larger pool left by ground hits
    hitComputer(2, -10);
    EXPECT_FLOAT_EQ(p2.health->RecorveryDamage, 150);
    for (int i = 0; i < 6; ++i) hitComputer(20, -200);
    EXPECT_FLOAT_EQ(p2.health->RecorveryDamage, 150);
}

// The pool flows back at StartLife x 0.0008 per physics step, only while stamina is above 20 and
// no hit came in the last 2 s.
TEST_F(Health, PoolFlowsBackWhileRestedAndFresh) {
    build(SceneOptions{.live = false});
    p2.health->setEnabled(true);
    step();
    hitComputer(4, -50);  // life 930, pool 26
    // Paused for 2 s after the hit.
    stepSeconds(1.8f);
    EXPECT_FLOAT_EQ(p2.health->life, 930);
    ASSERT_TRUE(engine().runUntil([&] { return p2.health->life > 930; }, 40));
    // One physics step at most per 1/60 s frame: the first frame gives back one step's 0.8.
    EXPECT_NEAR(p2.health->life, 930.8f, 1e-3f);
    long long from = engine().fixedStepCount();
    float lifeFrom = p2.health->life;
    step(30);
    float perStep =
        (p2.health->life - lifeFrom) / static_cast<float>(engine().fixedStepCount() - from);
    EXPECT_NEAR(perStep, 0.8f, 1e-3f);
    // It never gives back more than the pool held.
    stepSeconds(2.0f);
    EXPECT_NEAR(p2.health->life, 956, 1e-3f);
    EXPECT_FLOAT_EQ(p2.health->RecorveryDamage, 0);

    // Stamina of 20 or less holds it back.
    hitComputer(4, -50);
    p2.health->StaminaRegenerationCruve = AnimationCurve::Constant(0, 1, 0);
    p2.health->energy = 20;
    stepSeconds(4.0f);
    EXPECT_NEAR(p2.health->life, 886, 1e-3f);
}

TEST_F(Health, CutsComeAtTheirThresholdsOncePerFight) {
    build();
    auto mesh = std::make_shared<Mesh>("Body");
    auto material = std::make_shared<Material>("Skin");
    auto* body = GameObject::Create("BodyMesh", p2.fighter->transform());
    auto* renderer = body->addComponent<SkinnedMeshRenderer>();
    renderer->setSharedMaterial(material.get());
    p2.health->PlayerMeshM = renderer;
    step();
    auto overlay = [&] {
        Texture* t = renderer->material()->GetTexture("_Overlay");
        return t ? t->name() : std::string("none");
    };
    AudioSystem::clearPlayedSounds();
    auto cheers = [] {
        int n = 0;
        for (const PlayedSound& s : AudioSystem::playedSounds()) n += s.clip == "CheerSound";
        return n;
    };
    // Below 805, 610, 415, 220 and 25 with StartLife 1000.
    p2.health->life = 806;
    hitComputer(1, 0);  // 15 flat: 791
    EXPECT_EQ(overlay(), "Cut1");
    EXPECT_EQ(cheers(), 1);
    EXPECT_TRUE(camera->SingleShakeBool);
    hitComputer(1, 0);
    EXPECT_EQ(cheers(), 1) << "each cut once";
    // One hit can apply several; the later overlay replaces the earlier.
    hitComputer(1, -200);  // 791 - 220 - 15 = 556... below 610
    EXPECT_EQ(overlay(), "Cut2");
    p2.health->life = 230;
    hitComputer(1, 0);  // 215: below 415 and 220
    EXPECT_EQ(overlay(), "Cut4");
    EXPECT_EQ(p2.health->OnceCutBool, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(cheers(), 4);
}

TEST_F(Health, TwoKickClassHitsInARowBringTheCheer) {
    build();
    step();
    AudioSystem::clearPlayedSounds();
    auto cheers = [] {
        int n = 0;
        for (const PlayedSound& s : AudioSystem::playedSounds()) n += s.clip == "CheerSound";
        return n;
    };
    hitComputer(14, 0);
    EXPECT_EQ(cheers(), 0);
    hitComputer(1, 0);  // a punch resets the count
    hitComputer(14, 0);
    EXPECT_EQ(cheers(), 0);
    hitComputer(108, 0);
    EXPECT_EQ(cheers(), 1);
    EXPECT_EQ(p2.health->HardKickCounter, 0);
}

// Ordinary hits count 1; hits during the opponent's special move 3 on the player, 4 on the
// computer; the hit that lifts the meter above MaxStepsCounter starts the critical state.
TEST_F(Health, CriticalMeterCountsAndStartsTheCriticalState) {
    build();
    step();
    hitComputer(1, -1);
    EXPECT_EQ(p2.health->CriticalCounter, 1);
    specialMove(p1);
    hitComputer(1, -1);
    EXPECT_EQ(p2.health->CriticalCounter, 5);
    specialMove(p2);
    hitPlayer(1, -1);
    EXPECT_EQ(p1.health->CriticalCounter, 3);
    // The body icon shows the meter: white empty, red full.
    EXPECT_FLOAT_EQ(p1.health->ColorValue, 3.0f / 20.0f);
    EXPECT_EQ(controls.player.bodyImage->color(), Color(1, 1 - 0.15f, 1 - 0.15f, 1));

    p1.animator->Play("New State", 4);
    step();
    p2.health->CriticalCounter = 20;
    hitComputer(1, -1);
    EXPECT_TRUE(p2.health->CriticalDamageBool);
    EXPECT_TRUE(controls.computer.bodyImage->getComponent<Animator>()->enabled());
    EXPECT_TRUE(camera->CamRotatePlayer2);
    EXPECT_EQ(p2.footwork->StepCounter, 100);
    // The player gets its breath back: 200 x 1.9, clamped to its ceiling.
    EXPECT_FLOAT_EQ(p1.health->energy, 100);
    EXPECT_TRUE(p1.health->StopEnergyRegenBool);
    // The daze locks the computer's attacks.
    EXPECT_TRUE(p2.combat->NoAttacksAIBool2);
    EXPECT_TRUE(p2.input->NoPunchesKnockedOn);
    EXPECT_TRUE(p2.animator->GetBool("Injured"));
    // Hits now count into CriticalInt, and the meter rests.
    hitComputer(1, -1);
    EXPECT_EQ(p2.health->CriticalInt, 1);
    EXPECT_EQ(p2.health->CriticalCounter, 21);

    stepSeconds(5.1f);
    EXPECT_FALSE(p2.health->CriticalDamageBool);
    EXPECT_EQ(p2.health->CriticalInt, 0);
    EXPECT_EQ(p2.health->CriticalCounter, 15) << "leaving lowers the meter by 6";
    EXPECT_FALSE(p2.combat->NoAttacksAIBool2);
    EXPECT_FALSE(p2.input->NoPunchesKnockedOn);
    EXPECT_FALSE(camera->CamRotatePlayer2);
    EXPECT_FALSE(controls.computer.bodyImage->getComponent<Animator>()->enabled());
    EXPECT_FLOAT_EQ(p2.animator->GetLayerWeight(2), 0);
}

TEST_F(Health, PlayersCriticalStateLocksTheControllerAndTheInput) {
    build();
    step();
    p1.health->CriticalCounter = 20;
    hitPlayer(1, -1);
    EXPECT_TRUE(p1.health->CriticalDamageBool);
    EXPECT_TRUE(camera->CamRotatePlayer1);
    EXPECT_TRUE(controls.controller->NoPunchesKnockedOn);
    EXPECT_TRUE(p1.input->NoPunchesKnockedOn);
    p2.health->energy = 10;
    p2.health->CriticalCounter = 21;
    p2.health->CriticalDamageBool = false;
    hitComputer(1, -1);
    EXPECT_FLOAT_EQ(p1.health->energy, 100);
    stepSeconds(5.1f);
    EXPECT_FALSE(controls.controller->NoPunchesKnockedOn);
    EXPECT_FALSE(p1.input->NoPunchesKnockedOn);
}

// During the critical state the seventh ordinary hit, or the third special-move hit, knocks out
// whatever the life.
TEST_F(Health, CriticalHitsKnockOut) {
    for (bool special : {false, true}) {
        build();
        step();
        p2.health->CriticalCounter = 20;
        hitComputer(1, -1);
        ASSERT_TRUE(p2.health->CriticalDamageBool);
        if (special) specialMove(p1);
        int hits = 0;
        while (!p2.health->DontCalcITonEndBool && hits < 10) {
            hitComputer(1, -1);
            ++hits;
        }
        EXPECT_EQ(hits, special ? 3 : 7);
        EXPECT_FLOAT_EQ(p2.health->life, 0);
        EXPECT_GT(p2.health->life + 1000, 0);
    }
}

// The meter decays by one every 1.65 s; a round break that begins during a wait adds a
// second wait before the next decay.
TEST_F(Health, CriticalMeterDecaysEvery165Seconds) {
    build();
    step();  // the decay routine starts with the component
    p2.health->CriticalCounter = 10;
    stepSeconds(1.7f);
    EXPECT_EQ(p2.health->CriticalCounter, 9);
    stepSeconds(3.3f);  // 5.0 s: decays at 3.3 and 4.95
    EXPECT_EQ(p2.health->CriticalCounter, 7);
    p2.health->BetweenTheRoundsRegen = true;
    stepSeconds(3.0f);  // 8.0 s: the wait that ended at 6.6 is followed by another
    EXPECT_EQ(p2.health->CriticalCounter, 7);
    stepSeconds(0.4f);  // 8.4 s: decayed at 8.25
    EXPECT_EQ(p2.health->CriticalCounter, 6);
    stepSeconds(1.65f);
    EXPECT_EQ(p2.health->CriticalCounter, 5);
    // It never goes below zero, and rests during the critical state.
    p2.health->CriticalCounter = 0;
    stepSeconds(2.0f);
    EXPECT_EQ(p2.health->CriticalCounter, 0);
}

// A blocked hit takes no life but still sounds, shakes for a kick and counts as landed for the
// attacker, as the game does; the second blocked hit breaks the block.
TEST_F(Health, BlockedHitsCountTowardTheBreakAndAsLanded) {
    build();
    step();
    p2.animator->SetBool("BlockUp", true);
    AudioSystem::clearPlayedSounds();
    hitComputer(14, -50);
    EXPECT_FLOAT_EQ(p2.health->life, 1000);
    EXPECT_FLOAT_EQ(p2.health->RecorveryDamage, 0);
    EXPECT_EQ(p2.health->BlockCounter, 1);
    EXPECT_EQ(p2.input->TotalBlocks, 1);
    EXPECT_TRUE(camera->SingleShakeBool);
    std::string clips;
    for (const PlayedSound& s : AudioSystem::playedSounds()) clips += s.clip + " ";
    EXPECT_NE(clips.find("KickSound1"), std::string::npos) << clips;
    EXPECT_NE(clips.find("BlockSound"), std::string::npos) << clips;
    EXPECT_EQ(p1.input->RoundHits, 1);
    EXPECT_EQ(p1.input->TotalKicks, 1);
    EXPECT_EQ(p2.health->CriticalCounter, 0);

    hitComputer(2, -50);
    EXPECT_EQ(p2.health->BlockCounter, 0);
    EXPECT_TRUE(p2.animator->GetBool("BlockBreaker"));
    EXPECT_FALSE(p2.animator->GetBool("BlockUp"));
    EXPECT_EQ(p1.input->RoundHits, 2);
    EXPECT_EQ(p1.input->TotalPunches, 1);
    step(6);
    EXPECT_TRUE(inState(p2, 5, "BlockBreak"));
    stepSeconds(1.0f);
    EXPECT_FALSE(p2.animator->GetBool("BlockBreaker")) << "the break clip clears it";
    EXPECT_TRUE(inState(p2, 5, "NoBlock"));
}

// The health model starts the stamina at 100 whatever the ceiling; the first physics step
// clamps it.
TEST_F(Health, StaminaStartsAt100AndTheFirstStepClampsIt) {
    build(SceneOptions{.live = false});
    p1.health->StartEnergy = p1.health->energy = 80;
    p1.health->setEnabled(true);
    step(3);
    EXPECT_FLOAT_EQ(p1.health->MaxEnergyPool, 80);
    EXPECT_FLOAT_EQ(p1.health->energyRegen2, 80 / 750.0f + 0.7f);
    EXPECT_FLOAT_EQ(p1.health->energy, 80);
}

TEST_F(Health, StaminaNumberShows100BeforeTheFirstStep) {
    build(SceneOptions{.live = false});
    p1.health->StartEnergy = p1.health->energy = 80;
    p1.health->Start();
    EXPECT_FLOAT_EQ(p1.health->energy, 100);
    EXPECT_EQ(controls.player.energyText->text(), "100");
    EXPECT_FLOAT_EQ(width(controls.player.energyBar), 400.0f / 80.0f * 100.0f);
}

// A heal goes through the defence factor too (UpdateLife x DefenceValue), as hits do.
TEST_F(Health, HealsAreScaledByTheDefenceFactor) {
    build();
    step();
    p1.health->life = 500;
    p1.health->DefenceValue = 0.8f;
    p1.health->LifeFloat = 200;
    p1.health->UpdateLife();
    EXPECT_FLOAT_EQ(p1.health->life, 660);
    p1.health->LifeFloat = 1000;
    p1.health->UpdateLife();
    EXPECT_FLOAT_EQ(p1.health->life, 1000) << "never above full";
    // The tutorial heal: 200 x defence every 0.5 s.
    p1.health->life = 500;
    p1.health->TutorialBool = true;
    p1.health->TutorialRegenTimer = 0;
    stepSeconds(0.55f);
    EXPECT_FLOAT_EQ(p1.health->life, 660);
}

TEST_F(Health, StaminaRegeneratesByTheCurveAndGetEnergyScalesBySide) {
    build();
    step();
    p1.health->StaminaRegenerationCruve = AnimationCurve::Constant(0, 1, 0.5f);
    p1.health->energy = 40;
    float regen = p1.health->energyRegen2;
    EXPECT_FLOAT_EQ(regen, 100 / 750.0f + 0.7f);
    long long from = engine().fixedStepCount();
    step(10);
    long long steps = engine().fixedStepCount() - from;
    EXPECT_NEAR(p1.health->energy, 40 + 0.5f * regen * static_cast<float>(steps), 1e-3f);

    p1.health->energy = 10;
    p1.health->GetEnergy(10);
    EXPECT_FLOAT_EQ(p1.health->energy, 29);
    p2.health->energy = 10;
    p2.health->StopEnergyRegenBool = false;
    p2.health->GetEnergy(10);
    EXPECT_FLOAT_EQ(p2.health->energy, 25);
    EXPECT_TRUE(p2.health->StopEnergyRegenBool);
    p2.health->GetEnergy(-100);
    EXPECT_FLOAT_EQ(p2.health->energy, 0);
    // StopEnergyRegenBool drops IntervalRegen seconds later.
    stepSeconds(1.6f);
    EXPECT_FALSE(p2.health->StopEnergyRegenBool);
}

// The knockout code follows the finishing strike.
TEST_F(Health, KnockoutAnimationCodeByFinishingStrike) {
    build();
    step();
    struct Case {
        std::vector<int> ids;
        const char* parameter;
        int value;
    };
    const Case cases[] = {
        {{7, 8, 9, 10, 11, 12, 14, 16, 17, 19, 23, 24, 25, 40, 41}, "KO", 1},
        {{1, 4, 104, 108, 113}, "KO", 2},
        {{2, 37, 101, 114, 116}, "KO", 3},
        {{5, 20, 27, 29, 30, 33, 34, 35, 38, 39, 42, 100, 102}, "KO", 4},
        {{3, 6, 15, 22, 103, 105, 106, 107, 109, 110, 112, 115}, "KO", 5},
        {{21, 26, 28, 31, 32}, "KO", 6},
        {{13, 36}, "KO", 999},
        {{18}, "KO", 21},
        {{200}, "Passiv", 130},
        {{201}, "Passiv", 131},
        {{202, 203}, "Passiv", 132},
    };
    for (const Case& c : cases)
        for (int id : c.ids) {
            p2.animator->SetInteger(c.parameter, -1);
            p2.health->CheckAttackKoInt(id);
            EXPECT_EQ(p2.animator->GetInteger(c.parameter), c.value) << id;
        }
    for (int id : {0, -3, 43, 99, 111, 117, 199, 204, 499}) {
        p2.animator->SetInteger("KO", -1);
        p2.animator->SetInteger("Passiv", -1);
        p2.health->CheckAttackKoInt(id);
        EXPECT_EQ(p2.animator->GetInteger("KO"), -1) << id;
        EXPECT_EQ(p2.animator->GetInteger("Passiv"), -1) << id;
    }
    p2.health->CheckAttackKoInt(500);
    EXPECT_EQ(p2.animator->GetInteger("SubmissionInt"), 500);
    EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), 501);
}

// Life at zero ends the fight: both fighters stop, the loser plays its knockout, the winner
// celebrates, and the ending gets the outcome and the finishing strike.
TEST_F(Health, KnockoutHandsTheFightToTheEnding) {
    build();
    step();
    p2.health->life = 30;
    p1.animator->SetInteger("Attack", 5);
    p2.animator->SetInteger("Attack", 2);
    hitComputer(5, -40);
    EXPECT_FLOAT_EQ(p2.health->life, 0);
    EXPECT_TRUE(p2.health->DontCalcITonEndBool);
    EXPECT_EQ(p2.animator->GetInteger("KO"), 4);
    EXPECT_EQ(p1.animator->GetInteger("KO"), 100);
    EXPECT_EQ(attack(p1), 0);
    EXPECT_EQ(attack(p2), 0);
    EXPECT_TRUE(ending->KO_Bool);
    EXPECT_TRUE(ending->Player1WinsBool);
    EXPECT_EQ(ending->LastPunchInt, 5);
    EXPECT_TRUE(p2.combat->NoAttacksAIBool2);
    EXPECT_FALSE(p2.footwork->enabled());
    EXPECT_FALSE(controls.controller->enabled());
    EXPECT_FALSE(controls.touch->enabled());
    EXPECT_FALSE(p1.lookAt->enabled());
    EXPECT_FALSE(p2.lookAt->enabled());
    EXPECT_FALSE(p1.input->enabled()) << "the round controller's DisableInputScript";
    EXPECT_EQ(p2.health->CriticalCounter, 0);
    EXPECT_EQ(errors(), "");
    step(20);
    EXPECT_TRUE(inState(p2, 0, "RightHitKO"));
}

TEST_F(Health, PlayersKnockoutLeavesPlayer1WinsDown) {
    build();
    step();
    p1.health->life = 10;
    hitPlayer(13, -40);
    EXPECT_TRUE(ending->KO_Bool);
    EXPECT_FALSE(ending->Player1WinsBool);
    EXPECT_EQ(p1.animator->GetInteger("KO"), 999);
    EXPECT_EQ(p2.animator->GetInteger("KO"), 100);
    EXPECT_EQ(ending->LastPunchInt, 13);
}

// After a knockout a strike still in flight neither damages nor counts; it replays the
// knockout reaction and sound. The loser's own strikes in flight no longer land either.
TEST_F(Health, StrikesAfterTheKnockoutOnlyReplayIt) {
    build(SceneOptions{.distance = 1.0f});
    step();
    p2.input->AttackFunction(4);  // the computer's right hand is armed
    p2.health->life = 10;
    hitComputer(1, -40);
    ASSERT_TRUE(p2.health->DontCalcITonEndBool);
    EXPECT_FALSE(p2.rightHand->HitCheckBool);
    p2.animator->SetInteger("KO", 0);
    int roundHits = p1.input->RoundHits;
    AudioSystem::clearPlayedSounds();
    hitComputer(14, -40);
    EXPECT_FLOAT_EQ(p2.health->life, 0);
    EXPECT_EQ(p1.input->RoundHits, roundHits);
    EXPECT_EQ(p2.animator->GetInteger("KO"), 1);
    std::string clips;
    for (const PlayedSound& s : AudioSystem::playedSounds()) clips += s.clip + " ";
    EXPECT_NE(clips.find("KOSound"), std::string::npos) << clips;
    float winner = p1.health->life;
    p2.rightHand->OnTriggerEnter(p1.bodyCollider->getComponent<Collider>());
    EXPECT_FLOAT_EQ(p1.health->life, winner);
}

// --- the player's special-button meter --------------------------------------------------------

class SpecialMeter : public Health {
  protected:
    void fillLists() {
        for (const char* n : {"SuperJab", "SuperHook"})
            p2.health->PunchImage.emplace_back(
                Resources::Load<Sprite>(std::string("MoveSprites/") + n));
        for (const char* n : {"LowKick", "HighKick"})
            p2.health->KickImage.emplace_back(
                Resources::Load<Sprite>(std::string("MoveSprites/") + n));
        p2.health->GroundImage.emplace_back(Resources::Load<Sprite>("GroundSprites/SlamTakedown"));
    }
    Object* picture(int button) {
        return controls.specialButtons.at(static_cast<size_t>(button))
            ->getComponent<Image>()
            ->sprite();
    }
};

TEST_F(SpecialMeter, FillsTheButtonsInTheStylesOrder) {
    build();
    fillLists();
    step();
    float full = 400;  // the meter bar's width in the scene
    EXPECT_FLOAT_EQ(p2.health->SuperBarMultiplicator, full / 5);
    for (int i = 0; i < 4; ++i) hitComputer(1, -1);
    EXPECT_FLOAT_EQ(width(controls.specialMeter), 4 * full / 5);
    EXPECT_FALSE(controls.specialButtons[0]->activeSelf());
    hitComputer(1, -1);
    EXPECT_TRUE(controls.specialButtons[0]->activeSelf());
    EXPECT_EQ(p1.input->SuperBtn1Int, 1);
    EXPECT_EQ(p1.input->Punch_ID1, 0);
    EXPECT_EQ(picture(0), p2.health->PunchImage[0].get());
    EXPECT_FLOAT_EQ(width(controls.specialMeter), 0);
    for (int i = 0; i < 5; ++i) hitComputer(1, -1);
    EXPECT_EQ(p1.input->SuperBtn2Int, 2);
    EXPECT_EQ(p1.input->Kick_ID2, 0);
    EXPECT_EQ(picture(1), p2.health->KickImage[0].get());
    for (int i = 0; i < 5; ++i) hitComputer(1, -1);
    EXPECT_EQ(p1.input->SuperBtn3Int, 3);
    EXPECT_EQ(picture(2), p2.health->GroundImage[0].get());
    EXPECT_EQ(p1.input->GroundBtnGO3, controls.specialButtons[2]);
    EXPECT_EQ(controls.controller->GroundBtnGO3, controls.specialButtons[2]);
    // Round two: button 1 again, with the next picture.
    for (int i = 0; i < 5; ++i) hitComputer(1, -1);
    EXPECT_EQ(p1.input->SuperBtn1Int, 1);
    EXPECT_EQ(p1.input->Punch_ID1, 1);
    EXPECT_EQ(picture(0), p2.health->PunchImage[1].get());
    // Blocked hits and hits on the player do not count.
    p2.animator->SetBool("BlockUp", true);
    hitComputer(1, -1);
    EXPECT_EQ(p2.health->SuperPunchHits, 0);
    hitPlayer(1, -1);
    EXPECT_EQ(p1.health->SuperPunchHits, 0);
}

TEST_F(SpecialMeter, ClinchKindsHoldTheGrappleSlotsAndPunchesFreeThem) {
    build();
    fillLists();
    p2.health->SpecialGenerationList = {"CD", "CK", "P", "P", "K"};
    p2.health->SuperPunchIntervall = 1;
    step();
    hitComputer(1, -1);
    EXPECT_EQ(p1.input->SuperBtn1Int, 4);
    EXPECT_EQ(picture(0), p2.health->ClinchImage.get());
    EXPECT_EQ(p1.input->GroundBtnGO1, controls.specialButtons[0]);
    hitComputer(1, -1);
    EXPECT_EQ(p1.input->SuperBtn2Int, 5);
    EXPECT_EQ(picture(1), p2.health->Clinch_Knee_Image.get());
    hitComputer(1, -1);  // button 3: a punch
    hitComputer(1, -1);  // button 1 again: a punch frees its grapple slots
    EXPECT_EQ(p1.input->SuperBtn1Int, 1);
    EXPECT_EQ(p1.input->GroundBtnGO1, nullptr);
    EXPECT_EQ(controls.controller->GroundBtnGO1, nullptr);
    EXPECT_EQ(p1.input->GroundBtnGO2, controls.specialButtons[1]);
}

// Faults the set-up values can carry.
TEST_F(SpecialMeter, IntervalOfZeroFillsOnEveryHitWithAFiniteBar) {
    build(SceneOptions{.live = false});
    fillLists();
    p2.health->SuperPunchIntervall = 0;
    p2.health->GroundPunchIntervall2 = 8 - 8;
    goLive();
    step();
    EXPECT_TRUE(std::isfinite(p2.health->SuperBarMultiplicator));
    EXPECT_TRUE(std::isfinite(p2.health->GroundBarMultiplicator));
    hitComputer(1, -1);
    EXPECT_TRUE(controls.specialButtons[0]->activeSelf());
    hitComputer(1, -1);
    EXPECT_TRUE(controls.specialButtons[1]->activeSelf());
    EXPECT_TRUE(std::isfinite(width(controls.specialMeter)));
    EXPECT_FLOAT_EQ(width(controls.specialMeter), 0);

    build(SceneOptions{.live = false});
    p2.health->GroundPunchIntervall2 = 8 - 10;
    goLive();
    step();
    EXPECT_TRUE(std::isfinite(p2.health->GroundBarMultiplicator));
    EXPECT_TRUE(std::isfinite(width(controls.groundMeter)));
}

// An empty style order offers no button: the meter still counts and empties, and the hit lands
// in full (the game would stop the intake half-way on every full meter from then on).
TEST_F(SpecialMeter, EmptyStyleOrderShowsNoButtonAndTheHitStillLands) {
    build();
    p2.health->SpecialGenerationList.clear();
    step();
    for (int i = 0; i < 12; ++i) hitComputer(1, -10);
    EXPECT_FLOAT_EQ(p2.health->life, 1000 - 12 * (11 + 15));
    EXPECT_EQ(p1.input->RoundHits, 12);
    EXPECT_EQ(p2.health->SuperPunchHits, 2);
    for (GameObject* b : controls.specialButtons) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(errors(), "");
}

// A kind whose picture list is empty fills the button with its code and keeps the picture.
TEST_F(SpecialMeter, EmptyPictureListKeepsTheButtonsPicture) {
    build();
    p2.health->SuperPunchIntervall = 1;
    step();
    Object* before = picture(0);
    hitComputer(1, -1);
    EXPECT_EQ(p1.input->SuperBtn1Int, 1);
    EXPECT_EQ(p1.input->Punch_ID1, 0);
    EXPECT_EQ(picture(0), before);
    EXPECT_EQ(errors(), "");
}

// A fighter set up with no life draws empty bars instead of dividing by zero.
TEST_F(Health, ZeroLifeAtSetUpKeepsTheBarsFinite) {
    build(SceneOptions{.live = false});
    p1.health->StartLife = p1.health->life = 0;
    p1.health->StartEnergy = p1.health->energy = 0;
    goLive();
    step(3);
    EXPECT_FLOAT_EQ(p1.health->LifePointMultiplicator, 0);
    EXPECT_TRUE(std::isfinite(p1.health->EnergyPointMultiplicator));
    EXPECT_TRUE(std::isfinite(width(controls.player.lifeBar)));
    EXPECT_TRUE(std::isfinite(width(controls.player.energyBar)));
    EXPECT_TRUE(std::isfinite(p1.health->energy));
}

// The operations no fight code calls but clips and controls may.
TEST_F(Health, RestartStromatchHitPauseRegenAndResetKO) {
    build();
    step();
    HealthScript* h = p1.health;
    h->lifePercentage = 50;
    h->Restart();
    EXPECT_FLOAT_EQ(h->StartLife, 500);
    EXPECT_FLOAT_EQ(h->life, 500);
    EXPECT_FLOAT_EQ(h->LifePointMultiplicator, 600.0f / 500.0f);
    EXPECT_FLOAT_EQ(width(controls.player.lifeBar), 600);
    EXPECT_FLOAT_EQ(h->energy, 100);
    EXPECT_FLOAT_EQ(h->energyRegen2, 100 / 35.0f + 8);

    h->energy = 50;
    h->StromatchHit(-70);
    EXPECT_FLOAT_EQ(h->energy, 0);
    EXPECT_EQ(controls.player.energyText->text(), "0");
    h->StromatchHit(500);
    EXPECT_FLOAT_EQ(h->energy, 100);

    h->LifeRegenBool = false;
    h->RegenTimer = 1.5f;
    h->PauseRegen();
    EXPECT_TRUE(h->LifeRegenBool);
    EXPECT_FLOAT_EQ(h->RegenTimer, 0);

    p1.animator->SetInteger("KO", 4);
    h->ResetKO();
    EXPECT_EQ(p1.animator->GetInteger("KO"), 0);
    // Bound for clips by name, and changes nothing.
    h->CriticalCounter = 3;
    const float lifeBefore = h->life, energyBefore = h->energy;
    EXPECT_TRUE(engine().callMethod(*h, "CrititcalDamage", {}));
    EXPECT_FLOAT_EQ(h->life, lifeBefore);
    EXPECT_FLOAT_EQ(h->energy, energyBefore);
    EXPECT_EQ(h->CriticalCounter, 3);
    EXPECT_FALSE(h->CriticalDamageBool);
    EXPECT_EQ(errors(), "");
    h->CriticalCounter = 0;
    h->LifeFloat = 0;
    h->GetLifeGround(1);  // the ground intake takes its fixed 3 even from nothing
    EXPECT_FLOAT_EQ(h->life, 497);
}
