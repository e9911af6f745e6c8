/*
 * Downloads asset files through one shared HTTP client and keeps each request in a map until its
 * reply is handled. A fetch checks the path, starts the download and stores the request under a
 * fresh id; the reply notes a failure, queues the removal of the request and then calls back.
 */
#include "helpers/AssetFetch.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "app/AppConfig.h"
#include "assets/AssetHost.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"

namespace {

plat::HttpClient& client() {
    static plat::HttpClient http;
    return http;
}

// Requests in flight, each dropped after its reply has been handled.
std::map<std::uint64_t, plat::HttpRequest>& inFlight() {
    static std::map<std::uint64_t, plat::HttpRequest> requests;
    return requests;
}

}  // namespace

std::size_t AssetFetch::cPending() { return inFlight().size(); }

void AssetFetch::fetch(const std::string& relativePath, std::function<void(bool fArrived)> onEnd) {
    const auto target = plat::Files::safeJoin(AssetHost::downloadDir(), relativePath);
    if (!target) {
        std::fprintf(stderr, "asset download refused: \"%s\" is not a path below the download folder\n",
                     relativePath.c_str());
        _fError = true;
        onEnd(false);
        return;
    }
    const std::string url = AppConfig::current().stCloudfrontUrl + relativePath;
    static std::uint64_t idNext = 1;
    // Ids are not reused, so a queued erase cannot hit a newer request.
    const std::uint64_t id = idNext++;
    inFlight()[id] = client().download(url, *target, [id, onEnd = std::move(onEnd)](const plat::HttpReply& reply) {
        const bool fArrived = reply.success();
        if (!fArrived) _fError = true;
        // Posted instead of erased here, so that the request is not destroyed from within its own
        // reply callback.
        plat::MainThreadQueue::instance().post([id] { inFlight().erase(id); });
        onEnd(fArrived);
    });
}
