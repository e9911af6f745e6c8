#include "app/FileDownload.h"

#include "app/AppConfig.h"
#include "app/FileH.h"
#include "helpers/DownloadCheck.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"

namespace {
plat::HttpClient* g_http = nullptr;
}  // namespace

void FileDownload::setHttp(plat::HttpClient* client) { g_http = client; }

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
        failLater();
        return;
    }
    if (g_http == nullptr) {
        plat::log("downloads: no network client was handed in, {} not fetched", _relative);
        failLater();
        return;
    }
    const AppConfig& config = AppConfig::current();
    const std::string url = (_fCloudfront ? config.stCloudfrontUrl : config.stS3Url) + plat::HttpClient::percentEncode(_relative, "/");
    // A page served in place of the file (a portal, an error page with status 200) is refused,
    // so the old copy stays and the file counts as failed.
    _request = g_http->download(
        url, *target, [this](const plat::HttpReply& reply) { finish(!(reply.error.empty() && reply.status == 200)); },
        timeouts, {}, [name = _relative](const std::filesystem::path& file) { return DownloadCheck::fFits(file, name); });
}

void FileDownload::failLater() {
    plat::MainThreadQueue::instance().post([self = std::weak_ptr<FileDownload*>(_self)] {
        if (const auto alive = self.lock()) {
            (*alive)->finish(true);
        }
    });
}

void FileDownload::finish(bool fFailed) {
    if (fFailed) {
        _fFailed = true;
        fError = true;
    }
    if (_callback) _callback();
}
