#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBlock.h"

namespace plat {
class DelayedCall;
class Image;
class Texture;
class TextureAtlas;
}  // namespace plat

// The scene backgrounds: seven full-stage pictures at the main scale only (0 building, 1 city,
// 2 mine, 3 sheep, 4 tree, 5 treasure, 6 ship) with the shared cloud and wave atlases. Only the
// picture on show is kept, and beside it the treasure parchment, which opens over a scene.
class AssetBlockBackground : public AssetBlock {
public:
    static AssetBlockBackground& inst();

    void getBuildingBgTexture(TextureCallback callback) { getBgTexture(0, std::move(callback), true, false); }
    void getCityBgTexture(TextureCallback callback) { getBgTexture(1, std::move(callback), true, false); }
    void getMineBgTexture(TextureCallback callback) { getBgTexture(2, std::move(callback), true, false); }
    void getSheepBgTexture(TextureCallback callback) { getBgTexture(3, std::move(callback), true, false); }
    void getTreeBgTexture(TextureCallback callback) { getBgTexture(4, std::move(callback), true, false); }
    void getTreasureBgTexture(TextureCallback callback) { getBgTexture(5, std::move(callback), false, false); }
    void getShipBgTexture(TextureCallback callback) { getBgTexture(6, std::move(callback), true, true); }

    // "Cloud1" to "Cloud4"; empty while the cloud atlas is not loaded.
    std::vector<std::shared_ptr<plat::Texture>> getRgTextureCloud() const;
    std::shared_ptr<plat::TextureAtlas> getTextureAtlasWaves() const;
    static double getScaleX(const plat::Image& image);
    static double getScaleY(const plat::Image& image);
    void disposeExtra();
    void disposeBackground(int indexKeep);
    void addToUrlList(int level, const std::string& folderPicture, std::vector<std::string>& list) override;

    int level() const { return _level; }
    std::size_t cPending() const { return _rgpending.size(); }
    // Forgets every picture and request, for tests that start from a fresh run.
    static void resetForTests();

private:
    struct Request {
        int index;
        TextureCallback callback;
        bool fClouds, fWaves;
    };

    AssetBlockBackground();
    void getBgTexture(int index, TextureCallback callback, bool fClouds, bool fWaves);
    void retryPending();

    int _level = 0;
    bool _fBusy = false;
    // Every request that came while the block was loading, answered in the order they came.
    std::vector<Request> _rgpending;
    std::shared_ptr<plat::DelayedCall> _pingTimer;
};
