/*
 * Builds the rewards a secret map can lead to, each an id with callbacks that grant, picture and
 * caption it. The extractor and artifact rewards are static objects, while a gem reward is made
 * anew because its callbacks carry their own amount. create() turns an id into either sort and
 * returns a shared_ptr for both.
 */
#include "data/treasure/FunctionCollect.h"

#include "data/Kfont.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/BuildPhase.h"
#include "data/building/Kbuilding.h"
#include "data/stones/Kstone.h"

namespace {

// The shared rewards live for the run: a map only points at them.
std::shared_ptr<FunctionCollect> pointAt(FunctionCollect& functionCollect) {
    // With an empty owner the aliasing constructor keeps no reference count, so dropping the last
    // copy never deletes the static object.
    return std::shared_ptr<FunctionCollect>(std::shared_ptr<FunctionCollect>{}, &functionCollect);
}

FunctionCollect artifactReward(const char* stid, Kartifact& kartifact) {
    return FunctionCollect(
        stid, [&kartifact] { kartifact.setCollected(); }, [&kartifact] { return LootPicture::artifact(kartifact); },
        [&kartifact] { return kartifact.name(); });
}

}  // namespace

FunctionCollect FunctionCollect::Extractor(
    "extractor",
    [] {
        // The pointer is read when a callback runs, not when this static is built; while it is
        // null the grant does nothing and the caption is empty.
        if (Kbuilding::Mineral_Extractor) Kbuilding::Mineral_Extractor->getRgbuildPhase().front()->setFSecret(false);
    },
    [] { return LootPicture::silhouette(Kbuilding::Mineral_Extractor); },
    [] { return Kbuilding::Mineral_Extractor ? Kbuilding::Mineral_Extractor->getNameFull(0) : std::string(); });
FunctionCollect FunctionCollect::Compass = artifactReward("compass", KartifactPower::Compass);
FunctionCollect FunctionCollect::Skull = artifactReward("skull", KartifactPower::CrystalSkull);

FunctionCollect::FunctionCollect(std::string stid, Action action, Picture picture, Caption caption, double value)
    : _stid(std::move(stid)),
      _action(std::move(action)),
      _picture(std::move(picture)),
      _caption(std::move(caption)),
      _value(value) {}

std::shared_ptr<FunctionCollect> FunctionCollect::createGems(double cGem) {
    Kstone& gem = KstoneOther::Gem;
    return std::make_shared<FunctionCollect>(
        "gems", [&gem, cGem] { Player::inst().addStone(gem, cGem); },
        [&gem] { return LootPicture::stone(gem.iasset()); },
        [&gem, cGem] { return Kfont::formatInteger(cGem) + " " + gem.nameDisplay() + "s"; }, cGem);
}

std::shared_ptr<FunctionCollect> FunctionCollect::create(const std::string& stid, double value) {
    // Only gems use the value; the static rewards keep their default of -1.
    if (stid == "gems") return createGems(value);
    for (FunctionCollect* reward : {&Extractor, &Compass, &Skull})
        if (reward->stid() == stid) return pointAt(*reward);
    return nullptr;
}
