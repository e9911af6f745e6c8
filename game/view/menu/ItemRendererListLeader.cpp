/*
 * Shows one leaderboard entry as a rank on the left with the name above the score beside it. The
 * three labels are made in initialize with fixed boxes, and build only changes their texts when
 * the row is given another entry.
 */
#include "view/menu/ItemRendererListLeader.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/leaderboard/Kleaderboard.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/helpers/DisplayH.h"

namespace {
double s() { return AssetScale::scale(); }
// The rank stands in the picture's place, left of the name and score.
constexpr double kTextStart = 0.27;
}  // namespace

ItemRendererListLeader::ItemRendererListLeader(AssetStore& assetman) : ItemRendererVH(assetman, false, false) {}

void ItemRendererListLeader::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // Keeps the rank clear of the name: on a background 1000 wide the box is at most 230 wide and
    // starts at 30, so it ends at 260, before the texts at 270.
    const double dxRankMax = std::min(290 / s(), (kTextStart - 0.04) * bg.width);
    _labelRank = DisplayH::makeTextFieldScale("1", 290 / s(), static_cast<int>(dxRankMax), static_cast<int>(0.9 * bg.height),
                                              Kfont::KoriganBold);
    _labelRank->setName("leaderPlace");
    _labelRank->setPosition(bg.x + 0.03 * bg.width, bg.y + 0.05 * bg.height);
    _labelName = DisplayH::makeTextFieldScale("?", 120 / s(), static_cast<int>(0.7 * bg.width), static_cast<int>(120 / s()),
                                              Kfont::KoriganBold);
    _labelName->setName("leaderName");
    _labelName->setPosition(kTextStart * bg.width, bg.y + 0.1 * bg.height);
    _labelScore = DisplayH::makeTextFieldScale("0", 110 / s(), static_cast<int>(0.7 * bg.width), static_cast<int>(110 / s()),
                                               Kfont::KoriganBold);
    _labelScore->setName("leaderScore");
    _labelScore->setPosition(kTextStart * bg.width, bg.y + 0.55 * bg.height);
    _sprite->addChild(_labelRank);
    _sprite->addChild(_labelName);
    _sprite->addChild(_labelScore);
}

// build refills these labels and never makes them, so a label added in initialize belongs here
// too.
std::vector<const plat::DisplayObject*> ItemRendererListLeader::rgdobKeep() const {
    return {_labelRank.get(), _labelName.get(), _labelScore.get()};
}

void ItemRendererListLeader::build() {
    ItemRendererVH::build();
    const auto* item = dynamic_cast<const ItemLeader*>(_dataPrev.get());
    if (!item) return;
    // Places count from zero, so place 0 is shown as 1.
    _labelRank->setText(Kfont::formatInteger(static_cast<double>(item->place + 1), nullptr, false, false));
    _labelName->setText(item->name);
    // An entry without a leaderboard is formatted like one of the old system.
    const bool fNewSystem = item->kleaderboard && item->kleaderboard->fNewSystem();
    _labelScore->setText(Kfont::formatInteger(item->score, nullptr, false, !fNewSystem));
}
