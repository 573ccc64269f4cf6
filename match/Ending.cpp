/*
 * Drives the end of a fight as a chain of timed sequences, each starting the next unless SkipBool
 * has been set meanwhile. StartEndScene turns off the fight controls, picks winner and loser and
 * stores their poses; the later steps switch cameras, move the fighters to marks and replay the
 * last blow from the stored poses. SkipEnding sets SkipBool and enters the chain near its end, for
 * the skip button, a ground ending and a decision alike. The steps share the global time scale, so
 * a step that slows time relies on a later one to restore it.
 */
#include "match/Ending.h"

#include <algorithm>
#include <array>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/Announcer.h"
#include "match/CameraScript.h"
#include "match/MatchSetup.h"
#include "match/ReplayCams.h"
#include "match/StartScript.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/core/RandomFacade.h"
#include "platform/render/Renderer.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"

namespace match {

namespace {

using engine::GameObject;
using engine::Handle;

void show(const Handle<GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

// Gives null both for an unset handle and for a missing component, so one check at the call site
// covers both.
template <class T>
T* on(const Handle<GameObject>& go) {
    return go ? go->getComponent<T>() : nullptr;
}

engine::Animator* animatorOf(const Handle<GameObject>& go) { return on<engine::Animator>(go); }

void setInt(const Handle<GameObject>& go, const char* name, int value) {
    if (auto* anim = animatorOf(go)) anim->SetInteger(name, value);
}

void playState(const Handle<GameObject>& go, const char* state) {
    if (auto* anim = animatorOf(go)) anim->Play(state);
}

void lookAtOn(const Handle<GameObject>& go, bool enabled) {
    if (auto* look = on<fight::LookAtScript>(go)) look->setEnabled(enabled);
}

void play(engine::AudioSource* source, engine::AudioClip* clip) {
    if (!source) return;
    source->setClip(clip);
    source->Play();
}

// Falls back to the fighter object itself when the head bone is not found, so a replay camera
// still has something to aim at.
GameObject* headOf(const Handle<GameObject>& fighter) {
    if (!fighter) return nullptr;
    engine::Transform* head = FindDeepChild(fighter->transform(), "Bip001 Head");
    return head ? head->gameObject() : fighter.get();
}

}  // namespace

// Player1WinsBool must be final by now: the poses, marks and animations of the whole ending follow
// from this choice.
void Ending::pickWinner() {
    WinnerPlayer = Player1WinsBool ? Player1GO : Player2GO;
    LooserPlayer = Player1WinsBool ? Player2GO : Player1GO;
}

// Copies world position and rotation together. If either object is missing the fighter stays where
// it is.
void Ending::placeAt(GameObject* fighter, GameObject* mark) {
    if (!fighter || !mark) return;
    fighter->transform()->setPosition(mark->transform()->position());
    fighter->transform()->setRotation(mark->transform()->rotation());
}

void Ending::StartEndScene(int LastPunchInt2) {
    ResetAgain();
    for (const auto& fighter : {Player1GO, Player2GO})
        if (auto* tackle = on<fight::Tackle>(fighter)) {
            tackle->GameOverBool = true;
            tackle->setEnabled(false);
        }
    for (const auto& go : ResetGOs) show(go, false);
    show(UI_BtnsGO, false);
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        // The second fighter's blocking is cleared in both its AI and its animator, so no raised
        // guard carries over into the ending.
        ai->Blockchance = 0;
        ai->BlockingBool = false;
    }
    if (auto* anim = animatorOf(Player2GO)) anim->SetBool("BlockUp", false);
    for (const auto& fighter : {Player1GO, Player2GO})
        if (auto* input = on<fight::InputScript>(fighter)) input->DodgeChance = 0;

    // Starting this before pickWinner works because Ending1 first uses WinnerPlayer after its
    // opening wait.
    if (!WinnerByDecissionBool) startSequence(Ending1(), "Ending1");
    LastPunchInt = LastPunchInt2;
    pickWinner();
    if (WinnerPlayer) {
        // Both poses must be stored before any step calls placeAt, since replayShot puts the
        // fighters back on them.
        KO_Pos_Winner = WinnerPlayer->transform()->position();
        KO_Angle_Winner = WinnerPlayer->transform()->eulerAngles();
    }
    if (LooserPlayer) {
        KO_Pos_Looser = LooserPlayer->transform()->position();
        KO_Angle_Looser = LooserPlayer->transform()->eulerAngles();
    }
    // This comes last because SkipEnding moves the fighters to their final marks, which would
    // otherwise be recorded as the knockout poses.
    if (WinnerByDecissionBool) SkipEnding();
}

engine::Sequence Ending::Ending1() {
    for (const auto& fighter : {Player1GO, Player2GO})
        if (auto* tackle = on<fight::Tackle>(fighter)) tackle->GameOverBool = true;
    auto* cam = on<CameraScript>(MainCamGO);
    if (cam) cam->RotateCamBool = true;
    PlayKO_Sound();
    if (auto* anim = animatorOf(MainCamGO)) {
        anim->setEnabled(true);
        anim->Play("Colorize");
    }
    // Waits count game time, so at half speed the next 0.5, 0.2 and 0.75 seconds, 1.45 in all,
    // take about 2.9 real seconds. The last 1.25 run at full speed.
    engine::Time::setTimeScale(0.5f);
    show(EndingFlashingUI, true);
    playState(EndingFlashingUI, "FlashingAnimation");
    co_await engine::WaitForSeconds{0.5f};

    if (cam) cam->RotateCamBool = false;
    for (const auto& fighter : {Player1GO, Player2GO})
        if (auto* tackle = on<fight::Tackle>(fighter)) tackle->GameOverBool = true;
    // The KO value is held for 0.2 game seconds and then set back to 0, a pulse that triggers the
    // animator without leaving the value standing.
    setInt(WinnerPlayer, "KO", 100);
    co_await engine::WaitForSeconds{0.2f};

    setInt(WinnerPlayer, "KO", 0);
    lookAtOn(WinnerPlayer, true);
    co_await engine::WaitForSeconds{0.75f};

    engine::Time::setTimeScale(1.0f);
    co_await engine::WaitForSeconds{1.25f};
    // Checked after the waits, so a skip pressed during this step ends the chain here instead of
    // running it beside the one SkipEnding started.
    if (!SkipBool) startSequence(Ending2(), "Ending2");
}

engine::Sequence Ending::Ending2() {
    if (auto* tackle = on<fight::Tackle>(Player2GO)) tackle->EndGround();
    ResetAgain();
    CrowdSound();
    show(LogoTransitionGO, true);
    playState(LogoTransitionGO, "BoxingLogoAnim");
    show(MainCamGO, false);
    show(EndingCam1GO, true);
    // The rebind goes before the KO values and the Play calls, because it resets the animators and
    // would undo them.
    ResetCompleteController();
    setInt(WinnerPlayer, "KO", 0);
    setInt(LooserPlayer, "KO", 0);
    playState(LooserPlayer, "SittingDazedKO");
    placeAt(WinnerPlayer.get(), PosWinner.get());
    playState(WinnerPlayer, "EndingVictory");
    placeAt(LooserPlayer.get(), PosLooser.get());
    co_await engine::WaitForSeconds{5.7f};
    co_await engine::WaitForSeconds{2.0f};

    if (auto* start = getComponent<StartScript>()) {
        show(start->VolumetricFogGO, true);
        show(start->Normal_Fog, false);
    }
    // SkipEnding sets SkipBool, so for a ground ending the next line does not start the replays as
    // well.
    if (EndingOnGroundBool) SkipEnding();
    if (!SkipBool) startSequence(Ending3(), "Ending3");
}

// Restages the finishing blow for one camera: fighters back on their stored poses, then the
// winner's last attack again. The caller awaits it and hides the camera afterwards; shot must be
// 1, 2 or 3.
engine::Sequence Ending::replayShot(int shot) {
    ResetCompleteController();
    if (WinnerPlayer) {
        WinnerPlayer->transform()->setPosition(KO_Pos_Winner);
        WinnerPlayer->transform()->setEulerAngles(KO_Angle_Winner);
    }
    if (LooserPlayer) {
        LooserPlayer->transform()->setPosition(KO_Pos_Looser);
        LooserPlayer->transform()->setEulerAngles(KO_Angle_Looser);
    }
    setInt(WinnerPlayer, "Attack", LastPunchInt);
    // The rig is placed once, at the loser's position but turned like the winner; shots 2 and 3
    // use it as shot 1 left it.
    if (shot == 1 && ReplayCamsGOS) {
        ReplayCamsGOS->transform()->setPosition(KO_Pos_Looser);
        ReplayCamsGOS->transform()->setEulerAngles(KO_Angle_Winner);
    }
    if (auto* flash = animatorOf(EndingFlashingUI)) {
        flash->Rebind();
        flash->Play("FlashingAnimation");
    }
    const std::array<Handle<GameObject>, 3> cams{ReplayCamGO1, ReplayCamGO2, ReplayCamGO3};
    const std::array<Handle<GameObject>, 3> subs{ReplayCamGO1_SubCam, ReplayCamGO2_SubCam,
                                                 ReplayCamGO3_SubCam};
    // Shot 1 maps to index 0. The checked at() throws for a number outside 1 to 3 instead of
    // reading past the array.
    const Handle<GameObject>& cam = cams.at(static_cast<size_t>(shot - 1));
    show(cam, true);
    if (auto* anim = animatorOf(cam)) {
        anim->setEnabled(true);
        anim->Rebind();
        anim->Play("Colorize");
    }
    playState(subs.at(static_cast<size_t>(shot - 1)), "Colorize");
    if (auto* replay = on<ReplayCams>(cam)) {
        replay->setEnabled(true);
        // The first shot gives the camera the loser's head for both targets; the other two give it
        // one head from each fighter.
        if (shot == 1) {
            replay->Player1Head = headOf(LooserPlayer);
            replay->Player2Head = headOf(LooserPlayer);
        } else {
            replay->Player1Head = headOf(WinnerPlayer);
            replay->Player2Head = headOf(LooserPlayer);
        }
    }
    // At the 0.65 time scale set in Ending3, this is about 3.8 real seconds.
    co_await engine::WaitForSeconds{2.5f};
}

engine::Sequence Ending::Ending3() {
    show(SkipGO, true);
    // Set once for all three replay shots; Ending6 or Ending7 returns it to 1.
    engine::Time::setTimeScale(0.65f);
    show(EndingCam1GO, false);
    co_await replayShot(1);
    if (!SkipBool) startSequence(Ending4(), "Ending4");
}

engine::Sequence Ending::Ending4() {
    ResetAgain();
    show(ReplayCamGO1, false);
    co_await replayShot(2);
    if (!SkipBool) startSequence(Ending5(), "Ending5");
}

engine::Sequence Ending::Ending5() {
    show(ReplayCamGO2, false);
    co_await replayShot(3);
    show(ReplayCamGO3, false);
    if (!SkipBool) startSequence(Ending6(), "Ending6");
}

engine::Sequence Ending::Ending6() {
    auto* start = getComponent<StartScript>();
    // The material count is tested before material() is called, so a ring mesh without materials
    // is passed over.
    if (start && start->Ring_Mesh && start->Ring_Mesh->materialCount() > 0)
        start->Ring_Mesh->material()->SetFloat("_Shininess", 0.164f);
    show(LaserLightsGO, true);
    // A decision gets the theme at the start of the arena view, the other endings after its five
    // seconds.
    if (WinnerByDecissionBool) EndingThemeSoundF();
    engine::Time::setTimeScale(1.0f);
    show(EndingCamArenaView, true);
    // The 2D crowd is hidden only when a 3D one exists to replace it.
    if (Crowd3D) {
        Crowd3D->setActive(true);
        show(Crowd2D, false);
    }
    ResetCompleteController();
    lookAtOn(Player1GO, false);
    lookAtOn(Player2GO, false);
    setInt(Player1GO, "KO", 0);
    setInt(Player2GO, "KO", 0);
    // These marks replace the poses left by the last replay shot, and the warm-up states must
    // follow the rebind above.
    placeAt(LooserPlayer.get(), LooserPlaceEndGO.get());
    placeAt(WinnerPlayer.get(), WinnerPlaceEndGO.get());
    playState(LooserPlayer, "WarmingUpP2");
    playState(WinnerPlayer, "WarmingUpP1");
    co_await engine::WaitForSeconds{5.0f};

    // A decision arrives through SkipEnding with SkipBool already set, so testing the flag here
    // would stop the chain before the verdict.
    if (WinnerByDecissionBool) {
        startSequence(Ending7(), "Ending7");
    } else {
        EndingThemeSoundF();
        if (!SkipBool) startSequence(Ending7(), "Ending7");
    }
}

engine::Sequence Ending::Ending7() {
    if (Crowd3D) {
        Crowd3D->setActive(true);
        show(Crowd2D, false);
    }
    show(LaserLightsGO, true);
    auto* start = getComponent<StartScript>();
    if (start && start->Ring_Mesh && start->Ring_Mesh->materialCount() > 0)
        start->Ring_Mesh->material()->SetFloat("_Shininess", 0.039f);
    show(EndingCamArenaView, false);
    show(LastCamGO, true);
    // Has to follow the activation of LastCamGO and the placing of the fighters: a big celebration
    // plays a state on that camera and moves the first player to another mark.
    CheckGameMode();
    if (auto* announcer = on<Announcer>(AnnouncerGO)) {
        if (TKO_Bool) announcer->TKOSound();
        if (KO_Bool) announcer->KO_Sound();
        if (WinnerByDecissionBool) announcer->Winner_By_DecissionF();
        if (WinnerBySubmission) announcer->Winner_By_SubmissionF();
    }
    show(SkipGO, false);
    engine::Time::setTimeScale(1.0f);
    playState(LooserPlayer, "FinalIdleEnding_Looser");
    playState(WinnerPlayer, "FinalIdleEnding_Winner");
    // The draw gives 99 to 103 and is then clamped. Normally 99 to 102 all become 102 and only 103
    // stays itself; with BigCelebrationBool set, 99 becomes 100 and the rest stay.
    int lowest = BigCelebrationBool ? 100 : 102;
    setInt(WinnerPlayer, "EndingInt", std::clamp(engine::Random::Range(99, 104), lowest, 103));
    setInt(LooserPlayer, "EndingInt", 201);
    co_await engine::WaitForSeconds{2.0f};

    // The count is kept in stored settings across fights. From 0, four endings store 1 to 4, and
    // the fifth reaches 5, makes the call and starts over at 0.
    int shown = engine::StoredSettings::GetInt("Shown_Ads") + 1;
    if (shown >= 5) {
        if (NimbraAdsGO)
            for (const auto& c : NimbraAdsGO->components())
                engine::Engine::current().callMethod(*c, "ShowVideoOnTheEnd", {});
        engine::StoredSettings::SetInt("Shown_Ads", 0);
    } else {
        engine::StoredSettings::SetInt("Shown_Ads", shown);
    }
    co_await engine::WaitForSeconds{4.0f};

    show(LastCamGO, false);
    if (auto* anim = animatorOf(VeryLastCamAngle)) anim->setEnabled(true);
    show(VeryLastCamAngle, true);
    show(WinboardGO, true);
}

// Can interrupt the chain at different steps, so it hides every camera an earlier step may have
// left on, picks the winner itself and clears the KO values before placing the fighters.
void Ending::SkipEnding() {
    lookAtOn(Player1GO, false);
    lookAtOn(Player2GO, false);
    if (auto* start = getComponent<StartScript>()) {
        show(start->VolumetricFogGO, true);
        show(start->Normal_Fog, false);
    }
    // Set before the new sequence starts; a step still waiting sees it at its next check and does
    // not start its successor.
    SkipBool = true;
    show(LaserLightsGO, true);
    for (const auto& go :
         {EndingCam1GO, MainCamGO, ReplayCamGO1, ReplayCamGO2, ReplayCamGO3, EndingCamArenaView})
        show(go, false);
    show(LastCamGO, true);
    ResetCompleteController();
    pickWinner();
    setInt(Player1GO, "KO", 0);
    setInt(Player2GO, "KO", 0);
    placeAt(LooserPlayer.get(), LooserPlaceEndGO.get());
    placeAt(WinnerPlayer.get(), WinnerPlaceEndGO.get());
    if (WinnerByDecissionBool)
        startSequence(Ending6(), "Ending6");
    else
        startSequence(Ending7(), "Ending7");
}

// Celebrations are for wins by the first player only. A missing save file means no celebration.
void Ending::CheckGameMode() {
    if (!Player1WinsBool) return;
    std::string mode = StoredGameMode();
    if (mode == "Career") {
        std::string key = CareerStageKey();
        if (!engine::SaveFiles::Exists(key)) return;
        int s = engine::SaveFiles::Load<int>(key);
        // The saved stage plus one is the stage being checked: 59 gives 60, which is on the
        // celebrated list, while 49 gives 50 and goes no further.
        if (s + 1 > 50) CheckCelebration(s + 1);
    } else if (IsChallengeMode(mode)) {
        std::string key = "Challenge_Stage_" + ChallengeKey(mode) + ".txt?tag=Stage";
        if (!engine::SaveFiles::Exists(key)) return;
        int stage = engine::SaveFiles::Load<int>(key);
        // Only a win at the saved stage counts, so beating an opponent from another stage again
        // does not celebrate. With 6 saved, YourStageInt becomes 7 and passes the test below.
        if (stage != engine::StoredSettings::GetInt("My_Slected_Opponent_Stage")) return;
        YourStageInt = stage + 1;
        if (YourStageInt > 6) {
            playState(LastCamGO, "BigCelebrationCam");
            StartBigCelebration();
            placeAt(Player1GO.get(), BigCelebrationPosition.get());
        }
    }
}

void Ending::CheckCelebration(int c) {
    // Stages 100 and 130 get this sound on top of the celebration, since both are also in the list
    // below.
    if (c == 100 || c == 130)
        if (auto* sound = on<modes::PlaySingleAudio>(Stage_100_130SoundGO)) sound->SucessSound();
    static const std::array<int, 13> kCelebrated{60,  70,  80,  85,  90,  95, 100,
                                                 105, 110, 115, 120, 125, 130};
    if (std::find(kCelebrated.begin(), kCelebrated.end(), c) != kCelebrated.end())
        StartBigCelebration_Career();
}

void Ending::StartBigCelebration_Career() {
    playState(LastCamGO, "BigCelebrationCam");
    StartBigCelebration();
    placeAt(Player1GO.get(), BigCelebrationPosition.get());
}

void Ending::StartBigCelebration() {
    // Showing comes before hiding, so an object in both lists ends up hidden.
    for (const auto& go : BigCelebrationShow) show(go, true);
    for (const auto& go : BigCelebrationHide) show(go, false);
}

// Turns off player input, the second fighter's AI and the loser's look-at. The chain calls it more
// than once, and it depends on Player1WinsBool to tell which fighter lost.
void Ending::ResetAgain() {
    if (auto* c = getComponent<fight::Controller>()) c->setEnabled(false);
    if (auto* t = getComponent<fight::TouchScript>()) t->setEnabled(false);
    show(JoyStickGO, false);
    if (auto* start = getComponent<StartScript>()) start->DisableInputScript();
    lookAtOn(Player1WinsBool ? Player2GO : Player1GO, false);
    if (auto* move = on<fight::AIMovement>(Player2GO)) move->setEnabled(false);
    if (auto* ai = on<fight::AICombat>(Player2GO)) ai->setEnabled(false);
}

void Ending::ResetCompleteController() {
    if (auto* a = animatorOf(Player1GO)) a->Rebind();
    if (auto* a = animatorOf(Player2GO)) a->Rebind();
}

void Ending::ResetBothPlayers() {
    setInt(Player1GO, "KO", 0);
    setInt(Player2GO, "KO", 0);
}

void Ending::PlayKO_Sound() { play(getComponent<engine::AudioSource>(), KO_Sound.get()); }
void Ending::PlayKO_Sound2() { play(on<engine::AudioSource>(KO_Sound_Source), KO_Sound2.get()); }
void Ending::PlayLogoTransitionSound() {
    play(on<engine::AudioSource>(KO_Sound_Source), LogoTransitionSound.get());
}
// Uses the same audio source as KO_Sound2 and the logo transition, so starting the theme replaces
// whichever of those clips was set there.
void Ending::EndingThemeSoundF() {
    play(on<engine::AudioSource>(KO_Sound_Source), EndingThemeSound.get());
}
void Ending::CrowdSound() {
    if (auto* sound = on<modes::PlaySingleAudio>(AmbientSoundGO)) sound->SucessSound();
}

void Ending::Reflect(engine::ClassBuilder<Ending>& c) {
    c.method("StartEndScene", &Ending::StartEndScene)
        .method("SkipEnding", &Ending::SkipEnding)
        .method("CheckGameMode", &Ending::CheckGameMode)
        .method("CheckCelebration", &Ending::CheckCelebration)
        .method("StartBigCelebration", &Ending::StartBigCelebration)
        .method("StartBigCelebration_Career", &Ending::StartBigCelebration_Career)
        .method("ResetAgain", &Ending::ResetAgain)
        .method("ResetCompleteController", &Ending::ResetCompleteController)
        .method("ResetBothPlayers", &Ending::ResetBothPlayers)
        .method("PlayKO_Sound", &Ending::PlayKO_Sound)
        .method("PlayKO_Sound2", &Ending::PlayKO_Sound2)
        .method("PlayLogoTransitionSound", &Ending::PlayLogoTransitionSound)
        .method("EndingThemeSoundF", &Ending::EndingThemeSoundF)
        .method("CrowdSound", &Ending::CrowdSound)
        .field("KO_Sound", &Ending::KO_Sound)
        .field("KO_Sound2", &Ending::KO_Sound2)
        .field("LogoTransitionSound", &Ending::LogoTransitionSound)
        .field("EndingThemeSound", &Ending::EndingThemeSound);
}

ENGINE_REGISTER(Ending);

}  // namespace match
