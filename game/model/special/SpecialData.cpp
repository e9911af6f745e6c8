#include "special/SpecialData.h"

#include <algorithm>
#include <stdexcept>

#include "data/Currency.h"
#include "data/NotMan.h"
#include "data/stones/Kstone.h"
#include "helpers/ClickHelper.h"
#include "special/CheevoManSpecial.h"
#include "special/SpecialPlayer.h"

SpecialData::SpecialData(bool fAddSharedPictures) : notman(std::make_unique<NotMan>()) {
    if (fAddSharedPictures) rgsttextureUI = {"mascot", "currency", "buttonPlus"};
}

SpecialData::~SpecialData() = default;

bool SpecialData::fHasLogo() const {
    return std::any_of(rgsttextureUI.begin(), rgsttextureUI.end(),
                       [](const std::string& name) { return name == "logo" || name == "logoStandalone"; });
}

int SpecialData::getLevelEvent() const {
    const double value = valueGoal();
    const auto reached = std::count_if(rgcvalueLevel.begin(), rgcvalueLevel.end(),
                                       [value](double threshold) { return value >= threshold; });
    return std::max(1, static_cast<int>(reached));
}

ClickHelper& SpecialData::getClickHelper() const {
    if (_clickhelper) return *_clickhelper;
    if (!ClickHelper::Empty) throw std::logic_error("the event's click rules are asked for before start-up made any");
    return *ClickHelper::Empty;
}

Kstone* SpecialData::getKstoneFromName(const std::string& name) const {
    for (Kstone* kstone : rgkstone)
        if (kstone->name() == name) return kstone;
    return nullptr;
}

void SpecialData::resetProgress(bool fFullReset, bool fDifferentAccount) {
    timeleftExploreMax = timeleftExploreMaxStart;
    if (_specialplayer) _specialplayer->resetProgress(fFullReset, fDifferentAccount);
}
