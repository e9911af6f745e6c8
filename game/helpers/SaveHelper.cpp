#include "helpers/SaveHelper.h"

#include <algorithm>

#include "view/dialog/DlgOkay.h"

namespace {

std::vector<std::string>& locks() {
    static std::vector<std::string> list;
    return list;
}

std::vector<std::string>& loadErrors() {
    static std::vector<std::string> list;
    return list;
}

constexpr std::string_view kLockOverflow = "error_overflow";
constexpr std::string_view kLockLoadError = "loadError";

}  // namespace

void SaveHelper::addSaveLock(std::string reason) { locks().push_back(std::move(reason)); }

void SaveHelper::removeSaveLock(std::string_view reason) {
    if (reason == kLockOverflow) return;
    auto& list = locks();
    auto it = std::find(list.begin(), list.end(), reason);
    if (it != list.end()) list.erase(it);
}

bool SaveHelper::fSaveLocked() { return !locks().empty(); }

const std::vector<std::string>& SaveHelper::rgSaveLock() { return locks(); }

void SaveHelper::reportLoadError(std::string message) {
    DlgOkay::show("Load Error");
    loadErrors().push_back(std::move(message));
    addSaveLock(std::string(kLockLoadError));
}

const std::vector<std::string>& SaveHelper::rgLoadError() { return loadErrors(); }

void SaveHelper::clearForTests() {
    locks().clear();
    loadErrors().clear();
}
