#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBlock.h"

namespace plat {
class Image;
class Texture;
}

// The tab bars' picture labels: a plain face and a pressed ("on") face each, downloaded at the
// device scale only.
class AssetBlockLabelTabbar : public AssetBlock {
public:
    AssetBlockLabelTabbar();
};

// The label table: one row per tab label, holding its picture number and the words drawn on it,
// which its pictures carry for the layout check.
class KlabelTabbar {
public:
    static KlabelTabbar Achievements, Basic, Cities, Guilds, Mines, Power, Refinery, Resource, Ships, Skills,
        Special, Stamina, Stones, Treasure, Updates, Upgrades, Workers, Buy, Maps, Other, Time, Gems, Artifacts,
        Leaderboard, Free, Items;
    static const std::vector<KlabelTabbar*>& rg();

    static AssetBlockLabelTabbar& assetblock();
    static int iassetMax() { return _iassetMax; }

    // Plain and on pictures of every label at the large scale; the plain textures come back.
    static void loadAll(std::function<void(std::vector<std::shared_ptr<plat::Texture>>)> callback = {});
    void buildImageUp(std::function<void(std::shared_ptr<plat::Image>)> callback) const;
    void buildImageDown(std::function<void(std::shared_ptr<plat::Image>)> callback) const;
    void loadTexture(std::function<void(std::shared_ptr<plat::Texture>)> callback) const;

    int iasset() const { return _iasset; }

private:
    KlabelTabbar(int iasset, std::string words);
    void buildImage(bool fOn, std::function<void(std::shared_ptr<plat::Image>)> callback) const;
    int _iasset;
    std::string _words;
    static inline int _iassetMax = 0;
};
