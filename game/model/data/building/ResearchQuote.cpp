/*
 * Pairs a reward attribute with the text that announces it, and supplies such pairs in two ways.
 * init fills one fixed list, which rgresearchquote hands out by reference; makeRandom makes a
 * fresh quote from a seed and does not store it. The text is produced when stQuote is called, by
 * the quote's own function if it has one, else from its key.
 */
#include "data/building/ResearchQuote.h"

#include "app/LangH.h"
#include "data/KgenStat.h"
#include "data/Player.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrBArtifact.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/AttrBBuildingUnhidden.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBTreasure.h"
#include "data/building/Kbuilding.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneTime.h"
#include "data/treasure/Ktreasure.h"
#include "data/worker/WorkerType.h"
#include "helpers/Rndm.h"

namespace {

std::vector<std::shared_ptr<ResearchQuote>>& fixed() {
    static std::vector<std::shared_ptr<ResearchQuote>> list;
    return list;
}

std::shared_ptr<ResearchQuote> quote(const char* key, std::shared_ptr<AttrB> attrb) {
    return std::make_shared<ResearchQuote>(key, std::move(attrb));
}

}  // namespace

ResearchQuote::ResearchQuote(std::string keyQuote, std::shared_ptr<AttrB> attrbIn,
                             std::function<std::string()> functionText, bool fCanCollectMultipleIn)
    : attrb(std::move(attrbIn)), fCanCollectMultiple(fCanCollectMultipleIn), _keyQuote(std::move(keyQuote)),
      _functionText(std::move(functionText)) {}

// Dereferences Kbuilding::University and Kbuilding::Observatory, which are null until the
// catalogue is built, so the catalogue has to come first. A second call replaces the list's
// contents instead of adding to them.
void ResearchQuote::init() {
    Kartifact& autoClick = ArtifactAutoClicker::AutoClick;
    fixed() = {
        quote("research_quote.0", std::make_shared<AttrBBuildingUnhidden>(*Kbuilding::University)),
        quote("research_quote.1", std::make_shared<AttrBBuildingUnhidden>(*Kbuilding::Observatory)),
        std::make_shared<ResearchQuote>("research_quote.sailing_stone",
                                        std::make_shared<AttrBArtifact>(KartifactPower::MagicMushroom), nullptr, false),
        std::make_shared<ResearchQuote>(
            "research_quote.auto_click", std::make_shared<AttrBArtifact>(autoClick),
            [&autoClick] {
                // Decided at each reading, so the text turns to the upgrade wording once the
                // artifact is collected. The capture refers to the static artifact, which outlives
                // init.
                return autoClick.fCollected() ? LS("research_quote.auto_click.upgrade", autoClick.name())
                                              : LS("research_quote.auto_click");
            },
            false),
        quote("research_quote.bonus", std::make_shared<AttrBLevelUp>(5)),
    };
}

const std::vector<std::shared_ptr<ResearchQuote>>& ResearchQuote::rgresearchquote() { return fixed(); }

// The draw reseeds the shared generator, so later users of Rndm::shared go on from this seed. A
// single random value picks the row.
std::shared_ptr<ResearchQuote> ResearchQuote::makeRandom(double seed, bool fReset) {
    Rndm& rndm = Rndm::shared();
    if (fReset) rndm.reset();
    rndm.setSeed(seed);
    const double r = rndm.random();
    // With the treasure full, the chest's and the map's bands fall to the rows after them.
    const bool fTreasure = !Player::inst().fTreasureMax();
    // The tests run upward, so each row starts where the last one that applied ended. With r at
    // 0.35 and the treasure full, the chest is passed over and the population row answers, its
    // band then 0.3 to 0.5.
    if (r < 0.1) return quote("research_quote.super_mine", std::make_shared<AttrBStone>(KstoneOther::SuperMine, 1));
    if (r < 0.2) return quote("research_quote.gems", std::make_shared<AttrBStone>(KstoneOther::Gem, 5));
    if (r < 0.3) return quote("research_quote.sailing_stone2", std::make_shared<AttrBStone>(KstoneOther::Sailing, 1));
    if (r < 0.4 && fTreasure) return quote("research_quote.treasure", std::make_shared<AttrBTreasure>(Ktreasure::Silver));
    if (r < 0.5)
        return quote("research_quote.pop",
                     std::make_shared<AttrBGenStat>(KgenStat::Population, 3 * WorkerType::getPopulationLevelup()));
    if (r < 0.6) return quote("research_quote.bonus.2", std::make_shared<AttrBLevelUp>(1));
    if (r < 0.7) return quote("research_quote.blueprint", std::make_shared<AttrBBlueprint>());
    if (r < 0.8) return quote("research_quote.workers", std::make_shared<AttrBLevelupWorker>(2));
    if (r < 0.9 && fTreasure) return quote("research_quote.maps", std::make_shared<AttrBMaps>(1));
    return quote("research_quote.time", std::make_shared<AttrBStone>(KstoneTime::Majestic, 1));
}

// A quote made without a function, or with nullptr for it, falls back to its key.
std::string ResearchQuote::stQuote() const { return _functionText ? _functionText() : LS(_keyQuote); }
