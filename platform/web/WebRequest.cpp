/*
 * Runs HTTP requests without blocking the frame, through a libcurl that is opened at run time.
 * send() sets up one easy handle per request and adds it to the shared multi handle; pollAll()
 * then advances the transfers and passes each result to finish(), which start-up failures and
 * abort() use too. The shared state is the map from easy handle to request. It owns nothing, so a
 * request has to leave the map before it is destroyed. There are no locks, so sending, aborting
 * and polling belong on one thread.
 */
#include "platform/web/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <unordered_map>

#include "platform/core/Engine.h"

namespace engine {

struct WebRequest::Impl {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // libcurl keeps a pointer to this pair as well as to errorBuffer, so both live in the
    // heap-held Impl, whose address stays put for the request's life.
    std::pair<std::string*, std::size_t> sink{nullptr, 0};  // reply text and its cap
};

namespace {

// The HTTP client library, opened at the first request: most runs send none, and loading it
// with the program (it brings its TLS, name and directory libraries) costs every start.
struct Curl {
    bool loaded = false;
    std::string problem;
// Each libcurl function called through curl() needs an entry here; the list produces both the
// pointer member and its lookup.
#define MMA_CURL_FUNCTIONS(X)                                                             \
    X(curl_global_init) X(curl_global_cleanup) X(curl_multi_init) X(curl_multi_cleanup)   \
    X(curl_multi_add_handle) X(curl_multi_remove_handle) X(curl_multi_perform)            \
    X(curl_multi_info_read) X(curl_easy_init) X(curl_easy_cleanup) X(curl_easy_setopt)    \
    X(curl_easy_getinfo) X(curl_easy_strerror) X(curl_slist_append) X(curl_slist_free_all)
// The member takes its type from the curl header without calling the function, so the program
// needs no link to the library.
#define MMA_CURL_MEMBER(name) decltype(&::name) name = nullptr;
    MMA_CURL_FUNCTIONS(MMA_CURL_MEMBER)
#undef MMA_CURL_MEMBER

    Curl() {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            problem = std::string("the web client library is missing: ") + (why ? why : "?");
            return;
        }
// One missing symbol ends the constructor with `loaded` still false, so callers test that flag and
// not the single pointers.
#define MMA_CURL_LOAD(name)                                                          \
    name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));               \
    if (!name) {                                                                     \
        problem = "the web client library has no " #name;                           \
        return;                                                                      \
    }
        MMA_CURL_FUNCTIONS(MMA_CURL_LOAD)
#undef MMA_CURL_LOAD
        loaded = true;
        // The library stays loaded for the process: handles may outlive their requests.
    }
#undef MMA_CURL_FUNCTIONS
};

// The load is tried once; a failure stays in `problem` for the rest of the run and each later
// send() reports it.
Curl& curl() {
    static Curl c;
    return c;
}

// One multi handle for the process; each request in flight is in `active`.
struct Transfers {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, WebRequest*> active;
    Transfers() {
        // Calling curl() here completes that static before this one, so it is destroyed after it
        // and the clean-up below can still use its pointers.
        if (!curl().loaded) return;
        curl().curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl().curl_multi_init();
    }
    ~Transfers() {
        if (!curl().loaded) return;
        curl().curl_multi_cleanup(multi);
        curl().curl_global_cleanup();
    }
};

// Stays null until the first send(), which lets pollAll() and inFlight() look for work without
// loading the library.
Transfers* madeTransfers = nullptr;

Transfers& transfers() {
    static Transfers t;
    madeTransfers = &t;
    return t;
}

// Returning fewer bytes than were offered makes libcurl end with CURLE_WRITE_ERROR. With a cap of
// 1048576 and 1048000 bytes stored, a block of 576 still fits, while one of 577 is refused whole.
size_t writeReply(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<std::pair<std::string*, std::size_t>*>(user);
    size_t n = size * count;
    if (sink->first->size() + n > sink->second) return 0;  // too large: curl stops with an error
    sink->first->append(data, n);
    return n;
}

// Drives the transfers once a frame, before any component runs.
class WebSystem : public EngineSystem {
  public:
    void beginFrame() override { WebRequest::pollAll(); }
};
EngineSystemRegistration<WebSystem> registration(-1050);

}  // namespace

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), requestBody_(std::move(body)),
      impl_(std::make_unique<Impl>()) {}

// The constructor is private, which rules out std::make_shared, hence the plain new.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body)));
}

// The order matters: abort() takes the handle off the multi handle before it is freed, and the
// header list goes last because the easy handle only points to it.
WebRequest::~WebRequest() {
    abort();
    if (impl_->easy) curl().curl_easy_cleanup(impl_->easy);
    if (impl_->headers) curl().curl_slist_free_all(impl_->headers);
}

// A repeated name replaces the earlier value, but names that differ in case are separate entries.
// send() reads the map once, so later changes have no effect.
void WebRequest::setRequestHeader(const std::string& name, const std::string& value) {
    headers_[name] = value;
}

void WebRequest::send() {
    if (sent_) return;
    sent_ = true;
    Transfers& t = transfers();
    // Failures to start finish the request on the spot, so isDone() is already true when send()
    // returns.
    if (!curl().loaded || !t.multi) {
        finish(0, curl().loaded ? "the web client could not start" : curl().problem, true);
        return;
    }
    CURL* easy = curl().curl_easy_init();
    impl_->easy = easy;
    if (!easy) {
        finish(0, "the web client could not start a request", true);
        return;
    }
    curl().curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as an ordinary reply: a 302 finishes with code 302 and an empty error,
    // as only 400 and up count as HTTP errors.
    curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // To libcurl a time-out of 0 means no limit, so short values are raised: 0.0004 s would
    // truncate to 0 and becomes 1 ms. The default 10 s gives 10000.
    long ms = std::max(1L, static_cast<long>(timeout_ * 1000.0f));
    curl().curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    curl().curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl().curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, impl_->errorBuffer);
    for (const auto& [name, value] : headers_)
        impl_->headers = curl().curl_slist_append(impl_->headers, (name + ": " + value).c_str());
    if (method_ == "POST") {
        curl().curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy this buffer, so requestBody_ must stay unchanged until the
        // transfer ends.
        curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody_.data());
        curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(requestBody_.size()));
        // No "Expect: 100-continue" round trip.
        impl_->headers = curl().curl_slist_append(impl_->headers, "Expect:");
    }
    if (impl_->headers) curl().curl_easy_setopt(easy, CURLOPT_HTTPHEADER, impl_->headers);
    impl_->sink = {&body_, maxReplyBytes_};
    curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeReply);
    curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, &impl_->sink);
    if (curl().curl_multi_add_handle(t.multi, easy) != CURLM_OK) {
        finish(0, "the web client could not queue a request", true);
        return;
    }
    // A raw pointer that keeps nothing alive; the destructor's abort() removes it if the owner
    // lets go first.
    t.active[easy] = this;
}

void WebRequest::abort() {
    if (!sent_ || done_) return;
    Transfers& t = transfers();
    if (impl_->easy && t.active.erase(impl_->easy)) curl().curl_multi_remove_handle(t.multi, impl_->easy);
    finish(0, "aborted", true);
}

// The one place that marks a request done. A network error drops any partial body, while an HTTP
// error such as 404 keeps the server's text.
void WebRequest::finish(long code, std::string error, bool networkError) {
    done_ = true;
    responseCode_ = code;
    error_ = std::move(error);
    networkError_ = networkError;
    if (networkError_) body_.clear();
}

void WebRequest::pollAll() {
    // Nothing was ever sent: the client is not even opened.
    if (!madeTransfers || madeTransfers->active.empty()) return;
    Transfers& t = *madeTransfers;
    int running = 0;
    curl().curl_multi_perform(t.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl().curl_multi_info_read(t.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Both values are copied out first, because removing the handle makes `msg` invalid.
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        auto it = t.active.find(easy);
        curl().curl_multi_remove_handle(t.multi, easy);
        if (it == t.active.end()) continue;
        WebRequest* request = it->second;
        t.active.erase(it);
        long code = 0;
        curl().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        if (result == CURLE_OK) {
            request->finish(code, code >= 400 ? "HTTP/1.1 " + std::to_string(code) : "", false);
        } else if (result == CURLE_WRITE_ERROR) {
            request->finish(code, "the reply is larger than " +
                                      std::to_string(request->maxReplyBytes_) + " bytes", true);
        } else {
            // The buffer holds the more detailed message but may be empty, in which case the
            // general text for the code is used.
            std::string text = request->impl_->errorBuffer[0] ? request->impl_->errorBuffer
                                                              : curl().curl_easy_strerror(result);
            request->finish(code, text, true);
        }
    }
}

int WebRequest::inFlight() {
    return madeTransfers ? static_cast<int>(madeTransfers->active.size()) : 0;
}

}  // namespace engine
