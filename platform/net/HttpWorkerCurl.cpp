/*
 * Runs the transfers on one thread that drives a curl multi handle. submit queues a job under the
 * mutex and wakes the thread; run passes it to begin, which files a Transfer in active_ under its
 * easy handle. curl calls onBody and onProgress from within curl_multi_perform, and finish,
 * dropCancelled or shutDown takes the Transfer out again through release. While the thread runs,
 * other threads touch multi_ only through curl_multi_wakeup.
 */
#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"
#include "platform/net/HttpTransport.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace plat::detail {

namespace {

// One transfer under way. curl keeps raw pointers to it and to its errorBuffer, so it stays at one
// heap address until its easy handle is cleaned up. A null file means the body is collected in
// memory.
struct Transfer {
    std::unique_ptr<Job> job;
    CURL* easy = nullptr;
    std::string body;
    std::FILE* file = nullptr;
    fs::path temporary;
    bool fWriteFailed = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.file == nullptr) {
        transfer.body.append(data, bytes);
        return bytes;
    }
    if (std::fwrite(data, 1, bytes, transfer.file) != bytes) {
        // Remembered so that finish can name the file instead of giving curl's general write
        // error.
        transfer.fWriteFailed = true;
        return 0;  // makes curl stop the transfer
    }
    return bytes;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    // curl also calls this while connecting, when nothing has arrived yet; those calls are not
    // reported. A non-zero return would abort the transfer.
    if (now > 0) reportProgress(transfer.job->state, static_cast<std::uint64_t>(now), static_cast<std::uint64_t>(total));
    return 0;
}

}  // namespace

class HttpWorker {
public:
    HttpWorker() {
        static std::once_flag curlReady;
        std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        // Started last, in the body, because run uses multi_ at once and also members declared
        // after thread_, which are constructed by now.
        thread_ = std::thread([this] { run(); });
    }

    ~HttpWorker() {
        {
            std::lock_guard lock(mutex_);
            fStopping_ = true;
        }
        // Ends a poll that could otherwise last a second. The join must precede the cleanup, since
        // shutDown still removes handles from multi_ on the worker thread.
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void submit(std::unique_ptr<Job> job) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(job));
        }
        curl_multi_wakeup(multi_);
    }

    void wake() { curl_multi_wakeup(multi_); }

private:
    void run() {
        for (;;) {
            std::vector<std::unique_ptr<Job>> fresh;
            {
                std::lock_guard lock(mutex_);
                // What is still waiting then is answered by shutDown.
                if (fStopping_) break;
                // Taken out in one swap, so the lock is not held while begin creates folders and
                // files.
                fresh.swap(incoming_);
            }
            for (auto& job : fresh) begin(std::move(job));
            // Placed before the perform so that a job cancelled while it was queued is dropped
            // before it sends anything.
            dropCancelled();
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                // Both values are passed by copy because the message is no longer valid once
                // finish removes its handle from multi_.
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            }
            // Returns early on socket activity, a curl timer or a wakeup. A wakeup sent while the
            // thread is busy makes the next poll return at once, so none is lost.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        shutDown();
    }

    void shutDown() {
        std::vector<std::unique_ptr<Job>> unstarted;
        {
            std::lock_guard lock(mutex_);
            unstarted.swap(incoming_);
        }
        for (auto& job : unstarted) deliver(job->state, httpFailure("the network client was shut down"));
        while (!active_.empty()) {
            auto transfer = release(active_.begin()->first);
            discardFile(*transfer);
            deliver(transfer->job->state, httpFailure("the network client was shut down"));
        }
    }

    void begin(std::unique_ptr<Job> job) {
        auto transfer = std::make_unique<Transfer>();
        transfer->job = std::move(job);
        const Job& request = *transfer->job;
        if (!request.target.empty()) {
            std::error_code ec;
            fs::create_directories(request.target.parent_path(), ec);
            transfer->temporary = Files::temporarySibling(request.target);
            // "x" refuses a file that already exists, so two downloads cannot share a temporary;
            // "e" keeps the descriptor from programs the process starts. On failure no easy handle
            // exists yet, so there is nothing to release.
            transfer->file = ec ? nullptr : std::fopen(transfer->temporary.c_str(), "wbxe");
            if (transfer->file == nullptr) {
                deliver(request.state, httpFailure("cannot create a file beside " + request.target.string()));
                return;
            }
        }
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its time-outs, which would not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeouts.connect.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeouts.total.count()));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (request.fPost) {
            // The size must be set first: COPYPOSTFIELDS copies that many bytes at once, and would
            // otherwise stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.postBody.c_str());
        }
        if (request.fProgress) {
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
        }
        curl_multi_add_handle(multi_, easy);
        active_.emplace(easy, std::move(transfer));
    }

    // The easy handle must be in active_. It leaves the multi handle before it is cleaned up, as
    // curl requires, and the Transfer outlives both steps.
    std::unique_ptr<Transfer> release(CURL* easy) {
        auto node = active_.extract(easy);
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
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
            // Advanced before release takes the entry out of the map, after which the iterator
            // could not be moved on.
            ++it;
            if (fCancelled) discardFile(*release(easy));
        }
    }

    void finish(CURL* easy, CURLcode result) {
        HttpReply reply;
        // Read before release destroys the handle. A transfer that times out halfway may already
        // have status 200; its error text still makes success() false.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
        auto transfer = release(easy);
        if (result != CURLE_OK) {
            reply.error = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(result);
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
        // fflush hands the buffered bytes to the system and fsync puts them on disk, both before
        // the rename, so the target's name does not pass to data still in memory.
        fKeep = fKeep && std::fflush(transfer.file) == 0 && ::fsync(::fileno(transfer.file)) == 0;
        // fclose stands first so that it runs even when fKeep is already false.
        fKeep = std::fclose(transfer.file) == 0 && fKeep;
        transfer.file = nullptr;
        if (reply.success() && !fKeep) reply.error = "cannot write " + transfer.temporary.string();
        // Runs after the close, so the check sees the whole file. A refusal leaves the status at
        // 2xx, and the error marks the failure.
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

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    bool fStopping_ = false;
    std::vector<std::unique_ptr<Job>> incoming_;
    std::map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
};

std::shared_ptr<HttpWorker> startHttpWorker() { return std::make_shared<HttpWorker>(); }

void submitHttpJob(HttpWorker& worker, std::unique_ptr<Job> job) { worker.submit(std::move(job)); }

void wakeHttpWorker(HttpWorker& worker) { worker.wake(); }

}  // namespace plat::detail
