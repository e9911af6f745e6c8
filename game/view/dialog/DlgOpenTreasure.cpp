/*
 * Turns an opened chest into a DlgLoot: it chooses where the open picture comes from, sets the
 * options and passes the loot on. The picture is delivered through a callback, so the dialog asks
 * for it and does not get it as an argument.
 */
#include "view/dialog/DlgOpenTreasure.h"

#include "assets/AssetBlockChests.h"
#include "assets/AssetScale.h"
#include "platform/display/Image.h"

namespace {

// The treasure menu's set when it has made one, so both share the loaded pictures.
AssetBlockChests& chests() {
    for (AssetBlock* block : AssetBlock::rgassetblock())
        if (auto* found = dynamic_cast<AssetBlockChests*>(block)) return *found;
    // Made on the first call that finds no existing set, then kept for the rest of the run.
    static AssetBlockChests own;
    return own;
}

void openPicture(const Ktreasure& ktreasure, DlgLoot::DobCallback callback) {
    if (DlgOpenTreasure::pictureSource) {
        DlgOpenTreasure::pictureSource(ktreasure, std::move(callback));
        return;
    }
    chests().getImage(static_cast<int>(ktreasure.index()), AssetScale::Large, true,
                      [callback = std::move(callback)](std::shared_ptr<plat::Image> image) {
                          // A missing picture is passed on as null, so the callback is answered
                          // either way.
                          if (image) image->setScale(1.1);
                          callback(std::move(image));
                      });
}

}  // namespace

std::shared_ptr<DlgLoot> DlgOpenTreasure::show(const TreasureCommands::Opened& opened) {
    // The command has already given the loot out; false here would grant it a second time.
    return show(opened.chest->ktreasure, opened.rgloot, true);
}

std::shared_ptr<DlgLoot> DlgOpenTreasure::show(const Ktreasure& ktreasure, DlgLoot::RgLoot rgloot, bool fGranted) {
    DlgLoot::Options options;
    options.scaleDob = scaleDob;
    options.fCombineItems = false;
    options.fGranted = fGranted;
    return DlgLoot::show([&ktreasure](DlgLoot::DobCallback callback) { openPicture(ktreasure, std::move(callback)); },
                         std::move(rgloot), std::move(options));
}
