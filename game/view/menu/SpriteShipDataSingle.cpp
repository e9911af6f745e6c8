/*
 * Shows one ship page: a Back button, a list narrowed to one ship, and a description made on first
 * need. The list's two callbacks, one giving a bare level and the other a building, both lead to
 * showDescription, which fills the description and makes it visible. update turns the page to
 * another ship and leaves it to the list's next report to bring the description back.
 */
#include "view/menu/SpriteShipDataSingle.h"

#include <algorithm>

#include "data/building/Building.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "view/menu/ItemRendererBuildLevel.h"
#include "view/menu/ListShip.h"
#include "view/menu/SpriteBuildingDescription.h"

namespace {
// The first two are shares of the stage, the third a share of the Back button's width.
constexpr double percentListHeight = 0.47;
constexpr double percentListWidth = 0.35;
constexpr double percentBackOverlap = 0.92;
}  // namespace

SpriteShipDataSingle::SpriteShipDataSingle(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kship& kship,
                                           Ship* ship, double width, std::function<void()> functionOnBack,
                                           std::function<void()> functionOnClose)
    : _assetman(assetman),
      _context(context),
      _kship(&kship),
      _ship(ship),
      _width(width),
      _functionOnBack(std::move(functionOnBack)),
      _functionOnClose(std::move(functionOnClose)) {
    _buttonBack = DisplayH::makeButtonBack();
    _buttonBack->setName("back");
    _buttonBack->setX(0.02 * _buttonBack->width());
    _buttonBack->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        if (_functionOnBack) _functionOnBack();
    });
    addChild(_buttonBack);
    // Made after the Back button, because showDescription measures that button when the list
    // reports a choice.
    _listShip = std::make_shared<ListShip>(
        _assetman, context, kship, percentListHeight * StageHelper::stageHeight(),
        percentListWidth * StageHelper::stageWidth(), [this](int level) { showDescription(level, nullptr); },
        [this](Building& building) { showDescription(building.level(), &building); }, ListShip::ShowOne{ship});
    _listShip->setPosition(0.01 * _listShip->viewWidth(), 0.9 * _buttonBack->height());
    // Index 0 puts the list behind the Back button, whose lowest tenth overlaps it.
    addChildAt(_listShip, 0);
}

SpriteShipDataSingle::~SpriteShipDataSingle() = default;

void SpriteShipDataSingle::showDescription(int level, Building* building) {
    // Position and size are settled once, at the first choice. With a Back button 200 wide and a
    // tile of 150, x is 184, and a page 1000 wide leaves 816 for the description. Its height
    // matches the list's lower edge.
    if (!_description) {
        const double height = 0.9 * _buttonBack->height() + percentListHeight * StageHelper::stageHeight();
        const double x = std::max(percentBackOverlap * _buttonBack->width(), ItemRendererBuildLevel::tileSize());
        _description = std::make_shared<SpriteBuildingDescription>(_assetman, _context.lock(), *_kship, level, _width - x, height,
                                                                   _functionOnClose, building);
        _description->setX(x);
        addChild(_description);
    } else {
        _description->update(*_kship, level, building);
    }
    _description->setVisible(true);
}

void SpriteShipDataSingle::update(Kship& kship, Ship* ship) {
    // Hidden before the list is updated: done afterwards, it would cover a description that the
    // list had just reported.
    if (_description) _description->setVisible(false);
    // The fields change before the list does, since showDescription reads the kind from here and
    // not from the callback.
    _kship = &kship;
    _ship = ship;
    _listShip->updateShip(kship, ListShip::ShowOne{ship});
}
