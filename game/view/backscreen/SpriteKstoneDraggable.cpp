/*
 * Lets the player drag a stone onto one target and keeps the count on it current. The touch
 * listener tracks a drag from Began through Moved to Ended, with _fDragging telling whether the
 * stone was really lifted, and the stone's change event refreshes the label. onDrop takes no
 * arguments; its receiver reads pointDropped instead.
 */
#include "view/backscreen/SpriteKstoneDraggable.h"

#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "special/Kspecialevent.h"
#include "data/stones/Kstone.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"

SpriteKstoneDraggable::SpriteKstoneDraggable(Kstone& kstone, std::weak_ptr<plat::DisplayObject> target,
                                             std::function<void()> onDrop)
    : _kstone(&kstone), _target(std::move(target)), _onDrop(std::move(onDrop)) {
    addEventListener(plat::events::kTouch, [this](plat::Event& e) { onTouch(e); });
    _subCount = plat::ScopedListener(kstone.events(), plat::events::kChange, [this](plat::Event&) { updateCount(); });
}

void SpriteKstoneDraggable::load(LoadCallback functionOnLoad) {
    std::weak_ptr<SpriteKstoneDraggable> weakSelf = std::static_pointer_cast<SpriteKstoneDraggable>(shared_from_this());
    PictureCallback arrive = [weakSelf, functionOnLoad = std::move(functionOnLoad)](
                                 std::shared_ptr<plat::DisplayObject> picture) {
        auto self = weakSelf.lock();
        // Without a picture there is no label either, and functionOnLoad does not run.
        if (!self || !picture) return;
        self->addChild(picture);
        const double S = AssetScale::scale();
        // The text is read on arrival, so count changes during the load are included. Sizes are
        // divided by the asset scale: at S = 2 the font size is 20 and the box 25 high.
        self->_labelCount = DisplayH::makeTextFieldScale(self->countText(), 40 / S, static_cast<int>(picture->width()),
                                                         static_cast<int>(50 / S), Kfont::KoriganBold);
        self->_labelCount->setY(picture->height() - self->_labelCount->height());
        self->addChild(self->_labelCount);
        if (functionOnLoad) functionOnLoad(*self);
    };
    const int index = _kstone->iasset();
    if (pictureSource) pictureSource(AssetBlockStones::current(), index, std::move(arrive));
    else AssetBlockStones::current().getImage(index, AssetScale::Medium, false, std::move(arrive));
}

bool SpriteKstoneDraggable::fDraggable() const { return _kstone->fCanDrag(); }

std::string SpriteKstoneDraggable::countText() const {
    return Kfont::formatInteger(Kspecialevent::getStoneValue(*_kstone));
}

void SpriteKstoneDraggable::updateCount() {
    if (_labelCount) _labelCount->setText(countText());
}

void SpriteKstoneDraggable::onTouch(plat::Event& e) {
    const auto* touch = static_cast<plat::TouchEvent&>(e).getTouch(*this);
    if (!touch || !parent()) return;
    switch (touch->phase) {
    case plat::TouchPhase::Began:
        // Checked only at the start; a drag once begun runs to its end even if the count changes
        // meanwhile.
        if (!fDraggable()) return;
        _fDragging = true;
        _xHome = x();
        _yHome = y();
        break;
    case plat::TouchPhase::Moved:
        if (!_fDragging) return;
        {
            // Measured in the parent's space because x and y are given there; this stays right
            // when the parent is scaled.
            const plat::Point moved = touch->movementIn(*parent());
            setPosition(x() + moved.x, y() + moved.y);
        }
        break;
    case plat::TouchPhase::Ended: {
        if (!_fDragging) return;
        _fDragging = false;
        // Goes home before onDrop runs, so the handler finds the stone in its place and may fade
        // it there.
        setPosition(_xHome, _yHome);
        auto target = _target.lock();
        // getBounds(nullptr) gives stage coordinates, matching touch->global. The target is held
        // weakly; if it is gone, the stone just returns.
        if (!target || !target->getBounds(nullptr).contains(touch->global) || !_onDrop) break;
        // Must be set before the call, since the handler may ask for the drop point.
        _pointDropped = touch->global;
        _onDrop();
        break;
    }
    }
}
