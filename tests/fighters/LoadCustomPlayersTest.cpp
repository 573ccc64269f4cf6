// The owned-fighter loading: owned templates in folder order, instances with their records,
// and the three selection screens it feeds.
#include <gtest/gtest.h>

#include "fighters/FighterRecord.h"
#include "fighters/LoadCustomPlayers.h"
#include "modes/CareerSelection.h"
#include "modes/ChallengeSelection.h"
#include "modes/SelectionScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "tests/fighters/FighterContent.h"

using namespace engine;
using namespace fighters;

namespace {

using Fighters = std::vector<Handle<GameObject>>;

// A null handle becomes "(null)" instead of being dereferenced, so a bad entry shows up as a
// readable difference in the comparison.
std::vector<std::string> names(const Fighters& list) {
    std::vector<std::string> out;
    for (const auto& f : list) out.push_back(f ? f->name() : "(null)");
    return out;
}

// Tests how LoadCustomPlayers turns saved ownership into playable fighters and hands them to the
// selection screens. SetUp provides five templates and makes three of them owned, each with a
// saved record. A test then loads a screen object, and during that load the component filters the
// templates by ownership, instantiates the owned ones, reads their records into the copies and
// fills whichever screens sit beside it. The game mode and any change to the records must
// therefore be saved before loadScreen is called.
class LoadCustomPlayersTest : public fighter_tests::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        content.manifest("Fighters", {"Ann", "Bo", "Cy", "Dee", "Eve"});
        content.fighter("Ann", "\"weightclass\": \"Lightweight\"");
        content.fighter("Bo", "\"weightclass\": \"Middleweight\", \"Shorts_Name\": \"Red\"");
        content.fighter("Cy", "\"weightclass\": \"Heavyweight\"");
        content.fighter("Dee", "\"weightclass\": \"Lightweight\", \"Afrof\": 0.25");
        content.fighter("Eve", "\"weightclass\": \"Middleweight\"");
        start();
        // An empty scene, so that own() has somewhere to create its helper objects.
        load([] {});
        // Acquired in another order than the folder's; "Ghost" has no template.
        for (const char* name : {"Cy", "Ghost", "Bo", "Dee"}) own(name);
    }
    // Makes the fighter owned with a record that differs from its template.
    void own(const std::string& name, const std::string& shorts = "NoShorts") {
        // A throwaway component that just carries the values to the record writer.
        auto* f = GameObject::Create("Maker")->addComponent<FighterStats>();
        // "Ghost" has no template and keeps the component's initial weight class; it still gets a
        // record and an ownership tag, so the missing template is the one thing that can keep it
        // out of the lists.
        if (auto* t = Resources::Load<FighterStats>("Fighters/" + name)) {
            f->weightclass = t->weightclass;
        }
        f->Name = name;
        // The prefix and the health of 321 mark values that came from the record and not from the
        // template.
        f->ShownName = "Saved " + name;
        f->Shorts_Name = shorts;
        f->Health = 321.0f;
        WriteRecord(*f, name, RecordWriterVariant::Full);
        FighterOwnership::Add(name);
    }
    // A screen object at a place of its own, with the given selection screens (disabled, as
    // the scenes hold them).
    LoadCustomPlayers* loadScreen(bool selection, bool career, bool challenge) {
        LoadCustomPlayers* loader = nullptr;
        load([&] {
            auto* go = GameObject::Create("Screen");
            // An unusual position and a quarter turn, so that instances placed at the loader can
            // be told from ones left at the origin.
            go->transform()->setPosition(Vector3(1, 2, 3));
            go->transform()->setEulerAngles(Vector3(0, 90, 0));
            // Added before the screens and still able to find them, because its Awake runs once
            // the callback has built the whole object.
            loader = go->addComponent<LoadCustomPlayers>();
            // Switched off so that a later enabled() shows the loader turned it on. The challenge
            // screen is left enabled.
            if (selection) go->addComponent<modes::SelectionScene>()->setEnabled(false);
            if (career) go->addComponent<modes::CareerSelection>()->setEnabled(false);
            if (challenge) go->addComponent<modes::ChallengeSelection>();
        });
        return loader;
    }
    template <class T>
    T* screen() {
        // Gives null when loadScreen was not asked for that screen.
        return GameObject::Find("Screen")->getComponent<T>();
    }
};

TEST_F(LoadCustomPlayersTest, OwnedFightersInFolderOrderWithTheirRecords) {
    SaveFiles::Save("Current_GameMode.txt?tag=Name", std::string("Rumble_Challenge"));
    LoadCustomPlayers* loader = loadScreen(true, true, true);
    EXPECT_EQ(errors(), "");

    // The three lists narrow step by step: all templates, then the owned ones, then their
    // instances. Ann and Eve drop out as not owned, and Ghost does not appear because the lists
    // start from templates.
    EXPECT_EQ(names(loader->All_MY_Fighters),
              (std::vector<std::string>{"Ann", "Bo", "Cy", "Dee", "Eve"}));
    EXPECT_EQ(names(loader->All_MY_Avaible_Fighters),
              (std::vector<std::string>{"Bo", "Cy", "Dee"}));
    const std::vector<std::string> instances = {"Bo(Clone)", "Cy(Clone)", "Dee(Clone)"};
    EXPECT_EQ(names(loader->All_MY_Avaible_CustomFighters), instances);

    for (const auto& instance : loader->All_MY_Avaible_CustomFighters) {
        auto* f = instance->getComponent<FighterStats>();
        SCOPED_TRACE(f->Name);
        // The copies must live in the loaded scene, next to the screens that use them.
        EXPECT_EQ(instance->scene(), Engine::current().activeScene());
        EXPECT_TRUE(instance->activeInHierarchy());
        EXPECT_EQ(f->ShownName, "Saved " + f->Name);
        EXPECT_FLOAT_EQ(f->Health, 321.0f);
        EXPECT_TRUE(f->YourFighter);
        EXPECT_TRUE(f->QuickFight);
        EXPECT_TRUE(f->PantsBool) << "\"NoShorts\" counts as no shorts";
        EXPECT_NEAR((instance->transform()->position() - Vector3(1, 2, 3)).magnitude(), 0, 1e-5f);
        EXPECT_NEAR(instance->transform()->eulerAngles().y, 90, 1e-3f);
    }
    // The templates themselves are untouched.
    EXPECT_EQ(Resources::Load<FighterStats>("Fighters/Bo")->ShownName, "");
    EXPECT_FALSE(Resources::Load<FighterStats>("Fighters/Bo")->YourFighter);

    auto* selection = screen<modes::SelectionScene>();
    auto* career = screen<modes::CareerSelection>();
    EXPECT_TRUE(selection->enabled());
    EXPECT_TRUE(career->enabled());
    EXPECT_EQ(names(selection->Light_Weight_list), std::vector<std::string>{"Dee(Clone)"});
    EXPECT_EQ(names(selection->Middle_Weight_list), std::vector<std::string>{"Bo(Clone)"});
    EXPECT_EQ(names(selection->Heavy_Weight_list), std::vector<std::string>{"Cy(Clone)"});
    EXPECT_EQ(names(career->Light_Weight_list), std::vector<std::string>{"Dee(Clone)"});
    EXPECT_EQ(names(career->Middle_Weight_list), std::vector<std::string>{"Bo(Clone)"});
    EXPECT_EQ(names(career->Heavy_Weight_list), std::vector<std::string>{"Cy(Clone)"});
    // Compares the handles and not the names: the screen must hold the loader's own instance,
    // index 2 in the order Bo, Cy, Dee, and not a second copy.
    EXPECT_TRUE(selection->Light_Weight_list.front() == loader->All_MY_Avaible_CustomFighters[2]);

    auto* challenge = screen<modes::ChallengeSelection>();
    EXPECT_EQ(names(challenge->YourFighters), instances);
    EXPECT_EQ(names(challenge->All_Avaible_In_This_Category), instances);
    // Stepping left from index 0 wraps around to 2 with three fighters.
    EXPECT_EQ(challenge->Player1Counter, 2) << "one step left from the start: the last fighter";

    // The instances stay for the scene's lifetime.
    step(3);
    EXPECT_EQ(names(loader->All_MY_Avaible_CustomFighters), instances);
}

TEST_F(LoadCustomPlayersTest, WithoutScreensTheInstancesAreStillMade) {
    LoadCustomPlayers* loader = loadScreen(false, false, false);
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(names(loader->All_MY_Avaible_CustomFighters),
              (std::vector<std::string>{"Bo(Clone)", "Cy(Clone)", "Dee(Clone)"}));
}

TEST_F(LoadCustomPlayersTest, ChallengeOffersTheFightersOfItsWeightClass) {
    struct Case {
        const char* mode;
        std::vector<std::string> offered;
        int counter;
    };
    // The counter steps left once and wraps, so one fighter gives 0 and three give 2. Modes that
    // are not challenges offer nobody, and the counter must stay at 0 on the empty list.
    const std::vector<Case> cases = {
        {"LW_Challenge", {"Dee(Clone)"}, 0},
        {"MW_Challenge", {"Bo(Clone)"}, 0},
        {"HW_Challenge", {"Cy(Clone)"}, 0},
        {"Rumble_Challenge", {"Bo(Clone)", "Cy(Clone)", "Dee(Clone)"}, 2},
        {"Career", {}, 0},
        {"QuickFight", {}, 0},
    };
    for (const Case& c : cases) {
        SaveFiles::Save("Current_GameMode.txt?tag=Name", std::string(c.mode));
        loadScreen(false, false, true);
        auto* challenge = screen<modes::ChallengeSelection>();
        EXPECT_EQ(names(challenge->All_Avaible_In_This_Category), c.offered) << c.mode;
        EXPECT_EQ(challenge->Player1Counter, c.counter) << c.mode;
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(LoadCustomPlayersTest, ChallengeWithoutAGameModeRaisesTheSaveLibrarysError) {
    // No game mode is saved here, and the challenge screen needs it while the loader's Awake is
    // still running, so the error surfaces under the loader's name.
    LoadCustomPlayers* loader = loadScreen(true, false, true);
    EXPECT_TRUE(log.contains(LogLevel::Error, "LoadCustomPlayers.Awake"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Current_GameMode.txt"));
    // Everything before the challenge screen's call is done.
    EXPECT_EQ(loader->All_MY_Avaible_CustomFighters.size(), 3u);
    // The selection screen is served before the challenge screen, so it is already filled and
    // enabled when the error ends Awake.
    EXPECT_TRUE(screen<modes::SelectionScene>()->enabled());
    EXPECT_TRUE(screen<modes::ChallengeSelection>()->All_Avaible_In_This_Category.empty());
}

TEST_F(LoadCustomPlayersTest, OwnedFighterWithoutARecordIsLeftOutAndTheRestLoad) {
    // Deleting a single tag is enough: a record without Height counts as unreadable even though
    // its other values are still there.
    SaveFiles::Delete("Cy.txt?tag=Height");
    LoadCustomPlayers* loader = loadScreen(true, false, false);
    EXPECT_EQ(errors(), "");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "record of the owned fighter Cy"));
    // Ownership alone decides this list, so Cy stays in it while his instance is dropped. The two
    // lists can then differ in length and must not be matched by index: Dee is at 2 here and at 1
    // among the instances.
    EXPECT_EQ(names(loader->All_MY_Avaible_Fighters),
              (std::vector<std::string>{"Bo", "Cy", "Dee"}));
    EXPECT_EQ(names(loader->All_MY_Avaible_CustomFighters),
              (std::vector<std::string>{"Bo(Clone)", "Dee(Clone)"}));
    auto* selection = screen<modes::SelectionScene>();
    EXPECT_TRUE(selection->Heavy_Weight_list.empty());
    EXPECT_TRUE(selection->enabled());
    // The rejected copy is gone after a frame has passed, so the search waits for one.
    step();
    EXPECT_EQ(GameObject::Find("Cy(Clone)"), nullptr) << "the half-read instance is removed";
}

TEST_F(LoadCustomPlayersTest, RecordWithShortsAndWithoutFaceBlends) {
    // Writes Dee's record again over the one from SetUp. Her place in the lists follows the
    // folder, so back() still finds her.
    own("Dee", "Blue");
    LoadCustomPlayers* loader = loadScreen(false, false, false);
    auto* dee = loader->All_MY_Avaible_CustomFighters.back()->getComponent<FighterStats>();
    EXPECT_FALSE(dee->PantsBool);
    // The template has 0.25, but the helper component that wrote the record had 0, and a stored
    // value wins over the template even when it is zero.
    EXPECT_FLOAT_EQ(dee->Afrof, 0.0f) << "the full writer stores the blend it was given";

    // A record without the optional face blends keeps the template's.
    SaveFiles::Delete("Dee.txt?tag=Afro");
    SaveFiles::Delete("Dee.txt?tag=Chinese");
    loader = loadScreen(false, false, false);
    // Fetched again because the scene was reloaded and the earlier pointer belonged to the
    // previous instance.
    dee = loader->All_MY_Avaible_CustomFighters.back()->getComponent<FighterStats>();
    EXPECT_EQ(errors(), "");
    // With the tag gone, the copy keeps the 0.25 it was cloned with instead of falling to 0.
    EXPECT_FLOAT_EQ(dee->Afrof, 0.25f);
}

}  // namespace
