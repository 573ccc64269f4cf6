// The challenge ladder: the ladder fighter on the stage (Show_Your_Fighter), the four class
// tabs, the seven stage buttons with their stars and highlight, the reset (which also opens
// the fighter pick for a new fighter) and the back button to the stored menu scene. The
// screen object carries the ChallengeScript with every ladder's opponents and dummy, and the
// LoadLevel its stage buttons use; "LevelLoader" is the one its tabs use.
#include "scenes/Ch_Tree.h"

#include <string>
#include <vector>

#include "modes/ActivatePixelLightCount.h"
#include "modes/ButtonSound.h"
#include "modes/ChallengeFiles.h"
#include "modes/ChallengeScript.h"
#include "modes/LoadLevel.h"
#include "modes/PoolScript.h"
#include "modes/PressButton.h"
#include "modes/Show_Your_Fighter.h"
#include "modes/Sound_ON_OFF.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/Ch_Fighter_Selection.h"
#include "scenes/FaceOffParts.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace f = faceoff;

// Each ladder's seven opponents, as authored; the screen orders them by strength.
const char* const kLightweights[] = {"Quill", "Tomo", "Esko", "Rasmo", "Faro", "Vesh", "Sunto"};
const char* const kMiddleweights[] = {"Dorran", "Ivo", "Kobe", "Lazlo", "Rurik", "Tarek", "Yannis"};
const char* const kHeavyweights[] = {"Abner", "Fenrik", "Hakon", "Ivar", "Magnus", "Olek", "Zoran"};
const char* const kRumble[] = {"Jin", "Pip", "Nox", "Akos", "Bruno", "Goran", "Ulf"};

// Loads a template from "Fighters/", so the names in the tables above must match the resource
// names. A missing one is logged and returned as null, and the scene still gets built.
GameObject* fighter(const std::string& name) {
    auto* t = engine::Resources::Load<GameObject>("Fighters/" + name);
    if (!t) engine::Log::Error("Ch_Tree: no fighter template \"Fighters/" + name + "\"");
    return t;
}

// N is deduced from the array, so the list gets one entry per name in the order given: seven
// names, seven entries. A failed load still takes its place as a null entry, which keeps the later
// ones at their positions.
template <size_t N>
modes::ChallengeScript::FighterList fighters(const char* const (&names)[N]) {
    modes::ChallengeScript::FighterList list;
    for (const char* n : names) list.emplace_back(fighter(n));
    return list;
}

// Unlike fighter(), this adds no log entry of its own when the load gives null.
const engine::AnimatorController* menuController(const std::string& name) {
    return engine::Resources::Load<engine::AnimatorController>("MenuAnimators/" + name);
}

void build() {
    f::Stage stage = f::stage();
    stage.player1->transform()->setLocalPosition(engine::Vector3(-700.0f, 0, 0));
    stage.player1->transform()->setLocalEulerAngles(engine::Vector3(0, 170, 0));
    // Looks the light up by name once the stage is built; if no object has that name, the step is
    // skipped.
    if (GameObject* light = GameObject::Find("Directional Light"))
        light->addComponent<modes::ActivatePixelLightCount>();
    menu::menuMusic(true);
    menu::make("SoundSetting")->addComponent<modes::Sound_ON_OFF>();
    modes::ButtonSound* click = menu::buttonSound();

    GameObject* screenObject = menu::make("ChallengeScreen");
    auto* ladder = screenObject->addComponent<modes::ChallengeScript>();
    // The ladder gets no pointer to this loader here; the shared object is the one link this
    // function gives them, so keep both on it.
    auto* stageLoader = screenObject->addComponent<modes::LoadLevel>();
    screenObject->addComponent<modes::PoolScript>();
    ladder->Challange_Fighters_LW = fighters(kLightweights);
    ladder->Challange_Fighters_MW = fighters(kMiddleweights);
    ladder->Challange_Fighters_HW = fighters(kHeavyweights);
    ladder->Challange_Fighters_Rumble = fighters(kRumble);
    // Goes through the same helper as the opponents, so the template is "Fighters/Dummy_LW", and a
    // missing one is logged and left null.
    ladder->DummyFighter_LW = fighter("Dummy_LW");
    ladder->DummyFighter_MW = fighter("Dummy_MW");
    ladder->DummyFighter_HW = fighter("Dummy_HW");
    ladder->DummyFighter_Rumble = fighter("Dummy_Rumble");

    GameObject* canvas = menu::canvas();
    menu::text("Title", canvas, "挑战赛", {0, 470}, {600, 90}, 60);

    // The ladder's fighter: flag and class badges under the preview.
    GameObject* yours = menu::make("YourFighter");
    auto* show = yours->addComponent<modes::Show_Your_Fighter>();
    show->Player1GO = stage.player1;
    GameObject* badges = menu::ui("YourFighterPanel", canvas, {-560, -420}, {600, 90});
    auto badge = [&](const std::string& name, Vector2 pos, Vector2 size) {
        auto* i = menu::ui(name, badges, pos, size)->addComponent<engine::Image>();
        i->setRaycastTarget(false);
        return engine::Handle<engine::Image>(i);
    };
    show->Player1FlagImage = badge("Player1FlagImage", {-220, 0}, {96, 60});
    show->Player1WeightClassImage = badge("Player1WeightClassImage", {0, 0}, {256, 64});
    show->Player1_WeightClassImage = badge("Player1_WeightClassImage", {220, 0}, {128, 32});

    // Class tabs across the top.
    GameObject* tabs = menu::ui("ClassTabs", canvas, {300, 360}, {1200, 110});
    // Four tabs stand 300 apart, at -450, -150, 150 and 450. At 280 wide they leave 20 between
    // neighbours, and the outer edges at 590 stay inside the strip's half width of 600.
    float x = -450;
    for (const modes::ChallengeLadder& l : modes::kChallengeLadders) {
        engine::Button* tab =
            menu::button(std::string(l.mode) + "Tab", tabs, l.label, {x, 0}, {280, 90});
        // Relies on menu::button putting the Image on the button's own object, not on a child.
        auto* image = tab->getComponent<engine::Image>();
        image->setColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
        // The images go in by the order of kChallengeLadders, so an index into ChallengeImages
        // means the same class as in that table.
        ladder->ChallengeImages.emplace_back(image);
        tab->onClick.addPersistentCall(click, "PressedBtnSound");
        tab->onClick.addPersistentCall(ladder, "ChangeGameMode", std::string(l.mode));
        x += 300;
    }

    // The seven stages, zig-zagging up from the first.
    GameObject* stages = menu::ui("Stages", canvas, {300, -90}, {900, 820});
    const engine::AnimatorController* pulse = menuController("StageButton");
    auto* starSprite = engine::Resources::Load<engine::Sprite>("MenuTextures/Star");
    for (int i = 0; i < modes::kChallengeStages; ++i) {
        // Even indices go left and odd ones right, each 110 higher than the last: i = 0 lies at
        // (-160, -330), i = 1 at (160, -220) and i = 6 at (-160, 330).
        const Vector2 pos{(i % 2 == 0 ? -160.0f : 160.0f),
                          -330.0f + 110.0f * static_cast<float>(i)};
        engine::Button* b = menu::button("Stage" + std::to_string(i + 1), stages,
                                         "第 " + std::to_string(i + 1) + " 关", pos, {300, 96});
        GameObject* go = b->gameObject();
        auto* animator = go->addComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(pulse);
        // Off at first, so a button rests until something enables its animator; otherwise the
        // stages would all run the shared controller from the start.
        animator->setEnabled(false);
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        // The index counts from 0 while the label counts from 1: "Stage1" passes 0 and "Stage7"
        // passes 6.
        b->onClick.addPersistentCall(ladder, "StartChallenge", i);
        ladder->Challenge_Btns_List.emplace_back(go);

        // A child of the button, so it moves with it, and switched off at first. The button ends
        // 150 from its centre and the star begins at 190 - 35 = 155, just outside it.
        GameObject* star = menu::ui("Star", go, {190, 0}, {70, 70}, false);
        auto* image = star->addComponent<engine::Image>();
        // Without the sprite the image stays and is still tinted gold, so a missing file costs the
        // shape, not the marker.
        if (starSprite) image->setSprite(starSprite);
        image->setColor(engine::Color(1.0f, 0.82f, 0.2f, 1));
        image->setRaycastTarget(false);
        // Filled in the same pass as the buttons, so Challenge_Btns_List[i] and Stars_List[i]
        // belong to the same stage.
        ladder->Stars_List.emplace_back(star);
    }

    engine::Button* reset =
        menu::button("ResetButton", canvas, "重新开始", {-860, -480}, {200, 80});
    GameObject* resetGO = reset->gameObject();
    resetGO->addComponent<engine::Animator>()->setRuntimeAnimatorController(
        menuController("PressButton"));
    auto* press = resetGO->addComponent<modes::PressButton>();
    auto* pickLoader = resetGO->addComponent<modes::LoadLevel>();
    reset->onClick.addPersistentCall(click, "PressedBtnSound");
    reset->onClick.addPersistentCall(press, "PressBtn");
    // Comes before the load call, so that the ladder is already reset when the fighter pick opens.
    reset->onClick.addPersistentCall(ladder, "Reset_Challenge");
    reset->onClick.addPersistentCall(pickLoader, "LoadLevelFunc",
                                     std::string(kCh_Fighter_Selection));

    // With true the button returns to the stored menu scene; the fighter pick passes false and
    // goes back to the scene it names.
    modes::LoadLevel* back = f::backButton(canvas, click, true, "MainMenu");
    // The tabs' loader is not in this list, since it is made afterwards with covers of its own.
    f::loaderCovers(canvas, {stageLoader, pickLoader, back});
    // Last, so that its own blocker and loading screen cover everything.
    ladder->LoadLevelGO = menu::levelLoader(canvas, false)->gameObject();
}

// Ties the scene's name and index to build() during static initialisation.
engine::SceneRegistration reg(kCh_Tree, kCh_TreeIndex, build);

}  // namespace

// Callable from outside, where build() itself cannot be seen.
void BuildCh_Tree() { build(); }

}  // namespace scenes
