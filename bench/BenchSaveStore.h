#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/SaveOwners.h"
#include "data/Kgame.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"

// A save store of the game's own owners in a folder of its own, open for the life of one
// benchmark and removed with everything the save path set up.
class BenchSaveStore {
public:
    explicit BenchSaveStore(const std::string& name)
        : _dir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Kgame::initStatic();
        TimeHelper::setDateServer(1'709'634'030'000.0);
        SaveHelper::setStoreFile(_dir / "store.sqlite");
        SaveHooks hooks;
        connectSaveOwners(hooks);
        hooks.fInit = [] { return true; };
        SaveHelper::setHooks(hooks);
        SaveHelper::initNormal(false, {});
    }
    ~BenchSaveStore() {
        SaveHelper::clearForTests();
        TimeHelper::resetForTests();
        TimerGlobalSeconds::resetForTests();
        std::filesystem::remove_all(_dir);
    }
    BenchSaveStore(const BenchSaveStore&) = delete;
    BenchSaveStore& operator=(const BenchSaveStore&) = delete;

    const std::filesystem::path& dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};
