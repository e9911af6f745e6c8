// HttpClient's transport in the browser: the browser's fetch, whose callbacks arrive on the main
// thread between frames. The page's own origin serves the game, so no cross-origin rules apply.
#include "platform/files/Files.h"
#include "platform/net/HttpTransport.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace plat::detail {

namespace {

struct Transfer {
    std::unique_ptr<Job> job;
    double startedAt = 0;  // milliseconds, emscripten_get_now
};

// The old copy is replaced only by a complete good reply that was written whole and accepted.
void keepDownload(const Job& job, const char* data, std::size_t size, HttpReply& reply) {
    // A failure here is not reported by itself; it shows when the file cannot be written.
    std::error_code ec;
    fs::create_directories(job.target.parent_path(), ec);
    const fs::path temporary = Files::temporarySibling(job.target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        // The stream remembers a failed open or write, so this one check covers both. The end of
        // the block closes the file before accept reads it or rename moves it.
        if (!out.flush()) reply.error = "cannot write " + temporary.string();
    }
    // From here each step runs only while reply.error is empty, so the first failure is the one
    // reported and the target is left alone.
    if (reply.error.empty() && job.accept && !job.accept(temporary)) {
        reply.error = "the file received is not what it claims to be";
    }
    if (reply.error.empty() && std::rename(temporary.c_str(), job.target.c_str()) != 0) {
        reply.error = "cannot replace " + job.target.string();
    }
    // After a successful rename the temporary name is gone, so only failures need the removal.
    if (!reply.error.empty()) fs::remove(temporary, ec);
}

}  // namespace

class HttpWorker {
public:
    HttpWorker() = default;
    // Running requests carry this as their userData, so a worker must stay at one address.
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    ~HttpWorker() {
        // The transfer leaves active_ before the close, so an onDone raised by closing finds
        // nothing and the request gets only the shutdown reply.
        while (!active_.empty()) {
            auto node = active_.extract(active_.begin());
            emscripten_fetch_close(node.key());
            deliver(node.mapped().job->state, httpFailure("the network client was shut down"));
        }
    }

    void submit(std::unique_ptr<Job> job) {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, job->fPost ? "POST" : "GET");
        // Collects the whole body in fetch->data, where onDone reads it.
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(job->timeouts.total.count());
        attr.onsuccess = onDone;
        attr.onerror = onDone;
        if (job->fProgress) attr.onprogress = onProgress;
        attr.userData = this;
        static const char* formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
        if (job->fPost) {
            // The list alternates names and values and ends with a null.
            attr.requestHeaders = formHeaders;
            // Points into the job's own body. Moving the unique_ptr into the transfer leaves that
            // address unchanged, and active_ then holds the job while the request runs.
            attr.requestData = job->postBody.data();
            attr.requestDataSize = job->postBody.size();
        }
        Transfer transfer{std::move(job), emscripten_get_now()};
        const std::string url = transfer.job->url;
        emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
        active_.emplace(fetch, std::move(transfer));
    }

    // Aborts the transfers of cancelled requests.
    void wake() {
        for (auto it = active_.begin(); it != active_.end();) {
            emscripten_fetch_t* fetch = it->first;
            const bool fCancelled = it->second.job->state->fCancelled;
            // Moves on before the erase, which invalidates only iterators to the erased entry. No
            // reply is delivered for a cancelled request here.
            ++it;
            if (!fCancelled) continue;
            active_.erase(fetch);  // first: closing calls onDone, which then finds nothing
            emscripten_fetch_close(fetch);
        }
    }

private:
    // Handles success and failure alike. Extracting the node takes the transfer out of active_ yet
    // keeps its job alive until this returns, so deliver can still use the job's state.
    static void onDone(emscripten_fetch_t* fetch) {
        auto& worker = *static_cast<HttpWorker*>(fetch->userData);
        auto node = worker.active_.extract(fetch);
        if (node.empty()) return;  // aborted by wake() or the destructor
        const Transfer& transfer = node.mapped();
        HttpReply reply;
        reply.status = fetch->status;
        // Catches requests that ended without an HTTP response. A reply such as 404 goes on to the
        // branches below and keeps its status.
        if (fetch->readyState != 4 || fetch->status == 0) {
            reply.status = 0;
            // A timeout is told from other failures by elapsed time: with a limit of 30000 ms, a
            // failure after 30005 ms counts as timed out, one after 200 ms does not.
            reply.fTimedOut = emscripten_get_now() - transfer.startedAt >=
                              static_cast<double>(transfer.job->timeouts.total.count());
            reply.error = reply.fTimedOut ? "the request timed out" : "the request failed";
        } else if (!transfer.job->target.empty()) {
            // An unsuccessful status writes nothing, so an earlier download stays in place.
            if (reply.success()) keepDownload(*transfer.job, fetch->data, fetch->numBytes, reply);
        } else {
            // Copied because the close below releases the fetch and its data.
            reply.body.assign(fetch->data, fetch->numBytes);
        }
        emscripten_fetch_close(fetch);
        deliver(transfer.job->state, std::move(reply));
    }

    static void onProgress(emscripten_fetch_t* fetch) {
        auto& worker = *static_cast<HttpWorker*>(fetch->userData);
        const auto it = worker.active_.find(fetch);
        // Reports nothing until at least one byte has arrived; dataOffset plus numBytes is the
        // amount received so far.
        if (it == worker.active_.end() || fetch->dataOffset + fetch->numBytes == 0) return;
        reportProgress(it->second.job->state, fetch->dataOffset + fetch->numBytes, fetch->totalBytes);
    }

    std::map<emscripten_fetch_t*, Transfer> active_;
};

std::shared_ptr<HttpWorker> startHttpWorker() { return std::make_shared<HttpWorker>(); }

void submitHttpJob(HttpWorker& worker, std::unique_ptr<Job> job) { worker.submit(std::move(job)); }

void wakeHttpWorker(HttpWorker& worker) { worker.wake(); }

}  // namespace plat::detail
