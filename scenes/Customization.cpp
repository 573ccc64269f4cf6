// The creator scene. Object tree (what `mma --list-scene Customization` shows):
//   Main Camera, Directional Light
//   Player1          the preview body (a copy of "PrefabMeshes/Base"), facing the camera
//   TestDummy        FighterStats: the record the shell loads
//   ColorDummy       FighterStats: the hair panel's colour look-up
//   Creator          Create_CustomizeCharacter, PlayerInfoScript, Customize_Body,
//                    Custom_Clothes, Custom_Hairs_Beards
//   Save_Fighter     Save_Fighter
//   Canvas           PlayerLooks
//     MainPage       the identity panel: names, country picker, the looks button, the back
//                    button to the main menu, and the first-time highlight
//     LooksPage      (hidden) body, clothes and hair buttons, the weight and height scrollbars
//                    and the back button
//     Preview        the weight-class buttons (their images are the weight images) and the
//                    preview's labels
//     UIBlocker, LoadingScreen   the loader's (see LevelLoader)
//   LevelLoader      LoadLevel: the back button's way to "MainMenu"
//   BackgroundCanvas a canvas in camera space, behind the preview body
//     Background     the page background (MainImage_BG)
#include "scenes/Customization.h"

#include <memory>
#include <string>
#include <vector>

#include "fighters/Create_CustomizeCharacter.h"
#include "fighters/Custom_Clothes.h"
#include "fighters/Custom_Hairs_Beards.h"
#include "fighters/Customize_Body.h"
#include "fighters/FighterStats.h"
#include "fighters/PlayerInfoScript.h"
#include "fighters/PlayerLooks.h"
#include "fighters/Save_Fighter.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "modes/LoadLevel.h"
#include "scenes/MainMenu.h"
#include "scenes/MenuParts.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using fighters::TransformDeepChildExtension;

// The two page backgrounds: plain sprites made for each engine until the content carries
// authored ones.
struct CustomizationBackgrounds {
    // Members are initialised in declaration order, and the sprites below take raw pointers from
    // these textures. The textures must therefore stay declared first. Destruction runs in
    // reverse, so each sprite goes before the texture it points to.
    std::shared_ptr<engine::Texture> mainTexture =
        std::make_shared<engine::Texture>("Customize Main", 1920, 1080);
    std::shared_ptr<engine::Texture> looksTexture =
        std::make_shared<engine::Texture>("Customize Looks", 1920, 1080);
    std::shared_ptr<engine::Sprite> main =
        std::make_shared<engine::Sprite>("Customize Main", mainTexture.get());
    std::shared_ptr<engine::Sprite> looks =
        std::make_shared<engine::Sprite>("Customize Looks", looksTexture.get());
};

// Without a parent the object is created with a null parent transform, as the camera, the light
// and the two canvases are. The active flag is set before the caller adds components or children.
GameObject* make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->setActive(active);
    return go;
}

// The position is the offset from the anchors, which stay at their defaults here. Callers that
// need a stretched rectangle change the anchors afterwards, or use page instead.
GameObject* ui(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
               bool active = true) {
    GameObject* go = make(name, parent, active);
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return go;
}

// A container that spans its parent.
GameObject* page(const std::string& name, GameObject* parent, bool active = true) {
    // With the anchors on opposite corners, the size delta is added to the parent's size. Zero
    // therefore gives exactly the parent's rectangle, and it keeps following the parent when that
    // is resized.
    GameObject* go = make(name, parent, active);
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    return go;
}

// Labels are not raycast targets, so a click on a button's caption or on a field's text goes to
// the plate underneath instead of stopping at the letters.
engine::Text* label(const std::string& name, GameObject* parent, const std::string& content,
                    Vector2 pos, Vector2 size = {400, 50}) {
    auto* t = ui(name, parent, pos, size)->addComponent<engine::Text>();
    t->setText(content);
    t->setFontSize(32);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return t;
}

// Buttons: a dark plate with a light caption, readable on any page background.
const engine::Color kButtonPlate(0.12f, 0.16f, 0.26f, 0.92f);
// Light, unlike the button plate, because inputField puts dark typed text and a grey placeholder
// on it.
const engine::Color kFieldPlate(0.96f, 0.96f, 0.97f, 1);

// The plate Image is on the same object as the Button. The weight-class loop in BuildCustomization
// relies on this when it fetches the Image through the button's object to give it a sprite.
engine::Button* button(const std::string& name, GameObject* parent, const std::string& caption,
                       Vector2 pos, Vector2 size = {260, 90}) {
    GameObject* go = ui(name, parent, pos, size);
    go->addComponent<engine::Image>()->setColor(kButtonPlate);
    auto* b = go->addComponent<engine::Button>();
    if (!caption.empty()) {
        // The caption is stretched over the whole plate in place of label's default 400 by 50. On
        // a 90 by 90 arrow button the text box is thus 90 by 90 and does not stick out past the
        // plate.
        auto* rt = label("Text", go, caption, {0, 0})->rectTransform();
        rt->setAnchors({0, 0}, {1, 1});
        rt->setSizeDelta({0, 0});
    }
    return b;
}

// A single-line input field with its text and placeholder; no character limit, so that the
// panel's own check can refuse an over-long name.
engine::InputField* inputField(const std::string& name, GameObject* parent, Vector2 pos,
                               engine::Text*& placeholder) {
    // The placeholder is handed back through the reference parameter, since the caller needs it as
    // well as the field. Both texts are 400 by 70 on a 420 by 80 plate, which leaves a margin of
    // 10 at the sides and 5 above and below.
    GameObject* go = ui(name, parent, pos, {420, 80});
    go->addComponent<engine::Image>()->setColor(kFieldPlate);
    auto* field = go->addComponent<engine::InputField>();
    engine::Text* text = label("Text", go, "", {0, 0}, {400, 70});
    text->setColor(engine::Color(0.08f, 0.09f, 0.12f, 1));
    placeholder = label("Placeholder", go, "", {0, 0}, {400, 70});
    placeholder->setColor(engine::Color(0.45f, 0.47f, 0.52f, 1));
    field->setTextComponent(text);
    field->setPlaceholder(placeholder);
    return field;
}

// A horizontal scrollbar with its handle, at `value`.
engine::Scrollbar* scrollbar(const std::string& name, GameObject* parent, Vector2 pos,
                             float value) {
    GameObject* go = ui(name, parent, pos, {600, 44});
    go->addComponent<engine::Image>()->setColor(kButtonPlate);
    auto* bar = go->addComponent<engine::Scrollbar>();
    // The handle is a child of the bar, and its image is no raycast target, so presses on the knob
    // land on the bar's own image.
    GameObject* handle = page("Handle", go);
    auto* knob = handle->addComponent<engine::Image>();
    knob->setColor(engine::Color(0.98f, 0.78f, 0.25f, 1));
    knob->setRaycastTarget(false);
    bar->setHandleRect(handle->getComponent<engine::RectTransform>());
    // The size is a fraction of the track, so 0.2 of the 600-wide bar gives a handle 120 wide.
    bar->setSize(0.2f);
    // Sets the starting position without raising onValueChanged, so building the bar does not
    // count as a change made by the player.
    bar->SetValueWithoutNotify(value);
    return bar;
}

}  // namespace

// Works in three passes: create the objects and components, fill in the component fields, then
// bind the events. The later passes use pointers gathered in the first, so a new widget has to be
// created before the field and binding sections.
void scenes::BuildCustomization() {
    engine::Engine& engine = engine::Engine::current();
    // The engine's service owns the textures and sprites. The background image and PlayerLooks get
    // only raw pointers to them, so the sprites must outlive this function, which locals would
    // not.
    auto& backgrounds = engine.service<CustomizationBackgrounds>();

    // --- camera and light ----------------------------------------------------------------
    GameObject* cameraGO = make("Main Camera");
    cameraGO->setTag("MainCamera");
    cameraGO->transform()->setPosition({0, 14, -48});
    cameraGO->addComponent<engine::Camera>();
    GameObject* lightGO = make("Directional Light");
    lightGO->transform()->setEulerAngles({50, -30, 0});
    lightGO->addComponent<engine::Light>()->type = engine::LightType::Directional;

    // --- the preview body and the dummies -------------------------------------------------
    GameObject* body = nullptr;
    if (auto* visual = engine::Resources::Load<GameObject>("PrefabMeshes/Base")) {
        body = engine.instantiate(*visual, nullptr);
        body->setName("Player1");
        // Half a turn about the vertical axis, because the camera stands on the negative z side,
        // at z = -48. Moving the camera to the other side would show the body's back.
        body->transform()->setEulerAngles({0, 180, 0});
    } else {
        engine::Log::Error("Customization: \"PrefabMeshes/Base\" is missing; no preview body");
    }
    // Returns null when there is no body, no descendant of that name, or no skinned renderer on
    // it. The lambda captures body by reference and reads it when called, so calls belong after
    // the instantiation above.
    auto renderer = [&](const char* name) -> engine::SkinnedMeshRenderer* {
        engine::Transform* t =
            body ? TransformDeepChildExtension::FindDeepChild(body->transform(), name) : nullptr;
        return t ? t->gameObject()->getComponent<engine::SkinnedMeshRenderer>() : nullptr;
    };
    // Looked up once and shared: the body panel and the clothes panel both get these two
    // renderers, so they work on the same preview. Either pointer may be null, and the scene is
    // still built.
    engine::SkinnedMeshRenderer* bodyMesh = renderer("Mesh");
    engine::SkinnedMeshRenderer* shortsMesh = renderer("Shorts");

    GameObject* testDummy = make("TestDummy");
    testDummy->addComponent<fighters::FighterStats>();
    GameObject* colorDummy = make("ColorDummy");
    colorDummy->addComponent<fighters::FighterStats>();

    // --- the creator object ---------------------------------------------------------------
    GameObject* creator = make("Creator");
    auto* shell = creator->addComponent<fighters::Create_CustomizeCharacter>();
    auto* info = creator->addComponent<fighters::PlayerInfoScript>();
    auto* bodyPanel = creator->addComponent<fighters::Customize_Body>();
    auto* clothes = creator->addComponent<fighters::Custom_Clothes>();
    auto* hair = creator->addComponent<fighters::Custom_Hairs_Beards>();
    // No pointer is kept, as this function sets no field on the component and binds no event to
    // it.
    make("Save_Fighter")->addComponent<fighters::Save_Fighter>();

    // --- canvas ---------------------------------------------------------------------------
    GameObject* canvasGO = make("Canvas");
    canvasGO->addComponent<engine::RectTransform>();
    auto* canvas = canvasGO->addComponent<engine::Canvas>();
    canvas->setReferenceResolution({1920, 1080}, 0.5f);
    auto* looks = canvasGO->addComponent<fighters::PlayerLooks>();

    // The page background on a canvas of its own in camera space: the preview body stands
    // in front of it, the panels over both.
    GameObject* backdropGO = make("BackgroundCanvas");
    backdropGO->addComponent<engine::RectTransform>();
    auto* backdrop = backdropGO->addComponent<engine::Canvas>();
    // The same reference resolution and factor as the main canvas, so that the background and the
    // panels scale alike. Change both together.
    backdrop->setReferenceResolution({1920, 1080}, 0.5f);
    backdrop->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    backdrop->setSortingOrder(-1);
    GameObject* backgroundGO = page("Background", backdropGO);
    auto* background = backgroundGO->addComponent<engine::Image>();
    // Starts with the main sprite to match the pages, as MainPage is created active and LooksPage
    // hidden. PlayerLooks later receives this image along with both sprites.
    background->setSprite(backgrounds.main.get());
    // The image fills its whole canvas, so as a raycast target it could take clicks meant for
    // something else.
    background->setRaycastTarget(false);

    // Main page: the identity panel.
    GameObject* mainPage = page("MainPage", canvasGO);
    engine::Text* playerName = label("PlayerNameText", mainPage, "", {-620, 420}, {600, 60});
    // Both are filled by the inputField calls below through their reference parameter, and are
    // passed on to PlayerInfoScript further down.
    engine::Text* namePlaceholder = nullptr;
    engine::Text* surnamePlaceholder = nullptr;
    engine::InputField* nameField = inputField("NameField", mainPage, {-620, 310}, namePlaceholder);
    engine::InputField* surnameField =
        inputField("SurnameField", mainPage, {-620, 200}, surnamePlaceholder);
    engine::Text* countryText = label("CountryText", mainPage, "", {-620, 110});
    // The arrows stand 200 either side of the column's centre at x = -620. The flag between them
    // reaches 80 each way and the arrows 45, which leaves a gap of 75 on both sides.
    engine::Button* countryLeft = button("CountryLeft", mainPage, "<", {-820, 10}, {90, 90});
    GameObject* flagGO = ui("CountryFlag", mainPage, {-620, 10}, {160, 106});
    auto* flag = flagGO->addComponent<engine::Image>();
    flag->setRaycastTarget(false);
    engine::Button* countryRight = button("CountryRight", mainPage, ">", {-420, 10}, {90, 90});
    engine::Text* countryBorder = label("CountryName", mainPage, "", {-620, -80});
    engine::Button* looksButton = button("LooksButton", mainPage, "外观", {-620, -260}, {320, 100});
    // Back to the main menu through the scene loader.
    engine::Button* menuBack = button("MenuBackButton", mainPage, "返回", {-620, -400}, {320, 100});
    // Sized to frame both name fields: it spans y from 140 to 370, while the fields cover 160 to
    // 350, and it is 30 wider than them on each side. Moving a field means adjusting this
    // rectangle too.
    GameObject* highlight = ui("ActivateBorder", mainPage, {-620, 255}, {480, 230}, false);
    auto* highlightImage = highlight->addComponent<engine::Image>();
    highlightImage->setColor(engine::Color(1, 0.85f, 0.2f, 0.5f));
    // The border is created after the fields it covers, so it must let clicks through or the names
    // could not be edited while it is shown.
    highlightImage->setRaycastTarget(false);

    // Looks page: body, clothes and hair.
    GameObject* looksPage = page("LooksPage", canvasGO, false);
    // Two columns 300 apart, so the 260-wide buttons leave a gap of 40. Their midpoint is (-780 -
    // 480) / 2 = -630, the x at which the scrollbars and their labels below are centred.
    const float left = -780, right = -480;
    engine::Button* skin = button("SkinButton", looksPage, "皮肤", {left, 420});
    engine::Button* normal = button("NormalMapButton", looksPage, "肌理", {right, 420});
    engine::Button* tattoo = button("TattooButton", looksPage, "纹身", {left, 310});
    engine::Button* gloves = button("GlovesButton", looksPage, "拳套", {right, 310});
    engine::Button* shorts = button("ShortsButton", looksPage, "短裤", {left, 200});
    engine::Button* hairButton = button("HairButton", looksPage, "发型", {right, 200});
    engine::Button* beard = button("BeardButton", looksPage, "胡须", {left, 90});
    engine::Button* hairColor = button("HairColorButton", looksPage, "发色", {right, 90});
    engine::Button* beardColor = button("BeardColorButton", looksPage, "胡须颜色", {left, -20});
    engine::Button* back = button("BackButton", looksPage, "返回", {right, -20});
    label("WeightLabel", looksPage, "体重", {-630, -130});
    // Both bars start at the midpoint. The value is set here and is not read from a fighter's
    // record.
    engine::Scrollbar* weight = scrollbar("WeightSlider", looksPage, {-630, -190}, 0.5f);
    label("HeightLabel", looksPage, "身高", {-630, -270});
    engine::Scrollbar* height = scrollbar("HeightSlider", looksPage, {-630, -330}, 0.5f);

    // Preview: the weight-class buttons and the labels.
    GameObject* preview = page("Preview", canvasGO);
    // The four arrays are parallel and read with one index, so a reordering must be made in all of
    // them. For i = 1 the loop builds MiddleWeightButton at y = 330 - 120 = 210, loads
    // "Weights/Middleweight" and binds ShowMiddleWeight.
    const char* classes[3] = {"Lightweight", "Middleweight", "Heavyweight"};
    const char* classButtons[3] = {"LightWeightButton", "MiddleWeightButton", "HeavyWeightButton"};
    const char* classMethods[3] = {"ShowLightWeight", "ShowMiddleWeight", "ShowHeavyWeight"};
    const char* classLabels[3] = {"轻量级", "中量级", "重量级"};
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = button(classButtons[i], preview, classLabels[i],
                                   {680, 330 - 120.0f * i}, {320, 90});
        auto* image = b->gameObject()->getComponent<engine::Image>();
        // The sprite goes on the button's own plate image, and the plate colour set by button
        // stays in force.
        image->setSprite(
            engine::Resources::Load<engine::Sprite>(std::string("Weights/") + classes[i]));
        // Entries are appended in loop order, so the list index follows the class order: 0 is
        // light, 1 middle and 2 heavy.
        shell->WeightImageList.emplace_back(image);
        b->onClick.addPersistentCall(shell, classMethods[i]);
    }
    engine::Text* p1Name = label("Player1Name", preview, "", {680, -80}, {560, 60});
    engine::Text* p1Country = label("Player1Country", preview, "", {680, -150});
    engine::Text* p1Style = label("Player1Style", preview, "", {680, -220});
    // The loader's blocker and loading screen come last, over the pages.
    modes::LoadLevel* loader = scenes::menu::levelLoader(canvasGO, false);

    // --- editor-set values ----------------------------------------------------------------
    shell->TestDummyGO = testDummy;
    shell->Player1Country = p1Country;
    shell->Player1Style = p1Style;
    shell->Player1Name = p1Name;
    // Null when the base prefab could not be loaded. The body panel and the hair panel below
    // receive the same pointer.
    shell->Player1GO = body;

    info->PlayerNameText = playerName;
    info->Country_Text = countryText;
    info->PlaceHolderName = namePlaceholder;
    info->PlcaeHolderSurname = surnamePlaceholder;
    info->_PlayerName = nameField;
    info->_PlayerSurName = surnameField;
    info->ActivateBorderGO = highlight;
    info->Country_Text_Border = countryBorder;
    info->Country_Image_Border = flag;

    bodyPanel->PlayerMesh = bodyMesh;
    bodyPanel->Shorts_Mesh = shortsMesh;
    // The panel is given the scrollbars' objects, not the Scrollbar components. The bars' values
    // reach it separately, through the dynamic calls bound below.
    bodyPanel->BodySlider = weight->gameObject();
    bodyPanel->Body_Height_Slider = height->gameObject();
    bodyPanel->Player1GO = body;

    clothes->PlayerMesh = bodyMesh;
    clothes->ShortsMesh = shortsMesh;

    hair->PlayerGO = body;
    hair->DummyGO = colorDummy;

    looks->Main_Customize_Sprite = backgrounds.main.get();
    looks->Looks_Sprite = backgrounds.looks.get();
    looks->MainImage_BG = background;
    // Preview is in neither list, so these lists leave the weight-class buttons and the fighter's
    // labels alone when the pages change. A new page that must disappear with MainPage has to be
    // added here.
    looks->Hide_ByStart = {Handle<GameObject>(mainPage)};
    looks->Show_ByStart = {Handle<GameObject>(looksPage)};

    // --- bindings -------------------------------------------------------------------------
    nameField->onValueChanged.addPersistentCall(info, "PlayerNameFunc");
    nameField->onEndEdit.addPersistentCall(info, "SavePlayerName");
    surnameField->onValueChanged.addPersistentCall(info, "PlayerSurNameFunc");
    surnameField->onEndEdit.addPersistentCall(info, "SavePlayerSurname");
    countryLeft->onClick.addPersistentCall(info, "Country_Left_Swipe");
    countryRight->onClick.addPersistentCall(info, "Country_Right_Swipe");
    looksButton->onClick.addPersistentCall(looks, "Start_Looks");
    // The scene name travels with the binding as its fixed argument, so it has to match the name
    // under which the main menu is registered. Using the shared constant keeps the two the same.
    menuBack->onClick.addPersistentCall(loader, "LoadLevelFunc", std::string(scenes::kMainMenu));

    skin->onClick.addPersistentCall(bodyPanel, "SwitchSkin");
    normal->onClick.addPersistentCall(bodyPanel, "Switch_Body_Normal");
    tattoo->onClick.addPersistentCall(bodyPanel, "Change_Tattoos");
    // Dynamic calls pass on the value carried by the event, here the bar's new position. A
    // persistent call would send a fixed argument instead, and the panel would not learn where the
    // handle stands.
    weight->onValueChanged.addDynamicCall(bodyPanel, "Body_Weight_New");
    height->onValueChanged.addDynamicCall(bodyPanel, "Body_Height_Changing");
    gloves->onClick.addPersistentCall(clothes, "Gloves_Change");
    shorts->onClick.addPersistentCall(clothes, "Shorts_Change");
    hairButton->onClick.addPersistentCall(hair, "ChangeHairs");
    beard->onClick.addPersistentCall(hair, "ChangeBeard");
    hairColor->onClick.addPersistentCall(hair, "Change_Hair_Color");
    beardColor->onClick.addPersistentCall(hair, "Change_Beard_Color");
    // Back only changes the background; the pages are switched by the button's own calls.
    back->onClick.addPersistentCall(looks, "Back_MainScene");
    // The integer argument stands for the flag: 1 shows the main page and 0 hides the looks page.
    // Both calls are needed, or the two pages would be visible together or not at all.
    back->onClick.addPersistentCall(mainPage, "SetActive", 1);
    back->onClick.addPersistentCall(looksPage, "SetActive", 0);
}

namespace {
// Registers the public function directly, with no local builder in between. The object's
// constructor does the work during static initialisation, so it has to stay at namespace scope
// even though nothing refers to its name.
const engine::SceneRegistration registration(scenes::kCustomization, scenes::kCustomizationIndex,
                                             scenes::BuildCustomization);
}  // namespace
