// Events and the reference pool: subscription, delivery in the next tick and at once, the
// logged misuses, the drain cap per tick, and argument objects going back to their own pool.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/EventComponent.h"
#include "framework/GameEntry.h"
#include "framework/GlobalEventArgs.h"
#include "framework/ReferencePool.h"
#include "platform/core/GameObject.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework_test {

// The number tells one ping from another. Clear resets it but counts upwards in clears, so a test
// can see how often an object went back to the pool.
class PingArgs : public Tarnwell::GlobalEventArgs {
  public:
    // The static form gives the id for subscribing without an object, and Id() returns the same
    // value from an instance, so an event and its subscription meet under one id.
    static int EventId() { return Tarnwell::EventIdOf<PingArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {
        n = 0;
        ++clears;
    }
    int n = 0;
    int clears = 0;
};

// A second event class with an id and a pool queue of its own, used where a lookup has to miss or
// where two queues must exist side by side.
class PongArgs : public Tarnwell::GlobalEventArgs {
  public:
    static int EventId() { return Tarnwell::EventIdOf<PongArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

// A scene object that handles pings.
class PingListener : public engine::Behaviour {
  public:
    std::vector<int> seen;
    // The cast holds because this handler is subscribed only under the id of PingArgs.
    void OnPing(engine::Object*, Tarnwell::GlobalEventArgs& e) {
        seen.push_back(static_cast<PingArgs&>(e).n);
    }
};

namespace {

using Tarnwell::EventComponent;
using Tarnwell::EventHandler;
using Tarnwell::GameEntry;
using Tarnwell::ReferencePool;
using engine::LogLevel;

// The plain handler functions have no state of their own, so they share this list. It outlives
// each test, which is why SetUp empties it.
std::vector<int>& delivered() {
    static std::vector<int> list;
    return list;
}
void onPing(engine::Object*, Tarnwell::GlobalEventArgs& e) {
    delivered().push_back(static_cast<PingArgs&>(e).n);
}
// The added 1000 shows which handler ran: ping 2 is recorded as 2 by the first handler and as 1002
// by this one.
void onPingAgain(engine::Object*, Tarnwell::GlobalEventArgs& e) {
    delivered().push_back(1000 + static_cast<PingArgs&>(e).n);
}

// The object comes from the pool and not from new, so the tests can follow it through firing,
// release and reuse. Its number must be set after each acquire, since a released object was
// cleared.
std::unique_ptr<PingArgs> ping(int n) {
    auto e = ReferencePool::Acquire<PingArgs>();
    e->n = n;
    return e;
}

class EventTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        delivered().clear();
        // The event service belongs to the root, so it can be fetched only after the root is
        // loaded. The fixture keeps a pointer that it does not own.
        loadRoot();
        events = GameEntry::Event();
        ASSERT_NE(events, nullptr);
    }
    EventComponent* events = nullptr;
};

TEST_F(EventTest, FiredEventsArriveInTheNextTickInFiringOrder) {
    events->Subscribe(PingArgs::EventId(), onPing);
    events->Subscribe(PingArgs::EventId(), onPingAgain);
    for (int n = 1; n <= 3; ++n) events->Fire(nullptr, ping(n));
    EXPECT_EQ(events->EventCount(), 3);
    EXPECT_TRUE(delivered().empty());
    step();
    // Each event reaches every handler in subscription order before the next event.
    EXPECT_EQ(delivered(), (std::vector<int>{1, 1001, 2, 1002, 3, 1003}));
    EXPECT_EQ(events->EventCount(), 0);
}

TEST_F(EventTest, EventsFiredByHandlersArriveInTheSameTickAndFireNowAtOnce) {
    static EventComponent* service;
    // The lambda captures nothing and reaches the service through the static. The assignment
    // stands apart from the declaration because an initialiser would run only once per process and
    // keep the service of an earlier run.
    service = events;
    events->Subscribe(PingArgs::EventId(), EventHandler(&service, [](engine::Object*, Tarnwell::GlobalEventArgs& e) {
        int n = static_cast<PingArgs&>(e).n;
        delivered().push_back(n);
        if (n == 1) service->Fire(nullptr, ping(2));  // later in this tick
        if (n == 1) {
            service->FireNow(nullptr, ping(10));  // before this handler returns
            delivered().push_back(-1);
        }
    }));
    // The queue starts as 1, 3. Handling 1 appends 2 behind 3, then delivers 10 inside the running
    // handler, before -1 is recorded. The tick goes on with 3 and then 2, giving 1, 10, -1, 3, 2.
    events->Fire(nullptr, ping(1));
    events->Fire(nullptr, ping(3));
    step();
    EXPECT_EQ(delivered(), (std::vector<int>{1, 10, -1, 3, 2}));
}

TEST_F(EventTest, SubscriptionMisusesAreLoggedAndChangeNothing) {
    const int id = PingArgs::EventId();
    events->Subscribe(id, onPing);
    events->Subscribe(id, onPing);
    EXPECT_EQ(countLines("要订阅事件的处理方法已存在"), 1);
    EXPECT_TRUE(events->Check(id, onPing));
    EXPECT_FALSE(events->Check(id, onPingAgain));
    // An id without any entry is simply not found, even for a handler that is subscribed under
    // another id.
    EXPECT_FALSE(events->Check(PongArgs::EventId(), onPing));

    // Checking, subscribing and unsubscribing with an empty handler each log a message of their
    // own and leave the existing subscription alone.
    EXPECT_FALSE(events->Check(id, EventHandler()));
    EXPECT_TRUE(logged(LogLevel::Error, "事件处理方法为空"));
    events->Subscribe(id, nullptr);
    EXPECT_TRUE(logged(LogLevel::Error, "事件处理方法为空，无法订阅"));
    events->Unsubscribe(id, nullptr);
    EXPECT_TRUE(logged(LogLevel::Error, "事件处理方法为空，无法取消订阅"));
    events->Unsubscribe(PongArgs::EventId(), onPing);  // no entry: ignored

    events->Fire(nullptr, ping(7));
    step();
    EXPECT_EQ(delivered(), (std::vector<int>{7}));  // called once
}

TEST_F(EventTest, UnhandledEventsAreDroppedAndGoBackToThePool) {
    // No entry at all: dropped without a word.
    events->Fire(nullptr, ping(1));
    step();
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
    // The dropped argument object still goes back to the pool, although no handler saw it.
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<PingArgs>(), 1);

    // An entry whose handlers all left: logged with the id.
    events->Subscribe(PingArgs::EventId(), onPing);
    events->Unsubscribe(PingArgs::EventId(), onPing);
    events->Fire(nullptr, ping(2));
    step();
    EXPECT_TRUE(logged(LogLevel::Error, "事件没有对应处理方法：" + std::to_string(PingArgs::EventId())));
    EXPECT_TRUE(delivered().empty());
    // The second ping reused the object left idle by the first, so the count stays at 1 and does
    // not reach 2.
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<PingArgs>(), 1);
    // The service handles events through their base class, but a release must go by the object's
    // real class, or the next acquire of PingArgs would find nothing.
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<Tarnwell::GlobalEventArgs>(), 0);
}

TEST_F(EventTest, ShutdownDropsPendingEventsAndEveryHandler) {
    events->Subscribe(PingArgs::EventId(), onPing);
    events->Fire(nullptr, ping(1));
    events->Shutdown();
    EXPECT_EQ(events->EventCount(), 0);
    EXPECT_EQ(events->EventHandlerCount(PingArgs::EventId()), 0);
    // The tick after the shutdown shows that the event queued earlier is really gone and not just
    // left out of the count.
    step();
    EXPECT_TRUE(delivered().empty());
}

TEST_F(EventTest, AHandlerThatFiresAgainEveryTimeCannotHoldAFrame) {
    static EventComponent* service;
    service = events;
    events->Subscribe(PingArgs::EventId(), EventHandler(&service, [](engine::Object*, Tarnwell::GlobalEventArgs& e) {
        int n = static_cast<PingArgs&>(e).n;
        delivered().push_back(n);
        service->Fire(nullptr, ping(n + 1));
    }));
    // Each delivery queues the next number, so the queue never runs empty. The first tick delivers
    // 0 to cap - 1 and leaves cap waiting; the second goes on from there and ends at 2 * cap - 1.
    events->Fire(nullptr, ping(0));
    constexpr int cap = Tarnwell::EventPool<Tarnwell::GlobalEventArgs>::kMaxEventsPerTick;
    step();
    EXPECT_EQ(static_cast<int>(delivered().size()), cap);
    EXPECT_EQ(events->EventCount(), 1);  // the next one waits
    EXPECT_EQ(log.count(LogLevel::Warning) > 0, true);
    step();
    ASSERT_EQ(static_cast<int>(delivered().size()), 2 * cap);
    EXPECT_EQ(delivered().back(), 2 * cap - 1);  // still in order across the frames
    // The pool holds the one object cycling through it, not one per event.
    EXPECT_LE(ReferencePool::UnusedReferenceCount<PingArgs>(), 1);
}

TEST_F(EventTest, AHundredThousandEventsLeaveThePoolAtTheMostObjectsOutAtOnce) {
    events->Subscribe(PingArgs::EventId(), onPing);
    // FireNow releases its argument before it returns, so each round gets the same object back and
    // one idle object is enough.
    for (int n = 0; n < 100000; ++n) events->FireNow(nullptr, ping(n));
    EXPECT_EQ(delivered().size(), 100000u);
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<PingArgs>(), 1);

    // Fired a thousand a frame: never more than a thousand idle.
    delivered().clear();
    // All thousand objects of a frame are out together before the step releases them. The first
    // frame finds one idle object and needs 999 more; later frames reuse the full thousand.
    for (int frame = 0; frame < 100; ++frame) {
        for (int n = 0; n < 1000; ++n) events->Fire(nullptr, ping(n));
        step();
    }
    // This total is reached only if a tick can deliver a whole frame's thousand events, so the cap
    // per tick must not fall below 1000.
    EXPECT_EQ(delivered().size(), 100000u);
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<PingArgs>(), 1000);
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<Tarnwell::GlobalEventArgs>(), 0);
    // Released objects were cleared before going back.
    EXPECT_EQ(ReferencePool::Acquire<PingArgs>()->n, 0);
}

TEST_F(EventTest, AHandlerOfADestroyedObjectIsNeverCalledAndIsDropped) {
    PingListener* listener = nullptr;
    // The root survives this load, so the service fetched in SetUp stays usable while the listener
    // lives in the new scene.
    load([&] { listener = engine::GameObject::Create("Listener")->addComponent<PingListener>(); },
         "Listening");
    events->Subscribe(PingArgs::EventId(), EventHandler(listener, &PingListener::OnPing));
    events->Fire(nullptr, ping(1));
    step();
    EXPECT_EQ(listener->seen, (std::vector<int>{1}));
    // Destruction takes effect at the end of the frame, so a step has to pass before the next
    // event tests the dead handler.
    engine::Object::Destroy(listener->gameObject());
    step();
    events->Fire(nullptr, ping(2));
    step();
    EXPECT_EQ(listener->seen, (std::vector<int>{1}));
    EXPECT_EQ(events->EventHandlerCount(PingArgs::EventId()), 0);
}

TEST_F(EventTest, EventsFiredOnAnotherThreadArriveOnTheMainThread) {
    events->Subscribe(PingArgs::EventId(), onPing);
    EventComponent* service = events;
    std::thread worker([service] {
        for (int n = 0; n < 500; ++n) service->Fire(nullptr, ping(n));
    });
    // Joining before the step puts all 500 events in the queue first. They come from a single
    // thread, so they keep their order from 0 to 499.
    worker.join();
    step();
    ASSERT_EQ(delivered().size(), 500u);
    EXPECT_EQ(delivered().front(), 0);
    EXPECT_EQ(delivered().back(), 499);
}

// --- the pool on its own ------------------------------------------------------------------

TEST_F(EventTest, ReferencePoolKeepsOneQueuePerClass) {
    // Earlier use may have left queues behind, and the counts below need to start from none.
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    ReferencePool::Add<PingArgs>(2);
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<PingArgs>(), 2);
    // Asking to remove more than the queue holds, here 5 of 2, empties it and stops there.
    ReferencePool::Remove<PingArgs>(5);
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<PingArgs>(), 0);
    // With an empty queue the pool makes a new object; a clear count of 0 shows that it was never
    // released.
    auto fresh = ReferencePool::Acquire<PingArgs>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->clears, 0);

    fresh->n = 5;
    // Ownership moves to the pool on release, and this pointer lets the test look at the object
    // while it lies there. It is cleared on the way in, so n goes from 5 to 0.
    PingArgs* raw = fresh.get();
    ReferencePool::Release(std::move(fresh));
    EXPECT_EQ(raw->n, 0);
    EXPECT_EQ(raw->clears, 1);
    // Oldest first; the same object comes back.
    auto again = ReferencePool::Acquire(Tarnwell::ReferenceType::of<PingArgs>());
    EXPECT_EQ(again.get(), raw);

    // Releasing null is logged and adds nothing; the count is 0 because the only object is still
    // held by the test.
    ReferencePool::Release(std::unique_ptr<PingArgs>());
    EXPECT_TRUE(logged(LogLevel::Error, "要归还的引用为空"));
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<PingArgs>(), 0);

    ReferencePool::Add<PongArgs>(3);
    // Count gives the number of queues, not of objects: the queue of PingArgs counts although it
    // is empty. RemoveAll empties one queue, while ClearAll drops the queues themselves.
    EXPECT_EQ(ReferencePool::Count(), 2);
    ReferencePool::RemoveAll<PongArgs>();
    EXPECT_EQ(ReferencePool::UnusedReferenceCount<PongArgs>(), 0);
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
}

}  // namespace
}  // namespace framework_test
