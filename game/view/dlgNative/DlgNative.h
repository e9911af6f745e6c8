#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/Kfont.h"
#include "platform/display/Color.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextFormat.h"

namespace plat {
class Button;
class FontRegistry;
class Image;
class TextField;
}  // namespace plat

// A plain box of the native layer, which lies above the whole game: drawn with shapes and plain
// text, no picture of the game's, so it serves where the game's pictures cannot be relied on. Its
// sizes are window pixels. While one is shown the game underneath takes no touches; a button
// removes it from the layer, and the game answers touches again once none is left.
class DlgNative : public plat::Sprite {
public:
    // Up, over and down; a button shows the first and the last, as a touch has no hover.
    using ButtonColors = std::array<plat::Color, 3>;
    static constexpr double dxPad = 20;

    // Before the first box is built: the font of every text, the panel's width and the width a box
    // is shown at, all in window pixels.
    static void setupAttributes(const Kfont& kfont, double width, double widthTarget);
    static void setupColors(plat::Color colorBase, ButtonColors rgcolorButtonPositive, ButtonColors rgcolorButtonNegative);

    DlgNative();

    // A one-line label at the top left.
    void addTitle(const std::string& st, double fontsize = -1);
    // A wrapped label that grows downwards, below what is there.
    std::shared_ptr<plat::TextField> addText(const std::string& st, double fontsize = -1);
    // The panel behind everything, reaching 20 below the lowest part.
    void redrawBack();
    std::shared_ptr<plat::TextField> buildLabel(const std::string& st, plat::HAlign align = plat::HAlign::Left,
                                                double fontsize = -1, bool fWordWrap = false);
    std::shared_ptr<plat::Button> buildButton(const std::string& title, bool fPositive = true, double width = 200);
    // "Okay", centred below what is there; "X" in the top right corner. Each closes the box, then
    // calls onClick, once.
    void addButtonOkay(std::function<void()> onClick = {});
    void addButtonClose(std::function<void()> onClick = {});
    // Shows the box, fitted to the target width (or to the window's height when taller), centred.
    void addToStage();
    // Takes the box off the layer.
    void close();

    std::string typeName() const override { return "DlgNative"; }
    // The layer the boxes are shown in, while it has one.
    static std::shared_ptr<plat::Sprite> layer();

protected:
    static const Kfont& kfont();
    // The window's fonts: the box needs nothing the game loads.
    static std::shared_ptr<plat::FontRegistry> nativeFonts();
    static double width() { return _width; }
    static double fontSize() { return _fontSize; }
    // The height of what is in the box, without the panel's margin below it.
    double dyContent() const;
    // The panel's height.
    double dyBack() const { return _dyBack; }

private:
    void closeThen(const std::function<void()>& onClick);

    static inline double _fontSize = 48;
    static inline const Kfont* _kfont = nullptr;
    static inline double _width = 0;
    static inline double _widthTarget = 0;
    static inline plat::Color _colorBase = 0xD2B48C;
    static inline ButtonColors _rgcolorButtonPositive = {0x32CD32, 0x98FB98, 0x228B22};
    static inline ButtonColors _rgcolorButtonNegative = {0xB20000, 0xE50000, 0x4C0000};

    std::shared_ptr<plat::Image> _spriteBg;
    double _dyBack = 0;
    bool _fClosed = false;
};
