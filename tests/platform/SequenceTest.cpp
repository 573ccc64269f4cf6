// Timed sequences and delayed invocations.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;

namespace {

// Holds one small coroutine for each kind of wait. They all append to marks, so the order of its
// entries shows when each one ran; marks and flag are read and changed directly by the tests.
class Runner : public Behaviour {
  public:
    std::vector<std::string> marks;
    // Stays -1 until WaitThenMark gets past its wait, then holds the frame number of that moment.
    long long resumedAt = -1;

    Sequence WaitThenMark(float seconds) {
        marks.push_back("begin");
        co_await WaitForSeconds(seconds);
        resumedAt = Time::frameCount();
        marks.push_back("end");
    }
    // Never ends by itself: it marks tick0 when started and one more tick for each frame it is
    // resumed in, so the number of marks tells how many frames it lived.
    Sequence Ticker() {
        for (int i = 0;; ++i) {
            marks.push_back("tick" + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Sequence Realtime(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        marks.push_back("real");
    }
    Sequence Fixed() {
        co_await WaitForFixedUpdate{};
        marks.push_back("fixed");
    }
    Sequence Child() {
        marks.push_back("child-begin");
        co_await WaitForSeconds(0.1f);
        marks.push_back("child-end");
    }
    // Awaiting another sequence runs it up to its own first wait at once, and the parent goes on
    // only when the child has finished.
    Sequence Parent() {
        marks.push_back("parent-begin");
        co_await Child();
        marks.push_back("parent-end");
    }
    // Starts a fresh copy of itself from inside its own running body. The copy marks at once, so
    // the sizes seen after the waits are 1, 2 and 3, and the third run starts no more.
    Sequence Restarting() {
        marks.push_back("run");
        co_await NextFrame{};
        if (marks.size() < 3) startSequence(Restarting(), "again");
    }
    // Waits a frame first, so the exception comes out of a resumption during a frame and not out
    // of the startSequence call.
    Sequence Failing() {
        co_await NextFrame{};
        throw std::runtime_error("sequence failed");
    }
    bool flag = false;
    Sequence Until() {
        // The lambda captures the component and reads flag anew at each check, so a test can
        // release the wait by setting it.
        co_await WaitUntil{[this] { return flag; }};
        marks.push_back("until");
    }
    // Frames of two sizes, each with its own locals: the small one counts down, the large
    // one fills an array and checks it after every wait.
    Sequence Small(int id, int frames) {
        for (int left = frames; left > 0; --left) co_await NextFrame{};
        marks.push_back("small" + std::to_string(id));
    }
    // The array is used on both sides of the wait, so it has to live in the coroutine's frame. If
    // another sequence wrote into that memory, a value would differ from id * 100 + i and leave a
    // "corrupt" mark.
    Sequence Large(int id, int frames) {
        int values[64];
        for (int i = 0; i < 64; ++i) values[i] = id * 100 + i;
        for (int left = frames; left > 0; --left) {
            co_await NextFrame{};
            for (int i = 0; i < 64; ++i)
                if (values[i] != id * 100 + i) marks.push_back("corrupt" + std::to_string(id));
        }
        marks.push_back("large" + std::to_string(id));
    }
    void Ping() { marks.push_back("ping"); }
    Sequence Named() {
        co_await WaitForSeconds(0.5f);
        marks.push_back("named");
    }
    // Makes the two methods reachable by string. startSequence("Named") and invoke("Ping") depend
    // on these entries, so a method to be called by name has to be added here.
    static void Reflect(ClassBuilder<Runner>& c) {
        c.method("Ping", &Runner::Ping);
        c.method("Named", &Runner::Named);
    }
};

}  // namespace

// Gives each test a loaded scene with one active Runner. The pointer does not own it: the
// component belongs to its game object.
class Sequences : public testing_support::EngineTest {
  protected:
    Runner* runner = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        load([this] { runner = GameObject::Create("R")->addComponent<Runner>(); });
    }
    std::vector<std::string>& marks() { return runner->marks; }
};

// Starting runs the body up to its first wait before startSequence returns, so "begin" is there
// without a step. After 29 frames only 29/60 s have passed; the 30th reaches 0.5 s.
TEST_F(Sequences, RunsToFirstWaitAtOnceAndResumesOnFirstFrameReachingTarget) {
    runner->startSequence(runner->WaitThenMark(0.5f));
    EXPECT_EQ(marks(), (std::vector<std::string>{"begin"}));
    step(29);
    EXPECT_EQ(marks().size(), 1u);
    step();
    EXPECT_EQ(runner->resumedAt, 30) << "30 frames of 1/60 s reach 0.5 s";
    EXPECT_EQ(runner->runningSequenceCount(), 0);
}

TEST_F(Sequences, AWaitStartedWhileALongerOneWaitsIsNotPassedOver) {
    // Passes in which no wait can be due are skipped: every new wait must count at once.
    runner->startSequence(runner->WaitThenMark(2.0f));
    step(10);
    runner->startSequence(runner->Named());  // half a second from frame 10: frame 40
    step(29);
    EXPECT_EQ(marks(), (std::vector<std::string>{"begin"}));
    step();
    EXPECT_EQ(marks(), (std::vector<std::string>{"begin", "named"}));
    runner->startSequence(runner->Fixed());
    // Two frames are enough for a fixed update to come round, which brings the count to frame 42.
    step(2);
    EXPECT_EQ(marks(), (std::vector<std::string>{"begin", "named", "fixed"}));
    // 10 + 29 + 1 + 2 + 77 = 119 frames, one short of the two seconds the first sequence waits
    // for.
    step(77);
    EXPECT_EQ(runner->resumedAt, -1);
    step();
    EXPECT_EQ(runner->resumedAt, 120) << "two seconds of 1/60 s frames";
}

TEST_F(Sequences, ManyStartedAndEndedKeepTheirOwnState) {
    // Waves of sequences of two frame sizes, started while earlier ones end, so that later
    // ones run in the room the ended ones left.
    std::vector<std::string> expected;
    for (int wave = 0; wave < 4; ++wave) {
        for (int k = 0; k < 5; ++k) {
            const int id = wave * 10 + k;
            // Even k gives a large frame and odd k a small one. Each waits k + 1 frames, so within
            // a wave they end in the order of k, which is the order expected is filled in.
            runner->startSequence(k % 2 ? runner->Small(id, k + 1) : runner->Large(id, k + 1));
        }
        // The longest in a wave waits five frames, so six let the whole wave end before the next
        // one starts.
        step(6);
        for (int k = 0; k < 5; ++k)
            expected.push_back((k % 2 ? "small" : "large") + std::to_string(wave * 10 + k));
    }
    EXPECT_EQ(marks(), expected) << "each ended after its own count, none corrupt";
    EXPECT_EQ(runner->runningSequenceCount(), 0);
    // Both have only reached their first wait when they are stopped. The four steps that follow
    // are more than the three frames the longer one needed.
    runner->startSequence(runner->Large(99, 3));
    runner->startSequence(runner->Small(98, 1));
    runner->stopAllSequences();
    step(4);
    EXPECT_EQ(marks(), expected) << "stopped ones never finish";
}

// A wait of zero is already due when it begins, yet it still gives up the rest of the current
// frame.
TEST_F(Sequences, ZeroWaitResumesNextFrameNotThisOne) {
    runner->startSequence(runner->WaitThenMark(0.0f));
    EXPECT_EQ(marks().size(), 1u);
    step();
    EXPECT_EQ(marks().size(), 2u);
}

// With time scale 0 the frame count and the realtime wait go on, while scaled time and fixed
// updates stand still.
TEST_F(Sequences, TimeScaleZeroFreezesScaledWaitsButNotFramesOrRealtime) {
    runner->startSequence(runner->WaitThenMark(0.1f));
    runner->startSequence(runner->Realtime(0.1f));
    runner->startSequence(runner->Fixed());
    Time::setTimeScale(0);
    long long before = Time::frameCount();
    step(120);
    EXPECT_EQ(Time::frameCount(), before + 120);
    EXPECT_EQ(marks(), (std::vector<std::string>{"begin", "real"}));
    Time::setTimeScale(1);
    // 0.1 s is six frames of 1/60 s, so seven leave one to spare. The fixed wait needs only the
    // next fixed update and so ends before the scaled one.
    step(7);
    EXPECT_EQ(marks(), (std::vector<std::string>{"begin", "real", "fixed", "end"}));
}

// Disabling the component leaves its sequences running: tick0 comes from the start, tick1 and
// tick2 from the two frames. Deactivating the object ends them, and activating it again does not
// bring them back.
TEST_F(Sequences, SurviveDisableButEndOnDeactivation) {
    runner->startSequence(runner->Ticker());
    runner->setEnabled(false);
    step(2);
    EXPECT_EQ(marks(), (std::vector<std::string>{"tick0", "tick1", "tick2"}));
    runner->gameObject()->setActive(false);
    step(2);
    runner->gameObject()->setActive(true);
    step(2);
    EXPECT_EQ(marks().size(), 3u) << "deactivation ends sequences for good";
    EXPECT_EQ(runner->runningSequenceCount(), 0);
}

TEST_F(Sequences, EndOnDestroy) {
    runner->startSequence(runner->Ticker());
    Object::Destroy(runner);
    step(3);
    EXPECT_EQ(marks().size(), 2u) << "the frame of the destroy still runs it";
}

TEST_F(Sequences, StartOnInactiveObjectIsRefused) {
    runner->gameObject()->setActive(false);
    // Calling Ticker() only creates the sequence; its body first runs when it is started. A
    // refused start therefore leaves not even tick0, only the logged error.
    runner->startSequence(runner->Ticker());
    EXPECT_TRUE(marks().empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "inactive"));
}

// The label passed to startSequence is what stopSequence looks for. Ping is due after 12 frames
// and Named after 30, so the 41 frames stepped cover both, in that order.
TEST_F(Sequences, StopByNameAllAndStartByMethodName) {
    runner->startSequence(runner->Ticker(), "ticker");
    runner->startSequence("Named");
    runner->invoke("Ping", 0.2f);
    step();
    runner->stopSequence("ticker");
    step(40);
    EXPECT_EQ(marks(), (std::vector<std::string>{"tick0", "tick1", "ping", "named"}));

    marks().clear();
    runner->startSequence(runner->Ticker());
    runner->startSequence("Named");
    runner->invoke("Ping", 0.2f);
    // Ticker has already marked tick0 by now. Named is ended in its wait and never marks, but the
    // pending Ping is kept apart from sequences and still arrives.
    runner->stopAllSequences();
    step(40);
    EXPECT_EQ(marks(), (std::vector<std::string>{"tick0", "ping"}))
        << "stopping sequences leaves invocations alone";
}

TEST_F(Sequences, AwaitingAChildResumesAfterIt) {
    runner->startSequence(runner->Parent());
    EXPECT_EQ(marks(), (std::vector<std::string>{"parent-begin", "child-begin"}));
    // The child waits 0.1 s, six frames, so ten are enough for it to end and for the parent to go
    // on.
    step(10);
    EXPECT_EQ(marks(),
              (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(Sequences, CanRestartItself) {
    runner->startSequence(runner->Restarting());
    // Five frames are more than the three runs need, so a fourth run would have time to show.
    step(5);
    EXPECT_EQ(marks(), (std::vector<std::string>{"run", "run", "run"}));
}

// The throw comes in the first frame. Ticker, started after it, still gets tick0, tick1 and tick2.
TEST_F(Sequences, ExceptionEndsOnlyThatSequence) {
    runner->startSequence(runner->Failing());
    runner->startSequence(runner->Ticker());
    step(2);
    EXPECT_EQ(marks().size(), 3u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "sequence failed"));
}

TEST_F(Sequences, WaitUntilChecksEachFrame) {
    runner->startSequence(runner->Until());
    step(5);
    EXPECT_TRUE(marks().empty());
    runner->flag = true;
    step();
    EXPECT_EQ(marks(), (std::vector<std::string>{"until"}));
}

// Shares the Runner scene and only puts the tests of delayed calls into a suite of their own.
class Invokes : public Sequences {};

TEST_F(Invokes, DelayRepeatCancelAndQuery) {
    runner->invoke("Ping", 0.5f);
    EXPECT_TRUE(runner->isInvoking("Ping"));
    step(29);
    EXPECT_TRUE(marks().empty());
    step();
    EXPECT_EQ(marks().size(), 1u);
    // Without a name it asks for pending calls of any method. A single invoke is gone once it has
    // fired.
    EXPECT_FALSE(runner->isInvoking());

    marks().clear();
    runner->invokeRepeating("Ping", 0.0f, 0.25f);
    step(60);  // calls at 0 (next pass), 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(marks().size(), 5u);
    runner->cancelInvoke("Ping");
    step(60);
    EXPECT_EQ(marks().size(), 5u);
}

// Unlike a sequence, a delayed call outlives the deactivation of its object: 0.1 s is six frames,
// so Ping comes within these ten although the component is disabled and the object inactive.
TEST_F(Invokes, SurviveDisableAndDeactivationEndOnDestroy) {
    runner->invoke("Ping", 0.1f);
    runner->setEnabled(false);
    runner->gameObject()->setActive(false);
    step(10);
    EXPECT_EQ(marks().size(), 1u);
    runner->gameObject()->setActive(true);
    runner->invoke("Ping", 0.1f);
    Object::Destroy(runner->gameObject());
    step(10);
    EXPECT_EQ(marks().size(), 1u);
}

// Invoke delays count scaled time. At half speed a frame adds 1/120 s, so 0.5 s takes 60 frames
// and not 30.
TEST_F(Invokes, ScaledTimeAndUnknownMethod) {
    Time::setTimeScale(0.5f);
    runner->invoke("Ping", 0.5f);
    step(59);
    EXPECT_TRUE(marks().empty());
    step();
    EXPECT_EQ(marks().size(), 1u);
    // No such name is registered in Reflect, so nothing is called and the error names the class
    // and the method.
    runner->invoke("Missing", 0.0f);
    step();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Trying to Invoke method: Runner.Missing"));
}
