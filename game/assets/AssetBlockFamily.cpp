/*
 * Sets up the individual picture sets and finds them by folder. Each constructor passes its folder
 * to AssetBlock and then sets the flags and animation specs that the full sprite's assembly reads
 * later. Small builders make those specs, mostly with random phases so that parts do not move in
 * step. A table pairs each folder with a function returning one kept instance, and both lookup and
 * mass creation ask the registry first, so a folder already registered is not made again.
 */
#include "assets/AssetBlockFamily.h"

#include <numbers>

#include "platform/core/RandomSource.h"

namespace {

using Specs = std::vector<AnimSubtextSpec>;

// The list is shared by pointer because getRgAnimFunc keeps its built functions by the list's
// address: levels given the same list also share the same functions.
std::shared_ptr<Specs> list(Specs specs) { return std::make_shared<Specs>(std::move(specs)); }

// Each name draws its own phase, while the range is common to all of them.
Specs bobAll(std::initializer_list<const char*> names, double range = 60) {
    Specs specs;
    for (const char* name : names) specs.push_back(bob(name, randomPhase(), range));
    return specs;
}

// Both ends are included: "sphere" with 1 and 6 gives sphere1 to sphere6. A first number above the
// last gives an empty list.
Specs numbered(const char* stem, int first, int last, double range = 60) {
    Specs specs;
    for (int i = first; i <= last; ++i) specs.push_back(bob(stem + std::to_string(i), randomPhase(), range));
    return specs;
}

// Ships show their "on" picture (with flags and effects) while they sail, and rock on the waves.
void setShipFlags(AssetBlock& block) {
    block.fOnTextureOverridesPreviousImage = true;
    // With this flag and the next, loadFinish adds effects and flag to the "on" picture alone.
    block.fEffectsOnlyWhenOn = true;
    block.fFlagOnlyWhenOn = true;
    block.fOnlyLoadOn = true;
    block.fHasOnImage = true;
    // Makes loadFinish gather the picture into a group that animateShip rocks.
    block.fAnimateShip = true;
}

void setRefineryFlags(AssetBlock& block) {
    // Keeps addParticleEffects from playing the sounds of the effects it starts.
    block.fRefinery = true;
    block.fHasOnImage = true;
    block.fOnlyLoadOn = true;
}

}  // namespace

double randomPhase() {
    // A draw of 0.25 gives about 1.57, a quarter turn.
    return plat::CosmeticRandom::unit() * 2 * std::numbers::pi;
}

AnimSubtextSpec bob(std::string name, double phase, double range, double speed) {
    // Designated initialisers must follow the order in which the struct declares its fields, here
    // and in the builders below; fields left out keep their defaults.
    return {.kind = AnimSubtextSpec::Kind::Sine, .name = std::move(name), .phase = phase, .range = range, .speed = speed, .idAnim = std::nullopt};
}

AnimSubtextSpec flicker(std::string name, double low, double speed) {
    // No phase is passed, so each light starts from the spec's default one.
    return {.kind = AnimSubtextSpec::Kind::Flicker, .name = std::move(name), .speed = speed, .low = low, .idAnim = std::nullopt};
}

// The id is compared with that of the layout entry in addAssetAnim, so one of several parts using
// the same texture can be turned by itself.
AnimSubtextSpec spin(std::string name, double turn, std::optional<std::string> idAnim) {
    return {.kind = AnimSubtextSpec::Kind::Rotate, .name = std::move(name), .turn = turn, .idAnim = std::move(idAnim)};
}

// Of these builders only this one fills cx and cy, which belong to the RotatePoint kind.
AnimSubtextSpec orbit(std::string name, double cx, double cy, double turn, std::optional<std::string> idAnim) {
    return {.kind = AnimSubtextSpec::Kind::RotatePoint, .name = std::move(name), .turn = turn, .cx = cx, .cy = cy,
            .idAnim = std::move(idAnim)};
}

AssetBlockFarm::AssetBlockFarm() : AssetBlock("building/small_farm", 4) {}
AssetBlockKeep::AssetBlockKeep() : AssetBlock("building/keep", 4) {}
AssetBlockLumberYard::AssetBlockLumberYard() : AssetBlock("building/lumber_yard", 4) {}

// Only level 1 has a moving part; for the other levels getRgAnimFunc finds no entry and returns an
// empty list.
AssetBlockInn::AssetBlockInn() : AssetBlock("building/inn", 4) { mplevel_rganimFunc[1] = list({flicker("light", 0.4, 0.4)}); }

AssetBlockDragonForge::AssetBlockDragonForge() : AssetBlock("building/dragon_forge") {}

AssetBlockExtractor::AssetBlockExtractor() : AssetBlock("building/extractor") {
    // The pyramid moves over a range of 30 and the six spheres over the default 60, which makes
    // seven specs for level 0.
    Specs specs{bob("pyramid", randomPhase(), 30)};
    for (const AnimSubtextSpec& sphere : numbered("sphere", 1, 6)) specs.push_back(sphere);
    mplevel_rganimFunc[0] = list(std::move(specs));
}

AssetBlockUniversity::AssetBlockUniversity() : AssetBlock("building/university") { fAvatar = true; }
AssetBlockObservatory::AssetBlockObservatory() : AssetBlock("building/observatory") { fAvatar = true; }
AssetBlockTimePortal::AssetBlockTimePortal() : AssetBlock("building/time_portal") {}

AssetBlockClothFactory::AssetBlockClothFactory() : AssetBlock("building/cloth_factory") {
    fOnTextureOverridesPreviousImage = true;
    fHasOnImage = true;
    fOnlyLoadOn = true;
    // Makes addFlagAnimation create the flag's texture with a scale of 0.5 instead of 1.0.
    fDownscaleFlag = true;
}

AssetBlockBrickworks::AssetBlockBrickworks() : AssetBlock("building/brickworks") { setRefineryFlags(*this); }

// The treasury has no "on" picture: its on state is the plain picture under the on name.
AssetBlockTreasury::AssetBlockTreasury() : AssetBlock("building/treasury") {
    // The flags are set one by one because setRefineryFlags would also set fHasOnImage.
    fOnTextureOverridesPreviousImage = true;
    fRefinery = true;
    fOnlyLoadOn = true;
}

AssetBlockOil::AssetBlockOil() : AssetBlock("building/oil_refinery") { setRefineryFlags(*this); }

AssetBlockPaperMill::AssetBlockPaperMill() : AssetBlock("building/paper_mill") {
    fAvatar = true;
    // The gear starts at phase 0 in every run and moves fast over a small range; the light's low
    // value is 0 instead of the default 0.4.
    mplevel_rganimFunc[0] = list({bob("gear", 0, 3, 8), flicker("light", 0, 1)});
}

AssetBlockSailorGuild::AssetBlockSailorGuild() : AssetBlock("building/sailor_guild", 3) {}
AssetBlockCarpenterGuild::AssetBlockCarpenterGuild() : AssetBlock("building/carpenter_guild", 3) {}
AssetBlockMineGuild::AssetBlockMineGuild() : AssetBlock("building/miner_guild", 3) {}
AssetBlockBlacksmithGuild::AssetBlockBlacksmithGuild() : AssetBlock("building/blacksmith_guild", 3) {}

AssetBlockMageGuild::AssetBlockMageGuild() : AssetBlock("building/mage_guild", 3) {
    // Level 0 moves nine crystals and level 2 five stars and a fire; level 1 is left without
    // animations.
    mplevel_rganimFunc[0] = list(numbered("crystal", 1, 9));
    Specs stars = bobAll({"star", "star2", "star3", "star4", "star5"}, 40);
    stars.push_back(bob("fire", randomPhase(), 50));
    mplevel_rganimFunc[2] = list(std::move(stars));
}

AssetBlockBlueprint::AssetBlockBlueprint() : AssetBlock("building/blueprint") { fSpecial = true; }
AssetBlockBank::AssetBlockBank() : AssetBlock("building/bank", 3) { fSpecial = true; }
AssetBlockMusicHall::AssetBlockMusicHall() : AssetBlock("building/music_hall", 2) { fSpecial = true; }

AssetBlockAltar::AssetBlockAltar() : AssetBlock("building/altar", 3) {
    fSpecial = true;
    mplevel_rganimFunc[2] = list(numbered("crystal", 1, 14));
}

AssetBlockCasino::AssetBlockCasino() : AssetBlock("building/casino", 3) { fSpecial = true; }

AssetBlockMysterium::AssetBlockMysterium() : AssetBlock("building/mysterium") {
    fSpecial = true;
    Specs pyramids;
    // The numbers have gaps because they are parts of texture names: addAssetAnim moves a part
    // only when its name in the layout equals the name in the spec.
    for (const int i : {1, 2, 3, 4, 7, 9, 10, 11, 12, 14, 18}) pyramids.push_back(bob("pyramid" + std::to_string(i), randomPhase()));
    mplevel_rganimFunc[0] = list(std::move(pyramids));
}

AssetBlockLibrary::AssetBlockLibrary() : AssetBlock("building/library") {
    fAvatar = true;
    Specs lights;
    // The lights form two groups, the second with a lower low value and a higher speed.
    for (const char* name : {"Light1", "Light2", "Light5", "Light6", "Light7"}) lights.push_back(flicker(name, 0.3, 0.4));
    for (const char* name : {"Light3", "Light4", "Light8", "Light9"}) lights.push_back(flicker(name, 0.2, 0.5));
    mplevel_rganimFunc[0] = list(std::move(lights));
}

// Pictures 0 to 3 are the city kinds; picture 4, the city map, exists beside them.
AssetBlockCity::AssetBlockCity() : AssetBlock("city", 4) {}

// The member table goes through this function too, so direct callers and folder lookups share one
// object.
AssetBlockCity& AssetBlockCity::inst() {
    static AssetBlockCity city;
    return city;
}

AssetBlockKnarr::AssetBlockKnarr() : AssetBlock("ships/knarr", 3) { setShipFlags(*this); }
AssetBlockGalley::AssetBlockGalley() : AssetBlock("ships/galley", 3) { setShipFlags(*this); }
AssetBlockClipper::AssetBlockClipper() : AssetBlock("ships/clipper", 3) { setShipFlags(*this); }
AssetBlockCarrack::AssetBlockCarrack() : AssetBlock("ships/carrack", 3) { setShipFlags(*this); }

AssetBlockSteamship::AssetBlockSteamship() : AssetBlock("ships/steamship", 3) {
    setShipFlags(*this);
    // Written after the common flags, which do not touch it; the flag's texture is then made at
    // scale 1.0.
    fDownscaleFlag = false;
}

AssetBlockAirship::AssetBlockAirship() : AssetBlock("ships/airship", 3) {
    // setShipFlags is not used here because it would set fAnimateShip and fHasOnImage as well.
    // With fAnimateAirship loadFinish makes no rocking group and only lets the picture rise and
    // sink.
    fOnTextureOverridesPreviousImage = true;
    fEffectsOnlyWhenOn = true;
    fFlagOnlyWhenOn = true;
    fOnlyLoadOn = true;
    fAnimateAirship = true;
    // Levels 0 and 1 hold the same list and therefore the same functions, so pausing or speeding
    // up one level's propeller acts on the other's too. Level 2 has no entry.
    auto propeller = list({spin("prop0", 5)});
    mplevel_rganimFunc[0] = propeller;
    mplevel_rganimFunc[1] = propeller;
}

AssetBlockBattleship::AssetBlockBattleship() : AssetBlock("ships/battleship", 3) { setShipFlags(*this); }

AssetBlockMine::AssetBlockMine() : AssetBlock("building/mine", 6) {
    fHasOnImage = true;
    // The list is made inside the loop, so each of the six levels gets its own phases and its own
    // functions.
    for (int level = 0; level < 6; ++level) mplevel_rganimFunc[level] = list(bobAll({"ghost1", "ghost2", "ghost3"}));
}

AssetBlockTree::AssetBlockTree() : AssetBlock("resources/tree") {}

AssetBlockSheep::AssetBlockSheep() : AssetBlock("resources/sheep", 2) {}

AssetBlockBags::AssetBlockBags() : AssetBlock("bags", 7) {
    fLoadTextureAtlasForAllScales = true;
    // getFullSprite then starts adding the parts at once instead of waiting until the sprite is on
    // the stage.
    fBuildFullSpriteWhenAdded = false;
}

AssetBlockAvatar::AssetBlockAvatar() : AssetBlock("avatar", 5) {}

namespace {

// Gives one static object for each type, made at the first call. Naming kept<...> in the table
// only takes the function's address and makes nothing.
template <class Member>
AssetBlock& kept() {
    static Member member;
    return member;
}

// Every member by its folder, so that a set is made only when it is first wanted or a download
// pass is about to list them all.
struct Member {
    const char* folder;
    AssetBlock& (*get)();
};
// Each folder here must equal the one its constructor passes to AssetBlock, because registered
// compares with stfolder() while forFolder compares with this text. The class name is no guide:
// AssetBlockOil goes with "building/oil_refinery".
const Member kMembers[] = {
    {"building/small_farm", kept<AssetBlockFarm>},
    {"building/keep", kept<AssetBlockKeep>},
    {"building/lumber_yard", kept<AssetBlockLumberYard>},
    {"building/inn", kept<AssetBlockInn>},
    {"building/dragon_forge", kept<AssetBlockDragonForge>},
    {"building/extractor", kept<AssetBlockExtractor>},
    {"building/university", kept<AssetBlockUniversity>},
    {"building/observatory", kept<AssetBlockObservatory>},
    {"building/time_portal", kept<AssetBlockTimePortal>},
    {"building/cloth_factory", kept<AssetBlockClothFactory>},
    {"building/brickworks", kept<AssetBlockBrickworks>},
    {"building/treasury", kept<AssetBlockTreasury>},
    {"building/oil_refinery", kept<AssetBlockOil>},
    {"building/paper_mill", kept<AssetBlockPaperMill>},
    {"building/sailor_guild", kept<AssetBlockSailorGuild>},
    {"building/carpenter_guild", kept<AssetBlockCarpenterGuild>},
    {"building/miner_guild", kept<AssetBlockMineGuild>},
    {"building/blacksmith_guild", kept<AssetBlockBlacksmithGuild>},
    {"building/mage_guild", kept<AssetBlockMageGuild>},
    {"building/blueprint", kept<AssetBlockBlueprint>},
    {"building/bank", kept<AssetBlockBank>},
    {"building/music_hall", kept<AssetBlockMusicHall>},
    {"building/altar", kept<AssetBlockAltar>},
    {"building/casino", kept<AssetBlockCasino>},
    {"building/mysterium", kept<AssetBlockMysterium>},
    {"building/library", kept<AssetBlockLibrary>},
    {"city", []() -> AssetBlock& { return AssetBlockCity::inst(); }},
    {"ships/knarr", kept<AssetBlockKnarr>},
    {"ships/galley", kept<AssetBlockGalley>},
    {"ships/clipper", kept<AssetBlockClipper>},
    {"ships/carrack", kept<AssetBlockCarrack>},
    {"ships/steamship", kept<AssetBlockSteamship>},
    {"ships/airship", kept<AssetBlockAirship>},
    {"ships/battleship", kept<AssetBlockBattleship>},
    {"building/mine", kept<AssetBlockMine>},
    {"resources/tree", kept<AssetBlockTree>},
    {"resources/sheep", kept<AssetBlockSheep>},
    {"bags", kept<AssetBlockBags>},
    {"avatar", kept<AssetBlockAvatar>},
};

// Searches the registry in order and returns the first set with that folder, or null when there is
// none.
AssetBlock* registered(const std::string& folder) {
    for (AssetBlock* block : AssetBlock::rgassetblock())
        if (block->stfolder() == folder) return block;
    return nullptr;
}

}  // namespace

namespace AssetBlockFamily {

// cAssets counts only for the plain set of the last step: asking for "building/bank" with 5 still
// gives the family's set, built with 3. The registry comes first, so a set already registered
// under a member's folder wins over the member.
AssetBlock& forFolder(const std::string& folder, int cAssets) {
    if (AssetBlock* block = registered(folder)) return *block;
    for (const Member& member : kMembers)
        if (folder == member.folder) return member.get();
    return AssetBlock::forFolder(folder, cAssets);
}

// The test leaves a set registered by other means in place, and calling this again makes nothing
// new because each kept object is made once.
void makeAll() {
    for (const Member& member : kMembers)
        if (!registered(member.folder)) member.get();
}

}  // namespace AssetBlockFamily
