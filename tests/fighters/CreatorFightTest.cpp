// A fighter edited in the creator, then handed to a quick fight: the fight scene's set-up with
// its record, and a fighting body dressed from that record with the set-up's record reader and
// its variant of the appearance applier.
#include <variant>

#include "fighters/AppearanceApplier.h"
#include "match/SpawnScript.h"
#include "scenes/MMA_GameScene.h"
#include "tests/fighters/CreatorFixture.h"

using namespace creator_tests;
using engine::Color;
using fighters::FighterStats;

namespace {

using TagValue = std::variant<int, float, std::string>;

class CreatorFightTest : public CreatorTest {
  protected:
    // The quick-fight hand-over the selection screen writes.
    static void handOver(const std::string& player) {
        engine::SaveFiles::Save("Current_GameMode.txt?tag=Name", std::string("QuickFight"));
        engine::StoredSettings::SetString("Player1", player);
        engine::StoredSettings::SetString("Player2", "Dakko");
    }
    // The fight set-up's player: the template of "Player1", overlaid with its record when owned
    // (the set-up's reader: only an empty Shorts_Name means no shorts), on a fresh body visual
    // dressed with the set-up's applier variant.
    struct Fighter {
        FighterStats* stats = nullptr;
        GameObject* body = nullptr;
    };
    Fighter spawnPlayer() {
        const std::string name = engine::StoredSettings::GetString("Player1");
        auto* tpl = engine::Resources::Load<GameObject>("Fighters/" + name);
        GameObject* fighter = engine().instantiate(*tpl, nullptr);
        auto* stats = fighter->getComponent<FighterStats>();
        EXPECT_TRUE(fighters::FighterOwnership::Has(name));
        fighters::ReadRecord(*stats, name, fighters::RecordReaderVariant::FaceOff);
        auto* visual =
            engine::Resources::Load<GameObject>("PrefabMeshes/" + stats->Prefab_MeshName);
        GameObject* body = engine().instantiate(*visual, nullptr);
        engine::Transform* mesh =
            fighters::TransformDeepChildExtension::FindDeepChild(body->transform(), "Mesh");
        fighters::AppearanceApplier::ChangeTextures(
            fighters::AppearanceVariant::SpawnScript,
            mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>(), *stats, body);
        step();  // the set-up's removals take effect at the end of the frame
        return {stats, body};
    }
    // Edits the lightweight through the creator's widgets and checks its record, tag by tag.
    void editLightweight() {
        firstRun();
        open();
        // Identity.
        type("Canvas/MainPage/NameField", "Bruce");
        clickAway();
        type("Canvas/MainPage/SurnameField", "Lee");
        clickAway();
        click("PlayerInfoScript", "Country_Right_Swipe");
        click("PlayerInfoScript", "Country_Right_Swipe");
        // Looks.
        openLooks();
        for (int i = 0; i < 2; ++i) click("Customize_Body", "SwitchSkin");
        click("Customize_Body", "Switch_Body_Normal");
        click("Customize_Body", "Change_Tattoos");
        drag("Canvas/LooksPage/WeightSlider", 0.5f, 0.1f);
        drag("Canvas/LooksPage/HeightSlider", 0.5f, 1.0f);
        click("Custom_Clothes", "Gloves_Change");
        click("Custom_Clothes", "Shorts_Change");
        for (int i = 0; i < 2; ++i) click("Custom_Hairs_Beards", "ChangeHairs");
        for (int i = 0; i < 3; ++i) click("Custom_Hairs_Beards", "ChangeBeard");
        for (int i = 0; i < 9; ++i) click("Custom_Hairs_Beards", "Change_Hair_Color");
        for (int i = 0; i < 4; ++i) click("Custom_Hairs_Beards", "Change_Beard_Color");
        EXPECT_EQ(errors(), "");

        // Every change is in the record, tag by tag, with no save step.
        const std::pair<const char*, TagValue> expected[] = {
            {"ShownName", std::string("Bruce")},
            {"Surname", std::string("Lee")},
            {"CountryName", std::string("Russia")},
            {"Skin_Name", std::string("Skin Tan")},
            {"Afro", 10.0f},
            {"Chinese", 5.0f},
            {"NormalMap_Name", std::string("Body normal 2")},
            {"Tattoo_Name", std::string("Tattoo Tribal")},
            {"Fat", 25.0f},
            {"Muscle", 0.0f},
            {"Height", 170},
            {"Gloves_Name", std::string("Gloves Red")},
            {"Shorts_Name", std::string("Shorts Red")},
            {"Hair_Name", std::string("Hair Short")},
            {"Beard_Name", std::string("Beard Wood")},
            {"ColorEnum", 9},
            {"ColorEnum_Beard", 4},
        };
        for (const auto& [name, value] : expected) {
            SCOPED_TRACE(name);
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    EXPECT_EQ(tag<T>(kLW, name), v);
                },
                value);
        }
    }
    static engine::Transform* part(GameObject* body, std::string_view name) {
        return fighters::TransformDeepChildExtension::FindDeepChild(body->transform(), name);
    }
    static std::string texturePath(engine::Texture* t) {
        return t ? engine::Resources::pathOf(t) : "";
    }
};

TEST_F(CreatorFightTest, TheFightSceneSetsUpTheFighterAsEdited) {
    editLightweight();
    handOver(kLW);
    engine().loadSceneNow(scenes::MMA_GameSceneName());
    auto* spawn = GameObject::Find("GameLogic")->getComponent<match::SpawnScript>();
    ASSERT_NE(spawn, nullptr);
    FighterStats* user = spawn->Script_Prefab_Player1.raw();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Name, kLW);
    EXPECT_TRUE(user->YourFighter);
    EXPECT_EQ(user->ShownName, "Bruce");
    EXPECT_EQ(user->Surname, "Lee");
    EXPECT_EQ(user->CountryName, "Russia");
    EXPECT_EQ(user->Skin_Name, "Skin Tan");
    EXPECT_EQ(user->Gloves_Name, "Gloves Red");
    EXPECT_EQ(user->Shorts_Name, "Shorts Red");
    EXPECT_EQ(user->Hair_Name, "Hair Short");
    EXPECT_EQ(user->Beard_Name, "Beard Wood");
    EXPECT_EQ(user->haircolor, FighterStats::HairColor::Red);
    EXPECT_EQ(user->Height, 170);
    EXPECT_FLOAT_EQ(user->Fat, 25);
    EXPECT_FLOAT_EQ(user->Afrof, 10);
    EXPECT_FALSE(user->PantsBool);
    EXPECT_FLOAT_EQ(GameObject::Find("Player1")->transform()->localScale().x, 170.0f / 182.5f);

    // The fighting body under the user's fighter object.
    GameObject* fighter = GameObject::Find("Player1");
    auto* mesh = part(fighter, "Mesh")->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    engine::Material* skin = mesh->materials().at(0);
    EXPECT_EQ(texturePath(skin->GetTexture("_DiffuseBase")), "Skins/Skin Tan");
    EXPECT_EQ(texturePath(skin->GetTexture("_NormalMap")), "Normalmap/Body normal 2");
    EXPECT_EQ(texturePath(skin->GetTexture("_Overlay_copy")), "Tattoos/Tattoo Tribal");
    step();  // the body's removals take effect at the end of the frame
    std::vector<std::string> looks;
    for (engine::Transform* child : part(fighter, "Bip001 Head")->children())
        if (!child->gameObject()->destroyed() &&
            child->gameObject()->getComponent<engine::Renderer>())
            looks.push_back(child->gameObject()->name());
    EXPECT_EQ(looks, (std::vector<std::string>{"Hair Short", "Beard Wood", "NotDestroy"}));
}

// The fight scene's own dressing of the user's body with the set-up's applier variant: hair
// and beard switched on in the hair colour, gloves, shorts and the body blends.
TEST_F(CreatorFightTest, TheFightSceneShowsTheWholeEditedLook) {
    editLightweight();
    handOver(kLW);
    engine().loadSceneNow(scenes::MMA_GameSceneName());
    step();
    GameObject* fighter = GameObject::Find("Player1");
    auto* mesh = part(fighter, "Mesh")->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(texturePath(mesh->materials().at(1)->mainTexture()), "Gloves/Gloves Red");
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(2), 25);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(5), 10);
    auto* shorts =
        part(fighter, "Shorts")->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(texturePath(shorts->materials().at(0)->mainTexture()), "Shorts/Shorts Red");
    EXPECT_FLOAT_EQ(shorts->GetBlendShapeWeight(0), 25);
    engine::Transform* head = part(fighter, "Bip001 Head");
    GameObject* hairGO = head->find("Hair Short")->gameObject();
    GameObject* beardGO = head->find("Beard Wood")->gameObject();
    EXPECT_TRUE(hairGO->activeSelf());
    EXPECT_TRUE(beardGO->activeSelf());
    EXPECT_EQ(hairGO->getComponent<engine::MeshRenderer>()->material()->color(), hairColour(9));
    EXPECT_EQ(beardGO->getComponent<engine::SkinnedMeshRenderer>()->material()->color(),
              hairColour(9));
}

TEST_F(CreatorFightTest, TheSetUpsDressingShowsTheWholeEditedLook) {
    editLightweight();
    handOver(kLW);
    Fighter f = spawnPlayer();
    ASSERT_NE(f.stats, nullptr);
    EXPECT_EQ(f.stats->ShownName, "Bruce");
    EXPECT_EQ(f.stats->Surname, "Lee");
    EXPECT_EQ(f.stats->CountryName, "Russia");
    EXPECT_EQ(f.stats->Height, 170);
    EXPECT_FLOAT_EQ(f.stats->Fat, 25);
    EXPECT_EQ(f.stats->haircolor, FighterStats::HairColor::Red);
    EXPECT_TRUE(f.stats->YourFighter);
    EXPECT_FALSE(f.stats->PantsBool);

    auto* mesh = part(f.body, "Mesh")->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    engine::Material* skin = mesh->materials().at(0);
    EXPECT_EQ(texturePath(skin->GetTexture("_DiffuseBase")), "Skins/Skin Tan");
    EXPECT_EQ(texturePath(skin->GetTexture("_NormalMap")), "Normalmap/Body normal 2");
    EXPECT_EQ(texturePath(skin->GetTexture("_Overlay_copy")), "Tattoos/Tattoo Tribal");
    EXPECT_EQ(texturePath(mesh->materials().at(1)->mainTexture()), "Gloves/Gloves Red");
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(2), 25);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(5), 10);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(6), 5);
    auto* shorts =
        part(f.body, "Shorts")->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(texturePath(shorts->materials().at(0)->mainTexture()), "Shorts/Shorts Red");
    EXPECT_FLOAT_EQ(shorts->GetBlendShapeWeight(0), 25);

    // The fighting body keeps its hair, its beard and the eyes; the beard shows the hair colour,
    // not the creator's beard colour.
    engine::Transform* head = part(f.body, "Bip001 Head");
    std::vector<std::string> kept;
    for (engine::Transform* child : head->children())
        if (!child->gameObject()->destroyed()) kept.push_back(child->gameObject()->name());
    EXPECT_EQ(kept, (std::vector<std::string>{"Hair Short", "Beard Wood", "NotDestroy"}));
    GameObject* hairGO = head->find("Hair Short")->gameObject();
    GameObject* beardGO = head->find("Beard Wood")->gameObject();
    EXPECT_TRUE(hairGO->activeSelf());
    EXPECT_TRUE(beardGO->activeSelf());
    EXPECT_EQ(hairGO->getComponent<engine::MeshRenderer>()->material()->color(), hairColour(9));
    auto* beard = beardGO->getComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(beard->material()->color(), hairColour(9));
    EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(1), 25);
    EXPECT_EQ(errors(), "");
}

TEST_F(CreatorFightTest, NoShortsInTheCreatorAreShortsInTheFight) {
    firstRun();
    open();
    openLooks();
    for (int i = 0; i < 3; ++i) click("Custom_Clothes", "Shorts_Change");  // Red, Blue, NoShorts
    ASSERT_EQ(tag<std::string>(kLW, "Shorts_Name"), "NoShorts");
    EXPECT_FALSE(previewRenderer("Shorts")->enabled());

    // The selection screens' reader counts "NoShorts" as no shorts ...
    auto* tpl = engine::Resources::Load<GameObject>("Fighters/My_LW_Fighter");
    auto* shown = engine().instantiate(*tpl, nullptr)->getComponent<FighterStats>();
    fighters::ReadRecord(*shown, kLW, fighters::RecordReaderVariant::Full);
    EXPECT_TRUE(shown->PantsBool);

    // ... the fight's reader as a pair of shorts: the body keeps them, switched on, with the
    // texture "Shorts/NoShorts" names, which is none.
    handOver(kLW);
    Fighter f = spawnPlayer();
    EXPECT_FALSE(f.stats->PantsBool);
    engine::Transform* shortsPart = part(f.body, "Shorts");
    ASSERT_NE(shortsPart, nullptr);
    EXPECT_FALSE(shortsPart->gameObject()->destroyed());
    auto* shorts = shortsPart->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    EXPECT_TRUE(shorts->isVisible());
    EXPECT_EQ(shorts->materials().at(0)->mainTexture(), nullptr);

    // The fight scene keeps them on its fighting body as well.
    engine().loadSceneNow(scenes::MMA_GameSceneName());
    step();
    engine::Transform* fightShorts = part(GameObject::Find("Player1"), "Shorts");
    ASSERT_NE(fightShorts, nullptr);
    EXPECT_FALSE(fightShorts->gameObject()->destroyed());
    EXPECT_TRUE(
        fightShorts->gameObject()->getComponent<engine::SkinnedMeshRenderer>()->isVisible());
}

}  // namespace
