#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

// Fetches one file from the asset server by its relative path into the download folder, under
// the same path. One downloader serves one file at a time and may be given the next file once
// the previous one has called back. The file only appears once it has arrived whole: a failed or
// cut-off transfer leaves any earlier copy as it was.
class FileDownload {
public:
    using Callback = std::function<void()>;

    // Some download of this run failed; never cleared while the application runs.
    static inline bool fError = false;
    // How long a transfer may take; pictures and music are large, so the whole transfer gets minutes.
    static inline plat::HttpTimeouts timeouts{std::chrono::seconds(10), std::chrono::seconds(180)};

    // Starts relative at once. The callback runs exactly once per file, on the frame loop, whether
    // the file arrived or not. fCloudfront picks the content-delivery base over the bucket base.
    explicit FileDownload(std::string relative, Callback callback = {}, bool fCloudfront = true);
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    // Starts another file on this downloader.
    void init(std::string relative);

    const std::string& relative() const { return _relative; }
    // Whether the current file failed.
    bool fFailed() const { return _fFailed; }

    // The client every download of the game goes through, handed in by the host, which takes it
    // back (nullptr) before it goes.
    static void setHttp(plat::HttpClient* client);

private:
    // Fails the file on the frame loop, so the caller hears back later as it would from a transfer.
    void failLater();
    void finish(bool fFailed);

    Callback _callback;
    bool _fCloudfront;
    std::string _relative;
    bool _fFailed = false;
    plat::HttpRequest _request;
    // Lets a refusal that waits for the frame loop notice that its downloader is gone.
    std::shared_ptr<FileDownload*> _self = std::make_shared<FileDownload*>(this);
};
