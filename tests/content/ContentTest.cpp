// The content pack under content/Resources: fighter templates, styles and moves, catalogues,
// textures and sprites, body visuals, and the invariants the screens rely on.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fighters/ContentRoster.h"
#include "fighters/FighterStats.h"
#include "fighters/FighterVisualBuilder.h"
#include "fighters/Fighting_Styles.h"
#include "fighters/Moves.h"
#include "fighters/SkinScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using fighters::FighterStats;
using fighters::Fighting_Styles;
using fighters::Moves;
using fighters::SkinScript;
using W = FighterStats::WeightClass;
namespace roster = fighters::roster;

namespace {

// Loads the content pack through Resources and holds it against rules that the screens, ladders
// and fights depend on. The fixture loads the fighter templates before each test and keeps them in
// folder order, which several checks rely on. Names and ids stored in one folder are looked up in
// the folder they refer to, often in both directions, so that dangling references and unused items
// both show. EXPECT lets one run report several problems, while ASSERT stands where later lines
// would index or dereference the value. The engine log serves as a second result in many tests.
const char* const kClassNames[] = {"Lightweight", "Middleweight", "Heavyweight"};

// Power + Speed + Health + Defense + Stamina in single precision, truncated: the sort key of
// the career and challenge ladders.
int TotalStrength(const FighterStats& f) {
    // The sum is kept in a float before the cast so that it rounds in single precision; a double
    // could truncate to a different key near a whole number.
    float total = f.Power + f.Speed + f.Health + f.Defense + f.Stamina;
    // Totals less than a point apart can share a key: 812.2 and 812.9 both give 812, and the
    // checks for distinct strengths treat them as equal.
    return static_cast<int>(total);
}

// Reads the flag that belongs to class c, whatever class the fighter itself is in, so a flag set
// on a fighter of the wrong class can be found. Any value other than the first two reads the
// heavyweight flag.
bool CreatedFlag(const FighterStats& f, W c) {
    return c == W::Lightweight    ? f.Your_Customize_Fighter_LW
           : c == W::Middleweight ? f.Your_Customize_Fighter_MW
                                  : f.Your_Customize_Fighter_HW;
}

// CalcAvaiblePunches runs before the two lists are read, which is why the fighter is taken by
// non-const reference. Punch ids come first, then kick ids.
std::vector<int> SlotIds(FighterStats& f) {
    f.CalcAvaiblePunches();
    std::vector<int> ids = f.SuperPunchesList;
    ids.insert(ids.end(), f.SuperKicksList.begin(), f.SuperKicksList.end());
    return ids;
}

// The first descendant of that name: direct children first, then each child's subtree.
Transform* DeepChild(Transform* parent, const std::string& name) {
    for (Transform* c : parent->children())
        if (c->gameObject()->name() == name) return c;
    // The search goes deeper only when no direct child matched, so a direct child wins over a
    // grandchild of the same name even if that grandchild sits under an earlier child. A subtree
    // without a match gives null and the next one is tried.
    for (Transform* c : parent->children())
        if (Transform* found = DeepChild(c, name)) return found;
    return nullptr;
}

// Objects that are not GameObjects are dropped, but a GameObject without a T leaves a null in the
// list. Catalogues asserts on that null to catch an item lacking its script.
template <class T>
std::vector<T*> Components(const std::vector<Object*>& objects) {
    std::vector<T*> out;
    for (Object* o : objects)
        if (auto* go = dynamic_cast<GameObject*>(o)) out.push_back(go->getComponent<T>());
    return out;
}

}  // namespace

class ContentTest : public testing_support::EngineTest {
  protected:
    // Filled again for each test, in the order in which the folder lists the templates.
    std::vector<FighterStats*> fighters;

    void SetUp() override {
        // The base fixture goes first because the class registration and loading below need a
        // running engine.
        EngineTest::SetUp();
        // Content names these classes; make sure they are registered by name before loading.
        ClassInfo::of<FighterStats>();
        ClassInfo::of<Fighting_Styles>();
        ClassInfo::of<Moves>();
        ClassInfo::of<SkinScript>();
        fighters = Resources::LoadAll<FighterStats>("Fighters");
        // An empty list would let every loop over fighters pass without checking anything, so the
        // test stops here.
        ASSERT_FALSE(fighters.empty()) << "no fighters under " << engine().contentDir();
    }

    // Loads by path and not by searching the list, so the tests also exercise the lookup by name.
    // Callers check the result for null before they use it.
    FighterStats* fighter(const std::string& name) {
        return Resources::Load<FighterStats>("Fighters/" + name);
    }
    // Keeps the folder order, which the rising price check in CareerOpponentsPerClass depends on.
    std::vector<FighterStats*> ofClass(W c) {
        std::vector<FighterStats*> out;
        for (FighterStats* f : fighters)
            if (f->weightclass == c) out.push_back(f);
        return out;
    }
    // The set hides repeated names, so uniqueness is checked separately in Catalogues. Objects
    // without a SkinScript are passed over.
    std::set<std::string> keys(const std::string& folder) {
        std::set<std::string> out;
        for (Object* o : Resources::LoadAll(folder))
            if (auto* go = dynamic_cast<GameObject*>(o))
                if (auto* item = go->getComponent<SkinScript>()) out.insert(item->NameString);
        return out;
    }
};

TEST_F(ContentTest, EveryFolderLoadsWithoutWarnings) {
    std::filesystem::path resources = engine().contentDir() / "Resources";
    std::vector<std::string> folders;
    for (const auto& dir : std::filesystem::directory_iterator(resources))
        if (dir.is_directory()) folders.push_back(dir.path().filename().string());
    // A lower bound, so adding folders needs no change here while losing some is noticed.
    EXPECT_GE(folders.size(), 24u);
    // A folder that only groups others ("Localization/<language>/...") is checked through them.
    std::function<void(const std::string&)> check = [&](const std::string& folder) {
        // The folder's entries are sorted into files and subfolders first, because the choice
        // between checking it and descending depends on all of them.
        bool hasFiles = false;
        std::vector<std::string> subfolders;
        for (const auto& entry : std::filesystem::directory_iterator(resources / folder)) {
            if (entry.is_directory())
                subfolders.push_back(folder + "/" + entry.path().filename().string());
            else
                hasFiles = true;
        }
        // Only a folder with subfolders and no files is descended into. One with at least one file
        // is checked itself, and an empty one goes on to the manifest check and fails there.
        if (!hasFiles && !subfolders.empty()) {
            for (const std::string& sub : subfolders) check(sub);
            return;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(resources / folder / "manifest.json"))
            << folder;
        EXPECT_FALSE(Resources::LoadAll(folder).empty()) << folder;
    };
    for (const std::string& folder : folders) check(folder);
    // The log is read after all the loads, so a warning from any folder is counted, even one whose
    // objects did load.
    EXPECT_EQ(log.count(LogLevel::Warning), 0u) << errors();
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}

TEST_F(ContentTest, TemplatesAreNamedAfterTheirResource) {
    std::set<std::string> names;
    for (FighterStats* f : fighters) {
        EXPECT_EQ(f->Name, f->gameObject()->name());
        // The object's name, the Name field and the resource path all have to agree, because other
        // content and code find a fighter by building "Fighters/" + name.
        EXPECT_EQ(Resources::pathOf(f->gameObject()), "Fighters/" + f->Name);
        // Pointers are compared: loading by path must return the same instance that LoadAll gave,
        // not an equal copy.
        EXPECT_EQ(fighter(f->Name), f) << "one instance per path";
        // insert().second is false when the name was already in the set, which is how a duplicate
        // is reported.
        EXPECT_TRUE(names.insert(f->Name).second) << f->Name;
        EXPECT_FALSE(f->ShownName.empty() || f->Surname.empty()) << f->Name;
        EXPECT_FALSE(f->YourFighter) << f->Name << ": only record readers set it";
    }
}

TEST_F(ContentTest, DerivedValuesAgreeWithTheFighterOperations) {
    for (FighterStats* f : fighters) {
        int w = static_cast<int>(f->weightclass);
        // The class value is used as an index into three-entry arrays in other tests, so it has to
        // be 0, 1 or 2.
        ASSERT_TRUE(w >= 0 && w <= 2) << f->Name;
        int s = static_cast<int>(f->fightingStyle);
        ASSERT_TRUE(s >= 0 && s < 14) << f->Name;
        // Both strings are copied before CalcAvaiblePunches, so if the call rewrites one to
        // something other than what the content stored, the comparison below fails.
        std::string weight = f->WeightClassString, style = f->FightinStyle_String;
        f->CalcAvaiblePunches();
        EXPECT_EQ(weight, f->WeightClassString) << f->Name;
        EXPECT_EQ(style, f->FightinStyle_String) << f->Name;
        EXPECT_FALSE(f->SuperPunchesList.empty()) << f->Name << " needs a super punch";
        EXPECT_FALSE(f->SuperKicksList.empty()) << f->Name << " needs a super kick";
        // The range excludes 0 and includes 2000, so an attribute left unset at 0 fails.
        for (float a : {f->Health, f->Power, f->Speed, f->Stamina, f->Defense})
            EXPECT_TRUE(a > 0.0f && a <= 2000.0f) << f->Name << " attribute " << a;
        EXPECT_GT(f->TrainingBoost, 0.0f) << f->Name;
    }
    // Checked once after the loop, when CalcAvaiblePunches has run for every template and had its
    // chance to log.
    EXPECT_FALSE(log.contains("NOTHING")) << "a slot or style outside its enumeration";
}

TEST_F(ContentTest, LooksNameCatalogueItems) {
    // Skins are kept as pointers and not just as names because the face blends of each fighter are
    // compared with those of its skin.
    std::map<std::string, SkinScript*> skins;
    for (SkinScript* s : Components<SkinScript>(Resources::LoadAll("SkinsPrefab")))
        skins[s->NameString] = s;
    std::set<std::string> normals = keys("NormalMapPrefab"), tattoos = keys("TattoosPrefab"),
                          gloves = keys("GlovesPrefab"), shorts = keys("ShortsPrefab"),
                          hairs = keys("HairsPrefab"), beards = keys("BeardsPrefab");
    const float bodyCap[] = {25, 50, 100};  // the creator's fat and muscle caps per class
    for (FighterStats* f : fighters) {
        SCOPED_TRACE(f->Name);
        // This has to stop the test: operator[] on a missing name would insert a null pointer, and
        // the next line would dereference it.
        ASSERT_TRUE(skins.count(f->Skin_Name)) << f->Skin_Name;
        EXPECT_EQ(f->Afrof, skins[f->Skin_Name]->Afrof) << "face blends come from the skin";
        EXPECT_EQ(f->Chinesef, skins[f->Skin_Name]->Chinesef);
        EXPECT_TRUE(normals.count(f->NormalMap_Name)) << f->NormalMap_Name;
        EXPECT_TRUE(tattoos.count(f->Tattoo_Name)) << f->Tattoo_Name;
        EXPECT_TRUE(gloves.count(f->Gloves_Name)) << f->Gloves_Name;
        EXPECT_TRUE(shorts.count(f->Shorts_Name)) << f->Shorts_Name;
        EXPECT_TRUE(hairs.count(f->Hair_Name)) << f->Hair_Name;
        EXPECT_TRUE(beards.count(f->Beard_Name)) << f->Beard_Name;
        EXPECT_FALSE(f->PantsBool) << "every template wears shorts or pants";
        // The class value picks the cap. A middleweight (1) may have fat and muscle from 0 to 50,
        // both ends included.
        float cap = bodyCap[static_cast<int>(f->weightclass)];
        EXPECT_TRUE(f->Fat >= 0 && f->Fat <= cap && f->Muscle >= 0 && f->Muscle <= cap);
        EXPECT_TRUE(f->Height >= 160 && f->Height <= 200) << f->Height;
        EXPECT_FALSE(f->CountryName.empty());
    }
}

TEST_F(ContentTest, CreatedFighters) {
    for (const roster::ClassRoles& r : roster::Classes()) {
        SCOPED_TRACE(r.createdFighter);
        std::vector<FighterStats*> flagged;
        // All fighters are searched, not only those of the class, so a flag on a fighter from
        // another class also counts and makes the size differ from 1.
        for (FighterStats* f : fighters)
            if (CreatedFlag(*f, r.weightClass)) flagged.push_back(f);
        // Exactly one match is needed before flagged[0] is read; none or two would leave the class
        // without a clear created fighter.
        ASSERT_EQ(flagged.size(), 1u);
        FighterStats* f = flagged[0];
        EXPECT_EQ(f->Name, r.createdFighter);
        EXPECT_EQ(f->weightclass, r.weightClass);
        EXPECT_EQ(f->Prefab_MeshName, "Base") << "the creator dresses a dressable body";
        EXPECT_FALSE(f->Avaible_Store || f->QuickFight || f->ChallengeUnlock);
        // Their template attributes are the caps of the attribute upgrades.
        EXPECT_GE(TotalStrength(*f), 9000);
        // The flags add up as 0 or 1 each. The search above shows that one fighter has this
        // class's flag; the sum shows that the same fighter does not have a second one.
        int flags = f->Your_Customize_Fighter_LW + f->Your_Customize_Fighter_MW +
                    f->Your_Customize_Fighter_HW;
        EXPECT_EQ(flags, 1);
    }
    EXPECT_EQ(fighters.at(0)->Name, "My_LW_Fighter") << "the folder starts with them";
}

TEST_F(ContentTest, StylesResolveToTheMoveFolders) {
    std::vector<Object*> standup = Resources::LoadAll("MovesPrefab");
    std::vector<Object*> ground = Resources::LoadAll("GroundPrefabs");
    // Sets of object pointers give lookup by identity: a style has to refer to the very object
    // that the folder loads, and a copy with the same name would fail.
    std::set<Object*> standupSet(standup.begin(), standup.end());
    std::set<Object*> groundSet(ground.begin(), ground.end());
    // Collects each move that some style uses, for the reverse check after the loop.
    std::set<Object*> referenced;
    const auto& table = fighters::StyleTable();
    // With equal counts and every table row found by name below, the folder cannot hold a style
    // that the table does not list.
    ASSERT_EQ(Resources::LoadAll<Fighting_Styles>("Styles").size(), table.size());
    for (const fighters::StyleRow& row : table) {
        SCOPED_TRACE(row.display);
        auto* style = Resources::Load<Fighting_Styles>(std::string("Styles/") + row.display);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->FightingStyle, row.display);
        EXPECT_FALSE(style->Unlocked);
        EXPECT_TRUE(style->AvaibleOnStart || style->SilverPrice > 0) << "free or for sale";
        // The counters start again for each style, since each one must offer a full set of moves
        // by itself.
        int punches = 0, kicks = 0, clinches = 0;
        for (const auto& h : style->Standup_List) {
            GameObject* move = h.get();
            ASSERT_NE(move, nullptr);
            EXPECT_TRUE(standupSet.count(move)) << move->name() << " is the folder's object";
            referenced.insert(move);
            auto* m = move->getComponent<Moves>();
            ASSERT_NE(m, nullptr);
            // Attack_Int tells the kind of a standup move: 100 to 199 is a punch and up to 99 a
            // kick. Clinches carry 200 or 202, fall outside both ranges and are counted by Name.
            if (m->Attack_Int >= 100 && m->Attack_Int <= 199) ++punches;
            if (m->Attack_Int <= 99) ++kicks;
            if (m->Name == "Clinch" || m->Name == "Knee Clinch") ++clinches;
        }
        // The special buttons offer what the order list names: punches, kicks, a clinch.
        EXPECT_GE(punches, 1);
        EXPECT_GE(kicks, 1);
        // The last entry of the order decides about the clinch: "CD" and "CK" each require their
        // own clinch as the last move in the list, and any other ending allows none at all.
        const std::string& last = row.order.back();
        std::string lastMove = style->Standup_List.back()->getComponent<Moves>()->Name;
        if (last == "CD") {
            EXPECT_EQ(lastMove, "Clinch");
        } else if (last == "CK") {
            EXPECT_EQ(lastMove, "Knee Clinch");
        } else {
            EXPECT_EQ(clinches, 0) << "no clinch in a style without a clinch button";
        }
        EXPECT_LE(clinches, 1);
        int aiTakedowns = 0, submissions = 0;
        // A set of names, so the same strike listed twice counts once and the check for 4 needs
        // four different ones.
        std::set<std::string> strikes;
        for (const auto& h : style->Ground_List) {
            GameObject* move = h.get();
            ASSERT_NE(move, nullptr);
            EXPECT_TRUE(groundSet.count(move)) << move->name();
            referenced.insert(move);
            auto* m = move->getComponent<Moves>();
            // The kind flag is needed beside the number because ground numbers start again per
            // kind: Armbar is also 1. The trip has number 3 and is left out.
            if (m->TakeDownBool && (m->Attack_Int == 1 || m->Attack_Int == 2)) ++aiTakedowns;
            if (m->SubmissionBool) ++submissions;
            if (m->GroundPunchesBool) strikes.insert(m->Name);
        }
        // The computer never starts a trip, and the ground meter's submission button needs
        // at least one submission image.
        EXPECT_GE(aiTakedowns, 1);
        EXPECT_GE(submissions, 1);
        EXPECT_EQ(strikes.size(), 4u);
    }
    // The reverse direction: a move in the folder that no style lists is reported as unused.
    for (Object* o : standup) EXPECT_TRUE(referenced.count(o)) << o->name() << " unused";
    for (Object* o : ground) EXPECT_TRUE(referenced.count(o)) << o->name() << " unused";
}

TEST_F(ContentTest, StandupMoves) {
    std::vector<Moves*> moves = Components<Moves>(Resources::LoadAll("MovesPrefab"));
    // Entries 0 and 1 are read directly below, so the list must hold at least two.
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0]->Name, "Clinch") << "the moves screen takes entry 0 as the clinch";
    EXPECT_EQ(moves[0]->Attack_Int, 200);
    EXPECT_EQ(moves[1]->Name, "Knee Clinch") << "and entry 1 as the knee clinch";
    EXPECT_EQ(moves[1]->Attack_Int, 202);
    // The full set of ids has 2 clinches, 10 + 4 punches (100 to 109, 113 to 116) and 29 kicks (13
    // to 41), 45 in all. A move added to the content needs its id here too.
    std::set<int> expected = {200, 202};
    for (int id = 100; id <= 109; ++id) expected.insert(id);
    for (int id = 113; id <= 116; ++id) expected.insert(id);
    for (int id = 13; id <= 41; ++id) expected.insert(id);
    std::set<int> ids;
    std::set<std::string> names, objects;
    for (Moves* m : moves) {
        SCOPED_TRACE(m->gameObject()->name());
        EXPECT_TRUE(ids.insert(m->Attack_Int).second) << "one move per AttackId";
        EXPECT_TRUE(names.insert(m->Name).second) << "the Name keys the level";
        objects.insert(m->gameObject()->name());
        EXPECT_FALSE(m->SubmissionBool || m->GroundPunchesBool || m->TakeDownBool);
        bool clinch = m->Attack_Int >= 200;
        // Comparing the two truth values covers both directions: a strike must have damage above
        // 0, and a clinch must not.
        EXPECT_EQ(m->BaseDamage > 0.0f, !clinch) << m->BaseDamage;
        EXPECT_LT(m->BaseDamage, 1000.0f);
    }
    // Together with the uniqueness check in the loop, equal sets mean exactly one move for each
    // expected id.
    EXPECT_EQ(ids, expected);
    // A repeated object name would make the set smaller than the list. Button images are found by
    // this name, so two moves may not share one.
    EXPECT_EQ(objects.size(), moves.size());
}

TEST_F(ContentTest, GroundMoves) {
    struct Row {
        const char* name;
        int attackInt;
        bool takedown, submission, strike;
    };
    // The rows are in folder order and are compared by position, so reordering the folder fails
    // even if every move is still there.
    const Row rows[] = {
        {"Slam Takedown", 1, true, false, false},     {"Throw Takedown", 2, true, false, false},
        {"Trip Takedown", 3, true, false, false},     {"Armbar", 1, false, true, false},
        {"Kneebar", 2, false, true, false},           {"Guitine", 3, false, true, false},
        {"Ground Elbow Left", 0, false, false, true}, {"Ground Elbow Right", 0, false, false, true},
        {"Left Hammer", 0, false, false, true},       {"Right Hammer", 0, false, false, true},
    };
    std::vector<Moves*> moves = Components<Moves>(Resources::LoadAll("GroundPrefabs"));
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(moves.size(), std::size(rows));
    for (size_t i = 0; i < moves.size(); ++i) {
        const Row& r = rows[i];
        Moves* m = moves[i];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(m->Name, r.name);
        EXPECT_EQ(m->Attack_Int, r.attackInt);
        EXPECT_EQ(m->TakeDownBool, r.takedown);
        EXPECT_EQ(m->SubmissionBool, r.submission);
        EXPECT_EQ(m->GroundPunchesBool, r.strike);
        EXPECT_GT(m->BaseDamage, 0.0f);
    }
}

TEST_F(ContentTest, SuperMoveSlotsResolveToStandupMoves) {
    std::map<int, int> byId;  // AttackId -> number of moves carrying it
    // Counting instead of collecting lets the slot check tell a missing id (0) from an ambiguous
    // one (2 or more).
    for (Moves* m : Components<Moves>(Resources::LoadAll("MovesPrefab"))) ++byId[m->Attack_Int];
    std::set<int> used;
    std::set<int> styles;
    for (FighterStats* f : fighters) {
        for (int id : SlotIds(*f)) {
            // This is the check that reports an unknown id. Reading it through operator[] also
            // adds it to the map with count 0, so it would appear on both sides of the set
            // comparison below.
            EXPECT_EQ(byId[id], 1) << f->Name << " slot AttackId " << id;
            used.insert(id);
        }
        styles.insert(static_cast<int>(f->fightingStyle));
    }
    std::set<int> every;
    // Ids from 200 up are the clinches, which are not super moves and need no slot.
    for (const auto& [id, count] : byId)
        if (id < 200) every.insert(id);
    EXPECT_EQ(used, every) << "every super move is in some fighter's slots";
    // Since DerivedValuesAgreeWithTheFighterOperations limits style values to 0 to 13, 14
    // different values mean that each style is used.
    EXPECT_EQ(styles.size(), 14u) << "every style has a fighter";
}

TEST_F(ContentTest, Catalogues) {
    struct Folder {
        const char* name;
        bool sold;  // has a store that sells its items
    };
    for (const Folder& folder :
         {Folder{"SkinsPrefab", false}, Folder{"NormalMapPrefab", false},
          Folder{"TattoosPrefab", true}, Folder{"GlovesPrefab", true}, Folder{"ShortsPrefab", true},
          Folder{"HairsPrefab", true}, Folder{"BeardsPrefab", false}}) {
        SCOPED_TRACE(folder.name);
        std::vector<SkinScript*> items = Components<SkinScript>(Resources::LoadAll(folder.name));
        // An empty catalogue would skip the item loop, so it is stopped here.
        ASSERT_FALSE(items.empty());
        std::set<std::string> keys;
        int start = 0, gold = 0, silver = 0;
        for (SkinScript* s : items) {
            // Components leaves a null for an object without a SkinScript; stop before the first
            // field is read.
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(keys.insert(s->NameString).second) << s->NameString;
            start += s->AvaibleByStart;
            // An item is for sale unless the player has it from the start. NotInStore takes an
            // item out of the sale only in the shorts folder; in the other folders it is ignored
            // here and such an item still needs a price.
            bool forSale = !s->AvaibleByStart &&
                           !(s->NotInStore && folder.name == std::string("ShortsPrefab"));
            if (folder.sold && forSale) {
                EXPECT_TRUE(s->Gold_PriceInt > 0 || s->Silver_PriceInt > 0)
                    << s->NameString << " is listed for sale without a price";
                gold += s->Gold_PriceInt > 0;
                // An item with both prices counts as gold only, so the silver minimum below needs
                // at least one item priced in silver alone.
                silver += s->Gold_PriceInt == 0 && s->Silver_PriceInt > 0;
            }
            if (std::string(folder.name) != "SkinsPrefab") {
                EXPECT_TRUE(s->Afrof == 0 && s->Chinesef == 0) << "face blends are skins'";
            }
        }
        EXPECT_GE(start, 1) << "the creator offers something from the start";
        // Both currencies must be able to buy something in each store; folders without a store
        // have their counters left at 0 and are not checked.
        if (folder.sold) {
            EXPECT_GE(gold, 1);
            EXPECT_GE(silver, 1);
        }
    }
    // Skins are loaded one by one by their name.
    for (SkinScript* s : Components<SkinScript>(Resources::LoadAll("SkinsPrefab"))) {
        // The object name is the last part of the resource path, so a skin can be loaded by its
        // NameString only if the two are equal.
        EXPECT_EQ(s->gameObject()->name(), s->NameString);
        EXPECT_TRUE(s->Afrof >= 0 && s->Afrof <= 100 && s->Chinesef >= 0 && s->Chinesef <= 100);
    }
    std::vector<SkinScript*> skins = Components<SkinScript>(Resources::LoadAll("SkinsPrefab"));
    // At least one skin must use each face blend; otherwise the comparison of fighters with their
    // skins could pass on zeros alone.
    EXPECT_TRUE(
        std::any_of(skins.begin(), skins.end(), [](SkinScript* s) { return s->Afrof > 0; }));
    EXPECT_TRUE(
        std::any_of(skins.begin(), skins.end(), [](SkinScript* s) { return s->Chinesef > 0; }));

    std::vector<SkinScript*> shorts = Components<SkinScript>(Resources::LoadAll("ShortsPrefab"));
    EXPECT_EQ(shorts.at(0)->NameString, "NoShorts") << "the creator's first shorts are none";
    EXPECT_TRUE(shorts.at(0)->AvaibleByStart);
    for (const char* gift : {"Shorts Royal", "Shorts KING"}) {  // given by the career
        auto it = std::find_if(shorts.begin(), shorts.end(),
                               [&](SkinScript* s) { return s->NameString == gift; });
        // The iterator is dereferenced on the next line, so a gift missing from the folder has to
        // end the test.
        ASSERT_NE(it, shorts.end()) << gift;
        EXPECT_TRUE((*it)->NotInStore) << gift;
    }
    std::set<std::string> tattoos = keys("TattoosPrefab");
    EXPECT_TRUE(tattoos.count("")) << "a creator choice without tattoo";
    std::set<std::string> beards = keys("BeardsPrefab");
    for (const char* b : {"NoHair", "Beard", "Beard 2", "Beard Wood", "BeardGar"})
        EXPECT_TRUE(beards.count(b)) << b;
    EXPECT_TRUE(keys("HairsPrefab").count("NoHair"));
    EXPECT_TRUE(keys("NormalMapPrefab").count("Body normal 3")) << "the weight slider's map";
}

TEST_F(ContentTest, CareerOpponentsPerClass) {
    for (W c : {W::Lightweight, W::Middleweight, W::Heavyweight}) {
        SCOPED_TRACE(kClassNames[static_cast<int>(c)]);
        std::vector<FighterStats*> cls = ofClass(c);
        // Every fighter of the class can be the career fighter; count the others.
        for (FighterStats* career : cls) {
            // Counted afresh for each possible career fighter, who cannot be his own opponent.
            // Because each fighter takes that role in turn, a class needs 13 eligible store
            // fighters to keep 12, and 5 others to keep 4.
            int store = 0, generic = 0;
            for (FighterStats* f : cls) {
                if (f == career || CreatedFlag(*f, c) || f->Not_In_Career) continue;
                (f->Avaible_Store ? store : generic) += 1;
            }
            EXPECT_GE(store, 12) << "career fighter " << career->Name;
            EXPECT_GE(generic, 4) << "career fighter " << career->Name;
        }
        // The set is ordered, so its first element is the weakest store fighter, which the dummy
        // is compared with at the end.
        std::set<int> storeTotals;
        // Starting from 0 makes the first price positive, and comparing each with the one before
        // makes prices rise strictly in folder order.
        int strongestStore = 0, previousPrice = 0;
        for (FighterStats* f : cls)
            if (f->Avaible_Store) {
                EXPECT_TRUE(storeTotals.insert(TotalStrength(*f)).second)
                    << f->Name << ": equal totals make the sorted ladder ambiguous";
                strongestStore = std::max(strongestStore, TotalStrength(*f));
                EXPECT_GT(f->Price, previousPrice) << f->Name << ": the store rises in price";
                previousPrice = f->Price;
            }
        const roster::ClassRoles& roles = roster::ForClass(c);
        FighterStats* dummy = fighter(roles.dummy);
        FighterStats* last = fighter(roles.lastStage);
        // Both roles are found by name, and a name without a template gives null.
        ASSERT_NE(dummy, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(dummy->weightclass, c);
        EXPECT_EQ(last->weightclass, c);
        EXPECT_FALSE(dummy->Avaible_Store || last->Avaible_Store);
        // Together with the dummy check this fixes the order of strength: dummy, then every store
        // fighter, then the last stage, with no ties at either end.
        EXPECT_GT(TotalStrength(*last), strongestStore) << "the last stage tops the class";
        EXPECT_LT(TotalStrength(*dummy), *storeTotals.begin());
    }
}

TEST_F(ContentTest, RewardBoxUnlocks) {
    std::vector<FighterStats*> unlocks = roster::RewardBoxFighters();
    // The class value indexes kClassNames, whose strings have to equal WeightClass_To_Unlock
    // letter for letter; a misspelt class in the content would match none and lower the count
    // below.
    for (W c : {W::Lightweight, W::Middleweight, W::Heavyweight}) {
        std::set<int> stages;
        for (FighterStats* f : unlocks)
            if (f->WeightClass_To_Unlock == kClassNames[static_cast<int>(c)]) {
                EXPECT_EQ(f->Stage_OF_Unlocking % 5, 0) << f->Name << ": boxes come every 5";
                EXPECT_LE(f->Stage_OF_Unlocking, 130);
                // A stage may unlock one fighter per class. The set is new for each class, so
                // fighters of different classes can share a stage.
                EXPECT_TRUE(stages.insert(f->Stage_OF_Unlocking).second) << f->Name;
                EXPECT_FALSE(CreatedFlag(*f, W::Lightweight) || CreatedFlag(*f, W::Middleweight) ||
                             CreatedFlag(*f, W::Heavyweight));
            }
        EXPECT_GE(stages.size(), 3u) << kClassNames[static_cast<int>(c)];
    }
}

TEST_F(ContentTest, ChallengeLaddersRiseInStrength) {
    using L = roster::ChallengeLadder;
    // Pairs a ladder with the class its opponents must have. The -1 of the rumble turns the class
    // check off and the check for mixed classes on.
    struct Ladder {
        L ladder;
        const char* name;
        int weightClass;  // -1: every class
    };
    for (const Ladder& l : {Ladder{L::Lightweight, "LW", 0}, Ladder{L::Middleweight, "MW", 1},
                            Ladder{L::Heavyweight, "HW", 2}, Ladder{L::Rumble, "Rumble", -1}}) {
        SCOPED_TRACE(l.name);
        std::vector<FighterStats*> opponents = roster::ChallengeOpponents(l.ladder);
        ASSERT_EQ(opponents.size(), 7u) << "seven stages";
        std::vector<int> totals;
        std::set<int> classes;
        for (FighterStats* f : opponents) {
            totals.push_back(TotalStrength(*f));
            classes.insert(static_cast<int>(f->weightclass));
            if (l.weightClass >= 0) {
                EXPECT_EQ(static_cast<int>(f->weightclass), l.weightClass);
            }
            // Asks only for the flag of the opponent's own class, which is the one a created
            // fighter carries.
            EXPECT_FALSE(CreatedFlag(*f, f->weightclass)) << f->Name;
        }
        // A sorted copy serves two checks: equal neighbours reveal a tie, and comparing it with
        // the original order shows whether the folder already rises. Both passing means strictly
        // increasing strength.
        std::vector<int> sorted = totals;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
            << "every stage a different strength";
        EXPECT_EQ(totals, sorted) << "the folder lists them in fight order";
        if (l.weightClass < 0) {
            // All three classes have to appear among the seven opponents, not just two of them.
            EXPECT_EQ(classes.size(), 3u) << "the rumble mixes the classes";
        }
        // The dummy must exist but stay out of the unlock list, apart from the seven ranked
        // opponents.
        FighterStats* dummy = fighter(roster::ChallengeDummy(l.ladder));
        ASSERT_NE(dummy, nullptr);
        EXPECT_FALSE(dummy->ChallengeUnlock);
    }
}

TEST_F(ContentTest, QuickFightLists) {
    for (W c : {W::Lightweight, W::Middleweight, W::Heavyweight}) {
        SCOPED_TRACE(kClassNames[static_cast<int>(c)]);
        std::vector<FighterStats*> list;
        for (FighterStats* f : ofClass(c))
            if (f->QuickFight) list.push_back(f);
        // The screen opens at index 7 of each list.
        ASSERT_GE(list.size(), 12u);
        // Index 7 is the eighth entry in folder order, so adding or removing an earlier fighter
        // changes who is shown first and can bring the hidden one there.
        EXPECT_NE(list[7]->Name, roster::kHiddenQuickFightOpponent);
        for (FighterStats* f : list) EXPECT_GT(f->Price, 0) << f->Name << " has a coin price";
    }
    FighterStats* hidden = fighter(roster::kHiddenQuickFightOpponent);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->weightclass, W::Lightweight);
    EXPECT_TRUE(hidden->QuickFight);
}

TEST_F(ContentTest, SpecialFighters) {
    FighterStats* dakko = fighter(roster::kFirstRunOpponent);
    ASSERT_NE(dakko, nullptr) << "the first run's opponent";
    EXPECT_TRUE(dakko->QuickFight);

    FighterStats* brask = fighter(roster::kTutorialFighter);
    ASSERT_NE(brask, nullptr);
    // The slot lists are read directly here and not through SlotIds, so the call that works them
    // out has to come first.
    brask->CalcAvaiblePunches();
    EXPECT_GE(brask->SuperPunchesList.size(), 3u) << "the tutorial shows three of each";
    EXPECT_GE(brask->SuperKicksList.size(), 3u);
    EXPECT_FALSE(brask->QuickFight || brask->Avaible_Store);

    FighterStats* pellam = fighter(roster::kTutorialOpponent);
    ASSERT_NE(pellam, nullptr);
    // Both totals are truncated, so the opponent must be weaker by enough to land on a lower whole
    // number.
    EXPECT_LT(TotalStrength(*pellam), TotalStrength(*brask)) << "the tutorial is winnable";

    // Each comparison adds 0 or 1, which makes the sum the number of fighters with that surname.
    int varn = 0;
    for (FighterStats* f : fighters) varn += f->Surname == "Varn";
    EXPECT_EQ(varn, 1) << "one fighter with its own strike sounds";
}

TEST_F(ContentTest, SpritesTheScreensShow) {
    // A folder of images lists each as its texture, then its sprite.
    for (const char* folder : {"Flags", "Weights", "MoveSprites", "GroundSprites"}) {
        SCOPED_TRACE(folder);
        std::vector<Object*> objects = Resources::LoadAll(folder);
        ASSERT_FALSE(objects.empty());
        // Objects come in pairs: indexes 0 and 1 are the texture and sprite of the first image, 2
        // and 3 those of the second. An odd count would make the loop read past the end.
        ASSERT_EQ(objects.size() % 2, 0u);
        for (size_t i = 0; i < objects.size(); i += 2) {
            auto* texture = dynamic_cast<Texture*>(objects[i]);
            auto* sprite = dynamic_cast<Sprite*>(objects[i + 1]);
            ASSERT_TRUE(texture && sprite) << objects[i]->name();
            EXPECT_EQ(sprite->name(), texture->name());
            // Beyond the matching name, the sprite must point to the very texture listed just
            // before it.
            EXPECT_EQ(sprite->texture(), texture);
        }
    }
    for (FighterStats* f : fighters)
        EXPECT_NE(Resources::Load<Sprite>("Flags/" + f->CountryName), nullptr) << f->CountryName;
    for (const char* weight : kClassNames)
        EXPECT_NE(Resources::Load<Sprite>(std::string("Weights/") + weight), nullptr) << weight;

    // The moves screens pair each move folder with its sprite folder by position, and the
    // fight takes a move's button image by its object name.
    for (auto [moves, sprites] :
         {std::pair{"MovesPrefab", "MoveSprites"}, std::pair{"GroundPrefabs", "GroundSprites"}}) {
        std::vector<Object*> objects = Resources::LoadAll(moves);
        // Asking for Sprite leaves the textures out, so index i is the i-th image and lines up
        // with the i-th move.
        std::vector<Sprite*> images = Resources::LoadAll<Sprite>(sprites);
        ASSERT_EQ(objects.size(), images.size()) << moves;
        for (size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(images[i]->name(), objects[i]->name()) << moves << " " << i;
            // The same sprite must come back by position and by name, because the two ways of
            // finding it are used on different screens.
            EXPECT_EQ(Resources::Load<Sprite>(std::string(sprites) + "/" + objects[i]->name()),
                      images[i]);
        }
    }
}

TEST_F(ContentTest, TexturesTheLooksName) {
    // Missing names are gathered and reported once at the end, so one absent folder does not
    // produce a failure for each fighter.
    std::vector<std::string> missing;
    auto need = [&](const std::string& folder, const std::string& name) {
        if (!Resources::Load<Texture>(folder + "/" + name)) missing.push_back(folder + "/" + name);
    };
    // One shorts name needs two textures, one under each of these folders.
    auto shorts = [&](const std::string& name) {
        if (name.empty() || name == "NoShorts") return;  // no shorts: no texture
        need("Shorts", name);
        need("Clothes", name);
    };
    for (FighterStats* f : fighters) {
        need("Skins", f->Skin_Name);
        need("Skins", f->Name);  // the fighter store and the challenge ladder dress by Name
        need("Normalmap", f->NormalMap_Name);
        need("ShineMaps", f->SpecularMap_Name);
        if (!f->Tattoo_Name.empty()) need("Tattoos", f->Tattoo_Name);
        need("Gloves", f->Gloves_Name);
        shorts(f->Shorts_Name);
    }
    // The fighters use only part of the catalogues, so each catalogue item is checked too; the
    // creator can put any of them on.
    for (const std::string& k : keys("SkinsPrefab")) need("Skins", k);
    for (const std::string& k : keys("NormalMapPrefab")) need("Normalmap", k);
    for (const std::string& k : keys("TattoosPrefab"))
        if (!k.empty()) need("Tattoos", k);
    for (const std::string& k : keys("GlovesPrefab")) need("Gloves", k);
    for (const std::string& k : keys("ShortsPrefab")) shorts(k);
    need("Normalmap", "Body normal 3");  // the creator's weight slider
    need("ShineMaps", "Spec");         // the creator's specular map
    for (const char* arena : {"RING SMAL", "RING MEDIUM", "RING BIG", "Arena Red", "Arena Blue",
                              "Arena Yellow", "Screen Red", "Screen Blue", "Screen Yellow",
                              "Arena Medium Blue", "Arena Medium Red", "Arena Medium Green"})
        need("ArenaTextures", arena);
    // The streamed text is evaluated only when the check fails, so at(0) is reached only with at
    // least one entry in the list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.at(0);
    EXPECT_EQ(log.count(LogLevel::Warning), 0u) << errors();
}

TEST_F(ContentTest, EveryBodyBuildsWithTheFightBones) {
    std::set<std::string> bodies;
    // The object names double as path parts: each is used below to load the body again by name.
    for (Object* o : Resources::LoadAll("PrefabMeshes")) bodies.insert(o->name());
    for (FighterStats* f : fighters)
        EXPECT_TRUE(bodies.count(f->Prefab_MeshName)) << f->Name << ": " << f->Prefab_MeshName;
    for (const std::string& name : bodies) {
        SCOPED_TRACE(name);
        auto* body = Resources::Load<GameObject>("PrefabMeshes/" + name);
        ASSERT_NE(body, nullptr);
        Transform* root = body->transform();
        // A missing bone is named in the message and the loop goes on, so one run lists all the
        // bones that a body lacks.
        for (const std::string& bone : fighters::visual::FightBones())
            EXPECT_NE(DeepChild(root, bone), nullptr) << bone;
        Transform* head = DeepChild(root, fighters::visual::kHeadBone);
        ASSERT_NE(head, nullptr);
        // A figure of 1.8 m standing at the body's origin.
        EXPECT_NEAR(DeepChild(root, "Bip001 HeadNub")->position().y, 1.8f, 0.05f);
        // The tolerance allows a head between 1.57 and 1.67 m, so bodies may differ a little while
        // heights set for the fight still fit.
        EXPECT_NEAR(head->position().y, 1.62f, 0.05f);
        // Positions alone would not show a broken hierarchy. The bones must also hang from one
        // another, so that turning a forearm or thigh carries the hand or calf with it.
        EXPECT_TRUE(head->isChildOf(DeepChild(root, "Bip001 Spine1")));
        EXPECT_TRUE(
            DeepChild(root, "Bip001 R Hand")->isChildOf(DeepChild(root, "Bip001 R Forearm")));
        EXPECT_TRUE(DeepChild(root, "Bip001 L Calf")->isChildOf(DeepChild(root, "Bip001 L Thigh")));
        EXPECT_GT(DeepChild(root, "Bip001 R Hand")->position().x, 0.5f) << "+X is the right";
        EXPECT_LT(DeepChild(root, "Bip001 L Hand")->position().x, -0.5f);
        EXPECT_LT(DeepChild(root, "Bip001 R Calf")->position().y, 0.6f);

        // DeepChild would also find a nested "Mesh"; find() is used because the object has to sit
        // directly under the root.
        Transform* meshObject = root->find("Mesh");
        ASSERT_NE(meshObject, nullptr) << "\"Mesh\" is a direct child";
        auto* skinned = meshObject->gameObject()->getComponent<SkinnedMeshRenderer>();
        ASSERT_NE(skinned, nullptr);
        ASSERT_NE(skinned->sharedMesh(), nullptr);
        // Blend shapes are addressed by index, so a mesh with fewer shapes than kBodyShapeCount
        // would lack some of the body shapes.
        EXPECT_GE(skinned->sharedMesh()->blendShapeCount(), fighters::visual::kBodyShapeCount);
        EXPECT_FALSE(skinned->bones().empty());
        std::vector<Material*> materials = skinned->sharedMaterials();
        // The order carries meaning: entry 0 is dressed as the body and entry 1 as the gloves.
        // Exactly two must exist before they are indexed.
        ASSERT_EQ(materials.size(), 2u) << "body, then gloves";
        for (const char* p : {"_DiffuseBase", "_NormalMap", "_Spec", "_Overlay_copy", "_MainTex"})
            EXPECT_TRUE(materials[0]->HasProperty(p)) << p;
        EXPECT_NE(materials[0]->GetTexture("_DiffuseBase"), nullptr);
        EXPECT_TRUE(materials[1]->HasProperty("_MainTex"));
        EXPECT_NE(body->getComponent<Animator>(), nullptr);
    }
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0u) << errors();
}

TEST_F(ContentTest, DressableBodiesCarryEveryHairBeardAndShorts) {
    std::set<std::string> heads = keys("HairsPrefab"), beards = keys("BeardsPrefab");
    // The names that fighters wear are added to the catalogue names, so a body must carry both
    // what can be chosen and what the templates use.
    for (FighterStats* f : fighters) {
        heads.insert(f->Hair_Name);
        beards.insert(f->Beard_Name);
    }
    // Hair and beards hang from the same head bone and are checked as one set. A key found in both
    // catalogues, such as NoHair, becomes a single entry and needs a single object.
    heads.insert(beards.begin(), beards.end());
    for (auto [name, skinnedShorts] : {std::pair{"Base", true}, std::pair{"BasePants", false}}) {
        SCOPED_TRACE(name);
        auto* body = Resources::Load<GameObject>(std::string("PrefabMeshes/") + name);
        ASSERT_NE(body, nullptr);
        Transform* head = DeepChild(body->transform(), fighters::visual::kHeadBone);
        ASSERT_NE(head, nullptr);
        std::map<std::string, int> children;
        // Children are counted by name because find() returns one object and would not reveal a
        // second of the same name, which could stay visible when the first is switched off.
        for (Transform* c : head->children()) ++children[c->gameObject()->name()];
        for (const std::string& key : heads) {
            EXPECT_EQ(children[key], 1) << key;
            Transform* t = head->find(key);
            ASSERT_NE(t, nullptr) << key;
            EXPECT_FALSE(t->gameObject()->activeSelf()) << key << " starts switched off";
        }
        ASSERT_TRUE(children.count("NotDestroy"));
        // Unlike the hair and beards, this child has to be active from the start.
        EXPECT_TRUE(head->find("NotDestroy")->gameObject()->activeSelf());
        for (const std::string& key : heads) {
            // NoHair must exist as an object, but it stands for nothing worn and so needs no
            // renderer.
            if (key == "NoHair") continue;
            GameObject* go = head->find(key)->gameObject();
            // These two beards need a skinned mesh because they follow the body's fat through
            // blend shapes. Indexes 1 and 2 are used, hence at least 3 shapes; the other pieces
            // are plain meshes.
            bool skinned = key == "Beard Wood" || key == "BeardGar";
            if (skinned) {
                auto* r = go->getComponent<SkinnedMeshRenderer>();
                ASSERT_NE(r, nullptr) << key;
                EXPECT_GE(r->sharedMesh()->blendShapeCount(), 3) << key << " fat shape 1 and 2";
            } else {
                EXPECT_NE(go->getComponent<MeshRenderer>(), nullptr) << key;
            }
        }
        Transform* shorts = body->transform()->find("Shorts");
        ASSERT_NE(shorts, nullptr);
        // Only "Base" has shorts that change with the body, with shapes 0 and 1; on "BasePants" a
        // plain mesh is enough.
        if (skinnedShorts) {
            auto* r = shorts->gameObject()->getComponent<SkinnedMeshRenderer>();
            ASSERT_NE(r, nullptr);
            EXPECT_GE(r->sharedMesh()->blendShapeCount(), 2) << "fat 0, muscle 1";
        } else {
            EXPECT_NE(shorts->gameObject()->getComponent<MeshRenderer>(), nullptr);
        }
    }
}

TEST_F(ContentTest, ABodyIsDressedOnItsOwnCopy) {
    auto* base = Resources::Load<GameObject>("PrefabMeshes/Base");
    ASSERT_NE(base, nullptr);
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    // Two copies come from one template, so whatever they still share would show up in b after a
    // is changed.
    load([&] {
        a = engine().instantiate(*base, nullptr);
        b = engine().instantiate(*base, nullptr);
    });
    ASSERT_TRUE(a && b);
    auto* meshA =
        DeepChild(a->transform(), "Mesh")->gameObject()->getComponent<SkinnedMeshRenderer>();
    auto* meshB =
        DeepChild(b->transform(), "Mesh")->gameObject()->getComponent<SkinnedMeshRenderer>();
    using namespace fighters::visual;
    // Each of the four shapes is set on the first copy only. The value 40 just has to differ from
    // the starting 0 that the second copy must keep.
    for (int shape : {kFatShape, kMuscleShape, kAfroShape, kChineseShape})
        meshA->SetBlendShapeWeight(shape, 40.0f);
    EXPECT_EQ(meshA->GetBlendShapeWeight(kAfroShape), 40.0f);
    EXPECT_EQ(meshB->GetBlendShapeWeight(kAfroShape), 0.0f);
    auto* skin = Resources::Load<Texture>("Skins/Skin Dark");
    // The texture is set through materials() and not sharedMaterials(): the change must stay with
    // this renderer, or dressing one fighter would repaint another with the same body.
    meshA->materials().at(0)->SetTexture("_DiffuseBase", skin);
    EXPECT_NE(meshB->materials().at(0)->GetTexture("_DiffuseBase"), skin);
    // The applier switches the chosen hair on under the clone's own head bone.
    Transform* head = DeepChild(a->transform(), kHeadBone);
    head->find("Hair Mohawk")->gameObject()->setActive(true);
    // activeInHierarchy also needs every parent to be active, so this shows that the hair would
    // really appear and not only that its own switch is on.
    EXPECT_TRUE(head->find("Hair Mohawk")->gameObject()->activeInHierarchy());
    // The second copy is asked for activeSelf, the hair's own switch, so an inactive parent could
    // not hide a shared change.
    EXPECT_FALSE(
        DeepChild(b->transform(), kHeadBone)->find("Hair Mohawk")->gameObject()->activeSelf());
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}
