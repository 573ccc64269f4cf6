#pragma once
// The web records of the identity check and the play-time service. Reading is strict about
// types (a field of the wrong type fails the read) and lenient about presence (a missing field
// keeps its default), so a reply either reads as a whole record or not at all.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tarnwell {

struct ALiPlayerInfo {
    std::string sex;
    std::string address;
    std::string birthday;  // "YYYY-MM-DD", "YYYY/MM/DD" or "YYYYMMDD"
};

struct ALiResp {
    int code = 0;
    std::string desc;  // "匹配": name and number match
};

struct ALiRes {
    std::optional<ALiPlayerInfo> data;
    std::optional<ALiResp> resp;
    bool empty() const { return !data && !resp; }
};

struct PlayerInfo {
    PlayerInfo(std::string gameid, std::string cardid, std::string realname)
        : gameid(std::move(gameid)), cardid(std::move(cardid)), realname(std::move(realname)) {}
    std::string gameid;
    std::string cardid;
    std::string realname;
};

struct UserOnlineInfo {
    int game_id = 0;
    std::string card_id;
    std::string real_name;
    std::string auth_status;
    long long last_online_timestamp = 0;
    int duration_today = 0;  // milliseconds played today
};

struct UserOnlineResult {
    std::string result;
    std::string message;
    int is_holiday = 0;
    int can_play = 0;
    std::optional<UserOnlineInfo> content;
};

// The JSON text of a record, fields in their fixed order.
std::string ToJsonText(const PlayerInfo& info);
std::string ToJsonText(const ALiRes& res);

// Throw std::runtime_error with a line saying what is wrong (never the reply's text).
ALiRes ReadALiRes(std::string_view text);
UserOnlineResult ReadUserOnlineResult(std::string_view text);

// Days since 0000-03-01 style civil count, for whole-day differences; nullopt when `text`
// is not a real date.
struct CivilDate {
    int year = 0, month = 0, day = 0;
};
std::optional<CivilDate> ParseDate(std::string_view text);
long long DaysFromCivil(const CivilDate& d);

}  // namespace Tarnwell
