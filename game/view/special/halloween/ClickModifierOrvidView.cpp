/*
 * Shows a pie that gathers caught slices and then drains through a bonus. The timer's tick may
 * launch a slice, held in _pieceFlying; a catch the modifier accepts moves it to _rgpieceGliding,
 * and on arrival it settles into _holder. The modifier's events drive the rest: full adds up the
 * labels, bonus start flattens the holder into one picture that shrinks at each frame, and bonus
 * end clears it. setup() can enter at any of these stages, and destroy() settles what is still in
 * the air.
 */
#include "view/special/halloween/ClickModifierOrvidView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "data/Kfont.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Transitions.h"
#include "special/halloween/ClickModifierOrvid.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/MonsterRandom.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/ImagePiePiece.h"

namespace {

double unit(double length) { return length / AssetScale::scale(); }

double totalOf(const std::map<int, long long>& rgmultiplier) {
    double total = 0;
    for (const auto& [slot, multiplier] : rgmultiplier) total += static_cast<double>(multiplier);
    return total;
}

// The tier a restored slice shows: the one whose value at the base now is its multiplier, else the first.
int tierOf(long long multiplier, double multiplierBase) {
    // Restored slices come with a multiplier but no tier. Trying the highest first means that the
    // higher tier wins if two have the same value.
    for (int tier = 4; tier > 1; --tier)
        if (ClickModifierOrvid::multiplierOf(tier, multiplierBase) == multiplier) return tier;
    return 1;
}

}  // namespace

// A call at every frame until stopped.
class ClickModifierOrvidView::FrameCall : public plat::Animatable {
public:
    explicit FrameCall(std::function<void()> call) : _call(std::move(call)) {}
    // A pass that reaches this after stop() does nothing, and isFinished() reports that it can be
    // let go.
    void advanceTime(double) override {
        if (!_fStopped) _call();
    }
    bool isFinished() const override { return _fStopped; }
    void stop() { _fStopped = true; }

private:
    std::function<void()> _call;
    bool _fStopped = false;
};

ClickModifierOrvidView::ClickModifierOrvidView(ClickModifierOrvid& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierOrvidView::~ClickModifierOrvidView() { destroy(); }

std::shared_ptr<plat::Texture> ClickModifierOrvidView::texturePie(int tier) {
    // A tier outside 1 to 4 is pulled in: 7 becomes 4, at index 3. The reference fills the cache
    // in place, and a placeholder is kept there too, so a lacking picture is asked for once per
    // view.
    auto& texture = _rgtexture.at(std::clamp(tier, 1, 4) - 1);
    if (!texture) texture = _scene.assetmanUI.getTexture("pie" + std::to_string(std::clamp(tier, 1, 4)));
    if (!texture) texture = PictureLoader::placeholderTexture();
    return texture;
}

void ClickModifierOrvidView::setup(plat::DisplayObjectContainer& screen,
                                   std::shared_ptr<plat::DisplayObjectContainer> /*touchArea*/) {
    destroy();
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName("pie");
    _pieEmpty = std::make_shared<plat::Image>(texturePie(1));
    _pieEmpty->setName("pieEmpty");
    _pieEmpty->setColor(0x000000);
    _pieEmpty->setAlpha(alphaEmpty);
    _pieEmpty->setTouchable(false);
    _pieEmpty->setPosition(StageHelper::stageWidth() / 2,
                           StageHelper::stageHeight() - unit(dyPieBottom) - _pieEmpty->height());
    _layer->addChild(_pieEmpty);
    _holder = std::make_shared<plat::Sprite>();
    _holder->setName("pieHolder");
    _holder->setTouchable(false);
    _holder->setPosition(_pieEmpty->x(), _pieEmpty->y());
    _layer->addChild(_holder);
    _labelTotal = DisplayH::makeTextFieldSmall("", unit(sizeTotal), Kfont::KoriganBold, 0xFFFFFF);
    _labelTotal->setName("pieTotal");
    _labelTotal->setTouchable(false);
    _labelTotal->setVisible(false);
    _layer->addChild(_labelTotal);
    // Slices the modifier already holds go straight to their places, without flight or glide.
    for (const auto& [slot, multiplier] : _clickmod.rgmultiplierCurrent()) {
        const PieSlice slice{tierOf(multiplier, _clickmod.multiplierBase()), multiplier};
        addSettled(ImagePiePiece::create(slot, slice, texturePie(slice.tier), _scene.juggler));
    }
    screen.addChild(_layer);

    // Listening starts once the pieces stand, because the handlers use the holder and the total
    // label without testing them.
    _rglisten.emplace_back(_clickmod.events(), ClickModifierOrvid::kFull, [this](plat::Event&) { onFull(); });
    _rglisten.emplace_back(_clickmod.events(), ClickModifierOrvid::kBonusStart, [this](plat::Event&) { onBonusStart(); });
    _rglisten.emplace_back(_clickmod.events(), ClickModifierOrvid::kBonusEnd, [this](plat::Event&) { onBonusEnd(); });
    _subTimer = TimerGlobalSeconds::addEventListener([this] { onTick(); });
    if (_clickmod.fBonus()) {
        KsoundHalloween::play(ClickModifierOrvid::ksoundEating);
        // The flattened picture of the caught slices exists only from onBonusStart(), so a view
        // set up during the bonus drains the first tier's picture instead.
        showBonus(texturePie(1));
    } else if (_clickmod.phase() == ClickModifierOrvid::Phase::Full) {
        showTotal(totalOf(_clickmod.rgmultiplierCurrent()));
    }
    _clickmod.onPieShown();
}

void ClickModifierOrvidView::destroy() {
    // Timer and events end first, so no slice is launched and no handler runs while the pieces go.
    _subTimer.reset();
    _rglisten.clear();
    stopBonusView();
    if (_pieceFlying) {
        _pieceFlying->discard();
        _pieceFlying.reset();
        // A slice still flying was never added, so the modifier is told it is lost. The gliding
        // ones below were accepted by addMultiplier(), so only their images go.
        _clickmod.onSliceLost();
    }
    for (const auto& piece : _rgpieceGliding) piece->discard();
    _rgpieceGliding.clear();
    // The growing total may still be in the juggler, which must not go on moving a label that has
    // left the screen.
    if (_labelTotal) _scene.juggler.removeTweens(_labelTotal.get());
    if (_layer) _layer->removeFromParent();
    _labelTotal.reset();
    _holder.reset();
    _pieEmpty.reset();
    _layer.reset();
}

void ClickModifierOrvidView::onTick() {
    // The test asks whether there is a slot, not what it is, so slot 0 launches too.
    if (const std::optional<int> slot = _clickmod.rollDrop(_scene.random)) launch(*slot);
}

void ClickModifierOrvidView::launch(int slot) {
    MonsterRandom& random = _scene.random;
    const PieSlice slice = _clickmod.drawSlice(random);
    const double width = StageHelper::stageWidth(), height = StageHelper::stageHeight();
    // Starts between 20% and 100% of the stage's width: with a width of 1000 and a roll of 0.5, at
    // 200 + 400 = 600.
    const double x0 = 0.2 * width + random.unit() * 0.8 * width;
    // The spin's size lies between 0.02 and 0.06, a roll of 0.5 giving 0.04, and a second roll
    // picks its direction.
    const double spin = (0.02 + random.unit() * 0.04) * (random.unit() < 0.5 ? -1 : 1);
    _pieceFlying = ImagePiePiece::create(slot, slice, texturePie(slice.tier), _scene.juggler);
    // The target is set before the launch, so a slice caught at once already knows where to glide
    // and whom to tell.
    _pieceFlying->setTarget({_pieEmpty->x(), _pieEmpty->y()}, [this](ImagePiePiece& piece) { onSettled(piece); });
    _layer->addChild(_pieceFlying);
    _pieceFlying->launch(
        x0, width, height, spin,
        [this](int slotCaught, long long multiplier) {
            // When the modifier refuses, the slice stays in _pieceFlying and false goes back to
            // the piece.
            if (!_clickmod.addMultiplier(slotCaught, multiplier)) return false;
            // The move empties _pieceFlying, so destroy() will not report a caught slice as lost.
            _rgpieceGliding.push_back(std::move(_pieceFlying));
            return true;
        },
        [this](ImagePiePiece& piece) {
            _clickmod.onSliceLost();
            piece.discard();
            // Comes last, since it gives up this view's share of the very piece the reference
            // names.
            _pieceFlying.reset();
        });
}

void ClickModifierOrvidView::onSettled(ImagePiePiece& piece) {
    const auto it = std::find_if(_rgpieceGliding.begin(), _rgpieceGliding.end(),
                                 [&piece](const auto& gliding) { return gliding.get() == &piece; });
    if (it == _rgpieceGliding.end()) return;
    // Taken out before the erase, so the piece outlives its place in the list.
    std::shared_ptr<ImagePiePiece> settled = std::move(*it);
    _rgpieceGliding.erase(it);
    addSettled(std::move(settled));
    _clickmod.onPieShown();
}

void ClickModifierOrvidView::addSettled(std::shared_ptr<ImagePiePiece> piece) {
    // The piece leaves the flying layer for the holder, which stands at the empty pie's corner and
    // holds just what onBonusStart() will flatten.
    piece->removeFromParent();
    piece->settle();
    _holder->addChild(piece);
}

// The labels slide into the centre one after another as they fade; the total shows a second later.
void ClickModifierOrvidView::onFull() {
    int i = 0;
    for (const auto& child : _holder->children()) {
        const auto* piece = dynamic_cast<const ImagePiePiece*>(child.get());
        if (!piece) continue;
        // The counter rises only for slices, so they fade at 0, 1, 2 and so on times the gap, with
        // no pause for other children.
        _scene.juggler.tween(piece->label(), secondsLabelFade, {{plat::TweenProperty::Alpha, 0}, {plat::TweenProperty::X, 0}},
                             {.transition = plat::transitions::easeInBack, .delay = secondsLabelApart * i++});
    }
    showTotal(totalOf(_clickmod.rgmultiplierCurrent()));
    // Must follow showTotal(), which sets the scale to 1 itself.
    _labelTotal->setScale(0);
    _scene.juggler.tween(_labelTotal, secondsTotalGrow, {{plat::TweenProperty::Scale, 1}},
                         {.transition = plat::transitions::easeOutBack, .delay = secondsTotalShown});
}

// Centred on the pie, about its own centre.
void ClickModifierOrvidView::showTotal(double total) {
    _labelTotal->setText(Kfont::formatInteger(total) + "x");
    // The pivot below is to be measured at full size, whatever scale an earlier growth left
    // behind.
    _labelTotal->setScale(1);
    _labelTotal->setPivot(_labelTotal->width() / 2, _labelTotal->height() / 2);
    _labelTotal->setPosition(_pieEmpty->x() + _pieEmpty->width() / 2, _pieEmpty->y() + _pieEmpty->height() / 2);
    _labelTotal->setVisible(true);
}

void ClickModifierOrvidView::onBonusStart() {
    const double scale = AssetScale::scale();
    // The surface is in pixels: a pie 300.4 wide at scale 2 gives 600.8, rounded to 601. The floor
    // of 1 keeps a tiny pie from asking for an empty surface.
    const int width = std::max(1, static_cast<int>(std::lround(_pieEmpty->width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(_pieEmpty->height() * scale)));
    auto source = plat::TextureSource::fromSurface(
        plat::renderToSurface(*_holder, width, height, plat::Matrix::scaling(scale, scale)));
    // Only after the drawing, which needs the slices; left in place they would show through as the
    // picture drains.
    _holder->removeChildren(0, -1, true);
    showBonus(source ? plat::Texture::fromSource(*source, scale) : texturePie(1));
}

void ClickModifierOrvidView::showBonus(const std::shared_ptr<plat::Texture>& texturePie) {
    // Ends an earlier bonus view, so there is one repeat and one frame call. It also hides the
    // total, so showTotal() has to come later.
    stopBonusView();
    _textureFull = texturePie;
    _pieFull = std::make_shared<plat::Image>(texturePie);
    _pieFull->setName("pieFull");
    _pieFull->setTouchable(false);
    _pieFull->setPosition(_pieEmpty->x(), _pieEmpty->y());
    // Put in just beneath the total, which stays readable on the pie.
    _layer->addChildAt(_pieFull, _layer->getChildIndex(_labelTotal.get()));
    showTotal(_clickmod.bonusTotal());
    // The repeated hit captures the modifier alone and so touches none of the view's pieces.
    ClickModifierOrvid& clickmod = _clickmod;
    _hitRepeat = _scene.juggler.repeatCall(secondsHitRepeat, [&clickmod] { clickmod.playBonusHit(); });
    _drain = std::make_shared<FrameCall>([this] { drain(); });
    _scene.juggler.add(_drain);
    // Shows the share left now, without waiting for a frame.
    drain();
}

// The lower share f of the flattened pie, its bottom where the pie's is.
void ClickModifierOrvidView::drain() {
    if (!_pieFull || !_textureFull) return;
    const double fraction = _clickmod.fractionBonusLeft();
    const double heightTexture = _textureFull->height();
    const double heightShown = heightTexture * fraction;
    _pieFull->setVisible(heightShown > 0);
    if (heightShown <= 0) return;
    _pieFull->setTexture(plat::Texture::subTexture(_textureFull, {0, heightTexture - heightShown, _textureFull->width(), heightShown}));
    // The texture is fitted to the pie's size, as the two may differ. With a texture 200 high, a
    // pie 100 high and a quarter left, the cut is 50 high from 150 down, the scale is 0.5, and the
    // picture sits 75 below the pie's top and ends at 100, the pie's bottom.
    const double scaleY = _pieEmpty->height() / heightTexture;
    _pieFull->setScale(_pieEmpty->width() / _textureFull->width());
    // Follows setScale(), which would otherwise overwrite it.
    _pieFull->setScaleY(scaleY);
    _pieFull->setY(_pieEmpty->y() + (heightTexture - heightShown) * scaleY);
}

void ClickModifierOrvidView::onBonusEnd() {
    stopBonusView();
    // Slices restored by a setup() during the bonus are still here, and the next pie must start
    // empty.
    if (_holder) _holder->removeChildren(0, -1, true);
}

void ClickModifierOrvidView::stopBonusView() {
    // Cancelled and not just released, because the juggler has its own hold on the repeat; the
    // same goes for the frame call, which would go on calling drain() on this view.
    if (_hitRepeat) _hitRepeat->cancel();
    _hitRepeat.reset();
    if (_drain) _drain->stop();
    _drain.reset();
    if (_pieFull) _pieFull->removeFromParent(true);
    _pieFull.reset();
    _textureFull.reset();
    if (_labelTotal) _labelTotal->setVisible(false);
}
