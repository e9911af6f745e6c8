#pragma once
#include "assets/AssetBlock.h"

// The picture sets of the base game's buildings, ships, cities, mines, tree, shop bag and advisor.
// Each member fixes its folder, its number of pictures, its flags and the animations of its
// levels, and nothing more; the chest, icon, stone and label sets add operations of their own.

// Draws a start phase between 0 and a full turn, once per animation, when a set is made.
double randomPhase();

AnimSubtextSpec bob(std::string name, double phase, double range = 60, double speed = 1);
AnimSubtextSpec flicker(std::string name, double low = 0.4, double speed = 0.4);
AnimSubtextSpec spin(std::string name, double turn = 5, std::optional<std::string> idAnim = std::nullopt);
AnimSubtextSpec orbit(std::string name, double cx, double cy, double turn, std::optional<std::string> idAnim = std::nullopt);

#define ASSET_BLOCK_MEMBER(Class) \
    class Class : public AssetBlock { \
    public: \
        Class(); \
    };

ASSET_BLOCK_MEMBER(AssetBlockFarm)
ASSET_BLOCK_MEMBER(AssetBlockKeep)
ASSET_BLOCK_MEMBER(AssetBlockLumberYard)
ASSET_BLOCK_MEMBER(AssetBlockInn)
ASSET_BLOCK_MEMBER(AssetBlockDragonForge)
ASSET_BLOCK_MEMBER(AssetBlockExtractor)
ASSET_BLOCK_MEMBER(AssetBlockUniversity)
ASSET_BLOCK_MEMBER(AssetBlockObservatory)
ASSET_BLOCK_MEMBER(AssetBlockTimePortal)
ASSET_BLOCK_MEMBER(AssetBlockClothFactory)
ASSET_BLOCK_MEMBER(AssetBlockBrickworks)
ASSET_BLOCK_MEMBER(AssetBlockTreasury)
ASSET_BLOCK_MEMBER(AssetBlockOil)
ASSET_BLOCK_MEMBER(AssetBlockPaperMill)
ASSET_BLOCK_MEMBER(AssetBlockSailorGuild)
ASSET_BLOCK_MEMBER(AssetBlockCarpenterGuild)
ASSET_BLOCK_MEMBER(AssetBlockMineGuild)
ASSET_BLOCK_MEMBER(AssetBlockBlacksmithGuild)
ASSET_BLOCK_MEMBER(AssetBlockMageGuild)
ASSET_BLOCK_MEMBER(AssetBlockBlueprint)
ASSET_BLOCK_MEMBER(AssetBlockBank)
ASSET_BLOCK_MEMBER(AssetBlockMusicHall)
ASSET_BLOCK_MEMBER(AssetBlockAltar)
ASSET_BLOCK_MEMBER(AssetBlockCasino)
ASSET_BLOCK_MEMBER(AssetBlockMysterium)
ASSET_BLOCK_MEMBER(AssetBlockLibrary)
// The city kinds' pictures, and the treasure map after them.
class AssetBlockCity : public AssetBlock {
public:
    AssetBlockCity();
    static AssetBlockCity& inst();
    static constexpr int iassetMap = 4;
};
ASSET_BLOCK_MEMBER(AssetBlockKnarr)
ASSET_BLOCK_MEMBER(AssetBlockGalley)
ASSET_BLOCK_MEMBER(AssetBlockClipper)
ASSET_BLOCK_MEMBER(AssetBlockCarrack)
ASSET_BLOCK_MEMBER(AssetBlockSteamship)
ASSET_BLOCK_MEMBER(AssetBlockAirship)
ASSET_BLOCK_MEMBER(AssetBlockBattleship)
ASSET_BLOCK_MEMBER(AssetBlockMine)
ASSET_BLOCK_MEMBER(AssetBlockTree)
ASSET_BLOCK_MEMBER(AssetBlockSheep)
ASSET_BLOCK_MEMBER(AssetBlockBags)
ASSET_BLOCK_MEMBER(AssetBlockAvatar)

#undef ASSET_BLOCK_MEMBER

namespace AssetBlockFamily {
// The registered set of the folder; else the family's member of that folder, made once and kept
// for the run; else a plain set of cAssets pictures.
AssetBlock& forFolder(const std::string& folder, int cAssets);
// Makes every member not made yet. Each registers itself, so a download pass lists them all.
void makeAll();
}  // namespace AssetBlockFamily
