#include "view/menu/SpriteBuildingData.h"

#include <algorithm>

#include "data/building/BuildPhaseBank.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/ship/Kship.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "view/menu/ItemRendererBuildLevel.h"
#include "view/menu/ListBuildingLevel.h"
#include "view/menu/ListShip.h"
#include "view/building_ui/SpriteBankData.h"
#include "view/menu/SpriteBuildingDescription.h"

namespace {
constexpr double percentListHeight = 0.47;
constexpr double percentListWidth = 0.35;
constexpr double percentBackOverlap = 0.92;
constexpr double percentListLeft = 0.01;

// A finished bank's description shows its deposit, without the time lines, under the word that
// it is completed; an empty bank's line stands a little higher, as it is one line only.
void showBankData(SpriteBuildingDescription& description) {
    if (auto old = description.getChildByName("bankData")) old->removeFromParent(true);
    Building* building = description.building();
    auto* bank = building && building->fPhaseFinished() ? dynamic_cast<BuildPhaseBank*>(building->getBuildPhaseCurrent())
                                                        : nullptr;
    if (!bank) return;
    const double width = description.width(), height = description.height();
    auto data = std::make_shared<SpriteBankData>(0.6 * width, 0.25 * height, bank->getBankData(), false);
    data->setName("bankData");
    data->setPosition(0.2 * width, (data->fEmpty() ? 0.72 : 0.7) * height);
    description.addChild(data);
}
}  // namespace

SpriteBuildingData::SpriteBuildingData(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                       const Kbuildable* kbuildable, double width, std::function<void()> functionBack,
                                       std::function<void()> functionClose, int level)
    : _assetman(assetman),
      _context(context),
      _kbuildable(kbuildable),
      _width(width),
      _level(level),
      _functionBack(std::move(functionBack)),
      _functionClose(std::move(functionClose)) {
    _buttonBack = DisplayH::makeButtonBack();
    _buttonBack->setName("back");
    _buttonBack->setX(0.02 * _buttonBack->width());
    _buttonBack->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        if (_functionBack) _functionBack();
    });
    addChild(_buttonBack);
    showList(level);
}

SpriteBuildingData::~SpriteBuildingData() = default;

// The kinds are the registry's own objects; the page only reads them, but its Build makes a
// building of the kind.
Kbuildable& SpriteBuildingData::kind() const { return const_cast<Kbuildable&>(*_kbuildable); }

void SpriteBuildingData::showList(int level) {
    const double height = percentListHeight * StageHelper::stageHeight();
    const double width = percentListWidth * StageHelper::stageWidth();
    auto chooseLevel = [this](int levelChosen) { showDescription(levelChosen); };
    auto chooseBuilding = [this](Building& building) { showDescription(building.level(), &building); };
    std::shared_ptr<plat::DisplayObject> list;
    if (dynamic_cast<const Kship*>(_kbuildable)) {
        if (_listShip)
            _listShip->updateShip(kind(), level);
        else
            _listShip = std::make_shared<ListShip>(_assetman, _context.lock(), kind(), height, width, chooseLevel,
                                                   chooseBuilding, level);
        list = _listShip;
    } else {
        if (_listLevel)
            _listLevel->updateKbuildable(kind(), level);
        else
            _listLevel = std::make_shared<ListBuildingLevel>(_assetman, _context.lock(), kind(), height, width,
                                                             chooseLevel, chooseBuilding, level);
        list = _listLevel;
    }
    list->setPosition(percentListLeft * width, 0.9 * _buttonBack->height());
    list->setVisible(true);
    addChild(list);
    // The list chose its row, and so showed the description, before it was put on the page: the
    // description goes back in front, over the list's empty right part and its scroll bar.
    if (_description && _description->visible()) addChild(_description);
}

void SpriteBuildingData::showDescription(int level, Building* building) {
    if (!_description) {
        const double height = 0.9 * _buttonBack->height() + percentListHeight * StageHelper::stageHeight();
        // Right of the Back button, and never over the list's tiles when they are the wider.
        const double x = std::max(percentBackOverlap * _buttonBack->width(),
                                  percentListLeft * percentListWidth * StageHelper::stageWidth() +
                                      ItemRendererBuildLevel::tileSize());
        _description = std::make_shared<SpriteBuildingDescription>(_assetman, _context.lock(), kind(), level, _width - x, height,
                                                                   _functionClose, building);
        _description->setX(x);
    } else {
        _description->update(kind(), level, building);
    }
    showBankData(*_description);
    _description->setVisible(true);
    addChild(_description);
}

void SpriteBuildingData::update(const Kbuildable* kbuildable, int level) {
    if (_description) _description->setVisible(false);
    if (_listLevel) _listLevel->setVisible(false);
    if (_listShip) _listShip->setVisible(false);
    _kbuildable = kbuildable;
    _level = level;
    showList(level);
}
