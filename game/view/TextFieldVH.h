#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kfont.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

class Kresource;
struct ResVal;

namespace plat {
class Image;
class TextField;
}  // namespace plat

// A one-line label of plain text and resource tokens, "<resource-NAME-options>": each token shows
// the resource's icon and an amount, fixed or following the resource, with the resource's name
// beside it when asked. Pieces are built strictly left to right, each waiting for the one before
// (a token waits for its icon), and the finished label is shrunk once to its width.
//
// Texts with tokens come from our own data files. A token that names no resource, or whose
// numbers cannot be read, shows as plain text. Never build a label from text a server or a player
// wrote: it would be read as tokens.
class TextFieldVH : public plat::Sprite {
public:
    // What a token asks for.
    struct Token {
        Kresource* kresource = nullptr;
        bool fCurrent = false;
        double value = -1;  // -1: none (a live token has none)
        bool fResourceLabel = false;
        bool fAlignLeft = false;
        bool fAutoScale = false;
        double valueOutOf = -1;  // -1: no out-of part
        bool operator==(const Token&) const = default;
    };
    // A piece of the text between brackets; a piece that reads as a token carries it.
    struct Piece {
        std::string text;
        std::optional<Token> token;
        bool operator==(const Piece&) const = default;
    };
    static std::vector<Piece> parse(std::string_view st);

    // fontsize -1: 0.98 of the height, cut to a whole number.
    TextFieldVH(std::string st, double width, double height, const Kfont& kfont, plat::Color color = 0,
                int fontsize = -1, bool fExtraShort = false);

    static std::string getStResourceIcon(const Kresource& kresource, bool fCurrent, bool fResourceLabel,
                                         double value = -1, std::string_view alignResourceLabel = "right",
                                         bool fAutoScale = false, double valueOutOf = -1);
    static std::string getStResval(const ResVal& resval, bool fResourceLabel = false,
                                   std::string_view alignResourceLabel = "right", bool fAutoScale = false);

    // Rewrites the value of the last token built: "5", or "5/10", or "5/" and "10" on two lines.
    // Nothing before a token's value exists.
    void setResourceLabel(double value, double valueOutOf = -1, bool fAddBreak = false);
    void setStResourceLabel(const std::string& st);

    bool fComplete() const { return _iCurrent >= static_cast<int>(_rgpiece.size()) && _fFinished; }
    const std::shared_ptr<plat::TextField>& textfieldValue() const { return _textfieldValue; }
    const std::shared_ptr<plat::TextField>& textfieldLabel() const { return _textfieldLabel; }
    // The built pieces, left to right: text fields and token containers.
    std::vector<std::shared_ptr<plat::DisplayObject>> pieces() const;
    std::string typeName() const override { return "TextFieldVH"; }

    // Raised when a live value's text changes its length in characters.
    static constexpr const char* kDigitChange = "digit_change";

private:
    void buildNext();
    void place(const std::shared_ptr<plat::DisplayObject>& piece);
    void buildToken(const Token& token, const std::shared_ptr<plat::Image>& icon);
    std::shared_ptr<plat::TextField> makeField(const std::string& text, double width) const;
    std::string stFixed(double value) const;
    void finish();

    std::string _st;
    double _width;
    double _height;
    const Kfont& _kfont;
    int _iCurrent = 0;
    double _dx = 0;
    plat::Color _color;
    int _fontsize;
    bool _fExtraShort;
    bool _fFinished = false;
    std::shared_ptr<plat::TextField> _textfieldLabel;
    std::shared_ptr<plat::TextField> _textfieldValue;
    std::vector<Piece> _rgpiece;
    std::vector<plat::ScopedListener> _rglistenLive;
    // Icon deliveries check it, so a label gone meanwhile is left alone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
