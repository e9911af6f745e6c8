/*
 * Shows the candy trade dialog and keeps its egg in step with the player's trade count. show()
 * builds the dialog, then adds the candies, and a candy dropped on the egg calls onDrop(), which
 * leaves the trade itself to CandyCommands::trade. From the answer it shows a refusal, redraws the
 * fill, or plays the finished egg: the full picture falls off the screen while the dropped candy
 * bursts into pieces. The fill is a cut of the same texture as the dark silhouette behind it.
 */
#include "view/special/halloween/DlgCandyTrade.h"

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "special/Kspecialevent.h"
#include "special/halloween/CandyCommands.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/dialog/DlgOkay.h"
#include "view/effects/ImageExplode.h"
#include "view/helpers/StageHelper.h"

namespace {

double s() { return AssetScale::scale(); }

constexpr double alphaSilhouette = 0.4;
constexpr int cPiecesExplode = 15;
constexpr double secondsFallDelay = 0.2;
constexpr double secondsFall = 1;
constexpr double dyCandyRow = 260;
constexpr double dyPad = 40;

// Looked up at each call, and null when no event runs, its pictures are not there or the egg is
// not among them; callers test for it and go without the picture.
std::shared_ptr<plat::Texture> textureEgg() {
    const Kspecialevent* event = Kspecialevent::current;
    return event && event->assetmanUI ? event->assetmanUI->getTexture("egg") : nullptr;
}

}  // namespace

std::shared_ptr<DlgCandyTrade> DlgCandyTrade::show(SpecialDataHalloween& specialdata) {
    auto dlg = std::make_shared<DlgCandyTrade>(specialdata);
    // Kept out of the constructor because addCandies() uses shared_from_this(), which works only
    // once a shared_ptr owns the dialog. The height is updated after the candies are in.
    dlg->addCandies(specialdata);
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

DlgCandyTrade::DlgCandyTrade(SpecialDataHalloween& specialdata) : Dlg(-1, std::string(stMessage), true) {
    if (!fBuilt()) return;
    _spriteEgg = std::make_shared<plat::Sprite>();
    _spriteEgg->setName("tradeEgg");
    if (auto texture = textureEgg()) {
        auto silhouette = std::make_shared<plat::Image>(texture);
        silhouette->setName("eggSilhouette");
        silhouette->setColor(0x000000);
        silhouette->setAlpha(alphaSilhouette);
        _spriteEgg->addChild(silhouette);
    }
    _spriteEgg->setPosition(0.12 * dxPanel(), dyHeightTextField + dyPad / s());
    addChild(_spriteEgg);
    // A half given in an earlier dialog shows at once; without a player the egg starts empty.
    const SpecialPlayerHalloween* player = specialdata.player();
    drawFill(player ? player->cCandyTrade : 0);
}

void DlgCandyTrade::addCandies(SpecialDataHalloween& specialdata) {
    const double xColumn = 0.55 * dxPanel();
    const double dxColumn = 0.2 * dxPanel();
    // The dialog owns the draggables and they own the callback, so a strong pointer in it would be
    // a cycle that never frees the dialog.
    std::weak_ptr<DlgCandyTrade> weak = std::static_pointer_cast<DlgCandyTrade>(shared_from_this());
    for (KstoneSpecial* candy : specialdata.rgcandy()) {
        if (candy == &specialdata.kstoneSurpriseEgg) continue;
        // The place in _rgdraggable, not in rgcandy(): the skipped egg leaves no gap, and onDrop's
        // lookup by i finds this draggable once it is pushed below.
        const std::size_t i = _rgdraggable.size();
        // A drop after the dialog has gone does nothing.
        auto draggable = std::make_shared<SpriteKstoneDraggable>(*candy, _spriteEgg, [weak, i] {
            if (auto self = weak.lock()) self->onDrop(*self->_rgdraggable.at(i));
        });
        draggable->setName("tradeCandy");
        // Fills two columns row by row. The fourth candy, i = 3, lands in column 1 and row 1: x is
        // 0.75 of the panel's width and y is 40 + 260 = 300, divided by the scale, below the text.
        draggable->setPosition(xColumn + static_cast<double>(i % 2) * dxColumn,
                               dyHeightTextField + (dyPad + static_cast<double>(i / 2) * dyCandyRow) / s());
        addChild(draggable);
        draggable->load({});
        _rgdraggable.push_back(std::move(draggable));
    }
}

void DlgCandyTrade::onDrop(SpriteKstoneDraggable& draggable) {
    auto* candy = dynamic_cast<KstoneSpecial*>(&draggable.kstone());
    if (!candy) return;
    const CommandResult<CandyCommands::Traded> traded = CandyCommands::trade(*candy);
    // A refused trade leaves the egg's fill as it was.
    if (!traded.fDone) {
        DlgOkay::show(traded.refusal);
        return;
    }
    if (!traded.changed.fEgg) {
        drawFill(traded.changed.cCandyTrade);
        return;
    }
    // The order matters: the fill is drawn full so that dropFullEgg() has a whole egg to take, and
    // drawing 0 afterwards resets the count shown. It also clears the full picture if
    // dropFullEgg() returned early.
    drawFill(2);
    dropFullEgg();
    drawFill(0);
    if (draggable.numChildren() == 0) return;
    if (const auto* picture = dynamic_cast<const plat::Image*>(draggable.getChildAt(0).get())) {
        auto pieces = ImageExplode::create(*picture, cPiecesExplode, cPiecesExplode);
        pieces->setPosition(draggable.x(), draggable.y());
        addChild(pieces);
    }
}

// The lower cHalves halves of the egg, standing on the silhouette's foot.
void DlgCandyTrade::drawFill(int cHalves) {
    // Set before the early return below, so cHalvesShown() is right even when there is no texture
    // to draw.
    _cHalvesShown = cHalves;
    if (_imageFill) _imageFill->removeFromParent(true);
    _imageFill = nullptr;
    auto texture = textureEgg();
    if (!texture || cHalves <= 0 || !_spriteEgg) return;
    // For a texture 100 high, one half gives a cut 50 high placed at y 50, and two give the whole
    // picture at y 0. More than two count as two.
    const double height = texture->height() * std::min(cHalves, 2) / 2;
    _imageFill = std::make_shared<plat::Image>(
        plat::Texture::subTexture(texture, {0, texture->height() - height, texture->width(), height}));
    _imageFill->setName("eggFill");
    _imageFill->setY(texture->height() - height);
    _spriteEgg->addChild(_imageFill);
}

void DlgCandyTrade::dropFullEgg() {
    if (!_imageFill || !MainUITester::engine) return;
    // Taking the picture out of _imageFill keeps the next drawFill() from removing it in mid-fall.
    std::shared_ptr<plat::Image> falling = std::exchange(_imageFill, nullptr);
    falling->setName("eggFalling");
    // Measured in the dialog's coordinates while the picture still hangs on the egg; after the
    // move to the dialog the same spot is set again, so it doesn't jump.
    const plat::Rect bounds = falling->getBounds(this);
    falling->removeFromParent();
    falling->setPosition(bounds.x, bounds.y);
    addChild(falling);
    // Turns the stage's height into the dialog's own units: 800 at a scale of 0.5 is 1600. The
    // small minimum avoids a division by zero.
    const double yBelow = StageHelper::stageHeight() / std::max(scaleY(), 1e-9);
    MainUITester::engine->juggler().tween(falling, secondsFall, {{plat::TweenProperty::Y, yBelow}},
                                          {.transition = plat::transitions::easeInBack,
                                           .delay = secondsFallDelay,
                                           .onComplete = [weak = std::weak_ptr<plat::Image>(falling)] {
                                               // The weak pointer keeps the callback from holding
                                               // the picture alive; if it went with the dialog,
                                               // there is nothing left to remove.
                                               if (auto shown = weak.lock()) shown->removeFromParent(true);
                                           }});
}
