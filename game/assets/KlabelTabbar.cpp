/*
 * Defines the tab label rows and gets their pictures from one shared asset block. The rows are
 * static objects that record their picture numbers while they are constructed, and loadAll() later
 * takes its count from that record. Single images go through buildImage(), which attaches the
 * label's words before passing the image on.
 */
#include "assets/KlabelTabbar.h"

#include "assets/AssetScale.h"
#include "platform/display/Image.h"

AssetBlockLabelTabbar::AssetBlockLabelTabbar() : AssetBlock("labels", 26) {
    fOnTextureOverridesPreviousImage = true;
    fHasOnImage = true;
    fDownloadLowerScales = false;
}

// A local static, because the rows below call this during static initialisation and need the block
// to exist by then.
AssetBlockLabelTabbar& KlabelTabbar::assetblock() {
    static AssetBlockLabelTabbar block;
    return block;
}

KlabelTabbar::KlabelTabbar(int iasset, std::string words) : _iasset(iasset), _words(std::move(words)) {
    assetblock();
    // Keeps the last number constructed, not the largest, so the rows must be defined in rising
    // order.
    _iassetMax = iasset;
}

// Construction follows the order of definition in this file, which leaves _iassetMax at 25 after
// the last row. The numbers 0 to 25 match the block's 26 pictures.
KlabelTabbar KlabelTabbar::Achievements(0, "Achievements");
KlabelTabbar KlabelTabbar::Basic(1, "Basic");
KlabelTabbar KlabelTabbar::Cities(2, "Cities");
KlabelTabbar KlabelTabbar::Guilds(3, "Guilds");
KlabelTabbar KlabelTabbar::Mines(4, "Mines");
KlabelTabbar KlabelTabbar::Power(5, "Power");
KlabelTabbar KlabelTabbar::Refinery(6, "Refinery");
KlabelTabbar KlabelTabbar::Resource(7, "Resource");
KlabelTabbar KlabelTabbar::Ships(8, "Ships");
KlabelTabbar KlabelTabbar::Skills(9, "Skills");
KlabelTabbar KlabelTabbar::Special(10, "Special");
KlabelTabbar KlabelTabbar::Stamina(11, "Stamina");
KlabelTabbar KlabelTabbar::Stones(12, "Stones");
KlabelTabbar KlabelTabbar::Treasure(13, "Treasure");
KlabelTabbar KlabelTabbar::Updates(14, "Updates");
KlabelTabbar KlabelTabbar::Upgrades(15, "Upgrades");
KlabelTabbar KlabelTabbar::Workers(16, "Workers");
KlabelTabbar KlabelTabbar::Buy(17, "Buy");
KlabelTabbar KlabelTabbar::Maps(18, "Maps");
KlabelTabbar KlabelTabbar::Other(19, "Other");
KlabelTabbar KlabelTabbar::Time(20, "Time");
KlabelTabbar KlabelTabbar::Gems(21, "Gems");
KlabelTabbar KlabelTabbar::Artifacts(22, "Artifacts");
KlabelTabbar KlabelTabbar::Leaderboard(23, "Leaderboard");
KlabelTabbar KlabelTabbar::Free(24, "Free");
KlabelTabbar KlabelTabbar::Items(25, "Items");

const std::vector<KlabelTabbar*>& KlabelTabbar::rg() {
    // Listed in picture order, so an entry's index equals its iasset().
    static const std::vector<KlabelTabbar*> list{
        &Achievements, &Basic, &Cities, &Guilds, &Mines, &Power, &Refinery, &Resource, &Ships,
        &Skills, &Special, &Stamina, &Stones, &Treasure, &Updates, &Upgrades, &Workers, &Buy,
        &Maps, &Other, &Time, &Gems, &Artifacts, &Leaderboard, &Free, &Items};
    return list;
}

void KlabelTabbar::loadAll(std::function<void(std::vector<std::shared_ptr<plat::Texture>>)> callback) {
    // The highest number is 25, so this asks for 26.
    assetblock().getTextureBlockLevel(AssetScale::Large, _iassetMax + 1,
                                      [callback = std::move(callback)](std::vector<std::shared_ptr<plat::Texture>> textures) {
                                          // The callback is empty by default, and calling an empty
                                          // std::function throws.
                                          if (callback) callback(std::move(textures));
                                      },
                                      true);
}

void KlabelTabbar::buildImage(bool fOn, std::function<void(std::shared_ptr<plat::Image>)> callback) const {
    // The words are copied into the lambda, so it doesn't rely on the label when the image
    // arrives.
    assetblock().getImage(_iasset, AssetScale::Large, fOn,
                          [words = _words, callback = std::move(callback)](std::shared_ptr<plat::Image> image) {
                              if (image) image->setDrawnText(words);
                              // Runs even when there is no image, so callers must accept null.
                              callback(std::move(image));
                          });
}

void KlabelTabbar::buildImageUp(std::function<void(std::shared_ptr<plat::Image>)> callback) const {
    buildImage(false, std::move(callback));
}

void KlabelTabbar::buildImageDown(std::function<void(std::shared_ptr<plat::Image>)> callback) const {
    buildImage(true, std::move(callback));
}

void KlabelTabbar::loadTexture(std::function<void(std::shared_ptr<plat::Texture>)> callback) const {
    assetblock().getTexture(_iasset, AssetScale::Large, true, std::move(callback));
}
