/*
 * Builds a trip planner for one ship: a row of target tiles above three sections that share one
 * place, of which showSection() leaves the selected target's visible. The sections and the explore
 * button are built before the tile group's listener is attached. From then on a new target runs
 * through onSelectionChange() and a new time through onTimeChange(), which refresh the texts. The
 * explore button closes the dialog and then hands ship, target, time and chosen map to
 * ShipCommands::explore() in one call. Times are in milliseconds, while speed is distance per
 * second.
 */
#include "view/dialog/DlgExplore.h"

#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"

#include <algorithm>
#include <cmath>

#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kability.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/city/Kcity.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/ship/ShipCommands.h"
#include "data/treasure/MapTreasure.h"
#include "view/helpers/DisplayH.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/SpriteSelector.h"
#include "view/effects/SpriteTimeChooser.h"
#include "view/menu/BuildablePictures.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr double dyLine = 60;
// A trip whose full crew still needs more whole days than this earns the advice to upgrade first.
constexpr double cdaysFar = 10;
// Faded, yet its caption still reads.
constexpr double alphaGrey = 0.6;
constexpr double dxGapTile = 20;

std::shared_ptr<plat::TextField> makeLine(const std::string& st) {
    return DisplayH::makeTextFieldSmall(st, dyLine / S(), Kfont::KoriganBold);
}

// Lays dob into the parent at y and answers the y under it.
double stack(plat::Sprite& parent, const std::shared_ptr<plat::DisplayObject>& dob, double y) {
    dob->setY(y);
    parent.addChild(dob);
    // The gap is 14 before scaling: at S() 1, a dob 60 high laid at 100 answers 174.
    return y + dob->height() + 14 / S();
}

// Joins the texts of the section's direct children with newlines, in child order. Children that
// are not text fields, such as the choose button, are skipped.
std::string textOf(const plat::Sprite& section) {
    std::string st;
    for (const auto& child : section.children())
        if (auto* label = dynamic_cast<plat::TextField*>(child.get())) st += (st.empty() ? "" : "\n") + label->text();
    return st;
}

std::string stLong(double dtick) { return TimeLeft(dtick).getString(); }

}  // namespace

DlgExplore::DlgExplore(Ship& ship) : Dlg(-1, LS("explore.title"), true), _ship(&ship) {
    // When the base has not built the panel, the constructor stops here and the sections, buttons
    // and labels stay null.
    if (!fBuilt()) return;
    addDob(makeLine(ship.getNameFull()), 6);
    auto mps = makeLine(LS("explore.mps", Kfont::formatInteger(ship.getMps())));
    addDob(mps);
    generateChooser(mps->y() + mps->height() + 30 / S());
}

std::string DlgExplore::getStringResources(double meters, double dtick) {
    return Kfont::formatInteger(Mine::getCResourcesMin(meters, dtick)) + " - " +
           Kfont::formatInteger(Mine::getCResourcesMax(meters, dtick));
}

void DlgExplore::generateChooser(double y) {
    const bool fBattleship = _ship->fBattleship();
    // Also guards the index into Kship::rg() below: with 5 kinds and 5 found this is false, so
    // element 5 is never read.
    const bool fCanFindShip = Player::inst().cShipFound < static_cast<int>(Kship::rg().size());
    auto row = std::make_shared<plat::Sprite>();
    double x = 0;
    AssetBlock& city = AssetBlockCity::inst();
    if (fBattleship) {
        // The next kind to plunder; none once every kind is found.
        const int iship = Player::inst().cShipFound;
        AssetBlock* ships = fCanFindShip ? &BuildablePictures::assetblock(*Kship::rg()[static_cast<std::size_t>(iship)])
                                         : nullptr;
        addTile(*row, stPlunder, LS("explore.tile.plunder"), !fCanFindShip, ships, 0, x);
    } else {
        addTile(*row, stMine, LS("explore.tile.mine"), false, &SpriteBackgroundMine::pictures(),
                Kmine::Normal.valueAsset(), x);
        addTile(*row, stCity, LS("explore.tile.city"), !Kability::CityExplore.fUnlocked(), &city,
                Kcity::Basic.iasset(), x);
    }
    addTile(*row, stTreasure, LS("explore.tile.treasure"), !Kability::TreasureMap.fUnlocked(), &city,
            AssetBlockCity::iassetMap, x);
    // The group starts on its first tile; a battleship with no ship left to plunder on Treasure.
    if (fBattleship && !fCanFindShip) _group.setSelectedItem(*_tiles.at(stTreasure)->radio());
    // The widest choice, three tiles, fits between the margins.
    const double dxTile = _tiles.begin()->second->dxTile();
    // Any tile's width serves for the sum, and begin() gives the first key in alphabetical order,
    // not the leftmost tile. At S() 1 with tiles 200 wide the sum is 3 * 200 + 2 * 20 = 640; a
    // room of 480 gives a scale of 0.75, and a room of 700 leaves it at 1.
    row->setScale(std::min(1.0, (dxPanel() - 2 * dx()) / (3 * dxTile + 2 * dxGapTile / S())));
    row->setPosition(dx(), y);
    addChild(row);
    // The three sections get this same y and lie over one another, which works because at most one
    // is visible at a time.
    const double ySections = y + row->height() + 30 / S();
    // The order matters: buildButtonExplore() measures all three sections, showSection()
    // dereferences them, and setTime() needs the chooser and the label that init() makes.
    init(ySections);
    buildSectionTreasure(ySections);
    buildSectionCity(ySections);
    buildButtonExplore();
    showSection();
    setTime();
    // Attached last, so a selection made while the tiles were being added plays no click and
    // cannot reach sections that do not exist yet.
    _subGroup = plat::ScopedListener(_group, plat::events::kChange, [this](plat::Event&) { onSelectionChange(); });
    updateHeight();
    if (Tutorial::getTutStep() == TutStep::SailButton)
        TutorialArrow::point(std::static_pointer_cast<plat::DisplayObject>(_buttonExplore), "right", TutStep::SailButton,
                             {.fDispatchComplete = false, .fNextStep = false});
}

// x is both the tile's place and the running total: at S() 1 with tiles 200 wide it goes from 0 to
// 220 and then to 440. The gap after the last tile is counted in x but takes no room in the row.
void DlgExplore::addTile(plat::Sprite& row, const std::string& stTarget, const std::string& stCaption, bool fGrey,
                         AssetBlock* pictures, int level, double& x) {
    SpriteSelector::Options options;
    if (pictures) {
        // The set is held by a plain pointer, so it must outlive the tile. pictureSource is looked
        // up when the tile asks for its picture, not when the tile is added.
        options.functionDob = [pictures, level](SpriteSelector::PlaceIcon place) {
            if (pictureSource) pictureSource(*pictures, level, std::move(place));
            else
                pictures->getImage(level, AssetScale::Small, false,
                                   [place = std::move(place)](std::shared_ptr<plat::Image> image) { place(std::move(image)); });
        };
    }
    // The target string is what stSelected() later reads back from the group, so it has to be one
    // of the constants that showSection() compares with.
    auto tile = std::make_shared<SpriteSelector>(nullptr, stCaption, &_group, stTarget, std::move(options));
    tile->setX(x);
    x += tile->dxTile() + dxGapTile / S();
    if (fGrey) {
        tile->setAlpha(alphaGrey);
        // The radio's enabled flag is also what select() checks, so a greyed target cannot be
        // chosen from code through it either.
        tile->radio()->setEnabled(false);
        tile->setTouchable(false);
    }
    row.addChild(tile);
    _tiles[stTarget] = std::move(tile);
}

// With nothing selected the answer is an empty string, which matches no target, so showSection()
// then hides all three sections.
std::string DlgExplore::stSelected() const {
    const auto selected = _group.selectedItem();
    return selected ? selected->name() : std::string();
}

void DlgExplore::select(const std::string& stTarget) {
    const auto it = _tiles.find(stTarget);
    if (it == _tiles.end() || !it->second->radio()->enabled()) return;
    _group.setSelectedItem(*it->second->radio());
}

void DlgExplore::onSelectionChange() {
    Ksound::Button_Click.play();
    showSection();
    // Coming back to the mine tile starts the time over at the minimum. The other targets leave
    // the chooser as it is and only refresh the labels.
    if (stSelected() == stMine) setTime();
    else onTimeChange();
}

// City and Plunder share one section, because buildSectionCity() has already filled it for the
// kind of ship the dialog was opened with.
void DlgExplore::showSection() {
    const std::string stTarget = stSelected();
    _sectionTime->setVisible(stTarget == stMine);
    _sectionCity->setVisible(stTarget == stCity || stTarget == stPlunder);
    _sectionTreasure->setVisible(stTarget == stTreasure);
}

// Builds the mine trip's section from top to bottom, each stack() call giving the y of the next
// part. Labels made with an empty value here get their real text from onTimeChange().
void DlgExplore::init(double y) {
    _sectionTime = std::make_shared<plat::Sprite>();
    _sectionTime->setPosition(dx(), y);
    addChild(_sectionTime);
    _labelTimeMax = makeLine(LS("explore.time_max", stLong(dtickMax())));
    double yIn = stack(*_sectionTime, _labelTimeMax, 0);
    _labelFullWorkers = makeLine(LS("explore.time_full", ""));
    yIn = stack(*_sectionTime, _labelFullWorkers, yIn);
    _timeChooser = std::make_shared<SpriteTimeChooser>(dtickMax(), dtickMin);
    _buttonMaxTime = DisplayH::makeButton(LS("explore.max_time"));
    // Placed at the chooser's y without going through stack(), so the button stands on the
    // chooser's line and pushes nothing down.
    _buttonMaxTime->setPosition(0.55 * dxPanel(), yIn);
    _buttonMaxTime->addEventListener(plat::events::kTriggered,
                                     [this](plat::Event&) { _timeChooser->setFlippers(dtickMax(), true); });
    _sectionTime->addChild(_buttonMaxTime);
    yIn = stack(*_sectionTime, _timeChooser, yIn);
    _labelMeters = makeLine(LS("explore.meters", ""));
    yIn = stack(*_sectionTime, _labelMeters, yIn);
    _labelResources = makeLine(LS("explore.expected", ""));
    stack(*_sectionTime, _labelResources, yIn);
    // Attached once all the labels exist, since onTimeChange() writes to them without a null
    // check.
    _subTime = plat::ScopedListener(*_timeChooser, plat::events::kChange, [this](plat::Event&) { onTimeChange(); });
}

// These lines are written once, from the nearest distance and the ship's speed at opening; nothing
// in the dialog rewrites them later.
void DlgExplore::buildSectionCity(double y) {
    _sectionCity = std::make_shared<plat::Sprite>();
    _sectionCity->setPosition(dx(), y);
    addChild(_sectionCity);
    const Player& player = Player::inst();
    const bool fBattleship = _ship->fBattleship();
    const double meters = fBattleship ? player.meterNearestShip : player.meterNearestCity;
    // Distance over speed gives seconds, and the 1000 makes milliseconds of them: 7200 meters at a
    // speed of 2 take 3600 seconds, so 3600000.
    const double dtick = meters / _ship->getMps() * 1000;
    const double dtickFull = _ship->getDtickWithWorkers(dtick);
    const char* stkeyNext = fBattleship ? "explore.next_ship" : "explore.next_city";
    double yIn = stack(*_sectionCity, makeLine(LS(stkeyNext, Kfont::formatInteger(meters))), 0);
    yIn = stack(*_sectionCity, makeLine(LS("explore.time_reach", stLong(dtick))), yIn);
    yIn = stack(*_sectionCity, makeLine(LS("explore.with_full", stLong(dtickFull))), yIn);
    // The floor counts whole days, so 10.9 days become 10 and bring no advice, while 11 days do.
    if (std::floor(dtickFull / SpriteTimeChooser::kDay) > cdaysFar) {
        auto far = DisplayH::makeTextFieldWrap(LS(fBattleship ? "explore.far_ship" : "explore.far_city"), dyLine / S(),
                                               0.8 * dxPanel(), Kfont::KoriganBold);
        stack(*_sectionCity, far, yIn);
    }
}

void DlgExplore::buildSectionTreasure(double y) {
    _sectionTreasure = std::make_shared<plat::Sprite>();
    _sectionTreasure->setPosition(dx(), y);
    addChild(_sectionTreasure);
    auto title = makeLine(LS("explore.choose_map"));
    _sectionTreasure->addChild(title);
    _buttonChoose = DisplayH::makeButton(LS("explore.choose"));
    _buttonChoose->setPosition(title->width() + 20 / S(), 0);
    _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        const auto& hud = ScreenMan::spriteUI();
        if (!hud) return;
        // The pick comes after the player has been to the maps menu, when this dialog may be gone.
        // The weak pointer keeps the callback from holding the dialog alive, and a late pick is
        // dropped.
        std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
        hud->linkToMenuMaps([weakSelf](MapTreasure& picked) {
            if (auto self = std::static_pointer_cast<DlgExplore>(weakSelf.lock())) self->chooseMap(picked);
        });
    });
    _sectionTreasure->addChild(_buttonChoose);
}

void DlgExplore::chooseMap(MapTreasure& map) {
    if (_mapChosen) return;
    // Kept as a plain pointer and handed on only when the trip starts, so the dialog does not own
    // the map.
    _mapChosen = &map;
    _buttonChoose->setVisible(false);
    // For the Battleship a tenth of the distance goes into the travel time, while the distance
    // line still shows all of it. A map 5000 meters away at a speed of 5 takes 100 seconds instead
    // of 1000.
    const double meters = _ship->fBattleship() ? map.metersAway() / 10 : map.metersAway();
    // The hidden button still sets the starting height, so the new lines stand below the title and
    // not over it.
    double y = _buttonChoose->y() + _buttonChoose->height() + 14 / S();
    y = stack(*_sectionTreasure, makeLine(LS("explore.map_meters", Kfont::formatInteger(map.metersAway()))), y);
    stack(*_sectionTreasure, makeLine(LS("explore.time_arrive", stLong(meters / _ship->getMps() * 1000))), y);
    updateHeight();
}

// Places the button under the lowest section, visible or not, so it does not jump when the target
// changes. With sections ending at 300, 420 and 180, it lands at 450 when S() is 1.
void DlgExplore::buildButtonExplore() {
    _buttonExplore = DisplayH::makeButton(LS("explore.button"));
    double yBottom = 0;
    for (const auto& section : {_sectionTime, _sectionCity, _sectionTreasure})
        yBottom = std::max(yBottom, section->y() + section->height());
    _buttonExplore->setPosition((dxPanel() - _buttonExplore->width()) / 2, yBottom + 30 / S());
    _buttonExplore->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        if (!_buttonExplore->enabled()) return;
        // Disabled before anything else happens, so a second press cannot send the ship twice.
        _buttonExplore->setEnabled(false);
        if (Tutorial::getTutStep() == TutStep::SailButton) Tutorial::dispatchEventStepDone(TutStep::SailButton);
        // Closing takes the dialog away; the trip still starts from it.
        auto keep = shared_from_this();
        close();
        // Still reads the target, the time and the map from this object, which keep holds until
        // the handler ends.
        onButtonExploreClick();
    });
    addChild(_buttonExplore);
}

// Reads the player's maximum afresh and gives the chooser its new limit before moving it to the
// minimum of seven minutes.
void DlgExplore::setTime() {
    _labelTimeMax->setText(LS("explore.time_max", stLong(dtickMax())));
    _timeChooser->setTimeLeftMax(dtickMax());
    _timeChooser->setFlippers(dtickMin, true);
}

// A player maximum of 300000 ms gives 420000 here, so the chooser's upper limit cannot fall below
// its lower one.
double DlgExplore::dtickMax() const { return std::max(Player::inst().timeExploreMax->dtick(), dtickMin); }

void DlgExplore::onTimeChange() {
    const double dtick = _timeChooser->getDtick();
    // The chooser counts milliseconds and the ship takes seconds: 420000 goes in as 420.
    const double meters = _ship->getMetersCanTravel(dtick / 1000);
    _labelMeters->setText(LS("explore.meters", Kfont::formatInteger(meters)));
    _labelResources->setText(LS("explore.expected", getStringResources(meters, dtick)));
    const double dtickFull = _ship->getDtickWithWorkers(dtick);
    _labelFullWorkers->setText(LS("explore.time_full", TimeLeft(dtickFull).getStringShort()));
    // A full-crew time of 1 ms or less hides the line, so no empty time is shown.
    _labelFullWorkers->setVisible(dtickFull > 1);
}

void DlgExplore::onButtonExploreClick() {
    // A map spent or lost while the dialog was open is no longer the player's, and sends nothing.
    const CommandResult<> sent = ShipCommands::explore(*_ship, stSelected(), _timeChooser->getDtick(), _mapChosen);
    // The dialog is already closed at this point, so a refusal is shown by itself and the view
    // stays where it was.
    if (!sent.fDone) {
        DlgOkay::show(sent.refusal);
        return;
    }
    Ksound::Ship_Sail.play();
    // The trip is under way by now; without a current screen only the change of view is left out.
    if (ScreenMan::current) ScreenMan::current->switchToShip(*_ship, true);
}

std::string DlgExplore::textCity() const { return textOf(*_sectionCity); }

std::string DlgExplore::textTreasure() const { return textOf(*_sectionTreasure); }

// Drops the time and target listeners before the base closes, so later changes of the chooser or
// the group no longer call into this dialog.
void DlgExplore::close() {
    _subTime = {};
    _subGroup = {};
    Dlg::close();
}
