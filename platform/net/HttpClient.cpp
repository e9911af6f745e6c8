#include "platform/net/HttpClient.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace plat {

namespace detail {

// Shared by the handle (main thread), the worker thread and the posted delivery. The callbacks
// are only ever touched on the main thread.
static std::atomic<std::size_t> g_cOpen{0};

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

namespace {

// libcurl, and the many libraries it brings along (TLS, Kerberos, LDAP, SSH...), are loaded by the
// network thread as it starts rather than by the program's loader: they stay off the start of the
// program and out of the symbol lookups of every library loaded after them, such as the graphics
// driver the window loads.
struct CurlLibrary {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    std::string error;  // why it is not there; empty once loaded
};

template <class F>
void resolve(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(::dlsym(library, name));
    if (function == nullptr && error.empty()) error = std::string("libcurl has no ") + name;
}

CurlLibrary loadCurl() {
    CurlLibrary lib;
    void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = ::dlerror();
        lib.error = why ? why : "libcurl.so.4 cannot be loaded";
        return lib;
    }
    resolve(library, "curl_global_init", lib.global_init, lib.error);
    resolve(library, "curl_multi_init", lib.multi_init, lib.error);
    resolve(library, "curl_multi_cleanup", lib.multi_cleanup, lib.error);
    resolve(library, "curl_multi_wakeup", lib.multi_wakeup, lib.error);
    resolve(library, "curl_multi_perform", lib.multi_perform, lib.error);
    resolve(library, "curl_multi_info_read", lib.multi_info_read, lib.error);
    resolve(library, "curl_multi_poll", lib.multi_poll, lib.error);
    resolve(library, "curl_multi_add_handle", lib.multi_add_handle, lib.error);
    resolve(library, "curl_multi_remove_handle", lib.multi_remove_handle, lib.error);
    resolve(library, "curl_easy_init", lib.easy_init, lib.error);
    resolve(library, "curl_easy_setopt", lib.easy_setopt, lib.error);
    resolve(library, "curl_easy_getinfo", lib.easy_getinfo, lib.error);
    resolve(library, "curl_easy_strerror", lib.easy_strerror, lib.error);
    resolve(library, "curl_easy_cleanup", lib.easy_cleanup, lib.error);
    if (lib.error.empty() && lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) lib.error = "libcurl would not start";
    return lib;
}

// Loaded once for the run, by the first network thread, and never unloaded.
const CurlLibrary& curl() {
    static const CurlLibrary lib = loadCurl();
    return lib;
}

struct Job {
    std::shared_ptr<HttpRequestState> state;
    std::string url;
    std::string postBody;
    bool fPost = false;
    fs::path target;  // empty unless this is a download
    HttpAccept accept;
    HttpTimeouts timeouts;
    bool fProgress = false;
};

struct Transfer {
    std::unique_ptr<Job> job;
    CURL* easy = nullptr;
    std::string body;
    std::FILE* file = nullptr;
    fs::path temporary;
    bool fWriteFailed = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

void deliver(const std::shared_ptr<HttpRequestState>& state, HttpReply reply) {
    MainThreadQueue::instance().post([state, reply = std::move(reply)] {
        state->close();
        if (state->fCancelled || state->fDelivered.exchange(true)) return;
        state->progress = nullptr;
        const HttpCallback callback = std::move(state->callback);
        callback(reply);
    });
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.file == nullptr) {
        transfer.body.append(data, bytes);
        return bytes;
    }
    if (std::fwrite(data, 1, bytes, transfer.file) != bytes) {
        transfer.fWriteFailed = true;
        return 0;  // makes curl stop the transfer
    }
    return bytes;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    const auto state = transfer.job->state;
    state->received = static_cast<std::uint64_t>(now);
    state->total = static_cast<std::uint64_t>(total);
    // One report waits in the queue at a time, with the latest numbers when it runs.
    if (now > 0 && !state->fProgressPosted.exchange(true)) {
        MainThreadQueue::instance().post([state] {
            state->fProgressPosted = false;
            if (!state->fCancelled && !state->fDelivered && state->progress) state->progress(state->received, state->total);
        });
    }
    return 0;
}

}  // namespace

class HttpWorker {
public:
    HttpWorker() : thread_([this] { run(); }) {}

    ~HttpWorker() {
        {
            std::lock_guard lock(mutex_);
            fStopping_ = true;
            if (multi_ != nullptr) curl().multi_wakeup(multi_);
        }
        thread_.join();
        if (multi_ != nullptr) curl().multi_cleanup(multi_);
    }

    void submit(std::unique_ptr<Job> job) {
        std::lock_guard lock(mutex_);
        if (!unavailable_.empty()) {
            deliver(job->state, failure(unavailable_));
            return;
        }
        incoming_.push_back(std::move(job));
        if (multi_ != nullptr) curl().multi_wakeup(multi_);
    }

    void wake() {
        std::lock_guard lock(mutex_);
        if (multi_ != nullptr) curl().multi_wakeup(multi_);
    }

private:
    // The requests handed in meanwhile wait in incoming_ until the library is there.
    void start() {
        const CurlLibrary& lib = curl();
        CURLM* multi = lib.error.empty() ? lib.multi_init() : nullptr;
        std::vector<std::unique_ptr<Job>> refused;
        {
            std::lock_guard lock(mutex_);
            multi_ = multi;
            if (multi == nullptr) {
                unavailable_ = "the network library is missing: " + (lib.error.empty() ? "libcurl would not start" : lib.error);
                refused.swap(incoming_);
            }
        }
        for (auto& job : refused) deliver(job->state, failure(unavailable_));
    }

    void run() {
        start();
        if (multi_ == nullptr) return;
        for (;;) {
            std::vector<std::unique_ptr<Job>> fresh;
            {
                std::lock_guard lock(mutex_);
                if (fStopping_) {
                    fresh.swap(incoming_);
                    break;
                }
                fresh.swap(incoming_);
            }
            for (auto& job : fresh) begin(std::move(job));
            dropCancelled();
            int running = 0;
            curl().multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl().multi_info_read(multi_, &left)) {
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            }
            curl().multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        shutDown();
    }

    void shutDown() {
        std::vector<std::unique_ptr<Job>> unstarted;
        {
            std::lock_guard lock(mutex_);
            unstarted.swap(incoming_);
        }
        for (auto& job : unstarted) deliver(job->state, failure("the network client was shut down"));
        while (!active_.empty()) {
            auto transfer = release(active_.begin()->first);
            discardFile(*transfer);
            deliver(transfer->job->state, failure("the network client was shut down"));
        }
    }

    static HttpReply failure(std::string error) {
        HttpReply reply;
        reply.error = std::move(error);
        return reply;
    }

    void begin(std::unique_ptr<Job> job) {
        auto transfer = std::make_unique<Transfer>();
        transfer->job = std::move(job);
        const Job& request = *transfer->job;
        if (!request.target.empty()) {
            std::error_code ec;
            fs::create_directories(request.target.parent_path(), ec);
            transfer->temporary = Files::temporarySibling(request.target);
            transfer->file = ec ? nullptr : std::fopen(transfer->temporary.c_str(), "wbxe");
            if (transfer->file == nullptr) {
                deliver(request.state, failure("cannot create a file beside " + request.target.string()));
                return;
            }
        }
        CURL* easy = curl().easy_init();
        transfer->easy = easy;
        curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeouts.connect.count()));
        curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeouts.total.count()));
        curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl().easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (request.fPost) {
            curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody.size()));
            curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.postBody.c_str());
        }
        if (request.fProgress) {
            curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
            curl().easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
        }
        curl().multi_add_handle(multi_, easy);
        active_.emplace(easy, std::move(transfer));
    }

    std::unique_ptr<Transfer> release(CURL* easy) {
        auto node = active_.extract(easy);
        curl().multi_remove_handle(multi_, easy);
        curl().easy_cleanup(easy);
        node.mapped()->easy = nullptr;
        return std::move(node.mapped());
    }

    static void discardFile(Transfer& transfer) {
        if (transfer.file == nullptr) return;
        std::fclose(transfer.file);
        transfer.file = nullptr;
        std::error_code ec;
        fs::remove(transfer.temporary, ec);
    }

    void dropCancelled() {
        for (auto it = active_.begin(); it != active_.end();) {
            CURL* easy = it->first;
            const bool fCancelled = it->second->job->state->fCancelled;
            ++it;
            if (fCancelled) discardFile(*release(easy));
        }
    }

    void finish(CURL* easy, CURLcode result) {
        HttpReply reply;
        curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
        auto transfer = release(easy);
        if (result != CURLE_OK) {
            reply.error = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl().easy_strerror(result);
            reply.fTimedOut = result == CURLE_OPERATION_TIMEDOUT;
        }
        if (transfer->fWriteFailed) reply.error = "cannot write " + transfer->temporary.string();
        if (transfer->file != nullptr) {
            keepDownload(*transfer, reply);
        } else {
            reply.body = std::move(transfer->body);
        }
        deliver(transfer->job->state, std::move(reply));
    }

    // The old copy is replaced only by a complete good reply that reached the disk.
    static void keepDownload(Transfer& transfer, HttpReply& reply) {
        bool fKeep = reply.success();
        fKeep = fKeep && std::fflush(transfer.file) == 0 && ::fsync(::fileno(transfer.file)) == 0;
        fKeep = std::fclose(transfer.file) == 0 && fKeep;
        transfer.file = nullptr;
        if (reply.success() && !fKeep) reply.error = "cannot write " + transfer.temporary.string();
        if (fKeep && transfer.job->accept && !transfer.job->accept(transfer.temporary)) {
            reply.error = "the file received is not what it claims to be";
            fKeep = false;
        }
        if (fKeep && std::rename(transfer.temporary.c_str(), transfer.job->target.c_str()) != 0) {
            reply.error = "cannot replace " + transfer.job->target.string();
            fKeep = false;
        }
        if (!fKeep) {
            std::error_code ec;
            fs::remove(transfer.temporary, ec);
        }
    }

    std::mutex mutex_;
    CURLM* multi_ = nullptr;  // set once by the worker thread as it starts
    std::string unavailable_;  // why no request can be sent, when the library is missing
    bool fStopping_ = false;
    std::vector<std::unique_ptr<Job>> incoming_;
    std::map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
    std::thread thread_;  // last: it starts once the members above exist
};

}  // namespace detail

HttpRequest::HttpRequest(std::shared_ptr<detail::HttpRequestState> state, std::weak_ptr<detail::HttpWorker> worker)
    : state_(std::move(state)), worker_(std::move(worker)) {}

HttpRequest::~HttpRequest() { cancel(); }

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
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
        state_->callback = nullptr;
        state_->progress = nullptr;
        if (auto worker = worker_.lock()) worker->wake();
    }
    state_.reset();
}

bool HttpRequest::pending() const { return state_ && !state_->fDelivered && !state_->fCancelled; }

std::size_t HttpClient::openRequestCount() { return detail::g_cOpen; }

HttpClient::HttpClient() : worker_(std::make_shared<detail::HttpWorker>()) {}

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
    job->fProgress = static_cast<bool>(state->progress);
    worker_->submit(std::move(job));
    return HttpRequest(std::move(state), worker_);
}

}  // namespace plat
