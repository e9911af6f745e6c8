#include "app/FileDownload.h"

#include "app/AppConfig.h"
#include "app/FileH.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"

plat::HttpClient& FileDownload::http() {
    // The queue that carries the replies must outlive the client, which delivers on shut-down.
    plat::MainThreadQueue::instance();
    static plat::HttpClient client;
    return client;
}

FileDownload::FileDownload(std::string relative, Callback callback, bool fCloudfront)
    : _callback(std::move(callback)), _fCloudfront(fCloudfront) {
    init(std::move(relative));
}

void FileDownload::init(std::string relative) {
    _fFailed = false;
    _relative = std::move(relative);
    const auto target = plat::Files::safeJoin(FileH::files().downloadDir(), _relative);
    if (!target) {
        // A path from a server or a data file that leads out of the download folder is never
        // fetched; the caller still hears back once, as for any other failure.
        plat::MainThreadQueue::instance().post([self = std::weak_ptr<FileDownload*>(_self)] {
            if (const auto alive = self.lock()) {
                (*alive)->finish(true);
            }
        });
        return;
    }
    const AppConfig& config = AppConfig::current();
    const std::string url = (_fCloudfront ? config.stCloudfrontUrl : config.stS3Url) + plat::HttpClient::percentEncode(_relative, "/");
    _request = http().download(url, *target, [this](const plat::HttpReply& reply) {
        finish(!(reply.error.empty() && reply.status == 200));
    }, timeouts);
}

void FileDownload::finish(bool fFailed) {
    if (fFailed) {
        _fFailed = true;
        fError = true;
    }
    if (_callback) _callback();
}
