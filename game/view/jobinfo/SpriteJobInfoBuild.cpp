/*
 * Builds the cost rows of a level under construction and keeps their numbers current. The
 * constructor makes a row for each resource cost and, if the level takes stones, a stone row, then
 * fills them through update(), which later runs again on resource and build progress events. The
 * rows keep raw pointers to the level's costs, so those must outlive the subscriptions that
 * dispose() ends. Icons and stone pictures come through callbacks that hold weak pointers, so the
 * layout does not wait for them. Lengths in units are divided by the asset scale before use.
 */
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
#include "data/commands/BuildCommands.h"
#include "data/stones/Kstone.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/dialog/DlgYesNo.h"

namespace {

// In units: a row and a column of rows, and the row's parts: icon, held amount, arrow, bar.
constexpr double dyRow = 80, dxColumn = 900;
// With the 10 units left after the icon, the parts add up to 80 + 10 + 200 + 50 + 440 = 780, so
// 120 of the 900 units of a column remain as the gap to the next one.
constexpr double dxIcon = 80, dxHeld = 200, dxArrow = 50, dxBar = 440, dyBar = 60;

}  // namespace

// The order of the children is the drawing order: track, fill, label. The fill starts with no
// width and the label with no text, so set() has to follow before the bar shows anything. dxWidth
// keeps the full length because the fill's own width changes.
void SpriteJobInfoBuild::Bar::build(plat::DisplayObjectContainer& parent, double x, double y, double dx, double dy,
                                    plat::Color color) {
    dxWidth = dx;
    auto track = std::make_shared<plat::Quad>(dx, dy, colorBarBack);
    track->setPosition(x, y);
    parent.addChild(track);
    fill = std::make_shared<plat::Quad>(0, dy, color);
    fill->setPosition(x, y);
    parent.addChild(fill);
    label = DisplayH::makeTextFieldScale("", dy * 0.8, static_cast<int>(dx), static_cast<int>(dy), Kfont::KoriganBold,
                                         0xFFFFFF);
    label->setHAlign(plat::HAlign::Center);
    label->setPosition(x, y);
    parent.addChild(label);
}

// A requirement of zero counts as fully paid, which also avoids dividing by it. The clamp keeps
// the fill inside the track while the label still gets the real amounts: 150 paid of 100 fills the
// bar to its end and is labelled with both numbers.
void SpriteJobInfoBuild::Bar::set(double paid, double required) {
    const double fraction = required > 0 ? std::clamp(paid / required, 0.0, 1.0) : 1;
    // The height is read back so that only the width changes: 30 paid of 120 on a bar 440 wide
    // gives a fill of 110.
    fill->setQuadSize(dxWidth * fraction, fill->localBounds().height);
    label->setText(Kfont::formatInteger(paid) + " / " + Kfont::formatInteger(required));
}

// Measures the drawn fill, so the result is the clamped share. A bar that was never built, such as
// the stone bar of a level without stones, gives 0.
double SpriteJobInfoBuild::Bar::fractionFilled() const {
    return fill && dxWidth > 0 ? fill->localBounds().width / dxWidth : 0;
}

SpriteJobInfoBuild::SpriteJobInfoBuild(std::shared_ptr<ScreenContext> context, Building* building, double dyBottom)
    : SpriteJobInfo(std::move(context), building, dyBottom), _building(building) {
    const double S = AssetScale::scale();
    const double W = StageHelper::stageWidth(), H = StageHelper::stageHeight();
    auto name = DisplayH::makeTextFieldScale(building->getNameFull(), H / 18, static_cast<int>(W * 0.7),
                                             static_cast<int>(H / 17), Kfont::KoriganBold);
    name->setX((W - name->width()) / 2);
    addChild(name);

    _block = std::make_shared<plat::Sprite>();
    std::size_t i = 0;
    for (AttrCRes* attrc : building->getPhaseCurrent().getRgAttrCRes()) {
        buildRow(*attrc, i++);
        // The listeners capture this, so they are kept in _rgsub, which dispose() clears.
        _rgsub.emplace_back(attrc->kresource.events(), "change", [this](plat::Event&) { update(); });
    }
    // The first column is the tallest, so the stones go under it: 3 costs put them at 3 * 80 = 240
    // units, 7 costs at 5 * 80 = 400.
    if (building->fHasStoneCost()) buildStoneRow(static_cast<double>(std::min(i, std::size_t{cRowsPerColumn})) * dyRow / S);
    update();
    _rgsub.emplace_back(building->events(), "build_progress", [this](plat::Event&) { update(); });
    // A block wider than this is shrunk as a whole; a narrower one keeps its size. This comes
    // after the rows are filled, as it measures them, and before alignBlock(), which places the
    // block by its width.
    const double dxFit = W * 2 / 3 - 20 / S;
    if (_block->width() > dxFit) _block->setScale(dxFit / _block->width());
    _block->setY(name->y() + name->height() + 30 / S);
    alignBlock(*_block);
    addChild(_block);
    buildButtonCancel();
}

void SpriteJobInfoBuild::buildRow(AttrCRes& attrc, std::size_t i) {
    const double S = AssetScale::scale();
    Row row{&attrc, std::make_shared<plat::Sprite>(), nullptr, {}};
    // Rows run down a column first: i = 7 gives column 1, row 2, which is 900 units across and 160
    // down.
    row.sprite->setPosition(static_cast<double>(i / cRowsPerColumn) * dxColumn / S,
                            static_cast<double>(i % cRowsPerColumn) * dyRow / S);
    _block->addChild(row.sprite);
    // The icon may arrive after the panel is gone.
    std::weak_ptr<plat::Sprite> weakRow = row.sprite;
    SpriteScreenBack::getIcon(attrc.kresource, [weakRow, S](std::shared_ptr<plat::DisplayObject> icon) {
        auto target = weakRow.lock();
        if (!target || !icon) return;
        // Scaling by the longer side fits the icon into a square without distorting it. At scale 1
        // a 160 by 80 icon becomes 80 by 40, and the next line, using the new height, sets it 20
        // down to centre it.
        icon->setScale(dxIcon / S / std::max(icon->width(), icon->height()));
        icon->setPosition(0, (dyRow / S - icon->height()) / 2);
        target->addChild(std::move(icon));
    });
    double x = (dxIcon + 10) / S;
    row.labelHeld = DisplayH::makeTextFieldScale("", 60 / S, static_cast<int>(dxHeld / S), static_cast<int>(dyRow / S),
                                                 Kfont::KoriganBold);
    row.labelHeld->setHAlign(plat::HAlign::Left);
    row.labelHeld->setX(x);
    row.sprite->addChild(row.labelHeld);
    x += dxHeld / S;
    auto arrow = DisplayH::makeTextFieldScale(">", 60 / S, static_cast<int>(dxArrow / S), static_cast<int>(dyRow / S),
                                              Kfont::KoriganBold);
    arrow->setHAlign(plat::HAlign::Center);
    arrow->setX(x);
    row.sprite->addChild(arrow);
    x += dxArrow / S;
    row.bar.build(*row.sprite, x, (dyRow - dyBar) / 2 / S, dxBar / S, dyBar / S, colorBarResource);
    _rgrow.push_back(std::move(row));
}

void SpriteJobInfoBuild::buildStoneRow(double y) {
    const double S = AssetScale::scale();
    const double dxPicture = 80 / S;
    // Setting this pointer also tells update() that there is a stone bar to fill.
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
        // A stone missing from the full list is passed over before slot is raised, so it leaves no
        // gap.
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
            // A late picture can widen the block, so its right edge is lined up again.
            alignBlock(*block);
        };
        const int index = kstone->iasset();
        if (pictureSource) pictureSource(AssetBlockStones::current(), index, std::move(arrive));
        else AssetBlockStones::current().getImage(index, AssetScale::Large, false, std::move(arrive));
    }
    // slot now counts the pictures asked for, so four stones put the bar at 4 * 80 + 20 = 340
    // units, even while none has arrived.
    _barStones.build(*_block, static_cast<double>(slot) * dxPicture + 20 / S, y, dxBar / S, dyBar / S, colorBarStone);
}

void SpriteJobInfoBuild::buildButtonCancel() {
    // A ship's first construction has nothing to fall back to; buildings never go back a level.
    if (_building->getKbuildable().fBuildingKind() || _building->level() <= 0) return;
    const double S = AssetScale::scale();
    _buttonCancel = DisplayH::makeButton(LS("building.upgrade.cancel"));
    _buttonCancel->setPosition((StageHelper::stageWidth() - _buttonCancel->width()) / 2,
                               dyBottom() - 40 / S - _buttonCancel->height());
    Building* building = _building;
    // The handler and the answer capture the context and the building, not this, so the answer
    // does not depend on the panel still being there.
    _buttonCancel->addEventListener(plat::events::kTriggered, [context = context(), building](plat::Event&) {
        DlgYesNo::show(LS("building.upgrade.cancel.confirm"), [context, building] {
            // The screen changes only if the cancellation reports that it was done.
            if (BuildCommands::cancelUpgrade(*building).fDone && context->screens) context->screens->switchToWorkable(*building);
        });
    });
    addChild(_buttonCancel);
}

// Static, so that a picture callback can call it with nothing but the block.
void SpriteJobInfoBuild::alignBlock(plat::Sprite& block) { block.setX(StageHelper::stageWidth() - block.width()); }

std::vector<std::string> SpriteJobInfoBuild::rowTexts() const {
    std::vector<std::string> texts;
    for (const Row& row : _rgrow) texts.push_back(row.labelHeld->text() + "  >  " + row.bar.label->text());
    return texts;
}

// These are coordinates inside the block, before its own scale and offset.
std::vector<std::pair<double, double>> SpriteJobInfoBuild::rowPositions() const {
    std::vector<std::pair<double, double>> positions;
    for (const Row& row : _rgrow) positions.emplace_back(row.sprite->x(), row.sprite->y());
    return positions;
}

std::vector<double> SpriteJobInfoBuild::rowFractionsFilled() const {
    std::vector<double> fractions;
    for (const Row& row : _rgrow) fractions.push_back(row.bar.fractionFilled());
    return fractions;
}

// The subscriptions end first, so no model event reaches update() while the base takes the panel
// down.
void SpriteJobInfoBuild::dispose() {
    _rgsub.clear();
    SpriteJobInfo::dispose();
}

// Reads every amount anew whichever event came, so one handler serves the resources and the
// building alike.
void SpriteJobInfoBuild::update() {
    for (Row& row : _rgrow) {
        row.labelHeld->setText(Kfont::formatInteger(row.attrc->kresource.getValue()));
        row.bar.set(_building->getValueBuiltForAttrC(*row.attrc), row.attrc->value());
    }
    if (_attrcStones) _barStones.set(_building->getValueBuiltForAttrCStone(*_attrcStones), _attrcStones->cStone());
}
