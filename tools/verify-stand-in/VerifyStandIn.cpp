/*
 * Runs a small HTTP server on the local machine that answers identity checks and play-time queries
 * from a table in memory. Start registers the handlers, binds a port and listens on a thread of
 * its own; Stop ends both. Handlers run on the server's threads while a test changes the table,
 * images or request log, so all three are guarded by one mutex. The fault settings and the stop
 * flag are atomics, read without it.
 */
#include "VerifyStandIn.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace standin {

using nlohmann::ordered_json;

// Defined here so that httplib stays out of the header. Constructor and destructor are in this
// file because unique_ptr needs the complete type there.
struct VerifyStandIn::Server {
    httplib::Server http;
};

VerifyStandIn::VerifyStandIn(std::string appCode)
    : server_(std::make_unique<Server>()), appCode_(std::move(appCode)) {}

// Destroying a thread that is still joinable would end the process, so the server is stopped
// first.
VerifyStandIn::~VerifyStandIn() { Stop(); }

// Usable only after Start has succeeded, since the port may be chosen there.
std::string VerifyStandIn::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void VerifyStandIn::Add(Identity identity) {
    std::lock_guard lock(mutex_);
    // An identity with the same number is replaced.
    identities_[identity.number] = std::move(identity);
}

void VerifyStandIn::SetDuration(const std::string& number, long long ms) {
    std::lock_guard lock(mutex_);
    // An unknown number gets a new entry with an empty name. The play-time query then counts it as
    // known.
    identities_[number].durationToday = ms;
}

void VerifyStandIn::SetCanPlay(const std::string& number, int canPlay) {
    std::lock_guard lock(mutex_);
    identities_[number].canPlay = canPlay;
}

void VerifyStandIn::ServeImage(const std::string& name, std::string body, std::string contentType) {
    std::lock_guard lock(mutex_);
    images_[name] = File{std::move(body), std::move(contentType)};
}

std::vector<Request> VerifyStandIn::Requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk through it while handlers go on
    // appending.
    return requests_;
}

int VerifyStandIn::Count(const std::string& path) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& r : requests_) n += r.path == path;
    return n;
}

std::vector<Identity> VerifyStandIn::DefaultTable() {
    // The last column is today's play time in milliseconds: 90 * 60000 is an hour and a half.
    return {
        {"张成年", "110101199001011237", "1990-01-01", 0, 1, 0},
        {"李未成", "110101201501011238", "2015-01-01", 0, 1, 30 * 60000},
        {"王假日", "110101201501021239", "2015-01-02", 1, 1, 100 * 60000},
        {"赵宵禁", "110101201501031230", "2015-01-03", 0, 0, 0},
        {"钱用尽", "110101201501041231", "2015-01-04", 0, 1, 90 * 60000},
    };
}

namespace {

// Answers with the fault, or returns false when there is none.
bool fault(Fault f, httplib::Response& res, const std::atomic<bool>& stopping) {
    switch (f) {
        case Fault::None:
            return false;
        case Fault::Http404:
            res.status = 404;
            res.set_content("not found", "text/plain");
            return true;
        case Fault::Http500:
            res.status = 500;
            res.set_content("internal error", "text/plain");
            return true;
        case Fault::BadJson:
            // The JSON breaks off in the middle. Like the three cases after it, this leaves the
            // status at success, so the client can notice the trouble only from the body.
            res.set_content("{\"resp\": {\"code\": 0,", "application/json");
            return true;
        case Fault::WrongTypes:
            // Well-formed JSON with fields of unexpected types, such as text for a code, to reach
            // the client's type handling rather than its parser.
            res.set_content(
                R"({"result":1,"message":[],"is_holiday":"no","can_play":"yes","content":7,)"
                R"("data":"x","resp":{"code":"zero","desc":5}})",
                "application/json");
            return true;
        case Fault::Empty:
            res.set_content("{}", "application/json");
            return true;
        case Fault::Huge:
            // 4 << 20 is 4,194,304 spaces before an empty object. Leading blanks are legal JSON,
            // so only the size is unusual.
            res.set_content(std::string(4u << 20, ' ') + "{}", "application/json");
            return true;
        // Holds the request until Stop raises the flag, looking every 10 ms. Without that check
        // the handler would never return and Stop could not join the server's thread.
        case Fault::NeverAnswer:
            while (!stopping.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.status = 503;
            return true;
    }
    return false;
}

}  // namespace

int VerifyStandIn::Start(int port) {
    auto& http = server_->http;
    // One request a connection: a connection kept open by the client would hold Stop for the
    // keep-alive time-out.
    http.set_keep_alive_max_count(1);
    // Called first in each handler, so refused and faulty requests are logged as well. It takes
    // the mutex itself and must not be called with the lock held. For a repeated parameter the
    // last value stays.
    auto record = [this](const httplib::Request& req) {
        Request r{req.method, req.path, {}, req.body, {}, req.get_header_value("Authorization")};
        for (const auto& [k, v] : req.params) r.params[k] = v;
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(r));
    };
    http.Get("/lianzhuo/idcard", [this, record](const httplib::Request& req, httplib::Response& res) {
        record(req);
        // Checked before the fault, so a wrong code gets 401 whatever fault is set.
        if (req.get_header_value("Authorization") != "APPCODE " + appCode_) {
            res.status = 401;
            res.set_content("bad app code", "text/plain");
            return;
        }
        if (fault(identityFault_.load(), res, stopping_)) return;
        std::string number = req.get_param_value("cardno"), name = req.get_param_value("name");
        Identity id;
        bool known = false;
        {
            std::lock_guard lock(mutex_);
            auto it = identities_.find(number);
            if (it != identities_.end()) {
                // Copied out, so the lock is free again before the answer is built.
                id = it->second;
                known = true;
            }
        }
        ordered_json j;
        // Number and name must both match; a known number with another name gets the same code 5
        // as an unknown number.
        if (known && id.name == name) {
            j["data"] = {{"sex", "男"}, {"address", "测试市"}, {"birthday", id.birthday}};
            j["resp"] = {{"code", 0}, {"desc", "匹配"}};
        } else {
            j["data"] = nullptr;
            j["resp"] = {{"code", 5}, {"desc", "不匹配"}};
        }
        res.set_content(j.dump(), "application/json;charset=utf-8");
    });
    http.Post("/polymerization-tools/antiindulge/set-auth-status",
              [this, record](const httplib::Request& req, httplib::Response& res) {
                  record(req);
                  if (fault(recordFault_.load(), res, stopping_)) return;
                  // The submission is only logged; the table does not change.
                  res.set_content(R"({"result":"ok","message":"saved"})", "application/json");
              });
    http.Get("/polymerization-tools/antiindulge/game-duration-today",
             [this, record](const httplib::Request& req, httplib::Response& res) {
                 record(req);
                 if (fault(playTimeFault_.load(), res, stopping_)) return;
                 std::string number = req.get_param_value("cardid");
                 Identity id;
                 bool known = false;
                 {
                     std::lock_guard lock(mutex_);
                     auto it = identities_.find(number);
                     if (it != identities_.end()) {
                         id = it->second;
                         known = true;
                     }
                 }
                 ordered_json j;
                 // An unknown number still gets a complete body, with can_play 0 and the fields of
                 // a blank identity.
                 j["result"] = known ? "ok" : "unknown";
                 j["message"] = "";
                 j["is_holiday"] = id.isHoliday;
                 j["can_play"] = known ? id.canPlay : 0;
                 j["content"] = {{"game_id", 5},
                                 {"card_id", number},
                                 {"real_name", id.name},
                                 {"auth_status", "1"},
                                 {"last_online_timestamp", 0},
                                 {"duration_today", id.durationToday}};
                 res.set_content(j.dump(), "application/json;charset=utf-8");
             });
    http.Get(R"(/images/(.+))",
             [this, record](const httplib::Request& req, httplib::Response& res) {
                 record(req);
                 std::lock_guard lock(mutex_);
                 // The first capture group is the part of the path after /images/, the name given
                 // to ServeImage.
                 auto it = images_.find(req.matches[1].str());
                 if (it == images_.end()) {
                     res.status = 404;
                     res.set_content("no such image", "text/plain");
                     return;
                 }
                 res.set_content(it->second.body, it->second.contentType);
             });
    // Port 0 takes any free port. A given port that cannot be bound becomes -1, and Start then
    // returns without starting a thread.
    port_ = port == 0 ? http.bind_to_any_port("127.0.0.1") : (http.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) return port_;
    // The wait below lets Start return only once the server is running, so a caller can connect at
    // once.
    thread_ = std::thread([this] { server_->http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void VerifyStandIn::Stop() {
    // Raised before the join, to release handlers waiting in NeverAnswer.
    stopping_ = true;
    // Makes a second call harmless, as when the destructor follows an explicit Stop.
    if (thread_.joinable()) {
        server_->http.stop();
        thread_.join();
    }
}

}  // namespace standin
