#pragma once
#include <string>

#include "assets/AssetBlockSkeleton.h"

class Kmonster;

namespace plat {
class AnimationMixes;
}

// A Halloween monster's figure: its skeletal picture set, whose "idle" and "hit" cross-fade both
// ways. One set per figure folder and skin, made on first use and kept for the run; the Alien's
// set also dresses the Orvid.
class AssetBlockSkeletonHalloween : public AssetBlockSkeleton {
public:
    static AssetBlockSkeletonHalloween& forMonster(const Kmonster& kmonster);

    AssetBlockSkeletonHalloween(std::string folder, std::string skin);

protected:
    void setMixData(plat::AnimationMixes& mixes) const override;
};
