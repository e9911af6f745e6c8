/*
 * Builds message boxes from drawn rectangles and text and shows them in one layer shared by all of
 * them. The font, widths and colours are static, so they are set up once before the first box.
 * Parts stack downwards: each text or Okay button goes below what is there and the panel is then
 * redrawn around it. addToStage fits the finished box to the window, creating the layer if there
 * is none, and close takes the box out and drops the layer after the last one.
 */
#include "view/dlgNative/DlgNative.h"

#include <algorithm>
#include <stdexcept>

#include "app/MainUITester.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

constexpr double kRadius = 10;
constexpr double kLineBack = 4;
constexpr double kLineButton = 2;
constexpr plat::Color kLine = 0x000000;

// A picture of a rounded rectangle in window pixels.
std::shared_ptr<plat::Image> roundedRect(double width, double height, plat::Color fill, double lineWidth) {
    // The surface has whole pixels and at least one each way, so a width of 0 still gives a
    // picture.
    auto source = plat::TextureSource::blank(std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height)));
    plat::drawRoundedRect(source->surface(), 0, 0, width, height, kRadius, fill, kLine, lineWidth);
    return std::make_shared<plat::Image>(plat::Texture::fromSource(source));
}

// The native layer: the stage's top child, its unit a window pixel, with a cover over the whole
// game that takes every touch while a box is up.
std::shared_ptr<plat::Sprite>& nativeLayer() {
    // Returned by reference so that addToStage can fill it and close can empty it for all boxes.
    static std::shared_ptr<plat::Sprite> layer;
    return layer;
}

}  // namespace

std::shared_ptr<plat::FontRegistry> DlgNative::nativeFonts() {
    return MainUITester::engine ? MainUITester::engine->fonts() : nullptr;
}

// Keeps a pointer to the font, which must outlive the boxes. The width must not be 0, as
// addToStage divides by it.
void DlgNative::setupAttributes(const Kfont& kfontIn, double widthIn, double widthTargetIn) {
    _kfont = &kfontIn;
    _width = widthIn;
    _widthTarget = widthTargetIn;
}

void DlgNative::setupColors(plat::Color colorBase, ButtonColors rgcolorButtonPositive, ButtonColors rgcolorButtonNegative) {
    _colorBase = colorBase;
    _rgcolorButtonPositive = rgcolorButtonPositive;
    _rgcolorButtonNegative = rgcolorButtonNegative;
}

// An empty box can be built without a font; the first label or button is what throws.
const Kfont& DlgNative::kfont() {
    if (!_kfont) throw std::logic_error("a native box was built before its font was set up");
    return *_kfont;
}

DlgNative::DlgNative() {
    setName("DlgNative");
    redrawBack();
}

double DlgNative::dyContent() const {
    double bottom = 0;
    for (int i = 0; i < numChildren(); ++i) {
        const auto child = getChildAt(i);
        // The panel must not count itself, or each redraw would make it 20 taller.
        if (!child || child == _spriteBg) continue;
        const plat::Rect bounds = child->getBounds(this);
        bottom = std::max(bottom, bounds.y + bounds.height);
    }
    return bottom;
}

std::shared_ptr<plat::TextField> DlgNative::buildLabel(const std::string& st, plat::HAlign align, double fontsize,
                                                       bool fWordWrap) {
    // A negative size, the default, stands for the common 48.
    const double size = fontsize < 0 ? _fontSize : fontsize;
    plat::TextFormat format{.font = kfont().name, .size = size, .color = 0x000000};
    format.hAlign = align;
    format.vAlign = plat::VAlign::Top;
    auto label = std::make_shared<plat::TextField>(nativeFonts(), _width - 4 * dxPad, _fontSize, st, format);
    // The label starts one line high and grows with its wrapped lines; dyContent then sees the
    // full height.
    if (fWordWrap) label->setAutoSize(plat::AutoSize::Vertical);
    label->setTouchable(false);
    return label;
}

void DlgNative::addTitle(const std::string& st, double fontsize) {
    auto title = buildLabel(st, plat::HAlign::Left, fontsize);
    title->setName("nativeTitle");
    title->setPosition(dxPad, 0);
    addChild(title);
    redrawBack();
}

std::shared_ptr<plat::TextField> DlgNative::addText(const std::string& st, double fontsize) {
    auto text = buildLabel(st, plat::HAlign::Left, fontsize, true);
    text->setName("nativeText");
    // The panel's height already holds the margin of 20, so a text below a title that ends at 48
    // starts at 68. In an empty box it starts at 20.
    text->setPosition(dxPad, std::max(dxPad, _dyBack));
    addChild(text);
    redrawBack();
    return text;
}

// A new picture is made each time, since its size is fixed when it is drawn. Only the panel
// changes here: a part added after addToStage makes it taller but does not fit or centre the box
// again.
void DlgNative::redrawBack() {
    _dyBack = dyContent() + 20;
    auto back = roundedRect(_width, _dyBack, _colorBase, kLineBack);
    back->setName("nativeBack");
    if (_spriteBg) removeChild(_spriteBg.get());
    _spriteBg = back;
    addChildAt(_spriteBg, 0);
}

std::shared_ptr<plat::Button> DlgNative::buildButton(const std::string& title, bool fPositive, double widthButton) {
    const ButtonColors& colors = fPositive ? _rgcolorButtonPositive : _rgcolorButtonNegative;
    // Black reads on the light greens, white on the dark reds.
    plat::TextFormat format{.font = kfont().name, .size = _fontSize, .color = fPositive ? 0x000000u : 0xFFFFFFu};
    // At the font size of 48 a button is 68 high.
    const double dy = _fontSize + 20;
    auto face = [&](plat::Color color) {
        auto skin = std::make_shared<plat::Sprite>();
        skin->addChild(roundedRect(widthButton, dy, color, kLineButton));
        return skin;
    };
    auto button = std::make_shared<plat::Button>(face(colors[0]), face(colors[2]));
    // The caption stands 8 below the face's top, across its width.
    format.vAlign = plat::VAlign::Top;
    button->setCaption(nativeFonts(), title, format);
    button->setName("nativeButton");
    return button;
}

// Closes first, so an onClick that opens another box finds this one already off the layer. The
// flag keeps a second press, on either button, from calling anything.
void DlgNative::closeThen(const std::function<void()>& onClick) {
    if (_fClosed) return;
    close();
    if (onClick) onClick();
}

void DlgNative::addButtonOkay(std::function<void()> onClick) {
    auto button = buildButton("Okay");
    button->setName("nativeOkay");
    // Worked out before the button is added, as dyContent would otherwise count the button itself.
    button->setPosition((_width - button->width()) / 2, dyContent() + 20);
    // Holds a plain this: a shared pointer kept by the box's own button would form a cycle and the
    // box would never be freed.
    button->addEventListener(plat::events::kTriggered, [this, onClick](plat::Event&) { closeThen(onClick); });
    addChild(button);
    redrawBack();
}

void DlgNative::addButtonClose(std::function<void()> onClick) {
    auto button = buildButton("X", false, 70);
    button->setName("nativeClose");
    button->setPosition(_width - button->width(), 0);
    button->addEventListener(plat::events::kTriggered, [this, onClick](plat::Event&) { closeThen(onClick); });
    addChild(button);
}

std::shared_ptr<plat::Sprite> DlgNative::layer() { return nativeLayer(); }

// Does nothing without an engine. Call it once the parts are in, because scale and position come
// from the panel's height at this moment.
void DlgNative::addToStage() {
    plat::Engine* engine = MainUITester::engine;
    if (!engine) return;
    plat::Stage& stage = engine->stage();
    const plat::Viewport view = engine->viewport();
    // Stage units times the viewport's scale give window pixels: 800 units at 1.5 are 1200.
    const double dxWindow = stage.stageWidth() * view.scaleX, dyWindow = stage.stageHeight() * view.scaleY;
    auto& layer = nativeLayer();
    if (!layer) {
        layer = std::make_shared<plat::Sprite>();
        layer->setName("nativeLayer");
        // The game underneath takes no touches while a box is up.
        auto cover = std::make_shared<plat::Quad>(dxWindow, dyWindow, 0x000000);
        cover->setAlpha(0);
        cover->setName("nativeCover");
        layer->addChild(cover);
    }
    // Undoes the stage's own scale, so that one unit in the layer is one window pixel; set afresh
    // for each box shown.
    layer->setScaleX(1 / view.scaleX);
    layer->setScaleY(1 / view.scaleY);
    stage.addChild(layer);
    // A 600 wide box with a target of 900 gets 1.5. If its panel is 1000 high, that makes 1500,
    // too tall for a 1200 high window, so the scale drops to 1.2 and the box is shown 720 wide.
    double scale = _widthTarget / _width;
    if (_dyBack * scale > dyWindow) scale = dyWindow / _dyBack;
    setScale(scale);
    setPosition((dxWindow - _width * scale) / 2, (dyWindow - _dyBack * scale) / 2);
    layer->addChild(shared_from_this());
}

// The flag is not reset, so a box serves for one showing; calling this again does nothing.
void DlgNative::close() {
    if (_fClosed) return;
    _fClosed = true;
    // The layer may hold the box's last reference.
    auto self = shared_from_this();
    removeFromParent();
    auto& layer = nativeLayer();
    // Only the cover left: the game answers touches again.
    if (layer && layer->numChildren() <= 1) {
        layer->removeFromParent();
        layer.reset();
    }
}
