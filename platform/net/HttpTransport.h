#pragma once
// What HttpClient shares with its transport: the native one on curl (HttpWorkerCurl.cpp) or the
// browser's fetch (platform/web/HttpWorkerFetch.cpp). Only the platform's own files include this.
#include "platform/net/HttpClient.h"

#include <atomic>

namespace plat::detail {

// Shared by the handle (main thread), the worker thread and the posted delivery. The callbacks
// are only ever touched on the main thread.
inline std::atomic<std::size_t> g_cOpen{0};

struct HttpRequestState {
    HttpRequestState() { ++g_cOpen; }
    ~HttpRequestState() { close(); }
    HttpRequestState(const HttpRequestState&) = delete;
    HttpRequestState& operator=(const HttpRequestState&) = delete;
    // Counts the request as answered or dropped, once.
    void close() {
        if (fOpen.exchange(false)) --g_cOpen;
    }
    std::atomic<bool> fOpen{true};
    std::atomic<bool> fCancelled{false};
    std::atomic<bool> fDelivered{false};
    HttpCallback callback;
    HttpProgress progress;
    std::atomic<bool> fProgressPosted{false};
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> total{0};
};

struct Job {
    std::shared_ptr<HttpRequestState> state;
    std::string url;
    std::string postBody;
    bool fPost = false;
    std::filesystem::path target;  // empty unless this is a download
    HttpAccept accept;
    HttpTimeouts timeouts;
    bool fProgress = false;
};

class HttpWorker;

// Starts the transport; requests still in flight when it goes are told that the client shut down.
std::shared_ptr<HttpWorker> startHttpWorker();
void submitHttpJob(HttpWorker& worker, std::unique_ptr<Job> job);
// Tells the transport that a request was cancelled.
void wakeHttpWorker(HttpWorker& worker);

// Runs the request's callback on the main thread, unless it was cancelled. Any thread.
void deliver(const std::shared_ptr<HttpRequestState>& state, HttpReply reply);
// Reports a download's progress on the main thread, one report waiting at a time. Any thread.
void reportProgress(const std::shared_ptr<HttpRequestState>& state, std::uint64_t received, std::uint64_t total);
HttpReply httpFailure(std::string error);

}  // namespace plat::detail
