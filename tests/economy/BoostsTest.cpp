// Boosts: the shared formulas with worked numbers, the one-fight boost panel through its
// button, the club screen's permanent boosts, and a fighter's boosts from both screens into
// the fight set-up's read.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/Boosts.h"
#include "economy/EconomyUi.h"
#include "economy/FighterBoosts.h"
#include "economy/GlobalPermanentBoost.h"
#include "economy/Show_Club_Fighters.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/LoadCustomPlayers.h"
#include "modes/SelectionScene.h"
#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/device/Screen.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace economy;
using testing_support::calls;
namespace Settings = engine::StoredSettings;

namespace {

// Stands in for the screens' flash effect, which restarts by name.
class EffectProbe : public Behaviour {
  public:
    // Logs the object's name with the method's name, so a test can tell which object's effect was
    // restarted and how often.
    void BlizzardFunc() { calls().push_back(objectName() + ".BlizzardFunc"); }
    static void Reflect(ClassBuilder<EffectProbe>& c) {
        // The effect is started by its name as a string, so the method has to be registered under
        // exactly this name.
        c.method("BlizzardFunc", &EffectProbe::BlizzardFunc);
    }
};

// The name matters: text() and the button clicks address their targets by paths that begin with
// "Canvas/".
GameObject* makeCanvas() {
    auto* go = GameObject::Create("Canvas");
    go->addComponent<RectTransform>();
    go->addComponent<Canvas>();
    return go;
}

// The path must lead to an existing object with a Text component, since neither lookup is checked
// for null.
std::string text(const std::string& path) {
    return GameObject::Find(path)->getComponent<Text>()->text();
}

// An empty optional means the fighter has no tag, which the tests keep apart from a tag holding 0.
std::optional<int> tagOf(const std::string& name) { return HeldFightBoosts(name); }

// Counts matches over the engine's log of played sounds. The source is the playing object's path,
// such as "Canvas/Boosts" for the panel or "Club" for the club screen.
int soundsOf(const std::string& clip, const std::string& source) {
    int n = 0;
    for (const PlayedSound& s : AudioSystem::playedSounds())
        if (s.clip == clip && s.source == source) ++n;
    return n;
}

}  // namespace

// --- the formulas ----------------------------------------------------------------------------

TEST(BoostFormulas, FightAttributesWithOneFightAndPermanentBoosts) {
    struct Case {
        float x;
        int boosts, permanent;
        float fight;
    };
    // Both kinds of boost are added before they are applied: 300 with 3 and 4 gives 300 + 300 x 7
    // / 100 = 321, the same as 7 of either kind. Applying them one after the other would give
    // 321.36. The case 250 with 10 and 100 gives 250 x 2.1 = 525, so permanent boosts may pass
    // 100.
    const Case cases[] = {
        {300, 0, 0, 300},  {300, 3, 4, 321},    {300, 7, 0, 321},    {300, 0, 7, 321},
        {300, 10, 0, 330}, {1000, 0, 25, 1250}, {250, 10, 100, 525}, {0, 10, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FightBoosted(c.x, c.boosts, c.permanent), c.fight)
            << c.x << " B=" << c.boosts << " PB=" << c.permanent;

    fighters::FighterStats s;
    s.Health = 300, s.Power = 200, s.Speed = 150, s.Stamina = 250, s.Defense = 100;
    const BoostedAttributes ten = FightBoostedAttributes(s, 10, 0);
    EXPECT_FLOAT_EQ(ten.Health, 330);
    EXPECT_FLOAT_EQ(ten.Power, 220);
    EXPECT_FLOAT_EQ(ten.Speed, 165);
    EXPECT_FLOAT_EQ(ten.Stamina, 275);
    EXPECT_FLOAT_EQ(ten.Defense, 110);
    // The sum is taken from the plain stats: 300 + 200 + 150 + 250 + 100 = 1000. The boosted
    // values above would add up to 1100.
    EXPECT_FLOAT_EQ(AttributeSum(s), 1000) << "the fight's total strength stays unboosted";
}

TEST(BoostFormulas, PreviewsRoundToWholeNumbersHalvesAwayFromZero) {
    struct Case {
        float v;
        int percent;
        const char* shown;
    };
    // 250 with 1 % is 252.5 and must show 253; rounding halves to the even number would give 252.
    // The 151.5 case comes out as 152 under either rule, so it cannot tell the two apart.
    const Case cases[] = {
        {300, 4, "312"}, {300, 3, "309"}, {250, 12, "280"}, {250, 1, "253"},
        {150, 1, "152"}, {225, 0, "225"}, {99.4f, 0, "99"}, {1000, 150, "2500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeNumberText(PreviewBoosted(c.v, c.percent)), c.shown)
            << c.v << " +" << c.percent << "%";
}

// --- the fight set-up's read ------------------------------------------------------------

class FightBoostReadTest : public testing_support::EngineTest {};

TEST_F(FightBoostReadTest, TheSetUpUsesUpTheTagAndLeavesAMissingOneAlone) {
    // One-fight boosts live in the fighter's save file and permanent ones in the settings, so
    // using up the first need not touch the second.
    SaveFiles::Save(FightBoostsTag("Bo"), 7);
    Settings::SetInt(PermanentBoostKey("Bo"), 4);
    EXPECT_EQ(ConsumeFightBoosts("Bo"), 7);
    // The key is spelled out instead of built with FightBoostsTag, so a change to the stored
    // format, which would orphan existing saves, fails here.
    EXPECT_EQ(SaveFiles::Load<int>("Bo.txt?tag=Boosts"), 0) << "written back as 0";
    EXPECT_EQ(ConsumeFightBoosts("Bo"), 0);
    EXPECT_EQ(PermanentBoostsOf("Bo"), 4) << "permanent boosts stay";
    EXPECT_EQ(Settings::GetInt("PermanentBoostBo"), 4);

    EXPECT_EQ(ConsumeFightBoosts("Cy"), 0);
    EXPECT_FALSE(SaveFiles::Exists("Cy.txt")) << "no tag, nothing written";
    EXPECT_EQ(PermanentBoostsOf("Cy"), 0);

    // No fighter named, or a name that cannot be a save file: no boosts, no abandoned set-up.
    EXPECT_EQ(ConsumeFightBoosts(""), 0);
    // The slash makes this name unusable as a file name. The read has to answer 0 without logging
    // an error, which the next line checks.
    EXPECT_EQ(ConsumeFightBoosts("a/b"), 0);
    EXPECT_EQ(errors(), "");
}

// --- the one-fight boost panel ----------------------------------------------------------------

namespace {
// None leaves the panel's UnlockBorder_GO unset, while Off and On both set it and differ in
// whether the object is active.
enum class Notice { None, Off, On };
}

class BoostPanelTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The panel is handed a raw pointer to this clip, so the fixture keeps the owning pointer
        // for as long as the screens may play it.
        beep = std::make_shared<AudioClip>("Beep", 0.3f, "ui");
    }
    // A selection screen previewing the fighter "Bo" beside the boost panel. `notice` is the
    // screen's locked-fighter notice: none, switched off or on.
    void loadScreen(Notice notice) {
        load([&] {
            GameObject* canvas = makeCanvas();
            auto* fighter = GameObject::Create("Fighter")->addComponent<fighters::FighterStats>();
            fighter->Name = "Bo";
            fighter->Health = 300, fighter->Power = 200, fighter->Speed = 150;
            fighter->Stamina = 250, fighter->Defense = 100;
            auto* screen = GameObject::Create("Screen");
            // The panel is given the Screen object, not the stats; it has to find the previewed
            // fighter through this component.
            screen->addComponent<modes::SelectionScene>()->Script_Prefab_Player1 = fighter;

            panel = ui::AddBoostPanel(canvas->transform(), {0, 0, 400, 100}, beep.get());
            // Without the probe on the panel's effect object, a successful press would leave
            // nothing in calls().
            panel.effect->addComponent<EffectProbe>();
            Boosts* b = panel.boosts;
            b->SelectionScript = screen;
            float y = 200;
            auto attribute = [&](const char* name) {
                // The word "screen" is a marker: as long as a label still shows it, the panel has
                // not written there. Labels are stacked 40 apart, the first at y = 240.
                return ui::AddText(canvas->transform(), name, {0, y += 40, 200, 30}, "screen");
            };
            b->Health_Text = attribute("Health");
            b->Power_Text = attribute("Power");
            b->Speed_Text = attribute("Speed");
            b->Stamina_Text = attribute("Stamina");
            b->Defence_Text = attribute("Defence");
            b->TotalStrength_Text = attribute("Total");
            if (notice != Notice::None) {
                auto* locked = ui::AddUiObject(canvas->transform(), "Locked", {500, 0, 100, 50});
                locked->setActive(notice == Notice::On);
                b->UnlockBorder_GO = locked;
            }
        });
        // A press gives its boost to the fighter named in this setting, which need not be the one
        // previewed. Here both are "Bo".
        Settings::SetString("Player1", "Bo");
        step();
    }
    // The step after the click lets the engine process it before a test reads the results.
    void press() {
        UiQuery::clickObject("Canvas/Boosts/BoostButton");
        step();
    }
    int refusals() const { return soundsOf("Beep", "Canvas/Boosts"); }
    // Drops the old engine before the base set-up makes a new one. It calls the base version on
    // purpose, so the beep clip stays the same. The table test relies on the tag of "Bo" being
    // gone afterwards: the locked case expects none, although the case before it ended with 10.
    void freshEngine() {
        engine_.reset();
        EngineTest::SetUp();
    }

    std::shared_ptr<AudioClip> beep;
    ui::BoostPanel panel;
};

TEST_F(BoostPanelTest, PressesRespectThePoolTheLimitOfTenAndTheScreensNotice) {
    // An empty tagAfter demands that no tag was created. The three flags are seen through
    // different objects: refused is the beep, limitNotice the info border, and boosted the flash
    // together with the restarted effect.
    struct Case {
        const char* what;
        int pool;
        std::optional<int> tag;
        Notice notice;
        std::optional<int> tagAfter;
        int poolAfter;
        bool refused, limitNotice, boosted;
    };
    const Case cases[] = {
        {"a first boost creates the tag", 3, std::nullopt, Notice::Off, 1, 2, false, false, true},
        {"nine accept a tenth", 5, 9, Notice::Off, 10, 4, false, false, true},
        {"ten is the most", 5, 10, Notice::Off, 10, 5, true, true, false},
        {"an empty pool only refuses", 0, 3, Notice::Off, 3, 0, true, false, false},
        {"an empty pool at ten shows the notice", 0, 10, Notice::Off, 10, 0, true, true, false},
        {"a locked fighter is refused", 5, std::nullopt, Notice::On, std::nullopt, 5, true, false,
         false},
        {"a screen without the notice does nothing", 5, 2, Notice::None, 2, 5, false, false, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case runs on the engine that SetUp has already made.
        if (!first) freshEngine();
        first = false;
        Settings::SetInt("Boosts", c.pool);
        if (c.tag) SaveFiles::Save(FightBoostsTag("Bo"), *c.tag);
        loadScreen(c.notice);
        // Anything logged while the screen was loading must not be counted as an effect of the
        // press.
        calls().clear();
        press();
        EXPECT_EQ(tagOf("Bo"), c.tagAfter);
        EXPECT_EQ(Settings::GetInt("Boosts"), c.poolAfter);
        EXPECT_EQ(text("Canvas/Boosts"), std::to_string(c.poolAfter));
        EXPECT_EQ(refusals(), c.refused ? 1 : 0);
        EXPECT_EQ(panel.infoBorder->activeSelf(), c.limitNotice);
        EXPECT_EQ(panel.flash->activeSelf(), c.boosted);
        EXPECT_EQ(calls(), c.boosted ? std::vector<std::string>{"BoostEffect.BlizzardFunc"}
                                     : std::vector<std::string>{});
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(BoostPanelTest, ShowsTheFighterWithItsOneFightBoostsOnlyOnceItHasATag) {
    Settings::SetInt("Boosts", 12345);
    // Set so that a mix-up would show: with these 20 included, health after one press would read
    // 363 instead of 303.
    Settings::SetInt(PermanentBoostKey("Bo"), 20);
    loadScreen(Notice::Off);
    EXPECT_EQ(text("Canvas/Boosts"), "12345") << "the pool shows plain digits";

    panel.boosts->CalcAndShow_Boosts();
    EXPECT_EQ(text("Canvas/Health"), "screen") << "no tag: the screen's texts stay";

    press();
    EXPECT_EQ(text("Canvas/Boosts"), "12344");
    // One boost: each attribute + 1 %, permanent boosts left out of this display.
    EXPECT_EQ(text("Canvas/Health"), "303");
    EXPECT_EQ(text("Canvas/Power"), "202");
    EXPECT_EQ(text("Canvas/Speed"), "152");    // 151.5
    EXPECT_EQ(text("Canvas/Stamina"), "253");  // 252.5
    EXPECT_EQ(text("Canvas/Defence"), "101");
    // The total is boosted first and rounded once: 1000 x 1.01 = 1010. Adding up the five rounded
    // labels would give 1011.
    EXPECT_EQ(text("Canvas/Total"), "1010");
    // The test never sets this field; the panel filled it from the selection screen's fighter.
    EXPECT_EQ(panel.boosts->Script_Prefab_Player1->Name, "Bo");
    EXPECT_EQ(panel.boosts->Load_All_Boosts, 0);
    EXPECT_EQ(panel.boosts->ExtraBoosts, 1);

    press();
    press();
    EXPECT_EQ(text("Canvas/Health"), "309") << "300 with 3 boosts";
    EXPECT_EQ(tagOf("Bo"), 3);
}

TEST_F(BoostPanelTest, ABoostGoesToTheFighterPlayer1NamesAtThePress) {
    Settings::SetInt("Boosts", 5);
    loadScreen(Notice::Off);
    press();
    // The preview still shows "Bo", but the next two presses must go to "Cy". Three presses in all
    // bring the pool from 5 to 2.
    Settings::SetString("Player1", "Cy");
    press();
    press();
    EXPECT_EQ(tagOf("Bo"), 1);
    EXPECT_EQ(tagOf("Cy"), 2);
    EXPECT_EQ(Settings::GetInt("Boosts"), 2);

    // No fighter named: nothing to give the boost to.
    Settings::SetString("Player1", "");
    press();
    EXPECT_EQ(Settings::GetInt("Boosts"), 2);
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(BoostPanelTest, PoolChangesFromPacksAndRewardBoxesAddAndRefresh) {
    Settings::SetInt("Boosts", 4);
    loadScreen(Notice::Off);
    Settings::SetInt("Boosts", 9);  // a pack wrote the pool, then refreshes the panel
    // Adding 0 changes nothing in the pool but makes the panel read it again, updating both the
    // label and CurrentBoost.
    panel.boosts->CalcBoost(0);
    EXPECT_EQ(text("Canvas/Boosts"), "9");
    EXPECT_EQ(panel.boosts->CurrentBoost, 9);
    panel.boosts->CalcBoost(-1);
    EXPECT_EQ(Settings::GetInt("Boosts"), 8);

    // A pool emptied elsewhere without a refresh still refuses the press.
    Settings::SetInt("Boosts", 0);
    // The panel last saw a pool of 8, so this press proves that the stored value decides, not the
    // panel's copy.
    press();
    EXPECT_EQ(Settings::GetInt("Boosts"), 0);
    EXPECT_EQ(tagOf("Bo"), std::nullopt);
    EXPECT_EQ(refusals(), 1);
}

// --- the club screen ------------------------------------------------------------------------

class ClubScreenTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The layout in loadClub fits this size: the flag image ends at x = 1460 and the pool
        // label at y = 1040.
        Screen::setSize(1920, 1080);
        beep = std::make_shared<AudioClip>("Beep", 0.3f, "ui");
        success = std::make_shared<AudioClip>("Boost", 0.5f, "ui");
        load([] {});
        // Owned in another order than the folder's: the screen lists them in folder order.
        own("Abner", 280);
        // Folder order is My_LW_Fighter, Bink, Abner, which the swipe tests take as positions 0, 1
        // and 2. The healths are the base values behind the numbers expected later.
        own("My_LW_Fighter", 300);
        own("Bink", 225);
    }
    // The fighter owned with a record of its template's values and that health.
    void own(const std::string& name, float health) {
        // The health is changed on an instance, so the shared template keeps its own value. A
        // missing template ends this helper alone; SetUp carries on with the next fighter.
        auto* t = Resources::Load<GameObject>("Fighters/" + name);
        ASSERT_NE(t, nullptr) << name;
        GameObject* maker = Engine::current().instantiate(*t, nullptr);
        auto* stats = maker->getComponent<fighters::FighterStats>();
        stats->Health = health;
        fighters::WriteRecord(*stats, name, fighters::RecordWriterVariant::Full);
        fighters::FighterOwnership::Add(name);
    }
    // With banner false, BannerGO stays unset, so the screen has to cope without one.
    void loadClub(bool banner = true) {
        load([&, banner] {
            GameObject* canvas = makeCanvas();
            Transform* c = canvas->transform();
            auto* holder = GameObject::Create("Holder");
            holder->addComponent<Animator>();
            auto* beepObject = GameObject::Create("Beep");
            // The refusal sound has a player on an object of its own and is logged with the source
            // "Beep", while the success sound plays from "Club".
            ui::AddSoundPlayer(*beepObject, beep.get());
            auto* effect = GameObject::Create("BoostEffect");
            effect->addComponent<EffectProbe>();

            auto* screenObject = GameObject::Create("Club");
            screenObject->addComponent<fighters::LoadCustomPlayers>();
            ui::AddSoundPlayer(*screenObject, success.get());
            club = screenObject->addComponent<Show_Club_Fighters>();
            club->Player1GO = holder;
            float y = 100;
            auto label = [&](const char* name) {
                return ui::AddText(c, name, {1000, y += 40, 300, 30}, "");
            };
            club->Player1Name = label("Name");
            club->Player1Health = label("Health");
            club->Player1Power = label("Power");
            club->Player1Speed = label("Speed");
            club->Player1Stamina = label("Stamina");
            club->Player1Defence = label("Defence");
            club->Player1TotalStrength = label("Total");
            club->Player1Country = label("Country");
            club->Player1Style = label("Style");
            club->Player1FlagImage =
                ui::AddUiObject(c, "Flag", {1400, 100, 60, 40})->addComponent<Image>();
            club->Player1WeightClassImage =
                ui::AddUiObject(c, "Weight", {1400, 200, 60, 40})->addComponent<Image>();
            club->GlobalGoldGO =
                ui::AddCounterDisplay<GlobalPermanentBoost>(c, "Pool", {0, 1000, 300, 40})
                    ->gameObject();
            club->BeepSoundGO = beepObject;
            club->BoostSequenceGO = effect;
            if (banner) {
                auto* b = ui::AddUiObject(c, "Banner", {0, 500, 600, 200});
                // Starts hidden, so finding it active later proves that the refused press showed
                // it.
                b->setActive(false);
                club->BannerGO = b;
            }
            // The buttons reach the screen through method names given as strings, so renaming one
            // of these methods has to be matched here.
            ui::AddButton(c, "Left", {0, 0, 100, 100}, club, "SwipeLeft");
            ui::AddButton(c, "Right", {200, 0, 100, 100}, club, "SwipeRight");
            ui::AddButton(c, "Boost", {400, 0, 200, 100}, club, "PermanentBoost");
        });
        step();
    }
    void click(const char* button) {
        UiQuery::clickObject(std::string("Canvas/") + button);
        step();
    }
    // Needs a fighter on show, so the test without owned fighters does not call it.
    std::string shownName() const { return club->Script_Prefab_Player1->Name; }
    // Destroyed children are skipped, because a body that was replaced may still be listed under
    // the holder.
    int bodies() const {
        Transform* holder = GameObject::Find("Holder")->transform();
        int n = 0;
        for (int i = 0; i < holder->childCount(); ++i)
            if (!holder->getChild(i)->gameObject()->destroyed()) ++n;
        return n;
    }

    std::shared_ptr<AudioClip> beep, success;
    Show_Club_Fighters* club = nullptr;
};

TEST_F(ClubScreenTest, ShowsTheFirstOwnedFighterWithItsPermanentBoosts) {
    Settings::SetInt(PermanentBoostKey("My_LW_Fighter"), 4);
    loadClub();
    ASSERT_EQ(club->AllAvaibleFighters.size(), 3u);
    EXPECT_EQ(shownName(), "My_LW_Fighter") << "folder order";
    // Showing a fighter also writes it to Player1, the setting from which the boost panel takes
    // its target.
    EXPECT_EQ(Settings::GetString("Player1"), "My_LW_Fighter");
    EXPECT_EQ(text("Canvas/Health"), "312") << "300 with 4 permanent boosts";
    const auto* s = club->Script_Prefab_Player1.get();
    const float total = s->Health + s->Power + s->Speed + s->Stamina + s->Defense;
    // The five attributes are summed before the 4 % is added and the result is rounded once, as on
    // the boost panel.
    EXPECT_EQ(text("Canvas/Total"), WholeNumberText(total + total * 4 / 100.0f));
    EXPECT_EQ(text("Canvas/Country"), "China");

    Vector3 scale = GameObject::Find("Holder")->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 30);
    // Width and depth are fixed, and the vertical scale follows the fighter's height: 180 would
    // give about 29.6.
    EXPECT_FLOAT_EQ(scale.y, static_cast<float>(s->Height) * 0.16438356f);
    EXPECT_FLOAT_EQ(scale.z, 30);
    ASSERT_EQ(bodies(), 1);
    // Despite its name, this field already holds the body now on show.
    GameObject* body = club->PreviousPlayer1GO.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), s->Prefab_MeshName + "(Clone)");
    EXPECT_EQ(body->transform()->parent(), GameObject::Find("Holder")->transform());
    EXPECT_TRUE(body->getComponent<Animator>()->enabled());
    EXPECT_EQ(club->Player1FlagImage->sprite(), Resources::Load<Sprite>("Flags/China"));
    EXPECT_EQ(club->Player1WeightClassImage->sprite(),
              Resources::Load<Sprite>("Weights/Lightweight"));
}

TEST_F(ClubScreenTest, SwipesWrapAtBothEndsWithOneBodyAtATime) {
    loadClub();
    click("Left");
    EXPECT_EQ(shownName(), "Abner") << "left from the first shows the last";
    // The counter is a zero-based position in the list of three, so going left from 0 lands on 2.
    EXPECT_EQ(club->Player1Counter, 2);
    EXPECT_EQ(Settings::GetString("Player1"), "Abner");
    click("Right");
    EXPECT_EQ(shownName(), "My_LW_Fighter");
    click("Right");
    EXPECT_EQ(shownName(), "Bink");
    EXPECT_EQ(bodies(), 1) << "the previous body goes";
    EXPECT_EQ(errors(), "");
}

TEST_F(ClubScreenTest, EachPressMovesOnePermanentBoostFromThePoolOntoTheFighterShown) {
    Settings::SetInt("PermanentBoosts", 2);
    // Starts above 100 to show that the club screen knows no limit, unlike the one-fight panel
    // with its ten.
    Settings::SetInt(PermanentBoostKey("Bink"), 150);
    loadClub();
    EXPECT_EQ(text("Canvas/Pool"), "2");
    click("Boost");
    EXPECT_EQ(Settings::GetInt("PermanentBoosts"), 1);
    EXPECT_EQ(text("Canvas/Pool"), "1");
    EXPECT_EQ(PermanentBoostsOf("My_LW_Fighter"), 1);
    EXPECT_EQ(text("Canvas/Health"), "303");
    EXPECT_EQ(soundsOf("Boost", "Club"), 1);
    EXPECT_EQ(calls(), std::vector<std::string>{"BoostEffect.BlizzardFunc"});

    // Two steps left from position 0 go to 2, Abner, and then to 1, Bink.
    click("Left");
    click("Left");  // Bink, past 100 already
    click("Boost");
    EXPECT_EQ(PermanentBoostsOf("Bink"), 151) << "no upper limit";
    // 225 x 2.51 = 564.75, shown as 565.
    EXPECT_EQ(text("Canvas/Health"), WholeNumberText(PreviewBoosted(225, 151)));

    // The pool is empty now: the press refuses and shows the banner.
    click("Boost");
    EXPECT_EQ(PermanentBoostsOf("Bink"), 151);
    EXPECT_EQ(Settings::GetInt("PermanentBoosts"), 0);
    EXPECT_EQ(soundsOf("Beep", "Beep"), 1);
    EXPECT_TRUE(club->BannerGO->activeSelf());
    // Still two after three presses: the refused one must not play the success sound.
    EXPECT_EQ(soundsOf("Boost", "Club"), 2);
    EXPECT_EQ(errors(), "");
}

TEST_F(ClubScreenTest, WithoutOwnedFightersNothingIsShownAndAPressTakesNothing) {
    // Undoes the ownership that SetUp gave; the fighters' records stay written.
    fighters::FighterOwnership::Clear();
    Settings::SetInt("PermanentBoosts", 3);
    loadClub(false);
    EXPECT_TRUE(club->AllAvaibleFighters.empty());
    click("Left");
    // The pool holds 3, so the refusal can come only from there being no fighter to receive the
    // boost.
    click("Boost");
    EXPECT_EQ(Settings::GetInt("PermanentBoosts"), 3);
    EXPECT_EQ(soundsOf("Beep", "Beep"), 1);
    EXPECT_EQ(errors(), "");
}

// --- from both screens into the fight -------------------------------------------------------

TEST_F(ClubScreenTest, ClubAndSelectionBoostsReachTheFightSetUp) {
    // 300 health, 4 permanent boosts: 312 on the club screen; with 3 one-fight boosts 309 on
    // a selection screen; the fight starts from 300 x 1.07 = 321 and uses the 3 up.
    Settings::SetInt("PermanentBoosts", 4);
    Settings::SetInt("Boosts", 3);
    loadClub();
    // The boosts go through the button instead of being written to the settings, so the club
    // screen itself has to store what the fight reads later. Four presses empty the pool.
    for (int i = 0; i < 4; ++i) click("Boost");
    EXPECT_EQ(text("Canvas/Health"), "312");

    std::shared_ptr<AudioClip> clip = beep;
    ui::BoostPanel panel;
    load([&] {
        GameObject* canvas = makeCanvas();
        auto* fighter = Engine::current().instantiate(
            *Resources::Load<GameObject>("Fighters/My_LW_Fighter"), nullptr);
        auto* stats = fighter->getComponent<fighters::FighterStats>();
        // Fills the instance from the saved record, so its health is the 300 written by own() and
        // not the template's value.
        fighters::ReadRecord(*stats, "My_LW_Fighter", fighters::RecordReaderVariant::Full);
        auto* screen = GameObject::Create("Screen");
        screen->addComponent<modes::SelectionScene>()->Script_Prefab_Player1 = stats;
        panel = ui::AddBoostPanel(canvas->transform(), {0, 0, 400, 100}, clip.get());
        panel.boosts->SelectionScript = screen;
        // The notice object must exist and be inactive: without one a press does nothing, and with
        // an active one it is refused.
        panel.boosts->UnlockBorder_GO = ui::AddUiObject(canvas->transform(), "Locked", {});
        panel.boosts->UnlockBorder_GO->setActive(false);
        panel.boosts->Health_Text =
            ui::AddText(canvas->transform(), "Health", {0, 300, 200, 30}, "");
    });
    step();
    for (int i = 0; i < 3; ++i) {
        UiQuery::clickObject("Canvas/Boosts/BoostButton");
        step();
    }
    EXPECT_EQ(text("Canvas/Health"), "309");

    // Nothing in this test sets Player1; the name comes from the club screen and has outlived the
    // change of scene.
    const std::string player1 = Settings::GetString("Player1");
    ASSERT_EQ(player1, "My_LW_Fighter");
    const int boosts = ConsumeFightBoosts(player1);
    EXPECT_EQ(boosts, 3);
    // 300 + 300 x (3 + 4) / 100 = 321. The fight is where both kinds of boost come together; each
    // screen showed its own kind alone.
    EXPECT_FLOAT_EQ(FightBoosted(300, boosts, PermanentBoostsOf(player1)), 321);
    // The tag remains with the value 0, so an empty optional would fail here.
    EXPECT_EQ(tagOf(player1), 0) << "the next fight starts without them";
    EXPECT_EQ(errors(), "");
}
