#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// Form fields in the order they are sent; names may repeat.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpTimeouts {
    std::chrono::milliseconds connect{10000};
    std::chrono::milliseconds total{30000};
};

struct HttpReply {
    // The server's status; 0 when no reply arrived.
    long status = 0;
    // The reply text; empty for downloads, whose body goes to the file.
    std::string body;
    // Why the transfer failed (connection, time-out, certificate, file write); empty when a
    // complete reply arrived, whatever its status.
    std::string error;
    bool fTimedOut = false;

    bool success() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpReply&)>;
// Whether a downloaded file holds what it claims to be; runs on the network thread, before the
// file replaces the old copy, so it must touch nothing but the file.
using HttpAccept = std::function<bool(const std::filesystem::path& downloaded)>;
// Bytes received so far and bytes expected (0 while unknown); runs on the main thread.
using HttpProgress = std::function<void(std::uint64_t received, std::uint64_t total)>;

namespace detail {
struct HttpRequestState;
class HttpWorker;
}  // namespace detail

// A request in flight. Its callback runs only while the handle lives: dropping or cancelling
// the handle guarantees the callback never runs, so an owner that dies takes its request along.
class HttpRequest {
public:
    HttpRequest() = default;
    ~HttpRequest();
    HttpRequest(HttpRequest&& other) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void cancel();
    // True until the callback has run or the request was cancelled.
    bool pending() const;

private:
    friend class HttpClient;
    HttpRequest(std::shared_ptr<detail::HttpRequestState> state, std::weak_ptr<detail::HttpWorker> worker);

    std::shared_ptr<detail::HttpRequestState> state_;
    std::weak_ptr<detail::HttpWorker> worker_;
};

// Asynchronous HTTP on one worker thread. Every callback runs on the main thread, through
// MainThreadQueue, exactly once unless its request was cancelled. https certificates are always
// verified. Nothing here logs addresses or bodies: requests carry secrets and saves.
class HttpClient {
public:
    HttpClient();
    // Stops the worker; requests still in flight are told that the client shut down.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Fields go into the query string.
    [[nodiscard]] HttpRequest get(const std::string& url, const FormFields& fields, HttpCallback callback,
                                  HttpTimeouts timeouts = {});
    // Fields go into a form-encoded body.
    [[nodiscard]] HttpRequest post(const std::string& url, const FormFields& fields, HttpCallback callback,
                                   HttpTimeouts timeouts = {});
    // Streams the body into a temporary file beside target and renames it into place only after
    // a complete 2xx reply that accept, when given, finds sound: a failed, interrupted or refused
    // download leaves target as it was, and a refused one replies with an error.
    [[nodiscard]] HttpRequest download(const std::string& url, const std::filesystem::path& target,
                                       HttpCallback callback, HttpTimeouts timeouts = {},
                                       HttpProgress progress = {}, HttpAccept accept = {});

    // Requests of every client whose callback has neither run nor been cancelled: a reply is
    // still to come. A host on a virtual clock gives the network real time while this is above 0.
    static std::size_t openRequestCount();

    // application/x-www-form-urlencoded text of the fields.
    static std::string encodeForm(const FormFields& fields);
    // Percent-encodes every byte but letters, digits, "-._~" and the characters in alsoPlain.
    static std::string percentEncode(std::string_view text, std::string_view alsoPlain = {});

private:
    HttpRequest start(std::string url, std::string postBody, bool fPost, std::filesystem::path target,
                      HttpCallback callback, HttpTimeouts timeouts, HttpProgress progress, HttpAccept accept = {});

    std::shared_ptr<detail::HttpWorker> worker_;
};

}  // namespace plat
