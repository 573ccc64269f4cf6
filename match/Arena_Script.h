#pragma once
// Picks one arena when the fight scene loads, from the game mode and the stage fought:
// keeps and dresses it, destroys the others, hands its cameras and crowds to the intro and
// the ending, then removes itself. Runs in Awake, after the set-up and before any Start.
#include <string>
#include <vector>

#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Material;
}

namespace match {

class StartScript;
class Ending;
class SkipScript;

class Arena_Script : public engine::Behaviour {
  public:
    static constexpr int ExecutionOrder = -50;

    engine::Handle<engine::GameObject> SoundGO;
    engine::Handle<engine::AudioClip> Stage_100_130;
    engine::Handle<engine::GameObject> GYM_GO;
    engine::Handle<engine::GameObject> SmalArenaGO;
    engine::Handle<engine::GameObject> MediumArenaGO;
    engine::Handle<engine::GameObject> BigArenaGO;
    engine::Handle<StartScript> start_script;
    engine::Handle<engine::GameObject> Crowd3D_BigArena;
    engine::Handle<engine::GameObject> Crowd2D_BigArena;
    engine::Handle<engine::GameObject> Crowd3D_MediumArena;
    engine::Handle<engine::GameObject> Crowd2D_MediumArena;
    engine::Handle<engine::GameObject> Crowd3D_SmalArena;
    engine::Handle<engine::GameObject> Crowd2D_SmalArena;
    engine::Handle<engine::Material> Medium_Arena_Material;
    engine::Handle<engine::Material> Big_Arena_Blue;
    engine::Handle<engine::Material> LaserLightMaterial;
    engine::Handle<engine::AudioClip> Smal_Arena_Sound_Clip;
    engine::Handle<engine::AudioClip> Medium_Arena_Sound_Clip;
    engine::Handle<engine::AudioClip> Big_Arena_Sound_Clip;
    engine::Handle<engine::AudioSource> AmbientSoundGO;
    engine::Handle<engine::GameObject> FogGO;
    engine::Handle<engine::GameObject> Fog2GO;
    engine::Handle<engine::GameObject> Fog3GO;
    engine::Handle<engine::GameObject> BigCelebrationGO;
    engine::Handle<Ending> ending_Script;
    engine::Handle<SkipScript> skip_Script;
    engine::Handle<engine::GameObject> Cam_End_Big;
    engine::Handle<engine::GameObject> Cam_End_Gym;
    engine::Handle<engine::GameObject> Last_Cam_Big_Arena;
    engine::Handle<engine::Material> FlootMaterial;
    std::vector<engine::Handle<engine::GameObject>> Crowd2DBigArena;
    std::vector<engine::Handle<engine::GameObject>> Crowd3DBigArena;
    engine::Handle<engine::GameObject> CommercialUPGO;
    engine::Handle<engine::GameObject> CommercialDownGO;
    engine::Handle<engine::Material> CrowdDark3D;
    engine::Handle<engine::Material> CrowdDark2D;
    engine::Handle<engine::Material> YellowCommercial;
    engine::Handle<engine::Material> RedCommercial;
    engine::Handle<engine::Material> BlueCommercial;
    engine::Handle<engine::GameObject> BigArena_ScreenGO;
    engine::Handle<engine::GameObject> Very_Last_Cam_Medium_ArenaGO;
    engine::Handle<engine::GameObject> Gym_CamGO;
    engine::Handle<engine::GameObject> MediumArena_CamGO;
    engine::Handle<engine::GameObject> SmalArena_CamGO;
    engine::Handle<engine::GameObject> Big_Arena_CamGO;

    void Awake() override;
    void SmalArena();
    void MediumArena();
    void BigArena();
    void ArenaCams(const std::string& ArenaString);
    void DestroyFog();
    void RandomBigArena();
    void Challange_Arenas();

    // Big arena colours.
    enum class BigColour { Red, RedKeepTint, Blue, Yellow };
    void BigArenaColour(BigColour colour);
    // The quick fight's colour for a draw r of 0..999: red to 332, blue to 665, then yellow.
    static BigColour QuickFightColour(int r);

    static void Reflect(engine::ClassBuilder<Arena_Script>& c);

  private:
    void mediumLook(const char* texture);
    void playAmbient();
    void careerArena(int a);
};

}  // namespace match
