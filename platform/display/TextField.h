#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextFormat.h"
#include "platform/display/Texture.h"

namespace plat {

// Text in a box of `width` x `height` units, laid out with a registered font: "\n" starts a new line,
// word wrap breaks lines at spaces to fit the width, and the text block is aligned in the box.
//
// Shrink-to-fit (`setShrinkToFit`) lowers the font size one unit at a time, down to 4, until the text
// fits the box. The text is rasterised at the pixel density it is drawn at (so it stays sharp on a
// scaled stage) and kept until the text, font, size, layout or that density changes; a colour change
// only retints it. Setting width or height resizes the box (not the scale).
//
// The format's outline is drawn behind the glyphs in its own colour and counts as part of the text:
// the text's bounds, an auto-sized box and shrink-to-fit take in its reach on every side. Its
// colour only retints; its width and softness draw the text again.
class TextField : public DisplayObject {
public:
    TextField(std::shared_ptr<FontRegistry> fonts, double width, double height, std::string text = {},
              TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    // The outline as drawn, at the size the text is laid out at.
    const std::optional<TextOutline>& drawnOutline() const { return layout().outline; }
    void setFormat(TextFormat format);
    void setFont(std::string font);
    void setFontSize(double size);
    void setColor(Color color) { format_.color = color; }
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    bool shrinkToFit() const { return shrinkToFit_; }
    void setShrinkToFit(bool shrink);

    void setWidth(double value) override;
    void setHeight(double value) override;
    double boxWidth() const;
    double boxHeight() const;
    // Where the laid-out text lies in this field's space.
    Rect textBounds() const;
    // The size actually used, after shrinking to fit.
    double fontSizeUsed() const;
    // The laid-out lines, for tests and tools.
    std::vector<std::string> lines() const;

    Rect localBounds() const override { return {0, 0, boxWidth(), boxHeight()}; }
    void render(Painter& painter, const Matrix& toTarget, double parentAlpha) override;
    void dispose() override;
    std::string typeName() const override { return "TextField"; }
    std::string textContent() const override { return text_; }

private:
    struct Layout {
        std::vector<std::string> lines;
        std::vector<double> lineWidths;
        double size = 0;
        double lineHeight = 0;
        double boxWidth = 0;
        double boxHeight = 0;
        std::optional<TextOutline> outline;  // as drawn: a text shrunk to fit shrinks its outline too
        double outlineReach = 0;
        Rect textBounds;  // the glyphs and their outline
    };
    void invalidate();
    const Layout& layout() const;
    Layout layOutAt(double size) const;
    void rasterise(double resolution);
    void dropRendered();

    std::shared_ptr<FontRegistry> fonts_;
    double width_;
    double height_;
    std::string text_;
    TextFormat format_;
    bool wordWrap_ = true;
    AutoSize autoSize_ = AutoSize::None;
    bool shrinkToFit_ = false;

    mutable bool layoutValid_ = false;
    mutable Layout layout_;
    std::shared_ptr<Texture> rendered_;
    std::shared_ptr<Texture> renderedOutline_;  // white, tinted in the outline's colour
    double renderedResolution_ = 0;
};

}  // namespace plat
