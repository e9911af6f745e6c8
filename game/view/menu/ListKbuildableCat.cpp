/*
 * Shows the kinds of one category at the chosen new-game-plus level, with a selector placed beside
 * the list as its sibling. Changing the category or the level recomputes _rgkbuildable, and
 * initData then writes the rows over the old ones. iNGP is the level used for sorting, while
 * _iNGPDisplay is the number on the flipper. Since the selector is not a child of the list, this
 * code must place it, move the list to make room, and take it away when the list leaves the stage.
 */
#include "view/menu/ListKbuildableCat.h"

#include <algorithm>
#include <string>

#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/building/Kbuildcat.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "view/helpers/NineSlice.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/dialog/Dlg.h"
#include "view/effects/SpriteNumberFlipper.h"
#include "view/menu/BuildablePictures.h"
#include "view/menu/ItemRendererKbuildable.h"

namespace {
double s() { return AssetScale::scale(); }
// In seconds, the wait before the selector is measured and placed.
constexpr double kSecondsSelectorPlaced = 0.01;

}  // namespace

// The lab is taken out, the rest is partitioned, and the lab goes back at its old index. With a
// and c outside new game plus and b in it, [a, Lab, b, c] becomes [a, b, c], then [b, a, c], then
// [b, Lab, a, c].
std::vector<Kbuildable*> ListKbuildableCat::rgkbuildableSorted(const Kbuildcat& kbuildcat, int iNGPShown) {
    std::vector<Kbuildable*> list = Kbuildable::rgkbuildableInCat(kbuildcat, iNGPShown);
    // The Research Lab takes no part in new game plus yet heads its page at every level.
    const auto itLab = std::find(list.begin(), list.end(), static_cast<Kbuildable*>(Kbuilding::Blueprint));
    const bool fLab = itLab != list.end();
    // Kept as an index because erasing makes the iterator invalid. It still fits afterwards, since
    // the list is just one shorter and partitioning does not change its length.
    const auto indexLab = itLab - list.begin();
    if (fLab) list.erase(itLab);
    std::stable_partition(list.begin(), list.end(), [](const Kbuildable* k) { return k->fNGPEnabled(); });
    if (fLab) list.insert(list.begin() + indexLab, Kbuilding::Blueprint);
    return list;
}

ListKbuildableCat::ListKbuildableCat(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                     const Kbuildcat& kbuildcat, double height, double width,
                                     FunctionSelect functionSelect)
    : ListVH(assetman, context, width, height),
      _kbuildcat(&kbuildcat),
      _rgkbuildable(rgkbuildableSorted(kbuildcat, iNGP)),
      _functionSelect(std::move(functionSelect)),
      _heightFull(height),
      _self(std::make_shared<ListKbuildableCat*>(this)),
      _context(context) {
    // Set here just when no list has set it yet; coming on the stage overwrites it each time.
    if (!tutstep) tutstep = Tutorial::getTutStep();
    setItemRendererFactory([this] {
        return std::make_shared<ItemRendererKbuildable>(
            _assetman, [this](ItemRendererKbuildable& row) { scrollTo(row); });
    });
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() != this) return;
        tutstep = Tutorial::getTutStep();
        // The menu sets the list's place when it puts it back in its slot.
        _dyShift = 0;
    });
    addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
        if (event.target() == this) freePictures();
    });
    _listenNGP = Dispatcher::listen(hub::ngp, [this](const EventData&) { onNewGamePlus(); });
    // A building finished while the list is shown unlocks the kinds that waited on it.
    _listenBuildComplete = Dispatcher::listen(hub::buildComplete, [this](const EventData&) {
        // Off the stage the event is ignored, and the rows stay as they were.
        if (isOnStage()) updateKbuildcat(*_kbuildcat);
    });
    initData();
}

// From here on, delayed calls and sale answers that hold _self weakly find nothing and do nothing.
ListKbuildableCat::~ListKbuildableCat() { _self.reset(); }

void ListKbuildableCat::updateKbuildcat(const Kbuildcat& kbuildcat) {
    _kbuildcat = &kbuildcat;
    _rgkbuildable = rgkbuildableSorted(kbuildcat, iNGP);
    // Touch stays off while the rows are exchanged; initData turns it on again at its end.
    setTouchable(false);
    update(false);
}

void ListKbuildableCat::initData() {
    // Must come before the loop below: building the selector also resets iNGP and recomputes
    // _rgkbuildable.
    if (!_spriteSelector) buildSpriteNGPSelector();
    // The selector's height is known once it is laid out.
    if (plat::Juggler* juggler = AssetHost::juggler())
        juggler->delayCall(kSecondsSelectorPlaced, [weak = std::weak_ptr<ListKbuildableCat*>(_self)] {
            if (auto self = weak.lock()) (*self)->placeSelector();
        });
    else
        placeSelector();

    for (std::size_t i = 0; i < _rgkbuildable.size(); ++i) {
        Kbuildable* kbuildable = _rgkbuildable[i];
        auto item = std::make_shared<ItemKbuildable>();
        Building* building = Player::inst().findBuilding(*kbuildable, 0);
        // When the player has such a building, the row carries that building's own kind, which
        // scrollTo later compares; the text still comes from the listed kind.
        item->kbuildable = building ? &building->getKbuildable() : kbuildable;
        item->functionSelect = _functionSelect;
        item->text = kbuildable->nameDisplay();
        const Kbuildable* shown = item->kbuildable;
        item->functionDobIcon = [shown, building](ItemVH::Deliver deliver) {
            if (building) BuildablePictures::getBuilding(*building, std::move(deliver));
            else BuildablePictures::getSilhouette(*shown, 0, AssetScale::Small, std::move(deliver));
        };
        // Rows are overwritten in place and the surplus is cut from the end: going from 8 kinds to
        // 5 sets rows 0 to 4, then removes 7, 6 and 5.
        if (i < _listcollection->length()) _listcollection->setAt(std::move(item), i);
        else _listcollection->add(std::move(item));
    }
    while (_listcollection->length() > _rgkbuildable.size()) _listcollection->removeAt(_listcollection->length() - 1);
    setTouchable(true);
}

void ListKbuildableCat::placeSelector() {
    // Takes off the shift of the last call, so repeated calls start from the same place and do not
    // push the list further down each time.
    const double yBase = y() - _dyShift;
    const bool fShow = NewGamePlus::iNewGamePlusDisplay() > 0 && _kbuildcat != &Kbuildcat::Refining && parent();
    if (!fShow) {
        _spriteSelector->removeFromParent();
        _dyShift = 0;
        setY(yBase);
        setSize(viewWidth(), _heightFull);
        return;
    }
    // Beside the list, not in it: the list clips what it holds to its own view. The list moves
    // down to make room and the selector's bottom lies 30 units into it, so the selector stays
    // in the list's place and off the tabs above.
    const double dySelector = _spriteSelector->height();
    // At scale 1, with yBase 300 and a selector 220 high, the shift is 180. The selector goes to
    // 300 + 180 - 220 + 30 = 290 and ends at 510, and the list starts at 480, so they overlap by
    // 30.
    _dyShift = dySelector - 40 / s();
    _spriteSelector->setPosition(x(), yBase + _dyShift - dySelector + 30 / s());
    // One index above the list, so the selector is drawn over the part where they overlap.
    if (_spriteSelector->parent() != parent()) parent()->addChildAt(_spriteSelector, parent()->getChildIndex(this) + 1);
    setY(yBase + _dyShift);
    // The height shrinks by what the list moved down, so its bottom edge stays where it was.
    setSize(viewWidth(), _heightFull - _dyShift);
}

// Makes the selector anew and starts it at the current new-game-plus level, dropping any other
// level chosen in iNGP. It does not put the selector on the stage; placeSelector does.
void ListKbuildableCat::buildSpriteNGPSelector() {
    _iNGPDisplay = NewGamePlus::iNewGamePlusDisplay();
    iNGP = NewGamePlus::iNewGamePlus;
    _rgkbuildable = rgkbuildableSorted(*_kbuildcat, iNGP);

    _spriteSelector = std::make_shared<plat::Sprite>();
    _spriteSelector->setName("ngpSelector");
    _spriteCentre = std::make_shared<plat::Sprite>();
    auto label = DisplayH::makeTextFieldSmall("New Game+ Level:", 80 / s(), Kfont::KoriganBold);
    label->setName("ngpLabel");
    _spriteCentre->addChild(label);
    // One digit more than the number has now: 9 gives 2 and 12 gives 3.
    const int cDigits = static_cast<int>(std::to_string(_iNGPDisplay).size()) + 1;
    // Levels already sold lie below this minimum, so the flipper starts above them.
    const int iMin = Player::inst().iNGPSold() + NewGamePlus::iNewNewGamePlus;
    _flipper = std::make_shared<SpriteNumberFlipper>(1, _iNGPDisplay, 0, false, cDigits, false, iMin);
    _flipper->setScale(0.5);
    _flipper->setValue(_iNGPDisplay);
    _flipper->setPosition(label->width() + 20 / s(), (label->height() - _flipper->height()) / 2);
    // Added after setValue, so giving the flipper its first value does not run onFlipperChange on
    // a half-built selector.
    _flipper->addEventListener(plat::events::kChange, [this](plat::Event&) { onFlipperChange(); });
    _spriteCentre->addChild(_flipper);
    _buttonSell = DisplayH::makeButton("Sell");
    _buttonSell->setName("ngpSell");
    _buttonSell->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onSell(); });
    _buttonSell->setPosition((_spriteCentre->width() - _buttonSell->width()) / 2, _spriteCentre->height() + 20 / s());
    const double dxMax = 0.8 * StageHelper::stageWidth();
    // A centre 1000 wide on a stage 1000 wide is scaled by 0.8; a narrower one that fits is left
    // alone.
    if (_spriteCentre->width() > dxMax) _spriteCentre->setScale(dxMax / _spriteCentre->width());
    layoutSelector();
}

void ListKbuildableCat::layoutSelector() {
    // Selling is offered from three levels below the current one: with 10 on display, 7 can be
    // sold and 8 cannot.
    const bool fSell = _iNGPDisplay <= NewGamePlus::iNewGamePlusDisplay() - 3;
    if (fSell) _spriteCentre->addChild(_buttonSell);
    else _buttonSell->removeFromParent();
    const double dyBg = (fSell ? 380 : 220) / s();
    // The background is made again each time because its height depends on whether the Sell button
    // shows.
    if (_bgSelector) _bgSelector->removeFromParent(true);
    const plat::Rect grid{100 / s(), 100 / s(), 200 / s(), 200 / s()};
    if (auto texture = Dlg::textureBg()) {
        _bgSelector = makeNineSlice(texture, grid, viewWidth(), dyBg);
        _spriteSelector->addChildAt(_bgSelector, 0);
    }
    // Positioned after the button came or went, since that changes the centre's height, and added
    // last so that it lies above the background.
    _spriteCentre->removeFromParent();
    _spriteCentre->setPosition((viewWidth() - _spriteCentre->width()) / 2, (dyBg - _spriteCentre->height()) / 2);
    _spriteSelector->addChild(_spriteCentre);
}

void ListKbuildableCat::onFlipperChange() {
    const int value = static_cast<int>(_flipper->getValue());
    // An unchanged value ends here, so a second call for the same level, as onSell may cause, does
    // not rebuild the rows.
    if (value == _iNGPDisplay) return;
    _iNGPDisplay = value;
    iNGP = value - NewGamePlus::iNewNewGamePlus;
    _rgkbuildable = rgkbuildableSorted(*_kbuildcat, iNGP);
    layoutSelector();
    // Refreshes the rows and also places the selector again, whose height may have changed with
    // the Sell button.
    initData();
}

void ListKbuildableCat::onSell() {
    if (auto context = _context.lock(); context && context->hud) context->hud->closeMenus();
    NewGamePlus::sell(_iNGPDisplay - NewGamePlus::iNewNewGamePlus,
                      [weak = std::weak_ptr<ListKbuildableCat*>(_self)](bool fSuccess) {
                          auto self = weak.lock();
                          if (!self || !fSuccess) return;
                          ListKbuildableCat& list = **self;
                          // After selling level 4 the minimum and the value both become 5, so the
                          // sold level can no longer be picked.
                          const int next = list._iNGPDisplay + 1;
                          list._flipper->setValueMin(next);
                          list._flipper->setValue(next);
                          // Called directly so the rows follow even if setting the value sends no
                          // change event.
                          list.onFlipperChange();
                      });
}

void ListKbuildableCat::onNewGamePlus() {
    // Taken off before a new one is built, because building replaces the pointer and the old
    // selector would be left on the parent.
    _spriteSelector->removeFromParent();
    _iNGPDisplay = NewGamePlus::iNewGamePlusDisplay();
    iNGP = _iNGPDisplay;
    if (_iNGPDisplay > 0) buildSpriteNGPSelector();
}

void ListKbuildableCat::scrollTo(const ItemRendererKbuildable& row) {
    for (std::size_t i = 0; i < _listcollection->length(); ++i) {
        const auto* item = dynamic_cast<const ItemKbuildable*>(_listcollection->at(i).get());
        // Compares the kind held by the item, not the row's position. If no item matches, the list
        // does not move.
        if (item && item->kbuildable == row.kbuildable()) return scrollToDisplayIndex(i, 1);
    }
}

// Runs when the list leaves the stage. The selector hangs on the parent beside the list and would
// otherwise stay behind.
void ListKbuildableCat::freePictures() {
    _spriteSelector->removeFromParent();
    // Index 0 at the small size is what the silhouettes in initData ask for, so those textures are
    // released for the kinds now listed.
    for (const Kbuildable* kbuildable : _rgkbuildable) BuildablePictures::assetblock(*kbuildable).disposeTexture(0, AssetScale::Small);
}
