// The browser's side of lasting storage: BrowserPage.js reads the per-user folder in from
// IndexedDB before the game starts; this copies it back. One copy runs at a time, and a call made
// meanwhile runs one more after it, so the last save always reaches the store. A call made while
// the page goes also puts what changed at once (BrowserPage.js).
#include "platform/files/LastingStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/core/MainThreadQueue.h"

namespace {

std::function<void(const std::string&)> g_onFailure;
bool g_fFailing = false;

EM_JS(void, startCopy, (), {
    var state = Module.lastingStorage;
    // While the page goes the copy may not end in time (FrameLoopBrowser.cpp), so what changed is
    // put at once too; a page that stays then finds the copy has nothing left to do.
    if (Module.pageLeaving) state.storeNow();
    if (state.busy) {
        state.again = true;
        return;
    }
    state.busy = true;
    var listed = state.list();
    FS.syncfs(false, function(error) {
        state.busy = false;
        state.error = error ? String(error.message || error.name || error) : "";
        if (!error && listed) state.stored = listed;
        _plat_lastingStorageCopied(error ? 1 : 0);
        if (state.again) {
            state.again = false;
            startCopy();
        }
    });
});

EM_JS(int, copyErrorSize, (), { return lengthBytesUTF8(Module.lastingStorage.error) + 1; });
EM_JS(void, takeCopyError, (char* into, int size), { stringToUTF8(Module.lastingStorage.error, into, size); });

std::string copyError() {
    const int size = copyErrorSize();
    std::string text(static_cast<std::size_t>(size), '\0');
    takeCopyError(text.data(), size);
    text.pop_back();
    return text.empty() ? std::string("the browser gave no reason") : text;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void plat_lastingStorageCopied(int fFailed) {
    if (!fFailed) {
        g_fFailing = false;
        return;
    }
    if (std::exchange(g_fFailing, true) || !g_onFailure) return;
    plat::MainThreadQueue::instance().post([onFailure = g_onFailure, reason = copyError()] { onFailure(reason); });
}

namespace plat {

void keepWrites(std::function<void(const std::string&)> onFailure) {
    g_onFailure = std::move(onFailure);
    startCopy();
}

}  // namespace plat
