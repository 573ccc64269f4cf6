/*
 * Builds the extra pieces a menu can add to its canvas: a settings window, a rating banner with
 * link and mail buttons, and two development aids. Each function creates its objects, attaches the
 * components that do the work and binds button clicks to them, so little happens until the player
 * clicks. What the settings window contains depends on the OptionsParts it is given. The
 * development aids return at once unless the engine's configuration has dev set, and then leave
 * nothing in the scene.
 */
#include "scenes/MenuExtras.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "fighters/CreateNewPlayer.h"
#include "fighters/Reset_Lodra.h"
#include "match/RoundTimer.h"
#include "modes/AI_Options.h"
#include "modes/ButtonSound.h"
#include "modes/DisableGameObject.h"
#include "modes/DownloadTextures.h"
#include "modes/E_Mail.h"
#include "modes/GUIText.h"
#include "modes/HUDFPS.h"
#include "modes/HideGameObject.h"
#include "modes/LoadLevel.h"
#include "modes/OpenUrl.h"
#include "modes/ShowGameObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UI.h"
#include "scenes/Launcher.h"
#include "scenes/MenuParts.h"

namespace scenes::extras {

namespace {

using engine::GameObject;
using engine::Vector2;

const engine::Color kPanel(0.08f, 0.09f, 0.12f, 0.96f);
// Black at 0.6 lets 40% of the picture behind show through: a white pixel of 1.0 ends up at 0.4.
const engine::Color kDim(0, 0, 0, 0.6f);

// Binds the sound first, ahead of whatever the caller adds to the returned button. A null click is
// allowed and gives a silent button.
engine::Button* clickButton(const std::string& name, GameObject* parent, const std::string& label,
                            Vector2 pos, Vector2 size, modes::ButtonSound* click) {
    engine::Button* b = menu::button(name, parent, label, pos, size);
    if (click) b->onClick.addPersistentCall(click, "PressedBtnSound");
    return b;
}

// The link addresses: the buttons' arguments.
constexpr const char* kRateAddress = "https://tarnwell.example/mma/rate";
constexpr const char* kSocialAddress = "https://tarnwell.example/mma/community";

}  // namespace

// The component and the open button sit on the root, outside the window, so they remain available
// while the window is closed. The optional parts are added after the common rows, and the
// component is returned for callers that need it.
modes::AI_Options* optionsPanel(GameObject* canvas, modes::ButtonSound* click, Vector2 buttonPos,
                                const OptionsParts& parts) {
    GameObject* root = menu::fullScreen("OptionsPanel", canvas);
    auto* options = root->addComponent<modes::AI_Options>();

    engine::Button* open = clickButton("OptionsButton", root, "设置", buttonPos, {200, 80}, click);
    open->onClick.addPersistentCall(options, "OpenUI");

    // Starts switched off. The page and the reset question both hang below it, so switching this
    // one object takes the whole window with it.
    GameObject* border = menu::fullScreen("UI_Border", root, false);
    border->addComponent<engine::Image>()->setColor(kDim);
    options->UI_Border = border;
    GameObject* page = menu::ui("Page", border, {0, 0}, {900, 820});
    page->addComponent<engine::Image>()->setColor(kPanel);
    menu::text("Title", page, "设置", {0, 340}, {400, 80}, 56);

    // Ties a settings row to AI_Options: method is the name its button calls, and text points at
    // the component's own field that receives the label, so the loop can fill four different
    // fields with the same code.
    struct Row {
        const char* name;
        const char* label;
        const char* method;
        engine::Handle<engine::Text>* text;
    };
    const Row rows[] = {
        {"Quality", "画质", "SetQuality", &options->QualityText},
        {"Shadow", "阴影", "ShadowBtn", &options->Shadow_Text},
        {"Music", "音乐", "MusicBtn", &options->Music_Text},
        {"Sound", "音效", "Sound_Btn", &options->Sound_Text},
    };
    // Each row moves down by 120, so the four sit at y = 220, 100, -20 and -140, above the close
    // button at -330.
    float y = 220;
    for (const Row& r : rows) {
        menu::text(std::string(r.name) + "Label", page, r.label, {-220, y}, {260, 70}, 44);
        // The label is created empty because it will display the setting's current value. The
        // lookup below goes straight through the child called "Label", so menu::button has to keep
        // that name.
        engine::Button* b =
            clickButton(std::string(r.name) + "Btn", page, "", {160, y}, {260, 90}, click);
        b->onClick.addPersistentCall(options, r.method);
        // The value is the button's own label.
        *r.text =
            b->gameObject()->transform()->find("Label")->gameObject()->getComponent<engine::Text>();
        y -= 120;
    }

    engine::Button* close = clickButton("CloseBtn", page, "关闭", {0, -330}, {300, 90}, click);
    close->onClick.addPersistentCall(options, "CloseUI");

    // Without a main light both light fields are left untouched and no second light is made.
    if (parts.mainLight) {
        options->Mainlight = parts.mainLight;
        // The same light without shadows, for the shadows-off setting.
        engine::Transform* parent = parts.mainLight->transform()->parent();
        // A light at the top of the scene has no parent, hence the null case. The copy starts off,
        // so the two lights do not brighten the scene together.
        GameObject* plain =
            menu::make("NoShadowLight", parent ? parent->gameObject() : nullptr, false);
        // Local values are enough because both lights share a parent: with the parent at height 5
        // and a local height of 1, each stands at 6, provided the parent is neither rotated nor
        // scaled.
        plain->transform()->setLocalPosition(parts.mainLight->transform()->localPosition());
        plain->transform()->setLocalRotation(parts.mainLight->transform()->localRotation());
        auto* light = plain->addComponent<engine::Light>();
        // Only type, intensity and colour are copied; another property that must match has to be
        // added here. If the object has no Light component, the copy keeps its defaults.
        if (auto* main = parts.mainLight->getComponent<engine::Light>()) {
            light->type = main->type;
            light->intensity = main->intensity;
            light->color = main->color;
        }
        light->shadows = engine::LightShadows::None;
        options->NO_ShadowLight = plain;
    }

    if (parts.roundTimer) {
        options->RoundTimer_S = parts.roundTimer;
        // The round fast-forward is a development aid.
        if (engine::Engine::current().config().dev) {
            // Fits beside the close button: that one covers x from -150 to 150, this one from 190
            // to 410, inside the page's edge at 450. The reset button mirrors it on the left.
            engine::Button* end =
                clickButton("EndRoundBtn", page, "结束回合", {300, -330}, {220, 90}, click);
            end->onClick.addPersistentCall(options, "EndRound");
        }
    }

    if (parts.progressReset) {
        engine::Button* reset =
            clickButton("ResetBtn", page, "清除进度", {-300, -330}, {220, 90}, click);
        // A sibling of the page and not its child, because the reset button hides the page while
        // showing this; as a child it would vanish too.
        GameObject* confirm = menu::ui("ResetConfirm", border, {0, 0}, {900, 520}, false);
        confirm->addComponent<engine::Image>()->setColor(kPanel);
        menu::text("Question", confirm, "清除所有进度？", {0, 140}, {800, 80}, 52);
        menu::text("Warning", confirm, "所有拳手、金币和设置都将被删除", {0, 50}, {820, 60}, 34);
        // One component does the swap in a single call, page off and question on. The "no" button
        // below carries the same component with the two lists exchanged.
        auto* swap = reset->gameObject()->addComponent<modes::ShowGameObject>();
        swap->HideGameObjectsGO = {page};
        swap->ShowGameObjectGO = {confirm};
        reset->onClick.addPersistentCall(swap, "Show");

        // Off until the player says yes: the reset runs when its object starts.
        GameObject* wipe = menu::make("ResetProgress", root, false);
        // Both components are added and linked while the object is off, so Create_Script is set
        // before the reset starts. The object hangs under the root, not the window, because an
        // object below a switched-off parent would not start, and "yes" closes the window first.
        auto* creator = wipe->addComponent<fighters::CreateNewPlayer>();
        wipe->addComponent<fighters::Reset_Lodra>()->Create_Script = creator;

        engine::Button* yes =
            clickButton("YesBtn", confirm, "确定", {-200, -140}, {300, 100}, click);
        auto* hide = yes->gameObject()->addComponent<modes::HideGameObject>();
        hide->GameObjectToHide = confirm;
        // The button carries its own loader, so the panel does not need one from the calling
        // scene.
        auto* restart = yes->gameObject()->addComponent<modes::LoadLevel>();
        yes->onClick.addPersistentCall(hide, "HideThisGO");
        yes->onClick.addPersistentCall(options, "CloseUI");
        // The wipe is switched on before the launcher is requested, since its object belongs to
        // the scene about to be replaced.
        yes->onClick.addPersistentCall(wipe, "SetActive", 1);
        yes->onClick.addPersistentCall(restart, "LoadLevel2", std::string(kLauncher));

        engine::Button* no = clickButton("NoBtn", confirm, "取消", {200, -140}, {300, 100}, click);
        auto* back = no->gameObject()->addComponent<modes::ShowGameObject>();
        back->HideGameObjectsGO = {confirm};
        back->ShowGameObjectGO = {page};
        no->onClick.addPersistentCall(back, "Show");
    }
    return options;
}

// Takes the gold label's object from the caller because the rewarded link needs it; the banner,
// link and mail buttons are otherwise self-contained.
void menuLinks(GameObject* canvas, modes::ButtonSound* click, GameObject* gold) {
    GameObject* banner = menu::ui("RateBanner", canvas, {0, -470}, {1100, 110});
    banner->addComponent<engine::Image>()->setColor(kPanel);
    menu::text("Text", banner, "喜欢这个游戏吗？给我们评分吧！", {-180, 0}, {700, 80}, 36);
    engine::Button* rate = clickButton("RateBtn", banner, "评分", {320, 0}, {200, 80}, click);
    auto* rateLink = rate->gameObject()->addComponent<modes::OpenUrl>();
    // Marks this link as the banner's and hands over the banner object; the social link below uses
    // the same component with the reward fields instead.
    rateLink->RateBannerBool = true;
    rateLink->RateBannerGO = banner;
    rate->onClick.addPersistentCall(rateLink, "OpenURL_Func", std::string(kRateAddress));
    engine::Button* closeBanner = clickButton("CloseBtn", banner, "×", {495, 0}, {80, 80}, click);
    // Sits on the banner itself and is given no target, unlike HideGameObject above, which needs
    // its object set.
    auto* disable = banner->addComponent<modes::DisableGameObject>();
    closeBanner->onClick.addPersistentCall(disable, "DisableGOFunc");

    engine::Button* social =
        clickButton("SocialBtn", canvas, "关注我们 +200金币", {-680, -340}, {440, 90}, click);
    auto* socialLink = social->gameObject()->addComponent<modes::OpenUrl>();
    // The 200 in the button's label is only text. No amount is passed here, so a change to the
    // reward has to be made in both places.
    socialLink->FB_GOlD_REWARD = true;
    socialLink->GoldGO = gold;
    social->onClick.addPersistentCall(socialLink, "OpenURL_Func", std::string(kSocialAddress));

    engine::Button* mail =
        clickButton("SupportBtn", canvas, "联系客服", {680, -340}, {300, 90}, click);
    auto* email = mail->gameObject()->addComponent<modes::E_Mail>();
    mail->onClick.addPersistentCall(email, "SendEmail");
}

void devFrameRate(GameObject* canvas) {
    if (!engine::Engine::current().config().dev) return;
    // Starts empty, with both components on the text's own object.
    engine::Text* text = menu::text("FPS", canvas, "", {820, 500}, {260, 50}, 30);
    text->gameObject()->addComponent<modes::GUIText>();
    text->gameObject()->addComponent<modes::HUDFPS>();
}

void devTextureDownload(GameObject* canvas) {
    if (!engine::Engine::current().config().dev) return;
    // getenv returns null for an unset variable, and a std::string must not be built from null, so
    // unset becomes an empty string.
    auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // A quad in front of the menu camera shows the download on a material, as a model would.
    GameObject* test = menu::make("Test");
    test->transform()->setLocalPosition({0, 1, -8});
    test->transform()->setLocalScale({0.5f, 0.5f, 0.01f});
    auto* renderer = test->addComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Unlit/Texture");
    material->setMainTexture(nullptr);
    renderer->setMaterial(material.get());

    // In the free space under the fighter store's button.
    GameObject* panel = menu::ui("DownloadTextures", canvas, {520, -110}, {420, 250});
    panel->addComponent<engine::Image>()->setColor(kPanel);
    menu::text("Title", panel, "贴图下载", {0, 100}, {400, 40}, 26);
    auto* image =
        menu::ui("TestImage", panel, {-110, -20}, {160, 160})->addComponent<engine::Image>();
    auto* aid = panel->addComponent<modes::DownloadTextures>();
    // Both addresses come from the environment, so a developer can change them without rebuilding.
    aid->MY_URL = env("MMA_TEST_IMAGE_URL");
    aid->ImageServerURL = env("MMA_TEST_IMAGE_SERVER");
    aid->TestImage = image;
    aid->Test = renderer;
    // setPicture takes two values, more than a binding carries: the buttons call it directly.
    engine::Handle<modes::DownloadTextures> target(aid);
    engine::Button* outside = menu::button("OutsideBtn", panel, "外部图片", {95, 15}, {190, 70});
    // The handle is captured by value because the local variables are gone by the time of a click.
    // It is tested first, so a click does nothing once the component no longer exists.
    outside->onClick.AddListener([target] {
        if (target) target->setPicture(kDevServerPicture, true);
    });
    engine::Button* inside = menu::button("InsideBtn", panel, "内部图片", {95, -70}, {190, 70});
    // Same pattern with the other source: the flag is false for the packaged sprite and true for
    // the server picture, so name and flag have to be changed together.
    inside->onClick.AddListener([target] {
        if (target) target->setPicture(kDevPackagedSprite, false);
    });
}

}  // namespace scenes::extras
