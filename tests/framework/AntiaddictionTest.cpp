// The real-name gate and its panels, end to end against the loopback stand-in: the roads by
// stored state, the check, the record, the age boundary, the minor's polls with curfew and
// time-up, every way the services fail, and what never reaches the log or the screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include "framework/AntiaddictionRecords.h"
#include "framework/EventComponent.h"
#include "framework/ReferencePool.h"
#include "framework/VerifiedEventArgs.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/Application.h"
#include "scenes/Launcher.h"
#include "scenes/Splash.h"
#include "tests/framework/GateFixture.h"

namespace framework_test {
namespace {

namespace Settings = engine::StoredSettings;
using Tarnwell::AntiaddictionComponent;
using Tarnwell::VerifiedPanel;

const char* kAdultName = "张成年";
const char* kAdultNumber = "110101199001011237";
const char* kMinorName = "李未成";
const char* kMinorNumber = "110101201501011238";

// Local noon of a date, for the gate's clock.
std::chrono::system_clock::time_point localNoon(int y, int m, int d) {
    // The fields count years from 1900 and months from 0, so 2026-06-15 becomes 126, 5, 15. The -1
    // lets mktime work out daylight saving itself, and noon lies far enough from midnight that an
    // hour's shift cannot change the date.
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// Every text on screen under the framework's root, for leaks of the app code.
std::string allTexts() {
    std::string out;
    engine::GameObject* root = engine::GameObject::Find("Game Framework");
    // Without the root the result is empty, and a search for a leaked text would find nothing for
    // the wrong reason. Use it once the root is known to be loaded.
    if (!root) return out;
    for (auto* t : root->getComponentsInChildren<engine::Text>(true)) out += t->text() + "\n";
    return out;
}

// --- switched off ------------------------------------------------------------------------

TEST_F(FrameworkTest, WithoutConfiguredServicesTheGateIsOffAndTheSplashLoadsTheGame) {
    engine().loadSceneNow(*engine::SceneRegistry::find(0));
    ASSERT_TRUE(engine().runUntil([] { return engine::SceneManager::GetActiveScene().name ==
                                              scenes::kLauncher; },
                                  200));
    // The line has to appear exactly once, which also shows that the gate decides a single time.
    // With the gate off, no panel is built and no verification state is written.
    EXPECT_EQ(countLines("Verification gate off: no identity-check or play-time address is "
                         "configured."),
              1);
    EXPECT_EQ(engine::GameObject::Find("CanvasVerified"), nullptr);
    EXPECT_FALSE(Settings::HasKey("IsVerified5"));
}

// --- the roads by stored state -----------------------------------------------------------

TEST_F(GateTest, ANeverVerifiedPlayerTypesNameAndNumberThroughAnInputScriptAndReachesTheGame) {
    startGame();
    EXPECT_TRUE(active(kForm));
    EXPECT_TRUE(active("Game Framework/Antiaddiction/CanvasSplash"));
    std::string base = "Game Framework/Antiaddiction/CanvasVerified/Panel_Verified/";
    // 400 frames are about 6.7 s, so the first click comes after the splash has gone. The
    // one-frame waits separate clicking a field from typing into it, and typing from the next
    // click.
    engine::InputPlayback::current().play(
        "wait 400\n"  // the splash covers the form for 6 s
        "click " + base + "IptFieldUserName\nwait 1\ntype " + kAdultName + "\nwait 1\n" +
        "click " + base + "IptFieldIdentityNum\nwait 1\ntype " + kAdultNumber + "\nwait 1\n" +
        "click " + base + "BtnConfirm\n",
        "gate script");
    ASSERT_TRUE(waitFor([&] { return scene() == scenes::kLauncher; }, 20)) << errors();
    // The stored state is 2 for an adult and 1 for a minor. The number is stored beside it, since
    // a returning minor is polled with it and does not have to type it again.
    EXPECT_EQ(Settings::GetInt("IsVerified5"), 2);
    EXPECT_EQ(Settings::GetString("IdentityNum5"), kAdultNumber);
    EXPECT_FALSE(active(kForm));
    // One check, one record of the player, with the fixed record.
    EXPECT_EQ(standIn.Count("/lianzhuo/idcard"), 1);
    ASSERT_EQ(standIn.Count("/polymerization-tools/antiindulge/set-auth-status"), 1);
    for (const auto& r : standIn.Requests()) {
        // The check sends its values as query parameters and is skipped here. The record is the
        // POST, and its body is compared as text, so the order of the JSON fields matters as well
        // as their values.
        if (r.method != "POST") continue;
        EXPECT_EQ(r.body, std::string(R"({"gameid":"5","cardid":")") + kAdultNumber +
                              R"(","realname":")" + kAdultName + R"("})");
    }
    EXPECT_TRUE(logged(engine::LogLevel::Info, "成年"));
    // Adults are never polled.
    stepRealtime(1300);
    EXPECT_EQ(standIn.Count("/polymerization-tools/antiindulge/game-duration-today"), 0);
}

TEST_F(GateTest, AReturningAdultSeesTheSplashAndGoesStraightToTheGame) {
    Settings::SetInt("IsVerified5", 2);
    startGame();
    EXPECT_TRUE(active("Game Framework/Antiaddiction/CanvasSplash"));
    step();
    EXPECT_EQ(scene(), scenes::kLauncher);
    EXPECT_FALSE(active(kForm));
    EXPECT_TRUE(active("Game Framework/Antiaddiction/CanvasSplash"));  // still over the game
    // 370 frames are about 6.2 s, just past the six seconds of the splash. The game is loaded
    // beneath it long before that, as the check on the scene above shows.
    stepRealtime(370);
    EXPECT_FALSE(active("Game Framework/Antiaddiction/CanvasSplash"));
    EXPECT_TRUE(logged(engine::LogLevel::Info, "隐藏Splash"));
    // The stored state alone lets an adult in: neither the check nor the record is asked for
    // again.
    EXPECT_TRUE(standIn.Requests().empty());
}

// The name becomes the suffix of the generated test's name, so it has to be unique and made of
// letters, digits or underscores.
struct StoredStateCase {
    const char* name;
    int stored;
};

class UnreadableStoredState : public GateTest,
                              public ::testing::WithParamInterface<StoredStateCase> {};

TEST_P(UnreadableStoredState, CountsAsNotVerifiedAndShowsTheForm) {
    Settings::SetInt("IsVerified5", GetParam().stored);
    startGame();
    EXPECT_TRUE(active(kForm));
    EXPECT_TRUE(logged(engine::LogLevel::Info, "verifieded is:未认证"));
    EXPECT_EQ(scene(), scenes::kSplash);
}

// The values lie on both sides of the known states 1 and 2, next to them and far away. They must
// not be read as a kind of verified player, which a test such as "not zero" or "at least 1" would
// do.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableStoredState,
                         ::testing::Values(StoredStateCase{"Three", 3},
                                           StoredStateCase{"Negative", -1},
                                           StoredStateCase{"Large", 1000000}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the minor's road --------------------------------------------------------------------

TEST_F(GateTest, AMinorReachesTheGameIsPolledAndIsSentAwayAtTimeUp) {
    startGame();
    enter(kMinorName, kMinorNumber);
    ASSERT_TRUE(waitFor([&] { return scene() == scenes::kLauncher; })) << errors();
    EXPECT_EQ(Settings::GetInt("IsVerified5"), 1);
    // The first poll: 30 minutes played on a workday, 60 left.
    ASSERT_TRUE(waitFor([&] { return active(kTips); })) << errors();
    EXPECT_EQ(panel()->TextTipsLeftTime->text(), "剩余时间：60分钟");
    EXPECT_EQ(panel()->TextTipsContent->text(),
              "您是未成年人，按照有关规定，您非法定节假日（含周六日）只能在线90分钟游戏。");
    EXPECT_FALSE(active(kCurfew));
    // Closing the notice loads the game's first scene once more.
    engine::UiQuery::clickObject(std::string(kTips) + "/BtnTipsClose");
    step(2);
    EXPECT_FALSE(active(kTips));
    EXPECT_TRUE(logged(engine::LogLevel::Info, "未成年"));

    // The minor plays on; 90 minutes are reached before the next poll, 20 s later.
    standIn.SetDuration(kMinorNumber, 90 * 60000);
    int polls = standIn.Count("/polymerization-tools/antiindulge/game-duration-today");
    // 19 s is one short of the interval, so the curfew panel must still be hidden even though the
    // service already reports the limit as reached. The wait after it covers the poll itself.
    stepRealtime(60 * 19);
    EXPECT_FALSE(active(kCurfew));
    ASSERT_TRUE(waitFor([&] { return active(kCurfew); }, 10)) << errors();
    EXPECT_EQ(standIn.Count("/polymerization-tools/antiindulge/game-duration-today"), polls + 1);
    EXPECT_EQ(panel()->TextCurfew->text(),
              "由于您的账号已被纳入防沉迷系统，当天在线时间已满。(5秒后自动退出)");
    EXPECT_FALSE(active(kTips));  // the tips come with the first poll only
    // The notice promises to quit after 5 s. Four seconds must not be enough, and one more second
    // with two spare frames must be.
    step(60 * 4);
    EXPECT_FALSE(engine::Application::isQuitting());
    step(60 * 1 + 2);
    EXPECT_TRUE(engine::Application::isQuitting());
}

// The holiday flag picks the day's limit, 90 or 180 minutes, and with it the sentence in the tips.
// The time played goes in as milliseconds and is shown as whole minutes left.
struct PollCase {
    const char* name;
    int holiday;
    long long played;  // milliseconds
    const char* leftLine;
    bool timeUp;
};

class FirstPoll : public GateTest, public ::testing::WithParamInterface<PollCase> {};

// A returning minor: the tips show the minutes left by the day's limit; time-up from the same
// poll when the limit is reached.
TEST_P(FirstPoll, ShowsTheMinutesLeftAndTimeUpAtTheLimit) {
    const PollCase& c = GetParam();
    standin::Identity id{"孙测试", "110101201501051232", "2015-01-05", c.holiday, 1, c.played};
    standIn.Add(id);
    // State 1 together with a stored number is what sends the start down the returning minor's
    // road: the loading panel and a poll, with no form.
    Settings::SetInt("IsVerified5", 1);
    Settings::SetString("IdentityNum5", id.number);
    startGame();
    EXPECT_TRUE(active(kLoading));
    ASSERT_TRUE(waitFor([&] { return active(kTips); })) << errors();
    EXPECT_EQ(panel()->TextTipsLeftTime->text(), c.leftLine);
    EXPECT_EQ(panel()->TextTipsContent->text(),
              c.holiday ? "您是未成年人，按照有关规定，您法定节假日只能在线180分钟游戏。"
                        : "您是未成年人，按照有关规定，您非法定节假日（含周六日）只能在线90分钟游戏。");
    step(2);
    EXPECT_EQ(active(kCurfew), c.timeUp);
    EXPECT_EQ(scene(), scenes::kSplash);  // the game loads when the notice is closed
}

// Played time is cut down to whole minutes before it is subtracted. 5,399,999 ms are 89 whole
// minutes, so 90 − 89 = 1 is left and play goes on; one millisecond more makes 90, leaving 0 and
// time-up. Past the limit the line goes negative: 90 − 95 = −5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstPoll,
    ::testing::Values(
        PollCase{"OneMillisecondShortOfNinety", 0, 90 * 60000 - 1, "剩余时间：1分钟", false},
        PollCase{"ExactlyNinety", 0, 90 * 60000, "剩余时间：0分钟", true},
        PollCase{"HolidayHundred", 1, 100 * 60000, "剩余时间：80分钟", false},
        PollCase{"HolidayHundredEighty", 1, 180 * 60000, "剩余时间：0分钟", true},
        PollCase{"NinetyFiveOnAWorkday", 0, 95 * 60000, "剩余时间：-5分钟", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateTest, CurfewAtTheFirstPollShowsTheFixedNoticeAndNoTipsAndKeepsTheAppOpen) {
    Settings::SetInt("IsVerified5", 1);
    Settings::SetString("IdentityNum5", "110101201501031230");  // can_play 0
    startGame();
    ASSERT_TRUE(waitFor([&] { return active(kCurfew); })) << errors();
    EXPECT_EQ(panel()->TextCurfew->text(),
              "由于您的账号已被纳入防沉迷系统，每日22：00至次日8：00，无法为您提供游戏服务。");
    EXPECT_FALSE(active(kTips));
    // Six seconds are more than the five after which the time-up notice quits, so this shows that
    // the curfew notice has no such countdown and waits for its button.
    step(60 * 6);
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_EQ(scene(), scenes::kSplash);
    // The quit button ends the app.
    engine::UiQuery::clickObject(std::string(kCurfew) + "/BtnQuit");
    step(2);
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(GateTest, AReturningMinorWhosePollFailsSeesARetryLineAndGetsInAtTheNextPoll) {
    Settings::SetInt("IsVerified5", 1);
    Settings::SetString("IdentityNum5", kMinorNumber);
    // The fault is set before the start, so the very first poll meets it. The player stays on the
    // loading panel and is neither let in nor sent back to the form.
    standIn.SetPlayTimeFault(standin::Fault::Http500);
    startGame();
    ASSERT_TRUE(waitFor([&] { return gate()->PollFailed(); })) << errors();
    EXPECT_TRUE(active(kLoading));
    EXPECT_EQ(textAt("Game Framework/Antiaddiction/CanvasLoading/Panel_Loading/TextRetry"),
              AntiaddictionComponent::kRetryText);
    // Nothing is pressed to retry. Once the service answers again, the next regular poll, 20 s
    // after the failed one, brings the tips and takes the retry line away.
    standIn.SetPlayTimeFault(standin::Fault::None);
    stepRealtime(60 * 19);
    ASSERT_TRUE(waitFor([&] { return active(kTips); }, 10)) << errors();
    EXPECT_FALSE(gate()->PollFailed());
    EXPECT_FALSE(active("Game Framework/Antiaddiction/CanvasLoading/Panel_Loading/TextRetry"));
}

// --- the age boundary --------------------------------------------------------------------

struct AgeCase {
    const char* name;
    const char* birthday;
    int state;
};

class AgeBoundary : public GateTest, public ::testing::WithParamInterface<AgeCase> {};

// On 2026-06-15, 2008-06-19 is 6570 days back (18 × 365 + 4 leap days − 4 days).
TEST_P(AgeBoundary, WholeDaysDecideAdultOrMinor) {
    AntiaddictionComponent::SetClock([] { return localNoon(2026, 6, 15); });
    // The number holds 20080619 in all three rows while the reported birthday changes. The row
    // with 2008-06-20 still comes out as a minor, so the decision rests on the service's birthday
    // and not on the digits of the number.
    standIn.Add({"周边界", "110101200806191233", GetParam().birthday, 0, 1, 0});
    startGame();
    enter("周边界", "110101200806191233");
    ASSERT_TRUE(waitFor([&] { return Settings::HasKey("IsVerified5"); })) << errors();
    EXPECT_EQ(Settings::GetInt("IsVerified5"), GetParam().state);
}

// The limit is 6570 days, 18 × 365 without leap days, and reaching it is enough. One day less,
// 6569, is still a minor. The last row gives the first date again without hyphens and has to lead
// to the same state.
INSTANTIATE_TEST_SUITE_P(Cases, AgeBoundary,
                         ::testing::Values(AgeCase{"Days6570", "2008-06-19", 2},
                                           AgeCase{"Days6569", "2008-06-20", 1},
                                           AgeCase{"CompactDate", "20080619", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AgeInDays, CountsWholeLocalDays) {
    // With the clock at 2024-03-01, February 28 is two days back because the 29th lies between.
    // The year from 2023-03-01 has 366 days for the same reason.
    AntiaddictionComponent::SetClock([] { return localNoon(2024, 3, 1); });
    EXPECT_EQ(AntiaddictionComponent::AgeInDays("2024-02-28"), 2);  // a leap year
    EXPECT_EQ(AntiaddictionComponent::AgeInDays("2024-03-01"), 0);
    EXPECT_EQ(AntiaddictionComponent::AgeInDays("2023-03-01"), 366);
    // Each text fails in its own way: empty, a day or month that does not exist, February 29
    // outside a leap year, a character too many, letters in place of digits. "1990-1-1" has eight
    // characters like the compact form and must still not be read as one.
    for (const char* bad : {"", "2024-02-30", "2023-02-29", "1990-13-01", "19900101x",
                            "abcd-ef-gh", "1990-1-1", "199001011"})
        EXPECT_FALSE(AntiaddictionComponent::AgeInDays(bad).has_value()) << bad;
    // The clock is static, so it goes back to its default here; otherwise later tests would run on
    // a day in 2024.
    AntiaddictionComponent::SetClock(nullptr);
}

// --- failures of the check ---------------------------------------------------------------

struct FaultCase {
    const char* name;
    standin::Fault fault;
};

class CheckFault : public GateTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CheckFault, ShowsTheErrorStoresNothingAndLeavesTheFormUsable) {
    // The fault is in place before the form is sent. Whatever goes wrong, from an HTTP status to
    // an endless wait, has to end in the same log line, error text and usable form.
    standIn.SetIdentityFault(GetParam().fault);
    startGame(1.0f);
    enter(kAdultName, kAdultNumber);
    // The button is locked while the check is under way, which keeps a second check from starting.
    // Each failure has to unlock it again, or the player would be stuck on the form.
    EXPECT_FALSE(panel()->BtnConfirm->interactable());
    ASSERT_TRUE(waitFor([&] { return logged(engine::LogLevel::Info, "实名认证失败"); }, 8))
        << errors();
    step();
    EXPECT_TRUE(active(kError));
    EXPECT_EQ(panel()->TextError->text(), "请输入正确的身份信息");
    EXPECT_TRUE(panel()->BtnConfirm->interactable());
    EXPECT_TRUE(active(kForm));
    // Neither the state nor the number may be left behind, so the next start treats the player as
    // not verified and shows the form again.
    EXPECT_FALSE(Settings::HasKey("IsVerified5"));
    EXPECT_FALSE(Settings::HasKey("IdentityNum5"));
    EXPECT_EQ(scene(), scenes::kSplash);
    // The form works again once the service does.
    standIn.SetIdentityFault(standin::Fault::None);
    enter(kAdultName, kAdultNumber);
    ASSERT_TRUE(waitFor([&] { return scene() == scenes::kLauncher; })) << errors();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckFault,
    ::testing::Values(FaultCase{"NotFound", standin::Fault::Http404},
                      FaultCase{"ServerError", standin::Fault::Http500},
                      FaultCase{"BadJson", standin::Fault::BadJson},
                      FaultCase{"WrongTypes", standin::Fault::WrongTypes},
                      FaultCase{"EmptyRecord", standin::Fault::Empty},
                      FaultCase{"HugeBody", standin::Fault::Huge},
                      FaultCase{"NeverAnswers", standin::Fault::NeverAnswer}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateTest, AWrongNameIsAMismatchAndAWrongAppCodeAnHttpError) {
    startGame();
    enter("别人", kAdultNumber);
    ASSERT_TRUE(waitFor([&] { return logged(engine::LogLevel::Info, "实名认证失败"); }));
    EXPECT_TRUE(logged(engine::LogLevel::Info, "实名认证未通过：code 5"));
    EXPECT_FALSE(Settings::HasKey("IsVerified5"));

    // A copy of the configuration is changed and set again, so that the app code is the single
    // difference and the service addresses stay as they were.
    Tarnwell::VerificationConfig c = gate()->Config();
    c.appCode = "ffffffffffffffffffffffffffffffff";
    gate()->SetConfig(c);
    enter(kAdultName, kAdultNumber);
    // The first failure has already logged this line, so waiting for its mere presence would
    // succeed at once. Waiting for the second one makes sure that the new check has finished.
    ASSERT_TRUE(waitFor([&] { return countLines("实名认证失败") == 2; }));
    EXPECT_TRUE(logged(engine::LogLevel::Info, "网络错误."));
    EXPECT_FALSE(Settings::HasKey("IsVerified5"));
}

TEST_F(GateTest, ABirthdayThatIsNoDateFailsTheCheckAndStoresNothing) {
    standIn.Add({"吴无日", "110101199001019999", "someday", 0, 1, 0});
    startGame();
    enter("吴无日", "110101199001019999");
    ASSERT_TRUE(waitFor([&] { return logged(engine::LogLevel::Info, "实名认证失败"); }));
    EXPECT_FALSE(Settings::HasKey("IsVerified5"));
    EXPECT_FALSE(Settings::HasKey("IdentityNum5"));
    EXPECT_TRUE(active(kForm));
}

// --- the form ----------------------------------------------------------------------------

struct FormCase {
    const char* name;
    std::string userName, number;
    bool sent;
};

class FormInput : public GateTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormInput, SendsOnlyANameAndANumberOfEighteenOrMoreCharacters) {
    const FormCase& c = GetParam();
    startGame();
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    // Straight into the fields (past their typing limits), as a paste would.
    p->IptFieldUserName->setCharacterLimit(0);
    p->IptFieldIdentityNum->setCharacterLimit(0);
    enter(c.userName, c.number);
    // Half a second of frames gives a request time to arrive, so a count of 0 means that the form
    // refused the input and not that the test looked too early.
    stepRealtime(30);
    EXPECT_EQ(standIn.Count("/lianzhuo/idcard") > 0, c.sent);
    if (!c.sent) {
        EXPECT_TRUE(active(kError));
        EXPECT_EQ(p->TextError->text(), "请输入正确的身份信息");
        EXPECT_TRUE(p->BtnConfirm->interactable());
    }
    // This holds for the row that is sent as well: sending the form stores nothing by itself, only
    // a passed check does.
    EXPECT_FALSE(Settings::HasKey("IsVerified5"));
}

// Seventeen characters are one too few, nineteen are accepted. In the last row seventeen digits
// and a control character make eighteen, so the length is fine and the control character alone
// causes the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormInput,
    ::testing::Values(FormCase{"SeventeenCharacters", "张三", "11010119900101123", false},
                      FormCase{"NineteenCharacters", "张三", "1101011990010112345", true},
                      FormCase{"EmptyName", "", "110101199001011237", false},
                      FormCase{"EmptyNumber", "张三", "", false},
                      FormCase{"ControlInName", "张\x01三", "110101199001011237", false},
                      FormCase{"EscapeInName", "张\x1b[2J", "110101199001011237", false},
                      FormCase{"ControlInNumber", "张三", "11010119900101123\x01", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateTest, TenThousandCharactersFailClearlyAndStoreNothing) {
    startGame();
    auto* p = panel();
    p->IptFieldUserName->setCharacterLimit(0);
    p->IptFieldIdentityNum->setCharacterLimit(0);
    // Both texts satisfy the form's rule on length, which has a minimum and no maximum. The
    // failure therefore has to be reported like that of any other check, with the button unlocked
    // again.
    enter(std::string(10000, 'a'), std::string(10000, '1'));
    ASSERT_TRUE(waitFor([&] { return logged(engine::LogLevel::Info, "实名认证失败"); }));
    step();
    EXPECT_TRUE(active(kError));
    EXPECT_TRUE(p->BtnConfirm->interactable());
    EXPECT_FALSE(Settings::HasKey("IsVerified5"));
}

TEST_F(GateTest, TheFieldsCutTypingAtTheirLimits) {
    startGame();
    auto* p = panel();
    // The limits apply to text set by code too: 30 digits are cut to 18 and 100 letters to 30. The
    // name uses plain ASCII so that its size in bytes equals its number of characters.
    p->IptFieldIdentityNum->setText(std::string(30, '1'));
    EXPECT_EQ(p->IptFieldIdentityNum->text(), std::string(18, '1'));
    p->IptFieldUserName->setText(std::string(100, 'a'));
    EXPECT_EQ(p->IptFieldUserName->text().size(), 30u);
}

TEST_F(GateTest, PressingConfirmTwiceQuicklySendsOnce) {
    // A service that does not answer keeps the first check open, so the second click surely falls
    // into it. The count is read after more frames, which gives a second request time to show up.
    standIn.SetIdentityFault(standin::Fault::NeverAnswer);
    startGame(1.0f);
    enter(kAdultName, kAdultNumber);
    engine::UiQuery::clickWidget(*panel()->BtnConfirm.get());
    step(2);
    stepRealtime(20);
    EXPECT_EQ(standIn.Count("/lianzhuo/idcard"), 1);
}

TEST_F(GateTest, ThePanelShowsTheFixedIntroductionAndTheLoadingTextCyclesByCharacters) {
    Settings::SetInt("IsVerified5", 1);
    Settings::SetString("IdentityNum5", "110101201501031230");
    // The poll is left unanswered so that the loading panel stays up while its text is read.
    standIn.SetPlayTimeFault(standin::Fault::NeverAnswer);
    startGame(5.0f);
    EXPECT_EQ(panel()->Text_Verified->text(),
              "尊敬的游戏用户：\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0您好，根据《国家新闻出版署关于防止"
              "未成年人沉迷网络游戏的通知》要求，游戏用户需要登记如下个人信息：");
    std::vector<std::string> seen;
    const char* path = "Game Framework/Antiaddiction/CanvasLoading/Panel_Loading/TextLoading";
    // The text moves on by one dot between readings and starts over after five, so six readings
    // cover one full round: two, three, four and five dots, then none, then one.
    for (int i = 0; i < 6; ++i) {
        step(36);  // 0.6 s
        seen.push_back(textAt(path));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"加载中..", "加载中...", "加载中....",
                                              "加载中.....", "加载中", "加载中."}));
    // The text stands still while its panel is hidden.
    gate()->ShowLoadingPanel(false);
    // 80 frames are about 1.3 s, time for two more changes if the text were still running. It must
    // show the same single dot as before the panel was hidden.
    step(80);
    gate()->ShowLoadingPanel(true);
    EXPECT_EQ(textAt(path), "加载中.");
}

// --- what must never leak ----------------------------------------------------------------

TEST_F(GateTest, TheAppCodeAndTheRepliesNeverReachTheLogOrTheScreen) {
    startGame();
    enter(kMinorName, kMinorNumber);
    // Waiting for the tips means that the check and the first poll have both been answered, so the
    // replies have had their chance to reach the log before it is searched.
    ASSERT_TRUE(waitFor([&] { return active(kTips); })) << errors();
    for (const auto& e : log.entries()) {
        EXPECT_EQ(e.message.find(kAppCode), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("1990"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("2015-01-01"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("测试市"), std::string::npos) << e.message;
    }
    EXPECT_EQ(allTexts().find(kAppCode), std::string::npos);
    EXPECT_EQ(allTexts().find("2015-01-01"), std::string::npos);  // the test log is off
    // The header reached the service.
    EXPECT_EQ(standIn.Requests().front().authorization, "APPCODE " + kAppCode);
}

TEST_F(GateTest, TheSettingsFilesAreOwnerOnly) {
    startGame();
    enter(kAdultName, kAdultNumber);
    ASSERT_TRUE(waitFor([&] { return scene() == scenes::kLauncher; }));
    step();
    for (const auto& entry : std::filesystem::directory_iterator(engine().dataDir())) {
        if (!entry.is_regular_file()) continue;
        struct stat st{};
        ASSERT_EQ(::stat(entry.path().c_str(), &st), 0);
        // The mask 077 covers the rights of group and others. A file with mode 0600 gives 0 and
        // passes, one with 0644 gives 044 and fails.
        EXPECT_EQ(st.st_mode & 077, 0u) << entry.path();
    }
}

struct HostileCase {
    const char* name;
    std::string number;
};

class HostileNumber : public GateTest, public ::testing::WithParamInterface<HostileCase> {};

// The service sees the number exactly as typed, as one parameter: nothing it holds adds,
// changes or cuts a parameter of the query.
TEST_P(HostileNumber, ReachesTheServicesAsOneEscapedValue) {
    std::string number = GetParam().number;
    // The stored state and number lead straight to a poll, so the text reaches the query without
    // passing the form, which would refuse some of these values.
    Settings::SetInt("IsVerified5", 1);
    Settings::SetString("IdentityNum5", number);
    startGame();
    ASSERT_TRUE(waitFor([&] {
        return standIn.Count("/polymerization-tools/antiindulge/game-duration-today") > 0;
    }));
    standin::Request poll = standIn.Requests().back();
    // Number and value are both checked. An unescaped "&gameid=6" would add a parameter or replace
    // the real game id, and the number itself would arrive shortened.
    EXPECT_EQ(poll.params.size(), 2u);
    EXPECT_EQ(poll.params["gameid"], "5");
    EXPECT_EQ(poll.params["cardid"], number);

    Settings::SetInt("IsVerified5", 0);
    // The check is called directly, past the form's rules. The name carries its own "&name=" so
    // that both parameters are tried at once.
    gate()->VerifiedIdentity("名&name=x", number);
    ASSERT_TRUE(waitFor([&] { return standIn.Count("/lianzhuo/idcard") > 0; }));
    for (auto r : standIn.Requests()) {
        if (r.path != "/lianzhuo/idcard") continue;
        EXPECT_EQ(r.params.size(), 2u);
        EXPECT_EQ(r.params["cardno"], number);
        EXPECT_EQ(r.params["name"], "名&name=x");
    }
}

// Unescaped, these would each break a query differently: & starts a new parameter, # cuts off the
// rest, and + is read as a space. The text "%26" has to arrive as those three characters; decoded
// once too often, it would turn into &.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileNumber,
    ::testing::Values(HostileCase{"Ampersand", "110101199001011237&gameid=6"},
                      HostileCase{"Hash", "110101199001011237#x"},
                      HostileCase{"Percent", "110101199001011237%26a=b"},
                      HostileCase{"Space", "110101 199001011237"},
                      HostileCase{"Plus", "110101+199001011237"},
                      HostileCase{"Path", "../../etc/passwd?a=1"},
                      HostileCase{"NonAscii", "一一〇一〇一一九九〇〇一〇一一二三七"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the panel's events ------------------------------------------------------------------

TEST_F(GateTest, ThePanelUnsubscribesWhenDestroyedAndArgumentsOfAnotherClassAreIgnored) {
    startGame();
    auto* ev = Tarnwell::GameEntry::Event();
    ASSERT_NE(ev, nullptr);
    // The subscription is confirmed first. Otherwise the silence at the end could also mean that
    // the panel had never listened.
    EXPECT_TRUE(ev->Check(Tarnwell::VerifiedFailedEventArgs::EventId(),
                          Tarnwell::EventHandler(panel(), &VerifiedPanel::OnEventVerifiedFailed)));
    // The arguments are of the adult event, not the failure the handler expects. It has to notice
    // this, log it and leave the error hidden.
    Tarnwell::VerifiedAdultEventArgs other;
    panel()->OnEventVerifiedFailed(nullptr, other);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "VerifiedFailedEventArgs is null"));
    EXPECT_FALSE(active(kError));
    VerifiedPanel* p = panel();
    // The step after Destroy lets the removal take effect before the event is fired, and the one
    // after Fire gives the event a frame to be delivered. A panel still subscribed would then log
    // the failure line that the last check looks for.
    engine::Object::Destroy(p->gameObject());
    step();
    ev->Fire(nullptr, Tarnwell::ReferencePool::Acquire<Tarnwell::VerifiedFailedEventArgs>());
    step();
    EXPECT_FALSE(logged(engine::LogLevel::Info, "实名认证失败"));
}

}  // namespace
}  // namespace framework_test
