#pragma once
// Events by id: handlers subscribe to an id; Fire queues an event for the next tick, FireNow
// delivers it at once. After delivery the argument object goes back to the reference pool.
//
// A tick delivers the queue in firing order, events fired by handlers during the tick
// included, up to kMaxEventsPerTick; the rest waits for the next tick, so a handler that
// fires again every time it runs cannot hold a frame for good. Fire may be called from any
// thread; subscription and delivery belong to the main thread.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/ReferencePool.h"
#include "platform/base/Log.h"
#include "platform/core/Object.h"

namespace Tarnwell {

template <class T>
class EventPool {
  public:
    using Handler = BasicEventHandler<T>;
    static constexpr int kMaxEventsPerTick = 50000;
    // FireNow inside handlers deeper than this queues instead, so a handler that fires
    // itself at once cannot exhaust the stack.
    static constexpr int kMaxFireNowDepth = 32;

    struct Event {
        engine::Handle<engine::Object> Sender;
        std::unique_ptr<T> EventArgs;
    };

    bool Check(int id, const Handler& handler) const {
        if (!handler) {
            engine::Log::Error("事件处理方法为空");
            return false;
        }
        auto it = m_EventHandlers.find(id);
        if (it == m_EventHandlers.end() || !it->second) return false;
        for (const Handler& h : *it->second)
            if (h == handler) return true;
        return false;
    }

    void Subscribe(int id, const Handler& handler) {
        if (!handler) {
            engine::Log::Error("事件处理方法为空，无法订阅");
            return;
        }
        auto& list = m_EventHandlers[id];
        if (list) {
            for (const Handler& h : *list)
                if (h == handler) {
                    engine::Log::Error("要订阅事件的处理方法已存在");
                    return;
                }
        }
        auto next = list ? std::make_shared<std::vector<Handler>>(*list)
                         : std::make_shared<std::vector<Handler>>();
        next->push_back(handler);
        list = std::move(next);
    }

    void Unsubscribe(int id, const Handler& handler) {
        if (!handler) {
            engine::Log::Error("事件处理方法为空，无法取消订阅");
            return;
        }
        auto it = m_EventHandlers.find(id);
        if (it == m_EventHandlers.end() || !it->second) return;
        auto next = std::make_shared<std::vector<Handler>>();
        bool removed = false;
        for (const Handler& h : *it->second) {
            if (!removed && h == handler)
                removed = true;
            else
                next->push_back(h);
        }
        if (removed) it->second = std::move(next);  // the entry stays, maybe empty
    }

    // Queues the event for the next tick.
    void Fire(engine::Object* sender, std::unique_ptr<T> e) {
        std::lock_guard<std::mutex> guard(lock_);
        pending_.push_back({engine::Handle<engine::Object>(sender), std::move(e)});
    }

    void FireNow(engine::Object* sender, std::unique_ptr<T> e) {
        if (fireNowDepth_ >= kMaxFireNowDepth) {
            engine::Log::Warning("Event delivered at once " + std::to_string(fireNowDepth_) +
                                 " levels deep; queued for the next tick instead.");
            Fire(sender, std::move(e));
            return;
        }
        ++fireNowDepth_;
        Event ev{engine::Handle<engine::Object>(sender), std::move(e)};
        HandleEvent(ev);
        --fireNowDepth_;
    }

    // Delivers the queue (see the top of this file).
    void Update() {
        int delivered = 0;
        while (true) {
            if (drainPos_ >= draining_.size()) {
                draining_.clear();
                drainPos_ = 0;
                std::lock_guard<std::mutex> guard(lock_);
                std::swap(draining_, pending_);
                if (draining_.empty()) return;
            }
            if (delivered >= kMaxEventsPerTick) {
                engine::Log::Warning("Event queue: " + std::to_string(delivered) +
                                     " events delivered this frame, " +
                                     std::to_string(Count()) + " wait for the next.");
                return;
            }
            Event ev = std::move(draining_[drainPos_++]);
            HandleEvent(ev);
            ++delivered;
        }
    }

    // Drops pending events and every handler.
    void Shutdown() {
        Clear();
        m_EventHandlers.clear();
    }

    void Clear() {
        std::lock_guard<std::mutex> guard(lock_);
        pending_.clear();
        draining_.clear();
        drainPos_ = 0;
    }

    // Events waiting for delivery.
    int Count() const {
        std::lock_guard<std::mutex> guard(lock_);
        return static_cast<int>(pending_.size() + (draining_.size() - drainPos_));
    }
    int HandlerCount(int id) const {
        auto it = m_EventHandlers.find(id);
        return it == m_EventHandlers.end() || !it->second ? 0
                                                          : static_cast<int>(it->second->size());
    }

  private:
    void HandleEvent(Event& ev) {
        if (!ev.EventArgs) return;
        int id = ev.EventArgs->Id();
        auto it = m_EventHandlers.find(id);
        if (it != m_EventHandlers.end()) {
            // The list as it was at delivery: handlers may (un)subscribe while it runs.
            std::shared_ptr<const std::vector<Handler>> list = it->second;
            if (!list || list->empty()) {
                engine::Log::Error("事件没有对应处理方法：" + std::to_string(id));
            } else {
                bool stale = false;
                for (const Handler& h : *list) {
                    if (!h.alive()) {
                        stale = true;
                        continue;
                    }
                    try {
                        h(ev.Sender.raw(), *ev.EventArgs);
                    } catch (const std::exception& ex) {
                        engine::Log::Error("Handler of event " + std::to_string(id) +
                                           " failed: " + ex.what());
                    }
                }
                if (stale) dropDead(id);
            }
        }
        ReferencePool::Release(std::move(ev.EventArgs));
    }

    // Removes handlers whose objects were destroyed.
    void dropDead(int id) {
        auto it = m_EventHandlers.find(id);
        if (it == m_EventHandlers.end() || !it->second) return;
        auto next = std::make_shared<std::vector<Handler>>();
        for (const Handler& h : *it->second)
            if (h.alive()) next->push_back(h);
        it->second = std::move(next);
    }

    std::unordered_map<int, std::shared_ptr<const std::vector<Handler>>> m_EventHandlers;
    mutable std::mutex lock_;
    std::vector<Event> pending_;   // fired, not yet taken by a tick
    std::vector<Event> draining_;  // taken by a tick; [drainPos_, end) still to deliver
    size_t drainPos_ = 0;
    int fireNowDepth_ = 0;
};

}  // namespace Tarnwell
