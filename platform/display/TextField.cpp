/*
 * Turns a string into lines placed in a box, then into pixels, and keeps both until something they
 * depend on changes. Setters only store a value and drop what it made stale; the work happens
 * later, on demand. Size and bounds queries need the layout alone and draw nothing. Rendering
 * takes the same layout, draws its lines into one picture at the density of the target, derives an
 * outline picture from it where the format has one, and tints both while painting. The layout is
 * in stage units, so a change of density redraws the pixels without measuring again.
 */
#include "platform/display/TextField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"
#include "platform/display/SurfaceFilters.h"

namespace plat {

namespace {
constexpr double kSmallestShrunkSize = 4.0;
// Measurements are sums of glyph advances; a hair of slack keeps exact fits from wrapping.
constexpr double kFitSlack = 1e-6;

// Every line break ends a paragraph, so "a\r\nb\n" gives "a", "b" and an empty last one. Empty
// text still gives one empty paragraph.
std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!part.empty() && part.back() == '\r') part.pop_back();
        out.push_back(std::move(part));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// The longest start of the word, whole characters, that fits; at least one character.
template <typename Fits>
std::size_t cutToFit(const std::string& word, const Fits& fits) {
    std::size_t best = 0;
    for (std::size_t i = 1; i <= word.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. A cut in front of one would split
        // the character, so only ends of whole characters are tried.
        if (i < word.size() && (static_cast<unsigned char>(word[i]) & 0xC0) == 0x80) continue;
        if (!fits(word.substr(0, i))) break;
        best = i;
    }
    // Not even the first character fits. It is taken whole anyway, so the caller always moves
    // forward.
    if (best == 0) {
        best = 1;
        while (best < word.size() && (static_cast<unsigned char>(word[best]) & 0xC0) == 0x80) ++best;
    }
    return best;
}

// Words: runs of characters between spaces and line breaks.
std::size_t cwordOf(const std::string& text) {
    // Counts the steps from blank to non-blank, so repeated spaces add nothing. The shrinking in
    // layout() compares this count before and after wrapping.
    std::size_t c = 0;
    bool fInWord = false;
    for (char ch : text) {
        const bool fBlank = ch == ' ' || ch == '\n' || ch == '\r';
        if (!fBlank && !fInWord) ++c;
        fInWord = !fBlank;
    }
    return c;
}

bool sameOutlineShape(const std::optional<TextOutline>& a, const std::optional<TextOutline>& b) {
    // Two missing outlines are alike, while one missing and one present are not. Colour is left
    // out because it is applied only when painting.
    if (!a || !b) return !a && !b;
    return a->width == b->width && a->softness == b->softness;
}
}  // namespace

// A null registry is replaced by a new one, so fonts_ can be used without a check. Negative sizes
// become 0.
TextField::TextField(std::shared_ptr<FontRegistry> fonts, double width, double height, std::string text,
                     TextFormat format)
    : fonts_(fonts ? std::move(fonts) : std::make_shared<FontRegistry>()),
      width_(std::max(width, 0.0)),
      height_(std::max(height, 0.0)),
      text_(std::move(text)),
      format_(std::move(format)) {}

void TextField::invalidate() {
    // The pixels are drawn from the layout, so they must go with it. Neither is rebuilt here,
    // which keeps several setters in a row cheap.
    layoutValid_ = false;
    dropRendered();
}

void TextField::dropRendered() {
    rendered_.reset();
    renderedOutline_.reset();
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFormat(TextFormat format) {
    // Must be compared before format_ is overwritten. When only the text or outline colour
    // differs, the layout and pixels stay and the next render tints them anew.
    bool sameShape = format.font == format_.font && format.size == format_.size &&
                     format.hAlign == format_.hAlign && format.vAlign == format_.vAlign &&
                     sameOutlineShape(format.outline, format_.outline);
    format_ = std::move(format);
    if (!sameShape) invalidate();
}

void TextField::setFont(std::string font) {
    format_.font = std::move(font);
    invalidate();
}

void TextField::setFontSize(double size) {
    format_.size = size;
    invalidate();
}

void TextField::setHAlign(HAlign align) {
    format_.hAlign = align;
    invalidate();
}

void TextField::setVAlign(VAlign align) {
    format_.vAlign = align;
    invalidate();
}

void TextField::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    invalidate();
}

void TextField::setAutoSize(AutoSize autoSize) {
    autoSize_ = autoSize;
    invalidate();
}

void TextField::setShrinkToFit(bool shrink) {
    shrinkToFit_ = shrink;
    invalidate();
}

void TextField::setWidth(double value) {
    // Counts only while the box keeps its own width. With Horizontal or Both, the layout takes the
    // width from the text instead.
    width_ = std::max(value, 0.0);
    invalidate();
}

void TextField::setHeight(double value) {
    height_ = std::max(value, 0.0);
    invalidate();
}

double TextField::boxWidth() const { return layout().boxWidth; }
double TextField::boxHeight() const { return layout().boxHeight; }
Rect TextField::textBounds() const { return layout().textBounds; }
double TextField::fontSizeUsed() const { return layout().size; }
std::vector<std::string> TextField::lines() const { return layout().lines; }

TextField::Layout TextField::layOutAt(double size) const {
    const Font& font = fonts_->font(format_.font);
    // Where the width follows the text there is no fixed width to wrap at, so each paragraph stays
    // one line.
    bool wraps = wordWrap_ && (autoSize_ == AutoSize::None || autoSize_ == AutoSize::Vertical);
    Layout out;
    out.size = size;
    out.lineHeight = font.lineHeight(size);
    for (const std::string& paragraph : splitParagraphs(text_)) {
        if (!wraps) {
            out.lines.push_back(paragraph);
            continue;
        }
        std::string current;
        std::size_t start = 0;
        bool first = true;
        const auto fits = [&](const std::string& line) { return font.lineWidth(line, size) <= width_ + kFitSlack; };
        // The test is <= so that a space at the very end still yields a last, empty word and is
        // kept in the line.
        while (start <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', start);
            std::string word = paragraph.substr(start, space == std::string::npos ? std::string::npos : space - start);
            // Two spaces in a row give an empty word between them, so joining with one space each
            // time restores the original spacing. The space at which a line breaks is dropped.
            std::string candidate = first ? word : current + " " + word;
            if (fits(candidate)) {
                current = std::move(candidate);
            } else {
                if (!first) out.lines.push_back(current);
                // A word wider than the whole line is broken between its letters.
                while (!fits(word)) {
                    std::size_t cut = cutToFit(word, fits);
                    // What is left is a single character wider than the line. It stays as it is,
                    // since cutting further would leave an empty rest.
                    if (cut == 0 || cut >= word.size()) break;
                    out.lines.push_back(word.substr(0, cut));
                    word.erase(0, cut);
                }
                // The rest of a broken word starts the next line, and following words may still
                // join it.
                current = word;
            }
            first = false;
            if (space == std::string::npos) break;
            start = space + 1;
        }
        out.lines.push_back(current);
    }
    double textWidth = 0;
    for (const auto& line : out.lines) {
        out.lineWidths.push_back(font.lineWidth(line, size));
        textWidth = std::max(textWidth, out.lineWidths.back());
    }
    // Empty text has one empty line but must measure 0 high, so an auto-sized box collapses.
    double textHeight = text_.empty() ? 0.0 : out.lineHeight * static_cast<double>(out.lines.size());
    if (format_.outline && !text_.empty()) {
        out.outlineReach = std::max(format_.outline->reach(), 0.0);
        textWidth += 2 * out.outlineReach;
        textHeight += 2 * out.outlineReach;
    }
    bool growsWide = autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::Both;
    bool growsTall = autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::Both;
    out.boxWidth = growsWide ? textWidth : width_;
    out.boxHeight = growsTall ? textHeight : height_;

    // The offset is negative when the text is larger than the box: 120 units centred in 100 start
    // at -10 and stick out equally on both sides. The same holds for the vertical offset.
    double x = format_.hAlign == HAlign::Left     ? 0.0
               : format_.hAlign == HAlign::Center ? (out.boxWidth - textWidth) / 2.0
                                                  : out.boxWidth - textWidth;
    double y = format_.vAlign == VAlign::Top      ? 0.0
               : format_.vAlign == VAlign::Center ? (out.boxHeight - textHeight) / 2.0
                                                  : out.boxHeight - textHeight;
    out.textBounds = {x, y, textWidth, textHeight};
    return out;
}

const TextField::Layout& TextField::layout() const {
    if (layoutValid_) return layout_;
    // Sizes below 1 are laid out as 1; format_ keeps the value that was set.
    double size = std::max(format_.size, 1.0);
    layout_ = layOutAt(size);
    if (shrinkToFit_) {
        // A word broken between its letters reads worse than a smaller one whole.
        const std::size_t cword = cwordOf(text_);
        // Wrapping at spaces leaves the number of words as it was, but a word broken between
        // letters counts once per piece: "wonderful" laid out as "wonder" and "ful" makes 2 from
        // 1. A larger count therefore means a broken word.
        auto overflows = [this, cword](const Layout& l) {
            std::size_t cwordLaidOut = 0;
            for (const auto& line : l.lines) cwordLaidOut += cwordOf(line);
            return l.textBounds.width > l.boxWidth + kFitSlack || l.textBounds.height > l.boxHeight + kFitSlack ||
                   cwordLaidOut > cword;
        };
        // The sizes step down a point at a time from the set one to the smallest. The largest that
        // fits is found by halving the steps, each layout measuring every word: a text that fits
        // at a size fits at a smaller one, and where wrapping makes an exception the size found
        // still fits.
        const auto sizeAt = [size](int step) { return std::max(size - step, kSmallestShrunkSize); };
        // From size 12 there are 8 steps, ending at 4. From 12.5 there are 9, and the last would
        // be 3.5 but is held at 4. At 4 or below there are none, and the text keeps its size.
        const int steps = static_cast<int>(std::ceil(size - kSmallestShrunkSize));
        if (steps > 0 && overflows(layout_)) {
            int overflowing = 0, fitting = steps;
            Layout best = layOutAt(sizeAt(fitting));
            // When even the smallest size overflows, it is the best there is.
            if (!overflows(best)) {
                // Throughout the loop the size at `overflowing` is too large, the one at `fitting`
                // fits, and `best` is the layout for `fitting`. From 12, step 4 (size 8) is tried
                // first; if it fits, step 2 (size 10) is next, otherwise step 6 (size 6).
                while (fitting - overflowing > 1) {
                    const int middle = (overflowing + fitting) / 2;
                    Layout tried = layOutAt(sizeAt(middle));
                    if (overflows(tried)) {
                        overflowing = middle;
                    } else {
                        fitting = middle;
                        best = std::move(tried);
                    }
                }
            }
            layout_ = std::move(best);
        }
    }
    layoutValid_ = true;
    return layout_;
}

void TextField::rasterise(double resolution) {
    renderedResolution_ = resolution;
    const Layout& l = layout();
    // With nothing to draw, rendered_ stays null, which render() checks for afterwards.
    if (text_.empty() || l.textBounds.width <= 0) return;
    const Font& font = fonts_->font(format_.font);
    std::vector<SDL_Surface*> drawn;
    double pixelsPerUnit = 1.0;
    // The lines come before the canvas because its size is worked out with pixelsPerUnit, which
    // passes through renderLine first.
    for (const auto& line : l.lines) drawn.push_back(font.renderLine(line, l.size, resolution, pixelsPerUnit));
    // Rounded up so that a last, partly covered pixel column or row still has room.
    int w = static_cast<int>(std::ceil(l.textBounds.width * pixelsPerUnit));
    int h = static_cast<int>(std::ceil(l.textBounds.height * pixelsPerUnit));
    auto source = TextureSource::blank(w, h);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // A line without a surface is skipped, but its index still counts, so the lines below keep
        // their places.
        if (!drawn[i]) continue;
        // The width for glyphs alone, without the outline's reach on either side. With bounds of
        // 106 and a reach of 3 the room is 100; a centred line of 60 gets lineX 20 and is drawn at
        // 23.
        const double room = l.textBounds.width - 2 * l.outlineReach;
        double lineX = format_.hAlign == HAlign::Left     ? 0.0
                       : format_.hAlign == HAlign::Center ? (room - l.lineWidths[i]) / 2.0
                                                          : room - l.lineWidths[i];
        const double lineY = l.outlineReach + static_cast<double>(i) * l.lineHeight;
        SDL_Rect to{static_cast<int>(std::lround((l.outlineReach + lineX) * pixelsPerUnit)),
                    static_cast<int>(std::lround(lineY * pixelsPerUnit)), drawn[i]->w, drawn[i]->h};
        // Copies colour and alpha as they are. Blending would mix the soft glyph edges with the
        // canvas underneath.
        SDL_SetSurfaceBlendMode(drawn[i], SDL_BLENDMODE_NONE);
        SDL_BlitSurface(drawn[i], nullptr, source->surface(), &to);
        SDL_FreeSurface(drawn[i]);
    }
    if (format_.outline) {
        const TextOutline& outline = *format_.outline;
        const int softness = static_cast<int>(std::lround(std::max(outline.softness, 0.0) * pixelsPerUnit));
        // Built while `source` still holds the glyphs, as the last line moves it away. The outline
        // picture has the same size and scale, so both can be painted with one matrix.
        renderedOutline_ = Texture::fromSource(outlineOf(*source, outline.solidPixels(pixelsPerUnit), softness), pixelsPerUnit);
    }
    rendered_ = Texture::fromSource(std::move(source), pixelsPerUnit);
}

void TextField::render(Painter& painter, const Matrix& toTarget, double parentAlpha) {
    // Quarter steps: a field that is being scaled by a tween is not redrawn every frame.
    double density = std::sqrt(std::abs(toTarget.determinant()));
    // The density is rounded up to the next quarter, so 1.1 is drawn at 1.25. The small
    // subtraction keeps an exact 1.0 from rising to 1.25 through rounding noise. The limits bound
    // the picture's size for extreme scales.
    double resolution = std::clamp(std::ceil(density * 4.0 - 1e-6) / 4.0, 0.25, 8.0);
    if (rendered_ && resolution != renderedResolution_) dropRendered();
    if (!rendered_) rasterise(resolution);
    if (!rendered_) return;
    Rect at = layout().textBounds;
    // The picture covers just the text bounds, not the box, so its corner is moved to where the
    // text starts.
    const Matrix toText = toTarget * Matrix::translation(at.x, at.y);
    // Painted first so that the glyphs lie on top of it.
    if (renderedOutline_ && format_.outline)
        painter.drawTexture(toText, *renderedOutline_, format_.outline->color, parentAlpha);
    painter.drawTexture(toText, *rendered_, format_.color, parentAlpha);
}

void TextField::dispose() {
    // Only the pictures are released; the layout stays valid, so the field can still be measured.
    dropRendered();
    DisplayObject::dispose();
}

}  // namespace plat
