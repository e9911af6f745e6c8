#pragma once
// Finds what a player would see as a layout fault on a screen: text cut at its box, its panel or
// the stage edge, texts or rows written over each other, text hidden under a picture however
// little or much, text too faint against what is behind it (an outline counts only where it is
// thick enough to read against), and buttons whose taps go to something else or that lie where
// the caller keeps the screen free. Words drawn as pictures (an object with a drawnText: a tab's
// label, a badge) are read as a text filling the object's bounds.
//
// Only the top layer is looked at: whatever lies behind the last picture or quad that covers the
// whole stage (a scene's background, the dimming behind a modal pop-up) is out of the player's
// attention. Parts outside the view of a list (rows scrolled half out) count as not drawn.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"

namespace plat::layout {

// A band the screen keeps free for something the caller owns, such as a bar; controls that lie
// in it are faults unless they belong to `owner`.
struct KeptFree {
    Rect area;  // global
    const DisplayObject* owner = nullptr;
    std::string name;
};

struct Options {
    std::string screen;       // named in every finding
    Rect stage;               // global; texts reaching past it are cut
    std::vector<KeptFree> keptFree;
    // Pixels a stage unit is drawn at: an outline's solid part counts in the whole pixels drawn.
    double pixelsPerUnit = 1.0;
    // WCAG 2 contrast ratio a text must reach against what is behind it: 3 is the level for large
    // text, which the game's type sizes are.
    double minContrast = 3.0;
};

enum class Kind {
    TextPastBox,     // the glyphs reach past the field's own box
    TextPastPanel,   // ... past the picture or quad the text is drawn on
    TextPastStage,   // ... past the edge of the stage
    TextsOverlap,    // two texts written over each other
    RowsOverlap,     // two rows of one panel (children of one kind and name) laid over each other
    TextCovered,     // a picture or quad drawn above hides part of the glyphs
    ControlCovered,  // another object above a button takes its taps
    ControlInKeptFree,
    LowContrast,
};
std::string kindName(Kind kind);

struct NodeRef {
    std::string path;  // named ancestors and the node, "Dlg/panel/TextField \"title\""
    std::string type;
    std::string name;
    std::string text;
    Rect bounds;  // global
};

struct Finding {
    Kind kind;
    std::string screen;
    std::vector<NodeRef> nodes;  // the faulty node first, then what it clashes with
    Rect overlap;                // global: the part cut off, overlapped or covered
    std::string detail;
};

std::vector<Finding> check(const DisplayObject& root, const Options& options);
nlohmann::json toJson(const Finding& finding);

// WCAG 2 relative luminance of a colour and the contrast ratio of two (1 to 21).
double luminance(Color color);
double contrastRatio(Color a, Color b);

}  // namespace plat::layout
