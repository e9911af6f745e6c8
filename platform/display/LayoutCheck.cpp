#include "platform/display/LayoutCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/ui/List.h"

namespace plat::layout {

namespace {

// Half a unit either way is rounding; past a unit a player sees it.
constexpr double kTolerance = 1.0;
// A quad or picture this opaque at a point is what the eye sees there.
constexpr double kSolid = 0.5;
// Below this a pop-up's dimming lets what is behind it stay the player's business.
constexpr double kLayerAlpha = 0.3;
// A panel over this share of the stage is a layer of its own (a menu, a dialog).
constexpr double kLayerShare = 0.3;
// An outline is an edge the letters read against once its solid part is this share of a line
// thick, and at least a pixel.
constexpr double kOutlineShare = 1.0 / 24;

Rect intersect(const Rect& a, const Rect& b) {
    const double l = std::max(a.left(), b.left()), t = std::max(a.top(), b.top());
    const double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

bool contains(const Rect& outer, const Rect& inner, double tolerance) {
    return inner.left() >= outer.left() - tolerance && inner.top() >= outer.top() - tolerance &&
           inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

double area(const Rect& r) { return r.isEmpty() ? 0.0 : r.width * r.height; }

// One object as drawn: its place in the order of drawing, its mapping, opacity and clip.
struct Drawn {
    const DisplayObject* object = nullptr;
    int order = 0;
    Matrix toGlobal;
    Matrix fromGlobal;
    double alpha = 1;
    bool touchable = true;
    bool inSubtree = false;
    Rect clip;    // global; what clipping ancestors let show
    Rect bounds;  // global, clipped
};

struct Paint {
    Color color = 0;
    double alpha = 0;
};

Color blend(Color under, Color over, double alpha) {
    auto ch = [&](unsigned u, unsigned o) {
        return static_cast<unsigned>(std::lround(u + (static_cast<double>(o) - u) * std::clamp(alpha, 0.0, 1.0)));
    };
    return (ch(redOf(under), redOf(over)) << 16) | (ch(greenOf(under), greenOf(over)) << 8) | ch(blueOf(under), blueOf(over));
}

// What a quad or a picture puts down at a global point.
Paint paintAt(const Drawn& d, Point p) {
    if (!d.clip.contains(p)) return {};
    const Point local = d.fromGlobal.apply(p);
    if (const auto* quad = dynamic_cast<const Quad*>(d.object)) {
        if (!quad->localBounds().contains(local)) return {};
        return {quad->color(), d.alpha};
    }
    const auto* image = dynamic_cast<const Image*>(d.object);
    if (!image || !image->texture() || !image->localBounds().contains(local)) return {};
    const Texture& texture = *image->texture();
    double u = local.x, v = local.y;
    if (texture.frame()) {
        u += texture.frame()->x;
        v += texture.frame()->y;
    }
    if (u < 0 || v < 0 || u >= texture.region().width || v >= texture.region().height) return {};
    const SDL_Surface* surface = texture.source().surface();
    if (!surface || surface->format->BytesPerPixel != 4) return {};
    const int px = std::clamp(static_cast<int>((texture.region().x + u) * texture.scale()), 0, surface->w - 1);
    const int py = std::clamp(static_cast<int>((texture.region().y + v) * texture.scale()), 0, surface->h - 1);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(py) * surface->pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(px) * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    const Color color = multiplyColors((static_cast<Color>(r) << 16) | (static_cast<Color>(g) << 8) | b, image->color());
    return {color, d.alpha * a / 255.0};
}

// What the player reads on an object: a text's words, or the words drawn as its pictures.
std::string wordsOf(const DisplayObject& object) {
    std::string words = object.textContent();
    return words.empty() ? object.drawnText() : words;
}

std::string label(const DisplayObject& object) {
    if (!object.name().empty()) return object.name();
    return object.typeName();
}

NodeRef refOf(const DisplayObject& object) {
    std::vector<std::string> steps;
    steps.push_back(object.typeName() + (object.name().empty() ? "" : " \"" + object.name() + "\""));
    for (const DisplayObject* p = object.parent(); p && p->parent(); p = p->parent()) {
        const std::string step = label(*p);
        if (step != "Sprite" && step != "DisplayObjectContainer") steps.push_back(step);
    }
    std::string path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return {path, object.typeName(), object.name(), wordsOf(object), object.getBounds(nullptr)};
}

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

std::string hex(Color c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%06X", c & 0xFFFFFFu);
    return buffer;
}

class Checker {
public:
    Checker(const DisplayObject& root, const Options& options) : _root(root), _options(options) {
        const DisplayObject* top = &root;
        while (top->parent()) top = top->parent();
        _top = top;
        _stage = options.stage.isEmpty() ? top->getBounds(nullptr) : options.stage;
        collect(*top, 1.0, true, false, Rect{-1e9, -1e9, 2e9, 2e9});
        for (const auto& d : _drawn) _orderOf[d.object] = d.order;
        findLayer();
    }

    std::vector<Finding> run() {
        std::vector<const Drawn*> texts;
        for (const auto& d : _drawn) {
            if (!d.inSubtree || d.order < _layerStart || d.alpha < 0.1 || wordsOf(*d.object).empty()) continue;
            const auto* field = dynamic_cast<const TextField*>(d.object);
            if (!field && d.object->drawnText().empty()) continue;
            if (glyphsOf(d).isEmpty() || fHiddenBehind(d, glyphsOf(d))) continue;
            checkText(d, field);
            texts.push_back(&d);
        }
        checkOverlaps(texts);
        checkRows();
        for (const auto& d : _drawn) {
            const auto* button = dynamic_cast<const Button*>(d.object);
            if (!button || !d.inSubtree || d.order < _layerStart) continue;
            if (d.bounds.width <= 2 || d.bounds.height <= 2) continue;
            // One hidden under a band kept free (a button under the bar) is in the band all the same.
            if (fHiddenBehind(d, d.bounds, true)) continue;
            // A disabled button takes no taps, but under the bar it is cut all the same.
            if (button->enabled() && d.touchable) checkControl(d, !fHiddenBehind(d, d.bounds));
            checkKeptFree(d);
        }
        return std::move(_findings);
    }

private:
    void collect(const DisplayObject& object, double alpha, bool touchable, bool inSubtree, Rect clip) {
        if (!object.visible() || object.isDisposed() || object.alpha() <= 0.0) return;
        Drawn d;
        d.object = &object;
        d.order = static_cast<int>(_drawn.size());
        d.toGlobal = object.transformationMatrixTo(nullptr);
        d.fromGlobal = d.toGlobal.isInvertible() ? d.toGlobal.inverted() : Matrix{};
        d.alpha = alpha * object.alpha();
        d.touchable = touchable && object.touchable();
        d.inSubtree = inSubtree || &object == &_root;
        d.clip = clip;
        d.bounds = intersect(object.getBounds(nullptr), clip);
        _drawn.push_back(d);
        // A list draws its rows cut to its view, which is its bounds.
        if (dynamic_cast<const List*>(&object)) clip = intersect(clip, object.getBounds(nullptr));
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
            for (const auto& child : container->children()) collect(*child, d.alpha, d.touchable, d.inSubtree, clip);
    }

    static bool isPaint(const Drawn& d) {
        return dynamic_cast<const Quad*>(d.object) || dynamic_cast<const Image*>(d.object);
    }

    // The last quad or picture over the whole stage starts the layer that is looked at.
    void findLayer() {
        for (const auto& d : _drawn)
            if (isPaint(d) && d.alpha >= kLayerAlpha && contains(d.bounds, _stage, kTolerance)) _layerStart = d.order;
    }

    // A text field's glyphs; words drawn as pictures fill the pictures' bounds.
    Rect glyphsOf(const Drawn& d) const {
        if (const auto* field = dynamic_cast<const TextField*>(d.object))
            return intersect(d.toGlobal.apply(field->textBounds()), d.clip);
        return d.bounds;
    }

    static double lineCount(const DisplayObject& object) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        return field ? std::max<double>(1, static_cast<double>(field->lines().size())) : 1.0;
    }

    // Lines are laid out a line height apart, a little taller than the letters: a fifth of a line
    // past a box is the air above and below the letters. Pictures of words leave no such air.
    static double verticalSlack(const DisplayObject& object, const Rect& glyphs) {
        if (!dynamic_cast<const TextField*>(&object)) return kTolerance;
        return std::max(kTolerance, 0.2 * glyphs.height / lineCount(object));
    }

    void add(Kind kind, std::vector<NodeRef> nodes, Rect overlap, std::string detail) {
        _findings.push_back({kind, _options.screen, std::move(nodes), overlap, std::move(detail)});
    }

    // How far the glyphs reach past an area on its worst side, with that strip.
    static std::optional<std::pair<std::string, Rect>> reachPast(const Rect& area, const Rect& glyphs, double slackY) {
        struct Side { const char* name; double by; Rect strip; };
        const Side sides[] = {
            {"left", area.left() - glyphs.left(), {glyphs.left(), glyphs.top(), area.left() - glyphs.left(), glyphs.height}},
            {"right", glyphs.right() - area.right(), {area.right(), glyphs.top(), glyphs.right() - area.right(), glyphs.height}},
            {"top", area.top() - glyphs.top() - slackY + kTolerance, {glyphs.left(), glyphs.top(), glyphs.width, area.top() - glyphs.top()}},
            {"bottom", glyphs.bottom() - area.bottom() - slackY + kTolerance, {glyphs.left(), area.bottom(), glyphs.width, glyphs.bottom() - area.bottom()}},
        };
        const Side* worst = nullptr;
        for (const auto& side : sides)
            if (side.by > kTolerance && (!worst || side.by > worst->by)) worst = &side;
        if (!worst) return std::nullopt;
        return std::make_pair("reaches " + number(worst->by) + " past the " + worst->name + " edge", worst->strip);
    }

    // `field` is null for words drawn as pictures: they have no box of their own to outgrow, may
    // stand over a panel's edge as a badge does, and their colours are the pictures' own.
    void checkText(const Drawn& d, const TextField* field) {
        const DisplayObject& text = *d.object;
        const Rect glyphs = glyphsOf(d);
        const double slackY = verticalSlack(text, glyphs);
        if (field) {
            const Rect box = d.toGlobal.apply(field->localBounds());
            if (auto past = reachPast(box, glyphs, slackY))
                add(Kind::TextPastBox, {refOf(text)}, past->second, past->first + " of its box");
        }
        if (auto past = reachPast(_stage, glyphs, slackY)) {
            add(Kind::TextPastStage, {refOf(text)}, past->second, past->first + " of the stage");
        } else if (const Drawn* panel = field ? panelOf(d, glyphs) : nullptr) {
            const DisplayObject& whole = wholePanel(*panel->object);
            const Rect area = intersect(whole.getBounds(nullptr), panel->clip);
            if (auto pastPanel = reachPast(area, glyphs, slackY))
                add(Kind::TextPastPanel, {refOf(text), refOf(whole)}, pastPanel->second, pastPanel->first + " of its panel");
        }
        checkCovered(d, glyphs);
        if (field) checkContrast(d, *field, glyphs);
    }

    // A panel drawn in pieces (a nine-slice: a container of pictures only) is the whole of them.
    static const DisplayObject& wholePanel(const DisplayObject& piece) {
        const DisplayObjectContainer* parent = piece.parent();
        if (!parent || parent->children().size() < 2) return piece;
        for (const auto& child : parent->children())
            if (!dynamic_cast<const Quad*>(child.get()) && !dynamic_cast<const Image*>(child.get())) return piece;
        return *parent;
    }

    // The quad or picture the text is written on: the topmost solid one under its middle that is
    // about as large as the text. The stage's own background is the stage's edge.
    const Drawn* panelOf(const Drawn& text, const Rect& glyphs) const {
        for (int i = text.order - 1; i > _layerStart; --i) {
            const Drawn& d = _drawn[static_cast<std::size_t>(i)];
            if (!isPaint(d) || d.object->isAncestorOf(text.object)) continue;
            if (d.bounds.width < 0.6 * glyphs.width || d.bounds.height < 0.8 * glyphs.height) continue;
            // Solid all around the middle: a thin rule or a picture's clear margin is no panel.
            bool fSolid = true;
            for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, {0.4, 0.3}, {0.6, 0.3}, {0.4, 0.7}, {0.6, 0.7}})
                fSolid = fSolid && paintAt(d, {glyphs.x + glyphs.width * fx, glyphs.y + glyphs.height * fy}).alpha >= kSolid;
            if (fSolid) return &d;
        }
        return nullptr;
    }

    // How much of an area a quad or picture drawn later hides, 0 to 1.
    double hiddenBy(const Drawn& d, const Rect& region) const {
        const Rect over = intersect(region, d.bounds);
        if (over.isEmpty()) return 0;
        int solid = 0;
        constexpr int kGrid = 4;
        for (int gx = 0; gx < kGrid; ++gx)
            for (int gy = 0; gy < kGrid; ++gy) {
                const Point p{over.x + over.width * (gx + 0.5) / kGrid, over.y + over.height * (gy + 0.5) / kGrid};
                if (paintAt(d, p).alpha >= kSolid) ++solid;
            }
        return area(region) > 0 ? area(over) * solid / (kGrid * kGrid) / area(region) : 0.0;
    }

    // A picture over much of the stage (a menu's or a dialog's panel) stands over the scene as a
    // whole: what shows of the scene around it is the scene behind, not a fault of either.
    bool fLayerPanel(const Drawn& d) const { return area(d.bounds) >= kLayerShare * area(_stage); }

    // Whether `other` belongs to a layer apart from `mine`: the branch holding it, below the
    // nearest common ancestor, spreads over much of the stage (a menu with its tabs and boxes).
    bool fOtherLayer(const DisplayObject& other, const DisplayObject& mine) const {
        const DisplayObject* branch = &other;
        while (branch->parent() && !branch->parent()->isAncestorOf(&mine)) branch = branch->parent();
        if (branch->isAncestorOf(&mine)) return false;
        return area(intersect(branch->getBounds(nullptr), _stage)) >= kLayerShare * area(_stage);
    }

    // A text or button partly under a layer's panel (a menu or dialog opened over the screen it
    // was on) is behind it, out of the player's sight and reach. One under anything else drawn
    // later, however much of it, is covered, a fault.
    bool fHiddenBehind(const Drawn& shown, const Rect& region, bool fExceptKeptFree = false) const {
        for (std::size_t i = static_cast<std::size_t>(shown.order) + 1; i < _drawn.size(); ++i) {
            const Drawn& d = _drawn[i];
            if (!isPaint(d) || shown.object->isAncestorOf(d.object)) continue;
            if (fExceptKeptFree && fKeptFreeOwns(*d.object)) continue;
            if (hiddenBy(d, region) > 0.02 && (fLayerPanel(d) || fOtherLayer(*d.object, *shown.object))) return true;
        }
        return false;
    }

    bool fInButton(const DisplayObject& object) const {
        for (const DisplayObject* p = &object; p; p = p->parent())
            if (dynamic_cast<const Button*>(p)) return true;
        return false;
    }

    void checkCovered(const Drawn& text, const Rect& glyphs) {
        const DisplayObject& field = *text.object;
        for (std::size_t i = static_cast<std::size_t>(text.order) + 1; i < _drawn.size(); ++i) {
            const Drawn& d = _drawn[i];
            // The pictures that draw a sign's words are the sign.
            if (!isPaint(d) || field.isAncestorOf(d.object) || fOtherLayer(*d.object, field)) continue;
            const Rect over = intersect(glyphs, d.bounds);
            // A button's caption under a kept-free band's owner is the button in the band, told once.
            if (fKeptFreeOwnsAt(*d.object, over) && fInButton(field)) continue;
            if (over.width <= kTolerance || over.height <= kTolerance) continue;
            // About a letter hidden is a word misread.
            const double hidden = hiddenBy(d, glyphs) * area(glyphs);
            const double lineHeight = glyphs.height / lineCount(field);
            if (hidden >= std::min(0.1 * area(glyphs), 0.3 * lineHeight * lineHeight)) {
                add(Kind::TextCovered, {refOf(field), refOf(*d.object)}, over,
                    "a " + number(100.0 * hidden / area(glyphs)) + " % of the text lies under it");
                return;
            }
        }
    }

    Color backgroundAt(const Drawn& text, Point p) const {
        Color color = colors::kBlack;
        for (int i = 0; i < text.order; ++i) {
            const Drawn& d = _drawn[static_cast<std::size_t>(i)];
            if (!isPaint(d)) continue;
            const Paint paint = paintAt(d, p);
            if (paint.alpha > 0) color = blend(color, paint.color, paint.alpha);
        }
        return color;
    }

    void checkContrast(const Drawn& d, const TextField& field, const Rect& glyphs) {
        const TextFormat& format = field.format();
        std::vector<std::pair<double, Color>> samples;
        if (fReadsAgainstOutline(d, format, glyphs)) {
            samples.emplace_back(contrastRatio(format.color, format.outline->color), format.outline->color);
        } else {
            for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, {0.25, 0.3}, {0.75, 0.3}, {0.25, 0.7}, {0.75, 0.7}}) {
                const Point p{glyphs.x + glyphs.width * fx, glyphs.y + glyphs.height * fy};
                const Color behind = backgroundAt(d, p);
                samples.emplace_back(contrastRatio(blend(behind, format.color, d.alpha), behind), behind);
            }
        }
        std::sort(samples.begin(), samples.end());
        const auto& [ratio, behind] = samples[samples.size() / 2];
        if (ratio + 1e-9 < _options.minContrast)
            add(Kind::LowContrast, {refOf(field)}, glyphs,
                "contrast " + number(ratio) + " of " + hex(format.color) + " on " + hex(behind) + ", needs " + number(_options.minContrast));
    }

    // An outline is the edge the letters are read against where its solid part, in the pixels it
    // is drawn in, is thick for the letters' size; a glow that fades out from the glyphs' edge
    // leaves them on what is behind.
    bool fReadsAgainstOutline(const Drawn& d, const TextFormat& format, const Rect& glyphs) const {
        if (!format.outline) return false;
        const double pixelsPerUnit = std::sqrt(std::abs(d.toGlobal.determinant())) * _options.pixelsPerUnit;
        const double linePixels = glyphs.height / lineCount(*d.object) * _options.pixelsPerUnit;
        return format.outline->solidPixels(pixelsPerUnit) >= std::max(1.0, kOutlineShare * linePixels);
    }

    // What of a row the player sees: its texts' glyphs and its pictures, cut to what shows.
    Rect inkOf(const DisplayObject& row) const {
        Rect ink;
        const auto first = static_cast<std::size_t>(_orderOf.at(&row));
        for (std::size_t i = first; i < _drawn.size() && (i == first || row.isAncestorOf(_drawn[i].object)); ++i) {
            const Drawn& d = _drawn[i];
            if (d.alpha < 0.1) continue;
            Rect part;
            if (dynamic_cast<const TextField*>(d.object) && !wordsOf(*d.object).empty()) part = inkedGlyphsOf(d);
            else if (isPaint(d)) part = d.bounds;
            if (part.isEmpty()) continue;
            ink = ink.isEmpty() ? part : Rect{std::min(ink.left(), part.left()), std::min(ink.top(), part.top()),
                                              std::max(ink.right(), part.right()) - std::min(ink.left(), part.left()),
                                              std::max(ink.bottom(), part.bottom()) - std::min(ink.top(), part.top())};
        }
        return ink;
    }

    // Whether a row shows something at a point: a solid part of its pictures, or its letters.
    bool fShowsAt(const DisplayObject& row, Point p) const {
        const auto first = static_cast<std::size_t>(_orderOf.at(&row));
        for (std::size_t i = first; i < _drawn.size() && (i == first || row.isAncestorOf(_drawn[i].object)); ++i) {
            const Drawn& d = _drawn[i];
            if (d.alpha < 0.1) continue;
            if (isPaint(d) && paintAt(d, p).alpha >= kSolid) return true;
            if (dynamic_cast<const TextField*>(d.object) && !wordsOf(*d.object).empty() && inkedGlyphsOf(d).contains(p)) return true;
        }
        return false;
    }

    // Two rows are laid over each other where both show something, not where only their clear
    // margins meet.
    bool fBothShowIn(const DisplayObject& a, const DisplayObject& b, const Rect& region) const {
        constexpr int kGrid = 4;
        int both = 0;
        for (int gx = 0; gx < kGrid; ++gx)
            for (int gy = 0; gy < kGrid; ++gy) {
                const Point p{region.x + region.width * (gx + 0.5) / kGrid, region.y + region.height * (gy + 0.5) / kGrid};
                if (fShowsAt(a, p) && fShowsAt(b, p)) ++both;
            }
        return both >= 2;
    }

    bool fHoldsWords(const DisplayObject& row) const {
        const auto first = static_cast<std::size_t>(_orderOf.at(&row));
        for (std::size_t i = first + 1; i < _drawn.size() && row.isAncestorOf(_drawn[i].object); ++i)
            if (_drawn[i].alpha >= 0.1 && !wordsOf(*_drawn[i].object).empty()) return true;
        return false;
    }

    // Rows of one panel, its children of one kind and name that hold words (a description's cost
    // rows), laid over each other.
    void checkRows() {
        for (const auto& d : _drawn) {
            const auto* panel = dynamic_cast<const DisplayObjectContainer*>(d.object);
            if (!panel || !d.inSubtree || d.order < _layerStart) continue;
            std::vector<const DisplayObject*> rows;
            for (const auto& child : panel->children())
                if (_orderOf.contains(child.get()) && dynamic_cast<const DisplayObjectContainer*>(child.get()) && fHoldsWords(*child))
                    rows.push_back(child.get());
            std::vector<Rect> inks;
            for (const DisplayObject* row : rows) inks.push_back(inkOf(*row));
            for (std::size_t i = 0; i < rows.size(); ++i)
                for (std::size_t j = i + 1; j < rows.size(); ++j) {
                    if (rows[i]->typeName() != rows[j]->typeName() || rows[i]->name() != rows[j]->name()) continue;
                    const Rect over = intersect(inks[i], inks[j]);
                    if (over.width <= 2 * kTolerance || over.height <= 2 * kTolerance) continue;
                    if (!fBothShowIn(*rows[i], *rows[j], over)) continue;
                    add(Kind::RowsOverlap, {refOf(*rows[j]), refOf(*rows[i])}, over,
                        number(over.height) + " units of the rows lie over each other");
                }
        }
    }

    // Whether a quad or picture drawn after one text and before another hides the region.
    bool fPaintedBetween(const Drawn& under, const Drawn& over, const Rect& region) const {
        for (int i = under.order + 1; i < over.order; ++i) {
            const Drawn& d = _drawn[static_cast<std::size_t>(i)];
            if (isPaint(d) && !under.object->isAncestorOf(d.object) && !d.object->isAncestorOf(over.object) && hiddenBy(d, region) >= 0.5)
                return true;
        }
        return false;
    }

    // The glyphs without the air above and below the letters.
    Rect inkedGlyphsOf(const Drawn& d) const {
        const Rect g = glyphsOf(d);
        const double air = verticalSlack(*d.object, g) / 2;
        return {g.x, g.y + air, g.width, std::max(0.0, g.height - 2 * air)};
    }

    void checkOverlaps(const std::vector<const Drawn*>& texts) {
        std::vector<Rect> inked;
        for (const Drawn* d : texts) inked.push_back(inkedGlyphsOf(*d));
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Rect over = intersect(inked[i], inked[j]);
                if (over.width <= 2 * kTolerance || over.height <= 2 * kTolerance) continue;
                const DisplayObject& a = *texts[i]->object;
                const DisplayObject& b = *texts[j]->object;
                // A sign's own words (a badge's number) are written on it.
                if (fOtherLayer(b, a) || a.isAncestorOf(&b) || b.isAncestorOf(&a)) continue;
                // Under a picture drawn between them the first is covered, told as such.
                if (fPaintedBetween(*texts[i], *texts[j], over)) continue;
                // A shadow: the same words a few units off.
                if (wordsOf(a) == wordsOf(b) && std::abs(inked[i].x - inked[j].x) <= 4 &&
                    std::abs(inked[i].y - inked[j].y) <= 4)
                    continue;
                add(Kind::TextsOverlap, {refOf(b), refOf(a)}, over, "");
            }
    }

    const DisplayObject* hitAt(Point global) const {
        const Matrix toTop = _top->transformationMatrixTo(nullptr);
        if (!toTop.isInvertible()) return nullptr;
        return const_cast<DisplayObject*>(_top)->hitTest(toTop.inverted().apply(global));
    }

    bool fKeptFreeOwns(const DisplayObject& object) const {
        for (const auto& kept : _options.keptFree)
            if (kept.owner && kept.owner->isAncestorOf(&object)) return true;
        return false;
    }

    // Drawn there by a band's owner inside its band: a badge the bar holds up above the band
    // stands over what is there.
    bool fKeptFreeOwnsAt(const DisplayObject& object, const Rect& region) const {
        for (const auto& kept : _options.keptFree)
            if (kept.owner && kept.owner->isAncestorOf(&object) && contains(kept.area, region, kTolerance)) return true;
        return false;
    }

    // fInSight: not hidden behind what a kept-free band's owner draws, so its taps are looked at.
    void checkControl(const Drawn& d, bool fInSight) {
        const Rect& b = d.bounds;
        const DisplayObject* coverer = nullptr;
        int lost = 0;
        bool fCentreLost = false;
        for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
            if (!fInSight) break;
            const Point at{b.x + b.width * fx, b.y + b.height * fy};
            const DisplayObject* hit = hitAt(at);
            if (!hit || d.object->isAncestorOf(hit) || hit->isAncestorOf(d.object)) continue;
            // Behind a menu or a dialog as a whole: out of sight and out of reach on purpose; under
            // the band's owner in its band, told as lying in the band.
            if (fOtherLayer(*hit, *d.object) || fKeptFreeOwnsAt(*hit, {at.x, at.y, 0, 0})) continue;
            ++lost;
            fCentreLost = fCentreLost || (fx == 0.5 && fy == 0.5);
            if (!coverer) coverer = hit;
        }
        if (coverer && (fCentreLost || lost >= 2))
            add(Kind::ControlCovered, {refOf(*d.object), refOf(*coverer)}, intersect(b, coverer->getBounds(nullptr)),
                std::to_string(lost) + " of 5 points tapped go to " + label(*coverer));
    }

    void checkKeptFree(const Drawn& d) {
        const Rect& b = d.bounds;
        for (const auto& kept : _options.keptFree) {
            if (kept.owner && kept.owner->isAncestorOf(d.object)) continue;
            const Rect over = intersect(b, kept.area);
            if (over.width <= kTolerance || over.height <= kTolerance) continue;
            std::vector<NodeRef> nodes{refOf(*d.object)};
            if (kept.owner) nodes.push_back(refOf(*kept.owner));
            add(Kind::ControlInKeptFree, nodes, over, number(over.height) + " units of it lie in the " + kept.name);
        }
    }

    const DisplayObject& _root;
    const DisplayObject* _top = nullptr;
    const Options& _options;
    Rect _stage;
    std::vector<Drawn> _drawn;
    std::unordered_map<const DisplayObject*, int> _orderOf;
    int _layerStart = -1;
    std::vector<Finding> _findings;
};

nlohmann::json rectJson(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

double channel(unsigned value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

std::string kindName(Kind kind) {
    switch (kind) {
        case Kind::TextPastBox: return "text-past-box";
        case Kind::TextPastPanel: return "text-past-panel";
        case Kind::TextPastStage: return "text-past-stage";
        case Kind::TextsOverlap: return "texts-overlap";
        case Kind::RowsOverlap: return "rows-overlap";
        case Kind::TextCovered: return "text-covered";
        case Kind::ControlCovered: return "control-covered";
        case Kind::ControlInKeptFree: return "control-in-kept-free";
        case Kind::LowContrast: return "low-contrast";
    }
    return "unknown";
}

std::vector<Finding> check(const DisplayObject& root, const Options& options) { return Checker(root, options).run(); }

nlohmann::json toJson(const Finding& finding) {
    nlohmann::json nodes = nlohmann::json::array();
    for (const auto& node : finding.nodes)
        nodes.push_back({{"path", node.path}, {"type", node.type}, {"name", node.name}, {"text", node.text}, {"bounds", rectJson(node.bounds)}});
    return {{"kind", kindName(finding.kind)}, {"screen", finding.screen}, {"nodes", nodes},
            {"overlap", rectJson(finding.overlap)}, {"detail", finding.detail}};
}

double luminance(Color color) {
    return 0.2126 * channel(redOf(color)) + 0.7152 * channel(greenOf(color)) + 0.0722 * channel(blueOf(color));
}

double contrastRatio(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace plat::layout
