/*
 * Shows a refinery's recipe as a column: source line, plus sign, fuel line with its switch, arrow
 * and product line, with a ratio box at the bottom when the source is clay. build() creates
 * everything from the current state of the building and the player and can run again at any time.
 * It fixes the vertical positions, while layout() sets the horizontal ones of the lines, the
 * switch and the arrow, and runs again whenever a line's width may have changed. Icons arrive
 * through callbacks, possibly after the panel has been rebuilt.
 */
#include "view/jobinfo/SpriteJobInfoRefine.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "view/helpers/CalloutH.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/core/Event.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "view/ResourceIcon.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/TextFieldVH.h"

namespace {

// In units: the resource lines, the "+" between them, the switch's distance from the fuel line,
// the ratio box.
constexpr double dyLine = 90, dyPlus = 80, dxSwitch = 50, dyRatio = 140, dxChange = 30;

double S() { return AssetScale::scale(); }
double W() { return StageHelper::stageWidth(); }
double H() { return StageHelper::stageHeight(); }

// The shortest decimal form: 2, 3, 0.5.
std::string stCount(double count) {
    char buffer[32];
    // Six significant digits at most, so a third of ten reads 3.33333; the longest such text fits
    // the buffer easily.
    std::snprintf(buffer, sizeof buffer, "%.6g", count);
    return buffer;
}

}  // namespace

// The building is kept by reference and has to outlive the panel.
SpriteJobInfoRefine::SpriteJobInfoRefine(std::shared_ptr<ScreenContext> context, Building& building, double dyBottom)
    : SpriteJobInfo(std::move(context), &building, dyBottom), _building(building) {
    build();
}

void SpriteJobInfoRefine::build() {
    stopListening();
    removeChildren(0, -1, true);
    // Cleared so that layout(), which new lines may trigger during the rebuild, sees null and
    // returns instead of mixing new parts with old ones. The optional parts also have to read as
    // none if this run does not make them.
    _lineSource.reset();
    _lineFuel.reset();
    _arrow.reset();
    _buttonSwitch.reset();
    _lineOutput.reset();
    _spriteRatio.reset();
    _labelRatio.reset();
    _buttonChange.reset();

    auto name = DisplayH::makeTextFieldScale(_building.getNameFull(), H() / 18, static_cast<int>(0.6 * W()),
                                             static_cast<int>(H() / 17), Kfont::KoriganBold);
    name->setHAlign(plat::HAlign::Center);
    name->setX(0.2 * W());
    name->setTouchable(false);
    addChild(name);

    double y = H() / 17 + 10 / S();
    Kresource* source = _building.getKresourceRefinedFrom();
    // Without a source the None resource takes its place, because layout() needs a source line to
    // align the rest.
    _lineSource = addLine(source ? *source : Kresource::None, false, y);
    y += (dyLine + 5) / S();
    auto plus = DisplayH::makeTextFieldScale("+", dyPlus / S(), static_cast<int>(W()), static_cast<int>(dyPlus / S()),
                                             Kfont::KoriganBold);
    plus->setHAlign(plat::HAlign::Center);
    plus->setY(y);
    addChild(plus);
    y += (dyPlus + 5) / S();
    _lineFuel = addLine(*Player::inst().kresourceRefine, false, y);
    y += (dyLine + 10) / S();
    // Needs the fuel line in place, since the switch takes its y from it.
    buildSwitch();

    // The arrow picture points up; turned half a turn about its centre it points down.
    auto texture = DisplayH::menuTexture("Button_Arrow");
    auto arrow = std::make_shared<plat::Image>(texture);
    // The pivot is set in the texture's own size, before scaling; without a texture there is no
    // size to take it from.
    if (texture) arrow->setPivot(texture->width() / 2, texture->height() / 2);
    arrow->setRotation(std::numbers::pi);
    arrow->setScale(0.3);
    // With the pivot in the middle, y means the arrow's centre, so half its scaled height is added
    // to keep its top edge at the running y.
    arrow->setY(y + arrow->height() / 2);
    addChild(arrow);
    _arrow = arrow;
    y += arrow->height() + 10 / S();

    if (Kresource* product = _building.getKresourceRefined()) _lineOutput = addLine(*product, true, y);
    if (source == &Kresource::Clay) buildRatio();
    // Last, when all the parts it places exist.
    layout();
}

std::shared_ptr<TextFieldVH> SpriteJobInfoRefine::addLine(Kresource& kresource, bool fNamed, double y) {
    auto line = std::make_shared<TextFieldVH>(TextFieldVH::getStResourceIcon(kresource, true, fNamed), W() / 3,
                                              dyLine / S(), Kfont::KoriganBold);
    line->setY(y);
    addChild(line);
    // A line grows as its icon arrives and as its amount gains or loses digits.
    listen(*line, plat::events::kAdded, [this](plat::Event&) {
        // Placed at once and again a frame later, so a width that settles only after the event is
        // still picked up.
        layout();
        callNextFrame([this] { layout(); });
    });
    listen(*line, TextFieldVH::kDigitChange, [this](plat::Event&) { layout(); });
    return line;
}

void SpriteJobInfoRefine::buildSwitch() {
    // The caption offers the fuel that is not in use: with coal selected the button says to use
    // oil.
    const bool fCoal = Player::inst().kresourceRefine == &Kresource::Coal;
    _buttonSwitch = DisplayH::makeButton(LS(fCoal ? "jobinfo.refine.use_oil" : "jobinfo.refine.use_coal"));
    // Scales the button to the height of a line: at an asset scale of 1, a button 60 high gets 90
    // / 60 = 1.5.
    _buttonSwitch->setScale(dyLine / S() / _buttonSwitch->height());
    _buttonSwitch->setY(_lineFuel->y());
    // Hidden rather than left out, because layout() does nothing without a switch button.
    _buttonSwitch->setVisible(!KresourceRefined::Oil.fMystery());
    _buttonSwitch->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        // The rebuild replaces this button: it stays alive until its press has been handled.
        auto pressed = _buttonSwitch;
        // The fuel changes first, as build() reads it for both the fuel line and the new button's
        // caption.
        Player::inst().switchKresourceRefine();
        build();
    });
    addChild(_buttonSwitch);
}

// Keeps the smaller side at 1 so that neither count falls below one: a ratio of 2 gives 2 : 1, and
// 0.4 gives 1 : 2.5. The ratio has to be above zero.
std::pair<double, double> SpriteJobInfoRefine::counts() const {
    const double ratio = _building.getRatioRefined();
    return ratio < 1 ? std::pair{1.0, 1 / ratio} : std::pair{ratio, 1.0};
}

std::string SpriteJobInfoRefine::stRatio() const {
    const auto [cSource, cProduct] = counts();
    const Kresource* source = _building.getKresourceRefinedFrom();
    const Kresource* product = _building.getKresourceRefined();
    return LS("jobinfo.refine.ratio", stCount(cSource), source ? source->getNameDisplay() : "", stCount(cProduct),
              product ? product->getNameDisplay() : "");
}

void SpriteJobInfoRefine::buildRatio() {
    const auto [cSource, cProduct] = counts();
    const double dy = dyRatio / S();
    _spriteRatio = std::make_shared<plat::Sprite>();
    _labelRatio = DisplayH::makeTextFieldSmall(stCount(cSource) + " : " + stCount(cProduct), 0.9 * dy, Kfont::KoriganBold);
    // From left to right: a square slot for the clay icon, a gap, the text, a gap and a slot for
    // the product. At a scale of 1 with a text 200 wide, the text starts at 150, the product slot
    // at 360, and the box is 500 wide.
    _labelRatio->setPosition(dy + 10 / S(), (dy - _labelRatio->height()) / 2);
    _spriteRatio->addChild(_labelRatio);
    // Each icon has a square slot of its own, so the box keeps its width whenever they arrive.
    std::weak_ptr<plat::Sprite> weakRatio = _spriteRatio;
    auto addIcon = [weakRatio, dy](const Kresource& kresource, double x) {
        // The icon may come after a rebuild has dropped the box, so the callback holds it weakly
        // and gives up if it is gone or disposed. It does not touch the panel itself.
        ResourceIcon::get(kresource, true, [weakRatio, dy, x](std::shared_ptr<plat::Image> icon) {
            auto box = weakRatio.lock();
            if (!box || !icon || box->isDisposed()) return;
            // The longer side fills the slot: with a slot of 140, an icon of 70 by 35 becomes 140
            // by 70 and gets 35 above and below.
            icon->setScale(dy / std::max(icon->width(), icon->height()));
            icon->setPosition(x + (dy - icon->width()) / 2, (dy - icon->height()) / 2);
            box->addChild(std::move(icon));
        });
    };
    addIcon(Kresource::Clay, 0);
    if (Kresource* product = _building.getKresourceRefined())
        addIcon(*product, _labelRatio->x() + _labelRatio->width() + 10 / S());
    // Added up rather than read from the sprite, whose width falls short until the icons are in.
    const double dxBox = _labelRatio->x() + _labelRatio->width() + 10 / S() + dy;
    // Its bottom a tenth of its height above the panel's bottom line.
    _spriteRatio->setPosition((W() - dxBox) / 2, dyBottom() - 1.1 * std::max(dy, _spriteRatio->height()));
    // A plain pointer, because a shared one captured by the sprite's own listener would keep the
    // sprite alive for good.
    plat::Sprite* box = _spriteRatio.get();
    _spriteRatio->addEventListener(plat::events::kTouch, [this, box](plat::Event& event) {
        const plat::Touch* touch = static_cast<plat::TouchEvent&>(event).getTouch(*box, plat::TouchPhase::Ended);
        // A finger lifted outside the box does not count as a tap.
        if (!touch || !box->hitTest(touch->locationIn(*box))) return;
        // Opened now: the helper's own open-on-tap would wait for the next tap.
        CalloutH::showString(stRatio(), static_cast<int>(500 / S()), static_cast<int>(150 / S()), _spriteRatio, false,
                             false);
    });
    addChild(_spriteRatio);

    _buttonChange = DisplayH::makeButton(LS("jobinfo.refine.change"));
    _buttonChange->setPosition(_spriteRatio->x() + dxBox + dxChange / S(),
                               _spriteRatio->y() + (_spriteRatio->height() - _buttonChange->height()) / 2);
    Building* building = &_building;
    // Captures the context and the building but not the panel, which may be gone by the time the
    // player picks something in the menu.
    _buttonChange->addEventListener(plat::events::kTriggered, [context = context(), building](plat::Event&) {
        const std::vector<Kresource*> allowed = Player::rgkresourceBrickworks();
        if (!context->hud) return;
        context->hud->openMenuResource(
            [context, building, allowed](Kresource& kresource) {
                // A pick outside the list the menu was opened with is ignored.
                if (std::count(allowed.begin(), allowed.end(), &kresource) == 0) return;
                // Stored before the scene is shown again, so that the new scene already finds the
                // new choice.
                Player::inst().kresourceBrickworks = &kresource;
                if (context->screens) context->screens->switchToBuildFinished(*building, true);
            },
            allowed);
    });
    addChild(_buttonChange);
}

void SpriteJobInfoRefine::layout() {
    // Lines report their growth while the panel is still being built.
    if (!_lineSource || !_lineFuel || !_buttonSwitch || !_arrow) return;
    // The source line is centred and the fuel line shares its left edge. On a stage 900 wide at a
    // scale of 1, a source line of 300 starts at 300; a fuel line of 240 then puts the switch at
    // 590 and the arrow's centre at 420.
    _lineSource->setX((W() - _lineSource->width()) / 2);
    _lineFuel->setX(_lineSource->x());
    _buttonSwitch->setX(_lineFuel->x() + _lineFuel->width() + dxSwitch / S());
    _arrow->setX(_lineFuel->x() + _lineFuel->width() / 2);
    if (_lineOutput) _lineOutput->setX((W() - _lineOutput->width()) / 2);
}
