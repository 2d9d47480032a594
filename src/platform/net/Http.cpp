#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/Worker.h"

namespace platform::Http {
namespace {

constexpr std::size_t maxAnswerBytes = 4 << 20;
constexpr int loopbackNetwork = 127;
constexpr long unauthorized = 401;
constexpr long forbidden = 403;
constexpr long serverErrors = 500;

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// The requests that nobody waits for.
struct Background {
    std::atomic<bool> cancelled = false;
    Worker worker;

    ~Background() { cancelled = true; }
};

std::unique_ptr<Background> background;

std::size_t Collect(const char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(data, size * count);
    return body.size() <= maxAnswerBytes ? size * count : 0;
}

int AskCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

void SetRequest(CURL* curl, const Request& request) {
    const bool loopback = IsLoopback(request.url);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    if (loopback) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    if (request.method == "GET") return;
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
}

/// What went wrong, in words for a player. The library's own words go to the log.
std::string PlainWords(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT: return "no answer in time";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return "the server's certificate could not be checked";
        case CURLE_SSL_CONNECT_ERROR: return "no secure connection could be made";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "the server could not be found";
        case CURLE_COULDNT_CONNECT: return "the server could not be reached";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return "the server's address is not allowed";
        case CURLE_WRITE_ERROR: return "the answer was too large";
        case CURLE_ABORTED_BY_CALLBACK: return "cancelled";
        default: return "the connection failed";
    }
}

std::string PlainWords(long status) {
    const std::string code = " (HTTP " + std::to_string(status) + ")";
    if (status == unauthorized || status == forbidden) return "the server refused access" + code;
    if (status >= serverErrors) return "the server failed" + code;
    return "the server refused the request" + code;
}

}  // namespace

Response Send(const Request& request, const std::atomic<bool>& cancelled) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Owned<CURL, curl_easy_cleanup> curl(started == CURLE_OK ? curl_easy_init() : nullptr);
    if (!curl) return {.error = "the connection failed"};
    if (cancelled) return {.error = "cancelled"};

    Response response;
    const std::string contentType = "Content-Type: " + request.contentType;
    const Owned<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, contentType.c_str()));
    SetRequest(curl.get(), request);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, AskCancelled);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &cancelled);

    const CURLcode result = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = PlainWords(result);
        // The library's message names no address, and so no token.
        engine::Log::Warning(std::string("A web request failed: ") + curl_easy_strerror(result));
    } else if (response.status / 100 != 2) {
        response.error = PlainWords(response.status);
    }
    return response;
}

void GetInBackground(const std::string& url, std::function<void(const Response&)> done) {
    if (!background) background = std::make_unique<Background>();
    background->worker.Post([url, done = std::move(done), &cancelled = background->cancelled] {
        engine::MainThread::Post([done, response = Send({.url = url}, cancelled)] { done(response); });
    });
}

void CancelBackground() { background.reset(); }

bool IsLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
    const std::string host = Owned<char, curl_free>(part).get();
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == loopbackNetwork;
    return host == "localhost" || host == "[::1]";
}

std::string Escape(const std::string& text) {
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

}  // namespace platform::Http
