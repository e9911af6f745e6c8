/*
 * Lays out a harvest panel's rows and rewrites them whenever the resource reports a change. Two
 * casts in the constructor settle which rows appear: a supply resource gets a bar and a cap line,
 * a confined one gets pool lines near the bottom. The build methods create the rows once, and the
 * write methods fill them from the resource's current state, both at the end of building and on
 * later changes. Rows that don't apply stay null, and the write methods return early for them. The
 * title and the amount come from an icon callback, which may run during build or after it.
 */
#include "view/jobinfo/SpriteJobInfoHarvest.h"

#include <algorithm>
#include <cmath>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Tutorial.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/ResourceIcon.h"
#include "view/SpriteFillbar.h"
#include "view/dialog/Dlg.h"

namespace {

// In units: the title row, the value line, the pool's lines, the tutorial counter's box.
constexpr double dyTitle = 150, dxTitleGap = 20, dyValue = 120, dyLine = 80, dyRefill = 70;
constexpr double dxSlash = 60, dxCounter = 260, dyCounter = 100;

double S() { return AssetScale::scale(); }
double W() { return StageHelper::stageWidth(); }

// The text size is 0.9 of the line's height, and the box is cut to whole numbers: at a scale of 2
// an 80-unit line is 40 high with text of size 36. The label takes no touches of its own.
std::shared_ptr<plat::TextField> makeLine(const std::string& st, double width, double height, plat::HAlign align,
                                          const Kfont& font = Kfont::KoriganBold, plat::Color color = 0) {
    auto label = DisplayH::makeTextFieldScale(st, 0.9 * height, static_cast<int>(width), static_cast<int>(height), font, color);
    label->setHAlign(align);
    label->setTouchable(false);
    return label;
}

}  // namespace

// A failed cast leaves null, and that null is what later switches the matching rows off.
SpriteJobInfoHarvest::SpriteJobInfoHarvest(std::shared_ptr<ScreenContext> context, Kresource& kresource,
                                           double dyBottom)
    : SpriteJobInfo(std::move(context), &kresource, dyBottom),
      _kresource(kresource),
      _kresourceSupply(dynamic_cast<KresourceSupply*>(&kresource)),
      _kresourceConfined(dynamic_cast<KresourceConfined*>(&kresource)) {}

void SpriteJobInfoHarvest::build() {
    // The bar first: an icon at hand builds the title at once, and its amount goes on the bar.
    if (_kresourceSupply) buildSupply();
    buildTitle();
    if (_kresourceConfined) buildPool();
    // Compares addresses, so only the one Lumber object gets the counter, not another resource
    // that resembles it.
    if (Tutorial::fEnabled && &_kresource == &KresourceSupply::Lumber) buildCounter();
    // One handler serves every kind of resource because each write method checks for its own rows.
    // It is attached after the build methods, as writeSupply uses the bar and its line unchecked
    // once the resource has a supply.
    listen(_kresource.events(), "change", [this](plat::Event&) {
        writeValue();
        writeSupply();
        writePool();
        writeCounter();
    });
    if (_kresourceConfined)
        listen(_kresource.events(), KresourceConfined::stEventHarvestChange, [this](plat::Event&) { writePool(); });
    buildExtra();
}

void SpriteJobInfoHarvest::buildTitle() {
    // The icon may arrive after the panel has gone.
    std::weak_ptr<SpriteJobInfoHarvest> weak = std::dynamic_pointer_cast<SpriteJobInfoHarvest>(shared_from_this());
    // Changes that arrive before the icon find no value label and are skipped by writeValue.
    // Nothing is lost, since the callback ends by writing the amount of that moment.
    ResourceIcon::get(_kresource, true, [weak](std::shared_ptr<plat::Image> icon) {
        auto self = weak.lock();
        if (!self) return;
        auto row = std::make_shared<plat::Sprite>();
        double dx = 0;
        // A missing icon leaves the name and the amount on their own.
        if (icon) {
            // Scales the icon to the title's height: one 300 high becomes 0.5 when 150 is wanted.
            // The width is read afterwards, so the name starts beside the icon as it is drawn.
            icon->setScale(dyTitle / S() / icon->height());
            dx = icon->width() + dxTitleGap / S();
            row->addChild(icon);
        }
        auto name = DisplayH::makeTextFieldSmall(self->_kresource.getName(), 100 / S(), Kfont::KoriganBold);
        name->setPosition(dx, (dyTitle / S() - name->height()) / 2);
        row->addChild(name);
        row->setX((W() - row->width()) / 2);
        self->addChild(row);

        // Slightly narrower than the supply bar's 0.37 of the stage, so the label stays within the
        // bar with 0.01 of the stage to spare on each side.
        const double dxValue = 0.35 * W();
        // Light with a dark edge, it reads on the bar, full in the resource's dark colour or empty.
        self->_labelValue = makeLine("", dxValue, dyValue / S(), plat::HAlign::Center, Kfont::KoriganBold, 0xFFFFFF);
        self->_labelValue->setX((W() - dxValue) / 2);
        // With a bar the label is centred on the bar's height; without one it takes the place
        // where the bar would start, 160 units down.
        if (self->_barSupply)
            self->_labelValue->setY(self->_barSupply->y() + (self->_barSupply->getHeight() - dyValue / S()) / 2);
        else self->_labelValue->setY((dyTitle + 10) / S());
        self->addChild(self->_labelValue);
        self->writeValue();
    });
}

// The amount can be above the cap, so the bar gets the smaller of the two: 130 against a cap of
// 100 gives a full bar, not an overfull one.
void SpriteJobInfoHarvest::buildSupply() {
    const double cap = _kresourceSupply->valueMaxSupply();
    _barSupply = std::make_shared<SpriteFillbar>(cap, std::min(_kresource.getValue(), cap), 0.37 * W(),
                                                 StageHelper::stageHeight() / 16, _kresource.getColor());
    _barSupply->setPosition((W() - _barSupply->getWidth()) / 2, (dyTitle + 10) / S());
    addChild(_barSupply);

    _labelSupply = makeLine("", W(), dyLine / S(), plat::HAlign::Center);
    _labelSupply->setY(dyBottom() - dyLine / S());
    addChild(_labelSupply);
    writeSupply();
}

void SpriteJobInfoHarvest::buildPool() {
    const double yPool = dyBottom() - dyLine / S();
    // A pool without a maximum has only the left label. _labelTotal stays null, and writePool
    // takes that as its sign to stop after the first line.
    if (_kresourceConfined->fNoMax()) {
        // The amount and, under it, where it lies: two lines across the stage.
        _labelLeft = makeLine("", W(), 2 * dyLine / S(), plat::HAlign::Center);
        _labelLeft->setY(dyBottom() - 2 * dyLine / S());
        addChild(_labelLeft);
    } else {
        // The slash sits in the middle and the numbers grow away from it. On a stage 1000 wide at
        // scale 1 each half is (1000 - 60) / 2 = 470: the left text ends at 470, the slash fills
        // 470 to 530 and the total starts at 530.
        const double dxHalf = (W() - dxSlash / S()) / 2;
        _labelLeft = makeLine("", dxHalf, dyLine / S(), plat::HAlign::Right);
        _labelLeft->setY(yPool);
        addChild(_labelLeft);
        _labelSlash = makeLine(" / ", dxSlash / S(), dyLine / S(), plat::HAlign::Center);
        _labelSlash->setPosition(dxHalf, yPool);
        addChild(_labelSlash);
        _labelTotal = makeLine("", dxHalf, dyLine / S(), plat::HAlign::Left);
        _labelTotal->setPosition(dxHalf + dxSlash / S(), yPool);
        addChild(_labelTotal);
        _labelRefill = makeLine("", W(), dyRefill / S(), plat::HAlign::Center);
        _labelRefill->setY(yPool - dyRefill / S());
        addChild(_labelRefill);
    }
    writePool();
}

void SpriteJobInfoHarvest::buildCounter() {
    // With 50 or more already held no counter is made, and writeCounter then has nothing to do.
    if (_kresource.getValue() >= cLumberTutorial) return;
    _spriteCounter = std::make_shared<plat::Sprite>();
    if (auto texture = Dlg::textureBg()) {
        auto bg = std::make_shared<plat::Image>(texture);
        bg->setWidth(dxCounter / S());
        bg->setHeight(dyCounter / S());
        _spriteCounter->addChild(bg);
    }
    _labelCounter = makeLine("", dxCounter / S(), dyCounter / S(), plat::HAlign::Center);
    _spriteCounter->addChild(_labelCounter);
    _spriteCounter->setPosition(20 / S(), (dyTitle + 10) / S());
    addChild(_spriteCounter);
    writeCounter();
}

void SpriteJobInfoHarvest::writeValue() {
    if (_labelValue) _labelValue->setText(_kresource.getValueString());
}

void SpriteJobInfoHarvest::writeSupply() {
    if (!_kresourceSupply) return;
    // The cap is read again on each change, so a raised cap shows without rebuilding. With an
    // amount of 150, a cap going from 100 to 200 moves the bar's value from 100 to 150.
    const double cap = _kresourceSupply->valueMaxSupply();
    _barSupply->setValueMax(cap);
    _barSupply->update(std::min(_kresource.getValue(), cap));
    _labelSupply->setText(LS("jobinfo.harvest.max_supply", _kresourceSupply->getStringSupply()));
}

void SpriteJobInfoHarvest::writePool() {
    if (!_kresourceConfined) return;
    _labelLeft->setText(_kresourceConfined->getStringLeft());
    if (!_labelTotal) return;
    _labelTotal->setText(_kresourceConfined->getStringTotal());
    _timeleftFull.setDtick(_kresourceConfined->getDtickUntilFull());
    // The time is shown from 2 ticks upwards; at 1 or 0 the pool already counts as fully grown.
    _labelRefill->setText(_timeleftFull.dtick() > 1 ? LS("hud.full_in") + " " + _timeleftFull.getStringShort()
                                                    : LS("jobinfo.harvest.fully_grown"));
}

void SpriteJobInfoHarvest::writeCounter() {
    if (!_spriteCounter) return;
    const double value = _kresource.getValue();
    if (value >= cLumberTutorial) {
        // The counter has done its part for this panel, even if Lumber falls again.
        _spriteCounter->removeFromParent(true);
        // Both pointers are cleared along with the sprite, so later changes return at the first
        // test instead of writing to a removed label.
        _spriteCounter.reset();
        _labelCounter.reset();
        return;
    }
    // Rounded down, so 49.9 reads "49 / 50" and the counter doesn't claim the goal before it is
    // reached.
    _labelCounter->setText(std::to_string(static_cast<long long>(std::floor(value))) + " / " +
                           std::to_string(static_cast<long long>(cLumberTutorial)));
}
