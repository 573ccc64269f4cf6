#pragma once
// HTTP requests for the game's services (libcurl underneath). A request is sent from a frame
// and completes in a later one: the engine's web system drives every request in flight at the
// start of each frame, so a sequence waits with `co_await engine::WaitUntil([&] { return
// request->isDone(); })`. Every request has a time-out (seconds, default 10); TLS peers and
// host names are verified; only http and https are followed, no redirects. A reply larger than
// maxReplyBytes (default 1 MiB) is cut off and fails as a network error.
//
// Dropping the last handle to a request in flight (or calling abort) cancels it at once.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class WebRequest {
  public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void setRequestHeader(const std::string& name, const std::string& value);
    void setTimeout(float seconds) { timeout_ = seconds; }
    float timeout() const { return timeout_; }
    void setMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }

    // Starts the transfer; it completes no earlier than the next frame. Sending twice does
    // nothing the second time.
    void send();
    // Cancels a request in flight: it reads as done with a network error "aborted".
    void abort();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isSent() const { return sent_; }
    bool isDone() const { return done_; }
    // No reply: refused or lost connection, time-out, TLS failure, reply too large, aborted.
    bool isNetworkError() const { return networkError_; }
    // A reply with a status of 400 or more.
    bool isHttpError() const { return done_ && !networkError_ && responseCode_ >= 400; }
    long responseCode() const { return responseCode_; }
    // What went wrong, in a line for the log (never holds the request's headers).
    const std::string& error() const { return error_; }
    const std::string& downloadText() const { return body_; }

    // The engine's web system: runs the transfers in flight, marks finished ones done.
    static void pollAll();
    static int inFlight();

    struct Impl;

  private:
    WebRequest(std::string method, std::string url, std::string body);
    void finish(long code, std::string error, bool networkError);

    std::string method_, url_, requestBody_, body_, error_;
    std::map<std::string, std::string> headers_;
    float timeout_ = 10.0f;
    std::size_t maxReplyBytes_ = 1 << 20;
    bool sent_ = false, done_ = false, networkError_ = false, tooLarge_ = false;
    long responseCode_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
