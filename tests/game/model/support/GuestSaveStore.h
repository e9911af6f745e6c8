#pragma once
#include <filesystem>

#include "app/SaveOwners.h"
#include "helpers/SaveHelper.h"

// The game's own save owners writing to the test's store file, for a guest whose start-up has
// ended: saves and restarts go through the real save path.
inline void connectGuestSaves(const std::filesystem::path& storeFile) {
    SaveHelper::clearForTests();
    SaveHelper::setStoreFile(storeFile);
    SaveHooks hooks;
    connectSaveOwners(hooks);
    hooks.fInit = [] { return true; };
    hooks.fGuest = [] { return true; };
    SaveHelper::setHooks(hooks);
    SaveHelper::markInPlayForTests();
}
