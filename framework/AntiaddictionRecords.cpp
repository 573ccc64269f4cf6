/*
 * Converts between JSON text and the plain records used by the verification gate, and does the
 * calendar arithmetic for ages. Both readers go through parse for the root and then the small
 * field helpers, which throw on a wrong type and leave the default when a field is absent. The
 * caller therefore gets either a filled record or an exception, and must itself check the optional
 * parts.
 */
#include "framework/AntiaddictionRecords.h"

#include <cctype>
#include <limits>
#include <stdexcept>

namespace Tarnwell {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Treats an explicit null like a missing field. The pointer refers into obj, so the parsed root
// has to outlive it.
const json* field(const json& obj, const char* name) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

void readString(const json& obj, const char* name, std::string& out) {
    if (const json* v = field(obj, name)) {
        if (!v->is_string()) throw std::runtime_error(std::string("field '") + name + "' is not a text");
        out = v->get<std::string>();
    }
}

// Accepts JSON integers only: 1.5 and "1" both throw. For types narrower than long long the value
// is range-checked before the cast, so a duration_today of 3000000000 throws instead of wrapping.
template <class Int>
void readInt(const json& obj, const char* name, Int& out) {
    if (const json* v = field(obj, name)) {
        if (!v->is_number_integer())
            throw std::runtime_error(std::string("field '") + name + "' is not a whole number");
        if constexpr (sizeof(Int) < sizeof(long long)) {
            long long n = v->get<long long>();
            if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max())
                throw std::runtime_error(std::string("field '") + name + "' is out of range");
            out = static_cast<Int>(n);
        } else {
            out = v->get<Int>();
        }
    }
}

const json* object(const json& obj, const char* name) {
    const json* v = field(obj, name);
    if (v && !v->is_object())
        throw std::runtime_error(std::string("field '") + name + "' is not a record");
    return v;
}

// Parsing with exceptions off yields a discarded value on bad input, and the fixed messages thrown
// instead keep reply text out of the logs. The root must be an object because find is used on it
// by name.
json parse(std::string_view text) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw std::runtime_error("the reply is not JSON");
    if (!root.is_object()) throw std::runtime_error("the reply is not a record");
    return root;
}

}  // namespace

std::string ToJsonText(const PlayerInfo& info) {
    // ordered_json writes keys in insertion order, where the plain json type would sort them.
    ordered_json j;
    j["gameid"] = info.gameid;
    j["cardid"] = info.cardid;
    j["realname"] = info.realname;
    // Compact output. Invalid UTF-8 is replaced with U+FFFD; the default handler would throw.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ToJsonText(const ALiRes& res) {
    ordered_json j;
    if (res.data) {
        j["data"] = {{"sex", res.data->sex}, {"address", res.data->address},
                     {"birthday", res.data->birthday}};
    } else {
        j["data"] = nullptr;
    }
    if (res.resp)
        j["resp"] = {{"code", res.resp->code}, {"desc", res.resp->desc}};
    else
        j["resp"] = nullptr;
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

ALiRes ReadALiRes(std::string_view text) {
    json root = parse(text);
    ALiRes res;
    if (const json* d = object(root, "data")) {
        ALiPlayerInfo info;
        readString(*d, "sex", info.sex);
        readString(*d, "address", info.address);
        readString(*d, "birthday", info.birthday);
        res.data = info;
    }
    if (const json* r = object(root, "resp")) {
        ALiResp resp;
        readInt(*r, "code", resp.code);
        readString(*r, "desc", resp.desc);
        res.resp = resp;
    }
    return res;
}

UserOnlineResult ReadUserOnlineResult(std::string_view text) {
    json root = parse(text);
    UserOnlineResult r;
    readString(root, "result", r.result);
    readString(root, "message", r.message);
    readInt(root, "is_holiday", r.is_holiday);
    readInt(root, "can_play", r.can_play);
    if (const json* c = object(root, "content")) {
        UserOnlineInfo info;
        readInt(*c, "game_id", info.game_id);
        readString(*c, "card_id", info.card_id);
        readString(*c, "real_name", info.real_name);
        readString(*c, "auth_status", info.auth_status);
        readInt(*c, "last_online_timestamp", info.last_online_timestamp);
        readInt(*c, "duration_today", info.duration_today);
        r.content = info;
    }
    return r;
}

// Gathers the digits and skips the separators, so 2004-02-29, 2004/02/29 and 20040229 all become
// 20040229. Any other character rejects the text.
std::optional<CivilDate> ParseDate(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != '-' && c != '/')
            return std::nullopt;
    }
    if (digits.size() != 8) return std::nullopt;
    if (text.size() != 8 && text.size() != 10) return std::nullopt;
    CivilDate d{std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)),
                std::stoi(digits.substr(6, 2))};
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it is used as an index into kDays below.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
    bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    int max = kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
    if (d.day > max) return std::nullopt;
    return d;
}

// Counts days with 1970-01-01 as day 0; expects a valid date such as ParseDate returns. Years run
// from March, which puts the leap day last. For 1970-01-01: y 1969, era 4, yoe 369, mp 10, doy
// 306, doe 135080, and 584388 + 135080 - 719468 = 0.
long long DaysFromCivil(const CivilDate& date) {
    // Howard Hinnant's days_from_civil.
    long long y = date.year - (date.month <= 2 ? 1 : 0);
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long mp = (date.month + 9) % 12;
    long long doy = (153 * mp + 2) / 5 + date.day - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace Tarnwell
