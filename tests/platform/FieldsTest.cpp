// Content fields: every supported member type from JSON and back to display text, enum
// names, structs, references, and values of the wrong kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Enums.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/core/Resources.h"
#include "platform/core/TextAsset.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Feeds small JSON objects to the field code and checks both the members they fill and the text
// shown for them. A value travels from apply() through applyFields and the rows of
// FieldsProbe::Reflect into a member, and describe() turns it back into text; two tables drive the
// accepted and the refused cases. Warnings matter as much as values, so the table loops clear the
// log before each row. References resolve against what SetUp builds: `$ref` names an entry of its
// manifest, `$child` a path below the object holding the component.
enum class Weight { Light, Middle, Heavy };
enum RawCode : short { RawA = 0, RawB = 7 };
// The list gives names to values from 0 up, so it must follow the enum's order: Heavy, the third,
// stands for 2. As a global it is in place before a test runs.
EnumRegistration<Weight> weightNames({"Light", "Middle", "Heavy"});

// The defaults show through wherever JSON leaves a field out: a roster element read from {"hp": 1}
// starts as a fresh Stats and shows speed 1.5 and no tags.
struct Stats {
    int hp = 10;
    float speed = 1.5f;
    std::vector<std::string> tags;
    static void Reflect(StructBuilder<Stats>& s) {
        s.field("hp", &Stats::hp).field("speed", &Stats::speed).field("tags", &Stats::tags);
    }
};

class FieldsTarget : public Behaviour {};
ENGINE_REGISTER(FieldsTarget);

class FieldsProbe : public Behaviour {
  public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double precise = 0;
    // Tested with 9007199254740993, which is 2^53 + 1: a double cannot hold it exactly, so the
    // number must not pass through one on its way here.
    long long big = 0;
    unsigned char small = 0;
    std::string label;
    Weight weight = Weight::Light;
    RawCode code = RawA;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Color color;
    Quaternion rot;
    Handle<TextAsset> note;
    TextAsset* notePtr = nullptr;
    Handle<GameObject> hand;
    FieldsTarget* target = nullptr;
    Handle<Component> part;
    std::vector<int> counts;
    std::vector<std::string> names;
    std::vector<Weight> weights;
    // std::vector<bool> hands out proxies instead of bool references, so filling code that writes
    // through a reference to the element does not work for it.
    std::vector<bool> flags;
    std::vector<Handle<GameObject>> hands;
    std::vector<Vector3> points;
    Stats stats;
    std::vector<Stats> roster;

    // Each row ties the name used in JSON to a member; a new member needs a row before content can
    // set it. The order of the rows is also the order of describeFields, where `flag` must come
    // first.
    static void Reflect(ClassBuilder<FieldsProbe>& c) {
        c.field("flag", &FieldsProbe::flag)
            .field("count", &FieldsProbe::count)
            .field("speed", &FieldsProbe::speed)
            .field("precise", &FieldsProbe::precise)
            .field("big", &FieldsProbe::big)
            .field("small", &FieldsProbe::small)
            .field("label", &FieldsProbe::label)
            .field("weight", &FieldsProbe::weight)
            .field("code", &FieldsProbe::code)
            .field("v2", &FieldsProbe::v2)
            .field("v3", &FieldsProbe::v3)
            .field("v4", &FieldsProbe::v4)
            .field("color", &FieldsProbe::color)
            .field("rot", &FieldsProbe::rot)
            .field("note", &FieldsProbe::note)
            .field("notePtr", &FieldsProbe::notePtr)
            .field("hand", &FieldsProbe::hand)
            .field("target", &FieldsProbe::target)
            .field("part", &FieldsProbe::part)
            .field("counts", &FieldsProbe::counts)
            .field("names", &FieldsProbe::names)
            .field("weights", &FieldsProbe::weights)
            .field("flags", &FieldsProbe::flags)
            .field("hands", &FieldsProbe::hands)
            .field("points", &FieldsProbe::points)
            .field("stats", &FieldsProbe::stats)
            .field("roster", &FieldsProbe::roster);
    }
};
ENGINE_REGISTER(FieldsProbe);

// A class that adds fields to a registered base.
class FieldsProbeChild : public FieldsProbe {
  public:
    using Base = FieldsProbe;
    int extra = 0;
    // Only the added field is listed; the base's rows come along, which is why `count` can be set
    // on a child and `extra` is shown last.
    static void Reflect(ClassBuilder<FieldsProbeChild>& c) {
        c.field("extra", &FieldsProbeChild::extra);
    }
};
ENGINE_REGISTER(FieldsProbeChild);

class FieldsTest : public testing_support::EngineTest {
  protected:
    // Takes the place of the base SetUp, because the engine here needs a config that names the
    // content folder. The manifest is written before that engine is built.
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs writable characters, and `pattern`
        // holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "mma-fields-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        contentRoot = pattern;
        fs::create_directories(contentRoot / "Resources/Texts");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the engine is made. The entry is asked for as Texts/Hello: its folder under Resources,
        // then its name.
        std::ofstream(contentRoot / "Resources/Texts/manifest.json")
            << R"({"entries": [{"name": "Hello", "type": "Text", "text": "hi"}]})";
        EngineConfig config;
        config.seed = 12345;
        config.contentDir = contentRoot;
        engine_ = std::make_unique<Engine>(config);
        load([this] {
            GameObject* root = GameObject::Create("Root");
            probe = root->addComponent<FieldsProbe>();
            GameObject* arm = GameObject::Create("Arm", root->transform());
            GameObject::Create("Hand", arm->transform())->addComponent<FieldsTarget>();
        });
    }
    void TearDown() override {
        // The engine goes first, while its content folder still exists. Removal then uses the
        // error_code form, so a folder that cannot be deleted raises no filesystem exception.
        engine_.reset();
        std::error_code ec;
        fs::remove_all(contentRoot, ec);
    }
    // Returns void because ASSERT_TRUE needs that; on malformed JSON it leaves only this function,
    // and the calling test runs on. `ctx` supplies the name Tests/Probe that warnings quote.
    void apply(Component& c, const std::string& json) {
        std::string error;
        JsonValue v = JsonValue::parse(json, &error);
        ASSERT_TRUE(error.empty()) << error << " in " << json;
        applyFields(c, v, &ctx);
    }
    std::string describe(const Component& c, const std::string& field) {
        const FieldInfo* f = c.classInfo().findField(field);
        return f ? describeField(*f, c) : "(no field " + field + ")";
    }

    fs::path contentRoot;
    FieldsProbe* probe = nullptr;
    AssetLoadContext ctx{"Tests/Probe"};
};

struct RoundTrip {
    const char* field;
    const char* json;
    const char* shown;
};

// Rows run in order on one probe, so each starts from what earlier rows left: the `null` for
// `hand` clears the reference set one row before. Some forms are looser than the type: 3.0 is
// whole and fits an int, three colour numbers get alpha 1, and `Arm/Hand` without a type finds the
// FieldsTarget there. An empty path, as in `:Transform`, means the probe's own object.
const RoundTrip kRoundTrips[] = {
    {"flag", "true", "true"},
    {"count", "42", "42"},
    {"count", "-7", "-7"},
    {"count", "3.0", "3"},
    {"speed", "1.5", "1.5"},
    {"speed", "2", "2"},
    {"speed", "0.1", "0.1"},
    {"precise", "0.1", "0.1"},
    {"big", "9007199254740993", "9007199254740993"},
    {"small", "255", "255"},
    {"label", R"("王小明 \"the hammer\"")", R"("王小明 \"the hammer\"")"},
    {"weight", R"("Heavy")", "Heavy"},
    {"weight", "1", "Middle"},
    {"code", "7", "7"},
    {"v2", "[1, 2]", "(1, 2)"},
    {"v3", "[1.5, -2, 0]", "(1.5, -2, 0)"},
    {"v4", "[1, 2, 3, 4]", "(1, 2, 3, 4)"},
    {"color", "[1, 0, 0]", "RGBA(1, 0, 0, 1)"},
    {"color", "[0, 0.5, 1, 0.25]", "RGBA(0, 0.5, 1, 0.25)"},
    {"rot", "[0, 90, 0]", "Euler(0, 90, 0)"},
    {"rot", "[10, 20, 30]", "Euler(10, 20, 30)"},
    {"note", R"({"$ref": "Texts/Hello"})", "Texts/Hello (TextAsset)"},
    {"notePtr", R"({"$ref": "Texts/Hello", "$type": "TextAsset"})", "Texts/Hello (TextAsset)"},
    {"hand", R"({"$child": "Arm/Hand"})", "Root/Arm/Hand"},
    {"hand", "null", "None"},
    {"target", R"({"$child": "Arm/Hand:FieldsTarget"})", "Root/Arm/Hand:FieldsTarget"},
    {"target", R"({"$child": "Arm/Hand"})", "Root/Arm/Hand:FieldsTarget"},
    {"part", R"({"$child": ":Transform"})", "Root:Transform"},
    {"counts", "[1, 2, 3]", "[1, 2, 3]"},
    {"counts", "[]", "[]"},
    {"names", R"(["a", "b"])", R"(["a", "b"])"},
    {"weights", R"(["Heavy", 0])", "[Heavy, Light]"},
    {"flags", "[true, false]", "[true, false]"},
    {"hands", R"([{"$child": "Arm"}, null])", "[Root/Arm, None]"},
    {"points", "[[1, 2, 3]]", "[(1, 2, 3)]"},
    {"stats", R"({"hp": 5, "tags": ["x"]})", R"({hp: 5, speed: 1.5, tags: ["x"]})"},
    {"roster", R"([{"hp": 1}, {"speed": 3}])",
     "[{hp: 1, speed: 1.5, tags: []}, {hp: 10, speed: 3, tags: []}]"},
};

}  // namespace

TEST_F(FieldsTest, EveryFieldTypeReadsFromJsonAndShowsAsText) {
    for (const RoundTrip& row : kRoundTrips) {
        SCOPED_TRACE(std::string(row.field) + " = " + row.json);
        log.clear();
        apply(*probe, std::string("{\"") + row.field + "\": " + row.json + "}");
        EXPECT_EQ(describe(*probe, row.field), row.shown);
        // The streamed part runs only when the check fails, and then the log has a line; evaluated
        // on an empty list, at(0) would throw.
        EXPECT_EQ(log.count(LogLevel::Warning), 0u) << log.lines(LogLevel::Warning).at(0);
    }
}

TEST_F(FieldsTest, ValuesLandInTheMembers) {
    apply(*probe, R"({"weight": "Heavy", "big": -9007199254740993, "v3": [1, 2, 3],
        "color": [0.25, 0.5, 0.75], "rot": [0, 90, 0], "note": {"$ref": "Texts/Hello"},
        "hand": {"$child": "Arm/Hand"}, "target": {"$child": "Arm/Hand"},
        "flags": [false, true], "roster": [{"hp": 2, "tags": ["a", "b"]}]})");
    EXPECT_EQ(probe->weight, Weight::Heavy);
    EXPECT_EQ(probe->big, -9007199254740993LL);
    EXPECT_EQ(probe->v3, Vector3(1, 2, 3));
    EXPECT_EQ(probe->color, Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(probe->rot, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(probe->note.get(), Resources::Load<TextAsset>("Texts/Hello"));
    GameObject* hand = probe->transform()->find("Arm/Hand")->gameObject();
    EXPECT_EQ(probe->hand.get(), hand);
    EXPECT_EQ(probe->target, hand->getComponent<FieldsTarget>());
    EXPECT_EQ(probe->flags, (std::vector<bool>{false, true}));
    ASSERT_EQ(probe->roster.size(), 1u);
    EXPECT_EQ(probe->roster[0].hp, 2);
    EXPECT_EQ(probe->roster[0].tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(probe->classInfo().findField("weights") != nullptr, true);
    // findField gives a general FieldInfo, while typeName is asked of ContentField; the cast gives
    // null for another kind of field, hence the ASSERT.
    auto* weights = dynamic_cast<const ContentField*>(probe->classInfo().findField("weights"));
    ASSERT_NE(weights, nullptr);
    EXPECT_EQ(weights->typeName(), "list<Weight>");
}

struct Mismatch {
    const char* field;
    const char* json;
    const char* why;
};

// Each row must cause exactly one warning. Numbers are checked against the member's range, not
// wrapped: -1 does not become 255 in `small`, and 1e12 is whole but too large for an int. Arrays
// of the wrong length are not padded or cut. The two `target` rows fail differently: Arm has no
// FieldsTarget at all, while Hand's Transform exists but is the wrong type. One bad element
// refuses the whole list, and elements count from 0.
const Mismatch kMismatches[] = {
    {"flag", "1", "expects true or false"},
    {"count", R"("ten")", "expects a whole number"},
    {"count", "2.5", "expects a whole number"},
    {"count", "1e12", "from -2147483648 to 2147483647"},
    {"small", "300", "from 0 to 255"},
    {"small", "-1", "from 0 to 255"},
    {"speed", R"("fast")", "expects a number"},
    {"label", "5", "expects a string"},
    {"weight", R"("Superheavy")", "has no Weight value named \"Superheavy\""},
    {"weight", "true", "expects a Weight name or number"},
    {"v2", "[1, 2, 3]", "array of 2 numbers"},
    {"v3", "[1, 2]", "array of 3 numbers"},
    {"v3", R"([1, "2", 3])", "array of 3 numbers"},
    {"color", "[1]", "array of 3 or 4 numbers"},
    {"rot", R"({"x": 1})", "Euler angles"},
    {"note", R"({"$ref": "Texts/Nope"})", "\"Texts/Nope\", which is missing"},
    {"hand", R"({"$ref": "Texts/Hello"})", "not a GameObject"},
    {"hand", R"({"$child": "Arm/Nope"})", "does not have"},
    {"hand", R"("Arm")", "expects {\"$ref\""},
    {"target", R"({"$child": "Arm:FieldsTarget"})", "has no FieldsTarget"},
    {"target", R"({"$child": "Arm/Hand:Transform"})", "not a FieldsTarget"},
    {"counts", R"([1, "x"])", "element [1] expects a whole number"},
    {"counts", "5", "expects an array"},
    {"stats", "3", "expects an object of Stats fields"},
};

TEST_F(FieldsTest, AValueOfTheWrongKindWarnsAndKeepsTheOldValue) {
    // Each field in the table first gets a value other than its default, such as count 9 instead
    // of 0, so a refused value that reset the member would be noticed.
    apply(*probe, R"({"flag": true, "count": 9, "small": 4, "speed": 2.5, "label": "old",
        "weight": "Middle", "v2": [1, 1], "v3": [3, 3, 3], "color": [1, 1, 1],
        "rot": [0, 45, 0], "note": {"$ref": "Texts/Hello"}, "hand": {"$child": "Arm"},
        "target": {"$child": "Arm/Hand"}, "counts": [4, 5], "stats": {"hp": 3}})");
    ASSERT_EQ(log.count(LogLevel::Warning), 0u);
    for (const Mismatch& row : kMismatches) {
        SCOPED_TRACE(std::string(row.field) + " = " + row.json);
        log.clear();
        std::string before = describe(*probe, row.field);
        apply(*probe, std::string("{\"") + row.field + "\": " + row.json + "}");
        EXPECT_EQ(describe(*probe, row.field), before);
        ASSERT_EQ(log.count(LogLevel::Warning), 1u);
        std::string line = log.lines(LogLevel::Warning).at(0);
        EXPECT_NE(line.find("Content 'Tests/Probe'"), std::string::npos) << line;
        // The space closes the name: without it a warning about `counts` would also match `count`.
        EXPECT_NE(line.find(std::string("FieldsProbe.") + row.field + " "), std::string::npos)
            << line;
        EXPECT_NE(line.find(row.why), std::string::npos) << line;
        EXPECT_NE(line.find("keeps " + before), std::string::npos) << line;
    }
}

// A struct is filled field by field, unlike a list: hp keeps 10 because `lots` is refused, yet
// speed beside it becomes 4.
TEST_F(FieldsTest, StructsKeepTheFieldsTheirObjectLeavesOutOrGetsWrong) {
    apply(*probe, R"({"stats": {"hp": "lots", "speed": 4, "tagz": []}})");
    EXPECT_EQ(probe->stats.hp, 10);
    EXPECT_FLOAT_EQ(probe->stats.speed, 4.0f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "FieldsProbe.stats.hp expects a whole number"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "FieldsProbe.stats has no field 'tagz'"));

    Stats loose;
    // Used without a component, so the caller passes the name that warnings put before the field,
    // as in `Loose.speed`.
    applyStructFields(loose, JsonValue::parse(R"({"hp": 1, "speed": "x", "bogus": 1})"), &ctx,
                      "Loose");
    EXPECT_EQ(loose.hp, 1);
    EXPECT_FLOAT_EQ(loose.speed, 1.5f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Content 'Tests/Probe': Loose.speed expects"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Loose has no content field 'bogus'"));
}

TEST_F(FieldsTest, UnknownNamesBuiltInValuesAndBaseClassFields) {
    // `enabled` has no row in Reflect; it is accepted as a built-in name next to the class's own
    // fields.
    apply(*probe, R"({"nope": 1, "enabled": false})");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "FieldsProbe has no content field 'nope'"));
    EXPECT_FALSE(probe->enabled());

    apply(
        *probe->transform(),
        R"({"localPosition": [1, 2, 3], "localEulerAngles": [0, 90, 0], "localScale": [2, 2, 2]})");
    EXPECT_EQ(probe->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(probe->transform()->localRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(probe->transform()->localScale(), Vector3(2, 2, 2));

    auto* child = probe->gameObject()->addComponent<FieldsProbeChild>();
    apply(*child, R"({"count": 3, "extra": 4})");
    EXPECT_EQ(child->count, 3);
    EXPECT_EQ(child->extra, 4);
    auto shown = describeFields(*child);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().first, "flag") << "base class fields first";
    EXPECT_EQ(shown.back(), (std::pair<std::string, std::string>{"extra", "4"}));

    log.clear();
    // A null context is allowed: the warning still names class and field.
    applyFields(*probe, JsonValue::parse(R"({"count": "x"})"), nullptr);
    ASSERT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_NE(log.lines(LogLevel::Warning)[0].find("FieldsProbe.count"), std::string::npos);
}

TEST(EnumNamesTest, NamesAndValuesBothWays) {
    enum class Stance { Orthodox, Southpaw, Switch };
    // The list numbers from 0, so Orthodox is 0 and Southpaw 1; Switch, value 2, is added singly.
    // A value may have several names, of which the first added is shown, but a name keeps one
    // value.
    EnumNames<Stance>::add({"Orthodox", "Southpaw"});
    EnumNames<Stance>::add("Switch", Stance::Switch);
    EnumNames<Stance>::add("Both", Stance::Switch);  // an alias
    EnumNames<Stance>::add({"Orthodox"});            // already there: nothing changes

    EXPECT_EQ(EnumNames<Stance>::name(Stance::Southpaw), "Southpaw");
    EXPECT_EQ(EnumNames<Stance>::name(Stance::Switch), "Switch") << "first name wins";
    EXPECT_EQ(EnumNames<Stance>::value("Both"), Stance::Switch);
    EXPECT_EQ(EnumNames<Stance>::value("southpaw"), std::nullopt) << "names are exact";
    EXPECT_EQ(EnumNames<Stance>::name(static_cast<Stance>(9)), "");

    const EnumInfo* weight = EnumRegistry::find("Weight");
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->valueOf("Heavy"), 2);
    ASSERT_NE(weight->nameOf(1), nullptr);
    EXPECT_EQ(*weight->nameOf(1), "Middle");
    EXPECT_EQ(&EnumNames<Weight>::info(), weight);

    LogCapture log;
    // Orthodox is 0 already and 2 is asked for here, so the add is refused with a warning and the
    // old value stays.
    EnumNames<Stance>::add("Orthodox", Stance::Switch);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "already stands for 0"));
    EXPECT_EQ(EnumNames<Stance>::value("Orthodox"), Stance::Orthodox);
}
