/*
 * Loads a named set of pictures once, on the first request, and holds callers back until the load
 * ends.
 */
#include "view/special/halloween/ModifierPictures.h"

#include <utility>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/PictureLoader.h"

ModifierPictures::ModifierPictures(std::string folder, std::vector<std::string> rgname)
    : _folder(std::move(folder)), _rgname(std::move(rgname)) {}

void ModifierPictures::whenIn(std::function<void()> callback) {
    if (_fIn) {
        callback();
        return;
    }
    // Queued before the load starts, so a load that ends at once still finds this callback.
    _rgwaiting.push_back(std::move(callback));
    if (_fAsked) return;
    _fAsked = true;
    const std::string folder = AssetBlock::getFolder(_folder, AssetScale::Large);
    PictureLoader::Files files;
    for (const std::string& name : _rgname) files.emplace_back(folder + name + ".png", name);
    PictureLoader::load(_store, std::move(files), [this] {
        _fIn = true;
        // The queue is emptied before the calls, so a callback may call whenIn again: _fIn is
        // already set and it runs at once.
        for (auto& waiting : std::exchange(_rgwaiting, {})) waiting();
    });
}

std::shared_ptr<plat::Texture> ModifierPictures::picture(const std::string& name) const {
    if (auto texture = _store.getTexture(name)) return texture;
    return PictureLoader::placeholderTexture();
}
