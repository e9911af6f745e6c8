#include "view/special/halloween/ClickModifierDemonView.h"

#include <algorithm>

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
#include "special/halloween/ClickModifierDemon.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/SpritePong.h"

namespace {

double unit() { return 1.0 / AssetScale::scale(); }

// The run's flask pictures, and whether they were asked for and have arrived.
struct FlaskPictures {
    AssetStore store;
    bool fAsked = false;
    bool fIn = false;
    std::vector<std::function<void()>> rgwaiting;
};

FlaskPictures& flasks() {
    static FlaskPictures pictures;
    return pictures;
}

// Calls back once the pictures are in: at once after the first load, else when it ends.
void whenFlasksIn(std::function<void()> callback) {
    FlaskPictures& pictures = flasks();
    if (pictures.fIn) {
        callback();
        return;
    }
    pictures.rgwaiting.push_back(std::move(callback));
    if (pictures.fAsked) return;
    pictures.fAsked = true;
    const std::string folder = AssetBlock::getFolder("special_event/halloween/ui_demon", AssetScale::Large);
    PictureLoader::Files files;
    for (int i = 0; i < ClickModifierDemonView::cFlask; ++i) {
        const std::string name = "flask_" + std::to_string(i);
        files.emplace_back(folder + name + ".png", name);
    }
    PictureLoader::load(pictures.store, std::move(files), [] {
        FlaskPictures& loaded = flasks();
        loaded.fIn = true;
        for (auto& waiting : std::exchange(loaded.rgwaiting, {})) waiting();
    });
}

}  // namespace

// Drains the gun meter once a frame while the bonus shows.
class ClickModifierDemonView::Drain : public plat::Animatable {
public:
    explicit Drain(ClickModifierDemonView& view) : _view(view) {}
    void advanceTime(double /*seconds*/) override {
        if (!_fStopped) _view.drain();
    }
    bool isFinished() const override { return _fStopped; }
    void stop() { _fStopped = true; }

private:
    ClickModifierDemonView& _view;
    bool _fStopped = false;
};

ClickModifierDemonView::ClickModifierDemonView(ClickModifierDemon& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierDemonView::~ClickModifierDemonView() { destroy(); }

const AssetStore* ClickModifierDemonView::assetmanUI() { return flasks().fAsked ? &flasks().store : nullptr; }

std::string ClickModifierDemonView::stLabel(double multiplier) { return Kfont::formatInteger(multiplier) + "x!"; }

DemonPongLayout ClickModifierDemonView::layoutFor(const plat::DisplayObject& space, const plat::DisplayObject& touchArea,
                                                  const AssetStore& flasks) {
    DemonPongLayout layout;
    layout.widthStage = StageHelper::stageWidth();
    layout.heightStage = StageHelper::stageHeight();
    layout.widthColumn = std::min(StageHelper::getWidthDlg(), layout.widthStage);
    const plat::Rect area = touchArea.getBounds(&space);
    layout.yAreaTop = area.y;
    layout.yAreaBottom = area.y + area.height;
    if (const auto flask = flasks.getTexture("flask_0")) {
        layout.widthFlask = flask->width() * SpritePong::scaleFlask;
        layout.heightFlask = flask->height() * SpritePong::scaleFlask;
    }
    layout.unit = unit();
    return layout;
}

void ClickModifierDemonView::setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) {
    destroy();
    _touchArea = touchArea;
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName("demonGame");
    _layer->setTouchable(false);
    // Just over the Demon, under the screen's labels, which stay readable as the ball flies by.
    const int iArea = screen.getChildIndex(touchArea.get());
    if (iArea >= 0) screen.addChildAt(_layer, iArea + 1);
    else screen.addChild(_layer);
    // The game is laid out in stage units, whatever the scale of the screen it stands on.
    if (_layer->stage() && screen.scaleX() > 0 && screen.scaleY() > 0) {
        const plat::Point origin = screen.globalToLocal({0, 0});
        _layer->setPosition(origin.x, origin.y);
        _layer->setScaleX(1 / screen.scaleX());
        _layer->setScaleY(1 / screen.scaleY());
    }
    _rglisten.emplace_back(_clickmod.events(), ClickModifierDemon::eventBroke, [this](plat::Event&) { onBroke(); });
    _rglisten.emplace_back(_clickmod.events(), ClickModifierDemon::eventBonusStart, [this](plat::Event&) { onBonusStart(); });
    _rglisten.emplace_back(_clickmod.events(), ClickModifierDemon::eventBonusEnd, [this](plat::Event&) { onBonusEnd(); });
    _setupNow = std::make_shared<int>(0);
    whenFlasksIn([this, setup = std::weak_ptr<int>(_setupNow)] {
        if (setup.lock()) begin();
    });
}

void ClickModifierDemonView::destroy() {
    _setupNow.reset();
    _rglisten.clear();
    _subSteer.reset();
    dropBonus();
    dropGame();
    if (_layer) _layer->removeFromParent(true);
    _layer.reset();
    _touchArea.reset();
}

void ClickModifierDemonView::begin() {
    if (_clickmod.fBonus()) {
        EventSounds::play(ClickModifierDemon::ksoundBonusStart);
        buildBonus();
    } else {
        startGame();
    }
}

void ClickModifierDemonView::startGame() {
    const auto touchArea = _touchArea.lock();
    if (!_layer || !touchArea) return;
    dropGame();
    _clickmod.startGame(layoutFor(*_layer, *touchArea, flasks().store), _scene.random);
    _idGame = _clickmod.idGame();
    _spritePong = SpritePong::create(_clickmod, flasks().store, _scene.juggler);
    _layer->addChild(_spritePong);
    if (plat::Stage* stage = _layer->stage()) {
        _subSteer = plat::ScopedListener(*stage, plat::events::kTouch, [this](plat::Event& e) {
            const plat::Touch& touch = static_cast<plat::TouchEvent&>(e).touch();
            if (touch.global.x > 0 && touch.previousGlobal.x > 0) _clickmod.steerPaddle(touch.global.x - touch.previousGlobal.x);
        });
    }
}

void ClickModifierDemonView::dropGame() {
    _subSteer.reset();
    if (_spritePong) {
        _spritePong->stop();
        _spritePong->removeFromParent(true);
        _spritePong.reset();
    }
    _clickmod.dropGame(_idGame);
}

void ClickModifierDemonView::buildBonus() {
    if (!_layer) return;
    dropBonus();
    _textureGun = _scene.assetmanUI.getTexture("gun");
    if (!_textureGun) _textureGun = PictureLoader::placeholderTexture();
    _spriteGun = std::make_shared<plat::Sprite>();
    _spriteGun->setName("gunMeter");
    _spriteGun->setTouchable(false);
    auto back = std::make_shared<plat::Image>(_textureGun);
    back->setName("gunBack");
    back->setScale(scaleGun);
    back->setColor(plat::colors::kBlack);
    back->setAlpha(alphaGunBack);
    _spriteGun->addChild(back);
    _gunFull = std::make_shared<plat::Image>(_textureGun);
    _gunFull->setName("gunFull");
    _gunFull->setScale(scaleGun);
    _spriteGun->addChild(_gunFull);
    _spriteGun->setPosition(StageHelper::stageWidth() - dxGunFromRight * unit() - back->width(),
                            StageHelper::stageHeight() - dyGunFromBottom * unit() - back->height());
    _labelGun = DisplayH::makeTextFieldSmall(stLabel(_clickmod.multiplierBonus()), sizeLabel * unit(), Kfont::KoriganBold,
                                             plat::colors::kWhite);
    _labelGun->setName("labelGun");
    _labelGun->setTouchable(false);
    _labelGun->setPosition(dxLabel * unit(), dyLabel * unit());
    _spriteGun->addChild(_labelGun);
    _layer->addChild(_spriteGun);
    _drain = std::make_shared<Drain>(*this);
    _scene.juggler.add(_drain);
    _repeatHit = _scene.juggler.repeatCall(ClickModifierDemon::secondsHitRepeat, [this] { _clickmod.playHitBonus(); });
    drain();
}

void ClickModifierDemonView::dropBonus() {
    if (_drain) {
        _drain->stop();
        _scene.juggler.remove(_drain.get());
        _drain.reset();
    }
    if (_repeatHit) {
        _scene.juggler.remove(_repeatHit.get());
        _repeatHit.reset();
    }
    if (_spriteGun) _spriteGun->removeFromParent(true);
    _spriteGun.reset();
    _gunFull.reset();
    _labelGun.reset();
    _textureGun.reset();
}

void ClickModifierDemonView::drain() {
    if (!_gunFull || !_textureGun) return;
    const double widthShown = _textureGun->width() * _clickmod.fractionBonusLeft();
    _gunFull->setVisible(widthShown > 0);
    if (widthShown > 0) _gunFull->setTexture(plat::Texture::subTexture(_textureGun, {0, 0, widthShown, _textureGun->height()}));
}

void ClickModifierDemonView::onBroke() {
    if (_spritePong) _spritePong->burst();
}

void ClickModifierDemonView::onBonusStart() {
    dropGame();
    buildBonus();
}

void ClickModifierDemonView::onBonusEnd() {
    dropBonus();
    startGame();
}
