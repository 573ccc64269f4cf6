// The fight scene: the GameLogic object with the match and control components, the two
// fighters, the cameras, the arenas with their crowds, lights, fog and ambience, the fight
// and result-board UI, and the sound banks. Build index 10 until the scene flow assigns
// the final indices.
#include "scenes/MMA_GameScene.h"
#include "scenes/FightObjects.h"

#include <string>
#include <vector>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/ComboBarsScript.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/FighterRig.h"
#include "fight/GrappleRig.h"
#include "fight/HealthScript.h"
#include "fight/HitScript.h"
#include "fight/InputScript.h"
#include "fight/JoyStickShow.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "fight/Load_Moves.h"
#include "match/Announcer.h"
#include "match/Arena_Script.h"
#include "match/CageHitSound.h"
#include "match/CamInside.h"
#include "match/CamShake.h"
#include "match/CageSeeThrough.h"
#include "match/CameraScript.h"
#include "match/ChangeShader.h"
#include "match/ColorScript.h"
#include "match/Ending.h"
#include "match/FansRandomAnim.h"
#include "match/GroundCamRig.h"
#include "match/HighLightIt.h"
#include "match/MyClipDistance.h"
#include "match/NextRoundCam.h"
#include "match/OverlayFade.h"
#include "match/ReplayCams.h"
#include "match/RoundBanner.h"
#include "match/RoundPoints.h"
#include "match/RoundTimer.h"
#include "match/SkipScript.h"
#include "match/Sounds.h"
#include "match/SpawnScript.h"
#include "match/StartFireHim.h"
#include "match/StartScript.h"
#include "match/SunScript.h"
#include "match/TestCamC.h"
#include "match/TriggerSounds.h"
#include "match/WinBoard.h"
#include "match/WinningByPoints.h"
#include "modes/EXITgame.h"
#include "modes/LoadLevel.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Audio.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "scenes/MenuExtras.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"
#include "scenes/PausePanel.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Without a parent the object goes to the scene root. The active flag is set before any component
// is added, so whatever a caller attaches to an object made with active = false lands on one that
// is already switched off.
GameObject* make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->setActive(active);
    return go;
}

// The pose is local to the parent. Leaving out `euler` sets the rotation to zero rather than
// keeping the present one. The same object comes back so the call can wrap make() inside an
// assignment.
GameObject* at(GameObject* go, Vector3 pos, Vector3 euler = {}) {
    go->transform()->setLocalPosition(pos);
    go->transform()->setLocalEulerAngles(euler);
    return go;
}

// The name is joined to the folder prefix, so clip("KO") asks for "MatchSounds/KO". A misspelt
// name is not caught by the compiler, only when the scene is built or the sound is due.
engine::AudioClip* clip(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("MatchSounds/" + name);
}

// The controller is assigned only when its asset loads, but the Animator is added either way.
// Callers can therefore store the returned pointer without a check, as the crowd fans do.
engine::Animator* animatorWith(GameObject* go, const std::string& controller) {
    auto* anim = go->addComponent<engine::Animator>();
    if (auto* c =
            engine::Resources::Load<engine::AnimatorController>("MatchAnimators/" + controller))
        anim->setRuntimeAnimatorController(c);
    return anim;
}

// Takes a bare asset name below "ArenaMaterials/". The result may be null; meshObject tests for
// that before it assigns the material.
engine::Material* material(const std::string& name) {
    return engine::Resources::Load<engine::Material>("ArenaMaterials/" + name);
}

// A camera object; `depth` orders it among the views that may show at once (higher shows).
GameObject* camera(const std::string& name, GameObject* parent, float depth, bool active,
                   Vector3 pos = {}, Vector3 euler = {}, bool cameraOn = true) {
    // `active` and `cameraOn` are separate switches: the first sets the object, the second the
    // Camera component. A corner camera starts with both off, so activating its object alone does
    // not make it render. ShakeCam is the opposite mix, an active object whose component is off.
    GameObject* go = at(make(name, parent, active), pos, euler);
    auto* cam = go->addComponent<engine::Camera>();
    cam->depth = depth;
    cam->setEnabled(cameraOn);
    // Every camera built through this helper gets the tag, so the tag alone does not single out
    // the camera that follows the fight; that one is retagged "Cam" after it is built.
    go->setTag("MainCamera");
    return go;
}

// Takes the same arguments as camera() and adds an Animator with the shared "MatchCamera"
// controller. ShakeCam and TestCam are made with camera() directly and so carry no animator.
GameObject* animatedCamera(const std::string& name, GameObject* parent, float depth, bool active,
                           Vector3 pos = {}, Vector3 euler = {}, bool cameraOn = true) {
    GameObject* go = camera(name, parent, depth, active, pos, euler, cameraOn);
    animatorWith(go, "MatchCamera");
    return go;
}

// Positions count from the parent's centre in canvas units, with y upwards. {880, 480} inside a
// 1920 x 1080 parent is 80 from the right edge and 60 from the top, since the half sizes are 960
// and 540.
GameObject* ui(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
               bool active = true) {
    GameObject* go = make(name, parent, active);
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return go;
}

// Texts read at arm's length: 34 canvas units (about 22 pixels at 1280 x 720), centred in
// their rectangle.
engine::Text* text(const std::string& name, GameObject* parent, const std::string& content,
                   Vector2 pos, bool active = true, int fontSize = 34,
                   Vector2 size = {360, 60}) {
    auto* t = ui(name, parent, pos, size, active)->addComponent<engine::Text>();
    t->setText(content);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    // Labels lie on top of their buttons. If the text took raycasts, it could catch the press that
    // is meant for the button's image below it.
    t->setRaycastTarget(false);
    return t;
}

// The result board's colours: a dark panel, light text, buttons that stand out from it.
const engine::Color kBoardPanel(0.07f, 0.08f, 0.11f, 0.97f);
const engine::Color kBoardText(0.93f, 0.94f, 0.96f, 1);
// For the column heads, the row labels and the prize caption, so the figures beside them read
// brighter than their names.
const engine::Color kBoardMuted(0.62f, 0.66f, 0.72f, 1);
// Shared by the verdict and the silver and gold amounts.
const engine::Color kBoardVerdict(1.0f, 0.80f, 0.25f, 1);
const engine::Color kQuitColour(0.62f, 0.16f, 0.14f, 1);
const engine::Color kRematchColour(0.10f, 0.40f, 0.18f, 1);

// The Image and the Button sit on the same object, and callers rely on that: they fetch the Image
// back from the returned button and colour it without a null check. Unlike the plates and veils,
// this image keeps its default raycast setting, because a button needs a graphic that can be hit.
engine::Button* button(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                       bool active = true) {
    GameObject* go = ui(name, parent, pos, size, active);
    go->addComponent<engine::Image>();
    return go->addComponent<engine::Button>();
}

// Puts the AudioSource on before the PlaySingleAudio that shares its object. The source gets no
// clip of its own here; the clip goes to SoundFile. AmbientSound later fetches the source again to
// make it loop and to pass it to Arena_Script.
GameObject* soundObject(const std::string& name, GameObject* parent, const std::string& clipName) {
    GameObject* go = make(name, parent);
    go->addComponent<engine::AudioSource>();
    go->addComponent<modes::PlaySingleAudio>()->SoundFile = clip(clipName);
    return go;
}

// A null material is allowed and leaves the renderer as it was created. The material is assigned
// as the shared one, so objects given the same asset show the same changes to it.
GameObject* meshObject(const std::string& name, GameObject* parent, engine::Material* m,
                       bool active = true) {
    GameObject* go = make(name, parent, active);
    auto* r = go->addComponent<engine::MeshRenderer>();
    if (m) r->setSharedMaterial(m);
    return go;
}

// Plain renderers carry no mesh size: the scale is the shape the window draws.
GameObject* sized(GameObject* go, Vector3 pos, Vector3 scale) {
    // Unlike at(), this leaves the rotation alone. The scale is local and a parent's scale would
    // multiply it, so the groups that hold these shapes must stay at scale one for the sizes below
    // to be real distances.
    go->transform()->setLocalPosition(pos);
    go->transform()->setLocalScale(scale);
    return go;
}

// The parts of one arena that the wiring at the end needs. `go` is the root and the others are its
// children, so switching `go` off hides them whatever their own flags say. The pointers do not own
// the objects; the scene does.
struct Arena {
    GameObject* go;
    GameObject* crowd3D;
    GameObject* crowd2D;
    GameObject* openingCam;
};

// All arenas are built around the same origin and would overlap if shown together, so one root
// should be active at a time. The opening camera takes its name from the arena: "BigArena" gives
// "BigArena_Cam".
Arena arena(const std::string& name, GameObject* parent, bool active) {
    Arena a{};
    a.go = make(name, parent, active);
    // The stands behind the far side, the flat crowd behind the near one.
    sized(meshObject("ArenaMesh", a.go, material("Crowd")), {0, 3.5f, 15}, {40, 8, 1});
    // The two crowds start in opposite states, the separate fans off and the flat crowd on.
    // StartScript, Ending and Arena_Script all receive references to these groups, so code that
    // changes one should keep the other in mind.
    a.crowd3D = make("Crowd3D", a.go, false);
    a.crowd2D = make("Crowd2D", a.go);
    // The fans stand at x = -3, 0 and 3 with IntervallTime 3, 4 and 5, so no two share a value.
    // Each is 1.7 tall and centred at 0.85, which puts its lower edge on the floor at y = 0.
    for (int i = 0; i < 3; ++i) {
        GameObject* fan = meshObject("Fan" + std::to_string(i), a.crowd3D, material("Crowd"));
        sized(fan, {-3.0f + 3.0f * static_cast<float>(i), 0.85f, 12}, {0.5f, 1.7f, 0.4f});
        auto* anim = animatorWith(fan, "CrowdMember");
        auto* fans = fan->addComponent<match::FansRandomAnim>();
        fans->FanAnimC = anim;
        fans->IntervallTime = 3.0f + static_cast<float>(i);
    }
    sized(meshObject("CrowdFlat", a.crowd2D, material("Crowd")), {0, 3.5f, -15}, {40, 8, 1});
    // From 6 to the side, yaw -90 looks back across the ring. Pitched 20 degrees down from a
    // height of 4, the line of sight has dropped about 2.2 when it reaches the centre and passes
    // some 1.8 above the floor.
    a.openingCam = animatedCamera(name + "_Cam", a.go, 1, false, {6, 4, 0}, {20, -90, 0});
    return a;
}

}  // namespace

// Works in order of need: fighters and controls, sounds, cameras, arenas, lights, corner set and
// UI, then the components on GameLogic, and last the assignments that tie them together. Those
// assignments pass raw pointers and handles, so an object must be built above the point where it
// is first handed on. The result gives a caller direct access to the main parts.
scenes::FightObjects scenes::BuildFightObjects() {
    // These are global render settings, not objects in the hierarchy. The objects named Fog, Fog2,
    // Fog3, VolumetricFog and Normal_Fog further down are particle systems and are switched
    // separately.
    engine::RenderSettings::setFog(true);
    engine::RenderSettings::setFogColor(engine::Color(0.05f, 0.05f, 0.08f, 1));
    engine::RenderSettings::setFogDensity(0.02f);

    // --- fighters and the fight's controls ----------------------------------------
    GameObject* logic = make("GameLogic");
    fight::FighterRigOptions userRig;
    // The height is also the source of FeetOffset below, which is applied to both fighters. The
    // computer's rig must therefore use the same 1.01, or the camera and the see-through cage
    // would measure from the wrong floor height for one of them.
    userRig.position = Vector3(0, 1.01f, -2);
    fight::FighterRig p1 = fight::BuildFighterObject(userRig);
    fight::FighterRigOptions computerRig;
    computerRig.computer = true;
    computerRig.position = Vector3(0, 1.01f, 2);
    // Turned half round to face the user: the two start 4 apart, at z = -2 and z = 2, looking at
    // each other along the z axis.
    computerRig.yaw = 180;
    fight::FighterRig p2 = fight::BuildFighterObject(computerRig);
    fight::FightControls controls = fight::BuildFightControls(logic);
    fight::MidPosition* mid = fight::BuildRingCentre();
    fight::BuildFightFloor();
    // Needs both rigs, the controls and the ring centre, so it follows all of them. References to
    // the match, such as the camera script, Ending and the board, do not exist yet and are filled
    // in near the end of this function.
    fight::WireFight(p1, p2, controls, mid);
    // The four dummy objects hold nothing but a transform here. They are children of their
    // fighter, so they move with it, and SpawnScript receives them.
    GameObject* dummyRig1 = make("Player1_Dummy_Rig", p1.fighter);
    GameObject* dummyMesh1 = make("Player1_Dummy_Mesh", p1.fighter);
    GameObject* dummyRig2 = make("Player2_Dummy_Rig", p2.fighter);
    GameObject* dummyMesh2 = make("Player2_Dummy_Mesh", p2.fighter);

    // --- sound banks ----------------------------------------------------------
    GameObject* soundsGO = make("Sounds");
    soundsGO->addComponent<engine::AudioSource>();
    auto* sounds = soundsGO->addComponent<match::Sounds>();
    sounds->BoxingBellSound = clip("BoxingBell");
    sounds->CriticalHitSound = clip("CriticalHit");
    sounds->StartingSound = clip("StartingSound");
    sounds->RoundEndsTapping = clip("RoundEndsTapping");
    sounds->NewRoundSound = clip("NewRound");
    sounds->BoxLogoSound = clip("BoxLogo");
    sounds->WinSound = clip("Win");
    sounds->CompleteCriticalSound = clip("CompleteCritical");
    // A second bank with only the bell filled in. It has its own AudioSource, so the bell need not
    // share a source with the main bank. StartScript gets both objects.
    GameObject* bellGO = make("BellSounds");
    bellGO->addComponent<engine::AudioSource>();
    auto* bell = bellGO->addComponent<match::Sounds>();
    bell->BoxingBellSound = clip("BoxingBell");
    // A bare source without a clip. Ending receives it together with the two KO clips, KO_Sound
    // and KO_Sound2.
    GameObject* koSource = make("KO_Sound_Source");
    koSource->addComponent<engine::AudioSource>();
    GameObject* announcerGO = make("Announcer");
    announcerGO->addComponent<engine::AudioSource>();
    auto* announcer = announcerGO->addComponent<match::Announcer>();
    announcer->WelcomeSound_Clip = clip("Welcome");
    announcer->WelcomeSound1_Clip = clip("Welcome1");
    announcer->TKO_Sound_Clip = clip("TKO");
    announcer->KO_Sound_Clip = clip("AnnouncerKO");
    announcer->Winner_By_Decission = clip("WinnerByDecission");
    announcer->Winner_By_Submission = clip("WinnerBySubmission");
    GameObject* ambientGO = soundObject("AmbientSound", nullptr, "CrowdCheer");
    // soundObject leaves looping at its default, so the ambience is set to repeat here. The lookup
    // relies on soundObject having added the source to this same object.
    ambientGO->getComponent<engine::AudioSource>()->setLoop(true);
    // Built with the crowd clip. Arena_Script gets this object together with its own
    // "Stage_100_130" clip, and Ending holds the same object, so both act on one source.
    GameObject* milestoneGO = soundObject("Stage_100_130Sound", nullptr, "CrowdCheer");
    GameObject* adsGO = make("NimbraAds");

    // --- cameras ----------------------------------------------------------------
    GameObject* cams = make("Cameras");
    // Every camera this function makes starts off, through an inactive object, a disabled
    // component or both. Nothing from here renders until a script switches a view on; StartScript
    // and Ending are the ones given this camera.
    GameObject* mainCam = animatedCamera("MainCamera", cams, 1, false, {0, 1.25f, -4});
    mainCam->addComponent<engine::AudioListener>();
    auto* camScript = mainCam->addComponent<match::CameraScript>();
    camScript->Player1 = p1.fighter;
    camScript->Player2 = p2.fighter;
    // The fighters' objects stand with their origin at their capsule's centre: the camera
    // measures from the floor under them.
    camScript->FeetOffset = Vector3(0, -userRig.position.y, 0);
    // Set off to the side of the player's back and wide, so both fighters and the strike in
    // flight stay in view above the punch buttons.
    camScript->CameraAngle = 55;
    mainCam->getComponent<engine::Camera>()->fieldOfView = 78;
    camScript->ReduceY = 2;
    camScript->Ground_Offset = Vector3(0, 0.6f, 0);
    // Physics reports overlaps between colliders, so the camera needs one for the CamInsideVolume
    // trigger to notice it. The small radius keeps the contact close to the lens position.
    mainCam->addComponent<engine::SphereCollider>()->radius = 0.1f;
    // Overwrites the "MainCamera" tag that camera() has set, so it has to come after the object is
    // built.
    mainCam->setTag("Cam");
    GameObject* camPos = make("CamPOS", cams);
    camScript->CamPOS = camPos;
    // The ground spots ride on a rig between the fighters: seen from the user's right when on
    // top, from the left when underneath (rig space: +z runs from the user to the other).
    GameObject* groundSpots = make("GroundCamSpots", cams);
    // The spots below are children of this rig and their positions are in its space. They follow
    // the fighters as the rig moves and need no update of their own.
    auto* groundRig = groundSpots->addComponent<match::GroundCamRig>();
    groundRig->Player1 = p1.fighter;
    groundRig->Player2 = p2.fighter;
    groundRig->FeetOffset = camScript->FeetOffset;
    // A top spot and its bottom partner are mirrored through the rig's origin: x and z change sign
    // and the height stays. Here {2.2, 1.6, -1.5} becomes {-2.2, 1.6, 1.5}; the Guitine and
    // Knee_Bar pairs follow the same rule.
    camScript->GroundCamPos = at(make("GroundCamPos", groundSpots), {2.2f, 1.6f, -1.5f});
    camScript->GroundCamPos_Cam_POS_Player_ON_Bottom =
        at(make("GroundCamPos_Bottom", groundSpots), {-2.2f, 1.6f, 1.5f});
    // This hold has a bottom spot only, a little higher and closer in than the general bottom one.
    camScript->ArmBarPos_Cam_POS_Player_ON_Bottom =
        at(make("ArmBarPos_Bottom", groundSpots), {-1.8f, 2.0f, 1.2f});
    camScript->Guitine_Cam_POS = at(make("Guitine_Cam_POS", groundSpots), {1.5f, 1.2f, -1.8f});
    camScript->Guitine_Cam_POS_Player_ON_Bottom =
        at(make("Guitine_Cam_POS_Bottom", groundSpots), {-1.5f, 1.2f, 1.8f});
    camScript->Knee_Bar_Cam_POS = at(make("Knee_Bar_Cam_POS", groundSpots), {2.0f, 1.0f, 0.5f});
    camScript->Knee_Bar_Cam_POS_Player_ON_Bottom =
        at(make("Knee_Bar_Cam_POS_Bottom", groundSpots), {-2.0f, 1.0f, -0.5f});

    // Both the object and its Camera component are off, so two switches are needed before this
    // view shows. StartScript and SkipScript hold the same two corner start cameras.
    GameObject* redCornerStart =
        animatedCamera("RedCornerStart", cams, 2, false, {1.5f, 1.6f, -3.5f}, {5, -20, 0}, false);
    // The red view turned half round the ring's centre: x and z change sign and the yaw gains 180,
    // from -20 to 160. The RedCornerCam and BlueCornerCam pair is built the same way, from -30 to
    // 150.
    GameObject* blueCornerStart =
        animatedCamera("BlueCornerStart", cams, 2, false, {-1.5f, 1.6f, 3.5f}, {5, 160, 0}, false);
    // Depths climb with the course of the match: 1 for the opening and follow views, 2 and 3 for
    // the corners and the break, 4 to 8 for the ending and 9 for the development camera. A later
    // view thus covers an earlier one that is still on. This one, 5 up and pitched 37 degrees,
    // meets the floor about 6.6 ahead, close to the ring's centre.
    GameObject* nextRoundCam =
        animatedCamera("NextRoundCam", cams, 3, false, {0, 5, -7}, {37, 0, 0});
    GameObject* redCornerCam =
        animatedCamera("RedCornerCam", cams, 3, false, {1.2f, 1.3f, -2.5f}, {10, -30, 0}, false);
    GameObject* blueCornerCam =
        animatedCamera("BlueCornerCam", cams, 3, false, {-1.2f, 1.3f, 2.5f}, {10, 150, 0}, false);
    GameObject* endingCam1 =
        animatedCamera("EndingCam1", cams, 4, false, {0, 1.5f, -3}, {10, 0, 0});
    GameObject* replayRig = make("ReplayCams", cams);
    GameObject* replay[3];
    GameObject* replaySub[3];
    // The rig stands at the loser, turned as the winner, who is about a metre behind it (-z):
    // the first shot from the winner's right, the second from the left, the third from beyond
    // the loser, each far enough off the line between them that both heads stay in the shot
    // while the camera creeps in.
    const Vector3 replaySpots[3] = {{3.0f, 1.0f, -0.5f}, {-3.0f, 1.1f, -1.0f}, {1.2f, 0.9f, 4.0f}};
    // Index 0 to 2 gives ReplayCam1 to ReplayCam3. Position, aim and flags are all chosen by this
    // index, and Ending takes the cameras in the same order, so a shot cannot be moved without
    // moving its settings too.
    for (int i = 0; i < 3; ++i) {
        std::string n = "ReplayCam" + std::to_string(i + 1);
        replay[i] = animatedCamera(n, replayRig, 5, false, replaySpots[i]);
        auto* rc = replay[i]->addComponent<match::ReplayCams>();
        rc->SpeedOfCam = 3.0f;
        // The first shot watches the loser take the blow; the others the winner throw it,
        // looking a little below the winner's head so the falling loser stays in the shot.
        rc->OffsetPlayer = Vector3(0, i == 0 ? 0.05f : -0.35f, 0);
        // Set from the shot's number and not from the result of the fight, whatever the name
        // suggests: false for the first shot, true for the second and third.
        rc->Player1WinsBool = i != 0;
        // True for the first two shots and false for the third, so the three shots each get a
        // different pair of flags.
        rc->ReplayCamBool = i != 2;
        // The script is off and its object is inactive, so both have to be switched on before the
        // camera moves.
        rc->setEnabled(false);
        // Sits at zero offset below its replay camera and so shares its pose and movement. The
        // object is active but the Camera is disabled: it appears only when the parent is active
        // and the component is enabled.
        replaySub[i] = animatedCamera(n + "_SubCam", replay[i], 5, true, {0, 0, 0}, {}, false);
    }
    // Two arena views share depth 6 and should not be on together. Ending starts out with the big
    // one, while Arena_Script gets both along with Ending itself.
    GameObject* camEndBig = animatedCamera("Cam_End_Big", cams, 6, false, {0, 8, -14}, {25, 0, 0});
    GameObject* camEndGym = animatedCamera("Cam_End_Gym", cams, 6, false, {0, 5, -9}, {20, 0, 0});
    GameObject* lastCam = animatedCamera("LastCam", cams, 7, false, {0, 1.6f, -3.5f}, {8, 0, 0});
    // The last angle comes in two forms at depth 8. Ending is wired to this one by default; the
    // medium arena's goes to Arena_Script alone.
    GameObject* lastCamBig =
        animatedCamera("Last_Cam_Big_Arena", cams, 8, false, {0, 3, -6}, {15, 0, 0});
    GameObject* veryLastMedium =
        animatedCamera("Very_Last_Cam_Medium_Arena", cams, 8, false, {0, 2.5f, -5}, {12, 0, 0});
    // A child of the main camera, so it follows that view and is active only while the main
    // camera's object is. Its Camera component stays off.
    GameObject* shakeCam = camera("ShakeCam", mainCam, 1, true, {}, {}, false);
    shakeCam->addComponent<match::CamShake>();
    // This script sits on the last big-arena camera and not on the object called "NextRoundCam".
    // Its board reference is filled in later, once the result board exists.
    auto* nextRoundCamScript = lastCamBig->addComponent<match::NextRoundCam>();
    // The development camera, switched on by hand.
    GameObject* devCam = camera("TestCam", cams, 9, false, {0, 3, -3});
    devCam->addComponent<match::TestCamC>()->target = p1.fighter->transform();

    // --- arenas -----------------------------------------------------------------
    GameObject* arenas = make("Arenas");
    // One arena root of the four starts active. It has to agree with the default opening camera at
    // the end of this function, because an opening camera is a child of its arena and cannot show
    // while that arena is off.
    Arena gym = arena("GYM", arenas, false);
    Arena small = arena("SmalArena", arenas, false);
    Arena medium = arena("MediumArena", arenas, false);
    Arena big = arena("BigArena", arenas, true);
    GameObject* ring = meshObject("Ring", arenas, material("Ring"));
    // The thin slab is centred at -0.01 with a thickness of 0.02, so its top lies exactly at y =
    // 0. The larger floor is centred at -0.07 and 0.1 thick, which puts its top at -0.02, flush
    // with the underside of the ring and never level with its surface.
    sized(ring, {0, -0.01f, 0}, {8.6f, 0.02f, 8.6f});
    sized(meshObject("Floor", arenas, material("Floor")), {0, -0.07f, 0}, {60, 0.1f, 60});
    // The cage: four walls around the ring.
    GameObject* cage = make("Cage", arenas);
    // Walls 0 and 1 stand at x = 4.2 and -4.2, walls 2 and 3 at z = 4.2 and -4.2. At 0.2 thick,
    // their inner faces are 4.1 from the centre; at 3 high and centred at 1.5, they rise from the
    // floor to y = 3.
    for (int i = 0; i < 4; ++i) {
        auto* wall = cage->addComponent<engine::BoxCollider>();
        // Tells which axis the wall is moved along, not the way it runs: a wall offset in x is
        // long in z.
        bool alongX = i < 2;
        float side = (i % 2 == 0) ? 4.2f : -4.2f;
        wall->size = alongX ? Vector3(0.2f, 3, 8.4f) : Vector3(8.4f, 3, 0.2f);
        wall->center = alongX ? Vector3(side, 1.5f, 0) : Vector3(0, 1.5f, side);
    }
    // Its corner posts, drawn only (the walls are the colliders above). The posts, and the
    // boards around the cage below, fade while they stand between the camera and a fighter.
    auto* seeThrough = cage->addComponent<match::CageSeeThrough>();
    seeThrough->Player1 = p1.fighter;
    seeThrough->Player2 = p2.fighter;
    seeThrough->FeetOffset = camScript->FeetOffset;
    // The parity of the index picks the side in x and its half the side in z. Posts 0 to 3
    // therefore stand at (4.2, 4.2), (-4.2, 4.2), (4.2, -4.2) and (-4.2, -4.2), where the walls
    // meet.
    for (int i = 0; i < 4; ++i) {
        GameObject* post = meshObject("CagePost" + std::to_string(i), cage, material("Ring"));
        sized(post, {i % 2 == 0 ? 4.2f : -4.2f, 1.5f, i < 2 ? 4.2f : -4.2f}, {0.15f, 3, 0.15f});
        seeThrough->Parts.emplace_back(post->getComponent<engine::MeshRenderer>());
    }
    // The source, the clip holder and the hit script share the object that carries the four wall
    // colliders. Moving them to another object would part them from those walls.
    cage->addComponent<engine::AudioSource>();
    cage->addComponent<modes::PlaySingleAudio>()->SoundFile = clip("CageHit");
    cage->addComponent<match::CageHitSound>();
    cage->addComponent<match::ChangeShader>();
    GameObject* camVolume = make("CamInsideVolume", arenas);
    auto* volume = camVolume->addComponent<engine::BoxCollider>();
    // Centred on the origin, the box reaches 3.5 to each side and up to y = 2. Its edge is 0.6
    // short of the walls' inner faces at 4.1, so a camera close to the cage already counts as
    // outside.
    volume->size = Vector3(7, 4, 7);
    volume->isTrigger = true;
    // A trigger contact needs a rigid body on one side, and the camera has only a collider.
    // Kinematic keeps gravity and contacts from moving the volume.
    camVolume->addComponent<engine::Rigidbody>()->isKinematic = true;
    camVolume->addComponent<match::CamInside>();
    camVolume->addComponent<match::MyClipDistance>();
    GameObject* bigScreen = meshObject("BigScreen", big.go, material("Big_Arena_Screen"));
    // The stands behind it are 1 thick around z = 15, so their front is at 14.5. The back of the
    // screen is at 14.4, which leaves a gap of 0.1 and keeps the two surfaces from cutting into
    // each other.
    sized(bigScreen, {0, 6, 14.3f}, {6, 3.4f, 0.2f});
    // Advertising boards along two sides of the cage, outside its walls.
    GameObject* commercialUp = meshObject("CommercialUP", big.go, material("BlueCommercial"));
    // At z = 4.6 the board clears the outer face of the wall at 4.3. Its lower edge is on the
    // floor, as it is 0.9 high and centred at 0.45.
    sized(commercialUp, {0, 0.45f, 4.6f}, {8.4f, 0.9f, 0.05f});
    GameObject* commercialDown = meshObject("CommercialDown", big.go, material("BlueCommercial"));
    sized(commercialDown, {0, 0.45f, -4.6f}, {8.4f, 0.9f, 0.05f});
    // The boards are children of the big arena, yet they join the cage's fade list. That is why
    // this follows both the creation of `seeThrough` and that of the boards.
    for (GameObject* board : {commercialUp, commercialDown})
        seeThrough->Parts.emplace_back(board->getComponent<engine::MeshRenderer>());
    // Haze around the cage, low and faint, outside the fighters' space so it never hides them.
    auto haze = [](GameObject* go, Vector3 pos, float alpha) {
        go->transform()->setLocalPosition(pos);
        // Taken by reference on purpose: with a copy, the colour, speed and size set below would
        // never reach the particle system.
        auto& m = go->addComponent<engine::ParticleSystem>()->main();
        m.startColor = engine::Color(0.78f, 0.8f, 0.88f, alpha);
        m.startSpeed = 1.0f;
        m.startSize = 1.5f;
    };
    GameObject* fog1 = make("Fog", big.go);
    haze(fog1, {-6, 0.1f, 5}, 0.25f);
    GameObject* fog2 = make("Fog2", big.go);
    haze(fog2, {6, 0.1f, 5}, 0.25f);
    GameObject* fog3 = make("Fog3", big.go);
    haze(fog3, {0, 0.1f, 8}, 0.25f);
    // Inactive until the ending, which lists it in BigCelebrationShow. As a child of the big arena
    // it can only be seen while that arena is on.
    GameObject* bigCelebration = make("BigCelebration", big.go, false);
    bigCelebration->addComponent<engine::ParticleSystem>();
    // Takes the first child of the flat crowd group, the "CrowdFlat" mesh made in arena(). Adding
    // another child before that one would make this pick the wrong object.
    GameObject* crowdMesh2D = big.crowd2D->transform()->getChild(0)->gameObject();
    // Kept inactive and handed to StartFireHim as ToFireGO. It hangs under the arenas group, not
    // under the trigger, while the "Pyro" object in the script's FireGO list is a child of the
    // trigger.
    GameObject* fireTemplate = make("FireEffect", arenas, false);
    fireTemplate->addComponent<engine::ParticleSystem>();
    GameObject* fireTrigger = at(make("FireTrigger", big.go), {0, 0.5f, 6});
    auto* fireBox = fireTrigger->addComponent<engine::BoxCollider>();
    fireBox->isTrigger = true;
    auto* fire = fireTrigger->addComponent<match::StartFireHim>();
    fire->ToFireGO = fireTemplate;
    GameObject* fireFx = make("Pyro", fireTrigger, false);
    fireFx->addComponent<engine::ParticleSystem>();
    fire->FireGO.push_back(fireFx);
    GameObject* crowdSounds = make("CrowdSounds", arenas);
    crowdSounds->addComponent<engine::AudioSource>();
    crowdSounds->addComponent<match::TriggerSounds>()->AhSound = clip("Ah");

    // --- lights and fog -------------------------------------------------------------
    GameObject* lights = make("Lights");
    GameObject* sun = at(make("Sun", lights), {0, 20, 0}, {50, 30, 0});
    sun->addComponent<engine::Light>()->intensity = 1.0f;
    sun->addComponent<match::SunScript>();
    GameObject* groundLights = make("GroundLights", lights);
    groundLights->addComponent<engine::Light>()->intensity = 0.6f;
    GameObject* laserLights = make("LaserLights", lights, false);
    // Two thin beams crossing high over the ring, clear of every fight and ending shot.
    sized(meshObject("Lasers", laserLights, material("LaserLight")), {0, 5.5f, 0},
          {9, 0.04f, 0.04f});
    sized(meshObject("Lasers2", laserLights, material("LaserLight")), {0, 5.5f, 0},
          {0.04f, 0.04f, 9});
    // Names the same asset that both beams use as their shared material. Arena_Script is given it
    // as well, so three places refer to one material name and should be changed together.
    laserLights->addComponent<match::ColorScript>()->LightMaterial = material("LaserLight");
    GameObject* volumetricFog = make("VolumetricFog", lights);
    haze(volumetricFog, {0, 5, 10}, 0.15f);
    // The counterpart of VolumetricFog: that one starts on and this one off. StartScript receives
    // both.
    GameObject* normalFog = make("Normal_Fog", lights, false);
    haze(normalFog, {0, 0.1f, 7}, 0.2f);

    // --- corner set -----------------------------------------------------------------
    GameObject* cornerRoot = make("Corner");
    // This inner group starts inactive and holds the coaches, so one switch shows or hides all
    // four. The sitting places, the bottle and the confetti hang on the outer root instead and do
    // not depend on it.
    GameObject* corner = make("BetweenRoundAll", cornerRoot, false);
    GameObject* coaches[4];
    // Two coaches in each corner, beside their fighter: the first of each pair stands and
    // yells, the second kneels.
    for (int i = 0; i < 4; ++i) {
        coaches[i] = meshObject("MMA_Coach" + std::to_string(i + 1), corner, material("Crowd"));
        // Odd indices kneel. Index 0 stands at (1.1, -3.3) in x and z, 1 kneels at (-1.1, -3.3),
        // and 2 and 3 repeat this at z = 3.3. Each height is twice the centre's y, 1.7 with 0.85
        // or 1.0 with 0.5, so both poses rest on the floor.
        const bool kneels = i % 2 == 1;
        const float side = i < 2 ? -1.0f : 1.0f;  // the player's corner, the opponent's
        sized(coaches[i], {kneels ? -1.1f : 1.1f, kneels ? 0.5f : 0.85f, side * 3.3f},
              {0.5f, kneels ? 1.0f : 1.7f, 0.4f});
        animatorWith(coaches[i], "Coach");
    }
    // The sitting clip keeps the hips at the height of the feet, 0.75 below the fighter's
    // origin: a fighter sits on the canvas with its back to the corner, feet on the floor.
    GameObject* sit1 = at(make("Player1SittingPos", cornerRoot), {0, 0.75f, -3.4f}, {0, 0, 0});
    // The opponent's place mirrors the player's across the ring: z changes sign and the yaw of 180
    // keeps it facing the centre.
    GameObject* sit2 = at(make("Player2SittingPos", cornerRoot), {0, 0.75f, 3.4f}, {0, 180, 0});
    // A drinking bottle, the size of one (it hangs in the user fighter's hand).
    GameObject* glas = meshObject("Glas", cornerRoot, material("Crowd"), false);
    glas->transform()->setLocalScale({0.07f, 0.16f, 0.07f});
    // Like the winner and loser places below, this is an empty marker at the scene root: only its
    // transform matters, and Ending reads it through a reference.
    GameObject* celebrationPos = at(make("BigCelebrationPosition"), {0, 0, 0.5f});
    GameObject* confetti = make("Confetti", cornerRoot, false);
    confetti->addComponent<engine::ParticleSystem>();
    GameObject* posWinner = at(make("PosWinner"), {0.5f, 0, -0.5f}, {0, 0, 0});
    GameObject* posLooser = at(make("PosLooser"), {-0.5f, 0, 0.8f}, {0, 180, 0});
    GameObject* winnerPlace = at(make("WinnerPlaceEnd"), {0.6f, 0, 0}, {0, -90, 0});
    GameObject* looserPlace = at(make("LooserPlaceEnd"), {-0.9f, 0, 0.6f}, {0, 90, 0});

    // --- UI ---------------------------------------------------------------------------
    GameObject* canvasGO = make("Canvas");
    auto* canvas = canvasGO->addComponent<engine::Canvas>();
    canvas->setScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    // The factor 0.5 weighs width and height equally. At 1280 x 720 both ratios are 2/3, so the
    // layout keeps its proportions and a 60-unit row becomes 40 pixels. On a screen of another
    // shape the scale lies between the two ratios.
    canvas->setReferenceResolution({1920, 1080}, 0.5f);
    // What hangs here disappears with the fight's interface. The logo veil, the flash, the
    // ending's skip button and the result board are put directly on the canvas so they can show
    // without it.
    GameObject* fightUi = ui("FightUI", canvasGO, {0, 0}, {1920, 1080});
    GameObject* bigBorder = ui("BigPlayerBorder", fightUi, {0, 480}, {1800, 100});
    // Names under the life bars, the clock and the round between them.
    std::vector<Handle<engine::Text>> p1Names{
        text("Player1Name", bigBorder, "", {-560, -60}, true, 40, {600, 64})};
    std::vector<Handle<engine::Text>> p2Names{
        text("Player2Name", bigBorder, "", {560, -60}, true, 40, {600, 64})};
    // The text is only a starting value. RoundTimer gets this label along with a TimeInt of 5, and
    // the fighters' health scripts get its object as TimerGO.
    engine::Text* clock = text("RoundTimerText", bigBorder, "5:00", {0, 10}, true, 64, {300, 90});
    engine::Text* roundLabel =
        text("RoundsText", bigBorder, "回合: 1", {0, -60}, true, 34, {300, 56});
    // The round banners: a dark plate with the round's number, shown as the round begins and
    // gone two seconds into it.
    auto roundBanner = [&](int round) {
        // Called with 1, 2 and 3. The number goes into both the object's name and its label, so
        // roundBanner(2) makes "Round2Image". The banner is returned inactive and goes to
        // RoundTimer.
        const std::string n = std::to_string(round);
        GameObject* banner = ui("Round" + n + "Image", fightUi, {0, 150}, {360, 110}, false);
        auto* plate = banner->addComponent<engine::Image>();
        plate->setColor(engine::Color(0.05f, 0.05f, 0.08f, 0.75f));
        plate->setRaycastTarget(false);
        text("Label", banner, "回合: " + n, {0, 0}, true, 64, {360, 110});
        banner->addComponent<match::RoundBanner>();
        return banner;
    };
    GameObject* round1 = roundBanner(1);
    GameObject* round2 = roundBanner(2);
    GameObject* round3 = roundBanner(3);
    // The round scores on a dark plate, a row per corner.
    GameObject* scoreBoard = ui("ScoreBoard", fightUi, {0, 300}, {600, 160}, false);
    auto* scorePlate = scoreBoard->addComponent<engine::Image>();
    scorePlate->setColor(engine::Color(0.05f, 0.05f, 0.08f, 0.7f));
    scorePlate->setRaycastTarget(false);
    text("Player1Row", scoreBoard, "红方", {-220, 30}, true, 34, {140, 60});
    text("Player2Row", scoreBoard, "蓝方", {-220, -30}, true, 34, {140, 60});
    std::vector<Handle<engine::Text>> score1, score2;
    // Builds one column per round at x = -100, 0 and 100. Both lists grow in the same pass, so
    // index 0 is round 1 for either corner; RoundPoints gets them in that order. The labels start
    // blank and inactive.
    for (int i = 0; i < 3; ++i) {
        score1.push_back(text("Round" + std::to_string(i + 1) + "Player1", scoreBoard, "",
                              {-100.0f + 100.0f * static_cast<float>(i), 30}, false));
        score2.push_back(text("Round" + std::to_string(i + 1) + "Player2", scoreBoard, "",
                              {-100.0f + 100.0f * static_cast<float>(i), -30}, false));
    }
    // The controls already exist at this point; they are only switched off so that they do not
    // show during the opening. StartScript receives the joystick and the attack buttons.
    GameObject* joystickGO = controls.joystick;
    joystickGO->setActive(false);
    GameObject* attackBtnsGO = controls.attackButtons;
    attackBtnsGO->setActive(false);
    // StartScript has two fields for the attack buttons, and both get this one object. Switching
    // it through either field has the same effect.
    GameObject* attackBtns = attackBtnsGO;
    GameObject* groundBtns1 = controls.groundButtonsTop;
    GameObject* groundBtns2 = controls.groundButtonsBottom;
    GameObject* groundPassiv = ui("AllGround_Passiv", fightUi, {0, -200}, {600, 100}, false);
    GameObject* comboBar = controls.comboBar;
    GameObject* optionsGO = ui("Options", fightUi, {880, 480}, {80, 80});
    auto* optionsShow = optionsGO->addComponent<fight::JoyStickShow>();
    auto* joystickShow = controls.joystickShow;
    // The grappling's objects: tap bar, ground spots and buttons, rage, random ground button.
    fight::GrappleRig grapple = fight::BuildGrappleRig(p1, p2, controls, camScript);
    // One object under several names: Load_Moves gets it as CornerMiniGame_GO, WinningByPoints as
    // MiniGameGO, and Ending puts it in its ResetGOs list.
    GameObject* tapBar = grapple.miniGame;
    GameObject* highlight = ui("HitHighlight", fightUi, {0, 0}, {1920, 1080});
    auto* highlightImage = highlight->addComponent<engine::Image>();
    // Alpha 0 makes the overlay invisible at first even though its object is active.
    highlightImage->setColor(engine::Color(0, 1, 44.0f / 255.0f, 0));
    // The image covers the whole screen, so with raycasts on it could take the presses meant for
    // the controls beneath it.
    highlightImage->setRaycastTarget(false);
    highlight->addComponent<match::HighLightIt>();

    engine::Button* skipBtn = button("SkipBtn", fightUi, {820, -460}, {200, 80});
    skipBtn->getComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.1f, 0.14f, 0.7f));
    text("Label", skipBtn->gameObject(), "跳过", {0, 0});
    GameObject* logo = ui("LogoTransition", canvasGO, {0, 0}, {1920, 1080}, false);
    // No logo sprite: the transition shows as a dark veil, not a white screen.
    auto* logoImage = logo->addComponent<engine::Image>();
    logoImage->setRaycastTarget(false);
    logoImage->setColor(engine::Color(0.04f, 0.04f, 0.07f, 0.6f));
    animatorWith(logo, "MatchOverlay");
    // Carries the same value as the alpha of the veil's colour above, as the flash does with 0.3.
    // Change each pair together, or the overlay's first look and its fade will not agree.
    logo->addComponent<match::OverlayFade>()->PeakAlpha = 0.6f;
    GameObject* flash = ui("EndingFlashingUI", canvasGO, {0, 0}, {1920, 1080}, false);
    auto* flashImage = flash->addComponent<engine::Image>();
    flashImage->setRaycastTarget(false);
    flashImage->setColor(engine::Color(1, 1, 1, 0.3f));
    animatorWith(flash, "MatchOverlay");
    auto* flashFade = flash->addComponent<match::OverlayFade>();
    flashFade->PeakAlpha = 0.3f;
    flashFade->Duration = 0.5f;
    // Same place and size as the intro's skip button, but inactive and on the canvas itself. The
    // two must not show together, since they would cover each other while calling different
    // scripts.
    engine::Button* endingSkip = button("EndingSkip", canvasGO, {820, -460}, {200, 80}, false);
    endingSkip->getComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.1f, 0.14f, 0.7f));
    text("Label", endingSkip->gameObject(), "跳过", {0, 0});

    // Result board.
    GameObject* board = ui("WinBoard", canvasGO, {0, 0}, {1400, 900}, false);
    // The board's root is inactive, and several parts, among them the verdict, the gold and both
    // buttons, are inactive in their own right. Showing the root does not reveal those; WinBoard
    // holds references to each of them.
    board->addComponent<engine::Image>()->setColor(kBoardPanel);
    board->addComponent<engine::AudioSource>();
    auto* winBoard = board->addComponent<match::WinBoard>();
    winBoard->CashSound = clip("Cash");
    winBoard->VictoryLooseText =
        text("VictoryLooseText", board, "获胜者", {0, 380}, false, 72, {640, 110});
    winBoard->VictoryLooseText->setColor(kBoardVerdict);
    auto boardText = [&](const std::string& name, const std::string& content, Vector2 pos,
                         bool active = true, int size = 38) {
        // Each label gets the same 220 x 64 rectangle. The outer columns are 120 apart, so
        // neighbouring rectangles overlap, which does no harm to short centred figures; the longer
        // names are widened afterwards.
        engine::Text* t = text(name, board, content, pos, active, size, {220, 64});
        t->setColor(kBoardText);
        return t;
    };
    // Column heads over each side's landed, thrown and accuracy.
    const char* heads[] = {"命中", "出手", "命中率"};
    // The first three columns belong to player 1 and the last three to player 2. With i = 4 the
    // head is heads[1] at x = 330, above player 2's thrown strikes. The same six positions are
    // written out again in `row` and must be kept in step.
    const float columns[] = {-450, -330, -210, 210, 330, 450};
    for (int i = 0; i < 6; ++i)
        boardText("Head" + std::to_string(i), heads[i % 3], {columns[i], 265}, true, 26)
            ->setColor(kBoardMuted);
    // The six handles are output parameters: the texts are created here and stored straight into
    // the WinBoard fields passed in. All have the same type, so a swapped argument compiles and
    // puts a figure in the wrong column. The label is also used to build the object names.
    auto row = [&](const std::string& label, float y, Handle<engine::Text>& landed1,
                   Handle<engine::Text>& thrown1, Handle<engine::Text>& pct1,
                   Handle<engine::Text>& landed2, Handle<engine::Text>& thrown2,
                   Handle<engine::Text>& pct2) {
        boardText(label + "Label", label, {0, y})->setColor(kBoardMuted);
        landed1 = boardText(label + "Player1", "0", {-450, y});
        thrown1 = boardText(label + "StartedPlayer1", "0", {-330, y});
        pct1 = boardText(label + "PercentagePlayer1", "0%", {-210, y});
        landed2 = boardText(label + "Player2", "0", {210, y});
        thrown2 = boardText(label + "StartedPlayer2", "0", {330, y});
        pct2 = boardText(label + "PercentagePlayer2", "0%", {450, y});
    };
    // Rows are 80 apart, at y = 200, 120 and 40, below the heads at 265. Arguments go landed,
    // thrown, accuracy for player 1 and then the same for player 2.
    row("拳", 200, winBoard->TotalPunchesPlayer1, winBoard->TotalPunchesStartedPlayer1,
        winBoard->PunchPercentagePlayer1, winBoard->TotalPunchesPlayer2,
        winBoard->TotalPunchesStartedPlayer2, winBoard->PunchPercentagePlayer2);
    row("腿", 120, winBoard->TotalKicksPlayer1, winBoard->TotalKicksStartedPlayer1,
        winBoard->KicksPercentagePlayer1, winBoard->TotalKicksPlayer2,
        winBoard->TotalKicksStartedPlayer2, winBoard->KicksPercentagePlayer2);
    row("总击打", 40, winBoard->TotalStrikesPlayer1, winBoard->TotalStrikesStartedPlayer1,
        winBoard->TotalStrikesPercentagePlayer1, winBoard->TotalStrikesPlayer2,
        winBoard->TotalStrikesStartedPlayer2, winBoard->TotalStrikesPercentagePlayer2);
    winBoard->TotalPointsText = boardText("TotalPointsText", "0", {0, -100}, true, 44);
    // Shown and hidden with the silver it names.
    text("PrizeLabel", winBoard->TotalPointsText->gameObject(), "银币奖励", {0, 50}, true, 26,
         {220, 40})
        ->setColor(kBoardMuted);
    winBoard->TotalPointsText->setColor(kBoardVerdict);
    winBoard->TotalGoldText = boardText("TotalGoldText", "0", {40, -200}, false, 44);
    winBoard->TotalGoldText->setColor(kBoardVerdict);
    winBoard->ChallengeBorderGO = ui("ChallengeBorder", board, {0, -200}, {400, 80}, false);
    winBoard->ChallengeBorderGO->addComponent<engine::Image>()->setColor(
        engine::Color(0.16f, 0.18f, 0.23f, 1));
    // A child of the border, so it is active itself but shows only when the border is switched on.
    winBoard->GoldText =
        text("GoldText", winBoard->ChallengeBorderGO.get(), "0", {0, 0}, true, 40, {380, 70});
    winBoard->GoldText->setColor(kBoardVerdict);
    // Lies 120 left of the centre, within the border's span of -200 to 200. It is a child of the
    // board and not of the border, so it has to be switched separately.
    winBoard->GoldIcon = ui("GoldIcon", board, {-120, -200}, {60, 60}, false);
    winBoard->GoldIcon->addComponent<engine::Image>()->setColor(engine::Color(0.95f, 0.74f, 0.2f, 1));
    auto* flag1 = ui("FlagPlayer1", board, {-450, 380}, {120, 80})->addComponent<engine::Image>();
    auto* flag2 = ui("FlagPlayer2", board, {450, 380}, {120, 80})->addComponent<engine::Image>();
    // Each list now holds two labels per fighter, the one under the life bar and the one on the
    // board. SpawnScript gets the whole list and need not know where a name appears.
    p1Names.push_back(boardText("BoardName1", "", {-330, 320}, true, 40));
    p2Names.push_back(boardText("BoardName2", "", {330, 320}, true, 40));
    // back() is the board label just added, so this must directly follow the push_back calls. It
    // replaces boardText's width of 220 with 420 to make room for a full name.
    p1Names.back()->rectTransform()->setSizeDelta({420, 64});
    p2Names.back()->rectTransform()->setSizeDelta({420, 64});
    auto boardButton = [&](const std::string& name, const std::string& label, Vector2 pos,
                           const engine::Color& colour) {
        // Both buttons start inactive, so opening the board does not offer them at once. WinBoard
        // receives their objects as QuitGO and RematchGO.
        engine::Button* b = button(name, board, pos, {340, 110}, false);
        b->getComponent<engine::Image>()->setColor(colour);
        text("Label", b->gameObject(), label, {0, 0}, true, 44, {320, 100})->setColor(kBoardText);
        return b;
    };
    engine::Button* quit = boardButton("QuitBtn", "退出", {-220, -360}, kQuitColour);
    engine::Button* rematch = boardButton("RematchBtn", "再来一场", {220, -360}, kRematchColour);
    winBoard->QuitGO = quit->gameObject();
    winBoard->RematchGO = rematch->gameObject();
    // Completes the script put on the last big-arena camera far above; the board did not exist
    // when that component was added.
    nextRoundCamScript->WinBoardGO = board;

    // The scene loader: the board's quit and rematch, the pause panel's quit.
    GameObject* levelGO = make("LevelLoader");
    auto* loadLevel = levelGO->addComponent<modes::LoadLevel>();
    auto* exitGame = levelGO->addComponent<modes::EXITgame>();
    loadLevel->LoadingScreen = scenes::menu::loadingScreen(canvasGO, false);
    // The target method is given as a string, so renaming it in its class must be repeated here
    // and the compiler will not notice a mismatch. Quitting goes to LoadLevel, while the rematch
    // goes to EXITgame.
    quit->onClick.addPersistentCall(loadLevel, "Exit_InGame");
    rematch->onClick.addPersistentCall(exitGame, "RestartLevel");
    // Last on the canvas: the pause panel draws over the fight and the board.
    scenes::BuildPausePanel(canvasGO, loadLevel);

    // --- GameLogic ----------------------------------------------------------------------
    logic->addComponent<engine::AudioSource>();
    // The match components are all added before any is wired, because they refer to one another:
    // Arena_Script, for example, needs StartScript, SkipScript and Ending.
    auto* spawn = logic->addComponent<match::SpawnScript>();
    auto* moves = logic->addComponent<fighters::Load_Moves>();
    moves->CornerMiniGame_GO = tapBar;
    auto* start = logic->addComponent<match::StartScript>();
    auto* skip = logic->addComponent<match::SkipScript>();
    auto* timer = logic->addComponent<match::RoundTimer>();
    // A disabled component gets no updates, so the clock keeps its opening text until a script
    // enables the timer.
    timer->setEnabled(false);
    auto* points = logic->addComponent<match::RoundPoints>();
    auto* byPoints = logic->addComponent<match::WinningByPoints>();
    auto* ending = logic->addComponent<match::Ending>();
    auto* arenaScript = logic->addComponent<match::Arena_Script>();
    auto* controller = controls.controller;

    // The fight's references to the match.
    for (fight::FighterRig* rig : {&p1, &p2}) {
        // Both rigs get the same camera, scripts, clock and board, so either fighter's health
        // script can reach the match in the same way.
        rig->health->MainCamGO = mainCam;
        rig->health->camScript = camScript;
        rig->health->StartScriptS = start;
        rig->health->EndingS = ending;
        rig->health->TimerGO = clock->gameObject();  // the clock display
        rig->health->WinboardGO = board;
    }
    p2.combat->CamScript = camScript;
    // Controller has two fields whose names differ only in the case of the first letter. Both are
    // set to the one camera script, so neither is left unset.
    controller->CamScript = camScript;
    controller->camScript = camScript;

    // The two skip buttons look alike but act on different components: the intro's calls
    // SkipScript and the ending's calls Ending.
    skipBtn->onClick.addPersistentCall(skip, "SkipIntro");
    endingSkip->onClick.addPersistentCall(ending, "SkipEnding");

    // Must come after the board names were added. The lists are copied by this assignment, so a
    // label pushed later would not reach SpawnScript.
    spawn->Player1Text = p1Names;
    spawn->Player2Text = p2Names;
    spawn->Player1 = p1.fighter;
    spawn->Player2 = p2.fighter;
    spawn->Player1_Dummy_Rig = dummyRig1;
    spawn->Player1_Dummy_Mesh = dummyMesh1;
    spawn->Player2_Dummy_Rig = dummyRig2;
    spawn->Player2_Dummy_Mesh = dummyMesh2;
    // The strike and hit colliders stay where the fighter rig puts them: the fight's clips
    // move them as named children of the fighter (the bodies have no animated skeleton).
    // The drops hang on the head bone, where dressing the body removes every child but the
    // worn hair and beard and the ones named "NotDestroy".
    for (fight::FighterRig* rig : {&p1, &p2}) {
        rig->waterDrops->setName("NotDestroy");
        rig->bloodDrops->setName("NotDestroy");
    }
    spawn->WaterDropsPlayer1 = p1.waterDrops;
    spawn->BloodDropsPlayer1 = p1.bloodDrops;
    spawn->GlasGO = glas;
    spawn->WaterDrops_Player2 = p2.waterDrops;
    spawn->BloodDrops_Player2 = p2.bloodDrops;
    spawn->Winboard_FlagPlayer1 = flag1;
    spawn->Winboard_FlagPlayer2 = flag2;
    // StartScript has a flag of the same name, also set to false below; the two should be changed
    // together.
    spawn->TutorialBool = false;

    start->OptionsS = optionsShow;
    start->JoystickShowS = joystickShow;
    start->JoyStickGO = joystickGO;
    start->SoundsGO = soundsGO;
    start->Player1 = p1.fighter;
    start->Player2 = p2.fighter;
    // SoundGo is the separate bell object, not the main bank in SoundsGO. The names differ by a
    // single letter.
    start->SoundGo = bellGO;
    start->RedCornerCam = redCornerCam;
    start->BlueCornerCam = blueCornerCam;
    start->NextRoundCamGO = nextRoundCam;
    start->MainCamera = mainCam;
    start->RedCornerStart = redCornerStart;
    start->BlueCornerStart = blueCornerStart;
    start->GroundLightsGO = groundLights;
    start->SkipCornerBool = false;
    start->BigPlayerBorderGO = bigBorder;
    // The crowds of the big arena are the default, matching the arena that starts active.
    // Arena_Script holds this script and the crowds of the small and medium arenas too.
    start->Crowd3D = big.crowd3D;
    start->Crowd2D = big.crowd2D;
    start->VolumetricFogGO = volumetricFog;
    start->Normal_Fog = normalFog;
    start->WarmingUpList = {1, 2, 3, 4, 5};
    start->Ring_Mesh = ring->getComponent<engine::MeshRenderer>();
    start->Controller_Script = controller;
    start->PlayerMId_Script = mid;
    start->LogoTransitionGO = logo;
    start->TutorialBool = false;
    start->AttackBtnsGO = attackBtnsGO;
    start->AttackBtns = attackBtns;
    // The order follows the building loop: 1 and 2 are the player's corner, 3 and 4 the
    // opponent's, with the standing coach first in each pair.
    start->MMA_Coach1 = coaches[0];
    start->MMA_Coach2 = coaches[1];
    start->MMA_Coach3 = coaches[2];
    start->MMA_Coach4 = coaches[3];
    start->BetweenRoundAllGO = corner;
    start->Player1SittingPos = sit1;
    start->Player2SittingPos = sit2;
    start->GlasGO = glas;
    start->GroundBtns1 = groundBtns1;
    start->GroundBtns2 = groundBtns2;
    start->AllGround_PassivGO = groundPassiv;
    start->ScoreGO = scoreBoard;
    start->LaserLightsGO = laserLights;
    start->SkipBtn = skipBtn->gameObject();

    // The same corner cameras, button and veil that StartScript has, so that both scripts act on
    // the same objects. A replaced camera must be changed in both places.
    skip->CornerRedStartCam = redCornerStart;
    skip->CornerBlueStartCam = blueCornerStart;
    skip->CornerRedCam = redCornerCam;
    skip->CornerBlueCam = blueCornerCam;
    skip->BtnGO = skipBtn->gameObject();
    skip->LogoTransitionGO = logo;

    timer->RoundTimerText = clock;
    timer->RoundsText = roundLabel;
    timer->GameLogicGO = logic;
    timer->SpeedTime = 2.5f;
    timer->TimeInt = 5;
    timer->SoundsGO = soundsGO;
    timer->Round1ImageGO = round1;
    timer->Round2ImageGO = round2;
    timer->Round3ImageGO = round3;
    timer->controllerscript = controller;
    timer->aiscript = p2.fighter->getComponent<fight::AICombat>();

    // Index 0 holds round 1, and each list has three entries, one per round.
    points->RoundsTextPlayer1 = score1;
    points->RoundsTextPlayer2 = score2;
    points->ScoreBoardGO = scoreBoard;

    byPoints->Player1 = p1.fighter;
    byPoints->Player2 = p2.fighter;
    byPoints->SoundsGO = soundsGO;
    byPoints->MiniGameGO = tapBar;
    byPoints->WinBoardGO = board;
    byPoints->JoyStickGO = joystickGO;

    ending->Player1GO = p1.fighter;
    ending->Player2GO = p2.fighter;
    ending->EndingFlashingUI = flash;
    ending->AnnouncerGO = announcerGO;
    ending->NimbraAdsGO = adsGO;
    ending->LaserLightsGO = laserLights;
    ending->KO_Sound = clip("KO");
    ending->KO_Sound2 = clip("KO2");
    ending->AmbientSoundGO = ambientGO;
    ending->LogoTransitionSound = clip("LogoTransition");
    ending->MainCamGO = mainCam;
    ending->KO_Sound_Source = koSource;
    ending->ReplayCamsGOS = replayRig;
    ending->UI_BtnsGO = attackBtnsGO;
    // The fight's own displays go with the fight: the ending's shots show the fighters.
    ending->ResetGOs = {groundBtns1,
                        groundBtns2,
                        groundPassiv,
                        tapBar,
                        comboBar,
                        bigBorder,
                        controls.specialMeter->gameObject(),
                        controls.groundMeter->gameObject(),
                        controls.specialMeterLabel->gameObject(),
                        controls.groundMeterLabel->gameObject()};
    ending->PosLooser = posLooser;
    ending->PosWinner = posWinner;
    ending->EndingCam1GO = endingCam1;
    ending->LogoTransitionGO = logo;
    ending->JoyStickGO = joystickGO;
    // The order matters: the first shot is aimed at the loser and the other two at the winner. The
    // sub-cameras below must keep the same numbering as their parents.
    ending->ReplayCamGO1 = replay[0];
    ending->ReplayCamGO2 = replay[1];
    ending->ReplayCamGO3 = replay[2];
    ending->ReplayCamGO1_SubCam = replaySub[0];
    ending->ReplayCamGO2_SubCam = replaySub[1];
    ending->ReplayCamGO3_SubCam = replaySub[2];
    ending->EndingCamArenaView = camEndBig;
    ending->WinnerPlaceEndGO = winnerPlace;
    ending->LooserPlaceEndGO = looserPlace;
    ending->EndingThemeSound = clip("EndingTheme");
    ending->Crowd3D = big.crowd3D;
    ending->Crowd2D = big.crowd2D;
    ending->LastCamGO = lastCam;
    // The default for the big arena. The medium arena's own last camera is known only to
    // Arena_Script.
    ending->VeryLastCamAngle = lastCamBig;
    ending->WinboardGO = board;
    ending->SkipGO = endingSkip->gameObject();
    // The lists reach across groups: the confetti belongs to the corner set, the particles to the
    // big arena and the beams to the lights. The flat crowd in the hide list is the big arena's,
    // so for another arena these entries do not fit.
    ending->BigCelebrationShow = {confetti, bigCelebration, laserLights};
    ending->BigCelebrationHide = {big.crowd2D};
    ending->Stage_100_130SoundGO = milestoneGO;
    ending->BigCelebrationPosition = celebrationPos;

    winBoard->Player1 = p1.fighter;
    winBoard->Player2 = p2.fighter;
    // Both this field and ControllerGO point at GameLogic, the object that was passed to
    // BuildFightControls and that carries the match components.
    winBoard->GameLogicGO = logic;
    winBoard->ControllerGO = logic;

    arenaScript->SoundGO = milestoneGO;
    arenaScript->Stage_100_130 = clip("Stage_100_130");
    arenaScript->GYM_GO = gym.go;
    arenaScript->SmalArenaGO = small.go;
    arenaScript->MediumArenaGO = medium.go;
    arenaScript->BigArenaGO = big.go;
    arenaScript->start_script = start;
    arenaScript->Crowd3D_BigArena = big.crowd3D;
    arenaScript->Crowd2D_BigArena = big.crowd2D;
    arenaScript->Crowd3D_MediumArena = medium.crowd3D;
    arenaScript->Crowd2D_MediumArena = medium.crowd2D;
    arenaScript->Crowd3D_SmalArena = small.crowd3D;
    arenaScript->Crowd2D_SmalArena = small.crowd2D;
    arenaScript->Medium_Arena_Material = material("Medium_Arena");
    arenaScript->Big_Arena_Blue = material("Big_Arena_Blue");
    arenaScript->LaserLightMaterial = material("LaserLight");
    arenaScript->Smal_Arena_Sound_Clip = clip("SmalArenaCrowd");
    arenaScript->Medium_Arena_Sound_Clip = clip("MediumArenaCrowd");
    arenaScript->Big_Arena_Sound_Clip = clip("BigArenaCrowd");
    // Despite its ending, this field takes the AudioSource component and not the object; Ending's
    // field of the same name takes the object.
    arenaScript->AmbientSoundGO = ambientGO->getComponent<engine::AudioSource>();
    arenaScript->FogGO = fog1;
    arenaScript->Fog2GO = fog2;
    arenaScript->Fog3GO = fog3;
    arenaScript->BigCelebrationGO = bigCelebration;
    arenaScript->ending_Script = ending;
    arenaScript->skip_Script = skip;
    arenaScript->Cam_End_Big = camEndBig;
    arenaScript->Cam_End_Gym = camEndGym;
    arenaScript->Last_Cam_Big_Arena = lastCamBig;
    arenaScript->FlootMaterial = material("Floor");
    // This list holds the mesh object itself, whereas Crowd2D_BigArena above holds the group
    // around it.
    arenaScript->Crowd2DBigArena = {crowdMesh2D};
    // Copies the fans under the big arena's Crowd3D, three as arena() builds them. A fan added
    // after this loop would be missing from the list.
    for (engine::Transform* fan : big.crowd3D->transform()->children())
        arenaScript->Crowd3DBigArena.push_back(fan->gameObject());
    arenaScript->CommercialUPGO = commercialUp;
    arenaScript->CommercialDownGO = commercialDown;
    arenaScript->CrowdDark3D = material("CrowdDark3D");
    arenaScript->CrowdDark2D = material("CrowdDark2D");
    // The boards were built with the blue material; all three colours are passed along with the
    // two board objects.
    arenaScript->YellowCommercial = material("YellowCommercial");
    arenaScript->RedCommercial = material("RedCommercial");
    arenaScript->BlueCommercial = material("BlueCommercial");
    arenaScript->BigArena_ScreenGO = bigScreen;
    arenaScript->Very_Last_Cam_Medium_ArenaGO = veryLastMedium;
    arenaScript->Gym_CamGO = gym.openingCam;
    arenaScript->MediumArena_CamGO = medium.openingCam;
    arenaScript->SmalArena_CamGO = small.openingCam;
    arenaScript->Big_Arena_CamGO = big.openingCam;
    // The big arena is the one the scene shows when no game mode picks another.
    start->FirstStartCam = big.openingCam;
    // Keep this the same camera as StartScript's FirstStartCam, so that skipping refers to the
    // view the scene opened with.
    skip->StartCam = big.openingCam;

    // Comes this late because the panel needs the sun and the round timer, which are now both
    // built.
    scenes::extras::OptionsParts options;
    options.mainLight = sun;
    options.roundTimer = timer;
    scenes::extras::optionsPanel(canvasGO, nullptr, {820, 300}, options);
    scenes::extras::devFrameRate(canvasGO);

    // The values are matched to the fields of FightObjects by position. Six neighbours, from the
    // opening camera to the board, are all object pointers, so reordering them or the fields can
    // still compile and hand out the wrong object.
    return {logic, p1, p2, controls, grapple, mainCam, camScript, big.openingCam, canvasGO,
            fightUi, bigBorder, skipBtn->gameObject(), board, spawn, start, skip, timer, ending};
}

// Drops the returned parts, since the scene registration takes a function without a result. The
// objects themselves stay in the scene.
void scenes::BuildMMA_GameScene() { BuildFightObjects(); }

const char* scenes::MMA_GameSceneName() { return kMMA_GameScene; }

namespace {
// Constructing this object registers the builder, which happens during static initialisation,
// before the scene can be asked for by name or index.
engine::SceneRegistration reg(scenes::kMMA_GameScene, scenes::kMMA_GameSceneIndex,
                              scenes::BuildMMA_GameScene);
}  // namespace
