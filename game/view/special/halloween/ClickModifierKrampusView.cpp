/*
 * Runs the basket game and its candy cane meter. begin() builds the pieces, a repeating timer lets
 * kids fall through rollKid(), and frame() advances the KrampusCatch and moves one image per kid
 * to match it, paired by id. A catch goes to the modifier, whose count event redraws the meter.
 * During a bonus the kids and basket are away and each frame redraws the draining cane instead.
 */
#include "view/special/halloween/ClickModifierKrampusView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/EventSounds.h"
#include "data/Kfont.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "special/halloween/ClickModifierKrampus.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/ModifierPictures.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"

namespace {

// FallingKid::iPicture indexes this list, and each name must also be among those kidPictures()
// loads.
constexpr const char* kKidPictures[] = {"kid1", "kid2"};

double unit() { return 1.0 / AssetScale::scale(); }

// The run's kid pictures; "kidhead" is Krampus's fighter's.
ModifierPictures& kidPictures() {
    static ModifierPictures pictures("special_event/halloween/ui_krampus", {"cane", "kid1", "kid2", "basket", "kidhead"});
    return pictures;
}

}  // namespace

ClickModifierKrampusView::ClickModifierKrampusView(ClickModifierKrampus& clickmod, const ClickModifierScene& scene)
    : ClickModifierBonusView(clickmod, scene, kidPictures(), "krampusGame", false), _clickmod(clickmod) {}

ClickModifierKrampusView::~ClickModifierKrampusView() { destroy(); }

const AssetStore* ClickModifierKrampusView::assetmanUI() { return kidPictures().storeAsked(); }

void ClickModifierKrampusView::whenPicturesIn(std::function<void()> callback) { kidPictures().whenIn(std::move(callback)); }

std::shared_ptr<plat::Texture> ClickModifierKrampusView::picture(const std::string& name) { return kidPictures().picture(name); }

void ClickModifierKrampusView::drop() {
    _listenCount.reset();
    if (_timerKid) {
        // The juggler would otherwise go on calling rollKid() on a view that has been dropped.
        scene().juggler.remove(_timerKid.get());
        _timerKid.reset();
    }
    // Has to come before _catch is reset, as it clears the images and the game's kids together.
    dropKids();
    _catch.reset();
    _layerKids.reset();
    _basket.reset();
    _caneBack.reset();
    _caneFull.reset();
    _labelCount.reset();
    _textureCane.reset();
    _screen.reset();
}

void ClickModifierKrampusView::begin() {
    const auto& pieces = layer();
    if (!pieces) return;
    // Left empty when the screen is of another class; catches then still count, but no hit is
    // played and no tap is delivered.
    _screen = std::dynamic_pointer_cast<SpriteBackgroundMonster>(screen());
    _listenCount = plat::ScopedListener(_clickmod.events(), ClickModifierKrampus::eventCount, [this](plat::Event&) { redrawMeter(); });
    _layerKids = std::make_shared<plat::Sprite>();
    _layerKids->setName("kids");
    // Added before the basket, so kids are drawn behind it.
    pieces->addChild(_layerKids);
    _basket = std::make_shared<plat::Image>(picture("basket"));
    _basket->setName("basket");
    _basket->setScale(scaleBasket);
    // The pivot is in the texture's own size, before scaling: a picture 200 wide turns about 100.
    // The basket's position is therefore its centre.
    _basket->setPivot(_basket->texture()->width() / 2, _basket->texture()->height() / 2);
    pieces->addChild(_basket);
    const double widthStage = StageHelper::stageWidth();
    // The game takes the basket's size from the image, so the scale must be set by now.
    _catch.emplace(KrampusCatchLayout{.widthStage = widthStage,
                                      .heightStage = StageHelper::stageHeight(),
                                      .widthColumn = std::min(StageHelper::getWidthDlg(), widthStage),
                                      .heightBarBottom = scene().dyBottomBar,
                                      .widthBasket = _basket->width(),
                                      .heightBasket = _basket->height(),
                                      .unit = unit()});
    _basket->setPosition(_catch->xBasket(), _catch->yBasket());
    steer(
        [this](double dx) {
            _catch->steer(dx);
            _basket->setX(_catch->xBasket());
        },
        [this](double x) {
            _catch->pointAt(x);
            _basket->setX(_catch->xBasket());
        });
    startFrames([this](double seconds) { frame(seconds); });
    _timerKid = scene().juggler.repeatCall(ClickModifierKrampus::secondsKidTick, [this] { rollKid(); });
    buildMeter();
    // Comes last because showBonus() hides the basket and redraws the cane, both of which must
    // exist.
    if (_clickmod.fBonus()) {
        EventSounds::play(ClickModifierKrampus::ksoundBonusStart);
        showBonus();
    }
}

void ClickModifierKrampusView::buildMeter() {
    const auto area = touchArea();
    const auto& pieces = layer();
    // Without a touch area there is no meter; the redraw methods test for that and the game runs
    // on.
    if (!pieces || !area) return;
    _textureCane = picture("cane");
    // The top of the touch area, measured in the layer's own coordinates because the cane is
    // placed there.
    const double yTop = area->getBounds(pieces.get()).y;
    _caneBack = std::make_shared<plat::Image>(_textureCane);
    _caneBack->setName("caneBack");
    _caneBack->setColor(plat::colors::kBlack);
    _caneBack->setAlpha(alphaCaneBack);
    _caneBack->setPosition(0, yTop);
    pieces->addChild(_caneBack);
    _caneFull = std::make_shared<plat::Image>(_textureCane);
    _caneFull->setName("caneFull");
    _caneFull->setTouchable(false);
    pieces->addChild(_caneFull);
    _labelCount = DisplayH::makeTextFieldSmall(_clickmod.stLabel(), sizeLabel * unit(), Kfont::KoriganBold, plat::colors::kBlack);
    _labelCount->setName("labelKids");
    _labelCount->setTouchable(false);
    _labelCount->setPosition(0, yTop - dyLabelAboveCane * unit() - _labelCount->height());
    pieces->addChild(_labelCount);
    // The fight's bonus summary stands beside the cane rather than under it.
    const auto shown = _screen.lock();
    // The cane's right edge is taken in the space of the summary's parent, where the summary's x
    // is counted. The summary only ever moves right: with the edge at 150, an x of 100 becomes 150
    // and an x of 200 stays.
    if (const auto summary = shown ? shown->labelBonus() : nullptr)
        summary->setX(std::max(summary->x(), _caneBack->getBounds(summary->parent()).right()));
    redrawMeter();
}

void ClickModifierKrampusView::redrawMeter() {
    if (_labelCount) _labelCount->setText(_clickmod.stLabel());
    redrawFill();
}

void ClickModifierKrampusView::redrawFill() {
    if (!_caneFull || !_textureCane || !_caneBack) return;
    const double height = _textureCane->height();
    const double heightShown = height * _clickmod.fractionFill();
    _caneFull->setVisible(heightShown > 0);
    if (heightShown <= 0) return;
    // The cane fills from the bottom. With a height of 400 and a fraction of 0.25, the cut takes
    // the lowest 100, from 300 down, and the next line sets it 300 below the top of the dark cane
    // so that the two pictures coincide.
    _caneFull->setTexture(plat::Texture::subTexture(_textureCane, {0, height - heightShown, _textureCane->width(), heightShown}));
    _caneFull->setPosition(_caneBack->x(), _caneBack->y() + height - heightShown);
}

void ClickModifierKrampusView::rollKid() {
    // The modifier's roll stands last, so no random number is used up when there is no game to
    // drop a kid into.
    if (!_catch || !_layerKids || !_clickmod.fKidFalls(scene().random)) return;
    // The first picture's size serves for both kinds, since dropKid() has yet to choose which one
    // falls.
    const auto texture1 = picture(kKidPictures[0]);
    const FallingKid& kid = _catch->dropKid(scene().random, texture1->width(), texture1->height());
    auto image = std::make_shared<plat::Image>(picture(kKidPictures[kid.iPicture]));
    image->setName("kid");
    image->setPivot(image->texture()->width() / 2, image->texture()->height() / 2);
    image->setPosition(kid.x, kid.y);
    _layerKids->addChild(image);
    _mpid_kid.emplace(kid.id, std::move(image));
}

void ClickModifierKrampusView::frame(double seconds) {
    // In a bonus the fill changes with time and not with the count, so no count event would redraw
    // it.
    if (_clickmod.fBonus()) redrawFill();
    if (!_catch) return;
    const KrampusCatch::Step step = _catch->step(seconds);
    // The kids still falling follow the game; the rest leave the screen.
    for (auto it = _mpid_kid.begin(); it != _mpid_kid.end();) {
        // Looked up by id, because places in the game's list shift as kids leave it.
        const auto kid = std::find_if(_catch->kids().begin(), _catch->kids().end(),
                                      [id = it->first](const FallingKid& k) { return k.id == id; });
        if (kid == _catch->kids().end()) {
            it->second->removeFromParent(true);
            it = _mpid_kid.erase(it);
            continue;
        }
        it->second->setPosition(kid->x, kid->y);
        it->second->setRotation(kid->radians);
        ++it;
    }
    // Handled after the loop: the catch may start a bonus, whose dropKids() empties the very map
    // the loop walks.
    if (step.caught) onCatch(*step.caught);
}

void ClickModifierKrampusView::onCatch(const FallingKid& kid) {
    floatCatchLabel(kid.x, kid.y);
    // This token expires when the set-up ends. catchKid() may end it, and after that the view's
    // members must not be used, so the hit is skipped. The label floats beforehand, while its
    // layer is sure to be there.
    const std::weak_ptr<int> setup = setupNow();
    _clickmod.catchKid();
    if (!setup.lock()) return;
    if (auto screen = _screen.lock()) {
        screen->playHit();
        screen->doActionExternal();
    }
}

void ClickModifierKrampusView::floatCatchLabel(double x, double y) {
    auto label = DisplayH::makeTextFieldSmall(_clickmod.stCatch(), sizeCatchLabel * unit(), Kfont::KoriganBold, plat::colors::kWhite);
    label->setName("labelCatch");
    label->setTouchable(false);
    label->setPivot(label->width() / 2, label->height() / 2);
    label->setPosition(x, y);
    layer()->addChild(label);
    // The callback holds the label weakly, so it does not keep it alive and does nothing if the
    // label has already gone.
    const std::weak_ptr<plat::TextField> weak = label;
    // A label 40 high caught at y 500 rises to 380 as it fades.
    scene().juggler.tween(label, secondsCatchLabel, {{plat::TweenProperty::Y, y - 3 * label->height()}, {plat::TweenProperty::Alpha, 0}},
                         {.onComplete = [weak] {
                             if (auto done = weak.lock()) done->removeFromParent(true);
                         }});
}

void ClickModifierKrampusView::showBonus() {
    // Kids still in the air are given up, not caught.
    dropKids();
    if (_basket) _basket->setVisible(false);
    startHitRepeat();
    redrawMeter();
}

void ClickModifierKrampusView::dropKids() {
    for (auto& [id, image] : _mpid_kid) image->removeFromParent(true);
    _mpid_kid.clear();
    // Both sides are emptied together. Clearing the images alone would leave unseen kids falling,
    // which could still be caught.
    if (_catch) _catch->clear();
}

void ClickModifierKrampusView::onBonusStart() { showBonus(); }

void ClickModifierKrampusView::onBonusEnd() {
    stopHitRepeat();
    // Showing it is enough, as its place still follows _catch.
    if (_basket) _basket->setVisible(true);
    redrawMeter();
}
