// Localisation: the language at start (the SDK's, the player's stored choice, the system's),
// the dictionaries and their bad forms, GetString and its "<NoKey>" and "<Error>" forms,
// localised forms, no-break spaces, and the change of language.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

#include "app/App.h"
#include "framework/BaseComponent.h"
#include "framework/GameEntry.h"
#include "framework/IAppLanguageSource.h"
#include "framework/LocalizationComponent.h"
#include "framework/NonBreakingSpaceText.h"
#include "framework/UGuiForm.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/Device.h"
#include "platform/ui/UI.h"
#include "scenes/Launcher.h"
#include "scenes/Splash.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace framework_test {

// An advert service that knows the app's language, as the host's SDK may.
class FakeAdService : public Tarnwell::ComponentBase, public Tarnwell::IAppLanguageSource {
  public:
    // Makes Init callable by name, which is how the root starts its advert service. The host's SDK
    // class is not known to the framework at compile time, so the call goes through this table.
    static void Reflect(engine::ClassBuilder<FakeAdService>& b) {
        b.method("Init", &FakeAdService::Init);
    }
    // Unspecified means the SDK has no language to give, and the choice then falls to the stored
    // setting or the system. A test sets this before the first frame, because the language is
    // settled while the services start.
    Tarnwell::Language answer = Tarnwell::Language::Unspecified;
    // Counts the starts, so a test can tell exactly one call from none or a repeated one.
    int inits = 0;
    // Registers the fake as GameEntry's advert service, so the language at start is asked of this
    // object.
    void Awake() override { Tarnwell::GameEntry::SetAd(this); }
    void Init() { ++inits; }
    Tarnwell::Language GetAppLanguage() override { return answer; }
};

namespace {

using Tarnwell::GameEntry;
using Tarnwell::Language;
using Tarnwell::LocalizationComponent;
using engine::GameObject;
using engine::LogLevel;
using engine::SystemLanguage;
namespace Stored = engine::StoredSettings;

class LocalizationTest : public FrameworkTest {
  protected:
    LocalizationComponent* localization() { return GameEntry::Localization(); }
    // A root whose services are set up by `adjust` before they start.
    void loadRootWith(const std::function<void(GameObject* root)>& adjust) {
        // BuildRoot has to return first, because adjust searches the finished tree or adds to it.
        // The step afterwards runs the first frame, in which the services start and read what
        // adjust has set.
        load([&] { adjust(Tarnwell::GameFramework::BuildRoot()); }, "FrameworkTest");
        step();
    }
};

// --- the language at start ---------------------------------------------------------------

struct SystemCase {
    // Becomes the last part of the test's name, so googletest needs it to be unique in the table
    // and made of letters, digits and underscores.
    const char* name;
    SystemLanguage device;
    Language expected;
};

class LocalizationSystem : public LocalizationTest,
                           public ::testing::WithParamInterface<SystemCase> {};

// Checks SystemLanguage(), the device's language after mapping, and not Language(), which a stored
// choice or the SDK may decide instead.
TEST_P(LocalizationSystem, TheDevicesLanguageMapsOntoTheFrameworksOwn) {
    // Set before the root loads, so services that read the device's language while they start see
    // this case's value.
    engine::Device::setSystemLanguage(GetParam().device);
    loadRoot();
    EXPECT_EQ(localization()->SystemLanguage(), GetParam().expected);
}

// Both plain Chinese and simplified Chinese give ChineseSimplified. Traditional Chinese goes to
// English, as do French and Unknown. A value outside the device's list, such as 99, is kept apart
// from Unknown and gives Unspecified.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationSystem,
    ::testing::Values(
        SystemCase{"Chinese", SystemLanguage::Chinese, Language::ChineseSimplified},
        SystemCase{"ChineseSimplified", SystemLanguage::ChineseSimplified,
                   Language::ChineseSimplified},
        SystemCase{"ChineseTraditional", SystemLanguage::ChineseTraditional, Language::English},
        SystemCase{"French", SystemLanguage::French, Language::English},
        SystemCase{"Unknown", SystemLanguage::Unknown, Language::English},
        SystemCase{"PastTheList", static_cast<SystemLanguage>(99), Language::Unspecified}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, TheHostStandInReadsItsLanguageFromTheEnvironment) {
    ::setenv("MMA_SYSTEM_LANGUAGE", "English", 1);
    {
        // The variable is read while an engine is set up, so it has to be in the environment
        // before this line. The block ends the second engine before the variable is removed again.
        engine::Engine other;
        EXPECT_EQ(engine::Device::systemLanguage(), SystemLanguage::English);
    }
    ::unsetenv("MMA_SYSTEM_LANGUAGE");
    // A number is taken as the enum's own value, so "42" comes back as 42, while an empty text or
    // an unknown word falls back to ChineseSimplified.
    EXPECT_EQ(engine::Device::systemLanguageFromText("42"), static_cast<SystemLanguage>(42));
    EXPECT_EQ(engine::Device::systemLanguageFromText(""), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(engine::Device::systemLanguageFromText("Klingon"), SystemLanguage::ChineseSimplified);
}

// The plain start: the SDK answers Unspecified and no choice is stored, so the system's language
// decides and the player stays free to change it.
TEST_F(LocalizationTest, WithoutTheSdksLanguageTheStoredChoiceOrTheSystemDecides) {
    loadRoot();
    EXPECT_EQ(localization()->Language(), Language::ChineseSimplified);
    EXPECT_TRUE(localization()->AllowSetLanguage());
    // The root's advert service is started by name; the host's SDK has no language to give.
    EXPECT_TRUE(logged(LogLevel::Info, "白包：True"));
    EXPECT_TRUE(logged(LogLevel::Info, "!Editor模式，初始化AD模块：Unspecified"));
    EXPECT_TRUE(logged(LogLevel::Info, "!Editor模式，设置语言为：Unspecified"));
    EXPECT_TRUE(logged(LogLevel::Info, "设置语言设置权限为:True"));
    // The number is the stored value and the name is the language settled on. Here 0, no choice
    // stored, stands beside ChineseSimplified, which came from the system.
    EXPECT_TRUE(logged(LogLevel::Info, "根据玩家选择配置语言,语言序号：0，语言种类：ChineseSimplified"));
    EXPECT_TRUE(logged(LogLevel::Info, "当前设置的语言是：ChineseSimplified"));
    // The language's name is part of the dictionary's path, so this line also shows which
    // language's file was loaded.
    EXPECT_TRUE(logged(LogLevel::Info,
                       "解析语言配置Localization/ChineseSimplified/Dictionaries/Default成功."));
    EXPECT_EQ(localization()->GetString("Splash.Publisher"), "Tarnwell 出品");
}

struct StoredCase {
    const char* name;
    // The raw number under the settings key. It may lie outside the languages a player can choose,
    // which the last rows of the table use.
    int stored;
    Language expected;
};

class LocalizationStored : public LocalizationTest,
                           public ::testing::WithParamInterface<StoredCase> {};

// The device is set to Chinese, so a stored value that is no language ends at ChineseSimplified,
// and English can come only from the stored 2.
TEST_P(LocalizationStored, ThePlayersStoredChoiceWinsUnlessItIsNoLanguage) {
    // The stored value and the device's language both have to be in place before loadRoot, as the
    // choice is made once, while the root starts.
    Stored::SetInt("App_Language5", GetParam().stored);
    engine::Device::setSystemLanguage(SystemLanguage::Chinese);
    loadRoot();
    EXPECT_EQ(localization()->Language(), GetParam().expected);
    // The log keeps the stored number as it was found, even when it is not used: a stored -3 is
    // logged as -3 beside ChineseSimplified.
    EXPECT_TRUE(logged(LogLevel::Info, "根据玩家选择配置语言,语言序号：" +
                                           std::to_string(GetParam().stored) + "，语言种类：" +
                                           engine::EnumNames<Language>::name(GetParam().expected)));
}

// A stored 1 is ChineseSimplified and 2 is English. The values 0, 7 and -3 name no language, so
// each falls to the device's.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationStored,
    ::testing::Values(StoredCase{"English", 2, Language::English},
                      StoredCase{"Chinese", 1, Language::ChineseSimplified},
                      StoredCase{"NoneFallsToTheSystem", 0, Language::ChineseSimplified},
                      StoredCase{"OutOfRangeFallsToTheSystem", 7, Language::ChineseSimplified},
                      StoredCase{"NegativeFallsToTheSystem", -3, Language::ChineseSimplified}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored 1 would give ChineseSimplified if it were read. With m_SaveLanguage off it is passed
// over, and the base service's editor language, English, is taken.
TEST_F(LocalizationTest, WithoutSavingTheEditorLanguageComesFirst) {
    Stored::SetInt("App_Language5", 1);
    loadRootWith([](GameObject* root) {
        root->getComponentInChildren<LocalizationComponent>(true)->m_SaveLanguage = false;
        root->getComponentInChildren<Tarnwell::BaseComponent>(true)->m_EditorLanguage =
            Language::English;
    });
    EXPECT_EQ(localization()->Language(), Language::English);
    EXPECT_TRUE(logged(LogLevel::Info, "系统默认配置语言"));
    EXPECT_EQ(localization()->GetString("Splash.Publisher"), "A Tarnwell game");
}

// The stored 1 asks for ChineseSimplified, yet the SDK's English wins. An SDK that names a
// language also turns AllowSetLanguage off, unlike the Unspecified answer of the plain start.
TEST_F(LocalizationTest, TheSdksLanguageOverridesEverythingAndLocksTheChoice) {
    Stored::SetInt("App_Language5", 1);
    // Filled inside the callback and read after the load. The object under the root owns the
    // component, so the pointer holds only while that root lives.
    FakeAdService* ad = nullptr;
    loadRootWith([&](GameObject* root) {
        ad = GameObject::Create("Ad", root->transform())->addComponent<FakeAdService>();
        // Has to be set inside the callback: once the first frame has run, the language is already
        // chosen.
        ad->answer = Language::English;
    });
    EXPECT_EQ(ad->inits, 1);  // started by name
    EXPECT_EQ(localization()->Language(), Language::English);
    EXPECT_FALSE(localization()->AllowSetLanguage());
    EXPECT_TRUE(logged(LogLevel::Info, "设置语言设置权限为:False"));
    EXPECT_TRUE(logged(LogLevel::Info, "!Editor模式，设置语言为：English"));
}

TEST_F(LocalizationTest, WithoutTheBaseServiceNothingStarts) {
    // Builds the root by hand with only GameEntry and the localisation service, leaving out the
    // BaseComponent that BuildRoot supplies.
    load([] {
        GameObject* root = GameObject::Create("Game Framework");
        root->addComponent<GameEntry>();
        GameObject::Create("Localization", root->transform())->addComponent<LocalizationComponent>();
    });
    step();
    EXPECT_TRUE(logged(LogLevel::Error, "Base component is invalid."));
    // The service can still be reached through GameEntry, but its start ended at the error, so no
    // dictionary was loaded.
    EXPECT_EQ(localization()->DictionaryCount(), 0);
}

TEST_F(LocalizationTest, UnspecifiedStandsForEnglish) {
    loadRoot();
    // The root started in ChineseSimplified, so reading English afterwards shows that Unspecified
    // was turned into English and not just ignored.
    localization()->SetLanguage(Language::Unspecified);
    EXPECT_EQ(localization()->Language(), Language::English);
}

// --- GetString -----------------------------------------------------------------------------

TEST_F(LocalizationTest, GetStringGivesTheEntryOrSaysWhatWentWrong) {
    loadRoot();
    LocalizationComponent& l = *localization();
    // A missing key comes back inside the text itself, so the gap shows on screen and the caller
    // still gets a string it can display.
    EXPECT_EQ(l.GetString("Nope"), "<NoKey>Nope");
    // An empty key has nothing to show after the mark and is also logged as an error.
    EXPECT_EQ(l.GetString(""), "<NoKey>");
    EXPECT_TRUE(logged(LogLevel::Error, "Key is invalid."));

    // Adding under a key already present fails and keeps the first text, which is why the next
    // GetString still formats "{0} wins in round {1:D2}". D2 pads to two digits, so 3 becomes
    // "03".
    ASSERT_TRUE(l.Manager()->AddRawString("Win", "{0} wins in round {1:D2}"));
    EXPECT_FALSE(l.Manager()->AddRawString("Win", "again"));
    EXPECT_EQ(l.GetString("Win", "Bo", 3), "Bo wins in round 03");
    EXPECT_EQ(l.GetString("Nope", 1), "<NoKey>Nope");

    const std::string index =
        "Index (zero based) must be greater than or equal to zero and less than the size of the "
        "argument list.";
    // The format asks for argument 3, so it needs four arguments. The calls below pass one to
    // three, where the highest index is 2 at most, and each of them fails.
    ASSERT_TRUE(l.Manager()->AddRawString("Bad", "{0}{3}"));
    // The error text joins the key, the raw format, each argument and the reason with commas, so a
    // bad entry can be found from the screen alone.
    EXPECT_EQ(l.GetString("Bad", "a"), "<Error>Bad,{0}{3},a," + index);
    EXPECT_EQ(l.GetString("Bad", "a", 2), "<Error>Bad,{0}{3},a,2," + index);
    // A bool argument is written as "True" with a capital, in the .NET manner.
    EXPECT_EQ(l.GetString("Bad", "a", 2, true), "<Error>Bad,{0}{3},a,2,True," + index);
    EXPECT_EQ(l.GetString("Bad", std::vector<Tarnwell::Utility::Text::FormatArg>{"a", "b"}),
              "<Error>Bad,{0}{3},a,b," + index);

    EXPECT_TRUE(l.HasRawString("Win"));
    EXPECT_EQ(l.GetRawString("Win"), "{0} wins in round {1:D2}");
    // Removing tells whether the key was there, so the second call gives false.
    EXPECT_TRUE(l.RemoveRawString("Win"));
    EXPECT_FALSE(l.RemoveRawString("Win"));
    l.RemoveAllRawStrings();
    EXPECT_EQ(l.DictionaryCount(), 0);
}

// --- dictionaries ----------------------------------------------------------------------------

std::string dictionary(const std::string& language, const std::string& strings) {
    // Wraps the strings in a well-formed file, so a bad case is bad only in the rows it passes.
    // Nothing is escaped here, so the caller has to pass valid XML.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Dictionaries><Dictionary Language=\"" +
           language + "\">" + strings + "</Dictionary></Dictionaries>";
}

struct BadDictionary {
    const char* name;
    std::string xml;
    // The keys left after the failed parse. Their number is also the expected DictionaryCount, so
    // an extra key fails the test too.
    std::set<std::string> keptKeys;
    // Only the start of the warning is compared, because the reason that follows a parse failure
    // comes from the parser.
    std::string warningStart;
};

class LocalizationBadDictionary : public LocalizationTest,
                                  public ::testing::WithParamInterface<BadDictionary> {};

// A failed parse is not rolled back: entries read before the bad one stay, and those after it are
// never reached.
TEST_P(LocalizationBadDictionary, FailsWithItsWarningAndKeepsWhatCameBefore) {
    loadRoot();
    LocalizationComponent& l = *localization();
    // Drops what the start loaded, so the count below covers this parse alone.
    l.RemoveAllRawStrings();
    EXPECT_FALSE(l.ParseDictionary(GetParam().xml));
    bool warned = false;
    // rfind with position 0 matches only at the beginning of the line, which makes this a prefix
    // test.
    for (const auto& line : log.lines(LogLevel::Warning))
        if (line.rfind(GetParam().warningStart, 0) == 0) warned = true;
    EXPECT_TRUE(warned) << GetParam().warningStart;
    EXPECT_EQ(l.DictionaryCount(), static_cast<int>(GetParam().keptKeys.size()));
    for (const std::string& key : GetParam().keptKeys) EXPECT_TRUE(l.HasRawString(key)) << key;
    step();  // the game runs on
}

const std::string kDuplicate = "Can not add raw string with key '";
const std::string kBroken = "Can not parse dictionary data with exception '";

// In DuplicateKey, A and B are added, the second A fails and stops the parse, so C is missing. A
// missing Key attribute reads as an empty key, so nothing stands between the quotes of its
// warning. A missing Value takes the exception path instead, and the last three cases fail before
// any entry is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationBadDictionary,
    ::testing::Values(
        BadDictionary{"DuplicateKey",
                      dictionary("ChineseSimplified",
                                 "<String Key=\"A\" Value=\"1\"/><String Key=\"B\" Value=\"2\"/>"
                                 "<String Key=\"A\" Value=\"3\"/><String Key=\"C\" Value=\"4\"/>"),
                      {"A", "B"},
                      kDuplicate + "A' which may be invalid or duplicate."},
        BadDictionary{"MissingKeyAttribute",
                      dictionary("ChineseSimplified",
                                 "<String Key=\"A\" Value=\"1\"/><String Value=\"2\"/>"),
                      {"A"},
                      kDuplicate + "' which may be invalid or duplicate."},
        BadDictionary{"MissingValue",
                      dictionary("ChineseSimplified", "<String Key=\"A\" Value=\"1\"/><String Key=\"B\"/>"),
                      {"A"},
                      kBroken},
        BadDictionary{"BrokenXml", "<Dictionaries><Dictionary Language=\"ChineseSimplified\">", {},
                      kBroken},
        BadDictionary{"EmptyFile", "", {}, kBroken},
        BadDictionary{"WrongRoot", "<Strings/>", {}, kBroken}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, ADictionaryOfAnotherLanguageAddsNothingAndOtherChildrenAreSkipped) {
    loadRoot();
    LocalizationComponent& l = *localization();
    l.RemoveAllRawStrings();
    // Another language's block is no error: the parse succeeds and adds nothing, as the current
    // language is ChineseSimplified.
    EXPECT_TRUE(l.ParseDictionary(dictionary("English", "<String Key=\"A\" Value=\"1\"/>")));
    EXPECT_EQ(l.DictionaryCount(), 0);
    // The unknown Note and Comment elements are passed over at both levels, and the string after
    // them is still read.
    EXPECT_TRUE(l.ParseDictionary(
        "<Dictionaries><Note/><Dictionary Language=\"ChineseSimplified\"><Comment/>"
        "<String Key=\"A\" Value=\"1\"/></Dictionary></Dictionaries>"));
    EXPECT_EQ(l.GetString("A"), "1");
    // Data that is not dictionary text is refused with false and a warning that names its type;
    // nothing is thrown to the caller.
    EXPECT_FALSE(l.ParseDictionary(std::any(42)));
    EXPECT_TRUE(logged(LogLevel::Warning, "Can not parse dictionary data which type 'int' is invalid."));
}

TEST_F(LocalizationTest, AMissingDictionaryIsLoggedAndNotParsed) {
    loadRoot();
    localization()->LoadDictionary("Extra", "Localization/ChineseSimplified/Dictionaries/Extra");
    EXPECT_TRUE(logged(LogLevel::Error, "没有语言配置：Localization/ChineseSimplified/Dictionaries/Extra"));
    // The path is the good one here, so the empty name alone causes the error.
    localization()->LoadDictionary("", "Localization/ChineseSimplified/Dictionaries/Default");
    EXPECT_TRUE(logged(LogLevel::Error, "Dictionary name is invalid."));
    // The extension has its own check, with the same words at Warning level, so the level tells
    // the two apart.
    Tarnwell::LocalizationExtension::LoadDictionary(*localization(), "", false, {});
    EXPECT_TRUE(logged(LogLevel::Warning, "Dictionary name is invalid."));
}

// Reads the shipped file straight from the source tree with pugixml, so the check does not depend
// on the service's own parser.
std::set<std::string> keysOf(const std::string& language) {
    std::ifstream in(std::string(MMA_SOURCE_DIR) + "/content/Resources/Localization/" + language +
                     "/Dictionaries/Default.xml");
    std::stringstream text;
    text << in.rdbuf();
    pugi::xml_document doc;
    // A file that could not be opened leaves the text empty, which has no root element, so the
    // load fails here as well.
    EXPECT_TRUE(doc.load_string(text.str().c_str()));
    std::set<std::string> keys;
    for (auto d : doc.child("Dictionaries").children("Dictionary")) {
        // The attribute has to match the folder's name, since blocks of another language are
        // skipped when the game loads the file.
        EXPECT_EQ(std::string(d.attribute("Language").value()), language);
        for (auto s : d.children("String")) keys.insert(s.attribute("Key").value());
    }
    return keys;
}

TEST_F(LocalizationTest, BothDictionariesHoldTheSameKeysWithEveryKeyTheScenesUse) {
    std::set<std::string> chinese = keysOf("ChineseSimplified");
    // Equal sets let the loop below look only at the Chinese keys: a key found there is in the
    // English file too.
    EXPECT_EQ(chinese, keysOf("English"));
    for (const char* key : {"Splash.Publisher", "Splash.Loading", "Custom.Test0", "Custom.Test1",
                            "Custom.Test2", "Custom.Test3"})
        EXPECT_TRUE(chinese.count(key)) << key;
}

// --- forms and texts -------------------------------------------------------------------------

TEST_F(LocalizationTest, AFormReplacesItsKeysWithStringsInactiveTextsIncluded) {
    loadRoot();
    engine::Text *lines = nullptr, *hidden = nullptr, *empty = nullptr, *unknown = nullptr;
    GameObject* form = GameObject::Create("Form");
    // Kept inactive while it is built, so the form component wakes only after its texts are in
    // place.
    form->setActive(false);
    auto text = [&](const char* name, const char* content, GameObject* parent) {
        auto* t = GameObject::Create(name, parent->transform())->addComponent<engine::Text>();
        t->setText(content);
        return t;
    };
    lines = text("Lines", "Custom.Test2", form);
    GameObject* off = GameObject::Create("Off", form->transform());
    // This parent stays inactive when the form is activated, so the text under it shows that the
    // form's search covers inactive children.
    off->setActive(false);
    hidden = text("Hidden", "Splash.Loading", off);
    empty = text("Empty", "", form);
    unknown = text("Unknown", "No.Such.Key", form);
    form->addComponent<Tarnwell::UGuiForm>();
    // Activating the form sets off the replacement; the texts are checked straight after, with no
    // frame in between.
    form->setActive(true);
    EXPECT_EQ(lines->text(), "这是第二段\r\n分两行显示");
    EXPECT_EQ(hidden->text(), "正在加载……");
    EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(unknown->text(), "<NoKey>No.Such.Key");
    EXPECT_FALSE(logged(LogLevel::Error, "Key is invalid."));  // the empty text was not looked up
}

// Each plain space becomes one U+00A0, so a double space stays double and the line cannot break at
// it.
TEST_F(LocalizationTest, NonBreakingSpacesReplaceSpacesEachTimeTheTextIsRebuilt) {
    engine::Text* text = nullptr;
    load([&] {
        GameObject* o = GameObject::Create("Label");
        text = o->addComponent<engine::Text>();
        text->setText("a b  c");
        o->addComponent<Tarnwell::NonBreakingSpaceText>();
    });
    step();
    EXPECT_EQ(text->text(), "a\u00A0b\u00A0\u00A0c");
    // No frame is stepped before the check: the replacement follows the change of text at once,
    // not only the component's start.
    text->setText("round 1");
    EXPECT_EQ(text->text(), "round\u00A01");
    text->setText("nospace");
    EXPECT_EQ(text->text(), "nospace");
}

// --- changing the language -------------------------------------------------------------------

TEST_F(LocalizationTest, ChangingTheLanguageStoresItReloadsTheDictionaryAndTheGame) {
    loadRoot();
    // The setting and the new dictionary are in place as soon as the call returns; the change of
    // scene waits for the next frame, hence the step further down.
    localization()->ChangeLanguage(Language::English);
    // The number is the one the next start reads, where a stored 2 selects English.
    EXPECT_EQ(Stored::GetInt("App_Language5"), 2);
    EXPECT_EQ(localization()->GetString("Splash.Publisher"), "A Tarnwell game");
    EXPECT_EQ(localization()->GetString("Custom.Test0"), "Hello, world");
    step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, scenes::kLauncher);
    EXPECT_EQ(localization()->Language(), Language::English);  // the root came along
}

// --- the first scene ----------------------------------------------------------------------

TEST_F(LocalizationTest, TheSplashBuildsTheRootShowsItsFormAndMovesOnToTheLauncher) {
    // Entry 0 is the scene the game begins with, and here it builds the framework's root itself,
    // so no loadRoot is needed.
    const engine::SceneEntry* first = engine::SceneRegistry::find(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, scenes::kSplash);
    engine().loadSceneNow(*first);
    step();
    GameObject* publisher = GameObject::Find("Canvas/SplashForm/Publisher");
    ASSERT_NE(publisher, nullptr);
    EXPECT_EQ(publisher->getComponent<engine::Text>()->text(), "Tarnwell 出品");
    // Gives the splash a bound of 200 to move on. An ASSERT is used because the checks below mean
    // something only in the launcher.
    ASSERT_TRUE(engine().runUntil(
        [] { return engine::SceneManager::GetActiveScene().name == scenes::kLauncher; }, 200));
    EXPECT_NE(GameEntry::TarnwellGo(), nullptr);
    EXPECT_NE(GameEntry::Event(), nullptr);
    // The splash form went with its scene, while the services checked above stayed with the root.
    EXPECT_EQ(GameObject::Find("Canvas/SplashForm/Publisher"), nullptr);
}

TEST_F(LocalizationTest, AStartAtAnotherSceneRunsUnderTheRootToo) {
    // Keeps the run's saved data apart from that of the fixture's engine, and has to outlive the
    // call that uses its path.
    testing_support::TempDir data;
    std::ostringstream out, err;
    // Runs the whole application for two frames from a scene other than the splash. On failure its
    // error output is added to the test's message.
    EXPECT_EQ(app::run({"--headless", "--scene", "MovieScene", "--frames", "2", "--data-dir",
                        data.path().string()},
                       out, err),
              0)
        << err.str();
    // The warning would mean that GameEntry started without its services below the root, so its
    // absence shows that the full root was built.
    EXPECT_FALSE(logged(LogLevel::Warning,
                        "GameEntry: no EventComponent under \"Game Framework\"; GameEntry.Event "
                        "stays empty."));
    EXPECT_TRUE(logged(LogLevel::Info, "v3.5.8"));
    EXPECT_TRUE(logged(LogLevel::Info,
                       "解析语言配置Localization/ChineseSimplified/Dictionaries/Default成功."));
}

}  // namespace
}  // namespace framework_test
