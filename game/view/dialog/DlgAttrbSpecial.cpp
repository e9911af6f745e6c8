/*
 * Hands over a research reward while the dialog is being constructed, then stages its reveal in
 * steps that wait on one another. The constructor asks for an icon, showReward lays out text and
 * icon when it arrives, and burnCover burns away a black copy laid over it. Okay is disabled at
 * the start and enabled again by whichever step ends the reveal. The callbacks outlive the call
 * that sets them up, so they test a weak copy of _alive before touching the dialog.
 */
#include "view/dialog/DlgAttrbSpecial.h"

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/building/AttrB.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/ResearchQuote.h"
#include "view/helpers/DisplayH.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "view/AttrBIcon.h"
#include "view/effects/BurningEffect.h"

namespace {

// Null when there is no engine, in which case showReward skips the burn.
plat::Juggler* juggler() { return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr; }

}  // namespace

DlgAttrbSpecial::DlgAttrbSpecial(BuildPhaseResearch& level)
    : DlgOkay(level.researchQuote() ? level.researchQuote()->stQuote() : std::string(), {}, true) {
    // The panel moves on to the next quote right after this, so the reward is held here.
    const std::shared_ptr<ResearchQuote> quote = level.researchQuote();
    // Read before the grant, which may change what the text says.
    const std::string stReward = quote ? quote->attrb->getStDescriptor() : std::string();
    _fHandedOver = level.handOver();
    if (!_fHandedOver || !fBuilt()) return;
    _buttonOkay->setEnabled(false);
    std::weak_ptr<int> alive = _alive;
    AttrBIcon::get(*quote->attrb, [this, alive, stReward](std::shared_ptr<plat::DisplayObject> icon) {
        // An icon that arrives after closing is dropped, so nothing is laid out on a closed
        // dialog.
        if (!alive.expired() && !_fClosed) showReward(stReward, std::move(icon));
    });
}

void DlgAttrbSpecial::showReward(const std::string& stReward, std::shared_ptr<plat::DisplayObject> icon) {
    const double S = AssetScale::scale();
    if (!stReward.empty()) {
        auto line = DisplayH::makeTextFieldWrap(stReward, 60 / S, 0.8 * dxPanel());
        line->setHAlign(plat::HAlign::Center);
        addDob(line, 20, static_cast<int>(0.1 * dxPanel()));
    }
    _icon = std::move(icon);
    if (_icon) {
        // The height limit is given at asset scale 1, so at scale 2 the 300 becomes 150; the width
        // limit is half the panel at any scale.
        DisplayH::scaleToSize(*_icon, dxIconMax * dxPanel(), dyIconMax / S);
        addDob(_icon, 20, static_cast<int>((dxPanel() - _icon->width()) / 2));
    }
    updateHeight();
    // Only a picture has pixels to burn; a label or a composed sprite shows as it is.
    auto* image = dynamic_cast<plat::Image*>(_icon.get());
    if (!image || image->width() <= 0 || image->height() <= 0) {
        _buttonOkay->setEnabled(true);
        return;
    }
    // The cover shares the icon's texture and copies its scale, position and pivot, so tinted
    // black it hides exactly the picture's own shape.
    auto cover = std::make_shared<plat::Image>(image->texture());
    cover->setColor(0x000000);
    cover->setScale(_icon->scaleX());
    cover->setPosition(_icon->x(), _icon->y());
    cover->setPivot(_icon->pivotX(), _icon->pivotY());
    addChild(cover);
    plat::Juggler* j = juggler();
    if (!j) {
        // Nothing would ever burn the cover away without a juggler, so it goes at once and Okay is
        // freed.
        cover->removeFromParent(true);
        _buttonOkay->setEnabled(true);
        return;
    }
    std::weak_ptr<int> alive = _alive;
    std::weak_ptr<plat::DisplayObject> weakCover = cover;
    j->delayCall(secondsBeforeBurn, [this, alive, weakCover] {
        auto shown = weakCover.lock();
        if (alive.expired() || !shown || shown->isDisposed()) return;
        burnCover(shown);
    });
}

void DlgAttrbSpecial::burnCover(const std::shared_ptr<plat::DisplayObject>& cover) {
    Ksound::Fireball.play();
    // Bounds in the cover's own space, so the burn's centre does not depend on where the cover
    // sits in the panel.
    const plat::Rect local = cover->getBounds(cover.get());
    std::weak_ptr<int> alive = _alive;
    juggler()->add(BurningEffect::create(cover, local.x + local.width / 2, local.y + local.height / 2, flameMultiplier,
                                         [this, alive] {
                                             if (!alive.expired() && _buttonOkay) _buttonOkay->setEnabled(true);
                                         }));
}

void DlgAttrbSpecial::close() {
    if (!_fClosed && _fHandedOver) {
        // Set before the hub is told, so a second or nested close cannot acknowledge the same
        // reward twice.
        _fClosed = true;
        BuildPhaseResearch::acknowledgeReward();
    }
    _fClosed = true;
    DlgOkay::close();
}
