#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

namespace platform::Http {

/// One call to a web address.
struct Request {
    std::string method = "GET";
    std::string url;
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds timeLimit = std::chrono::seconds(25);
};

/// What a call brought back, or why it brought nothing.
struct Response {
    long status = 0;
    std::string body;
    /// Empty on success; else words for a player, such as "no answer in time". It never quotes the address, which may
    /// hold a token.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Blocks until the answer is in, a limit is reached or `cancelled` is set. Plain HTTP is refused but for loopback.
Response Send(const Request& request, const std::atomic<bool>& cancelled);

/// `done` is called on the main thread.
void GetInBackground(const std::string& url, std::function<void(const Response&)> done);
void CancelBackground();

bool IsLoopback(const std::string& url);
std::string Escape(const std::string& text);

}  // namespace platform::Http
