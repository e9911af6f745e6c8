#pragma once
#include <string>
#include <string_view>
#include <vector>

// What the amount formatter needs to know of the running game. The settings section, the player
// and the special events write it as their state changes; until they exist it holds the plain
// base-game defaults (new style, no event, no prestige division).
struct NumberStyle {
    bool fOldNumbers = false;     // the player's "Display Big Numbers the old way"
    bool fEventRunning = false;   // a special event is current
    bool fEasterRunning = false;  // the current event is Easter, which always uses the old style
    bool fDivideNGP = false;      // stored values stay divided after selling new-game-plus levels
    int iNGPSold = 0;             // sold new-game-plus levels
    double divisorNGP = 1;        // 1000 to the power of the divisions currently applied
};

// The interface fonts and the game's one number formatter.
class Kfont {
public:
    enum class Kind { Outline, Bitmap };

    // name: what labels and text formats are given. file: the outline font file for an outline
    // font; for a bitmap font the BMFont XML descriptor, and picture its glyph page, both relative
    // to the application folder.
    std::string name;
    Kind kind;
    std::string file;
    std::string picture;

    static const Kfont Solemnity;
    static const Kfont Korigan;
    static const Kfont KoriganBold;
    static const Kfont KoriganBitmap;
    static const Kfont KoriganBoldBitmap;
    static const Kfont Myriad;
    static const Kfont MyriadBold;
    // Every font in definition order, for the display layer to register (Game does, under
    // each font's name).
    static const std::vector<const Kfont*>& rg();
    static const Kfont* find(std::string_view name);

    static NumberStyle style;

    // An amount as the player sees it: thousands separated, and from a set length on either
    // "1,234 +e8" (default style) or "123,456 M" (old style). fAllowDecimal shows decimals for
    // values of at most 1000, fIncludeNGPSold adds the digits that prestige division took away,
    // fExtraShort starts the short forms earlier.
    static std::string formatInteger(double val, const char* thousandsSeparator = nullptr,
                                     bool fAllowDecimal = false, bool fIncludeNGPSold = true,
                                     bool fExtraShort = false);
    // Lower case, blanks removed: how e-mail addresses go to the game server.
    static std::string formatEmail(std::string_view st);
    // Roman numeral of a level or prestige count; empty while a special event runs.
    static std::string toRoman(double n);
};
