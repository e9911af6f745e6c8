#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetStore.h"

namespace plat {
class Texture;
}

// A boss's mini game's own pictures, from one folder of the event's pictures on the server at the
// large scale: asked for by the first set-up of the run, fetched once and kept for the run.
class ModifierPictures {
public:
    ModifierPictures(std::string folder, std::vector<std::string> rgname);

    // Calls back once the pictures are in: at once after the load, else when it ends. The first
    // call asks for them.
    void whenIn(std::function<void()> callback);
    const AssetStore& store() const { return _store; }
    // The pictures, none before the first call asked for them.
    const AssetStore* storeAsked() const { return _fAsked ? &_store : nullptr; }
    // A picture, or the placeholder where the server did not give it, so the game still plays.
    std::shared_ptr<plat::Texture> picture(const std::string& name) const;

private:
    std::string _folder;
    std::vector<std::string> _rgname;
    AssetStore _store;
    bool _fAsked = false;
    bool _fIn = false;
    std::vector<std::function<void()>> _rgwaiting;
};
