/*
 * Creates the picture sets by calling their accessors; the results are discarded because only the
 * creation matters.
 */
#include "app/PictureSets.h"

#include "app/AssetBlockBackground.h"
#include "app/AssetBlockIcons.h"
#include "assets/AssetBlockChests.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetBlockStones.h"
#include "assets/KgamePictures.h"
#include "assets/KlabelTabbar.h"
#include "data/building/Kbuildable.h"

void makePictureSets() {
    // The family's members come first, so the loop below can tell which folders they already
    // cover.
    AssetBlockFamily::makeAll();
    // A kind whose folder no member has gets a set of its own.
    for (const Kbuildable* kind : Kbuildable::rg()) (void)AssetBlockFamily::forFolder(kind->stfolder(), kind->levelMax);
    (void)AssetBlockStones::inst();
    (void)AssetBlockChests::inst();
    (void)AssetBlockIcons::base();
    (void)KlabelTabbar::assetblock();
    (void)AssetBlockBackground::inst();
    (void)KgamePictures::assetblock();
}
