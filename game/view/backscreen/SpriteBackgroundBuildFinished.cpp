/*
 * Shows a finished building and lets the player collect from it, tap it and, for a ship, row and
 * speed it up. buildPictures only subscribes to the building's events and requests the picture;
 * whatever needs _spriteFull waits for onFullArrived, which places the picture first and then adds
 * dialogs, panels, arrow, stone, sound and button around it. Taps run through onTouch or the hold
 * repeat into doAction, and their gains come back as pop-ups over the picture. The building is
 * held by plain pointer and must outlive the scene. Ambient loops are noted as they start, so
 * cleanup can compare them with the next scene's.
 */
#include "view/backscreen/SpriteBackgroundBuildFinished.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "app/LangH.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/building/AltarGifts.h"
#include "data/building/AttrBClickAction.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBUI.h"
#include "data/building/BuildPhase.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/BuildPhaseScratchCard.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/building/Kbuilding.h"
#include "helpers/PlatHelper.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/ship/ShipCommands.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "helpers/AutoClicker.h"
#include "helpers/DebugMode.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Event.h"
#include "helpers/PlayerNotices.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Taps.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "special/Kspecialevent.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/SpriteWorkerChooser.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackgroundBuilding.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/building_ui/SpriteBankUI.h"
#include "view/building_ui/SpriteResearch.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/dialog/DlgUpsellAutoClick.h"
#include "view/dialog/Offers.h"
#include "view/dialog/DlgAttrBCollectDaily.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgScratchCasino.h"
#include "view/effects/ImageExplode.h"
#include "view/effects/LootFloat.h"

namespace {

// Fixed distances are divided by this: 30 / S() is 30 at scale 1 and 15 at scale 2.
double S() { return AssetScale::scale(); }

// The panel a finished level shows on its scene: the bank's deposit or the Library's research.
std::shared_ptr<plat::DisplayObjectContainer> panelOf(BuildPhase& level) {
    if (auto* bank = dynamic_cast<BuildPhaseBank*>(&level)) return std::make_shared<SpriteBankUI>(bank->getBankData());
    if (auto* research = dynamic_cast<BuildPhaseResearch*>(&level)) {
        // Building this panel also notifies the research, so panelOf is more than a lookup and
        // should run once per showing.
        research->sceneShown();
        return std::make_shared<SpriteResearch>(*research);
    }
    // Other levels have no panel, and checkBuildUI skips the null.
    return nullptr;
}

// The background row a kind names.
KspriteBackground& rowFor(const Kbuildable& kbuildable) {
    // A name other than these two falls back to the Building row.
    if (kbuildable.stBackground() == "City") return KspriteBackground::City;
    if (kbuildable.stBackground() == "Ship") return KspriteBackground::Ship;
    return KspriteBackground::Building;
}

// The top of the HUD's worker area, on the stage.
double dyWorkerTop(const ScreenContext& context) {
    const auto& hud = context.hud;
    // The chooser's y counts from the HUD, so both are added. Without a HUD a share of the stage
    // stands in: 245 on a stage 1000 high.
    if (hud && hud->spriteWorkerChooser()) return hud->y() + hud->spriteWorkerChooser()->y();
    return 0.245 * StageHelper::stageHeight();
}

// The sailing stones' factor, a whole power of ten, written out in full.
std::string stSpeed(const Ship& ship) { return std::to_string(std::llround(ship.getMultiplierSailingStone())) + "x"; }

void fadeIn(plat::Juggler* j, const std::shared_ptr<plat::DisplayObject>& dob, double seconds) {
    // Leaves before alpha is touched: without a juggler nothing would bring the object back from
    // 0.
    if (!j) return;
    dob->setAlpha(0);
    auto fade = std::make_shared<plat::Tween>(dob, seconds);
    fade->fadeTo(1);
    j->add(fade);
}

}  // namespace

// The level is fixed here, so the scene keeps its dialog, pictures and comparison on that level
// even if the building moves on.
SpriteBackgroundBuildFinished::SpriteBackgroundBuildFinished(std::shared_ptr<ScreenContext> context,
                                                             Building& building, PopupFunction functionPopup,
                                                             double dy)
    : SpriteBackgroundOn(std::move(context), rowFor(building.getKbuildable()), std::move(functionPopup), dy),
      _kbuildable(&building.getKbuildable()),
      _level(building.level()),
      _building(&building) {}

AssetBlock& SpriteBackgroundBuildFinished::pictures() const {
    return AssetBlockFamily::forFolder(_kbuildable->stfolder(), _kbuildable->levelMax);
}

void SpriteBackgroundBuildFinished::buildPictures() {
    std::weak_ptr<SpriteBackgroundBuildFinished> weakSelf =
        std::static_pointer_cast<SpriteBackgroundBuildFinished>(shared_from_this());
    // These listeners are live before the picture arrives, so their handlers can't count on
    // _spriteFull; onTripProgressChange checks for it.
    _subWorker = plat::ScopedListener(_building->events(), Kworker::EVENT_CHANGE, [weakSelf](plat::Event& e) {
        if (auto self = weakSelf.lock()) self->onWorkerChange(e);
    });
    _subSail = plat::ScopedListener(_building->events(), Ship::SHIP_SAIL, [weakSelf](plat::Event& e) {
        if (auto self = weakSelf.lock()) self->onTripProgressChange(e);
    });
    addSpriteBuilding();
}

void SpriteBackgroundBuildFinished::getFullPicture(int level, bool fOn, SpriteCallback callback) {
    // A set pictureSource takes over the whole request, callback included, and the asset block is
    // left alone.
    if (pictureSource) {
        pictureSource(pictures(), level, fOn, std::move(callback));
        return;
    }
    pictures().getFullSprite(level, AssetScale::Large, fOn, std::move(callback), _building->iPlus());
}

void SpriteBackgroundBuildFinished::setFullPicture(std::shared_ptr<plat::Sprite> spriteFull) {
    _spriteFull = std::move(spriteFull);
    _spriteFull->setName(_kbuildable->getName());
    // Places the picture from its current size and lowers the load count, so this must run once
    // per requested picture. stretchWholeCity later overrides the position.
    addBuildingSprite(_spriteFull);
    setSpriteFull(_spriteFull);
}

Ship* SpriteBackgroundBuildFinished::shipSailing() const {
    auto* ship = dynamic_cast<Ship*>(_building);
    // Null for a resting ship as well as for other buildings, so callers use the result both as
    // test and as pointer.
    return ship && !ship->fResting() ? ship : nullptr;
}

void SpriteBackgroundBuildFinished::addSpriteBuilding() {
    std::weak_ptr<SpriteBackgroundBuildFinished> weakSelf =
        std::static_pointer_cast<SpriteBackgroundBuildFinished>(shared_from_this());
    // Only a ship under way asks for the "on" picture. The arrival is ignored if the scene is gone
    // or disposed, or if no picture came.
    getFullPicture(_building->ibuildPhaseDisplay(), shipSailing() != nullptr, [weakSelf](std::shared_ptr<plat::Sprite> full) {
        auto self = weakSelf.lock();
        if (self && !self->isDisposed() && full) self->onFullArrived(std::move(full));
    });
}

// The order matters: arrow and button are placed from the picture's bounds, so the stretch comes
// before them. Children added later also lie above earlier ones.
void SpriteBackgroundBuildFinished::onFullArrived(std::shared_ptr<plat::Sprite> spriteFull) {
    setFullPicture(std::move(spriteFull));
    std::weak_ptr<SpriteBackgroundBuildFinished> weakSelf =
        std::static_pointer_cast<SpriteBackgroundBuildFinished>(shared_from_this());
    _subTouch = plat::ScopedListener(*_spriteFull, plat::events::kTouch, [weakSelf](plat::Event& e) {
        if (auto self = weakSelf.lock()) self->onTouch(e);
    });
    setupHold(_spriteFull);
    if (&_building->getKbuildableOrig() == Kbuilding::WholeCity) stretchWholeCity();
    popupDialog();
    checkBuildUI();
    if (&_building->getKbuildableOrig() == Kbuilding::Inn) addArrowInn();
    Ship* ship = dynamic_cast<Ship*>(_building);
    if (Ship* sailing = shipSailing()) {
        addSailingStone(*sailing);
        // Stones used on this trip before the scene opened still show their factor.
        if (sailing->fUsedSailingStone()) addLabelSpeed();
    }
    startAmbient(ship);
    if (_building->fBuildingStackable() && _building->fCanBuildAnother() && !DebugMode::fHideDlgAttrb()) addBuildAnother();
}

void SpriteBackgroundBuildFinished::stretchWholeCity() {
    // The unscaled height, taken before the scale changes below.
    const double dyHeightMeasured = _spriteFull->height() / _spriteFull->scaleY();
    _spriteFull->setX(0);
    // Width divided by scale gives the unscaled width. A picture 400 wide at scale 0.5 is 800
    // unscaled, so a stage of 1000 needs scale 1.25; the height follows at the same scale.
    _spriteFull->setScaleX(StageHelper::stageWidth() / (_spriteFull->width() / _spriteFull->scaleX()));
    _spriteFull->setScaleY(_spriteFull->scaleX());
    const double dyStretched = dyHeightMeasured * _spriteFull->scaleY();
    // Rests the foot on the bottom bar, but lets at most 300 / S() of the top go off the stage.
    // With stage 900, bar 100 and scale 1, a height of 750 gives y 50, while 1300 would give -500
    // and is held at -300; dy is added after that.
    _spriteFull->setY(std::max(-300 / S(), StageHelper::stageHeight() - context()->dyBottomBar() - dyStretched) + dy());
}

void SpriteBackgroundBuildFinished::startAmbient(const Ship* ship) {
    Ksound* ambient = nullptr;
    if (&_building->getKbuildableOrig() == Kbuilding::FarmBasic) {
        KsoundMixed::SheepMixed.playAmbient();
        ambient = &KsoundMixed::SheepMixed;
    } else if (ship) {
        // A ship under way sounds by its kind, a resting one by the water around it. The farm's
        // mix is started by its own call above, so only ships reach the loop call below.
        if (!ship->fResting()) ambient = &ship->kship() == Kship::Airship ? &Ksound::Airplane : &Ksound::Sail_Loop;
        else ambient = &Ksound::Waves_Lapping;
        ambient->playLoopAmbient();
    }
    // cleanup stops just what is listed here, so a loop started without being added would play on.
    if (ambient) _rgksoundAmbient.push_back(ambient);
}

void SpriteBackgroundBuildFinished::addArrowInn() {
    _imageArrowInn = DisplayH::buildImageArrowTweening();
    _imageArrowInn->setRotation(std::numbers::pi / 2);
    // Taps on the arrow must reach the building beneath it, since they open the dialog.
    _imageArrowInn->setTouchable(false);
    _imageArrowInn->setPosition(_spriteFull->x() + _imageArrowInn->width() / 2,
                                _spriteFull->y() + _spriteFull->height() / 2 - _imageArrowInn->height() / 2);
    addChild(_imageArrowInn);
    if (KresourceConfined::InnCoin.fMystery()) PlayerNotices::get().bottomNotice(LS("inn.collect.hint"), false, _building);
}

void SpriteBackgroundBuildFinished::addBuildAnother() {
    _buttonBuildAnother = DisplayH::makeButton(LS("building.build_another"));
    const double dyButton = _buttonBuildAnother->height();
    // Under the picture, but never down under the bottom bar, where a scene's foot may reach.
    const double yAboveBar = StageHelper::stageHeight() - context()->dyBottomBar() - 20 / S() - dyButton;
    // The stretched city fills the scene down to its foot, so its button goes straight above the
    // bar. Elsewhere the higher place wins: with yAboveBar 800 and a button 80 high, a picture
    // foot at 700 gives 720, and one at 830 gives 800 instead of 850.
    const double y = &_building->getKbuildableOrig() == Kbuilding::WholeCity
                         ? yAboveBar
                         : std::min(yAboveBar, _spriteFull->y() + _spriteFull->height() + dyButton / 4);
    _buttonBuildAnother->setPosition(StageHelper::stageWidth() / 2 - _buttonBuildAnother->width() / 2, y);
    Kbuildable* kbuildable = _kbuildable;
    const int level = _level;
    // Captures the values rather than the scene, so the button's listener doesn't keep the scene
    // alive.
    auto linkToMenu = [context = context(), kbuildable, level](plat::Event&) {
        if (const auto& hud = context->hud) hud->linkToMenuBuilding(kbuildable, level);
    };
    _buttonBuildAnother->addEventListener(plat::events::kTriggered, std::move(linkToMenu));
    addChild(_buttonBuildAnother);
}

void SpriteBackgroundBuildFinished::showDlg(const std::shared_ptr<Dlg>& dlg) const {
    plat::Juggler* j = context()->juggler();
    if (DebugMode::fHideDlgAttrb() && j) {
        // The call holds the dialog until it is shown; the callbacks know it only weakly.
        j->delayCall(secondsDlgDelayed, [dlg] { dlg->showModal(); });
        return;
    }
    dlg->showModal();
}

// Decides how the level's rewards are handed over. Daily buildings come first because, once
// collected, they still show a message where others stay silent. Ships collect without a dialog,
// scratch cards open their own, and the rest get the collect dialog unless job info is hidden.
void SpriteBackgroundBuildFinished::popupDialog() {
    Building* building = _building;
    BuildPhase* phase = building->getBuildPhaseCurrent(_level);
    if (!phase) return;
    // The callback has to close a dialog that doesn't exist yet when the callback is made. This
    // shared slot is filled afterwards, and being weak it keeps the dialog and its callback from
    // owning each other.
    auto dlgHeld = std::make_shared<std::weak_ptr<Dlg>>();
    if (building->fDaily()) {
        if (building->fAttrbCollected()) {
            DlgOkay::show(LS("altar.collected"));
            return;
        }
        auto dlg = std::make_shared<DlgAttrBCollectDaily>(phase->rgattrB, [dlgHeld, building] {
            if (auto open = dlgHeld->lock()) open->close();
            AltarGifts::collect(*building);
        });
        *dlgHeld = dlg;
        showDlg(dlg);
        return;
    }
    if (building->fAttrbCollected()) return;
    if (dynamic_cast<Ship*>(building)) {
        building->triggerBuildAttributes();
        return;
    }
    if (auto* card = dynamic_cast<BuildPhaseScratchCard*>(phase); card && building->fScratchCard()) {
        DlgScratchCasino::show(*card, *building);
        return;
    }
    if (DebugMode::fHideJobInfo()) {
        building->triggerBuildAttributes();
        return;
    }
    // The Refining School's first level, collected without the Auto Click, offers it.
    const bool fOfferAutoClick = !PlatHelper::fUnderground() && &building->getKbuildableOrig() == Kbuilding::RefiningSchool &&
                                 _level == 0 && !ArtifactAutoClicker::AutoClick.fCollected();
    auto dlg = std::make_shared<DlgAttrBCollect>(phase->rgattrB, [dlgHeld, building, fOfferAutoClick] {
        // The rewards are granted before the dialog closes, and the offer is queued last so that
        // it follows this dialog.
        building->triggerBuildAttributes();
        if (auto open = dlgHeld->lock()) open->close();
        if (fOfferAutoClick) Offers::openWhenFree([] { DlgUpsellAutoClick::show(); });
    });
    *dlgHeld = dlg;
    showDlg(dlg);
}

void SpriteBackgroundBuildFinished::checkBuildUI() {
    const BuildPhase* phase = _building->getBuildPhaseCurrent(_level);
    if (!phase) return;
    // The attributes are scanned to the end, so a level with several panel attributes gets a panel
    // for each.
    for (const auto& attrb : phase->rgattrB) {
        const auto* ui = dynamic_cast<const AttrBUI*>(attrb.get());
        if (!ui) continue;
        if (auto panel = panelOf(ui->level())) addChild(std::move(panel));
    }
}

void SpriteBackgroundBuildFinished::onTouch(plat::Event& e) {
    const auto& touch = static_cast<plat::TouchEvent&>(e);
    // Counts the release, not the press. A held press let go over the picture therefore adds one
    // manual tap after its automatic ones.
    if (_spriteFull && touch.getTouch(*_spriteFull, plat::TouchPhase::Ended)) doAction(false);
}

KfunctionClickAction::FunctionPopup SpriteBackgroundBuildFinished::forwardingPopup() {
    std::weak_ptr<SpriteBackgroundBuildFinished> weakSelf =
        std::static_pointer_cast<SpriteBackgroundBuildFinished>(shared_from_this());
    // Resource and loot are independent: either may be null, and each present one floats by
    // itself. A screen without the layer's pop-up shows neither.
    return [weakSelf](const Kresource* kresource, double value, const std::shared_ptr<Loot>& loot) {
        auto self = weakSelf.lock();
        if (!self || !self->_spriteFull || !self->getFunctionPopup()) return;
        if (kresource) self->getFunctionPopup()(*kresource, value, self->_spriteFull.get());
        if (!loot) return;
        std::weak_ptr<plat::Sprite> weakFull = self->_spriteFull;
        LootFloat::show(*loot, cRepeatFloatLoot, [weakFull](std::shared_ptr<plat::DisplayObject> dob) {
            if (auto full = weakFull.lock()) SpriteScreenBack::inst()->popupDob(dob, full.get());
        });
    };
}

void SpriteBackgroundBuildFinished::doAction(bool fAuto) {
    SpriteBackground::doAction(fAuto);
    AttrBClickAction::runOnTap(*_building, forwardingPopup());
    // Ticks of the auto clicker don't open the dialog, though they still run the click attributes
    // above. Held presses do get through, which is why openInnCollect guards against a second
    // dialog.
    if (&_building->getKbuildableOrig() == Kbuilding::Inn && !AutoClicker::fClickFrame) openInnCollect();
    if (Ship* ship = shipSailing()) rowShip(*ship);
}

void SpriteBackgroundBuildFinished::openInnCollect() {
    // Held presses repeat the tap; one dialog of the takings at a time.
    if (auto open = _dlgInn.lock(); open && open->fShowingModal()) return;
    // The arrow has done its work once the dialog opens; on later calls the pointer is already
    // empty.
    if (_imageArrowInn) _imageArrowInn->removeFromParent(true);
    _imageArrowInn.reset();
    KresourceConfined& pool = KresourceConfined::InnCoin;
    // Shows the pool as it stands at opening; the amount actually taken is settled in the
    // callback.
    DlgAttrBCollect::RgAttrB rgattrB{std::make_shared<AttrBRes>(&KresourceRefined::Coin, pool.getValueCanHarvest())};
    auto dlgHeld = std::make_shared<std::weak_ptr<Dlg>>();
    auto dlg = std::make_shared<DlgAttrBCollect>(
        rgattrB,
        [dlgHeld] {
            // What the pool holds by now, which may have grown while the dialog counted.
            Taps::collectInn();
            if (auto open = dlgHeld->lock()) open->close();
        },
        LS("inn.collect.title"));
    *dlgHeld = dlg;
    // Kept weakly, only to tell whether the dialog is still up; a closed one doesn't live on
    // through the scene.
    _dlgInn = dlg;
    dlg->showModal();
}

void SpriteBackgroundBuildFinished::rowShip(Ship& ship) {
    const TapResult tap = Taps::row(ship);
    // A tap that the click rules refuse makes no sound and floats no loot.
    if (!tap.fCounted) return;
    Ksound::Oar_Click.play();
    popupLoot(tap, _spriteFull);
}

void SpriteBackgroundBuildFinished::onTripProgressChange(const plat::Event& e) {
    // Comes before the picture check, so a crew's rowing can be heard while the picture is still
    // loading.
    if (const auto* ship = dynamic_cast<const Ship*>(_building); ship && ship->getCWorker() > 0) Ksound::Oar_Click.play();
    if (!_spriteFull || !getFunctionPopup()) return;
    const EventData& data = eventData(e);
    // The trip's progress floats without an icon; resources gained with it, if there are any,
    // follow one by one with theirs.
    if (data.value > 0) getFunctionPopup()(Kresource::None, data.value, _spriteFull.get());
    if (!data.mpkresource_value) return;
    for (const auto& [kresource, value] : *data.mpkresource_value) getFunctionPopup()(*kresource, value, _spriteFull.get());
}

void SpriteBackgroundBuildFinished::addSailingStone(Ship& ship) {
    Kstone& kstone = KstoneOther::Sailing;
    // No stone during a special event, with job info hidden, while the stone is still hidden, or
    // once the ship has used its maximum.
    if (Kspecialevent::current || DebugMode::fHideJobInfo() || kstone.fHidden() || ship.fMaxSailingStoneUsed()) return;
    std::weak_ptr<SpriteBackgroundBuildFinished> weakSelf =
        std::static_pointer_cast<SpriteBackgroundBuildFinished>(shared_from_this());
    _spriteSailingStone = std::make_shared<SpriteKstoneDraggable>(kstone, _spriteFull, [weakSelf] {
        if (auto self = weakSelf.lock()) self->onSailingStoneDrop();
    });
    addChild(_spriteSailingStone);
    // Placed only after loading, since the place depends on the width. On a stage 1000 wide at
    // scale 1, a stone 200 wide goes to x 850 and hangs 50 over the right edge.
    _spriteSailingStone->load([context = context()](SpriteKstoneDraggable& stone) {
        stone.setPosition(StageHelper::stageWidth() - stone.width() + 50 / S(), dyWorkerTop(*context) - 30 / S());
    });
}

void SpriteBackgroundBuildFinished::onSailingStoneDrop() {
    Ship* ship = shipSailing();
    // The command itself uses the stone up. If it declines, the scene must not change, so the
    // effects below wait for fDone.
    if (!ship || !_spriteSailingStone || !ShipCommands::useSailingStone(*ship).fDone) return;
    for (const auto& child : _spriteSailingStone->children()) {
        const auto* image = dynamic_cast<const plat::Image*>(child.get());
        if (!image) continue;
        auto burst = ImageExplode::create(*image, 15, 15);
        // The image's position is relative to the stone, while the burst goes into the stone's
        // parent, so the two are added. There the burst isn't faded or removed along with the
        // stone.
        burst->setPosition(_spriteSailingStone->x() + image->x(), _spriteSailingStone->y() + image->y());
        if (plat::DisplayObjectContainer* parent = _spriteSailingStone->parent()) parent->addChild(burst);
        // One burst is enough, so only the first image child explodes.
        break;
    }
    // The first stone brings the label in with a fade; later ones only change its text.
    if (ship->cSailingStoneUsed() == 1 || !_labelSpeed) addLabelSpeed();
    else updateLabelSpeed();
    // Until the maximum is reached the same stone stays for another drop.
    if (!ship->fMaxSailingStoneUsed()) return;
    // Moved out of the member, so the scene treats the stone as gone while it fades. With touch
    // off it can't be dropped again meanwhile.
    auto stone = std::move(_spriteSailingStone);
    stone->setTouchable(false);
    plat::Juggler* j = context()->juggler();
    if (!j) {
        stone->removeFromParent(true);
        return;
    }
    auto fade = std::make_shared<plat::Tween>(stone, 1.0);
    // The callback's copy keeps the stone alive until the fade is over and it can be removed.
    fade->fadeTo(0).onComplete([stone] { stone->removeFromParent(true); });
    j->add(fade);
}

void SpriteBackgroundBuildFinished::addLabelSpeed() {
    const auto* ship = dynamic_cast<const Ship*>(_building);
    if (!ship) return;
    // Replaces an earlier label, so two never overlap.
    if (_labelSpeed) _labelSpeed->removeFromParent(true);
    _labelSpeed = DisplayH::makeTextFieldSmall(stSpeed(*ship),
                                               140 / S(), Kfont::KoriganBoldBitmap, 0xFFFFFF);
    _labelSpeed->setTouchable(false);
    _labelSpeed->setPosition(StageHelper::stageWidth() - _labelSpeed->width() - 30 / S(), dyWorkerTop(*context()) - 180 / S());
    addChild(_labelSpeed);
    fadeIn(context()->juggler(), _labelSpeed, 1);
}

void SpriteBackgroundBuildFinished::updateLabelSpeed() {
    const auto* ship = dynamic_cast<const Ship*>(_building);
    if (!ship || !_labelSpeed) return;
    _labelSpeed->setText(stSpeed(*ship));
    // A longer text such as "100x" after "10x" changes the width, so x is worked out again to keep
    // the label at the right edge.
    _labelSpeed->setX(StageHelper::stageWidth() - _labelSpeed->width() - 50 / S());
}

void SpriteBackgroundBuildFinished::cleanup(bool fDisposeBackground, bool fDisposeAssets) {
    // Only this scene's own loops stop: the next scene's background has started its own by now,
    // and a next scene of the same sound keeps it going.
    auto next = std::dynamic_pointer_cast<SpriteBackgroundBuildFinished>(SpriteBackground::current.lock());
    // With no newer screen made, current is still this one; comparing the list with itself would
    // keep each loop playing.
    if (next.get() == this) next.reset();
    for (Ksound* ambient : _rgksoundAmbient) {
        if (!next || std::find(next->_rgksoundAmbient.begin(), next->_rgksoundAmbient.end(), ambient) == next->_rgksoundAmbient.end()) ambient->stopAmbient();
    }
    _rgksoundAmbient.clear();
    _subTouch.reset();
    // Stacked levels reuse the pictures of the first levelMax ones: with levelMax 5, level 7
    // releases picture 2. Skipped when the next scene shows the same pictures.
    if (fDisposeAssets) pictures().disposeFullSpriteAssets(_level % _kbuildable->levelMax);
    _subWorker.reset();
    _subSail.reset();
    SpriteBackgroundOn::cleanup(fDisposeBackground, fDisposeAssets);
}

bool SpriteBackgroundBuildFinished::compareAssets(const SpriteBackground& other) const {
    // The scene of a building under construction can share these pictures too. Folder and level
    // decide, not the building object, so finishing a level needn't drop and reload its pictures.
    if (const auto* building = dynamic_cast<const SpriteBackgroundBuilding*>(&other)) {
        return building->building().getKbuildable().stfolder() == _kbuildable->stfolder() &&
               building->building().level() == _level;
    }
    const auto* finished = dynamic_cast<const SpriteBackgroundBuildFinished*>(&other);
    return finished && finished->_kbuildable->stfolder() == _kbuildable->stfolder() && finished->_level == _level;
}
