/*
 * Walks the shops one click at a time and prints what a purchase changed. step runs once a frame
 * and picks the handler for the current scene; next_ is the position within that scene and starts
 * again at zero when the scene changes, while storesDone_ and fightersDone_ carry the progress
 * from one scene to another. A purchase is measured by taking a snapshot into before_, clicking,
 * and comparing with a fresh snapshot on a later frame. The fighter bought for gold is remembered,
 * so that the selection screen can look for it.
 */
#include "app/StoresRoad.h"

#include <ostream>
#include <stdexcept>

#include "economy/BuyCoach.h"
#include "fighters/FighterRecord.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/HostActivity.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {

// Frames between two clicks, as a person reads the screen first.
constexpr long long kPause = 40;

// The stored integers that a snapshot compares. A balance missing from this list would not show up
// in a purchase's printed line.
const char* const kCounters[] = {"Gold", "Silver", "AbillityPoints", "TrainingTickets",
                                 "Boosts", "PermanentBoosts"};
const char* const kLists[] = {economy::BuyCoach::kFile, "ALL_MY_TATTOO.txt", "ALL_MY_GLOVES.txt",
                              "ALL_MY_HAIRS.txt", "ALL_MY_SHORTS.txt",
                              fighters::FighterOwnership::kFile};

// One action of the store: the clicks in order, and what it buys ("" for none).
struct Action {
    std::vector<const char*> clicks;
    const char* purchase;
};
// The order here is the order of play. Within an action the tab is clicked first, and the purchase
// belongs to the last click, so a new action must end with its buying click.
const std::vector<Action>& storeActions() {
    static const std::vector<Action> actions = {
        {{"Canvas/Tabs/AbilitiesTab", "Canvas/AbillityPointss_GO/Right",
          "Canvas/AbillityPointss_GO/Buy"},
         "ability-point pack"},
        {{"Canvas/Tabs/TicketsTab", "Canvas/Tickets_GO/Right", "Canvas/Tickets_GO/Buy"},
         "training-ticket pack"},
        {{"Canvas/Tabs/BoostsTab", "Canvas/Boosts_GO/Right", "Canvas/Boosts_GO/Buy"},
         "boost pack"},
        {{"Canvas/Tabs/PermanentBoostsTab", "Canvas/PermanentBoosts_GO/Right",
          "Canvas/PermanentBoosts_GO/Buy"},
         "permanent-boost pack"},
        {{"Canvas/Tabs/CoachesTab", "Canvas/Coaches_GO/Coach0/Offer"}, "coach"},
        {{"Canvas/Tabs/TattooTab", "Canvas/Tattoo_Store_Panel/Offer/Buy"}, "tattoo"},
        {{"Canvas/Tabs/GlovesTab", "Canvas/Gloves_Store_Panel/Offer/Buy"}, "gloves"},
        {{"Canvas/Tabs/HairsTab", "Canvas/Hair_Store_Panel/Offer/Buy"}, "hair style"},
        {{"Canvas/Tabs/ShortsTab", "Canvas/Shorts_Store_Panel/Offer/Buy"}, "shorts"},
    };
    return actions;
}

// The clicks of all actions in one list, each purchase after its last click.
struct Click {
    const char* path;
    const char* purchase;  // printed after this click
};
// The first action has three clicks and becomes three entries: the tab and Right with a null
// purchase, then Buy with "ability-point pack". The entries point at the same string literals as
// the actions, so nothing needs to be freed.
std::vector<Click> flatten(const std::vector<Action>& actions) {
    std::vector<Click> out;
    for (const Action& a : actions)
        for (size_t i = 0; i < a.clicks.size(); ++i)
            out.push_back({a.clicks[i], i + 1 == a.clicks.size() ? a.purchase : nullptr});
    return out;
}

std::string text(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    auto* t = go ? go->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace

// Counters are stored under their own name, owned items under "file tag". A list file that doesn't
// exist yet adds no entries, so its first item later shows up as new.
StoresRoad::Snapshot StoresRoad::snapshot() {
    Snapshot s;
    for (const char* key : kCounters) s[key] = std::to_string(engine::StoredSettings::GetInt(key));
    for (const char* file : kLists)
        if (engine::SaveFiles::Exists(file))
            for (const std::string& tag : engine::SaveFiles::Tags(file)) s[std::string(file) + " " + tag] = "owned";
    return s;
}

// Gold going from 500 to 300 prints " Gold 500->300", and a new item prints " +file tag". The loop
// runs over the later snapshot, so an entry that vanished is not mentioned.
void StoresRoad::report(const std::string& what) {
    const Snapshot after = snapshot();
    std::string changes;
    for (const auto& [key, value] : after) {
        auto it = before_.find(key);
        if (it == before_.end())
            changes += " +" + key;
        else if (it->second != value)
            changes += " " + key + " " + it->second + "->" + value;
    }
    out_ << "bought " << what << ":" << (changes.empty() ? " nothing (refused)" : changes)
         << std::endl;
}

// A failed click is printed and swallowed, so one missing object doesn't end the session.
bool StoresRoad::click(const std::string& path) {
    try {
        engine::UiQuery::clickObject(path);
        return true;
    } catch (const std::exception& e) {
        out_ << "road: can't click " << path << " (" << e.what() << ")" << std::endl;
        return false;
    }
}

void StoresRoad::step(engine::Engine& engine, const std::string& scene, long long frames) {
    (void)engine;
    if (scene != scene_) {
        scene_ = scene;
        next_ = 0;
        wait_ = 0;
    }
    if (frames < 90) return;  // the screen settles first
    // Handled before the wait, so the result is printed on the frame after the buying click and
    // not after the whole pause.
    if (!pending_.empty()) {
        report(pending_);
        pending_.clear();
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // The menu is visited three times, and the two done flags choose the button: store, fighter
    // store, quick fight. next_ blocks a second click until the scene changes.
    if (scene == "MainMenu") {
        if (next_ == 0) {
            const char* target = !storesDone_     ? "Canvas/Menu/StoreBtn"
                                 : !fightersDone_ ? "Canvas/Menu/FighterStoreBtn"
                                                  : "Canvas/Menu/QuickFightBtn";
            click(target);
            next_ = 1;
        }
    } else if (scene == "Store") {
        storeStep();
    } else if (scene == "FighterStore") {
        fighterStoreStep();
    } else if (scene == "CharacterScene") {
        selectionStep();
    }
}

void StoresRoad::storeStep() {
    static const std::vector<Click> clicks = flatten(storeActions());
    if (next_ < clicks.size()) {
        const Click& c = clicks[next_++];
        // Must come before the click, or the purchase would already be in the snapshot and no
        // change would be found.
        if (c.purchase) before_ = snapshot();
        click(c.path);
        if (c.purchase) pending_ = c.purchase;
        // The next 40 frames count this down, so the next click falls 41 frames after this one.
        wait_ = kPause;
    } else if (next_ == clicks.size()) {
        // Moves next_ past the end, so neither branch matches again and Back is clicked once.
        ++next_;
        storesDone_ = true;
        click("Canvas/BackButton");
    }
}

void StoresRoad::fighterStoreStep() {
    switch (next_) {
        case 0:  // the gold buy of the fighter on show
            // Read before the click, while the setting still names the fighter on show.
            // selectionStep searches for this name later.
            goldFighter_ = engine::StoredSettings::GetString("Player1");
            before_ = snapshot();
            click("Canvas/Offer/FighterCard/BuyGold");
            pending_ = "fighter " + goldFighter_ + " for gold";
            wait_ = kPause;
            ++next_;
            break;
        case 1:  // the video for the next one
            videoFighter_ = engine::StoredSettings::GetString("Player1");
            // pending_ stays empty here because the reward comes later; the next case reports it
            // against this snapshot.
            before_ = snapshot();
            click("Canvas/Offer/FighterCard/BuyVideo");
            out_ << "video asked for " << videoFighter_ << std::endl;
            ++next_;
            break;
        case 2:  // until the reward has come back (or a minute has passed)
            // swipes_ serves as a frame counter here and is cleared afterwards, because
            // selectionStep counts its clicks with it. After a timeout the report is still
            // printed, with whatever changed.
            if (fighters::FighterOwnership::Has(videoFighter_) || ++swipes_ > 3600) {
                report("fighter " + videoFighter_ + " by video");
                swipes_ = 0;
                ++next_;
            }
            break;
        case 3:
            fightersDone_ = true;
            click("Canvas/BackButton");
            ++next_;
            break;
        default:
            break;
    }
}

void StoresRoad::selectionStep() {
    // Steps the player-1 preview to the fighter bought for gold, then fights.
    if (next_ == 0) {
        // After 161 clicks without a match the search is given up and the fighter on show is
        // taken.
        if (engine::StoredSettings::GetString("Player1") == goldFighter_ || swipes_ > 160) {
            out_ << "quick fight with " << engine::StoredSettings::GetString("Player1") << " ("
                 << text("Canvas/Player1Panel/Player1Name") << ")" << std::endl;
            engine::Button* fight = engine::UiQuery::findButton("LoadLevel", "LoadLevelFunc",
                                                                "LoadingScene");
            if (fight) engine::UiQuery::clickWidget(*fight);
            next_ = 1;
        } else {
            // Through one weight class, then on to the next.
            ++swipes_;
            // Clicks 1 to 39 step through fighters and click 40 changes the class; the same
            // happens at 80, 120 and 160.
            click(swipes_ % 40 == 0 ? "Canvas/Player1ClassRight" : "Canvas/Player1Right");
            wait_ = 10;
        }
    }
}

}  // namespace app
