#pragma once
// The verification gate's events. Each class has its own event id; Clear resets nothing but
// the filled fields.
#include <string>

#include "framework/GlobalEventArgs.h"

namespace Tarnwell {

// The identity check failed (network, unreadable reply, mismatch).
class VerifiedFailedEventArgs : public GlobalEventArgs {
  public:
    static int EventId() { return EventIdOf<VerifiedFailedEventArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

// The check passed and the player is a minor.
class VerifiedUnderageEventArgs : public GlobalEventArgs {
  public:
    static int EventId() { return EventIdOf<VerifiedUnderageEventArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

// The check passed and the player is an adult.
class VerifiedAdultEventArgs : public GlobalEventArgs {
  public:
    static int EventId() { return EventIdOf<VerifiedAdultEventArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

// The play-time service refuses play now (IsOnlineTimeup false: curfew) or today's time is
// used up (true).
class VerifiedQuitGameArgs : public GlobalEventArgs {
  public:
    static int EventId() { return EventIdOf<VerifiedQuitGameArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
    void Fill(bool isOnlineTimeup, std::string tips) {
        IsOnlineTimeup = isOnlineTimeup;
        Tips = std::move(tips);
    }
    bool IsOnlineTimeup = false;
    std::string Tips;
};

// The first successful play-time poll: minutes left today (zero or less when used up).
class VerifiedTipsArgs : public GlobalEventArgs {
  public:
    static int EventId() { return EventIdOf<VerifiedTipsArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
    void Fill(int leftTime, bool isHoliday) {
        LeftTime = leftTime;
        IsHoliday = isHoliday;
    }
    int LeftTime = 0;
    bool IsHoliday = false;
};

}  // namespace Tarnwell
