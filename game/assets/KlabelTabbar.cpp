#include "assets/KlabelTabbar.h"

#include "assets/AssetScale.h"

AssetBlockLabelTabbar::AssetBlockLabelTabbar() : AssetBlock("labels", 26) {
    fOnTextureOverridesPreviousImage = true;
    fHasOnImage = true;
    fDownloadLowerScales = false;
}

AssetBlockLabelTabbar& KlabelTabbar::assetblock() {
    static AssetBlockLabelTabbar block;
    return block;
}

KlabelTabbar::KlabelTabbar(int iasset) : _iasset(iasset) {
    assetblock();
    _iassetMax = iasset;
}

KlabelTabbar KlabelTabbar::Achievements(0);
KlabelTabbar KlabelTabbar::Basic(1);
KlabelTabbar KlabelTabbar::Cities(2);
KlabelTabbar KlabelTabbar::Guilds(3);
KlabelTabbar KlabelTabbar::Mines(4);
KlabelTabbar KlabelTabbar::Power(5);
KlabelTabbar KlabelTabbar::Refinery(6);
KlabelTabbar KlabelTabbar::Resource(7);
KlabelTabbar KlabelTabbar::Ships(8);
KlabelTabbar KlabelTabbar::Skills(9);
KlabelTabbar KlabelTabbar::Special(10);
KlabelTabbar KlabelTabbar::Stamina(11);
KlabelTabbar KlabelTabbar::Stones(12);
KlabelTabbar KlabelTabbar::Treasure(13);
KlabelTabbar KlabelTabbar::Updates(14);
KlabelTabbar KlabelTabbar::Upgrades(15);
KlabelTabbar KlabelTabbar::Workers(16);
KlabelTabbar KlabelTabbar::Buy(17);
KlabelTabbar KlabelTabbar::Maps(18);
KlabelTabbar KlabelTabbar::Other(19);
KlabelTabbar KlabelTabbar::Time(20);
KlabelTabbar KlabelTabbar::Gems(21);
KlabelTabbar KlabelTabbar::Artifacts(22);
KlabelTabbar KlabelTabbar::Leaderboard(23);
KlabelTabbar KlabelTabbar::Free(24);
KlabelTabbar KlabelTabbar::Items(25);

const std::vector<KlabelTabbar*>& KlabelTabbar::rg() {
    static const std::vector<KlabelTabbar*> list{
        &Achievements, &Basic, &Cities, &Guilds, &Mines, &Power, &Refinery, &Resource, &Ships,
        &Skills, &Special, &Stamina, &Stones, &Treasure, &Updates, &Upgrades, &Workers, &Buy,
        &Maps, &Other, &Time, &Gems, &Artifacts, &Leaderboard, &Free, &Items};
    return list;
}

void KlabelTabbar::loadAll(std::function<void(std::vector<std::shared_ptr<plat::Texture>>)> callback) {
    assetblock().getTextureBlockLevel(AssetScale::Large, _iassetMax + 1,
                                      [callback = std::move(callback)](std::vector<std::shared_ptr<plat::Texture>> textures) {
                                          if (callback) callback(std::move(textures));
                                      },
                                      true);
}

void KlabelTabbar::buildImageUp(std::function<void(std::shared_ptr<plat::Image>)> callback) const {
    assetblock().getImage(_iasset, AssetScale::Large, false, std::move(callback));
}

void KlabelTabbar::buildImageDown(std::function<void(std::shared_ptr<plat::Image>)> callback) const {
    assetblock().getImage(_iasset, AssetScale::Large, true, std::move(callback));
}

void KlabelTabbar::loadTexture(std::function<void(std::shared_ptr<plat::Texture>)> callback) const {
    assetblock().getTexture(_iasset, AssetScale::Large, true, std::move(callback));
}
