#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/Kfont.h"
#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
class TextField;
class Tween;
}  // namespace plat

// The general progress bar: a fill covering current / maximum of the width, shaded from the full
// colour at the top to 60 % of it at the bottom, an optional outline in the same colour and an
// optional centred label of the numbers. Both pictures are drawn once, in white, and tinted, so a
// value change only rescales the fill and a colour change only retints.
class SpriteFillbar : public plat::Sprite {
public:
    SpriteFillbar(double valueMax, double valueCurrent, double width, double height, plat::Color color = 0x00FF00,
                  bool fOutline = true);

    // A label over the bar: "current / maximum" (or the current value alone), then stAppend.
    void addLabel(const Kfont& kfont, plat::Color color = 0xFFFFFF, double dyOffset = 0,
                  std::optional<std::string> stAppend = std::nullopt, bool fShowTotal = true, bool fIncludeNGP = true,
                  bool fDecimal = false);
    void update(double valueCurrent);
    // Shown from the next update on.
    void setValueMax(double valueMax);
    void setLabelText(const std::string& st);
    void changeColorLabel(plat::Color color);
    // Animated: the fill glides to the new colour over one second; the outline takes it at once.
    void setColor(plat::Color colorNew, bool fAnimate = true);

    plat::Color color() const { return _color; }
    double getWidth() const { return _width; }
    double getHeight() const { return _height; }
    double getDxCurrent() const { return _width * fraction(); }
    double valueCurrent() const { return _valueCurrent; }
    double valueMax() const { return _valueMax; }
    const std::shared_ptr<plat::TextField>& textfieldLabel() const { return _textfieldLabel; }
    const std::shared_ptr<plat::Image>& imageFill() const { return _imageFill; }
    const std::shared_ptr<plat::Image>& imageOutline() const { return _imageOutline; }
    // The outline's line: at least 1, else a twentieth of the height.
    double lineThickness() const;

    void dispose() override;
    std::string typeName() const override { return "SpriteFillbar"; }

private:
    // current / maximum; 0 for a maximum that is not positive, so a bar never stretches to infinity.
    double fraction() const;
    void applyColor(plat::Color color);
    std::string labelText() const;

    plat::Color _color;
    std::shared_ptr<plat::Image> _imageFill;
    std::shared_ptr<plat::Image> _imageOutline;
    double _width;
    double _height;
    double _valueCurrent;
    double _valueMax;
    std::shared_ptr<plat::TextField> _textfieldLabel;
    std::optional<std::string> _stAppend;
    bool _fDecimal = false;
    bool _fIncludeNGP = true;
    bool _fShowTotal = true;
    std::shared_ptr<plat::Tween> _tweenColor;
};
