#include "view/special/halloween/ClickModifierKrampusView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/EventSounds.h"
#include "assets/PictureLoader.h"
#include "data/Kfont.h"
#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/input/Touch.h"
#include "special/halloween/ClickModifierKrampus.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"

namespace {

constexpr const char* kKidPictures[] = {"kid1", "kid2"};

double unit() { return 1.0 / AssetScale::scale(); }

// The run's kid pictures, and whether they were asked for and have arrived.
struct KidPictures {
    AssetStore store;
    bool fAsked = false;
    bool fIn = false;
    std::vector<std::function<void()>> rgwaiting;
};

KidPictures& kidPictures() {
    static KidPictures pictures;
    return pictures;
}

// Calls back once the pictures are in: at once after the first load, else when it ends.
void whenKidsIn(std::function<void()> callback) {
    KidPictures& pictures = kidPictures();
    if (pictures.fIn) {
        callback();
        return;
    }
    pictures.rgwaiting.push_back(std::move(callback));
    if (pictures.fAsked) return;
    pictures.fAsked = true;
    const std::string folder = AssetBlock::getFolder("special_event/halloween/ui_krampus", AssetScale::Large);
    PictureLoader::Files files;
    for (const char* name : {"cane", "kid1", "kid2", "basket", "kidhead"}) files.emplace_back(folder + name + ".png", name);
    PictureLoader::load(pictures.store, std::move(files), [] {
        KidPictures& loaded = kidPictures();
        loaded.fIn = true;
        for (auto& waiting : std::exchange(loaded.rgwaiting, {})) waiting();
    });
}

// A picture that could not be fetched shows as the placeholder, so the game still plays.
std::shared_ptr<plat::Texture> picture(const char* name) {
    if (auto texture = kidPictures().store.getTexture(name)) return texture;
    return PictureLoader::placeholderTexture();
}

}  // namespace

// The game's work once a frame: the kids fall and may be caught, and the cane drains in a bonus.
class ClickModifierKrampusView::Frame : public plat::Animatable {
public:
    explicit Frame(ClickModifierKrampusView& view) : _view(view) {}
    void advanceTime(double seconds) override {
        if (!_fStopped) _view.frame(seconds);
    }
    bool isFinished() const override { return _fStopped; }
    void stop() { _fStopped = true; }

private:
    ClickModifierKrampusView& _view;
    bool _fStopped = false;
};

ClickModifierKrampusView::ClickModifierKrampusView(ClickModifierKrampus& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierKrampusView::~ClickModifierKrampusView() { destroy(); }

const AssetStore* ClickModifierKrampusView::assetmanUI() { return kidPictures().fAsked ? &kidPictures().store : nullptr; }

void ClickModifierKrampusView::setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) {
    destroy();
    _screen = std::dynamic_pointer_cast<SpriteBackgroundMonster>(screen.shared_from_this());
    _touchArea = touchArea;
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName("krampusGame");
    _layer->setTouchable(false);
    screen.addChild(_layer);
    // The game is laid out in stage units, whatever the scale of the screen it stands on.
    if (_layer->stage() && screen.scaleX() > 0 && screen.scaleY() > 0) {
        const plat::Point origin = screen.globalToLocal({0, 0});
        _layer->setPosition(origin.x, origin.y);
        _layer->setScaleX(1 / screen.scaleX());
        _layer->setScaleY(1 / screen.scaleY());
    }
    _rglisten.emplace_back(_clickmod.events(), ClickModifierKrampus::eventCount, [this](plat::Event&) { redrawMeter(); });
    _rglisten.emplace_back(_clickmod.events(), ClickModifierKrampus::eventBonusStart, [this](plat::Event&) { onBonusStart(); });
    _rglisten.emplace_back(_clickmod.events(), ClickModifierKrampus::eventBonusEnd, [this](plat::Event&) { onBonusEnd(); });
    _setupNow = std::make_shared<int>(0);
    whenKidsIn([this, setup = std::weak_ptr<int>(_setupNow)] {
        if (setup.lock()) begin();
    });
}

void ClickModifierKrampusView::destroy() {
    _setupNow.reset();
    _rglisten.clear();
    _subSteer.reset();
    dropBonus();
    if (_frame) {
        _frame->stop();
        _scene.juggler.remove(_frame.get());
        _frame.reset();
    }
    if (_timerKid) {
        _scene.juggler.remove(_timerKid.get());
        _timerKid.reset();
    }
    dropKids();
    _catch.reset();
    if (_layer) _layer->removeFromParent(true);
    _layer.reset();
    _layerKids.reset();
    _basket.reset();
    _caneBack.reset();
    _caneFull.reset();
    _labelCount.reset();
    _textureCane.reset();
    _touchArea.reset();
    _screen.reset();
}

void ClickModifierKrampusView::begin() {
    if (!_layer) return;
    _layerKids = std::make_shared<plat::Sprite>();
    _layerKids->setName("kids");
    _layer->addChild(_layerKids);
    _basket = std::make_shared<plat::Image>(picture("basket"));
    _basket->setName("basket");
    _basket->setScale(scaleBasket);
    _basket->setPivot(_basket->texture()->width() / 2, _basket->texture()->height() / 2);
    _layer->addChild(_basket);
    const double widthStage = StageHelper::stageWidth();
    _catch.emplace(KrampusCatchLayout{.widthStage = widthStage,
                                      .heightStage = StageHelper::stageHeight(),
                                      .widthColumn = std::min(StageHelper::getWidthDlg(), widthStage),
                                      .heightBarBottom = _scene.dyBottomBar,
                                      .widthBasket = _basket->width(),
                                      .heightBasket = _basket->height(),
                                      .unit = unit()});
    _basket->setPosition(_catch->xBasket(), _catch->yBasket());
    if (plat::Stage* stage = _layer->stage()) {
        _subSteer = plat::ScopedListener(*stage, plat::events::kTouch, [this](plat::Event& e) {
            const plat::Touch& touch = static_cast<plat::TouchEvent&>(e).touch();
            if (!_catch || !(touch.global.x > 0 && touch.previousGlobal.x > 0)) return;
            _catch->steer(touch.global.x - touch.previousGlobal.x);
            _basket->setX(_catch->xBasket());
        });
    }
    _frame = std::make_shared<Frame>(*this);
    _scene.juggler.add(_frame);
    _timerKid = _scene.juggler.repeatCall(ClickModifierKrampus::secondsKidTick, [this] { rollKid(); });
    buildMeter();
    if (_clickmod.fBonus()) {
        EventSounds::play(ClickModifierKrampus::ksoundBonusStart);
        showBonus();
    }
}

void ClickModifierKrampusView::buildMeter() {
    const auto touchArea = _touchArea.lock();
    if (!_layer || !touchArea) return;
    _textureCane = picture("cane");
    const double yTop = touchArea->getBounds(_layer.get()).y;
    _caneBack = std::make_shared<plat::Image>(_textureCane);
    _caneBack->setName("caneBack");
    _caneBack->setColor(plat::colors::kBlack);
    _caneBack->setAlpha(alphaCaneBack);
    _caneBack->setPosition(0, yTop);
    _layer->addChild(_caneBack);
    _caneFull = std::make_shared<plat::Image>(_textureCane);
    _caneFull->setName("caneFull");
    _caneFull->setTouchable(false);
    _layer->addChild(_caneFull);
    _labelCount = DisplayH::makeTextFieldSmall(_clickmod.stLabel(), sizeLabel * unit(), Kfont::KoriganBold, plat::colors::kBlack);
    _labelCount->setName("labelKids");
    _labelCount->setTouchable(false);
    _labelCount->setPosition(0, yTop - dyLabelAboveCane * unit() - _labelCount->height());
    _layer->addChild(_labelCount);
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
    _caneFull->setTexture(plat::Texture::subTexture(_textureCane, {0, height - heightShown, _textureCane->width(), heightShown}));
    _caneFull->setPosition(_caneBack->x(), _caneBack->y() + height - heightShown);
}

void ClickModifierKrampusView::rollKid() {
    if (!_catch || !_layerKids || !_clickmod.fKidFalls(_scene.random)) return;
    const auto texture1 = picture(kKidPictures[0]);
    const FallingKid& kid = _catch->dropKid(_scene.random, texture1->width(), texture1->height());
    auto image = std::make_shared<plat::Image>(picture(kKidPictures[kid.iPicture]));
    image->setName("kid");
    image->setPivot(image->texture()->width() / 2, image->texture()->height() / 2);
    image->setPosition(kid.x, kid.y);
    _layerKids->addChild(image);
    _mpid_kid.emplace(kid.id, std::move(image));
}

void ClickModifierKrampusView::frame(double seconds) {
    if (_clickmod.fBonus()) redrawFill();
    if (!_catch) return;
    const KrampusCatch::Step step = _catch->step(seconds);
    // The kids still falling follow the game; the rest leave the screen.
    for (auto it = _mpid_kid.begin(); it != _mpid_kid.end();) {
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
    if (step.caught) onCatch(*step.caught);
}

void ClickModifierKrampusView::onCatch(const FallingKid& kid) {
    floatCatchLabel(kid.x, kid.y);
    const std::weak_ptr<int> setup = _setupNow;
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
    _layer->addChild(label);
    const std::weak_ptr<plat::TextField> weak = label;
    _scene.juggler.tween(label, secondsCatchLabel, {{plat::TweenProperty::Y, y - 3 * label->height()}, {plat::TweenProperty::Alpha, 0}},
                         {.onComplete = [weak] {
                             if (auto done = weak.lock()) done->removeFromParent(true);
                         }});
}

void ClickModifierKrampusView::showBonus() {
    dropKids();
    if (_basket) _basket->setVisible(false);
    if (!_repeatHit) _repeatHit = _scene.juggler.repeatCall(ClickModifierKrampus::secondsHitRepeat, [this] { _clickmod.playHitBonus(); });
    redrawMeter();
}

void ClickModifierKrampusView::dropBonus() {
    if (_repeatHit) {
        _scene.juggler.remove(_repeatHit.get());
        _repeatHit.reset();
    }
}

void ClickModifierKrampusView::dropKids() {
    for (auto& [id, image] : _mpid_kid) image->removeFromParent(true);
    _mpid_kid.clear();
    if (_catch) _catch->clear();
}

void ClickModifierKrampusView::onBonusStart() { showBonus(); }

void ClickModifierKrampusView::onBonusEnd() {
    dropBonus();
    if (_basket) _basket->setVisible(true);
    redrawMeter();
}
