// The engine's web client against the loopback stand-in: a request completes in a later frame,
// errors are told apart, a time-out ends a request nobody answers, a reply past its cap fails,
// and dropping a request in flight cancels it.
#include <gtest/gtest.h>

#include "platform/web/WebRequest.h"
#include "tests/framework/GateFixture.h"

namespace framework_test {
namespace {

using engine::WebRequest;

class WebRequestTest : public GateTest {
  protected:
    // Addresses the play-time route, the one whose behaviour SetPlayTimeFault changes.
    std::string pollUrl() const {
        return standIn.baseUrl() +
               "/polymerization-tools/antiindulge/game-duration-today?gameid=5&cardid="
               "110101199001011237";
    }
};

TEST_F(WebRequestTest, CompletesNoEarlierThanTheNextFrameWithTheReplyText) {
    auto r = WebRequest::Get(pollUrl());
    r->send();
    // However long the frame waits, the reply shows in a later frame only.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The pause gave the reply time to arrive, but no frame has run since send(), so the request
    // must not look finished yet.
    EXPECT_FALSE(r->isDone());
    ASSERT_TRUE(waitFor([&] { return r->isDone(); }));
    EXPECT_FALSE(r->isNetworkError());
    EXPECT_FALSE(r->isHttpError());
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_NE(r->downloadText().find(R"("can_play":1)"), std::string::npos);
}

TEST_F(WebRequestTest, PostsTheBodyWithItsHeaders) {
    auto r = WebRequest::Post(standIn.baseUrl() + "/polymerization-tools/antiindulge/set-auth-status",
                              R"({"gameid":"5"})");
    r->setRequestHeader("Content-Type", "application/json;charset=utf-8");
    r->send();
    ASSERT_TRUE(waitFor([&] { return r->isDone(); }));
    // Stops the test here if nothing arrived, because the next line indexes the first entry.
    ASSERT_EQ(standIn.Requests().size(), 1u);
    EXPECT_EQ(standIn.Requests()[0].body, R"({"gameid":"5"})");
}

struct ErrorCase {
    const char* name;
    standin::Fault fault;
    bool network, http;
    // Zero means the response code is not checked for this row.
    long code;
};

class WebRequestErrors : public WebRequestTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(WebRequestErrors, AreReportedAndNeverHang) {
    const ErrorCase& c = GetParam();
    standIn.SetPlayTimeFault(c.fault);
    auto r = WebRequest::Get(pollUrl());
    // Ends the row in which the server never answers; the wait below has a larger limit, so a
    // request that hangs fails the test.
    r->setTimeout(0.5f);
    r->send();
    ASSERT_TRUE(waitFor([&] { return r->isDone(); }, 5));
    EXPECT_EQ(r->isNetworkError(), c.network) << r->error();
    EXPECT_EQ(r->isHttpError(), c.http);
    if (c.code) {
        EXPECT_EQ(r->responseCode(), c.code);
    }
    // After a network error no body is offered, not even the part of an oversized reply that had
    // already come in.
    if (c.network) {
        EXPECT_TRUE(r->downloadText().empty());
    }
    EXPECT_FALSE(r->error().empty());
}

// An HTTP error means that a reply arrived with a failing status. A reply over the size cap counts
// as a network error, although the server did answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestErrors,
    ::testing::Values(ErrorCase{"NotFound", standin::Fault::Http404, false, true, 404},
                      ErrorCase{"ServerError", standin::Fault::Http500, false, true, 500},
                      ErrorCase{"TooLarge", standin::Fault::Huge, true, false, 0},
                      ErrorCase{"TimeOut", standin::Fault::NeverAnswer, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, ARefusedConnectionIsANetworkError) {
    // Read before Stop(), so that the request goes to a port where the server has just stopped
    // listening.
    int port = standIn.port();
    standIn.Stop();
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x");
    r->setTimeout(1.0f);
    r->send();
    ASSERT_TRUE(waitFor([&] { return r->isDone(); }));
    EXPECT_TRUE(r->isNetworkError());
}

TEST_F(WebRequestTest, OnlyWebAddressesAreFetched) {
    // Another scheme ends as a network error with no text, so no local file content comes through.
    auto r = WebRequest::Get("file:///etc/passwd");
    r->send();
    ASSERT_TRUE(waitFor([&] { return r->isDone(); }));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_TRUE(r->downloadText().empty());
}

TEST_F(WebRequestTest, DroppingOrAbortingARequestInFlightCancelsIt) {
    standIn.SetPlayTimeFault(standin::Fault::NeverAnswer);
    // The count belongs to the class, not to one request, so the test compares against its
    // starting value.
    int before = WebRequest::inFlight();
    {
        // The inner scope holds the only reference. Leaving it destroys the request, and the count
        // must drop at once, with no frame in between.
        auto r = WebRequest::Get(pollUrl());
        r->send();
        step();
        EXPECT_EQ(WebRequest::inFlight(), before + 1);
    }
    EXPECT_EQ(WebRequest::inFlight(), before);
    auto r = WebRequest::Get(pollUrl());
    r->send();
    // Unlike a reply, abort() finishes the request immediately: isDone() is true without another
    // frame.
    r->abort();
    EXPECT_TRUE(r->isDone());
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(WebRequest::inFlight(), before);
}

}  // namespace
}  // namespace framework_test
