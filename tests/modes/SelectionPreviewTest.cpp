// The previews of the selection screens: holder and body scales, the dressed body with its
// animator, the read-outs with permanent boosts, the boost panel's refresh, and the
// challenge face-off with its opponent scaled to the target strength.
#include "economy/Boosts.h"
#include "fighters/TransformDeepChildExtension.h"
#include "modes/Show_Your_Fighter.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/base/Text.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"
#include "tests/modes/SelectionFixture.h"

namespace selection_tests {
namespace {

using engine::Vector3;

// Searches the whole hierarchy below the body for a child named "Mesh" and gives its skinned
// renderer, or null when the child or the renderer is missing, so callers assert on the result or
// rely on the body being complete.
engine::SkinnedMeshRenderer* bodyMesh(GameObject* body) {
    engine::Transform* mesh =
        fighters::TransformDeepChildExtension::FindDeepChild(body->transform(), "Mesh");
    return mesh ? mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// The tests compare the returned pointer with the one in the material, which relies on repeated
// loads of a path giving the same object.
engine::Texture* texture(const std::string& path) {
    return engine::Resources::Load<engine::Texture>(path);
}

// Returned as a plain Object so that it compares directly with the result of imageSprite.
engine::Object* sprite(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

// Gives null when the object, its image or the sprite is missing. A failed load in sprite() may be
// null too, so an equality check alone can pass with nothing shown.
engine::Object* imageSprite(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    auto* image = go ? go->getComponent<engine::Image>() : nullptr;
    return image ? image->sprite() : nullptr;
}

// Compares axis by axis with a small tolerance, as the scales come out of float divisions.
void expectScale(const Vector3& scale, const Vector3& expected) {
    EXPECT_NEAR(scale.x, expected.x, 1e-4f);
    EXPECT_NEAR(scale.y, expected.y, 1e-4f);
    EXPECT_NEAR(scale.z, expected.z, 1e-4f);
}

// Opens the scenes in quick-fight mode, so both sides have a preview from the first frame on. The
// tests then compare the scene's handles, the objects below the holders and the texts on the
// canvas with the fighter data they were made from.
class SelectionPreviewTest : public SelectionTest {
  protected:
    void SetUp() override {
        SelectionTest::SetUp();
        setMode("QuickFight");
    }
    // The preview bodies under a holder, destroyed ones left out.
    static std::vector<GameObject*> bodies(GameObject* holder) {
        // A replaced body may still hang under its holder while it waits to be destroyed, so
        // counting the children alone could give too many.
        std::vector<GameObject*> out;
        for (engine::Transform* t : holder->transform()->children())
            if (!t->gameObject()->destroyed()) out.push_back(t->gameObject());
        return out;
    }
};

TEST_F(SelectionPreviewTest, BodyIsDressedScaledAndAnimatedUnderItsHolder) {
    struct Case {
        int width, height;
        float bodyScale;
    };
    // The body scale follows the shape of the screen: 30 at 16:9, and at 4:3 three quarters of
    // that, 22.5, because 4/3 divided by 16/9 is 0.75.
    const std::vector<Case> screens = {{1920, 1080, 30.0f}, {1600, 1200, 22.5f}};
    for (const Case& c : screens) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size has to be set before open(), since the scales are worked out while the screen
        // sets itself up.
        engine::Screen::setSize(c.width, c.height);
        SelectionScene* s = open();
        for (int side = 1; side <= 2; ++side) {
            SCOPED_TRACE("player " + std::to_string(side));
            GameObject* holder = side == 1 ? s->Player1GO.get() : s->Player2GO.get();
            GameObject* body = side == 1 ? s->PreviousPlayer1GO.get() : s->PreviousPlayer2GO.get();
            FighterStats* f =
                side == 1 ? s->Script_Prefab_Player1.raw() : s->Script_Prefab_Player2.raw();
            ASSERT_NE(body, nullptr);
            ASSERT_NE(f, nullptr);

            // The fighter's height scales the holder evenly on three axes, with 182.5 giving 30. A
            // height of 146 would give 146 x 30 / 182.5 = 24. The screen's share is kept apart, in
            // the body's own scale.
            const float h = static_cast<float>(f->Height) * 30.0f / 182.5f;
            expectScale(holder->transform()->localScale(), Vector3(h, h, h));
            expectScale(body->transform()->localScale(),
                        Vector3(c.bodyScale, c.bodyScale, c.bodyScale));
            EXPECT_EQ(body->transform()->parent(), holder->transform());
            EXPECT_EQ(body->name(), f->Prefab_MeshName + "(Clone)");
            // The body has to stand at the holder's position and not keep an offset from its
            // prefab.
            EXPECT_NEAR(
                (body->transform()->position() - holder->transform()->position()).magnitude(), 0,
                1e-3f);

            // Dressed from the fighter's data.
            engine::SkinnedMeshRenderer* mesh = bodyMesh(body);
            ASSERT_NE(mesh, nullptr);
            EXPECT_EQ(mesh->materials().at(0)->GetTexture("_DiffuseBase"),
                      texture("Skins/" + f->Skin_Name));
            // Blend shape 3 of the body mesh carries the fighter's muscle value.
            EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(3), f->Muscle);
            // The hair is looked up by name inside the body. Finding it is not enough, as it must
            // also be switched on to be seen.
            engine::Transform* hair = fighters::TransformDeepChildExtension::FindDeepChild(
                body->transform(), f->Hair_Name);
            ASSERT_NE(hair, nullptr) << f->Hair_Name;
            EXPECT_TRUE(hair->gameObject()->activeSelf());

            auto* animator = body->getComponent<engine::Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(animator->enabled());
            EXPECT_TRUE(animator->applyRootMotion());
            // The two sides use different controllers, so a mix-up of the sides shows here.
            EXPECT_EQ(animator->runtimeAnimatorController(),
                      engine::Resources::Load<engine::AnimatorController>(
                          side == 1 ? "SelectionAnimP1" : "SelectionAnimP2"));
            EXPECT_TRUE(holder->activeSelf());
        }
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(SelectionPreviewTest, EachSideHoldsOneBodyAtATime) {
    SelectionScene* s = open();
    step();
    EXPECT_EQ(bodies(s->Player1GO.get()).size(), 1u);
    EXPECT_EQ(bodies(s->Player2GO.get()).size(), 1u);
    // Kept as a handle, not a raw pointer, because it is compared after the object is gone: the
    // handle then equals null, while a raw pointer would dangle.
    Handle<GameObject> first = s->PreviousPlayer1GO;
    click("Player1SwipeR");
    click("SwipeR_WeightClass_player1");
    click("Player2SwipeL");
    // One more frame lets the pending destruction of the replaced bodies finish before they are
    // counted.
    step();
    EXPECT_EQ(first, nullptr) << "the body shown before is gone";
    ASSERT_EQ(bodies(s->Player1GO.get()).size(), 1u);
    EXPECT_EQ(bodies(s->Player1GO.get()).front(), s->PreviousPlayer1GO.get());
    EXPECT_EQ(bodies(s->Player2GO.get()).size(), 1u);
}

TEST_F(SelectionPreviewTest, ReadyAnimationOfTheFightButtonPlaysOnThePreviews) {
    SelectionScene* s = open();
    for (GameObject* body : {s->PreviousPlayer1GO.get(), s->PreviousPlayer2GO.get()}) {
        auto* animator = body->getComponent<engine::Animator>();
        // The animator needs a frame to enter its first state before the state can be asked for.
        step();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        animator->SetBool("Ready", true);
        // The change from Idle to Ready takes time, so the state is checked only after a longer
        // run.
        step(30);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Ready"));
    }
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
}

TEST_F(SelectionPreviewTest, ReadOutShowsEverySideAndPermanentBoostsOnPlayer1Only) {
    const std::string p1 = quickFight(0).at(7);
    // The record's health of 250 gives a round result with the boost below and differs from the
    // template that the opponent side shows.
    own(p1, 250);
    engine::StoredSettings::SetString("Player1", p1);
    engine::StoredSettings::SetString("Player2", p1);
    // The key is the prefix joined with the fighter's name, and the value is a percentage.
    engine::StoredSettings::SetInt("PermanentBoost" + p1, 12);
    SelectionScene* s = open();
    FighterStats* a = s->Script_Prefab_Player1.raw();
    FighterStats* b = s->Script_Prefab_Player2.raw();
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->YourFighter);
    ASSERT_FALSE(b->YourFighter) << "the opponent is the template";

    const std::string one = "Canvas/Player1Panel/Player1", two = "Canvas/Player2Panel/Player2";
    // 250 plus 12 percent is 280.
    EXPECT_EQ(text(one + "Health"), "280");
    // Repeats the boost formula with the same order of operations, then rounds to whole numbers as
    // the read-out does.
    auto boosted = [](float x) { return engine::FormatNumber(x + x * 12.0f / 100.0f, 0); };
    EXPECT_EQ(text(one + "Stamina"), boosted(a->Stamina));
    EXPECT_EQ(text(one + "Power"), boosted(a->Power));
    EXPECT_EQ(text(one + "Defence"), boosted(a->Defense));
    EXPECT_EQ(text(one + "Speed"), boosted(a->Speed));
    // The boost is applied to the unrounded sum. Adding up the five rounded texts could differ
    // from the total by a few points.
    const float sum = a->Health + a->Stamina + a->Power + a->Defense + a->Speed;
    EXPECT_FLOAT_EQ(s->TotalStrengthPlayer1, sum + sum * 12.0f / 100.0f);
    EXPECT_EQ(text(one + "TotalStrength"), boosted(sum));

    // The opponent shows the template's values, unboosted.
    EXPECT_EQ(text(two + "Health"), engine::FormatNumber(b->Health, 0));
    EXPECT_EQ(text(two + "TotalStrength"),
              engine::FormatNumber(b->Health + b->Stamina + b->Power + b->Defense + b->Speed, 0));

    for (const auto& [prefix, f] : {std::pair{one, a}, std::pair{two, b}}) {
        SCOPED_TRACE(prefix);
        EXPECT_EQ(text(prefix + "Name"), f->ShownName);
        EXPECT_EQ(text(prefix + "SurName"), f->Surname);
        EXPECT_EQ(text(prefix + "Country"), f->CountryName);
        EXPECT_EQ(text(prefix + "Style"), f->FightinStyle_String);
        EXPECT_FALSE(f->FightinStyle_String.empty());
        EXPECT_EQ(imageSprite(prefix + "FlagImage"), sprite("Flags/" + f->CountryName));
        // Guards the comparison above, which would also hold if both the image and the loaded
        // sprite were null.
        EXPECT_NE(imageSprite(prefix + "FlagImage"), nullptr);
        EXPECT_EQ(imageSprite(prefix + "WeightClassImage"), sprite("Weights/Lightweight"));
        EXPECT_EQ(imageSprite(prefix + "_WeightClassImage"), sprite("Weights/Lightweight"));
    }
    // Every player-1 preview hides the challenge-unlock notice.
    GameObject* notice = s->UnlockBorder_Challenge.get();
    // Switched on by hand first, so that the check after the step proves the preview hides it.
    notice->setActive(true);
    click("Player1SwipeR");
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(errors(), "");
}

TEST_F(SelectionPreviewTest, BoostPanelFollowsEveryPlayer1Preview) {
    const std::vector<std::string> light = quickFight(0);
    own(light.at(8), 300);
    // Two separate counts are in play: the boosts given to this fighter, in the save file under
    // its name, and the pool still to be given out, in the stored settings.
    engine::SaveFiles::Save(light.at(8) + ".txt?tag=Boosts", 3);
    engine::StoredSettings::SetInt("Boosts", 5);
    SelectionScene* s = open();
    // With nothing stored the screen opens on the player's own fighter, listed first (the
    // templates follow with its own one left out).
    ASSERT_EQ(player1(), light.at(8));
    auto* boosts = s->RecalcBoosts->getComponent<economy::Boosts>();
    ASSERT_NE(boosts, nullptr);
    // The list starts with the owned instance, then the first template, so one step right and one
    // left lead away from the fighter and back. The return has to refresh the panel again.
    click("Player1SwipeR");
    ASSERT_EQ(player1(), light.at(0));
    click("Player1SwipeL");
    ASSERT_EQ(player1(), light.at(8));
    EXPECT_EQ(text("Canvas/Player1Panel/Player1Health"), "309") << "300 with 3 boosts";
    // The panel must point at the instance now previewed, or a press would change a fighter that
    // is no longer shown.
    EXPECT_EQ(boosts->Script_Prefab_Player1.raw(), s->Script_Prefab_Player1.raw());

    // A press gives the shown fighter one boost out of the pool.
    click("Boosts", "Add_Boost_Points");
    // The fighter goes from 3 to 4 boosts while the pool drops from 5 to 4.
    EXPECT_EQ(engine::SaveFiles::Load<int>(light.at(8) + ".txt?tag=Boosts"), 4);
    EXPECT_EQ(engine::StoredSettings::GetInt("Boosts"), 4);
    // Four boosts at one percent each turn 300 into 312, and the text follows without a new
    // preview.
    EXPECT_EQ(text("Canvas/Player1Panel/Player1Health"), "312");

    // Opponent steps leave player 1's read-out alone.
    click("Player2SwipeR");
    EXPECT_EQ(text("Canvas/Player1Panel/Player1Health"), "312");
    EXPECT_EQ(errors(), "");
}

// No mode is stored in a common set-up here. Each test chooses its own before loading, as the
// face-off depends on the mode to find the file with the two fighters.
class ChallengeFaceOffTest : public SelectionTest {
  protected:
    // The ladder's picks as the challenge screens store them.
    static void challenge(const std::string& mode, const std::string& cls,
                          const std::string& fighter, const std::string& opponent, int stage) {
        // Mode and class are passed separately because the file name uses the class in full. Both
        // fighters' names lie in that one file under different tags, while the stage is a stored
        // setting.
        setMode(mode);
        engine::SaveFiles::Save("MY_Challange_" + cls + ".txt?tag=Name", fighter);
        engine::SaveFiles::Save("MY_Challange_" + cls + ".txt?tag=MyOpponent", opponent);
        engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", stage);
    }
    // Sets the five attributes of the fighter's record, or of its template.
    static void attributes(FighterStats& f, float each) {
        // Five equal values make the total five times `each`, which keeps the expected numbers
        // easy to follow.
        f.Health = f.Stamina = f.Power = f.Defense = f.Speed = each;
    }
};

TEST_F(ChallengeFaceOffTest, OpponentIsScaledToTheTargetStrength) {
    // A player total of 500 against an opponent total of 400 at stage 2: shown with 550.
    own("Jory");
    {
        // own() has already marked the fighter as owned with the template's values. This second
        // instance only serves to overwrite the record with 100 for each attribute, a total of
        // 500.
        GameObject* go = engine().instantiate(*templateOf("Jory")->gameObject(), nullptr);
        auto* f = go->getComponent<FighterStats>();
        attributes(*f, 100);
        fighters::WriteRecord(*f, "Jory", fighters::RecordWriterVariant::Full);
    }
    // The opponent has no record, so the template itself is changed, to a total of 5 x 80 = 400.
    FighterStats* opponent = templateOf("Zhen");
    attributes(*opponent, 80);
    challenge("LW_Challenge", "Lightweight", "Jory", "Zhen", 2);

    SelectionScene* s = open("Ch_Show_Fighter");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(errors(), "");
    EXPECT_TRUE(s->ChallangeBool);
    EXPECT_EQ(player1(), "Jory");
    EXPECT_TRUE(s->Script_Prefab_Player1->YourFighter) << "the record was read";
    EXPECT_EQ(player2(), "Zhen");
    EXPECT_FLOAT_EQ(s->TotalStrengthPlayer1, 500.0f);
    // Each stage adds five percent of player 1's total, so stage 2 gives 500 x 1.10 = 550.
    EXPECT_FLOAT_EQ(s->ChallengeTargetStrength, 550.0f);
    // The five attributes share one factor, target over own total: 550 / 400 = 1.375.
    EXPECT_FLOAT_EQ(s->Script_Prefab_Player2->Health, 110.0f) << "80 x 1.375";
    EXPECT_EQ(text("Canvas/Player2Panel/Player2Health"), "110");
    EXPECT_EQ(text("Canvas/Player2Panel/Player2TotalStrength"), "550");
    // Scaling must touch the instance only. If it reached the shared template, the next face-off
    // would start from values already scaled.
    EXPECT_FLOAT_EQ(opponent->Health, 80.0f) << "the template keeps its values";
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), "Jory");
    EXPECT_EQ(engine::StoredSettings::GetString("Player2"), "Zhen");
    EXPECT_NE(s->PreviousPlayer1GO, nullptr);
    EXPECT_NE(s->PreviousPlayer2GO, nullptr);
}

TEST_F(ChallengeFaceOffTest, PreviewsCarryPermanentAndOneFightBoosts) {
    struct Case {
        const char* mode;
        const char* cls;
        std::string fighter, opponent;
        int stage, permanent, fightBoosts;
    };
    const std::vector<Case> cases = {
        {"LW_Challenge", "Lightweight", "Jory", "Zhen", 0, 0, 0},
        {"MW_Challenge", "Middleweight", "Piet", "Shen", 3, 10, 0},
        {"HW_Challenge", "Heavyweight", "Hugo", "Bao", 6, 0, 2},
        {"Rumble_Challenge", "Rumble", "Esko", "Bao", 5, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        own(c.fighter, 300);
        engine::StoredSettings::SetInt("PermanentBoost" + c.fighter, c.permanent);
        // Saved only when there are some, so the other cases run without a boosts entry for the
        // fighter.
        if (c.fightBoosts) engine::SaveFiles::Save(c.fighter + ".txt?tag=Boosts", c.fightBoosts);
        challenge(c.mode, c.cls, c.fighter, c.opponent, c.stage);
        SelectionScene* s = open("Ch_Show_Fighter");
        FighterStats* mine = s->Script_Prefab_Player1.raw();
        FighterStats* theirs = s->Script_Prefab_Player2.raw();
        ASSERT_TRUE(mine && theirs);

        const float p = static_cast<float>(c.permanent);
        const float sum = mine->Health + mine->Stamina + mine->Power + mine->Defense + mine->Speed;
        const float t1 = sum + sum * p / 100.0f;
        // One-fight boosts are not part of this total. In the heavyweight case the permanent boost
        // is 0, so it equals the plain sum although two boosts are saved.
        EXPECT_FLOAT_EQ(s->TotalStrengthPlayer1, t1);
        // The target builds on the boosted total: a sum of 1000 with 10 percent is 1100, and stage
        // 3 makes it 1100 x 1.15 = 1265.
        const float target = t1 * (1.0f + 0.05f * static_cast<float>(c.stage));
        const float total =
            theirs->Health + theirs->Stamina + theirs->Power + theirs->Defense + theirs->Speed;
        // The tolerance grows with the target, because five scaled floats are added up again and
        // rounding errors grow with their size.
        EXPECT_NEAR(total, target, target * 1e-5f);
        EXPECT_EQ(text("Canvas/Player2Panel/Player2TotalStrength"), engine::FormatNumber(total, 0));
        // The boost panel shows the one-fight boosts of a fighter that holds some.
        const float shown =
            c.fightBoosts ? 300.0f + 300.0f * c.fightBoosts / 100.0f : 300.0f + 300.0f * p / 100.0f;
        // Health starts at 300 in each case, so the texts are 300, 330 with 10 percent permanent,
        // 306 with two one-fight boosts and 375 with 25 percent.
        EXPECT_EQ(text("Canvas/Player1Panel/Player1Health"), engine::FormatNumber(shown, 0));
        // Clears the permanent boost, the stage and the stored picks before the next case.
        engine::StoredSettings::DeleteAll();
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(ChallengeFaceOffTest, OtherModesShowNothingOnTheFaceOff) {
    for (const char* mode : {"Career", "Tutorial"}) {
        // The mode is overwritten before each load, and the face-off must come up empty without
        // logging an error.
        setMode(mode);
        SelectionScene* s = open("Ch_Show_Fighter");
        EXPECT_FALSE(s->ChallangeBool) << mode;
        EXPECT_EQ(s->PreviousPlayer1GO, nullptr) << mode;
        EXPECT_EQ(s->PreviousPlayer2GO, nullptr) << mode;
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(ChallengeFaceOffTest, LadderShowsTheChallengeFighterTemplateAlone) {
    FighterStats* hugo = templateOf("Hugo");
    modes::Show_Your_Fighter* shown = nullptr;
    // Builds a small scene by hand with just the objects the component is given here. `shown` is
    // captured by reference, so a second load points it at the new component.
    auto build = [&] {
        GameObject* holder = GameObject::Create("Holder");
        holder->addComponent<engine::Animator>();
        GameObject* canvas = GameObject::Create("Canvas");
        auto image = [&](const char* name) {
            GameObject* go = GameObject::Create(name, canvas->transform());
            go->addComponent<engine::RectTransform>();
            return go->addComponent<engine::Image>();
        };
        // The references are filled in right after the component is added, so they are in place
        // before step() runs the first frame.
        shown = GameObject::Create("Ladder")->addComponent<modes::Show_Your_Fighter>();
        shown->Player1GO = holder;
        shown->Player1FlagImage = image("Flag");
        shown->Player1WeightClassImage = image("Badge");
        shown->Player1_WeightClassImage = image("Badge2");
    };
    // The record gets 999 so that the health check below can tell it from the template.
    own("Hugo", 999);
    challenge("HW_Challenge", "Heavyweight", "Hugo", "Bao", 0);
    load(build);
    step();
    EXPECT_EQ(errors(), "");
    GameObject* holder = shown->Player1GO.get();
    // Unlike the selection screen's holder, only the y axis follows the height here, while x and z
    // stay at 30.
    expectScale(holder->transform()->localScale(),
                Vector3(30, static_cast<float>(hugo->Height) * 30.0f / 182.5f, 30));
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), "Hugo");
    EXPECT_FLOAT_EQ(shown->Script_Prefab_Player1.raw()->Health, hugo->Health)
        << "the template's data, not the record";
    EXPECT_EQ(shown->Player1FlagImage->sprite(), sprite("Flags/" + hugo->CountryName));
    EXPECT_EQ(shown->Player1WeightClassImage->sprite(), sprite("Weights/Heavyweight"));
    EXPECT_EQ(shown->Player1_WeightClassImage->sprite(), sprite("Weights/Heavyweight"));
    GameObject* body = shown->PreviousPlayer1GO.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform()->parent(), holder->transform());
    EXPECT_EQ(bodyMesh(body)->materials().at(0)->GetTexture("_DiffuseBase"), texture("Skins/Hugo"));
    EXPECT_EQ(engine::GameObject::Find("Hugo(Clone)"), nullptr) << "the template copy is gone";

    // Outside a challenge nothing is shown.
    setMode("QuickFight");
    // The first run stored "Hugo" as player 1, so the key has to go for the last check to show
    // that this run writes nothing.
    engine::StoredSettings::DeleteAll();
    // Loading again replaces the first ladder, so the checks below look at a component that never
    // had a preview.
    load(build);
    step();
    EXPECT_EQ(shown->PreviousPlayer1GO, nullptr);
    EXPECT_FALSE(engine::StoredSettings::HasKey("Player1"));
}

}  // namespace
}  // namespace selection_tests
