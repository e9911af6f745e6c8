/*
 * Draws one level of a buildable as a selectable tile with its count, picture, marks and badge.
 * commitData takes over the item, build lays out what is known at once, and the picture follows
 * through onPicture, which then adds the marks centred on it. A drawing number shared with the
 * picture callbacks tells a late picture from a current one. The tile joins the item's toggle
 * group, and its selection goes out as EVENT_SELECT on that group.
 */
#include "view/menu/ItemRendererBuildLevel.h"

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/ship/BuildPhaseShip.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "view/helpers/CalloutH.h"
#include "helpers/DebugMode.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "view/bottombar/SpriteNotify.h"
#include "view/effects/BurningEffect.h"
#include "view/menu/BuildablePictures.h"
#include "view/menu/SpriteShipMenuSmall.h"

namespace {

double s() { return AssetScale::scale(); }

constexpr double percentPicture = 0.8;
constexpr double flameMark = 12;
// Space under each tile, as a share of the tile, between it and the next row's count.
constexpr double gapRow = 0.08;

std::shared_ptr<plat::Image> menuImage(const std::string& name, double scale = 1) {
    auto image = std::make_shared<plat::Image>(DisplayH::menuTexture(name));
    image->setScale(scale);
    return image;
}

// Goes by the building's kind; null gives false, so a level with nothing placed can be passed as
// it is.
bool fShip(const Building* building) {
    return building && dynamic_cast<const Kship*>(&building->getKbuildable()) != nullptr;
}

}  // namespace

ItemRendererBuildLevel::ItemRendererBuildLevel() = default;

ItemRendererBuildLevel::~ItemRendererBuildLevel() = default;

void ItemRendererBuildLevel::initialize() {
    _content = std::make_shared<plat::Sprite>();
    _tile = std::make_shared<plat::CheckBox>(menuImage("Bg_Building_Small_Gray", scaleTile),
                                             menuImage("Bg_Building_Small", scaleTile));
    _tile->setName("tile");
    _labelCount = DisplayH::makeTextFieldSmall("x0", 60 / s(), Kfont::KoriganBold, 0xFFFFFF);
    _labelCount->setName("count");
    // The tile goes in first, at index 0, so that onPicture can insert the picture at index 1:
    // above the tile and below the count.
    _content->addChild(_tile);
    _content->addChild(_labelCount);
    addChild(_content);
}

double ItemRendererBuildLevel::tileSize() {
    // Taken from the texture and not from _tile, so the size is the same whatever state the tile
    // is in.
    return DisplayH::menuTexture("Bg_Building_Small_Gray")->height() * scaleTile;
}

void ItemRendererBuildLevel::commitData() {
    // The same item object is not drawn twice; a change inside it shows only once a different item
    // is set.
    if (data() == _dataPrev) return;
    _dataPrev = data();
    const auto* item = dynamic_cast<const ItemBuildLevel*>(_dataPrev.get());
    // The listener goes first, so taking the tile out of its old group and deselecting it cannot
    // be reported as a choice.
    _listenGroup.reset();
    if (_toggleGroup) _toggleGroup->removeItem(*_tile);
    _tile->setSelected(false);
    if (!item) return;
    _kbuildable = item->kbuildable;
    _level = item->level;
    _iFirst = item->iFirst;
    _building = item->building;
    _toggleGroup = item->toggleGroup;
    _buildphase = _kbuildable->getBuildPhaseAt(_level);
    build();
    if (item->functionBuildSprite) {
        // build has already raised the number, so this request gets the next one. A picture asked
        // for as number 6 is dropped once another drawing has made it 7.
        const int drawing = ++*_drawing;
        std::weak_ptr<int> alive = _drawing;
        item->functionBuildSprite([this, alive, drawing](std::shared_ptr<plat::DisplayObject> picture) {
            auto held = alive.lock();
            // The lock is tested before anything reads this: the number lives as long as the
            // renderer holds it, so a failed lock means this must not be touched.
            if (!held || *held != drawing || isDisposed()) return;
            onPicture(std::move(picture));
        });
    }
}

void ItemRendererBuildLevel::build() {
    // Outdates a picture still on its way for the previous drawing, even when the new item asks
    // for none.
    ++*_drawing;
    // Loops over a copy, since removing a child changes the list. The tile and the count come from
    // initialize and are reused.
    for (const auto& child : std::vector(_content->children()))
        if (child != _tile && child != _labelCount) child->removeFromParent(true);
    _picture.reset();
    _badge.reset();
    _check.reset();
    _markBlueprint.reset();
    _markLock.reset();
    _slotShip.reset();
    _tile->setPosition(0, 0);
    // An earlier item's lock may have closed the tile to touches.
    _tile->setTouchable(true);

    if (_toggleGroup) {
        // Subscribed before the selections below, so that a tile selected while drawing also
        // reports its choice.
        _listenGroup = plat::ScopedListener(*_toggleGroup, plat::events::kChange, [this](plat::Event&) { onGroupChange(); });
        _toggleGroup->addItem(_tile);
    }
    const bool fShipBuilding = fShip(_building);
    // Among several ships of a kind only the player's first selects its tile. fSelected set to
    // false suppresses that for one drawing, as it is set back to true right after.
    if (fShipBuilding && fSelected && _toggleGroup) {
        const auto ships = Player::inst().findShips(_building->getKbuildable());
        if (!ships.empty() && ships.front() == _building) _toggleGroup->setSelectedItem(*_tile);
    }
    fSelected = true;
    const double size = tileSize();
    if (auto* ship = dynamic_cast<Ship*>(_building)) {
        // The ship's own live information lies over its tile.
        _slotShip = std::make_shared<SpriteShipMenuSmall>(ship, _toggleGroup, &ship->kship(), true, size, size);
        _content->addChild(_slotShip);
    }
    if (_toggleGroup && !fShipBuilding && _iFirst == _level) _toggleGroup->setSelectedItem(*_tile);
    // An unfinished building selects its tile even when iFirst names another level; ships are
    // included here.
    if (_toggleGroup && _building && !_building->fPhaseFinished()) _toggleGroup->setSelectedItem(*_tile);

    if (_kbuildable->fStackable()) {
        std::string st = "x" + std::to_string(Player::inst().cKbuildableComplete(*_kbuildable, _level));
        // Three complete of at most 5 read "x3 / 5", as long as 5 is below maxCanBuildShown; from
        // that bound on just "x3".
        if (_kbuildable->maxCanBuild < maxCanBuildShown) st += " / " + std::to_string(_kbuildable->maxCanBuild);
        _labelCount->setText(st);
        // Scaled before it is centred, because the position uses the final width.
        DisplayH::scaleToSize(*_labelCount, size);
        _labelCount->setPosition((size - _labelCount->width()) / 2, 0);
        _labelCount->setVisible(true);
        // The count stands wholly above its own tile; the row's gap below keeps it clear of the
        // tile before.
        _tile->setY(_labelCount->height());
    } else {
        _labelCount->setVisible(false);
    }
    // Only a kind that can be built once gets the check, and only when it is finished. Ships are
    // ruled out both by the placed building and by the kind.
    if (_kbuildable->maxCanBuild == 1 && _building && _building->fPhaseFinished() && !fShipBuilding &&
        !dynamic_cast<const Kship*>(_kbuildable)) {
        _check = menuImage("Menu_Resources_Check", scaleTile);
        _check->setTouchable(false);
        _check->setName("check");
        _check->setPosition(_tile->x() + size - _check->width(), _tile->y());
        _content->addChild(_check);
    }
    _content->setVisible(true);
    // The count may have moved the tile down, which changes the row's height.
    invalidate(kSize);
}

// Replaces a picture already shown. The new one must not be null, and _tile must already have its
// final position, since the picture is centred on it.
void ItemRendererBuildLevel::onPicture(std::shared_ptr<plat::DisplayObject> picture) {
    if (_picture) _picture->removeFromParent(true);
    _picture = std::move(picture);
    _picture->setTouchable(false);
    _picture->setName("picture");
    _content->addChildAt(_picture, 1);
    const double size = tileSize();
    BuildablePictures::fitCentred(*_picture, percentPicture * size, percentPicture * size, _tile->x() + size / 2,
                                  _tile->y() + size / 2);
    if (_building && _building->fPhaseFinished() && !_building->fAttrbCollected() && !fShip(_building)) {
        _badge = SpriteNotify::buildSpriteGeneric();
        _badge->setTouchable(false);
        _badge->setName("badge");
        // Measured in _content, where the badge is placed too. The badge hangs over the picture's
        // top left corner by 0.3 of its size: 20 wide, it starts 6 to the left.
        const plat::Rect bounds = _picture->getBounds(_content.get());
        _badge->setPosition(bounds.x - 0.3 * _badge->width(), bounds.y - 0.3 * _badge->height());
        _content->addChild(_badge);
    }
    // Last, because addMark centres each mark on the picture's bounds.
    addLocks();
}

std::shared_ptr<plat::Image> ItemRendererBuildLevel::addMark(const std::string& name, bool fShowFresh, bool& fSeen) {
    auto mark = menuImage(name);
    mark->setName(name);
    _content->addChild(mark);
    const plat::Rect bounds = _picture->getBounds(_content.get());
    // The box is the mark's own size, so this only centres it.
    BuildablePictures::fitCentred(*mark, mark->width(), mark->height(), bounds.x + bounds.width / 2,
                                  bounds.y + bounds.height / 2);
    if (fShowFresh && !DebugMode::fDisableBuildingLock()) {
        // fSeen refers to the build phase's own flag, so this outlasts the tile. With the building
        // locks disabled for debugging the flag stays as it was.
        fSeen = true;
        Ksound::Fireup_Bonus.play();
        const plat::Rect local = mark->localBounds();
        if (MainUITester::engine)
            MainUITester::engine->juggler().add(BurningEffect::create(mark, local.x + local.width / 2,
                                                                      local.y + local.height / 2, flameMark));
    }
    return mark;
}

void ItemRendererBuildLevel::addLocks() {
    // Ships and levels without a build phase leave here with the tile still open to touches.
    if (!_buildphase || dynamic_cast<BuildPhaseShip*>(_buildphase) || fShip(_building)) return;
    const bool fDebug = DebugMode::fDisableBuildingLock();
    // Closed first and opened again at the end unless the level is locked, so a level just
    // unlocked can be chosen while its mark still shows.
    _tile->setTouchable(false);
    if (fDebug || _buildphase->fBlueprintLocked() || _buildphase->fShowBlueprintUnlocked()) {
        _markBlueprint = addMark("blueprint", _buildphase->fShowBlueprintUnlocked(), _buildphase->fBlueprintUnlockedSeen);
        _markBlueprint->setTouchable(false);
    }
    if (fDebug || _buildphase->fLockedBuilding() || _buildphase->fShowBuildingUnlocked()) {
        _markLock = addMark("lock", _buildphase->fShowBuildingUnlocked(), _buildphase->fBuildingUnlockedSeen);
        auto text = DisplayH::makeTextFieldWrap(_buildphase->stLocked(), 54 / s(), 0.6 * StageHelper::stageWidth(),
                                                Kfont::KoriganBold);
        CalloutH::showDob(text, _markLock, false, true, "right", static_cast<int>(text->height() + 20 / s()));
    }
    if (fDebug || !_buildphase->fLocked()) _tile->setTouchable(true);
}

void ItemRendererBuildLevel::onGroupChange() {
    // Each tile of the group hears the change, but only the selected one passes it on.
    if (!_toggleGroup || _toggleGroup->selectedItem() != _tile) return;
    _toggleGroup->dispatchEventWith(EVENT_SELECT, false, LevelChoice{_building, _level});
}

bool ItemRendererBuildLevel::autoSizeIfNeeded() {
    const plat::Rect bounds = _content->getBounds(this);
    // Measured from the content, so the count above the tile is included: a bottom edge at 130 and
    // a tile of 100 give 130 + 8 = 138.
    return setSizeInternal(tileSize(), bounds.y + bounds.height + gapRow * tileSize());
}

void ItemRendererBuildLevel::disposeExtra() {
    // Outdates pending pictures, then stops listening before the tile leaves the group, so the
    // removal is not reported as a choice.
    ++*_drawing;
    _listenGroup.reset();
    if (_toggleGroup) _toggleGroup->removeItem(*_tile);
    _toggleGroup.reset();
}
