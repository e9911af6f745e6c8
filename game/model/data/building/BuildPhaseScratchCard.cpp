/*
 * Keeps the scratch card of a casino level: a random seed and one pick on each row. The
 * constructor draws a card through reset, the two setters fix a pick once, and save and load carry
 * the card over a restart. Loading checks each value by itself, so a bad one leaves its field as
 * it was.
 */
#include "data/building/BuildPhaseScratchCard.h"

#include <cmath>

#include "platform/core/RandomSource.h"

namespace {

constexpr const char* kScratchSeed = "seed";
constexpr const char* kIMultScratch = "iMultScratch";
constexpr const char* kIRewardScratch = "iRewardScratch";
constexpr const char* kFFreeUsed = "fFreeUsed";
// Seeds lie from 0 up to, but not including, this bound; reset draws within it and load accepts
// nothing else.
constexpr double kSeedEnd = 2147483647;

bool fOnCard(int i) { return i >= 0 && i < BuildPhaseScratchCard::cItems; }

// A saved position when it is one; a record's other values leave the pick as it was.
void loadPick(const SaveObject& record, const char* key, int& pick) {
    if (!record.is_object()) return;
    const SaveObject saved = record.value(key, SaveObject());
    if (!saved.is_number_integer()) return;
    // With four positions, a saved 3 is taken, while 4 or -1 leaves the pick alone.
    const int i = saved.get<int>();
    if (fOnCard(i)) pick = i;
}

}  // namespace

BuildPhaseScratchCard::BuildPhaseScratchCard(int i, std::vector<std::shared_ptr<AttrB>> rgattrBIn,
                                             std::vector<std::shared_ptr<AttrC>> rgattrCIn, bool fBlueprintLocked,
                                             std::vector<BuildableLevel> rgbuildablelevel, const std::string& stConcat)
    : BuildPhase(std::move(rgattrBIn), std::move(rgattrCIn), fBlueprintLocked, std::move(rgbuildablelevel), std::nullopt,
                 false, stConcat),
      _i(i) {
    // The card is drawn here so that a level with no record in the save has one too.
    reset();
}

bool BuildPhaseScratchCard::setIRewardScratch(int i) {
    // The first pick wins: a second call returns false and changes nothing.
    if (_iRewardScratch != iNone || !fOnCard(i)) return false;
    _iRewardScratch = i;
    return true;
}

bool BuildPhaseScratchCard::setIMultScratch(int i) {
    if (_iMultScratch != iNone || !fOnCard(i)) return false;
    _iMultScratch = i;
    return true;
}

std::string BuildPhaseScratchCard::getStringKey() const { return "Scratch" + std::to_string(_i); }

std::optional<SaveObject> BuildPhaseScratchCard::save() const {
    SaveObject record = SaveObject::object();
    record[kScratchSeed] = _seed;
    // A row not yet picked is left out of the record. load doesn't clear a pick whose key is
    // missing.
    if (_iMultScratch != iNone) record[kIMultScratch] = _iMultScratch;
    if (_iRewardScratch != iNone) record[kIRewardScratch] = _iRewardScratch;
    record[kFFreeUsed] = _fFreeUsed;
    return record;
}

void BuildPhaseScratchCard::load(const SaveObject& record) {
    // A seed that is no usable number keeps the card drawn at start, so the level still has one.
    if (const auto it = record.find(kScratchSeed); it != record.end() && it->is_number()) {
        const double seed = it->get<double>();
        if (std::isfinite(seed) && seed >= 0 && seed < kSeedEnd) _seed = seed;
    }
    loadPick(record, kIMultScratch, _iMultScratch);
    loadPick(record, kIRewardScratch, _iRewardScratch);
    if (const auto it = record.find(kFFreeUsed); it != record.end() && it->is_boolean()) _fFreeUsed = it->get<bool>();
}

void BuildPhaseScratchCard::reset() {
    _iRewardScratch = _iMultScratch = iNone;
    _seed = plat::RandomSource::unit() * kSeedEnd;
}

std::unique_ptr<BuildPhase> BuildPhaseScratchCard::makeBuildPhasePlus(int n) const {
    // The step keeps the keys of copies apart: number 1 becomes 1 + 3 × 2 = 7 in the second copy
    // and files as "Scratch7".
    return std::make_unique<BuildPhaseScratchCard>(_i + lengthOriginal * n, rgattrBPlus(n), rgattrCPlus(n),
                                                   fBlueprintLockedOriginal(), std::vector<BuildableLevel>{},
                                                   std::string(static_cast<std::size_t>(n), '+'));
}
