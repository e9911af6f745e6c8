/*
 * Keeps one skeleton set for each pair of figure folder and skin, so monsters drawn from the same
 * pair share it, and gives it its cross-fade times.
 */
#include "view/special/halloween/AssetBlockSkeletonHalloween.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/armature/Armature.h"
#include "special/halloween/Kmonster.h"

AssetBlockSkeletonHalloween& AssetBlockSkeletonHalloween::forMonster(const Kmonster& kmonster) {
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<AssetBlockSkeletonHalloween>> blocks;
    const MonsterFigure figure = kmonster.figure();
    // A new pair gets an empty pointer here, filled below; the map owns the set, so the returned
    // reference holds while other pairs are added.
    std::unique_ptr<AssetBlockSkeletonHalloween>& block = blocks[{figure.folder, figure.skin}];
    if (!block) block = std::make_unique<AssetBlockSkeletonHalloween>(figure.folder, figure.skin);
    return *block;
}

AssetBlockSkeletonHalloween::AssetBlockSkeletonHalloween(std::string folder, std::string skin)
    : AssetBlockSkeleton(std::move(folder), std::move(skin)) {}

void AssetBlockSkeletonHalloween::setMixData(plat::AnimationMixes& mixes) const {
    mixes.set("idle", "hit", MonsterFigure::secondsMixIdleHit);
    mixes.set("hit", "idle", MonsterFigure::secondsMixIdleHit);
}
