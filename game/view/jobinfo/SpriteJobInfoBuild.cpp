#include "view/jobinfo/SpriteJobInfoBuild.h"

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/stones/Kstone.h"
#include "helpers/DisplayH.h"
#include "helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"
#include "view/dialog/DlgYesNo.h"

namespace {

std::string rowText(const Building& building, const AttrCRes& attrc) {
    return attrc.kresource.getNameDisplay() + ": " + Kfont::formatInteger(attrc.kresource.getValue()) + "  >  " +
           Kfont::formatInteger(building.getValueBuiltForAttrC(attrc)) + " / " + Kfont::formatInteger(attrc.value());
}

std::string stoneText(const Building& building, const AttrCStones& attrc) {
    return Kfont::formatInteger(building.getValueBuiltForAttrCStone(attrc)) + " / " + Kfont::formatInteger(attrc.cStone());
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

    _block = std::make_shared<plat::Sprite>();
    const double dyRow = 80 / S, dxColumn = 900 / S;
    std::size_t i = 0;
    for (AttrCRes* attrc : building->getPhaseCurrent().getRgAttrCRes()) {
        auto label = DisplayH::makeTextFieldScale(rowText(*building, *attrc), 60 / S, static_cast<int>(dxColumn - 20 / S),
                                                  static_cast<int>(dyRow), Kfont::KoriganBold);
        label->setPosition(static_cast<double>(i / cRowsPerColumn) * dxColumn, static_cast<double>(i % cRowsPerColumn) * dyRow);
        _block->addChild(label);
        _rgrow.push_back({attrc, label});
        ++i;
        _rgsub.emplace_back(attrc->kresource.events(), "change", [this](plat::Event&) { update(); });
    }
    if (building->fHasStoneCost()) buildStoneRow(static_cast<double>(std::min(i, std::size_t{cRowsPerColumn})) * dyRow);
    _rgsub.emplace_back(building->events(), "build_progress", [this](plat::Event&) { update(); });
    const double dxFit = W * 2 / 3 - 20 / S;
    if (_block->width() > dxFit) _block->setScale(dxFit / _block->width());
    _block->setY(name->y() + name->height() + 30 / S);
    alignBlock(*_block);
    addChild(_block);
    buildButtonCancel();
}

void SpriteJobInfoBuild::buildStoneRow(double y) {
    const double S = AssetScale::scale();
    const double dxPicture = 80 / S;
    _attrcStones = _building->getAttrCStone();
    const AttrCStones& attrc = *_attrcStones;
    auto pictures = std::make_shared<plat::Sprite>();
    pictures->setY(y);
    _block->addChild(pictures);
    const std::vector<Kstone*>& rgkstone = Kstone::rg();
    const std::vector<Kstone*>& allowed = attrc.fAllowAll() ? rgkstone : _attrcStones->rgkstoneAllow();
    std::size_t slot = 0;
    std::weak_ptr<plat::Sprite> weakPictures = pictures, weakBlock = _block;
    for (Kstone* kstone : allowed) {
        const auto found = std::find(rgkstone.begin(), rgkstone.end(), kstone);
        if (found == rgkstone.end()) continue;
        const double x = static_cast<double>(slot++) * dxPicture;
        // The panel may be gone before the picture arrives.
        PictureCallback arrive = [weakPictures, weakBlock, x, dxPicture](std::shared_ptr<plat::DisplayObject> picture) {
            auto target = weakPictures.lock();
            auto block = weakBlock.lock();
            if (!target || !block || !picture) return;
            picture->setScale(dxPicture / std::max(picture->width(), picture->height()));
            picture->setX(x);
            target->addChild(std::move(picture));
            alignBlock(*block);
        };
        const int index = kstone->iasset();
        if (pictureSource) pictureSource(AssetBlockStones::inst(), index, std::move(arrive));
        else AssetBlockStones::inst().getImage(index, AssetScale::Large, false, std::move(arrive));
    }
    _labelStones = DisplayH::makeTextFieldScale(stoneText(*_building, attrc), 60 / S, static_cast<int>(400 / S),
                                                static_cast<int>(80 / S), Kfont::KoriganBold);
    _labelStones->setPosition(static_cast<double>(slot) * dxPicture + 20 / S, y);
    _block->addChild(_labelStones);
}

void SpriteJobInfoBuild::buildButtonCancel() {
    // A ship's first construction has nothing to fall back to; buildings never go back a level.
    if (_building->getKbuildable().fBuildingKind() || _building->level() <= 0) return;
    const double S = AssetScale::scale();
    _buttonCancel = DisplayH::makeButton(LS("building.upgrade.cancel"));
    _buttonCancel->setPosition((StageHelper::stageWidth() - _buttonCancel->width()) / 2,
                               dyBottom() - 40 / S - _buttonCancel->height());
    Building* building = _building;
    _buttonCancel->addEventListener(plat::events::kTriggered, [building](plat::Event&) {
        DlgYesNo::show(LS("building.upgrade.cancel.confirm"), [building] {
            building->cancelUpgrade();
            if (ScreenMan::current) ScreenMan::current->switchToWorkable(*building);
        });
    });
    addChild(_buttonCancel);
}

void SpriteJobInfoBuild::alignBlock(plat::Sprite& block) { block.setX(StageHelper::stageWidth() - block.width()); }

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
    if (_labelStones) _labelStones->setText(stoneText(*_building, *_attrcStones));
}
