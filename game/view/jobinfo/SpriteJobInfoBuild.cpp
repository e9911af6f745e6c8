#include "view/jobinfo/SpriteJobInfoBuild.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrCRes.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "helpers/DisplayH.h"
#include "helpers/StageHelper.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {

std::string rowText(const Building& building, const AttrCRes& attrc) {
    return attrc.kresource.getNameDisplay() + ": " + Kfont::formatInteger(attrc.kresource.getValue()) + "  >  " +
           Kfont::formatInteger(building.getValueBuiltForAttrC(attrc)) + " / " + Kfont::formatInteger(attrc.value());
}

}  // namespace

SpriteJobInfoBuild::SpriteJobInfoBuild(Building* building, double dyBottom)
    : SpriteJobInfo(building, dyBottom), _building(building) {
    const double S = AssetScale::scale();
    const double W = StageHelper::stageWidth(), H = StageHelper::stageHeight();
    auto name = DisplayH::makeTextFieldScale(building->getNameFull(), H / 18, static_cast<int>(W * 0.7),
                                             static_cast<int>(H / 17), Kfont::KoriganBold);
    name->setX((W - name->width()) / 2);
    addChild(name);

    auto block = std::make_shared<plat::Sprite>();
    const double dyRow = 80 / S, dxColumn = 900 / S;
    std::size_t i = 0;
    for (AttrCRes* attrc : building->getPhaseCurrent().getRgAttrCRes()) {
        auto label = DisplayH::makeTextFieldScale(rowText(*building, *attrc), 60 / S, static_cast<int>(dxColumn - 20 / S),
                                                  static_cast<int>(dyRow), Kfont::KoriganBold);
        label->setPosition(static_cast<double>(i / cRowsPerColumn) * dxColumn, static_cast<double>(i % cRowsPerColumn) * dyRow);
        block->addChild(label);
        _rgrow.push_back({attrc, label});
        ++i;
        _rgsub.emplace_back(attrc->kresource.events(), "change", [this](plat::Event&) { update(); });
    }
    _rgsub.emplace_back(building->events(), "build_progress", [this](plat::Event&) { update(); });
    const double dxFit = W * 2 / 3 - 20 / S;
    if (block->width() > dxFit) block->setScale(dxFit / block->width());
    block->setPosition(W - block->width(), name->y() + name->height() + 30 / S);
    addChild(block);
}

std::vector<std::string> SpriteJobInfoBuild::rowTexts() const {
    std::vector<std::string> texts;
    for (const Row& row : _rgrow) texts.push_back(row.label->text());
    return texts;
}

std::vector<std::pair<double, double>> SpriteJobInfoBuild::rowPositions() const {
    std::vector<std::pair<double, double>> positions;
    for (const Row& row : _rgrow) positions.emplace_back(row.label->x(), row.label->y());
    return positions;
}

void SpriteJobInfoBuild::dispose() {
    _rgsub.clear();
    SpriteJobInfo::dispose();
}

void SpriteJobInfoBuild::update() {
    for (Row& row : _rgrow) row.label->setText(rowText(*_building, *row.attrc));
}
