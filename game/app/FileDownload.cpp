#include "app/FileDownload.h"

#include "app/AppConfig.h"
#include "app/FileH.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"

namespace {

// Relative paths are plain names and folders; anything else is escaped so it reaches the server
// as the same name.
std::string escapePath(const std::string& relative) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : relative) {
        const bool fPlain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~' || c == '/';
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

}  // namespace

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
    const std::string url = (_fCloudfront ? config.stCloudfrontUrl : config.stS3Url) + escapePath(_relative);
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
