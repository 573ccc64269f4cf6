// The two face-off scenes as built, and the road through them: the menu's quick-fight
// button, two picks, the fight button with its ready animation, and the hand-over keys and
// game mode the fight loader finds.
#include <algorithm>

#include "economy/Boosts.h"
#include "fighters/LoadCustomPlayers.h"
#include "modes/LoadLevel.h"
#include "modes/UnlockFighter.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "tests/modes/SelectionFixture.h"

namespace selection_tests {
namespace {

// Drives the two face-off scenes as a player would, through scene loads and button clicks, then
// checks what is left in StoredSettings and SaveFiles for the fight. Tests that open a scene store
// the game mode first, because the mode belongs to the state the scenes are opened with. The
// helpers find objects by scene path, so the hierarchy names are part of what is checked. Wiring
// is read straight after a load, while anything a click causes is read after at least one frame.
// Picks and animators are taken from the selection screen before the fight loader replaces the
// scene.
class SelectionScenesTest : public SelectionTest {
  protected:
    std::string activeScene() const { return engine::SceneManager::GetActiveScene().name; }
    // Steps frames until the named scene is active and gives up after maxFrames. A load started by
    // a button takes an unknown number of frames, so callers assert on the result and print the
    // logged errors instead of counting frames.
    bool runUntilScene(const std::string& name, int maxFrames = 600) {
        return engine().runUntil([&] { return activeScene() == name; }, maxFrames);
    }
    // Gives null both when the path names nothing and when the object has no LoadLevel.
    static modes::LoadLevel* loaderOf(const char* path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->getComponent<modes::LoadLevel>() : nullptr;
    }
    // Lists a button's persistent calls as text, in their stored order, so one comparison covers
    // targets, methods, arguments and order. The path must name an object that carries a Button.
    static std::vector<std::string> bindings(const char* path) {
        std::vector<std::string> out;
        for (const auto& call :
             GameObject::Find(path)->getComponent<engine::Button>()->onClick.persistentCalls())
            out.push_back(call.describe());
        return out;
    }
};

TEST_F(SelectionScenesTest, ScenesAreRegisteredWithTheirBuildIndices) {
    ASSERT_NE(engine::SceneRegistry::find("CharacterScene"), nullptr);
    EXPECT_EQ(engine::SceneRegistry::find("CharacterScene")->buildIndex, 4);
    ASSERT_NE(engine::SceneRegistry::find("Ch_Show_Fighter"), nullptr);
    EXPECT_EQ(engine::SceneRegistry::find("Ch_Show_Fighter")->buildIndex, 6);
}

TEST_F(SelectionScenesTest, QuickFightScreenIsWiredAsTheScreenWantsIt) {
    setMode("QuickFight");
    // Before the first frame: the owned-fighter loading has switched the screen on.
    engine().loadSceneNow("CharacterScene");
    GameObject* go = GameObject::Find("SelectionScreen");
    ASSERT_NE(go, nullptr);
    auto* loader = go->getComponent<fighters::LoadCustomPlayers>();
    SelectionScene* s = go->getComponent<SelectionScene>();
    ASSERT_TRUE(loader && s);
    EXPECT_TRUE(s->enabled());
    EXPECT_FALSE(loader->All_MY_Fighters.empty());
    EXPECT_EQ(s->Player1GO.get(), GameObject::Find("Stage/Player1GO"));
    EXPECT_EQ(s->Player2GO.get(), GameObject::Find("Stage/Player2GO"));
    EXPECT_NE(s->Player1GO->getComponent<engine::Animator>(), nullptr);
    EXPECT_NE(s->Player2GO->getComponent<engine::Animator>(), nullptr);

    // Buttons are tied to their handlers by method name, so a renamed handler would still compile;
    // this loop is where a lost binding shows, with the method's name in the message.
    for (const char* method : {"Player1SwipeL", "Player1SwipeR", "SwipeL_WeightClass_player1",
                               "SwipeR_WeightClass_player1", "Player2SwipeL", "Player2SwipeR",
                               "SwipeL_WeightClass_player2", "SwipeR_WeightClass_player2"})
        EXPECT_NE(engine::UiQuery::findButton("SelectionScene", method), nullptr) << method;

    auto* boosts = s->RecalcBoosts->getComponent<economy::Boosts>();
    ASSERT_NE(boosts, nullptr);
    // The boosts panel and the screen must hold the very same objects, hence the pointer
    // comparisons: a second border or health text with an equal name would not do.
    EXPECT_EQ(boosts->SelectionScript.get(), go);
    EXPECT_EQ(boosts->UnlockBorder_GO.get(), s->UnlockBorder_Challenge.get());
    EXPECT_EQ(boosts->Health_Text.get(), s->Player1Health.get());
    EXPECT_NE(engine::UiQuery::findButton("Boosts", "Add_Boost_Points"), nullptr);

    auto* unlock = GameObject::Find("Canvas/UnlockFighter")->getComponent<modes::UnlockFighter>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->Selection_GO.get(), go);
    EXPECT_NE(unlock->Coins_Text, nullptr);
    EXPECT_NE(unlock->Unlock_Sound, nullptr);
    EXPECT_NE(engine::UiQuery::findButton("UnlockFighter", "UnlockFighterFunc"), nullptr);

    modes::LoadLevel* fight = loaderOf("Canvas/FightButton");
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(fight->SelectionSceneBool);
    EXPECT_TRUE(fight->DelayBool);
    EXPECT_FALSE(fight->BackBtn);
    EXPECT_EQ(fight->SelectionScript.get(), s);
    EXPECT_NE(fight->BoostSound, nullptr);
    EXPECT_NE(fight->FlashLightsGO, nullptr);
    EXPECT_NE(fight->UIBlockerGO, nullptr);
    EXPECT_NE(fight->LoadingScreen, nullptr);
    // The order counts: the mode is stored ahead of the load request.
    EXPECT_EQ(bindings("Canvas/FightButton"),
              (std::vector<std::string>{
                  "ButtonSound.PressedBtnSound() on 'ButtonSound'",
                  "LoadLevel.SaveGameMode(\"QuickFight\") on 'Canvas/FightButton'",
                  "LoadLevel.LoadLevelFunc(\"LoadingScene\") on 'Canvas/FightButton'"}));
    modes::LoadLevel* back = loaderOf("Canvas/BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->BackBtn);
    EXPECT_EQ(back->LoadingScreen.get(), fight->LoadingScreen.get());
    EXPECT_EQ(errors(), "");
}

TEST_F(SelectionScenesTest, FromTheMenuThroughTwoPicksToTheFightLoader) {
    // The player's last visit left a career fight stored.
    setMode("Career");
    // Both stored values start as "Career", so the later "QuickFight" and "MainMenu" can only come
    // from the menu click.
    engine::StoredSettings::SetString("MenuScene", "Career");
    engine().loadSceneNow("MainMenu");
    step();
    click("LoadLevel", "LoadLevelFunc", "CharacterScene");
    ASSERT_TRUE(runUntilScene("CharacterScene")) << errors();
    step();
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("Current_GameMode.txt?tag=Name"), "QuickFight");
    EXPECT_EQ(engine::StoredSettings::GetString("MenuScene"), "MainMenu");
    SelectionScene* s = screen();
    ASSERT_NE(s, nullptr);

    click("SwipeR_WeightClass_player1");
    click("Player1SwipeR");
    click("SwipeL_WeightClass_player2");
    // Copied as strings now, because the screen they are read from does not outlive the change to
    // the fight's loading scene.
    const std::string mine = player1(), theirs = player2();
    EXPECT_EQ(mine, quickFight(1).at(9));
    // The opponent opened one past player 1's pick (never the same fighter), so its first
    // heavyweight is one further on too.
    EXPECT_EQ(theirs, quickFight(2).at(9));

    // The fight button: both previews get ready, the loading screen follows the wait.
    auto* a1 = s->PreviousPlayer1GO->getComponent<engine::Animator>();
    auto* a2 = s->PreviousPlayer2GO->getComponent<engine::Animator>();
    // Cleared after the swipes, so that "BoostReady" can only stem from the fight button.
    engine::AudioSystem::clearPlayedSounds();
    engine::UiQuery::clickObject("Canvas/FightButton");
    step();
    // One frame after the click the selection scene is still there, so both animators can be read;
    // after the wait for the loading scene they could not.
    EXPECT_TRUE(a1->GetBool("Ready"));
    EXPECT_TRUE(a2->GetBool("Ready"));
    EXPECT_NE(std::find(soundsPlayed().begin(), soundsPlayed().end(), "BoostReady"),
              soundsPlayed().end());
    EXPECT_TRUE(GameObject::Find("Canvas/UIBlocker") != nullptr) << "input is blocked at once";
    ASSERT_TRUE(runUntilScene("LoadingScene")) << errors();

    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), mine);
    EXPECT_EQ(engine::StoredSettings::GetString("Player2"), theirs);
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("Current_GameMode.txt?tag=Name"), "QuickFight");
    EXPECT_EQ(errors(), "");
}

TEST_F(SelectionScenesTest, FaceOffFightKeepsTheChallengeAndItsStage) {
    own("Jory");
    setMode("MW_Challenge");
    // The challenge record holds both sides: the tag Name is the player's own fighter, MyOpponent
    // the other one. They come back at the end as Player1 and Player2.
    engine::SaveFiles::Save("MY_Challange_Middleweight.txt?tag=Name", std::string("Jory"));
    engine::SaveFiles::Save("MY_Challange_Middleweight.txt?tag=MyOpponent", std::string("Shen"));
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", 4);
    SelectionScene* s = open("Ch_Show_Fighter");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->PreviousPlayer1GO, nullptr);
    // Unlike the quick-fight button, this one has no SaveGameMode call, so the stored
    // "MW_Challenge" reaches the fight unchanged.
    EXPECT_EQ(bindings("Canvas/FightButton"),
              (std::vector<std::string>{
                  "ButtonSound.PressedBtnSound() on 'ButtonSound'",
                  "LoadLevel.LoadLevelFunc(\"LoadingScene\") on 'Canvas/FightButton'"}));
    // Only the last call is compared here: the way back is a plain load of "Ch_Tree", which goes
    // with BackBtn being off.
    EXPECT_EQ(bindings("Canvas/BackButton").back(),
              "LoadLevel.LoadLevelFunc(\"Ch_Tree\") on 'Canvas/BackButton'");
    EXPECT_FALSE(loaderOf("Canvas/BackButton")->BackBtn);

    auto* ready = s->PreviousPlayer2GO->getComponent<engine::Animator>();
    engine::UiQuery::clickObject("Canvas/FightButton");
    step();
    EXPECT_TRUE(ready->GetBool("Ready"));
    ASSERT_TRUE(runUntilScene("LoadingScene")) << errors();
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("Current_GameMode.txt?tag=Name"),
              "MW_Challenge");
    EXPECT_EQ(engine::StoredSettings::GetInt("My_Slected_Opponent_Stage"), 4);
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), "Jory");
    EXPECT_EQ(engine::StoredSettings::GetString("Player2"), "Shen");
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace selection_tests
