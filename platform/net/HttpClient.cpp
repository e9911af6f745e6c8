/*
 * Turns each call into a Job and a shared HttpRequestState, gives the Job to the worker and
 * returns a handle on the same state. Answers and progress come back through deliver and
 * reportProgress, which post to MainThreadQueue, so the callbacks run there. A cancel and a reply
 * exclude each other through fCancelled and fDelivered. The client owns the worker; a handle holds
 * it weakly and may outlive it.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/net/HttpTransport.h"

namespace fs = std::filesystem;

namespace plat {

namespace detail {

void deliver(const std::shared_ptr<HttpRequestState>& state, HttpReply reply) {
    MainThreadQueue::instance().post([state, reply = std::move(reply)] {
        // Closing first means openRequestCount no longer counts this request when its callback
        // looks. The exchange lets one delivery through if several were posted.
        state->close();
        if (state->fCancelled || state->fDelivered.exchange(true)) return;
        state->progress = nullptr;
        // Moved to a local because the callback may drop or replace its own handle. What it
        // captured is then freed when this closure ends, even if the handle lives on.
        const HttpCallback callback = std::move(state->callback);
        callback(reply);
    });
}

void reportProgress(const std::shared_ptr<HttpRequestState>& state, std::uint64_t received, std::uint64_t total) {
    state->received = received;
    state->total = total;
    // One report waits in the queue at a time, with the latest numbers when it runs.
    if (!state->fProgressPosted.exchange(true)) {
        MainThreadQueue::instance().post([state] {
            // Cleared before the numbers are read, so a report that arrives during the callback
            // posts again. Reports of 10, 20 and 30 bytes before the queue runs give one call,
            // with 30.
            state->fProgressPosted = false;
            if (!state->fCancelled && !state->fDelivered && state->progress) state->progress(state->received, state->total);
        });
    }
}

HttpReply httpFailure(std::string error) {
    HttpReply reply;
    reply.error = std::move(error);
    return reply;
}

}  // namespace detail

HttpRequest::HttpRequest(std::shared_ptr<detail::HttpRequestState> state, std::weak_ptr<detail::HttpWorker> worker)
    : state_(std::move(state)), worker_(std::move(worker)) {}

HttpRequest::~HttpRequest() { cancel(); }

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        // The old request is cancelled before its state is replaced, so it cannot answer once the
        // handle stands for another.
        cancel();
        state_ = std::move(other.state_);
        worker_ = std::move(other.worker_);
    }
    return *this;
}

void HttpRequest::cancel() {
    if (!state_) return;
    if (!state_->fDelivered && !state_->fCancelled.exchange(true)) {
        state_->close();
        // The transport may still hold the state for a while, so the callbacks go now, with
        // whatever they captured. The wake lets it notice the flag without waiting out its poll;
        // after the client has gone, lock gives null.
        state_->callback = nullptr;
        state_->progress = nullptr;
        if (auto worker = worker_.lock()) detail::wakeHttpWorker(*worker);
    }
    state_.reset();
}

bool HttpRequest::pending() const { return state_ && !state_->fDelivered && !state_->fCancelled; }

std::size_t HttpClient::openRequestCount() { return detail::g_cOpen; }

HttpClient::HttpClient() : worker_(detail::startHttpWorker()) {}

HttpClient::~HttpClient() = default;

std::string HttpClient::percentEncode(std::string_view text, std::string_view alsoPlain) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        const bool fPlain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~' || alsoPlain.find(static_cast<char>(c)) != std::string_view::npos;
        if (fPlain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The byte must be unsigned for these shifts to index the table: 0xC3 gives 12 and 3,
            // so "%C3". A space becomes "%20", not "+".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HttpClient::encodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += percentEncode(name) + '=' + percentEncode(value);
    }
    return out;
}

HttpRequest HttpClient::get(const std::string& url, const FormFields& fields, HttpCallback callback,
                            HttpTimeouts timeouts) {
    std::string full = url;
    // A URL that already has a query is extended: "/list?page=2" with q = "a b" becomes
    // "/list?page=2&q=a%20b".
    if (!fields.empty()) full += (url.find('?') == std::string::npos ? "?" : "&") + encodeForm(fields);
    return start(std::move(full), {}, false, {}, std::move(callback), timeouts, {});
}

HttpRequest HttpClient::post(const std::string& url, const FormFields& fields, HttpCallback callback,
                             HttpTimeouts timeouts) {
    return start(url, encodeForm(fields), true, {}, std::move(callback), timeouts, {});
}

HttpRequest HttpClient::download(const std::string& url, const fs::path& target, HttpCallback callback,
                                 HttpTimeouts timeouts, HttpProgress progress, HttpAccept accept) {
    return start(url, {}, false, target, std::move(callback), timeouts, std::move(progress), std::move(accept));
}

HttpRequest HttpClient::start(std::string url, std::string postBody, bool fPost, fs::path target,
                              HttpCallback callback, HttpTimeouts timeouts, HttpProgress progress,
                              HttpAccept accept) {
    auto state = std::make_shared<detail::HttpRequestState>();
    state->callback = std::move(callback);
    state->progress = std::move(progress);
    auto job = std::make_unique<detail::Job>();
    job->state = state;
    job->url = std::move(url);
    job->postBody = std::move(postBody);
    job->fPost = fPost;
    job->target = std::move(target);
    job->accept = std::move(accept);
    job->timeouts = timeouts;
    // Copied into the job because the worker must not look at state->progress, which belongs to
    // the main thread.
    job->fProgress = static_cast<bool>(state->progress);
    detail::submitHttpJob(*worker_, std::move(job));
    return HttpRequest(std::move(state), worker_);
}

}  // namespace plat
