// The resource cache: manifests, one instance per path, references, multi-object entries,
// failures, cycles, text assets, prefabs and their instantiation, and the content JSON reader.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/base/JsonDetail.h"
#include "platform/core/Resources.h"
#include "platform/core/TextAsset.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;
namespace fs = std::filesystem;

namespace {

// --- test asset types ------------------------------------------------------

class TestNode : public Object {
  public:
    int value = 0;
    // Filled through the load context while this node is still being built, so loading one node
    // can start the load of another. That nesting is what lets the cycle test make two entries
    // wait on each other.
    Handle<TestNode> next;
    // Resolved without a fixed type: the reference's $type decides which object of a multi-object
    // entry lands here. It is a raw pointer and owns nothing.
    Object* picked = nullptr;
};

// Texture and sprite are separate subclasses of Object, so a typed load can tell apart two objects
// that share one path and one name.
class TestTexture : public Object {};
class TestSprite : public Object {
  public:
    TestTexture* texture = nullptr;
};

// The registrations in this file are namespace-scope objects, so their constructors add the type
// names before a test body runs. The lambda turns one entry into the list of objects that entry
// stands for, here a single node.
AssetTypeRegistration nodeType("TestNode", [](const JsonValue& entry, AssetLoadContext& ctx) {
    auto node = std::make_shared<TestNode>();
    node->value = entry.getInt("value");
    if (entry.has("next")) node->next = ctx.resolve<TestNode>(entry["next"]);
    if (entry.has("picked")) node->picked = ctx.resolve(entry["picked"], nullptr);
    return std::vector<std::shared_ptr<Object>>{node};
});

// Like an image: its texture, then its sprite.
AssetTypeRegistration imageType("TestImage", [](const JsonValue&, AssetLoadContext&) {
    auto texture = std::make_shared<TestTexture>();
    auto sprite = std::make_shared<TestSprite>();
    // The sprite does not own its texture. The pointer stays good because both objects are handed
    // back in the same list and kept together.
    sprite->texture = texture.get();
    // The order is part of the contract: a load without a type gives the first object, so
    // "Images/Kick" alone yields the texture, and LoadAll lists the texture before the sprite.
    return std::vector<std::shared_ptr<Object>>{texture, sprite};
});

// The explicit return type is needed because the body has no return statement: the lambda would
// otherwise deduce void and would not fit a loader that gives back a list of objects.
AssetTypeRegistration throwingType("TestThrows",
                                   [](const JsonValue&,
                                      AssetLoadContext&) -> std::vector<std::shared_ptr<Object>> {
                                       throw std::runtime_error("the press broke");
                                   });

// --- test components -------------------------------------------------------

class ResMarker : public Behaviour {
  public:
    int id = 0;
    // Callbacks are recorded under the owning object's name, so a test can check both which
    // objects were called and in what order.
    void Awake() override { calls().push_back(objectName() + ".Awake"); }
    void Update() override { calls().push_back(objectName() + ".Update"); }
    // The string is the key used in content, as in {"id": 5}, and the member pointer is where the
    // value goes.
    static void Reflect(ClassBuilder<ResMarker>& c) { c.field("id", &ResMarker::id); }
};
ENGINE_REGISTER(ResMarker);

// A struct with a handle inside. Held in a vector by ResHolder, it checks that references are
// filled from content, and pointed at the copies on instantiation, even two levels below the
// component.
struct ResSlot {
    std::string label;
    Handle<GameObject> target;
    static void Reflect(StructBuilder<ResSlot>& s) {
        s.field("label", &ResSlot::label).field("target", &ResSlot::target);
    }
};

// Carries one field for each form of reference under test: an object handle, a raw component
// pointer, an asset handle, a vector of handles and a vector of structs. It overrides neither
// Awake nor Update, so it adds nothing to calls(), and the expected call lists name just the
// objects with a ResMarker.
class ResHolder : public Behaviour {
  public:
    int power = 0;
    Handle<GameObject> hand;
    ResMarker* marker = nullptr;
    Handle<TextAsset> note;
    std::vector<Handle<ResMarker>> markers;
    std::vector<ResSlot> slots;
    // Content can set a field by the name given here, so these strings must match the keys under
    // "ResHolder" in the prefab JSON.
    static void Reflect(ClassBuilder<ResHolder>& c) {
        c.field("power", &ResHolder::power)
            .field("hand", &ResHolder::hand)
            .field("marker", &ResHolder::marker)
            .field("note", &ResHolder::note)
            .field("markers", &ResHolder::markers)
            .field("slots", &ResHolder::slots);
    }
};
ENGINE_REGISTER(ResHolder);

// Root with ResHolder; "Body" with "Hand" (ResMarker) and "fingers" empty children.
PrefabBuilderRegistration fighterBuilder("TestFighter", [](GameObject& root, const JsonValue& entry,
                                                           AssetLoadContext&) {
    // The builder is given the root and the entry but no engine, so it creates the children
    // through the current one.
    Engine& engine = Engine::current();
    root.addComponent<ResHolder>();
    GameObject* body = engine.createObject("Body", root.transform());
    GameObject* hand = engine.createObject("Hand", body->transform());
    hand->addComponent<ResMarker>();
    // With "fingers": 2 this makes Finger0 and Finger1 under Hand, and without the key it makes
    // none. The fingers get no component here; the ResMarker on Finger1 comes from the prefab's
    // "components" block.
    for (int i = 0; i < entry.getInt("fingers", 0); ++i)
        engine.createObject("Finger" + std::to_string(i), hand->transform());
});

// Adds a child before it throws, so the failure leaves a half-built tree behind.
// BrokenPrefabsAreLoggedAndGiveNull then checks that the store has as many roots as before.
PrefabBuilderRegistration brokenBuilder("TestBrokenBuilder", [](GameObject& root, const JsonValue&,
                                                                AssetLoadContext&) {
    Engine::current().createObject("Half", root.transform());
    throw std::runtime_error("no more parts");
});

// --- fixture ---------------------------------------------------------------

class ContentFolder {
  public:
    ContentFolder() {
        // mkdtemp replaces the six X characters in place, so the template has to sit in a writable
        // string, and afterwards that same string holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "mma-content-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
    }
    ~ContentFolder() {
        // The error_code overload reports file system errors in ec instead of throwing. A
        // destructor is noexcept by default, so an exception leaving it would end the whole test
        // program. Symbolic links are removed themselves and not followed.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Writes Resources/<relative>.
    void write(const std::string& relative, const std::string& text) const {
        fs::path p = root_ / "Resources" / relative;
        // Creates missing parents, so a test can write files in any order. It is also how
        // "Order/Box.json/inside.json" turns Box.json into a folder.
        fs::create_directories(p.parent_path());
        // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is
        // flushed and closed at the end of this statement, before a test goes on to load it.
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path file(const std::string& relative) const { return root_ / "Resources" / relative; }
    // The folder above Resources, which is what the engine takes as contentDir.
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

class ResourcesTest : public testing_support::EngineTest {
  protected:
    // calls() outlives a single test, so it is emptied here. The tests write most of their content
    // after this point, with the engine already running, and so depend on a folder being read when
    // it is first asked for.
    void SetUp() override {
        calls().clear();
        engine_ = std::make_unique<Engine>(config());
    }
    // Separate from SetUp so that a test can start a second engine over the same content folder
    // with the same settings.
    EngineConfig config() const {
        EngineConfig c;
        c.seed = 12345;
        c.contentDir = content.root();
        return c;
    }
    // A null entry is shown as "(null)" rather than followed, so a wrong list gives a readable
    // mismatch instead of a crash.
    std::vector<std::string> names(const std::vector<Object*>& objects) {
        std::vector<std::string> out;
        for (Object* o : objects) out.push_back(o ? o->name() : "(null)");
        return out;
    }
    // Counts the entries instead of just finding one, which lets a test require that a message was
    // logged exactly once.
    size_t logged(LogLevel level, std::string_view text) const {
        size_t n = 0;
        for (const auto& e : log.entries())
            if (e.level == level && e.message.find(text) != std::string::npos) ++n;
        return n;
    }

    // gtest builds a new fixture for each test, so each test has its own empty folder and cannot
    // see files written by another.
    ContentFolder content;
};

using Names = std::vector<std::string>;

}  // namespace

// --- manifests ---------------------------------------------------------------

TEST_F(ResourcesTest, LoadAllFollowsTheManifestNotTheFileSystem) {
    // The names are out of alphabetical order, so a listing sorted by file name would fail. Inline
    // has no file of its own, Ghost has no file at all, and Box is made a folder below.
    content.write("Order/manifest.json", R"({"entries": ["Zulu",
        {"name": "Inline", "type": "TestNode", "value": 4}, "Alpha", "Mike", "Ghost", "Box"]})");
    content.write("Order/Alpha.json", R"({"type": "TestNode", "value": 1})");
    content.write("Order/Mike.json", R"({"type": "TestNode", "value": 2})");
    content.write("Order/Zulu.json", R"({"type": "TestNode", "value": 3})");
    // On disk but absent from the manifest: it must not be listed or loaded, and it should cause
    // one warning.
    content.write("Order/Stray.json", R"({"type": "TestNode", "value": 9})");
    content.write("Order/Box.json/inside.json", R"({"type": "TestNode"})");  // a folder
    content.write("Order/Sub/manifest.json", R"({"entries": ["Deep"]})");
    content.write("Order/Sub/Deep.json", R"({"type": "TestNode"})");

    EXPECT_EQ(names(Resources::LoadAll("Order")), (Names{"Zulu", "Inline", "Alpha", "Mike"}));
    EXPECT_EQ(Resources::LoadAll<TestNode>("Order").at(1)->value, 4);
    EXPECT_EQ(Resources::LoadAll<TestNode>("Order/").size(), 4u) << "a trailing slash is fine";

    // An entry missing from the manifest is not listed and cannot be loaded.
    EXPECT_EQ(Resources::Load("Order/Stray"), nullptr);
    // By now the folder has been asked for four times, three times through LoadAll and once
    // through Load, and the count must still be one.
    EXPECT_EQ(logged(LogLevel::Warning, "Stray.json"), 1u) << "warned once per folder";
    // A manifest entry whose file is missing is an error, and skipped.
    EXPECT_EQ(logged(LogLevel::Error, "Ghost"), 1u);
    EXPECT_EQ(Resources::Load("Order/Ghost"), nullptr);
    // So is one whose file is a folder.
    EXPECT_EQ(logged(LogLevel::Error, "Box"), 1u);
    // Sub-folders are their own folders.
    EXPECT_EQ(names(Resources::LoadAll("Order/Sub")), (Names{"Deep"}));
    // "Deep" was not in the listing of "Order" above, yet its full path loads, because Order/Sub
    // has a manifest of its own.
    EXPECT_NE(Resources::Load("Order/Sub/Deep"), nullptr);
    // A path naming an entry gives that entry.
    EXPECT_EQ(names(Resources::LoadAll("Order/Mike")), (Names{"Mike"}));
}

// A manifest in the common forms is read without a document, in others by the JSON library:
// both give the same entries and the same messages.
struct ManifestCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits.
    const char* name;
    std::string manifest;
    Names entries;                    // LoadAll's, in order
    std::vector<int> values;          // each entry's TestNode value
    // These are parts of messages, not whole ones. Entry numbers start at 1 and count the skipped
    // items too: in [3, "A", null, ...] the null is "entry 3".
    std::vector<std::string> errors;  // each logged once, and nothing else
};

// ResourcesTest already is a gtest fixture, so just the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ManifestForms : public ResourcesTest, public ::testing::WithParamInterface<ManifestCase> {};

TEST_P(ManifestForms, GiveTheEntriesTheDocumentLists) {
    const ManifestCase& c = GetParam();
    // Files are written for A and C alone. B has none, so a case that expects B with value 2 can
    // only get it from the inline entry.
    content.write("Forms/manifest.json", c.manifest);
    content.write("Forms/A.json", R"({"type": "TestNode", "value": 1})");
    content.write("Forms/C.json", R"({"type": "TestNode", "value": 3})");

    EXPECT_EQ(names(Resources::LoadAll("Forms")), c.entries);
    std::vector<int> values;
    for (const std::string& entry : c.entries) {
        auto* node = Resources::Load<TestNode>("Forms/" + entry);
        // -1 marks an entry that was listed but did not load as a TestNode. No case expects that
        // value, so such a failure shows up in the comparison below.
        values.push_back(node ? node->value : -1);
    }
    EXPECT_EQ(values, c.values);
    for (const std::string& error : c.errors)
        EXPECT_EQ(logged(LogLevel::Error, error), 1u) << error << "\n" << errors();
    // Compares the total number of errors with the number expected, so a message the case does not
    // list fails the test too.
    EXPECT_EQ(logged(LogLevel::Error, ""), c.errors.size()) << errors();
}

INSTANTIATE_TEST_SUITE_P(
    Resources, ManifestForms,
    ::testing::Values(
        ManifestCase{"NamesAndInlineEntries",
                     R"({"entries": ["A", {"name": "B", "type": "TestNode", "value": 2}, "C"]})",
                     {"A", "B", "C"}, {1, 2, 3}, {}},
        ManifestCase{"TheSameWithAUnicodeEscape",
                     R"({"entries": ["A", {"name": "B", "type": "TestNode", "value": 2,
                         "note": "\u00e9"}, "C"]})",
                     {"A", "B", "C"}, {1, 2, 3}, {}},
        ManifestCase{"EscapesInNames",
                     R"({"entries": [{"name": "B\/2", "type": "TestNode", "value": 2}, "A"]})",
                     {"A"}, {1}, {"\"B/2\" is not an entry name"}},
        ManifestCase{"TheLastEntriesListCounts",
                     R"({"entries": ["C"], "other": [1, {"entries": 2}], "entries": ["A"]})",
                     {"A"}, {1}, {}},
        ManifestCase{"TheLastNameCounts",
                     R"({"entries": [{"name": 7, "type": "TestNode", "value": 2, "name": "B"},
                         {"name": "X", "type": "TestNode", "name": null}, "A", "C"]})",
                     {"B", "A", "C"}, {2, 1, 3}, {"entry 2 is neither"}},
        ManifestCase{"ItemsThatAreNoNamesAreSkipped",
                     R"({"entries": [3, "A", null, ["C"], {"type": "TestNode"}, "C", "", "a/b"]})",
                     {"A", "C"}, {1, 3},
                     {"entry 1 is", "entry 3 is", "entry 4 is", "entry 5 is", "\"\" is not",
                      "\"a/b\" is not"}},
        ManifestCase{"EntriesThatAreNoList", R"({"entries": {"A": 1}})", {}, {},
                     {"must be {\"entries\": [...]}"}},
        ManifestCase{"TheSameThroughTheLibrary", R"({"entries": "A", "note": "\u0041"})", {}, {},
                     {"must be {\"entries\": [...]}"}},
        ManifestCase{"ADocumentThatIsNoObject", R"(["A", "C"])", {}, {},
                     {"must be {\"entries\": [...]}"}},
        ManifestCase{"ABrokenManifest", R"({"entries": ["A",]})", {}, {},
                     {"Cannot read manifest"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourcesTest, LinkedEntryFilesCountWhenTheyLeadToAFile) {
    content.write("Links/manifest.json", R"({"entries": ["ToFile", "ToFolder", "Dangling"]})");
    // The link targets end in .txt, so that in this folder the .json names belong to the links and
    // the manifest.
    content.write("Links/target.txt", R"({"type": "TestNode", "value": 7})");
    content.write("Links/Folder/manifest.json", R"({"entries": []})");
    content.write("Elsewhere/Stray.txt", R"({"type": "TestNode", "value": 8})");
    // A relative link target is taken from the folder that holds the link, not from the working
    // directory, so this one leads to Links/target.txt.
    fs::create_symlink("target.txt", content.file("Links/ToFile.json"));
    fs::create_symlink("Folder", content.file("Links/ToFolder.json"));
    fs::create_symlink("nothing.txt", content.file("Links/Dangling.json"));
    // Leads to a real file in another folder, so it counts as an entry file and must be reported
    // as missing from the manifest.
    fs::create_symlink("../Elsewhere/Stray.txt", content.file("Links/Unlisted.json"));

    EXPECT_EQ(names(Resources::LoadAll("Links")), (Names{"ToFile"}));
    EXPECT_EQ(Resources::Load<TestNode>("Links/ToFile")->value, 7);
    EXPECT_EQ(logged(LogLevel::Error, "ToFolder.json is missing"), 1u) << errors();
    EXPECT_EQ(logged(LogLevel::Error, "Dangling.json is missing"), 1u) << errors();
    EXPECT_EQ(logged(LogLevel::Warning, "Unlisted.json not in its manifest.json"), 1u);
}

TEST_F(ResourcesTest, EveryLoadOfAPathGivesTheSameMutableInstance) {
    content.write("Nodes/manifest.json", R"({"entries": ["A", "B", "Ref"]})");
    content.write("Nodes/A.json", R"({"type": "TestNode", "value": 1})");
    content.write("Nodes/B.json", R"({"type": "TestNode", "value": 2})");
    content.write("Nodes/Ref.json", R"({"type": "TestNode", "next": {"$ref": "Nodes/B"}})");

    // Ref is loaded before B on purpose of the check below: B is first made while Ref's reference
    // is resolved, and the later direct load must find that same object instead of making another.
    auto* ref = Resources::Load<TestNode>("Nodes/Ref");
    ASSERT_NE(ref, nullptr);
    auto* b = Resources::Load<TestNode>("Nodes/B");
    EXPECT_EQ(ref->next.get(), b) << "references resolve to the shared instance";
    EXPECT_EQ(Resources::Load<TestNode>("Nodes/B"), b);
    // A leading slash and a doubled slash are dropped before the lookup, so this is the same path
    // as "Nodes/B".
    EXPECT_EQ(Resources::Load<TestNode>("/Nodes//B"), b);
    auto all = Resources::LoadAll<TestNode>("Nodes");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], b);
    EXPECT_EQ(all[0], Resources::Load<TestNode>("Nodes/A"));
    EXPECT_EQ(b->name(), "B") << "named after the entry";
    EXPECT_EQ(Resources::pathOf(b), "Nodes/B");

    b->value = 77;  // changed in place, seen by every holder
    EXPECT_EQ(Resources::Load<TestNode>("Nodes/B")->value, 77);
    EXPECT_EQ(ref->next->value, 77);

    // Each engine has its own cache.
    {
        // While this second engine lives, the static Resources calls work on its cache; once the
        // block ends they go back to the first engine, as the last check of the test shows.
        Engine second(config());
        auto* other = Resources::Load<TestNode>("Nodes/B");
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, b);
        // The value comes fresh from the file, so the 77 written into the first engine's instance
        // does not show here.
        EXPECT_EQ(other->value, 2);
    }
    EXPECT_EQ(Resources::Load<TestNode>("Nodes/B"), b);
}

TEST_F(ResourcesTest, MultiObjectEntriesListEveryObjectInOrderAndLoadPicksByType) {
    content.write("Images/manifest.json", R"({"entries": [
        {"name": "Fist", "type": "TestImage"}, {"name": "Kick", "type": "TestImage"},
        {"name": "Pick", "type": "TestNode", "picked": {"$ref": "Images/Kick", "$type": "TestSprite"}}]})");

    // Two images give two objects each and the node gives one, five in all: Fist at 0 and 1, Kick
    // at 2 and 3, Pick at 4. The checks below rely on these positions.
    auto all = Resources::LoadAll("Images");
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(names(all), (Names{"Fist", "Fist", "Kick", "Kick", "Pick"}));
    EXPECT_NE(dynamic_cast<TestTexture*>(all[0]), nullptr);
    EXPECT_NE(dynamic_cast<TestSprite*>(all[1]), nullptr);
    EXPECT_NE(dynamic_cast<TestTexture*>(all[2]), nullptr);
    EXPECT_NE(dynamic_cast<TestSprite*>(all[3]), nullptr);

    auto sprites = Resources::LoadAll<TestSprite>("Images");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1], all[3]);
    auto* kick = Resources::Load<TestSprite>("Images/Kick");
    EXPECT_EQ(kick, all[3]);
    // The texture reached through the sprite and the one loaded by type must be one object, not
    // two equal ones.
    EXPECT_EQ(kick->texture, Resources::Load<TestTexture>("Images/Kick"));
    EXPECT_EQ(Resources::Load("Images/Kick"), all[2]) << "no type: the first object";
    EXPECT_EQ(Resources::Load<TestNode>("Images/Pick")->picked, kick) << "$type picks";
}

TEST_F(ResourcesTest, MissingPathsAndOtherTypesGiveNullQuietly) {
    content.write("Quiet/manifest.json", R"({"entries": ["One"]})");
    content.write("Quiet/One.json", R"({"type": "TestNode"})");

    EXPECT_EQ(Resources::Load("Nowhere/Thing"), nullptr);
    EXPECT_EQ(Resources::Load("Quiet/Nobody"), nullptr);
    EXPECT_EQ(Resources::Load(""), nullptr);
    EXPECT_TRUE(Resources::LoadAll("Nowhere").empty());
    // The entry exists but holds no sprite. Asking for the wrong type is treated like a missing
    // path, without a message.
    EXPECT_EQ(Resources::Load<TestSprite>("Quiet/One"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<TestSprite>("Quiet").empty());
    EXPECT_NE(Resources::Load<TestNode>("Quiet/One"), nullptr);
    // Must stay ahead of the load with ".." below, which does log a warning.
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0u) << errors();

    // The path would lead back to an entry that exists, so a null here comes from the refusal of
    // ".." and not from a missing file.
    EXPECT_EQ(Resources::Load("Quiet/../Quiet/One"), nullptr) << "paths stay inside Resources";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "'..'"));
}

TEST_F(ResourcesTest, ParseErrorsAreLoggedWithTheFileAndTreatedAsMissing) {
    // Good is the one usable entry. The other names each fail in a different way, and the 5 is the
    // sixth item, reported below as "entry 6".
    content.write("Broken/manifest.json",
                  R"({"entries": ["Good", "Bad", "Typeless", "Alien", "Throws", 5]})");
    content.write("Broken/Good.json", R"({"type": "TestNode", "value": 1})");
    content.write("Broken/Bad.json", R"({"type": "TestNode", "value": )");
    content.write("Broken/Typeless.json", R"({"value": 1})");
    content.write("Broken/Alien.json", R"({"type": "NoSuchType"})");
    content.write("Broken/Throws.json", R"({"type": "TestThrows"})");
    content.write("BadManifest/manifest.json", R"({"entries": [)");
    content.write("BadManifest/Lost.json", R"({"type": "TestNode"})");

    EXPECT_EQ(names(Resources::LoadAll("Broken")), (Names{"Good"}));
    EXPECT_EQ(Resources::Load("Broken/Bad"), nullptr);
    // Bad has been asked for twice by now, through LoadAll and through Load, so a single message
    // means that the failure is remembered and the file is not reported again.
    EXPECT_EQ(logged(LogLevel::Error, content.file("Broken/Bad.json").string()), 1u)
        << "logged once, with the file path\n"
        << errors();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Typeless.json"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "NoSuchType"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "the press broke"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "entry 6"));

    EXPECT_TRUE(Resources::LoadAll("BadManifest").empty());
    // Lost.json is valid by itself, but its manifest cannot be read, so the folder has no entries
    // and the file cannot be reached.
    EXPECT_EQ(Resources::Load("BadManifest/Lost"), nullptr);
    EXPECT_EQ(logged(LogLevel::Error, content.file("BadManifest/manifest.json").string()), 1u);
}

TEST_F(ResourcesTest, ReferenceCyclesAreRefused) {
    content.write("Cycle/manifest.json", R"({"entries": ["A", "B", "Self", "Dangling"]})");
    content.write("Cycle/A.json",
                  R"({"type": "TestNode", "value": 1, "next": {"$ref": "Cycle/B"}})");
    content.write("Cycle/B.json",
                  R"({"type": "TestNode", "value": 2, "next": {"$ref": "Cycle/A"}})");
    content.write("Cycle/Self.json", R"({"type": "TestNode", "next": {"$ref": "Cycle/Self"}})");
    content.write("Cycle/Dangling.json", R"({"type": "TestNode", "next": {"$ref": "Cycle/Zed"}})");

    // Loading A starts B, and B asks for A, which is still being built. That inner reference is
    // refused, B is finished with a null next, and A then gets B. Loading B first would leave the
    // null on the other side, so the order of these two loads matters to the checks.
    auto* a = Resources::Load<TestNode>("Cycle/A");
    ASSERT_NE(a, nullptr);
    auto* b = Resources::Load<TestNode>("Cycle/B");
    EXPECT_EQ(a->next.get(), b);
    EXPECT_EQ(b->next.get(), nullptr) << "the reference closing the cycle is refused";
    EXPECT_TRUE(log.contains(LogLevel::Error, "Cycle/A -> Cycle/B -> Cycle/A")) << errors();

    auto* self = Resources::Load<TestNode>("Cycle/Self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->next.get(), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Cycle/Self -> Cycle/Self"));

    auto* dangling = Resources::Load<TestNode>("Cycle/Dangling");
    // A reference to a missing entry leaves the holder usable. It is logged as a warning that
    // names both the content holding the reference and the path it wanted, whereas a cycle is
    // logged as an error.
    ASSERT_NE(dangling, nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Content 'Cycle/Dangling'"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Cycle/Zed"));
}

TEST_F(ResourcesTest, TextAssetsTakeInlineTextOrASiblingFile) {
    content.write("Texts/manifest.json", R"({"entries": [
        {"name": "Hello", "type": "Text", "text": "你好, fighter"}, "Story",
        {"name": "Lost", "type": "Text", "file": "lost.txt"},
        {"name": "Escape", "type": "Text", "file": "../secret.txt"},
        {"name": "Empty", "type": "Text"}]})");
    // The file name is taken relative to the entry's own folder, so this reads Texts/story.txt.
    content.write("Texts/Story.json", R"({"type": "Text", "file": "story.txt"})");
    content.write("Texts/story.txt", "line one\nline two\n");
    // This file really exists one folder up, so the null for Texts/Escape shows that the path was
    // refused, not that the file was missing.
    content.write("secret.txt", "do not read");

    auto* hello = Resources::Load<TextAsset>("Texts/Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->text(), "你好, fighter");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Story")->text(), "line one\nline two\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Lost"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "lost.txt"));
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Escape"), nullptr);
    // An entry with neither "text" nor "file" gives no asset, not an asset with no text.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Empty"), nullptr);
    EXPECT_EQ(names(Resources::LoadAll("Texts")), (Names{"Hello", "Story"}));
}

TEST_F(ResourcesTest, UnloadAndCollectAreCountedNoOps) {
    content.write("Keep/manifest.json", R"({"entries": [{"name": "N", "type": "TestNode"}]})");
    Object* before = Resources::Load("Keep/N");
    Resources::UnloadUnusedAssets();
    Resources::UnloadUnusedAssets();
    GC::Collect();
    EXPECT_EQ(Resources::unloadUnusedAssetsCalls(), 2);
    EXPECT_EQ(GC::collectCalls(), 1);
    // Must be the same pointer as before: collecting releases nothing from the cache, so pointers
    // held by callers stay good.
    EXPECT_EQ(Resources::Load("Keep/N"), before);
    EXPECT_FALSE(before->destroyed());
    // The counters belong to an engine, so with a new one current both read zero again.
    Engine second(config());
    EXPECT_EQ(Resources::unloadUnusedAssetsCalls(), 0);
    EXPECT_EQ(GC::collectCalls(), 0);
}

// --- prefabs -------------------------------------------------------------------

class PrefabTest : public ResourcesTest {
  protected:
    void SetUp() override {
        // Has to come first: it creates the engine that load() below needs.
        ResourcesTest::SetUp();
        content.write("Texts/manifest.json",
                      R"({"entries": [{"name": "Hello", "type": "Text", "text": "hi"}]})");
        content.write("Fighters/manifest.json", R"({"entries": ["Bob", "Plain"]})");
        // Keys under "components" have the form path:Class, and a key without a path means the
        // root. "$child" paths start at the prefab's root and may name a component after a colon.
        // In "markers" the colon part is left out, and the handle's type picks the ResMarker on
        // Hand. Finger1 gets its ResMarker from here, as the builder adds none.
        content.write("Fighters/Bob.json", R"({"type": "Prefab", "builder": "TestFighter",
            "fingers": 2,
            "components": {
                "ResHolder": {"power": 7, "hand": {"$child": "Body/Hand"},
                              "marker": {"$child": "Body/Hand:ResMarker"},
                              "note": {"$ref": "Texts/Hello"},
                              "markers": [{"$child": "Body/Hand"}],
                              "slots": [{"label": "body", "target": {"$child": "Body"}},
                                        {"label": "self", "target": {"$child": ""}}]},
                "Body/Hand:ResMarker": {"id": 5},
                "Body/Hand/Finger1:ResMarker": {"id": 6},
                "Body:Transform": {"localPosition": [0, 1.5, 0]}}})");
        content.write("Fighters/Plain.json", R"({"type": "Prefab",
            "components": {"ResMarker": {"id": 3}}})");
        // Gives the engine a running scene for the clones to go into. The calls are cleared
        // afterwards, so each test starts with an empty list.
        load([] { GameObject::Create("Ground"); });
        calls().clear();
    }
};

TEST_F(PrefabTest, ABuilderMakesTheTreeAndContentSetsRootAndChildFields) {
    auto* bob = Resources::Load<GameObject>("Fighters/Bob");
    ASSERT_NE(bob, nullptr) << errors();
    EXPECT_EQ(bob->name(), "Bob");
    EXPECT_EQ(bob->scene(), engine().assetStore());
    EXPECT_FALSE(bob->activeInHierarchy()) << "templates are never active";

    auto* holder = bob->getComponent<ResHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(Resources::Load<ResHolder>("Fighters/Bob"), holder) << "a prefab answers for "
                                                                     "its root components";
    // Plain is in the same folder but has no ResHolder on its root, so the typed listing holds
    // Bob's component alone.
    EXPECT_EQ(Resources::LoadAll<ResHolder>("Fighters"), std::vector<ResHolder*>{holder});
    Transform* hand = bob->transform()->find("Body/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(holder->power, 7);
    EXPECT_EQ(holder->hand.get(), hand->gameObject());
    EXPECT_EQ(holder->marker, hand->gameObject()->getComponent<ResMarker>());
    EXPECT_EQ(holder->marker->id, 5);
    EXPECT_EQ(holder->note.get(), Resources::Load<TextAsset>("Texts/Hello"));
    ASSERT_EQ(holder->markers.size(), 1u);
    // The content named just the object "Body/Hand"; the element type of the vector turned that
    // into the object's ResMarker.
    EXPECT_EQ(holder->markers[0].get(), holder->marker);
    ASSERT_EQ(holder->slots.size(), 2u);
    EXPECT_EQ(holder->slots[1].target.get(), bob);
    // A component the builder did not add is added by the content.
    auto* finger = bob->transform()->find("Body/Hand/Finger1");
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->gameObject()->getComponent<ResMarker>()->id, 6);
    EXPECT_FLOAT_EQ(bob->transform()->find("Body")->localPosition().y, 1.5f);

    // Runs a few frames so that a late Awake or Update on the template's markers would have time
    // to show up.
    step(3);
    EXPECT_TRUE(calls().empty()) << "templates get no callbacks";

    auto* plain = Resources::Load<GameObject>("Fighters/Plain");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(plain->getComponent<ResMarker>(), nullptr);
    EXPECT_EQ(plain->getComponent<ResMarker>()->id, 3);
    EXPECT_EQ(errors(), "");
}

TEST_F(PrefabTest, InstantiatePointsTreeReferencesAtTheCopiesAndKeepsAssetsShared) {
    auto* bob = Resources::Load<GameObject>("Fighters/Bob");
    ASSERT_NE(bob, nullptr) << errors();
    auto* original = bob->getComponent<ResHolder>();

    GameObject* clone = engine().instantiate(*bob, nullptr);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Bob(Clone)");
    EXPECT_TRUE(clone->activeInHierarchy());
    // Hand comes before its child Finger1. Only the root gets the "(Clone)" suffix, so the
    // children report their plain names. Nothing comes from the template, which has the same two
    // markers.
    EXPECT_EQ(calls(), (std::vector<std::string>{"Hand.Awake", "Finger1.Awake"}));

    auto* holder = clone->getComponent<ResHolder>();
    ASSERT_NE(holder, nullptr);
    GameObject* hand = clone->transform()->find("Body/Hand")->gameObject();
    EXPECT_EQ(holder->power, 7);
    EXPECT_EQ(holder->hand.get(), hand);
    EXPECT_EQ(holder->marker, hand->getComponent<ResMarker>());
    EXPECT_EQ(holder->marker->id, 5);
    ASSERT_EQ(holder->markers.size(), 1u);
    EXPECT_EQ(holder->markers[0].get(), holder->marker);
    // The handles sit in structs inside a vector, so this passes only if the copy follows
    // references through both levels.
    EXPECT_EQ(holder->slots.at(0).target.get(), clone->transform()->find("Body")->gameObject());
    EXPECT_EQ(holder->slots.at(1).target.get(), clone);
    EXPECT_EQ(holder->note.get(), original->note.get()) << "asset references stay shared";

    // The template still points into its own tree.
    EXPECT_EQ(original->hand.get(), bob->transform()->find("Body/Hand")->gameObject());
    EXPECT_EQ(original->slots.at(1).target.get(), bob);

    calls().clear();
    step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"Hand.Update", "Finger1.Update"}));
}

TEST_F(PrefabTest, TemplatesSurviveSceneLoads) {
    auto* bob = Resources::Load<GameObject>("Fighters/Bob");
    ASSERT_NE(bob, nullptr);
    GameObject* clone = engine().instantiate(*bob, nullptr);
    // A handle reads as null once its object is gone, so it can be tested after the scene change,
    // when the raw clone pointer must no longer be followed.
    Handle<GameObject> cloneHandle(clone);
    load([] { GameObject::Create("Elsewhere"); }, "Other");
    EXPECT_EQ(cloneHandle.get(), nullptr) << "the clone belonged to the old scene";
    EXPECT_FALSE(bob->destroyed());
    EXPECT_EQ(Resources::Load<GameObject>("Fighters/Bob"), bob);
    Object::Destroy(bob);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Destroying assets is not permitted"));
    // Runs a frame after the refused call, so that a destruction merely put off until later would
    // also be noticed.
    step();
    EXPECT_FALSE(bob->destroyed());
}

TEST_F(PrefabTest, BrokenPrefabsAreLoggedAndGiveNull) {
    content.write("Broken/manifest.json", R"({"entries": [
        {"name": "NoBuilder", "type": "Prefab", "builder": "NoSuchBuilder"},
        {"name": "Throws", "type": "Prefab", "builder": "TestBrokenBuilder"},
        {"name": "Odd", "type": "Prefab", "components": {
            "NoSuchClass": {}, "Nope/Child:ResMarker": {"id": 1}, "ResMarker": {"id": 2}}}]})");
    // Taken before the failing loads and compared before Odd is loaded, because Odd does succeed
    // and adds a root of its own.
    size_t storeRoots = engine().assetStore()->rootObjects().size();

    EXPECT_EQ(Resources::Load("Broken/NoBuilder"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "NoSuchBuilder"));
    EXPECT_EQ(Resources::Load("Broken/Throws"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no more parts"));
    EXPECT_EQ(engine().assetStore()->rootObjects().size(), storeRoots)
        << "a failed build leaves nothing behind";

    // One bad key does not stop the rest: the unknown class is an error, the path to a child that
    // does not exist is a warning, and the ResMarker on the root is still added with id 2.
    auto* odd = Resources::Load<GameObject>("Broken/Odd");
    ASSERT_NE(odd, nullptr) << "the parts that can be made are made";
    EXPECT_EQ(odd->getComponent<ResMarker>()->id, 2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "NoSuchClass"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Nope/Child"));
    EXPECT_TRUE(log.contains("Content 'Broken/Odd'"));
}

// --- the content JSON reader -----------------------------------------------
// Content JSON is read by a quick reader for the common forms and by the JSON library for
// everything else; both must give the same document, node for node.

namespace {

using nlohmann::ordered_json;

// Same kinds (unsigned, signed and double numbers apart), same values, same member order.
bool sameDocument(const ordered_json& a, const ordered_json& b) {
    // Compared first because the library's own == converts between number kinds and would call 5
    // and 5.0 equal, hiding a reader that picked the wrong kind.
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        // Both iterators move together, which is within bounds because the sizes were found equal.
        // Comparing the keys pair by pair also makes the member order count.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !sameDocument(ia.value(), ib.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameDocument(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float())  // bit for bit, so -0.0 and 0.0 differ
        return std::bit_cast<uint64_t>(a.get<double>()) == std::bit_cast<uint64_t>(b.get<double>());
    // Reached for strings, booleans, null and whole numbers, whose kinds are already known to
    // match, so no conversion can blur the result.
    return a == b;
}

struct CommonJson {
    const char* name;
    std::string text;
    // Keeps the test from resting on the library alone: two readers that agree on a wrong document
    // would still fail against this text.
    const char* dump;  // the document, worked out by hand
    ordered_json::value_t firstKind;  // the kind of the document, or of its first element
};

class JsonCommonForms : public ::testing::TestWithParam<CommonJson> {};

TEST_P(JsonCommonForms, TheQuickReaderGivesTheLibrarysDocument) {
    const CommonJson& c = GetParam();
    ordered_json quick;
    // This result must be checked directly. JsonValue::parse falls back to the library, so a
    // common form that the quick reader wrongly turned down would otherwise go unnoticed.
    ASSERT_TRUE(jsondetail::readCommon(c.text, quick)) << c.text;
    const ordered_json library = ordered_json::parse(c.text);
    EXPECT_TRUE(sameDocument(quick, library)) << quick.dump() << " vs " << library.dump();
    EXPECT_EQ(quick.dump(), c.dump);
    // An empty array has no first element, so the document itself is used then. Both branches are
    // lvalues of the same type, so the reference binds to the document without a copy.
    const ordered_json& first = quick.is_array() && !quick.empty() ? quick[0] : quick;
    // The dump alone cannot show the kind: -0 read as a signed whole number prints as 0, just as
    // an unsigned zero would.
    EXPECT_EQ(first.type(), c.firstKind);
    EXPECT_EQ(JsonValue::parse(c.text).dump(), c.dump);
}

using Kind = ordered_json::value_t;
// The whole-number cases sit on the limits: 18446744073709551615 is the largest unsigned 64-bit
// value and -9223372036854775808 the smallest signed one. A minus sign makes a number signed,
// while a fraction or an exponent makes it a double even when its value is whole, so 1e2 is
// printed as 100.0. For the repeated key, "a" stays in first place but takes the later value [3].
INSTANTIATE_TEST_SUITE_P(
    Content, JsonCommonForms,
    ::testing::Values(
        CommonJson{"Manifest", " {\"entries\" : [\"Bob\", {\"name\": \"Ann\", \"type\": \"Text\"}]}\n",
                   R"({"entries":["Bob",{"name":"Ann","type":"Text"}]})", Kind::object},
        CommonJson{"EmptyContainers", "[{}, [], [[]], {\"a\": {}}]", R"([{},[],[[]],{"a":{}}])",
                   Kind::object},
        CommonJson{"KeyGivenTwiceKeepsItsPlaceAndTakesTheLastValue",
                   R"({"a": 1, "b": 2, "a": [3]})", R"({"a":[3],"b":2})", Kind::object},
        CommonJson{"WholeNumberIsUnsigned", "[5, 0, 18446744073709551615]",
                   "[5,0,18446744073709551615]", Kind::number_unsigned},
        CommonJson{"MinusMakesItSigned", "[-5, -9223372036854775808]",
                   "[-5,-9223372036854775808]", Kind::number_integer},
        CommonJson{"MinusZeroIsASignedZero", "[-0]", "[0]", Kind::number_integer},
        CommonJson{"FractionOrExponentMakesADouble", "[1.5, 1e2, -2.5E-1, 0.1, 1E+2, -0.0]",
                   "[1.5,100.0,-0.25,0.1,100.0,-0.0]", Kind::number_float},
        CommonJson{"LiteralsAndWhitespace", "\t[ true ,false,\r\nnull ]  ", "[true,false,null]",
                   Kind::boolean},
        CommonJson{"ShortEscapes", R"(["a\"b\\c\/d\b\f\n\r\t"])", R"(["a\"b\\c/d\b\f\n\r\t"])",
                   Kind::string},
        CommonJson{"Utf8OfEveryLength", "[\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA5\x8A \x7F\"]",
                   "[\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA5\x8A \x7F\"]", Kind::string},
        CommonJson{"ATopLevelScalar", "  42 ", "42", Kind::number_unsigned}),
    [](const auto& info) { return std::string(info.param.name); });

struct OtherJson {
    const char* name;
    std::string text;
};

class JsonOtherForms : public ::testing::TestWithParam<OtherJson> {};

TEST_P(JsonOtherForms, GoToTheLibraryWithItsResultOrItsError) {
    const OtherJson& c = GetParam();
    ordered_json quick;
    // Declining is the right answer here for valid and invalid text alike. What the quick reader
    // left in the output is not looked at again.
    EXPECT_FALSE(jsondetail::readCommon(c.text, quick));
    std::string error;
    JsonValue parsed = JsonValue::parse(c.text, &error);
    try {
        // The library decides which branch applies. If it accepts the text, JsonValue must hold
        // the same document and report no error; if it throws, JsonValue must be null and carry
        // the identical message.
        const ordered_json library = ordered_json::parse(c.text);
        EXPECT_EQ(error, "");
        ASSERT_NE(jsondetail::get(parsed), nullptr);
        EXPECT_TRUE(sameDocument(*jsondetail::get(parsed), library)) << parsed.dump();
    } catch (const std::exception& e) {
        EXPECT_EQ(error, e.what());
        EXPECT_TRUE(parsed.isNull());
    }
}

// Gives the brackets opened and then closed, so a depth of 3 makes [[[]]].
std::string deeplyNested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// The two big numbers lie one step outside the 64-bit limits tested above, and the library still
// accepts them, as doubles. 1e400 is beyond what a double can hold, so it is refused. NulByte
// passes its length of 4 explicitly: built from the bare literal, the string would stop at the
// zero byte and become the valid text [1].
INSTANTIATE_TEST_SUITE_P(
    Content, JsonOtherForms,
    ::testing::Values(
        // Read by the library, to the same document.
        OtherJson{"UnicodeEscape", R"(["\u00e9\ud83e\udd4a"])"},
        OtherJson{"WholeNumberTooBigForItsType", "[18446744073709551616, -9223372036854775809]"},
        OtherJson{"ByteOrderMark", "\xEF\xBB\xBF{\"a\": 1}"},
        OtherJson{"DeepNesting", deeplyNested(300)},
        // Refused, with the library's message.
        OtherJson{"Empty", ""},
        OtherJson{"DoubleOutOfRange", "[1e400]"},
        OtherJson{"OverlongUtf8", "[\"\xC0\x80\"]"},
        OtherJson{"OverlongThreeBytes", "[\"\xE0\x80\x80\"]"},
        OtherJson{"Utf8Surrogate", "[\"\xED\xA0\x80\"]"},
        OtherJson{"Utf8PastTheLastCodePoint", "[\"\xF4\x90\x80\x80\"]"},
        OtherJson{"LoneContinuationByte", "[\"\x80\"]"},
        OtherJson{"Utf8CutShort", "[\"\xE2\x82"},
        OtherJson{"ControlCharacterInAString", "[\"a\nb\"]"},
        OtherJson{"UnknownEscape", R"(["\x"])"},
        OtherJson{"UnterminatedString", "{\"a"},
        OtherJson{"TrailingComma", "[1, 2,]"},
        OtherJson{"LeadingZero", "[01]"},
        OtherJson{"BareDot", "[1.]"},
        OtherJson{"NoDigitBeforeTheDot", "[.5]"},
        OtherJson{"PlusSign", "[+1]"},
        OtherJson{"EmptyExponent", "[1e]"},
        OtherJson{"CutLiteral", "[tru]"},
        OtherJson{"MissingColon", R"({"a" 1})"},
        OtherJson{"TextAfterTheDocument", "{} x"},
        OtherJson{"NulByte", std::string("[1]\0", 4)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
