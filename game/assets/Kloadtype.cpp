/*
 * Decides which picture sets belong to a load stage and which stage follows another. fAdmits tries
 * its rules from widest to narrowest and stops at the first that settles the question, handing
 * building and ship folders to fBuildingAdmits. Stage lookup and succession both walk the order of
 * rg().
 */
#include "assets/Kloadtype.h"

#include <algorithm>

#include "assets/AssetScale.h"

namespace {

bool fContains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool fContainsAny(const std::string& text, const std::vector<std::string>& parts) {
    return std::any_of(parts.begin(), parts.end(), [&text](const std::string& part) { return fContains(text, part); });
}

int number(const AssetScale& scale) { return static_cast<int>(scale.value()); }

}  // namespace

const Kloadtype& Kloadtype::fromName(std::string_view name) {
    for (const Kloadtype* kloadtype : rg()) {
        if (kloadtype->_stdesc == name) return *kloadtype;
    }
    return *rg().front();
}

const Kloadtype& Kloadtype::getNext() const {
    const auto& list = rg();
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() || std::next(it) == list.end() ? *this : **std::next(it);
}

bool Kloadtype::fAdmits(const std::string& folder, int level, int scaleNumber) const {
    if (_folders.fEverything) return true;
    // The extended stage is asked first, so a stage can only add to it. Priority has no levelCity,
    // yet admits city level 4 through Tutorial.
    if (_folders.extends && _folders.extends->fAdmits(folder, level, scaleNumber)) return true;
    if (scaleNumber == number(AssetScale::Large) && fContainsAny(folder, _folders.rgstEveryLevelLarge)) return true;
    if (fContainsAny(folder, _folders.rgstEveryLevel)) return true;
    // This answer is final: a building or ship folder never falls through to the city rule.
    if (fContains(folder, "building") || fContains(folder, "ships")) return fBuildingAdmits(folder, level, scaleNumber);
    if (fContains(folder, "city") && _folders.levelCity >= 0) {
        return scaleNumber == number(AssetScale::Small) || level == _folders.levelCity;
    }
    return false;
}

bool Kloadtype::fBuildingAdmits(const std::string& folder, int level, int scaleNumber) const {
    if (_folders.fMineWhole ? folder == _folders.stMine : fContains(folder, _folders.stMine)) {
        return level == _folders.levelMine;
    }
    const auto& first = _folders.rgscaleFirstOnly;
    // In Tutorial at Large, "building/small_farm" passes at level 0 while "building/keep" is
    // refused at every level.
    if (std::any_of(first.begin(), first.end(), [scaleNumber](const AssetScale* s) { return number(*s) == scaleNumber; })) {
        return level == 0 && fContainsAny(folder, _folders.rgstFirst);
    }
    return !_folders.fLevel0Elsewhere || level == 0;
}
