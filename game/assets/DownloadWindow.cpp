/*
 * Walks a list of files with a limited number in flight: a loop starts the first batch, then each
 * ending starts one more. The callbacks share one record, which keeps it alive between them.
 */
#include "assets/DownloadWindow.h"

#include <algorithm>
#include <memory>

namespace {

struct Walk {
    std::vector<std::string> files;
    DownloadWindow::Start start;
    std::function<void()> allEnded;
    std::size_t cStarted = 0;
    std::size_t cEnded = 0;
};

void startNext(const std::shared_ptr<Walk>& walk) {
    const std::string& path = walk->files[walk->cStarted++];
    walk->start(path, [walk] {
        ++walk->cEnded;
        if (walk->cStarted < walk->files.size()) {
            startNext(walk);
        } else if (walk->cEnded == walk->files.size()) {
            // Moved out first, so the callback and its captures leave the shared record before it
            // runs.
            std::function<void()> allEnded = std::move(walk->allEnded);
            allEnded();
        }
    });
}

}  // namespace

void DownloadWindow::fetch(std::vector<std::string> files, std::size_t width, Start start,
                           std::function<void()> allEnded) {
    if (files.empty()) {
        allEnded();
        return;
    }
    // Width 0 counts as 1; width 6 over 4 files starts 4.
    const std::size_t cFirst = std::min(std::max<std::size_t>(width, 1), files.size());
    auto walk = std::make_shared<Walk>(Walk{std::move(files), std::move(start), std::move(allEnded)});
    // A file that ends at once starts the next itself.
    while (walk->cStarted < cFirst) startNext(walk);
}
