/*
 * Runs the Demon's ball game and its bonus meter, showing one of the two at a time. begin() picks
 * by asking the modifier whether a bonus runs; afterwards onBonusStart() and onBonusEnd() swap
 * them, and drop() takes down whichever is up. The rules and the time left live in the modifier:
 * steering is passed to it, the flask's break comes back as an event, and the meter reads its
 * fraction at each frame. Both builders drop their own earlier pieces first, so building twice
 * leaves one set.
 */
#include "view/special/halloween/ClickModifierDemonView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/EventSounds.h"
#include "assets/PictureLoader.h"
#include "data/Kfont.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "special/halloween/ClickModifierDemon.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/ModifierPictures.h"
#include "view/special/halloween/SpritePong.h"

namespace {

// Stage units per layout unit: at asset scale 2 a distance of 40 becomes 40 * 0.5 = 20.
double unit() { return 1.0 / AssetScale::scale(); }

std::vector<std::string> flaskNames() {
    std::vector<std::string> rgname;
    for (int i = 0; i < ClickModifierDemonView::cFlask; ++i) rgname.push_back("flask_" + std::to_string(i));
    return rgname;
}

// The run's flask pictures.
ModifierPictures& flasks() {
    // Made at the first call and then shared by each view, which is why the static assetmanUI()
    // can answer without one.
    static ModifierPictures pictures("special_event/halloween/ui_demon", flaskNames());
    return pictures;
}

}  // namespace

// Just over the Demon, under the screen's labels, which stay readable as the ball flies by.
ClickModifierDemonView::ClickModifierDemonView(ClickModifierDemon& clickmod, const ClickModifierScene& scene)
    : ClickModifierBonusView(clickmod, scene, flasks(), "demonGame", true), _clickmod(clickmod) {}

// Called while the object is still of this class, so that virtual calls reach its own drop(); from
// the base's destructor they no longer would.
ClickModifierDemonView::~ClickModifierDemonView() { destroy(); }

const AssetStore* ClickModifierDemonView::assetmanUI() { return flasks().storeAsked(); }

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
    // Without the first flask's picture the flask's size is left as the layout starts out.
    if (const auto flask = flasks.getTexture("flask_0")) {
        layout.widthFlask = flask->width() * SpritePong::scaleFlask;
        layout.heightFlask = flask->height() * SpritePong::scaleFlask;
    }
    layout.unit = unit();
    return layout;
}

void ClickModifierDemonView::drop() {
    // The listener goes first, so that no break event can reach onBroke() while the pieces come
    // down.
    _listenBroke.reset();
    dropBonus();
    dropGame();
}

void ClickModifierDemonView::begin() {
    // Listens even when a bonus is running, because the same listener serves the games that
    // onBonusEnd() starts later.
    _listenBroke = plat::ScopedListener(_clickmod.events(), ClickModifierDemon::eventBroke, [this](plat::Event&) { onBroke(); });
    if (_clickmod.fBonus()) {
        EventSounds::play(ClickModifierDemon::ksoundBonusStart);
        buildBonus();
    } else {
        startGame();
    }
}

void ClickModifierDemonView::startGame() {
    const auto area = touchArea();
    const auto& pieces = layer();
    if (!pieces || !area) return;
    dropGame();
    _clickmod.startGame(layoutFor(*pieces, *area, flasks().store()), scene().random);
    // The id can only be read after startGame() has made the new game; dropGame() needs it to name
    // the game this view started.
    _idGame = _clickmod.idGame();
    _spritePong = SpritePong::create(_clickmod, flasks().store(), scene().juggler);
    pieces->addChild(_spritePong);
    steer([this](double dx) { _clickmod.steerPaddle(dx); }, [this](double x) { _clickmod.pointPaddleAt(x); });
}

void ClickModifierDemonView::dropGame() {
    stopSteering();
    if (_spritePong) {
        _spritePong->stop();
        _spritePong->removeFromParent(true);
        _spritePong.reset();
    }
    // The same id can be handed back twice: once as the bonus starts, and again by the startGame()
    // that follows the bonus.
    _clickmod.dropGame(_idGame);
}

void ClickModifierDemonView::buildBonus() {
    if (!layer()) return;
    dropBonus();
    _textureGun = scene().assetmanUI.getTexture("gun");
    if (!_textureGun) _textureGun = PictureLoader::placeholderTexture();
    _spriteGun = std::make_shared<plat::Sprite>();
    _spriteGun->setName("gunMeter");
    _spriteGun->setTouchable(false);
    // Two images share one texture: a darkened one stays whole as the empty gun, and the one added
    // over it is cut down by drain().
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
    layer()->addChild(_spriteGun);
    // The frame's seconds are ignored, since drain() reads the fraction from the modifier and so
    // gathers no error over slow frames.
    startFrames([this](double) { drain(); });
    startHitRepeat();
    // Draws the right share at once; a meter built halfway through a bonus would otherwise look
    // full until the next frame.
    drain();
}

void ClickModifierDemonView::dropBonus() {
    stopFrames();
    stopHitRepeat();
    if (_spriteGun) _spriteGun->removeFromParent(true);
    _spriteGun.reset();
    _gunFull.reset();
    _labelGun.reset();
    _textureGun.reset();
}

void ClickModifierDemonView::drain() {
    if (!_gunFull || !_textureGun) return;
    // The cut keeps the left part: with a texture 400 wide and a quarter of the bonus left, 100 is
    // shown and the right end is gone. At zero the image is hidden and no empty cut is made.
    const double widthShown = _textureGun->width() * _clickmod.fractionBonusLeft();
    _gunFull->setVisible(widthShown > 0);
    if (widthShown > 0) _gunFull->setTexture(plat::Texture::subTexture(_textureGun, {0, 0, widthShown, _textureGun->height()}));
}

void ClickModifierDemonView::onBroke() {
    // There is no ball game during a bonus, hence the test.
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
