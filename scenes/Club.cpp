// The club screen: the stage, the screen object with the owned-fighter loading and
// Show_Club_Fighters, the read-out with the attributes as boosted by the fighter's permanent
// boosts, the fighter arrows, the boost button, the pool display, the empty-pool banner and
// the back button.
#include "scenes/Club.h"

#include <string>

#include "economy/EconomyUi.h"
#include "economy/GlobalPermanentBoost.h"
#include "economy/Show_Club_Fighters.h"
#include "economy/UI_Sequence.h"
#include "modes/ButtonSound.h"
#include "fighters/LoadCustomPlayers.h"
#include "platform/core/Scene.h"
#include "platform/render/Audio.h"
#include "platform/ui/UI.h"
#include "scenes/FaceOffParts.h"
#include "scenes/GymParts.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
namespace f = faceoff;

// The order matters. The stage, the click sound and the canvas come first because later helpers
// take them as arguments, and each screen field is filled as soon as its object exists.
void build() {
    f::Stage stage = f::stage();
    menu::menuMusic(true);
    modes::ButtonSound* click = menu::buttonSound();
    gym::devFunds();

    GameObject* screenObject = menu::make("ClubScreen");
    screenObject->addComponent<fighters::LoadCustomPlayers>();
    auto* screen = screenObject->addComponent<economy::Show_Club_Fighters>();
    screenObject->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    economy::ui::AddSoundPlayer(*screenObject, menu::menuSound("Success"));
    screen->Player1GO = stage.player1;
    screen->BeepSoundGO = gym::soundPlayer("BeepSound", f::sound("Beep"));

    GameObject* canvas = f::canvas();
    menu::text("Title", canvas, "俱乐部", {0, 480}, {600, 90}, 60);
    gym::Readout r = gym::readout(canvas);
    screen->Player1Name = r.name;
    screen->Player1SurName = r.surname;
    screen->Player1Country = r.country;
    screen->Player1Style = r.style;
    screen->Player1FlagImage = r.flag;
    screen->Player1WeightClassImage = r.weightClass;

    GameObject* attributes = menu::ui("Attributes", canvas, {560, 60}, {600, 560});
    attributes->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.45f));
    const char* rows[][2] = {{"Health", "生命"}, {"Power", "力量"}, {"Stamina", "耐力"},
                             {"Speed", "速度"},   {"Defence", "防御"}, {"TotalStrength", "总实力"}};
    // Six rows step down by 80 from 220, so their centres lie at 220, 140, 60, -20, -100 and -180.
    // All stay inside the 560-high panel, which reaches 280 either way from its centre.
    float y = 220;
    for (const auto& row : rows) {
        const std::string n = row[0];
        menu::text(n + "Label", attributes, row[1], {-150, y}, {160, 50}, 32);
        engine::Text* t = menu::text("Player1" + n, attributes, "0", {100, y}, {200, 50}, 34);
        // The row key picks the field, so a key changed in the table without its comparison here
        // still compiles but leaves that field unset.
        if (n == "Health") screen->Player1Health = t;
        if (n == "Power") screen->Player1Power = t;
        if (n == "Stamina") screen->Player1Stamina = t;
        if (n == "Speed") screen->Player1Speed = t;
        if (n == "Defence") screen->Player1Defence = t;
        if (n == "TotalStrength") screen->Player1TotalStrength = t;
        y -= 80;
    }

    engine::Button* left = menu::button("SwipeLeft", canvas, "<", {-240, -200}, {110, 90});
    // Methods are bound by name as strings, so renaming SwipeLeft in its class must be repeated
    // here. The click sound is registered ahead of the action.
    left->onClick.addPersistentCall(click, "PressedBtnSound");
    left->onClick.addPersistentCall(screen, "SwipeLeft");
    engine::Button* right = menu::button("SwipeRight", canvas, ">", {0, -200}, {110, 90});
    right->onClick.addPersistentCall(click, "PressedBtnSound");
    right->onClick.addPersistentCall(screen, "SwipeRight");

    GameObject* wallet = menu::ui("Pool", canvas, {560, 430}, {600, 80});
    menu::text("Label", wallet, "永久增益", {-120, 0}, {220, 60}, 30);
    // The counter component sits on the number's own text object, so the GlobalGoldGO set below is
    // that same object and not the surrounding Pool panel.
    auto* pool = menu::text("PermanentBoosts", wallet, "0", {90, 0}, {160, 60}, 30)
                     ->gameObject()
                     ->addComponent<economy::GlobalPermanentBoost>();
    screen->GlobalGoldGO = pool->gameObject();

    engine::Button* boost = menu::button("PermanentBoost", canvas, "永久增益 +1", {560, -330}, {340, 100});
    boost->onClick.addPersistentCall(click, "PressedBtnSound");
    boost->onClick.addPersistentCall(screen, "PermanentBoost");
    // The flash has the same centre and size as the Attributes panel, so moving or resizing one
    // means changing the other.
    screen->BoostSequenceGO = gym::flash("BoostFlash", canvas, {560, 60}, {600, 560})->gameObject();
    screen->BannerGO = gym::notice("EmptyPoolBanner", canvas, "没有永久增益", click);

    modes::LoadLevel* back = f::backButton(canvas, click, true, "MainMenu");
    f::loaderCovers(canvas, {back});
}

// The constructor runs during static initialisation, which registers the name and index with the
// builder without an explicit call from elsewhere.
engine::SceneRegistration reg(kClub, kClubIndex, build);

}  // namespace

// The builder above has internal linkage, so this wrapper is what other code can call.
void BuildClub() { build(); }

}  // namespace scenes
