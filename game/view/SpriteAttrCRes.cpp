/*
 * Builds the row once in the constructor and afterwards changes the bar, label and mark in place.
 * A building still in progress wins over a watched resource; with neither, the row is just the
 * amount and its icon. Model events lead to updateBuilding or updateWatched, which read the model
 * afresh instead of taking a value from the event. The row keeps a reference and bare pointers to
 * its models, so these must outlive its listeners.
 */
#include "view/SpriteAttrCRes.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrCRes.h"
#include "data/building/Building.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/ResourceIcon.h"
#include "view/SpriteFillbar.h"

namespace {

double S() { return AssetScale::scale(); }

std::string stReceived(const Building& building, const AttrCRes& attrc) {
    return Kfont::formatInteger(building.getValueBuiltForAttrC(attrc)) + " / " + Kfont::formatInteger(attrc.value());
}

}  // namespace

SpriteAttrCRes::SpriteAttrCRes(AttrCRes& attrc, Building* building, double iconScale, double iconOffset,
                               double barWidth, Kresource* kresourceWatched, std::function<void()> callbackChange)
    : _attrc(attrc), _building(building), _kresourceWatched(kresourceWatched), _callbackChange(std::move(callbackChange)) {
    _background = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_Resources_Available"));
    if (barWidth != -1) _background->setWidth(barWidth);
    addChild(_background);
    // Measured after setWidth, so a custom barWidth also sizes the label's box.
    const double dxRow = _background->width(), dyRow = _background->height();
    const double dxBar = barWidth == -1 ? dxRow : barWidth;
    Kresource& kresource = attrc.kresource;

    const bool fBuilding = building && !building->fPhaseFinished();
    if (fBuilding) {
        _bar = std::make_shared<SpriteFillbar>(attrc.value(), building->getValueBuiltForAttrC(attrc), dxBar, dyRow,
                                               kresource.getColor(), false);
    } else if (kresourceWatched) {
        // The amount held is capped at the cost: 80 held against a cost of 50 fills the bar
        // exactly, not 1.6 times.
        _bar = std::make_shared<SpriteFillbar>(attrc.value(), std::min(kresourceWatched->getValue(), attrc.value()),
                                               dxBar, dyRow, kresource.getColor(), false);
    }
    if (_bar) addChild(_bar);

    _label = DisplayH::makeTextFieldScale(Kfont::formatInteger(attrc.value()), 0.8 * dyRow, static_cast<int>(dxRow / 2),
                                          static_cast<int>(dyRow), Kfont::KoriganBoldBitmap, 0x000000);
    _label->setVAlign(plat::VAlign::Center);
    // Room for the icon is reckoned, not measured, because the icon may come later. At scale 2 and
    // iconScale 1.2 the label starts at 64 * 1.2 + 6 = 82.8.
    _label->setX(128 / S() * iconScale + 12 / S());
    addChild(_label);

    if (fBuilding) {
        _label->setText(stReceived(*building, attrc));
        _label->setColor(kresource.getColorText());
        _listenBuilding = plat::ScopedListener(building->events(), "build_progress", [this](plat::Event&) { updateBuilding(); });
        addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
            if (event.target() == this) _listenBuilding.reset();
        });
    } else if (kresourceWatched) {
        _mark = std::make_shared<plat::Image>(nullptr);
        addChild(_mark);
        updateWatched();
        _listenWatched = plat::ScopedListener(kresourceWatched->events(), plat::events::kChange, [this](plat::Event&) {
            updateWatched();
            // Called after updateWatched, so the host already reads the new fCheck().
            if (_callbackChange) _callbackChange();
        });
    }

    // The icon callback holds a bare this. The weak pointer expires with the row, and is tested
    // first because isDisposed() itself needs a living row.
    std::weak_ptr<int> alive = _alive;
    ResourceIcon::get(kresource, true, [this, alive, iconScale, iconOffset, dyRow, &kresource](std::shared_ptr<plat::Image> icon) {
        if (alive.expired() || isDisposed() || !icon) return;
        icon->setScale(icon->scaleX() * iconScale);
        icon->setPosition(-0.2 * icon->width() + iconOffset, (dyRow - icon->height()) / 2);
        addChild(icon);
        DisplayH::addKresourceCallout(kresource, icon);
    });
}

double SpriteAttrCRes::dyHeight() const { return _background->height(); }

void SpriteAttrCRes::updateBuilding() {
    if (!_building || !_bar) return;
    _bar->update(_building->getValueBuiltForAttrC(_attrc));
    _label->setText(stReceived(*_building, _attrc));
}

void SpriteAttrCRes::updateWatched() {
    const double value = std::min(_kresourceWatched->getValue(), _attrc.value());
    _bar->update(value);
    // value is capped at the cost, so equality means "at least": with a cost of 50, holding 80
    // gives a check and 49 a cross.
    _fCheck = value == _attrc.value();
    _mark->setTexture(DisplayH::menuTexture(_fCheck ? "Menu_Resources_Check" : "Menu_Resources_X"));
    // Without a usable texture the scale below would divide by zero; _fCheck is already set by
    // then.
    if (!_mark->texture() || _mark->texture()->height() <= 0) return;
    _mark->setScale(1.1 * _bar->getHeight() / _mark->texture()->height());
    _mark->setPosition(_background->width() - _mark->width(), (_bar->getHeight() - _mark->height()) / 2);
}

void SpriteAttrCRes::dispose() {
    // Both listeners go before the children are disposed, since their handlers write to the bar,
    // label and mark.
    _listenWatched.reset();
    _listenBuilding.reset();
    plat::Sprite::dispose();
}
