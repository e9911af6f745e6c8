/*
 * Builds an upgrade row in two columns, text on the left and costs with the button on the right,
 * each with its own running lower edge, and makes the row as tall as the result. Between builds
 * the cost sprites call back into updateButton(), which enables or disables the button as
 * resources change. A tap goes through upgrade(), which leaves the purchase to UpgradeCommands and
 * then tells the owner of the list. Since a purchase or a late callback can outlast the row, both
 * check the row's _self token through a weak pointer before they touch it.
 */
#include "view/special/halloween/ItemRendererUpgradeWeen.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "helpers/PlayerNotices.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Image.h"
#include "special/TutSpecial.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeCommands.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "special/halloween/UpgradeItemMonsterUnlock.h"
#include "view/TutSpecialArrow.h"
#include "view/SpriteAttrCRes.h"
#include "view/helpers/DisplayH.h"

namespace {

double s() { return AssetScale::scale(); }

constexpr plat::Color black = 0x000000;
constexpr plat::Color red = 0xFF0000;
constexpr plat::Color green = 0x00A000;
constexpr double sizeName = 80;
constexpr double sizeText = 56;
constexpr double dxMargin = 50;
constexpr double dyMargin = 30;
constexpr double dyGap = 10;
// The share of the row the costs and the button take at its right, when the cost picture is missing.
constexpr double percentCosts = 0.42;
constexpr double alphaCostFree = 0.5;
// Small enough that the longest amounts stand clear of the check mark.
constexpr double scaleCostIcon = 0.9;
// A hint shows once a new player holds more Bones than these: for the Mummies' unlock, and for
// the click training.
constexpr double cBonesHintUnlock = 100'000;
constexpr double cBonesHintTraining = 500;
// The first upgrade of the Skeleton's critical hits, which the tutorial points at.
constexpr const char* nameTutorialUpgrade = "Dead Eye";
// Arrows point right, at the button, turned about their tip on its middle line.
constexpr double rotationRight = std::numbers::pi / 2;

}  // namespace

ItemRendererUpgradeWeen::ItemRendererUpgradeWeen(AssetStore& assetman, SpecialDataHalloween& specialdata,
                                                 UpgradeCallback callbackUpgrade)
    : ItemRendererVH(assetman, false, false), _specialdata(specialdata), _callbackUpgrade(std::move(callbackUpgrade)) {}

ItemRendererUpgradeWeen::~ItemRendererUpgradeWeen() = default;

// Asked anew on each call and not stored, so a free upgrade that has been used up no longer counts
// at the next build or button update. Without an item or a player the answer is no.
bool ItemRendererUpgradeWeen::fFreeUpgrade() const {
    const SpecialPlayerHalloween* specialplayer = _specialdata.player();
    return _upgradeitem && specialplayer && _specialdata.upgrades->fFreeUpgrade(*_upgradeitem, *specialplayer);
}

void ItemRendererUpgradeWeen::build() {
    // Cost sprites are disposed explicitly because the row's sprite was handed them too, so
    // dropping the pointers here need not end them.
    for (const auto& cost : _rgspriteCost) cost->dispose();
    _rgspriteCost.clear();
    _labelCurrent.reset();
    _labelMaxed.reset();
    _labelFree.reset();
    // updateButton() and addArrows() take a null button to mean that there is nothing to buy, so a
    // button from the previous item must not survive into a maxed row.
    _buttonUpgrade.reset();
    _imageHint.reset();
    const auto* item = dynamic_cast<const ItemUpgrade*>(_dataPrev.get());
    _upgradeitem = item ? item->upgradeitem : nullptr;
    ItemRendererVH::build();
    if (!_upgradeitem) return;

    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    const double xLeft = bg.x + dxMargin / s();
    const auto textureCost = DisplayH::menuTexture("Bg_Resources_Available");
    // The right column is as wide as the cost picture. Without one, at scale 1 and a background
    // 1000 wide from 0, it takes 420 and starts at 530; the text starts at 50 and gets 430.
    const double dxCosts = textureCost && textureCost->width() > 0 ? textureCost->width() : percentCosts * bg.width;
    const double xRight = bg.right() - dxMargin / s() - dxCosts;
    const double dxText = xRight - xLeft - dxMargin / s();
    _labelName = DisplayH::makeTextFieldWrap(_upgradeitem->name(), sizeName / s(), dxText, Kfont::KoriganBold, black);
    _labelName->setName("upgradeName");
    _labelName->setPosition(xLeft, bg.y + dyMargin / s());
    _sprite->addChild(_labelName);

    std::string description;
    for (const auto& attrb : _upgradeitem->rgattrb()) description += attrb->getStDescriptor() + "\n";
    _labelDescription = DisplayH::makeTextFieldWrap(description, sizeText / s(), dxText, Kfont::Korigan, black);
    _labelDescription->setName("upgradeDescription");
    _labelDescription->setPosition(xLeft, _labelName->y() + _labelName->height() + dyGap / s());
    _sprite->addChild(_labelDescription);
    const double yLeft = _labelDescription->y() + _labelDescription->height();

    // The right column starts again at the top; yLeft and yRight then hold the lower edges of the
    // two columns.
    double yRight = bg.y + dyMargin / s();
    if (_upgradeitem->fMax()) {
        _labelMaxed = DisplayH::makeTextFieldSmall("Maxed Out!", sizeName / s(), Kfont::KoriganBold, red);
        _labelMaxed->setName("upgradeMaxed");
        _labelMaxed->setPosition(xRight, yRight);
        _sprite->addChild(_labelMaxed);
        yRight += _labelMaxed->height();
    } else {
        buildCosts(xRight, dxCosts, yRight);
    }

    const auto& costs = _upgradeitem->rgattrcRes();
    // Counts the same costs that buildCosts() shows, those above zero, so an upgrade that costs
    // nothing gets no "Current" line.
    const auto cCost = std::count_if(costs.begin(), costs.end(), [](const auto& cost) { return cost->value() > 0; });
    if (const std::string current = _upgradeitem->getStCurrent(); !current.empty() && cCost > 0) {
        _labelCurrent = DisplayH::makeTextFieldWrap("Current: " + current, sizeText / s(), dxText, Kfont::KoriganBold, black);
        _labelCurrent->setName("upgradeCurrent");
        // Under the description beside one cost; below everything beside several.
        const double y = cCost > 1 ? std::max(yLeft, yRight) : yLeft;
        // With the text ending at 200, the right column at 260 and a gap of 10, one cost puts this
        // line at 210 and two costs put it at 270.
        _labelCurrent->setPosition(xLeft, y + dyGap / s());
        _sprite->addChild(_labelCurrent);
    }
    // The order counts: the arrows are placed from the finished button, and the height is updated
    // once all children are in, before the background's height is read for the row's size.
    updateButton();
    addArrows();
    updateHeight();
    // Rows are as tall as their content.
    setExplicitSize(explicitWidth(), _imageBg->height() + padding());
}

bool ItemRendererUpgradeWeen::fHint() const {
    const SpecialPlayerHalloween* specialplayer = _specialdata.player();
    if (!_upgradeitem || !specialplayer) return false;
    const double cBones = _specialdata.resources.kresourceBones.getValue();
    // An unlock is decided here for good: one for another monster gets no hint, even if it stands
    // second in the list.
    if (const auto* unlock = dynamic_cast<const UpgradeItemMonsterUnlock*>(_upgradeitem))
        return &unlock->kmonster() == &Kmonster::Mummy() && Kmonster::Mummy().fLocked() && cBones > cBonesHintUnlock;
    // The click training is known only by its place, second in the event's list, so reordering
    // that list moves the hint. It needs level 0, the first game and world, and more than 500
    // Bones: exactly 500 is not enough.
    const auto& rgupgradeitem = _specialdata.rgupgradeitem;
    return rgupgradeitem.size() > 1 && rgupgradeitem[1].get() == _upgradeitem && _upgradeitem->level() == 0 &&
           cBones > cBonesHintTraining && specialplayer->iNewGame == 0 && specialplayer->iNewWorld == 0;
}

void ItemRendererUpgradeWeen::addArrows() {
    if (!_buttonUpgrade) return;
    const double x = _buttonUpgrade->x();
    const double y = _buttonUpgrade->y() + _buttonUpgrade->height() / 2;
    // The tutorial's arrow comes first and ends the method, so a row never adds both arrows in one
    // build.
    if (TutSpecial::fTutorialRunning && _upgradeitem->name() == nameTutorialUpgrade) {
        TutSpecialArrow::addArrow(*_sprite, x, y, rotationRight);
        // The pivot is the middle of the picture's top edge, its tip. After the quarter turn the
        // tip stays at the button's left edge and the arrow's body reaches out to the left.
        if (const auto& arrow = TutSpecialArrow::imageArrow()) arrow->setPivot(arrow->texture()->width() / 2, 0);
        return;
    }
    if (!fHint()) return;
    _imageHint = DisplayH::buildImageArrowTweening(true);
    _imageHint->setName("upgradeHint");
    // The arrow lies over the row, so it must not catch touches meant for what is beneath it.
    _imageHint->setTouchable(false);
    _imageHint->setRotation(rotationRight);
    _imageHint->setPivot(_imageHint->texture()->width() / 2, 0);
    _imageHint->setPosition(x, y);
    _sprite->addChild(_imageHint);
}

// Stacks the costs, the button and, for a free upgrade, the "Free!" label from yNext downwards,
// and leaves yNext below the last of them.
void ItemRendererUpgradeWeen::buildCosts(double xRight, double dxCosts, double& yNext) {
    const bool fFree = fFreeUpgrade();
    for (const auto& cost : _upgradeitem->rgattrcRes()) {
        // Written as a negation so that a value that is not a number is skipped as well as zero
        // and negative ones.
        if (!(cost->value() > 0)) continue;
        auto sprite = std::make_shared<SpriteAttrCRes>(
            *cost, nullptr, scaleCostIcon, 0, -1, &cost->kresource, [weak = std::weak_ptr<ItemRendererUpgradeWeen*>(_self)] {
                // The sprite gets a weak hold on _self in place of a plain pointer, so a callback
                // that comes after disposeExtra() finds nothing and does nothing.
                if (const auto self = weak.lock()) (*self)->updateButton();
            });
        sprite->setName("upgradeCost");
        sprite->setPosition(xRight, yNext);
        if (fFree) sprite->setAlpha(alphaCostFree);
        _sprite->addChild(sprite);
        yNext += sprite->dyHeight() + dyGap / s();
        _rgspriteCost.push_back(std::move(sprite));
    }
    _buttonUpgrade = DisplayH::makeButton("Upgrade");
    _buttonUpgrade->setName("upgradeButton");
    // Only a button that is too wide is shrunk: 500 wide in a column of 420 it gets a scale of
    // 0.84. Centring follows, as it needs the scaled width.
    if (_buttonUpgrade->width() > dxCosts && _buttonUpgrade->width() > 0) _buttonUpgrade->setScale(dxCosts / _buttonUpgrade->width());
    _buttonUpgrade->setPosition(xRight + (dxCosts - _buttonUpgrade->width()) / 2, yNext);
    _buttonUpgrade->addEventListener(plat::events::kTriggered, [this](plat::Event&) { upgrade(); });
    _sprite->addChild(_buttonUpgrade);
    yNext += _buttonUpgrade->height();
    if (!fFree) return;
    _labelFree = DisplayH::makeTextFieldSmall("Free!", sizeName / s(), Kfont::KoriganBold, green);
    _labelFree->setName("upgradeFree");
    _labelFree->setPosition(xRight + (dxCosts - _labelFree->width()) / 2, yNext);
    _sprite->addChild(_labelFree);
    yNext += _labelFree->height();
}

// Runs after each build and on the cost sprites' callbacks. A free upgrade enables the button even
// when the costs are not held.
void ItemRendererUpgradeWeen::updateButton() {
    if (!_buttonUpgrade || !_upgradeitem) return;
    _buttonUpgrade->setEnabled(_upgradeitem->fHasCosts() || fFreeUpgrade());
}

void ItemRendererUpgradeWeen::upgrade() {
    UpgradeItemMonster* upgradeitem = _upgradeitem;
    if (!upgradeitem) return;
    Ksound::Refine_Click.play();
    // Taken before the purchase, because reading _self afterwards would touch a row that may be
    // gone.
    const auto weak = std::weak_ptr<ItemRendererUpgradeWeen*>(_self);
    const CommandResult<UpgradePurchase> result = UpgradeCommands::buy(*upgradeitem, _specialdata);
    // A refused purchase shows its reason and leaves the row as it is; the callback is not told.
    if (!result.fDone) {
        PlayerNotices::get().message(result.refusal);
        return;
    }
    // Buying may have taken the player to another screen, and this row away with the menu.
    if (!weak.lock()) return;
    // Comes last: the callback may rebuild the list and with it this row, so no member is used
    // after it.
    if (_callbackUpgrade) _callbackUpgrade();
}

void ItemRendererUpgradeWeen::disposeExtra() {
    for (const auto& cost : _rgspriteCost) cost->dispose();
    _rgspriteCost.clear();
    // Ends the weak holds given to the cost sprites and to a purchase in progress, which from then
    // on treat the row as gone.
    _self.reset();
    ItemRendererVH::disposeExtra();
}
