// The arena picked by game mode and stage, its look, cameras and crowds.
#include <gtest/gtest.h>

#include <ostream>

#include "match/Arena_Script.h"
#include "match/SkipScript.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/render/Audio.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

using match::Arena_Script;

// Loads the fight scene under a chosen game mode and stage, then checks which arena is left and
// how its materials, cameras, crowd and sounds are set. The hand-over and the stored stage must be
// written before loadFight(), which reads them, and a step() must follow, because removed objects
// go at the end of the frame. Looks are read from materials fetched by name through Resources, the
// same ones the scene uses. The name passed in must exist, as the result is dereferenced
// unchecked.
engine::Material& material(const std::string& name) {
    return *engine::Resources::Load<engine::Material>("ArenaMaterials/" + name);
}

// A material without a texture gives an empty name, which fails a comparison instead of crashing.
std::string mainTexture(const std::string& materialName) {
    engine::Texture* t = material(materialName).mainTexture();
    return t ? t->name() : "";
}

TEST(ArenaColours, QuickFightDrawBoundaries) {
    using C = Arena_Script::BigColour;
    // Draws from 0 to 999 fall into near-equal thirds: 333 values for red, 333 for blue and 334
    // for yellow.
    EXPECT_EQ(Arena_Script::QuickFightColour(0), C::Red);
    EXPECT_EQ(Arena_Script::QuickFightColour(332), C::Red);
    EXPECT_EQ(Arena_Script::QuickFightColour(333), C::Blue);
    EXPECT_EQ(Arena_Script::QuickFightColour(665), C::Blue);
    EXPECT_EQ(Arena_Script::QuickFightColour(666), C::Yellow);
    EXPECT_EQ(Arena_Script::QuickFightColour(999), C::Yellow);
}

class ArenaTest : public MatchTest {
  protected:
    // Takes the number of stages won, so the stage fought is one higher: careerAt(19) loads stage
    // 20.
    void careerAt(int stagesWon) {
        handOver("Career", "Dakko", "Harl");
        engine::StoredSettings::SetString("Current_Career_Fighter", "Dakko");
        // The save key is built from the fighter's name, so it has to match the fighter stored as
        // current on the line above.
        engine::SaveFiles::Save("DakkoCareer.txt?tag=CareerStage", stagesWon);
        // A grey that no stage uses. A stage that leaves the laser alone can then be told from one
        // that colours it.
        material("LaserLight").SetColor("_TintColor", engine::Color(0.5f, 0.5f, 0.5f, 1));
        loadFight();
        step();  // the other arenas go at the end of the frame
    }
    // False both for an arena that was removed and for one that is present but inactive; exists()
    // tells the two apart.
    bool arenaShown(const std::string& name) {
        engine::Transform* t = object("Arenas").transform()->find(name);
        return t && t->gameObject()->activeSelf();
    }
    bool exists(const std::string& root, const std::string& path) {
        return object(root).transform()->find(path) != nullptr;
    }
    // Joins the names of the active arenas with +, so a match with a single name also proves that
    // no other arena is active.
    std::string picked() {
        std::string out;
        for (const char* a : {"GYM", "SmalArena", "MediumArena", "BigArena"})
            if (arenaShown(a)) out += std::string(out.empty() ? "" : "+") + a;
        return out;
    }
    engine::Color laser() { return material("LaserLight").GetColor("_TintColor"); }
};

TEST_F(ArenaTest, Stage20IsTheRedMediumArena) {
    careerAt(19);
    EXPECT_EQ(picked(), "MediumArena");
    // The arenas not chosen are removed from the scene, not merely hidden.
    EXPECT_FALSE(exists("Arenas", "SmalArena"));
    EXPECT_FALSE(exists("Arenas", "BigArena"));
    EXPECT_EQ(mainTexture("Medium_Arena"), "Arena Medium Red");
    EXPECT_EQ(mainTexture("Floor"), "RING MEDIUM");
    auto& start = logic<match::StartScript>();
    auto& ending = logic<match::Ending>();
    // The start, skip and ending scripts each hold their own references, and all of them have to
    // be pointed at objects of the chosen arena.
    EXPECT_EQ(start.FirstStartCam->name(), "MediumArena_Cam");
    EXPECT_EQ(logic<match::SkipScript>().StartCam->name(), "MediumArena_Cam");
    EXPECT_EQ(start.Crowd3D->transform()->parent()->gameObject()->name(), "MediumArena");
    EXPECT_EQ(ending.Crowd2D->transform()->parent()->gameObject()->name(), "MediumArena");
    // The medium arena shares this camera with the big one but has a last angle of its own.
    EXPECT_EQ(ending.EndingCamArenaView->name(), "Cam_End_Big");
    EXPECT_EQ(ending.VeryLastCamAngle->name(), "Very_Last_Cam_Medium_Arena");
    EXPECT_TRUE(exists("Cameras", "Last_Cam_Big_Arena"));  // the medium arena keeps it
    EXPECT_FALSE(exists("Arenas", "GYM"));
    EXPECT_EQ(object("GameLogic").getComponent<Arena_Script>(), nullptr);  // removed itself
}

TEST_F(ArenaTest, Stage21IsTheSmallArenaWithoutTheBigLastCamera) {
    careerAt(20);
    EXPECT_EQ(picked(), "SmalArena");
    EXPECT_EQ(mainTexture("Floor"), "RING SMAL");
    EXPECT_FALSE(exists("Cameras", "Last_Cam_Big_Arena"));
    // Both ending cameras are the same one here, since the small arena has no separate last angle.
    EXPECT_EQ(logic<match::Ending>().EndingCamArenaView->name(), "Cam_End_Gym");
    EXPECT_EQ(logic<match::Ending>().VeryLastCamAngle->name(), "Cam_End_Gym");
    EXPECT_FALSE(exists("Arenas", "BigArena"));
    auto* ambient = object("AmbientSound").getComponent<engine::AudioSource>();
    EXPECT_EQ(ambient->clip()->name(), "SmalArenaCrowd");
    EXPECT_TRUE(ambient->isPlaying());
}

struct BigCase {
    int a;  // the 1-based stage fought
    const char* arena;
    const char* screen;
    // False means that the stage must leave the laser colour as it was; tint is then not used.
    bool tintSet;
    engine::Color tint;
    const char* boards;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const BigCase& c, std::ostream* os) { *os << "stage " << c.a << " in " << c.arena; }

class BigArenaLooks : public ArenaTest, public ::testing::WithParamInterface<BigCase> {};

TEST_P(BigArenaLooks, ColoursTheBigArena) {
    const BigCase& c = GetParam();
    // Converts the stage fought into stages won.
    careerAt(c.a - 1);
    EXPECT_EQ(picked(), "BigArena");
    EXPECT_EQ(mainTexture("Big_Arena_Blue"), c.arena);
    EXPECT_EQ(mainTexture("Big_Arena_Screen"), c.screen);
    if (c.tintSet)
        EXPECT_EQ(laser(), c.tint);
    else
        EXPECT_EQ(laser(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    auto* board = object("Arenas").transform()->find("BigArena/CommercialUP");
    // Stops here if the board is absent, since the next check dereferences it.
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject()->getComponent<engine::Renderer>()->sharedMaterial()->name(),
              c.boards);
    EXPECT_TRUE(exists("Cameras", "Cam_End_Big"));
    EXPECT_FALSE(exists("Cameras", "Cam_End_Gym"));
}

// Stages 65 and 70 have the same red textures as 55 and 73 but must not touch the laser, so the
// look and the tint are decided separately.
INSTANTIATE_TEST_SUITE_P(
    Stages, BigArenaLooks,
    ::testing::Values(BigCase{55, "Arena Red", "Screen Red", true, {1, 0, 0, 1}, "RedCommercial"},
                      BigCase{
                          60, "Arena Blue", "Screen Blue", true, {0, 0, 1, 1}, "BlueCommercial"},
                      BigCase{65, "Arena Red", "Screen Red", false, {}, "RedCommercial"},
                      BigCase{70, "Arena Red", "Screen Red", false, {}, "RedCommercial"},
                      BigCase{73, "Arena Red", "Screen Red", true, {1, 0, 0, 1}, "RedCommercial"},
                      BigCase{80,
                              "Arena Yellow",
                              "Screen Yellow",
                              true,
                              {1, 235.0f / 255, 4.0f / 255, 1},
                              "YellowCommercial"},
                      BigCase{100,
                              "Arena Yellow",
                              "Screen Yellow",
                              true,
                              {1, 235.0f / 255, 4.0f / 255, 1},
                              "YellowCommercial"},
                      BigCase{120,
                              "Arena Yellow",
                              "Screen Yellow",
                              true,
                              {1, 235.0f / 255, 4.0f / 255, 1},
                              "YellowCommercial"}),
    [](const auto& info) { return "Stage" + std::to_string(info.param.a); });

TEST_F(ArenaTest, MediumLooksByStage) {
    struct Case {
        int a;
        const char* look;
    };
    // No two neighbouring rows expect the same look, so a texture left over from the previous load
    // cannot make the next row pass.
    for (Case c : {Case{15, "Arena Medium Blue"}, Case{30, "Arena Medium Green"},
                   Case{35, "Arena Medium Red"}, Case{38, "Arena Medium Blue"},
                   Case{45, "Arena Medium Green"}, Case{47, "Arena Medium Red"},
                   Case{52, "Arena Medium Green"}}) {
        // Adds the stage number to any failure reported in this round of the loop.
        SCOPED_TRACE(c.a);
        careerAt(c.a - 1);
        EXPECT_EQ(picked(), "MediumArena");
        EXPECT_EQ(mainTexture("Medium_Arena"), c.look);
    }
}

TEST_F(ArenaTest, Stage100SetsTheMilestoneClipAndStage99IsRedOrBlue) {
    careerAt(99);
    auto* sound = object("Stage_100_130Sound").getComponent<modes::PlaySingleAudio>();
    EXPECT_EQ(sound->SoundFile->name(), "Stage_100_130");
    // Back to stage 99 after stage 100: the sound must be CrowdCheer again, not the milestone
    // clip.
    careerAt(98);
    std::string look = mainTexture("Big_Arena_Blue");
    // Either colour is accepted, because this stage does not have one fixed look.
    EXPECT_TRUE(look == "Arena Red" || look == "Arena Blue") << look;
    EXPECT_EQ(
        object("Stage_100_130Sound").getComponent<modes::PlaySingleAudio>()->SoundFile->name(),
        "CrowdCheer");
}

TEST_F(ArenaTest, ChallengeStagesPickTheirArena) {
    struct Case {
        int stage;
        const char* arena;
    };
    for (Case c :
         {Case{0, "SmalArena"}, Case{1, "MediumArena"}, Case{4, "BigArena"}, Case{7, "BigArena"}}) {
        SCOPED_TRACE(c.stage);
        handOver("LW_Challenge", "Dakko", "Harl");
        // In this mode the stage comes from this setting and not from the career save, so careerAt
        // is not used.
        engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", c.stage);
        loadFight();
        step();
        EXPECT_EQ(picked(), c.arena);
    }
    EXPECT_EQ(mainTexture("Big_Arena_Blue"), "Arena Yellow");  // stage 7 after the last win
}

TEST_F(ArenaTest, UnknownStageOrModeKeepsTheSceneAsAuthored) {
    handOver("Rumble_Challenge", "Dakko", "Harl");
    // No arena is assigned to 9, so nothing is removed and the active arena is the one the scene
    // itself has switched on.
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", 9);
    loadFight();
    step();
    EXPECT_EQ(picked(), "BigArena");
    EXPECT_TRUE(exists("Arenas", "SmalArena"));
    EXPECT_TRUE(exists("Arenas", "GYM"));
    // The script removes itself even when it has changed nothing.
    EXPECT_EQ(object("GameLogic").getComponent<Arena_Script>(), nullptr);
}

TEST_F(ArenaTest, QuickFightBuildsTheBigArena) {
    // Quick fights need no stored stage: the mode alone leads to the big arena.
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    step();
    EXPECT_EQ(picked(), "BigArena");
    EXPECT_FALSE(exists("Arenas", "MediumArena"));
    EXPECT_EQ(object("AmbientSound").getComponent<engine::AudioSource>()->clip()->name(),
              "BigArenaCrowd");
    // Checks one figure of the 3D crowd for the material used in this mode.
    auto* crowd = object("Arenas").transform()->find("BigArena/Crowd3D/Fan0");
    EXPECT_EQ(crowd->gameObject()->getComponent<engine::Renderer>()->sharedMaterial()->name(),
              "CrowdDark3D");
}

}  // namespace
}  // namespace match_test
