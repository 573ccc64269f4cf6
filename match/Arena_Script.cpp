/*
 * Turns the stored game mode into one dressed arena. Awake sends a career stage, a random draw or
 * a challenge stage to SmalArena, MediumArena or BigArena, and mediumLook or BigArenaColour then
 * adds the colours. Each arena method sets the floor texture, fills in the ending and intro
 * scripts, destroys the rival arenas, starts the ambient sound and finishes in ArenaCams.
 * Destruction cannot be undone, so one arena method should run per scene.
 */
#include "match/Arena_Script.h"

#include "match/Ending.h"
#include "match/MatchSetup.h"
#include "match/SkipScript.h"
#include "match/StartScript.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/core/RandomFacade.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Texture.h"

namespace match {

namespace {

using engine::GameObject;
using engine::Handle;

// Like the helpers below, skips an unset handle, so a scene may leave objects unassigned.
void destroy(const Handle<GameObject>& go) {
    if (go) engine::Object::Destroy(go.get());
}

void show(const Handle<GameObject>& go) {
    if (go) go->setActive(true);
}

engine::Texture* texture(const std::string& path) {
    return engine::Resources::Load<engine::Texture>(path);
}

// Changes the material itself, so every renderer sharing it shows the new texture.
void setMain(const Handle<engine::Material>& material, const std::string& path) {
    if (material) material->setMainTexture(texture(path));
}

void setRendererMaterial(const Handle<GameObject>& go, const Handle<engine::Material>& m) {
    if (!go || !m) return;
    if (auto* r = go->getComponent<engine::Renderer>()) r->setSharedMaterial(m.get());
}

}  // namespace

// The mode is read once and matched against each kind in turn. A mode that matches none leaves all
// the arenas as the scene placed them.
void Arena_Script::Awake() {
    std::string mode = StoredGameMode();
    if (mode == "Career") {
        // The stage about to be fought, one past those won: 14 won gives 15, a medium blue arena.
        int a = CareerStagesWon() + 1;
        if (a >= 0) careerArena(a);
    }
    if (mode == "QuickFight") RandomBigArena();
    if (IsChallengeMode(mode)) Challange_Arenas();
    engine::Object::Destroy(this);
}

// Maps a career stage to an arena and colour. The branches depend on their order: each range test
// relies on the earlier ones having taken the exceptions, so moving one changes which stages it
// catches.
void Arena_Script::careerArena(int a) {
    bool five = a % 5 == 0;
    // Small up to 10, then up to 30 except for multiples of five: 14 is small, while 15 falls
    // through to a medium arena.
    if (a <= 10 || (a <= 30 && !five)) {
        SmalArena();
    } else if (a == 15 || a == 25) {
        mediumLook("ArenaTextures/Arena Medium Blue");
    } else if (a == 20 || a == 35) {
        mediumLook("ArenaTextures/Arena Medium Red");
    } else if (a == 30 || a == 40 || a == 45 || a == 50) {
        mediumLook("ArenaTextures/Arena Medium Green");
    } else if (a <= 39) {
        mediumLook("ArenaTextures/Arena Medium Blue");
    } else if (a <= 49) {
        mediumLook("ArenaTextures/Arena Medium Red");
    } else if (a <= 60 && !five) {
        mediumLook("ArenaTextures/Arena Medium Green");
        if (AmbientSoundGO) AmbientSoundGO->setClip(Medium_Arena_Sound_Clip.get());
    } else if (a == 55) {
        BigArena();
        BigArenaColour(BigColour::Red);
    } else if (a <= 70 && (a == 65 || a == 70)) {
        BigArena();
        BigArenaColour(BigColour::RedKeepTint);
    } else if (a <= 70) {
        BigArena();
        BigArenaColour(BigColour::Blue);
    } else if (a <= 100 && five) {
        BigArena();
        BigArenaColour(BigColour::Yellow);
    } else if (a <= 90) {
        BigArena();
        BigArenaColour(BigColour::Red);
    } else if (a <= 100) {
        BigArena();
        // The draw is 0 to 3, so blue and red are equally likely for 91 to 94 and 96 to 99.
        BigArenaColour(engine::Random::Range(0, 4) <= 1 ? BigColour::Blue : BigColour::Red);
    } else {
        BigArena();
        BigArenaColour(BigColour::Yellow);
    }
    // Runs after the arena choice and apart from it: stage 100 gets its yellow big arena and this
    // clip as well.
    if (a == 100 || a == 130)
        if (auto* sound = SoundGO ? SoundGO->getComponent<modes::PlaySingleAudio>() : nullptr)
            sound->SoundFile = Stage_100_130;
}

// The choice runs while the scene wakes, possibly before the ambient source is live: it then
// starts as soon as it is.
void Arena_Script::playAmbient() {
    if (!AmbientSoundGO) return;
    if (AmbientSoundGO->isActiveAndEnabled())
        AmbientSoundGO->Play();
    else
        AmbientSoundGO->setPlayOnAwake(true);
}

// MediumArena does the whole set-up; the path only picks the texture of the arena's material.
void Arena_Script::mediumLook(const char* path) {
    MediumArena();
    setMain(Medium_Arena_Material, path);
}

void Arena_Script::SmalArena() {
    setMain(FlootMaterial, "ArenaTextures/RING SMAL");
    if (ending_Script) {
        // Both closing shots use the gym camera here, so this arena must not destroy Cam_End_Gym
        // as BigArena does.
        ending_Script->EndingCamArenaView = Cam_End_Gym;
        ending_Script->VeryLastCamAngle = Cam_End_Gym;
        ending_Script->Crowd3D = Crowd3D_SmalArena;
        ending_Script->Crowd2D = Crowd2D_SmalArena;
    }
    if (start_script) {
        start_script->Crowd3D = Crowd3D_SmalArena;
        start_script->Crowd2D = Crowd2D_SmalArena;
    }
    destroy(GYM_GO);
    destroy(MediumArenaGO);
    destroy(BigArenaGO);
    DestroyFog();
    show(SmalArenaGO);
    if (AmbientSoundGO) {
        AmbientSoundGO->setClip(Smal_Arena_Sound_Clip.get());
        playAmbient();
    }
    ArenaCams("Smal");
}

void Arena_Script::MediumArena() {
    setMain(FlootMaterial, "ArenaTextures/RING MEDIUM");
    if (ending_Script) {
        // The medium arena borrows the big arena's ending camera but has its own for the very last
        // shot.
        ending_Script->EndingCamArenaView = Cam_End_Big;
        ending_Script->VeryLastCamAngle = Very_Last_Cam_Medium_ArenaGO;
        ending_Script->Crowd3D = Crowd3D_MediumArena;
        ending_Script->Crowd2D = Crowd2D_MediumArena;
    }
    if (start_script) {
        start_script->Crowd3D = Crowd3D_MediumArena;
        start_script->Crowd2D = Crowd2D_MediumArena;
    }
    destroy(GYM_GO);
    destroy(SmalArenaGO);
    destroy(BigArenaGO);
    DestroyFog();
    show(MediumArenaGO);
    if (AmbientSoundGO) {
        AmbientSoundGO->setClip(Medium_Arena_Sound_Clip.get());
        playAmbient();
    }
    ArenaCams("Medium");
}

// Unlike the other two, this leaves the fog and BigCelebrationGO in place, and hands the ending
// only its arena view: the last camera angle and the crowds there keep their present values.
void Arena_Script::BigArena() {
    setMain(FlootMaterial, "ArenaTextures/RING BIG");
    if (ending_Script) ending_Script->EndingCamArenaView = Cam_End_Big;
    if (start_script) {
        start_script->Crowd3D = Crowd3D_BigArena;
        start_script->Crowd2D = Crowd2D_BigArena;
    }
    destroy(Cam_End_Gym);
    destroy(GYM_GO);
    destroy(SmalArenaGO);
    destroy(MediumArenaGO);
    show(BigArenaGO);
    if (AmbientSoundGO) {
        AmbientSoundGO->setClip(Big_Arena_Sound_Clip.get());
        playAmbient();
    }
    // Puts the dark materials on the big arena's crowd, 2D and 3D separately; entries without a
    // renderer are skipped.
    for (const auto& go : Crowd2DBigArena) setRendererMaterial(go, CrowdDark2D);
    for (const auto& go : Crowd3DBigArena) setRendererMaterial(go, CrowdDark3D);
    ArenaCams("Big");
}

// Starts from the red set, so Red needs no changes of its own and RedKeepTint only turns the laser
// tint off. Blue and Yellow replace the arena, screen, laser and boards together.
void Arena_Script::BigArenaColour(BigColour colour) {
    const char* arena = "ArenaTextures/Arena Red";
    const char* screen = "ArenaTextures/Screen Red";
    Handle<engine::Material> boards = RedCommercial;
    bool tint = true;
    engine::Color laser(1, 0, 0, 1);
    switch (colour) {
        case BigColour::Red:
            break;
        case BigColour::RedKeepTint:
            tint = false;
            break;
        case BigColour::Blue:
            arena = "ArenaTextures/Arena Blue";
            screen = "ArenaTextures/Screen Blue";
            laser = engine::Color(0, 0, 1, 1);
            boards = BlueCommercial;
            break;
        case BigColour::Yellow:
            arena = "ArenaTextures/Arena Yellow";
            screen = "ArenaTextures/Screen Yellow";
            laser = engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1);
            boards = YellowCommercial;
            break;
    }
    setMain(Big_Arena_Blue, arena);
    // The screen's texture goes onto the material its renderer already uses, whereas the
    // commercial boards get a whole different material.
    if (BigArena_ScreenGO)
        if (auto* r = BigArena_ScreenGO->getComponent<engine::Renderer>())
            if (engine::Material* m = r->sharedMaterial()) m->setMainTexture(texture(screen));
    if (tint && LaserLightMaterial) LaserLightMaterial->SetColor("_TintColor", laser);
    setRendererMaterial(CommercialUPGO, boards);
    setRendererMaterial(CommercialDownGO, boards);
}

// Keeps the camera named by the string, "Smal", "Medium" or "Big", and makes it the start camera
// of both the intro and the skip script, so that both refer to a camera that survives. Any other
// string leaves cam empty, and all three arena cameras are destroyed.
void Arena_Script::ArenaCams(const std::string& ArenaString) {
    Handle<GameObject> cam;
    if (ArenaString == "Smal") cam = SmalArena_CamGO;
    if (ArenaString == "Medium") cam = MediumArena_CamGO;
    if (ArenaString == "Big") cam = Big_Arena_CamGO;
    show(cam);
    if (start_script) start_script->FirstStartCam = cam;
    if (skip_Script) skip_Script->StartCam = cam;
    destroy(Gym_CamGO);
    // With "Medium", the small and big cameras go. Comparing handles rather than names spares the
    // chosen camera even if two fields hold it.
    for (const auto& other : {SmalArena_CamGO, MediumArena_CamGO, Big_Arena_CamGO})
        if (!(other == cam)) destroy(other);
    // The medium and big arenas leave this camera alone.
    if (ArenaString == "Smal") destroy(Last_Cam_Big_Arena);
}

void Arena_Script::DestroyFog() {
    destroy(FogGO);
    destroy(Fog2GO);
    destroy(Fog3GO);
    destroy(BigCelebrationGO);
}

// Near-equal thirds: 333 draws give red, 333 blue and 334 yellow.
Arena_Script::BigColour Arena_Script::QuickFightColour(int r) {
    return r <= 332 ? BigColour::Red : r <= 665 ? BigColour::Blue : BigColour::Yellow;
}

void Arena_Script::RandomBigArena() {
    int r = engine::Random::Range(0, 1000);
    BigArena();
    BigArenaColour(QuickFightColour(r));
}

// Stages 0 to 7 map to fixed looks, with 4 and 5 sharing red and 6 and 7 sharing yellow. Any other
// value changes nothing.
void Arena_Script::Challange_Arenas() {
    int stage = engine::StoredSettings::GetInt("My_Slected_Opponent_Stage");
    switch (stage) {
        case 0:
            SmalArena();
            break;
        case 1:
            mediumLook("ArenaTextures/Arena Medium Blue");
            break;
        case 2:
            mediumLook("ArenaTextures/Arena Medium Red");
            break;
        case 3:
            mediumLook("ArenaTextures/Arena Medium Green");
            break;
        case 4:
        case 5:
            BigArena();
            BigArenaColour(BigColour::Red);
            break;
        case 6:
        case 7:
            BigArena();
            BigArenaColour(BigColour::Yellow);
            break;
        default:
            break;
    }
}

void Arena_Script::Reflect(engine::ClassBuilder<Arena_Script>& c) {
    c.method("SmalArena", &Arena_Script::SmalArena)
        .method("MediumArena", &Arena_Script::MediumArena)
        .method("BigArena", &Arena_Script::BigArena)
        .method("ArenaCams", &Arena_Script::ArenaCams)
        .method("DestroyFog", &Arena_Script::DestroyFog)
        .method("RandomBigArena", &Arena_Script::RandomBigArena)
        .method("Challange_Arenas", &Arena_Script::Challange_Arenas)
        .field("Stage_100_130", &Arena_Script::Stage_100_130);
}

ENGINE_REGISTER(Arena_Script);

}  // namespace match
