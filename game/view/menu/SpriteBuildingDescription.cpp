/*
 * Lays out the panel for one level of a buildable kind and runs its build, use and upgrade taps.
 * resolve first turns the kind, level and optional building into the members that the rest reads;
 * build then places picture, name, buttons, costs or a text, and benefits. update reuses the panel
 * for another target by clear, resolve and build, in that order, keeping the background, the name
 * label and the buttons. Taps end in onBuildTriggered or onUpgradeTriggered, which issue the
 * commands and switch the screen. The picture comes through a callback, and the shared counter
 * _drawing tells whether it is still wanted.
 */
#include "view/menu/SpriteBuildingDescription.h"

#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetBlock.h"
#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/commands/BuildCommands.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneStamina.h"
#include "view/helpers/CalloutH.h"
#include "helpers/DebugMode.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Juggler.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteAttrCRes.h"
#include "view/SpriteFillbar.h"
#include "view/TextFieldVH.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"
#include "view/effects/BurningEffect.h"
#include "view/menu/BuildablePictures.h"

namespace {

double s() { return AssetScale::scale(); }

// The x and y values here are shares of the panel's width and height. This one is 0.515, a little
// right of the middle: x = 515 on a panel 1000 wide.
constexpr double xCentre = 1.03 / 2;
constexpr double yButton = 0.94;
constexpr double yPicture = 0.16;
constexpr double yLower = 0.65;
constexpr double dyRow = 0.08;
// The number of cost rows in a column before the next column starts.
constexpr int cRowColumn = 5;
constexpr double percentCostMax = 0.3;
constexpr double percentBenefitsMax = 0.2;
constexpr double yBenefits = 0.49;
constexpr double scaleShipButtons = 0.66;
constexpr double flameMark = 8;
constexpr plat::Color colorName = 0xFEA70A;
constexpr plat::Color colorStones = 0xFFD700;

bool fShipKind(const Kbuildable& kbuildable) { return dynamic_cast<const Kship*>(&kbuildable) != nullptr; }

// A level kept busy by its own state, as a running research.
bool fResearchInProgress(const Building* building) {
    return building && building->getBuildPhaseCurrent() && building->getBuildPhaseCurrent()->fBusy();
}

std::shared_ptr<plat::Button> menuButton(const std::string& name, const std::string& stname) {
    auto button = plat::Button::fromTextures(DisplayH::menuTexture(name));
    button->setName(stname);
    return button;
}

// Shifts the object by the distance from its bounds' middle to the wanted point, so it need not
// have its origin at the top left. An object at x 10 with bounds from 0 to 40 has its middle at
// 20; centred on 100 it moves to 10 + 100 - 20 = 90. Add the object to its parent first, as the
// bounds are measured there.
void centreAt(plat::DisplayObject& dob, double x, double y) {
    const plat::Rect bounds = dob.getBounds(dob.parent());
    dob.setPosition(dob.x() + x - (bounds.x + bounds.width / 2), dob.y() + y - (bounds.y + bounds.height / 2));
}

// A button's middle at that share of the panel's height, as far up as keeps it whole on the
// panel: on a short panel the bar below would cut it.
double yButtonOn(const plat::DisplayObject& button, double height, double share) {
    const double dyMargin = 0.02 * height;
    // With a button 100 high and a share of 0.94, a panel 500 high gives the smaller of 470 and
    // 500 - 10 - 50 = 440, so the margin decides. On a panel 2000 high it is the smaller of 1880
    // and 1910, so the share decides.
    return std::min(share * height, height - dyMargin - button.getBounds(button.parent()).height / 2);
}

}  // namespace

SpriteBuildingDescription::SpriteBuildingDescription(AssetStore& /*assetman*/, const std::shared_ptr<ScreenContext>& context,
                                                     Kbuildable& kbuildable, int level, double width, double height,
                                                     std::function<void()> functionClose, Building* building,
                                                     bool fForceUpgrade)
    : _context(context),
      _kbuildable(&kbuildable),
      _level(level),
      _width(width),
      _height(height),
      _functionClose(std::move(functionClose)),
      _fForceUpgrade(fForceUpgrade) {
    // Has to run before build, which lays the panel out from the members set here.
    resolve(kbuildable, level, building);
    _background = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_Building"));
    _background->setWidth(width);
    _background->setHeight(height);
    addChild(_background);
    _labelName = DisplayH::makeTextFieldScale("", 0.052 * height, static_cast<int>(0.6 * width),
                                              static_cast<int>(100 / s()), Kfont::KoriganBold, colorName);
    _labelName->setName("name");
    addChild(_labelName);
    build();
}

SpriteBuildingDescription::~SpriteBuildingDescription() = default;

// Decides whether the panel stands for an existing building or a new one. A building passed in
// comes first; a ship kind without one counts as new and is not looked up; other kinds take the
// player's building of that level, if there is one.
void SpriteBuildingDescription::resolve(Kbuildable& kbuildable, int level, Building* building) {
    _kbuildable = &kbuildable;
    _level = level;
    Player& player = Player::inst();
    Building* found = building ? building : fShipKind(kbuildable) ? nullptr : player.findBuilding(kbuildable, level);
    // A finished copy of a stackable kind with nothing left to collect and no research running is
    // let go, so that the panel offers the next copy instead.
    if (found && kbuildable.fStackable() && found->fPhaseFinished() && found->fAttrbCollected() &&
        !fResearchInProgress(found))
        found = nullptr;
    _building = found;
    // Applies to kinds that allow several copies: with maxCanBuild 3 it turns true at the third
    // complete one, and with maxCanBuild 1 it stays false, however many are complete.
    _fMaxBuilt = kbuildable.maxCanBuild > 1 && player.findCBuildingComplete(kbuildable, level) >= kbuildable.maxCanBuild;
    _buildphase = _building ? _building->getBuildPhaseCurrent() : kbuildable.getBuildPhaseAt(level);
    // The costs come from the same phase as the benefits, except for a finished ship, which shows
    // what its next phase costs. That phase may be null, and buildResourceSprites then says that
    // the highest level is reached.
    _buildphaseCost = _building && _building->fPhaseFinished() && fShipKind(_building->getKbuildable())
                          ? _building->getBuildPhaseNext()
                          : _buildphase;
    _fUpgradable = _building && _building->fCanUpgrade();
}

void SpriteBuildingDescription::build() {
    loadPicture();
    _labelName->setText(_building ? _building->getNameFull() : _kbuildable->getNameFull(_level));
    // The name hangs just under the picture's square: the background's art is far shorter than the
    // panel it is stretched to, so a place measured on the art would land on the buttons.
    _labelName->setPosition((_width - _labelName->width()) / 2, yPicture * _height + sidePicture() / 2);
    // The buttons go on before the costs, because buildResourceSprites measures their tops to
    // learn how much room it has. A panel made to force the upgrade gets the single button even
    // for an upgradable building.
    if (_fUpgradable && !_fForceUpgrade)
        buildButtonsShip();
    else
        buildButtonBuild();
    // Ships do not sail yet, so a finished ship is always at rest.
    const bool fResting = _building && fShipKind(_building->getKbuildable());
    // The maximum goes before the other cases. Costs are shown where something can still be paid
    // for: no building yet, one under construction, a ship, or a possible upgrade. Any other
    // finished building gets a text.
    if (_fMaxBuilt)
        buildSpriteInfo();
    else if (!_building || !_building->fPhaseFinished() || fResting || _fUpgradable)
        buildResourceSprites();
    else
        buildSpriteInfo();
    buildBuildAttributes();
}

void SpriteBuildingDescription::loadPicture() {
    // The callback keeps this number and a weak pointer to the counter. An expired pointer means
    // that the panel is gone, another number that a later load or a clear has overtaken it: a
    // picture asked for as 3 is dropped once clear has raised the counter to 4. The test has to
    // stand before the callback touches the panel's members.
    const int drawing = ++*_drawing;
    std::weak_ptr<int> alive = _drawing;
    auto place = [this, alive, drawing](std::shared_ptr<plat::DisplayObject> picture) {
        auto held = alive.lock();
        if (!held || *held != drawing || isDisposed()) return;
        if (_picture) _picture->removeFromParent(true);
        _picture = std::move(picture);
        _picture->setName("picture");
        // Child 0 is the background. Index 1 puts the picture just above it and below the name,
        // buttons and texts, even if it arrives after they are laid out.
        addChildAt(_picture, 1);
        const double side = sidePicture();
        BuildablePictures::fitCentred(*_picture, side, side, xCentre * _width, yPicture * _height);
    };
    _fSilhouette = !_building;
    if (_building)
        BuildablePictures::getBuilding(*_building, std::move(place));
    else
        BuildablePictures::getSilhouette(*_kbuildable, _level, AssetScale::Medium, std::move(place));
}

// The side of the square that the picture is fitted into. build places the name by the same value,
// so the name is in the right place before the picture has arrived. A landscape stage takes a
// share of the dialog width, any other a share of the panel's own.
double SpriteBuildingDescription::sidePicture() const {
    if (StageHelper::stageWidth() > StageHelper::stageHeight()) return 0.2 * StageHelper::getWidthDlg();
    return 0.305 * _width * MainUITester::scaleX;
}

// Gives null while the panel shows the ship's pair, because neither of these two buttons is then
// its child. The cost and benefit blocks use it to bring the button back in front of them.
std::shared_ptr<plat::Button> SpriteBuildingDescription::buttonSingle() const {
    auto button = _fButtonUse ? _buttonUse : _buttonBuild;
    return button && button->parent() == this ? button : nullptr;
}

void SpriteBuildingDescription::buildButtonBuild() {
    // Both buttons are made once, with their listeners, and last until dispose; clear merely takes
    // them off the panel.
    if (!_buttonBuild) {
        _buttonBuild = menuButton("Button_BuildBig", "build");
        _buttonUse = menuButton("MenuButton_Use", "use");
        for (const auto& button : {_buttonBuild, _buttonUse}) {
            // Which flow a tap runs is settled here, by the mode the panel was made in.
            button->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
                if (_fForceUpgrade)
                    onUpgradeTriggered();
                else
                    onBuildTriggered();
            });
        }
    }
    const bool fFinished = _building && _building->fPhaseFinished();
    // Use stands for a finished building, a kind at its maximum and a level with research running;
    // otherwise it is Build. A panel that forces the upgrade shows Build, although its building
    // may be finished.
    _fButtonUse = _fForceUpgrade ? false : fFinished || _fMaxBuilt || fResearchInProgress(_building);
    auto button = _fButtonUse ? _buttonUse : _buttonBuild;
    // A new level that is locked keeps its button in sight, but disabled.
    button->setEnabled(!fLockedNew());
    addChild(button);
    centreAt(*button, xCentre * _width, yButtonOn(*button, _height, yButton));
    if (!_fButtonUse) registerTutorialBuild(button);
}

// The first game builds its Farm, Cloth Factory and Knarr from here, at the arrow.
void SpriteBuildingDescription::registerTutorialBuild(const std::shared_ptr<plat::Button>& button) const {
    if (!Tutorial::fEnabled) return;
    const struct {
        const Kbuildable* kind;
        TutStep tutstep;
    } rgbuild[] = {
        {Kbuilding::FarmBasic, TutStep::FarmBuildClick},
        {Kbuilding::ClothFactory, TutStep::ClothFactoryBuild},
        {Kship::Knarr, TutStep::KnarrBuildButton},
    };
    // Kind and step must both match, so the Farm's panel opened at the Knarr's step gets no arrow.
    // Kinds are compared by address.
    for (const auto& build : rgbuild)
        if (_kbuildable == build.kind && Tutorial::getTutStep() == build.tutstep)
            TutorialArrow::point(button, "top", build.tutstep);
}

bool SpriteBuildingDescription::fLockedNew() const {
    // The lock counts just for something new: a level that has its building, or a kind at its
    // maximum, still has a working button. The debug switch lifts the lock here as well.
    return !_building && !_fMaxBuilt && _buildphase && _buildphase->fLocked() && !DebugMode::fDisableBuildingLock();
}

void SpriteBuildingDescription::buildButtonsShip() {
    if (!_buttonShipUse) {
        _buttonShipUse = menuButton("MenuButton_Use", "shipUse");
        _buttonUpgrade = menuButton("Button_BuildBig", "upgrade");
        _buttonShipUse->setScale(scaleShipButtons);
        _buttonUpgrade->setScale(scaleShipButtons);
        _buttonShipUse->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onBuildTriggered(); });
        _buttonUpgrade->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onUpgradeTriggered(); });
    }
    _fButtonUse = false;
    addChild(_buttonShipUse);
    addChild(_buttonUpgrade);
    // The width beside the two buttons is cut into five parts: two left of Use, two between the
    // buttons and one at the right. On a panel 1000 wide with buttons of 250, a part is 100, Use
    // stands at 200 and Upgrade at 650.
    const double spacing = (_width - 2 * _buttonShipUse->width()) / 5;
    const double dyUpgrade = 10 / s();
    // Upgrade hangs lower than Use by dyUpgrade. Taking the smaller of the two limits keeps this
    // offset and both buttons whole on the panel.
    const double y = std::min(yButtonOn(*_buttonShipUse, _height, yButton), yButtonOn(*_buttonUpgrade, _height, yButton) - dyUpgrade);
    centreAt(*_buttonShipUse, 0, y);
    _buttonShipUse->setX(2 * spacing);
    centreAt(*_buttonUpgrade, 0, y + dyUpgrade);
    _buttonUpgrade->setX(_width - spacing - _buttonUpgrade->width());
    // The button is kept between targets, so touches that an earlier lock turned off are turned on
    // again before addLock decides anew.
    _buttonUpgrade->setTouchable(true);
    if (BuildPhase* next = _building->getBuildPhaseNext()) addLock(*_buttonUpgrade, *next);
}

// Puts a mark on the button for each kind of lock that holds, and also where the phase wants the
// lifting of that lock shown. In the second case the mark comes with a sound and a flame, and the
// seen flag is set on the phase itself, so it outlasts this panel. Both marks are centred on the
// same point, the lock above the blueprint.
void SpriteBuildingDescription::addLock(plat::Button& button, BuildPhase& buildphase) {
    button.setTouchable(false);
    const plat::Rect bounds = button.getBounds(this);
    auto addMark = [&](const std::string& name, bool fFresh, bool& fSeen) {
        auto mark = std::make_shared<plat::Image>(DisplayH::menuTexture(name));
        mark->setName(name);
        mark->setScale(0.5);
        addChild(mark);
        centreAt(*mark, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        auto text = DisplayH::makeTextFieldWrap(buildphase.stLocked(), 54 / s(), 0.6 * StageHelper::stageWidth(),
                                                Kfont::KoriganBold);
        CalloutH::showDob(text, mark, false, true, "top", static_cast<int>(text->height() + 100 / s()));
        if (fFresh) {
            fSeen = true;
            Ksound::Fireup_Bonus.play();
            const plat::Rect local = mark->localBounds();
            // The flame is animated by the context's juggler, so it is left out where there is
            // none.
            if (const auto context = _context.lock(); context && context->juggler())
                context->juggler()->add(BurningEffect::create(mark, local.x + local.width / 2, local.y + local.height / 2, flameMark));
        }
        return mark;
    };
    if (buildphase.fBlueprintLocked() || buildphase.fShowBlueprintUnlocked())
        _markBlueprint = addMark("blueprint", buildphase.fShowBlueprintUnlocked(), buildphase.fBlueprintUnlockedSeen);
    if (buildphase.fLockedBuilding() || buildphase.fShowBuildingUnlocked())
        _markLock = addMark("lock", buildphase.fShowBuildingUnlocked(), buildphase.fBuildingUnlockedSeen);
    // Touches come back when the phase is no longer locked, so a mark that merely announces an
    // unlocking leaves the button usable.
    if (!buildphase.fLocked()) button.setTouchable(true);
}

std::shared_ptr<plat::TextField> SpriteBuildingDescription::makeInfoText(const std::string& st) const {
    auto text = DisplayH::makeTextFieldWrap(st, 70 / s(), 0.6 * _width, Kfont::KoriganBold);
    text->setHAlign(plat::HAlign::Center);
    return text;
}

void SpriteBuildingDescription::buildSpriteInfo() {
    _spriteInfo = std::make_shared<plat::Sprite>();
    _spriteInfo->setName("info");
    std::vector<std::string> lines;
    if (_fMaxBuilt) {
        // The maximum stands on both sides, as in (3/3). The count built is not read again here,
        // so the text does not change if there are more copies than allowed.
        const std::string max = std::to_string(_kbuildable->maxCanBuild);
        lines = {LS("buildingdesc.max_built"), "(" + max + "/" + max + ")"};
    } else if (_building && _building->fPhaseFinished() && &_building->getKbuildable() == Kbuilding::Altar) {
        if (_building->fNeedsCollected())
            lines = {LS("buildingdesc.ready_collect")};
        else
            lines = {LS("buildingdesc.already_collected"), LS("buildingdesc.today")};
    } else {
        lines = {LS("buildingdesc.completed")};
    }
    double y = 0;
    for (const std::string& line : lines) {
        auto text = makeInfoText(line);
        text->setPosition(0, y);
        // Advances by the height of the text just made, so a line that wraps pushes the following
        // ones down.
        y += text->height();
        _spriteInfo->addChild(text);
    }
    _spriteInfo->setPosition(_width / 5, yLower * _height);
    addChild(_spriteInfo);
}

void SpriteBuildingDescription::buildResourceSprites() {
    _spriteCost = std::make_shared<plat::Sprite>();
    _spriteCost->setName("cost");
    // There is no next phase to pay for, so a text takes the place of the cost rows.
    if (!_buildphaseCost) {
        auto text = DisplayH::makeTextFieldSmall(LS("buildingdesc.max_level"), 80 / s(), Kfont::KoriganBold);
        _spriteCost->addChild(text);
    } else {
        // A building still being built shows what it has received of each cost.
        Building* building = _building && !_building->fPhaseFinished() ? _building : nullptr;
        const auto rgattrc = _buildphaseCost->getRgAttrCRes();
        double dxColumn = 0, dyStep = 0, yBottom = 0;
        for (std::size_t i = 0; i < rgattrc.size(); ++i) {
            auto row = std::make_shared<SpriteAttrCRes>(*rgattrc[i], building);
            row->setName("costRow");
            // The first row's width sets the distance between columns for all rows.
            if (dxColumn == 0) dxColumn = row->width() + 10 / s();
            // A step of the panel's height, or of the row's own where the panel is short for it.
            if (dyStep == 0) dyStep = std::max(dyRow * _height, row->dyHeight() + 4 / s());
            // Rows run down a column and then start the next one: row 7 lands in column 1 at step
            // 2. The division has to stay inside the cast, as it needs to drop the remainder.
            row->setPosition(static_cast<double>(i / cRowColumn) * dxColumn, static_cast<double>(i % cRowColumn) * dyStep);
            // The lowest edge over all columns, below which the stones or the multiplier are
            // placed.
            yBottom = std::max(yBottom, row->y() + row->height());
            _spriteCost->addChild(row);
        }
        const auto rgstones = _buildphaseCost->getRgAttrCStones();
        const auto rgmult = _buildphaseCost->getRgAttrCMultiplier();
        // Just the first stone cost is shown, and a multiplier appears only where there is no
        // stone cost.
        if (!rgstones.empty()) {
            auto stones = buildSpriteAttrCStone(*rgstones.front());
            stones->setY(yBottom);
            _spriteCost->addChild(stones);
        } else if (!rgmult.empty()) {
            auto percent = DisplayH::makeTextFieldSmall(rgmult.front()->getStringPercent(), 60 / s(), Kfont::MyriadBold);
            auto note = DisplayH::makeTextFieldSmall(LS("buildingdesc.immediately"), 45 / s(), Kfont::Myriad);
            percent->setName("multiplier");
            percent->setY(yBottom);
            note->setY(yBottom + percent->height());
            _spriteCost->addChild(percent);
            _spriteCost->addChild(note);
        }
    }
    addChild(_spriteCost);
    // No lower than the buttons' tops: on a short panel the rows would run into them.
    double yButtonsTop = _height;
    for (const auto& button : {_buttonBuild, _buttonUse, _buttonShipUse, _buttonUpgrade})
        if (button && button->parent() == this) yButtonsTop = std::min(yButtonsTop, button->getBounds(this).y);
    // The costs get at most 30% of the height, or less where the buttons start early. On a panel
    // 1000 high with the buttons' top at 880, that is the smaller of 300 and 880 - 10 - 650 = 220.
    // With a top at 600 the result is negative, and the scaling below takes 0 instead.
    const double dyRoom = std::min(percentCostMax * _height, yButtonsTop - 0.01 * _height - yLower * _height);
    DisplayH::scaleToSize(*_spriteCost, _width, std::max(0.0, dyRoom));
    // Measured after the scaling, since the block is moved by the distance between these bounds
    // and its wanted place.
    const plat::Rect bounds = _spriteCost->getBounds(this);
    _spriteCost->setPosition(_spriteCost->x() + xCentre * _width - (bounds.x + bounds.width / 2),
                             _spriteCost->y() + yLower * _height - bounds.y);
    // Adding the costs put them over the button, so it is added once more to come out on top.
    if (auto button = buttonSingle()) addChild(button);
}

// Returns the block at once with its bar; the stone pictures join it through callbacks, perhaps
// later. The bar runs to the number of stones asked for and starts at what the building has
// received, or at 0 without a building.
std::shared_ptr<plat::Sprite> SpriteBuildingDescription::buildSpriteAttrCStone(AttrCStones& attrc) {
    auto block = std::make_shared<plat::Sprite>();
    block->setName("stones");
    auto stones = std::make_shared<plat::Sprite>();
    block->addChild(stones);
    const double dyBar = 100 / s();
    const int cBuilt = _building ? _building->getValueBuiltForAttrCStone(attrc) : 0;
    _barStones = std::make_shared<SpriteFillbar>(attrc.cStone(), cBuilt, _width / 2, dyBar, colorStones);
    _barStones->addLabel(Kfont::KoriganBold, 0x000000, 0, std::nullopt, true, false);
    _barStones->setName("stoneBar");
    block->addChild(_barStones);
    if (_building) {
        Building* building = _building;
        AttrCStones* cost = &attrc;
        // Holds plain pointers to the building and its cost, so it must not outlast the target
        // shown; clear drops it before the bar.
        _listenStones = plat::ScopedListener(building->events(), "build_progress", [this, building, cost](plat::Event&) {
            if (_barStones) _barStones->update(building->getValueBuiltForAttrCStone(*cost));
        });
    }
    // The stones accepted stand left of the bar once their pictures are in.
    std::vector<Kstone*> rgkstone{&KstoneOther::Gem};
    if (attrc.fAllowAll()) rgkstone = {&KstoneStamina::Majestic, &KstoneOther::Gem, &KstonePower::MajesticPower};
    // The callbacks share this count of pictures still to come. Each stores its picture in its own
    // slot, and the one that brings the count to 0 lays them all out, so the order on the panel
    // does not depend on the order of arrival.
    auto cLeft = std::make_shared<std::size_t>(rgkstone.size());
    auto pictures = std::make_shared<std::vector<std::shared_ptr<plat::Image>>>(rgkstone.size());
    // Held weakly as a sign of whether the panel still has the block; once it is gone, the last
    // picture to arrive lays nothing out.
    std::weak_ptr<plat::Sprite> weakBlock = block;
    for (std::size_t i = 0; i < rgkstone.size(); ++i) {
        AssetBlockStones::inst().getImage(
            rgkstone[i]->iasset(), AssetScale::Medium, false,
            [weakBlock, stones, pictures, cLeft, i, bar = _barStones, dyBar](std::shared_ptr<plat::Image> image) {
                (*pictures)[i] = std::move(image);
                if (--*cLeft > 0 || !weakBlock.lock()) return;
                double x = 0;
                for (const auto& picture : *pictures) {
                    DisplayH::scaleToSize(*picture, dyBar, dyBar, true);
                    picture->setPosition(x, 0);
                    // Each picture starts a third of the previous one's width further on, so they
                    // overlap: three of width 90 stand at 0, 30 and 60 and take 150 together.
                    x += picture->width() / 3;
                    stones->addChild(picture);
                }
                bar->setX(stones->width() + 10 / s());
            });
    }
    return block;
}

void SpriteBuildingDescription::buildBuildAttributes() {
    // At the maximum no further copy can bring a benefit, and without a phase there is no list to
    // read.
    if (_fMaxBuilt || !_buildphase) return;
    _spriteBenefits = std::make_shared<plat::Sprite>();
    _spriteBenefits->setName("benefits");
    const double dyLine = 60 / s();
    const int fontsize = static_cast<int>(62 / s());
    // Lines are 0.9 of a line's height apart, which the letters' size sets and the box does not.
    const double dyStep = 0.9 * std::max(dyLine, DisplayH::makeTextFieldSmall("X", fontsize, Kfont::Korigan)->height());
    double y = 0;
    for (const auto& attrb : _buildphase->rgattrB) {
        const std::string st = attrb->getStDescriptor();
        // A benefit without a text takes no line, so no gap is left among the others.
        if (st.empty()) continue;
        auto line = std::make_shared<TextFieldVH>(st, 0.8 * _width, dyLine, Kfont::Korigan, 0, fontsize);
        line->setName("benefit");
        line->setPosition(0.1 * _width, y);
        y += dyStep;
        _spriteBenefits->addChild(line);
    }
    addChild(_spriteBenefits);
    DisplayH::scaleToSize(*_spriteBenefits, _width, percentBenefitsMax * _height);
    const plat::Rect bounds = _spriteBenefits->getBounds(this);
    // Places the block by its middle, measured after the scaling: on a panel 1000 high it is
    // centred on 490, whether it holds one line or several.
    _spriteBenefits->setY(_spriteBenefits->y() + yBenefits * _height - (bounds.y + bounds.height / 2));
    if (auto button = buttonSingle()) addChild(button);
}

void SpriteBuildingDescription::onBuildTriggered() {
    // A list may open at a level given by its caller that is still locked; it is shown, never built.
    if (fLockedNew()) return;
    // The close may let the panel go: what the build needs is read first.
    const std::shared_ptr<ScreenContext> context = _context.lock();
    if (_functionClose) _functionClose();
    ScreenMan* screenman = context ? context->screens : nullptr;
    // Without a context or its screens the tap does no more than call _functionClose.
    if (!screenman) return;
    Player& player = Player::inst();
    // Nothing can be built in these cases, so the tap leads to the building that
    // findBuildingOriginal gives for this kind and level. If there is none, the screen stays as it
    // is.
    if (_fMaxBuilt || fResearchInProgress(_building)) {
        if (Building* original = player.findBuildingOriginal(*_kbuildable, _level)) screenman->switchToBuildFinished(*original);
        return;
    }
    if (!_building) {
        // A ship always starts at its first level, whatever slot or level was shown.
        const CommandResult<Building*> built = BuildCommands::build(*_kbuildable, _level);
        // The new building is read only when the command reports success; otherwise its refusal is
        // shown and no scene is opened.
        if (built.fDone) screenman->switchToBuilding(*built.changed);
        else DlgOkay::show(built.refusal);
        return;
    }
    if (_building->fPhaseFinished())
        screenman->switchToBuildFinished(*_building);
    else
        screenman->switchToBuilding(*_building);
}

void SpriteBuildingDescription::onUpgradeTriggered() {
    if (!_building) return;
    std::string question = LS("buildingdesc.upgrade_building");
    if (fShipKind(_building->getKbuildable())) {
        // The question about a sailing ship is asked just for a ship that is not resting.
        const auto* ship = dynamic_cast<const Ship*>(_building);
        question = LS(ship && !ship->fResting() ? "buildingdesc.upgrade_ship_sailing" : "buildingdesc.upgrade_ship");
    }
    Building* building = _building;
    std::function<void()> functionClose = _functionClose;
    // The answer may come when the panel is gone, so the callback captures what it needs instead
    // of the panel. The context is held weakly: if it has gone by then, the upgrade is still
    // carried out, but no scene is switched. The building is a plain pointer and has to exist
    // until the answer.
    DlgYesNo::show(question, [context = _context, building, functionClose] {
        const CommandResult<> upgraded = BuildCommands::upgrade(*building);
        const auto shown = context.lock();
        if (!upgraded.fDone) DlgOkay::show(upgraded.refusal);
        else if (shown && shown->screens) shown->screens->switchToBuilding(*building);
        // Called after a refusal as well as after a success, and last, unlike in onBuildTriggered,
        // where the closing comes before the command.
        if (functionClose) functionClose();
    });
}

// Takes off what build laid out for the old target, except the picture, which update removes
// itself. Raising the counter turns away a picture that is still on its way.
void SpriteBuildingDescription::clear() {
    ++*_drawing;
    _listenStones.reset();
    _barStones.reset();
    for (auto* mark : {&_markBlueprint, &_markLock})
        if (*mark) {
            (*mark)->removeFromParent(true);
            mark->reset();
        }
    // The buttons are taken off without being disposed, as the next build uses them again; the
    // marks and the blocks are disposed and made anew.
    for (const auto& button : {_buttonBuild, _buttonUse, _buttonShipUse, _buttonUpgrade})
        if (button) button->removeFromParent();
    for (auto* block : {&_spriteInfo, &_spriteCost, &_spriteBenefits})
        if (*block) {
            (*block)->removeFromParent(true);
            block->reset();
        }
}

void SpriteBuildingDescription::update(Kbuildable& kbuildable, int level, Building* building) {
    // Has to come before resolve, which overwrites _kbuildable and _level: the texture to release
    // is that of the old target.
    BuildablePictures::assetblock(*_kbuildable).disposeTexture(_level, AssetScale::Medium);
    if (_picture) {
        _picture->removeFromParent(true);
        _picture.reset();
    }
    clear();
    // A retargeted panel lays itself out as an ordinary one; its buttons keep the flow they were
    // made with.
    const bool fForceUpgrade = std::exchange(_fForceUpgrade, false);
    resolve(kbuildable, level, building);
    build();
    // Put back after the layout, because the button's listener reads the flag when it is tapped.
    _fForceUpgrade = fForceUpgrade;
}

void SpriteBuildingDescription::dispose() {
    if (isDisposed()) return;
    // clear takes the buttons off the panel, so the base's dispose no longer finds them among the
    // children. They are therefore disposed one by one below; those not made yet are null and
    // skipped.
    clear();
    BuildablePictures::assetblock(*_kbuildable).disposeTexture(_level, AssetScale::Medium);
    for (const auto& button : {_buttonBuild, _buttonUse, _buttonShipUse, _buttonUpgrade})
        if (button) button->dispose();
    plat::Sprite::dispose();
}
