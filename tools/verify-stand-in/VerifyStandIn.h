#pragma once
// A loopback stand-in for the identity-check and play-time services, for development and
// tests. It answers from a table of identities and can be told to fail each way.
//
//   GET  /lianzhuo/idcard?cardno=N&name=X             (header "Authorization: APPCODE <code>")
//   POST /polymerization-tools/antiindulge/set-auth-status
//   GET  /polymerization-tools/antiindulge/game-duration-today?gameid=5&cardid=N
//   GET  /images/<name>                               (the files given to ServeImage; else 404)
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace standin {

struct Identity {
    std::string name;
    std::string number;
    std::string birthday;  // as the service sends it, e.g. "1990-01-01"
    int isHoliday = 0;
    int canPlay = 1;
    long long durationToday = 0;  // milliseconds
};

// How a service misbehaves.
enum class Fault {
    None,
    Http404,
    Http500,
    BadJson,     // not JSON
    WrongTypes,  // fields of the wrong type
    Empty,       // an empty record "{}"
    Huge,        // a body of several megabytes
    NeverAnswer  // accepts and holds the connection until stopped
};

struct Request {
    std::string method, path, query, body;
    std::map<std::string, std::string> params;
    std::string authorization;
};

class VerifyStandIn {
  public:
    explicit VerifyStandIn(std::string appCode);
    ~VerifyStandIn();

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port.
    int Start(int port = 0);
    void Stop();
    int port() const { return port_; }
    std::string baseUrl() const;
    std::string identityCheckUrl() const { return baseUrl() + "/lianzhuo/idcard"; }

    void Add(Identity identity);
    void SetIdentityFault(Fault f) { identityFault_ = f; }
    void SetPlayTimeFault(Fault f) { playTimeFault_ = f; }
    void SetRecordFault(Fault f) { recordFault_ = f; }
    // Changes the minutes a minor has played today (for a later poll).
    void SetDuration(const std::string& number, long long milliseconds);
    void SetCanPlay(const std::string& number, int canPlay);
    // Serves `body` at /images/<name> with the content type given (for the texture download).
    void ServeImage(const std::string& name, std::string body, std::string contentType);

    std::vector<Request> Requests() const;
    int Count(const std::string& path) const;

    // The table the stand-in script serves (born 1990: adult; born 2015: minor).
    static std::vector<Identity> DefaultTable();

  private:
    struct Server;
    std::unique_ptr<Server> server_;
    std::string appCode_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Identity> identities_;
    struct File {
        std::string body, contentType;
    };
    std::map<std::string, File> images_;
    std::vector<Request> requests_;
    std::atomic<Fault> identityFault_{Fault::None}, playTimeFault_{Fault::None},
        recordFault_{Fault::None};
    std::atomic<bool> stopping_{false};
};

}  // namespace standin
