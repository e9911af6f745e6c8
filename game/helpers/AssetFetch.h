#pragma once
#include <cstddef>
#include <functional>
#include <string>

// Fetches one file of the asset server's content-delivery base into the download folder under the
// same relative path. A failed fetch never replaces a stored copy.
class AssetFetch {
public:
    // Calls back once when the fetch has ended, whether the file arrived or not. A path that would
    // leave the download folder is refused without a request.
    static void fetch(const std::string& relativePath, std::function<void(bool fArrived)> onEnd);
    // Fetches started and not yet ended.
    static std::size_t cPending();
    // Some fetch of this run failed; stays set until the application ends.
    static bool fError() { return _fError; }
    static void resetForTests() { _fError = false; }

private:
    static inline bool _fError = false;
};
