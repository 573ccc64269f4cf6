// The attribute-upgrade and training screen: the preview stage, the screen object with the
// owned-fighter loading, Abillity_Script and TrainingPoints, the read-out with the five
// attributes, their bars and upgrade buttons (Send_Training), the class tabs and fighter
// arrows, the ability-point and ticket displays, the two maximum notices, the training panel
// with its animations, gains, collect and watch buttons, and the back button.
#include "scenes/Training.h"

#include <string>

#include "economy/Abillity_Script.h"
#include "economy/AdManager.h"
#include "economy/EconomyUi.h"
#include "economy/GlobalAbillityPoints.h"
#include "economy/GlobalTrainingTickets.h"
#include "economy/Send_Training.h"
#include "economy/TrainingPoints.h"
#include "economy/UI_Sequence.h"
#include "economy/UI_Training_Sequence.h"
#include "fighters/LoadCustomPlayers.h"
#include "modes/ButtonSound.h"
#include "platform/core/Scene.h"
#include "platform/render/Audio.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "scenes/FaceOffParts.h"
#include "scenes/GymParts.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace f = faceoff;

// One training animation under the training panel.
economy::UI_Training_Sequence* animation(const std::string& name, GameObject* parent, Vector2 pos,
                                         Vector2 size, economy::TrainingPoints* training) {
    // Starts inactive, so a sequence does not run until its object is switched on. The caller adds
    // the flags that tell the three animations apart; folder, sound and the link back to the
    // training are the same for all of them.
    GameObject* go = menu::ui(name, parent, pos, size, false);
    // The picture lies over the training panel and must not catch the clicks meant for what is
    // beneath it.
    go->addComponent<engine::Image>()->setRaycastTarget(false);
    // Without this the audio source would start by itself when the object is switched on.
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* seq = go->addComponent<economy::UI_Training_Sequence>();
    seq->SequenceFolder = "TrainingFrames";
    seq->Used_Sprite_Bool = true;
    seq->LightningBoltSound = f::sound("Beep");
    seq->TrainingP_Script = training;
    return seq;
}

// Two scripts on one object share the screen: Abillity_Script handles the attributes and
// TrainingPoints the automatic training. Both are created first and then given their widgets as
// these are made, so a widget that is added later has to be assigned to its field here as well.
void build() {
    f::Stage stage = f::stage();
    menu::menuMusic(true);
    modes::ButtonSound* click = menu::buttonSound();
    gym::devFunds();

    GameObject* screenObject = menu::make("TrainingScreen");
    screenObject->addComponent<fighters::LoadCustomPlayers>();
    auto* screen = screenObject->addComponent<economy::Abillity_Script>();
    auto* training = screenObject->addComponent<economy::TrainingPoints>();
    // The audio source is on the same object as the scripts and stays silent until something plays
    // it.
    screenObject->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    economy::ui::AddSoundPlayer(*screenObject, menu::menuSound("Success"));
    screen->Player1GO = stage.player1;
    screen->BeepSoundGO = gym::soundPlayer("BeepSound", f::sound("Beep"));
    screen->Add_AbillitySound_GO = gym::soundPlayer("AddAbillitySound", menu::menuSound("Success"));
    training->Collect_Sound = f::sound("Unlock");
    training->AddPointsSound = menu::menuSound("Success");
    training->EndSoundOfTrainingGO = gym::soundPlayer("EndOfTrainingSound", f::sound("BoostReady"));

    GameObject* canvas = f::canvas();
    menu::text("Title", canvas, "训练", {0, 480}, {600, 90}, 60);
    gym::Readout r = gym::readout(canvas);
    screen->Player1Name = r.name;
    screen->Player1SurName = r.surname;
    screen->Player1Country = r.country;
    screen->Player1Style = r.style;
    screen->Player1FlagImage = r.flag;
    screen->Player1WeightClassImage = r.weightClass;

    // The five attributes: label, value, bar and the upgrade button.
    struct Row {
        // Serves as prefix for the object names and as the key of the comparisons further down.
        // Changing it without changing those leaves the value and bar fields of the screen unset.
        const char* object;
        const char* label;
        const char* attribute;  // Send_Training's name
    };
    const Row rows[] = {{"Health", "生命", "Health"},
                        {"Power", "力量", "Power"},
                        {"Stamina", "耐力", "Stamina"},
                        {"Speed", "速度", "Speed"},
                        {"Defence", "防御", "Defence"}};
    GameObject* attributes = menu::ui("Attributes", canvas, {560, 60}, {760, 560});
    attributes->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.45f));
    float y = 220;
    for (const Row& row : rows) {
        const std::string n = row.object;
        menu::text(n + "Label", attributes, row.label, {-300, y}, {120, 50}, 32);
        engine::Text* value =
            menu::text("Player1" + n, attributes, "0.0", {-170, y}, {140, 50}, 32);
        GameObject* barBack = menu::ui(n + "BarBack", attributes, {80, y}, {360, 26});
        barBack->addComponent<engine::Image>()->setColor(engine::Color(0.2f, 0.2f, 0.2f, 1));
        // Held at the track's left end, so the width fills from the left.
        GameObject* barGO = menu::ui(n + "Bar", attributes, {80, y}, {360, 26});
        // The track is 360 wide and centred at x = 80, so its left end is at 80 - 180 = -100. With
        // the pivot moved to the left edge, the bar has to be placed at that point instead of at
        // the centre.
        if (auto* rect = barGO->getComponent<engine::RectTransform>()) {
            rect->setPivot({0, 0.5f});
            rect->setAnchoredPosition({-100, y});
        }
        auto* bar = barGO->addComponent<engine::Image>();
        bar->setColor(engine::Color(0.9f, 0.6f, 0.15f, 1));
        bar->setRaycastTarget(false);
        engine::Button* plus = menu::button(n + "Upgrade", attributes, "+", {320, y}, {80, 70});
        // The component sits on the button itself, one for each attribute, so the shared method
        // Add_training_P knows from To_Add_Attribut which attribute was pressed.
        auto* send = plus->gameObject()->addComponent<economy::Send_Training>();
        send->trainingScript = screen;
        send->To_Add_Attribut = row.attribute;
        plus->onClick.addPersistentCall(click, "PressedBtnSound");
        plus->onClick.addPersistentCall(send, "Add_training_P");
        // The comma joins both assignments into one statement, so the condition covers the value
        // text as well as the bar. Splitting them needs braces, or the bar would be set for every
        // row.
        if (n == "Health") screen->Player1Health = value, screen->HealthBar_Image = bar;
        if (n == "Power") screen->Player1Power = value, screen->PowerBar_Image = bar;
        if (n == "Stamina") screen->Player1Stamina = value, screen->StaminaBar_Image = bar;
        if (n == "Speed") screen->Player1Speed = value, screen->SpeedBar_Image = bar;
        if (n == "Defence") screen->Player1Defence = value, screen->Defence_Image = bar;
        // The rows are at 220, 130, 40, -50 and -140. The loop leaves y at -230, where the total
        // strength below goes, still inside the panel's half height of 280; another attribute
        // would push the total to -320, outside it.
        y -= 90;
    }
    menu::text("TotalLabel", attributes, "总实力", {-300, y}, {140, 50}, 32);
    screen->Player1TotalStrength =
        menu::text("Player1TotalStrength", attributes, "0", {-150, y}, {180, 50}, 36);

    // The class tabs and the fighter arrows.
    gym::classTabsAndArrows(canvas, click, screen, screen->Weight_Clasees_image, -200);

    // Balances.
    GameObject* wallet = menu::ui("Balances", canvas, {560, 430}, {760, 80});
    menu::text("PointsLabel", wallet, "能力点", {-280, 0}, {160, 60}, 30);
    // The chain ends in the display component, so points is not the text. The object is fetched
    // from it again below for the scripts that refer to the display.
    auto* points = menu::text("AbillityPoints", wallet, "0", {-140, 0}, {140, 60}, 30)
                       ->gameObject()
                       ->addComponent<economy::GlobalAbillityPoints>();
    menu::text("TicketsLabel", wallet, "训练券", {60, 0}, {160, 60}, 30);
    auto* tickets = menu::text("TrainingTickets", wallet, "0", {200, 0}, {140, 60}, 30)
                        ->gameObject()
                        ->addComponent<economy::GlobalTrainingTickets>();
    screen->Global_AbillityPointsGO = points->gameObject();
    training->GlobalTraining_Tickets_GO = tickets->gameObject();

    // The training: start button, panel and effects.
    engine::Button* start =
        menu::button("StartTraining", canvas, "开始训练", {560, -330}, {340, 100});
    start->onClick.addPersistentCall(click, "PressedBtnSound");
    // The button just calls StartTraining. The panel below is made inactive and handed to the
    // training script through Training_Border_GO.
    start->onClick.addPersistentCall(training, "StartTraining");

    GameObject* border = menu::ui("TrainingBorder", canvas, {0, 0}, {1100, 760}, false);
    border->addComponent<engine::Image>()->setColor(engine::Color(0.05f, 0.05f, 0.1f, 0.97f));
    menu::text("Title", border, "自动训练", {0, 320}, {600, 70}, 48);
    engine::Text* progress = menu::text("TrainingInProgress", border, "", {0, 240}, {600, 60}, 36);
    auto* animA = animation("TrainingAnimA", canvas, {-200, 90}, {240, 240}, training);
    auto* animB = animation("TrainingAnimB", canvas, {200, 90}, {240, 240}, training);
    auto* glow = animation("TrainingGlow", canvas, {0, 90}, {160, 160}, training);
    // On the canvas, above the panel: they start before the panel is switched on.
    // The left animation paces the training: five plays, each reported; the right one plays
    // along with it (chained) and rests on its last frame.
    animA->LoopBool = true;
    // The chained assignment sets the five attribute flags of the left animation alone. The right
    // one and the glow keep their defaults, so they do not take over its reporting role.
    animA->PowerBool = animA->HealthBool = animA->StaminaBool = animA->SpeedBool =
        animA->DefenceBool = true;
    // The right animation is reached through the left one's SeqX, which takes the object and not
    // the component.
    animA->SeqX = animB->gameObject();
    animB->Do_Not_Disable_It = true;
    // The two figures and the glow go into separate lists, so the training script can tell them
    // apart. It gets objects, which are inactive until they are switched on.
    training->ALL_Seq = {animA->gameObject(), animB->gameObject()};
    training->Sequences = {glow->gameObject()};
    training->TrainingInProgress_Text = progress;
    // The first name is the key compared below and the prefix of the object names, the second the
    // label shown. The order is that of the columns and differs from the attribute rows, which
    // does no harm because fields are matched by name, not by position.
    const char* gains[][2] = {{"Power", "力量"},
                              {"Health", "生命"},
                              {"Stamina", "耐力"},
                              {"Speed", "速度"},
                              {"Defence", "防御"}};
    // The five columns are centred at -400, -200, 0, 200 and 400, symmetric within the panel's
    // width of 1100.
    float x = -400;
    for (const auto& g : gains) {
        const std::string n = g[0];
        menu::text(n + "GainLabel", border, g[1], {x, -90}, {160, 50}, 30);
        engine::Text* t = menu::text(n + "Gain", border, "", {x, -150}, {160, 60}, 40);
        if (n == "Power") training->PowerText = t;
        if (n == "Health") training->HealthText = t;
        if (n == "Stamina") training->StaminaText = t;
        if (n == "Speed") training->SpeedText = t;
        if (n == "Defence") training->DefenceText = t;
        x += 200;
    }
    engine::Button* collect =
        menu::button("CollectButton", border, "领取", {-200, -290}, {300, 100});
    collect->onClick.addPersistentCall(click, "PressedBtnSound");
    collect->onClick.addPersistentCall(training, "EndTraining");
    // Off by itself, not just through the inactive panel: otherwise the button would appear as
    // soon as the panel opens, before there is a result to collect. The same holds for the repeat
    // button, and the training script gets both objects to switch them.
    collect->gameObject()->setActive(false);
    engine::Button* watch =
        menu::button("WatchButton", border, "再练一次", {200, -290}, {300, 100});
    watch->onClick.addPersistentCall(click, "PressedBtnSound");
    watch->onClick.addPersistentCall(training, "RedoTraining");
    watch->gameObject()->setActive(false);
    training->Training_Border_GO = border;
    training->CollectButtonGO = collect->gameObject();
    training->Watch_Btn = watch->gameObject();

    // The training's adverts: a video for a ticket, and the repeat video behind "再练一次".
    GameObject* adverts = menu::make("AdManager");
    auto* adManager = adverts->addComponent<economy::AdManager>();
    // Both fields take the same object, since the two scripts sit on it side by side.
    adManager->Training_P_Script = screenObject;
    adManager->trainingScript = screenObject;
    adManager->globalticketsScript = tickets->gameObject();
    // The link goes both ways: the advert manager knows the training's object, and the training
    // knows the advert manager's. That is why this is set after both exist.
    training->AdMAnagerGO = adverts;
    engine::Button* ticketVideo =
        menu::button("VideoTicketButton", canvas, "看视频得训练券", {560, -440}, {340, 80});
    ticketVideo->onClick.addPersistentCall(click, "PressedBtnSound");
    ticketVideo->onClick.addPersistentCall(adManager, "Show_Tickets_Training");
    // Has the same place and size as the attribute panel, so the flash covers exactly the figures.
    // Keep the two in step when the panel is moved or resized.
    training->EndSeqOfTrainingGO =
        gym::flash("CollectFlash", canvas, {560, 60}, {760, 560})->gameObject();

    // The two maximum notices belong to the attribute script, while the one for missing tickets
    // belongs to the training script. Each is an object of its own, so they are shown
    // independently of one another.
    screen->MAX_AbillityPointsBorderGO =
        gym::notice("MaxAttributeBorder", canvas, "该属性已达上限", click);
    screen->Max_PermanentBorderGO = gym::notice("MaxAllBorder", canvas, "所有属性已达上限", click);
    training->No_Tickets = gym::notice("NoTickets", canvas, "没有训练券", click);

    // Made last but one, as the covers need the loader it returns.
    modes::LoadLevel* back = f::backButton(canvas, click, true, "MainMenu");
    f::loaderCovers(canvas, {back});
}

// Registers build() under the training scene's name and index during static initialization.
engine::SceneRegistration reg(kTraining, kTrainingIndex, build);

}  // namespace

void BuildTraining() { build(); }

}  // namespace scenes
