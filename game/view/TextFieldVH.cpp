/*
 * Lays out a line of text in which tokens such as <resource-...> stand for an icon with an amount.
 * parse cuts the string into pieces, and the two getSt... functions write tokens in the form
 * readToken understands. Icons come through a callback, so building is a chain: buildNext handles
 * one piece and goes on to the next when that one is placed, which keeps the order of the text.
 * After the last piece, finish shrinks the whole label if it is too wide. Tokens marked fCurrent
 * then follow their resource through listeners.
 */
#include "view/TextFieldVH.h"

#include <charconv>
#include <cmath>

#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "data/ResVal.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/ResourceIcon.h"

namespace {

constexpr std::string_view kPrefix = "resource-";

// The number that starts the text, if it is a sane amount: finite and not negative.
std::optional<double> readAmount(std::string_view st) {
    double value = 0;
    // Reading stops at the first character that can't belong to the number, so "12-fResourceLabel"
    // gives 12. Text such as "inf" does parse and is turned away by the finite check.
    const auto [end, error] = std::from_chars(st.data(), st.data() + st.size(), value);
    if (error != std::errc() || end == st.data() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

// The amount after `key` in the token: none when the key is absent, nullopt-in-optional when it
// is there but unreadable.
std::optional<std::optional<double>> amountAfter(std::string_view token, std::string_view key) {
    // The first match counts. Searching for "value=" does not hit "valueOutOf=", because there the
    // equals sign comes later.
    const auto at = token.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    return readAmount(token.substr(at + key.size()));
}

std::optional<TextFieldVH::Token> readToken(std::string_view piece) {
    if (!piece.starts_with(kPrefix)) return std::nullopt;
    const std::string_view body = piece.substr(kPrefix.size());
    TextFieldVH::Token token;
    // The name runs up to the first dash, or to the end if there is none, so a resource name with
    // a dash in it would be cut short.
    Kresource* kresource = Kresource::fromName(body.substr(0, body.find('-')));
    if (!kresource || kresource == &Kresource::None) return std::nullopt;
    token.kresource = kresource;
    token.fCurrent = body.find("fCurrent") != std::string_view::npos;
    token.fResourceLabel = body.find("fResourceLabel") != std::string_view::npos;
    token.fAutoScale = body.find("fAutoScale") != std::string_view::npos;
    // A live token takes its amount from the resource, so a "value=" part in it is not even looked
    // at and can't spoil the token.
    if (!token.fCurrent) {
        const auto value = amountAfter(body, "value=");
        // An amount that is present but unreadable rejects the whole token, and the piece is then
        // shown as plain text. A missing amount leaves the token's default.
        if (value && !*value) return std::nullopt;
        if (value) token.value = **value;
    }
    const auto outOf = amountAfter(body, "valueOutOf=");
    if (outOf && !*outOf) return std::nullopt;
    if (outOf) token.valueOutOf = **outOf;
    constexpr std::string_view kAlign = "alignResourceLabel=";
    if (const auto at = body.find(kAlign); at != std::string_view::npos) {
        const std::string_view align = body.substr(at + kAlign.size());
        // Anything but exactly "left" up to the next dash counts as not left.
        token.fAlignLeft = align.substr(0, align.find('-')) == "left";
    }
    return token;
}

// The shortest text that reads back to the same number; exponent form from 10^21 on.
std::string writeAmount(double value) {
    char buffer[64];
    const auto format = value >= 1e21 ? std::chars_format::scientific : std::chars_format::fixed;
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    // An amount that does not fit the buffer is written as 0; in fixed form that happens to tiny
    // ones such as 1e-300.
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

double S() { return AssetScale::scale(); }

}  // namespace

std::vector<TextFieldVH::Piece> TextFieldVH::parse(std::string_view st) {
    std::vector<Piece> pieces;
    std::size_t begin = 0;
    while (true) {
        // Both brackets cut alike and are dropped: "Cost <resource-coin-value=5> now" gives "Cost
        // ", the token's text and " now". A string that starts or ends with a bracket yields an
        // empty piece there, and an empty string yields one empty piece.
        const std::size_t end = st.find_first_of("<>", begin);
        const std::string_view text = st.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        pieces.push_back({std::string(text), readToken(text)});
        if (end == std::string_view::npos) return pieces;
        begin = end + 1;
    }
}

std::string TextFieldVH::getStResourceIcon(const Kresource& kresource, bool fCurrent, bool fResourceLabel, double value,
                                           std::string_view alignResourceLabel, bool fAutoScale, double valueOutOf) {
    std::string st = "<resource-" + kresource.getName();
    if (fCurrent) st += "-fCurrent";
    // An amount of -1 or less means none, and the part is left out. The name has to come first,
    // but the order of the other parts is free because readToken searches for them.
    if (value > -1) st += "-value=" + writeAmount(value);
    if (fResourceLabel) st += "-fResourceLabel";
    st += "-alignResourceLabel=" + std::string(alignResourceLabel);
    if (fAutoScale) st += "-fAutoScale";
    if (valueOutOf > -1) st += "-valueOutOf=" + writeAmount(valueOutOf);
    return st + ">";
}

std::string TextFieldVH::getStResval(const ResVal& resval, bool fResourceLabel, std::string_view alignResourceLabel,
                                     bool fAutoScale) {
    std::string st = "<resource-" + resval.stkresource;
    if (resval.value > -1) st += "-value=" + writeAmount(resval.value);
    if (fResourceLabel) st += "-fResourceLabel";
    st += "-alignResourceLabel=" + std::string(alignResourceLabel);
    if (fAutoScale) st += "-fAutoScale";
    return st + ">";
}

// Without a font size, 0.98 of the height is used, cut to a whole number: a height of 40 gives 39.
// parse is given _st because st has been moved from by then, so _st must stay declared before
// _rgpiece.
TextFieldVH::TextFieldVH(std::string st, double width, double height, const Kfont& kfont, plat::Color color,
                         int fontsize, bool fExtraShort)
    : _st(std::move(st)),
      _width(width),
      _height(height),
      _kfont(kfont),
      _color(color),
      _fontsize(fontsize == -1 ? static_cast<int>(height * 0.98) : fontsize),
      _fExtraShort(fExtraShort),
      _rgpiece(parse(_st)) {
    // Live values stop following their resource for good once the label leaves the stage.
    addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
        // The target check keeps the removal of a single piece from ending the live values.
        if (event.target() == this) _rglistenLive.clear();
    });
    buildNext();
}

std::vector<std::shared_ptr<plat::DisplayObject>> TextFieldVH::pieces() const { return children(); }

std::shared_ptr<plat::TextField> TextFieldVH::makeField(const std::string& text, double width) const {
    auto field = DisplayH::makeTextFieldScale(text, _fontsize, static_cast<int>(width), static_cast<int>(_height), _kfont,
                                              _color);
    // Fields keep the common font size; fitting is left to the token's fAutoScale and to finish.
    field->setShrinkToFit(false);
    field->setVAlign(plat::VAlign::Center);
    return field;
}

std::string TextFieldVH::stFixed(double value) const { return Kfont::formatInteger(value, nullptr, false, true, _fExtraShort); }

void TextFieldVH::buildNext() {
    if (_iCurrent >= static_cast<int>(_rgpiece.size())) {
        finish();
        return;
    }
    // The index moves on before the piece is built, so the nested call, direct or from the icon's
    // callback, starts at the next one.
    const Piece& piece = _rgpiece[_iCurrent++];
    if (!piece.token) {
        auto field = makeField(piece.text, _width);
        field->setAutoSize(plat::AutoSize::Both);
        place(field);
        buildNext();
        return;
    }
    const Token token = *piece.token;
    // Building starts in the constructor, where shared_from_this can't be used yet. The weak
    // pointer to _alive lets the callback find out that the label is gone before it touches a
    // member.
    std::weak_ptr<int> alive = _alive;
    ResourceIcon::get(*token.kresource, true, [this, alive, token](std::shared_ptr<plat::Image> icon) {
        if (alive.expired() || isDisposed()) return;
        buildToken(token, icon);
        buildNext();
    });
}

void TextFieldVH::buildToken(const Token& token, const std::shared_ptr<plat::Image>& icon) {
    auto container = std::make_shared<plat::Sprite>();
    double dxIcon = 0;
    if (icon) {
        // Dividing by scaleY gives the unscaled height: an icon now 25 high at scale 0.5 is really
        // 50, so for a label height of 40 its scale becomes 0.8. A missing icon leaves dxIcon at 0
        // and the token is built without it.
        if (icon->height() > 0) icon->setScale(_height / (icon->height() / icon->scaleY()));
        dxIcon = icon->width();
        container->addChild(icon);
    }
    Kresource& kresource = *token.kresource;
    std::string stValue = token.fCurrent ? kresource.getValueString() : token.value > -1 ? stFixed(token.value) : "";
    if (token.valueOutOf > -1) stValue += "/" + stFixed(token.valueOutOf);
    const double room = _width - dxIcon;
    auto value = makeField(stValue, room);
    value->setAutoSize(plat::AutoSize::Horizontal);
    // With room for 120, a value 150 wide is scaled to 0.8. The check on room avoids a zero or
    // negative scale when the icon fills the whole width.
    if (token.fAutoScale && value->width() > room && room > 0) value->setScale(room / value->width());
    value->setX(dxIcon + _fontsize / 4.0);
    container->addChild(value);
    // With several tokens, the last one built is the one the label setters change.
    _textfieldValue = value;

    std::shared_ptr<plat::TextField> name;
    if (token.fResourceLabel) {
        name = makeField(kresource.getName(), _width);
        name->setAutoSize(plat::AutoSize::Horizontal);
        container->addChild(name);
        _textfieldLabel = name;
        if (token.fAlignLeft) {
            name->setX(0);
            if (icon) icon->setX(name->width() + _height / 2);
            // Name, icon, value from left to right: a name 100 wide, height 40 and an icon 40 wide
            // put the icon at x 120 and the value at 180.
            value->setX((icon ? icon->x() : name->width() + _height / 2) + dxIcon + _height / 2);
        } else {
            name->setX(value->x() + _height / 2 + value->width());
        }
    } else if (icon) {
        DisplayH::addKresourceCallout(kresource, icon, token.fAlignLeft ? "left" : "right");
    }

    if (token.fCurrent) {
        const bool fNameRight = name && !token.fAlignLeft;
        _rglistenLive.emplace_back(kresource.events(), plat::events::kChange,
                                   [this, value, name, fNameRight, &kresource](plat::Event&) {
                                       const std::size_t lengthBefore = value->text().size();
                                       value->setText(kresource.getValueString());
                                       if (fNameRight) name->setX(value->x() + _height + value->width());
                                       // Sent when the text's length changes, as from 99 to 100
                                       // but not from 98 to 99, so that listeners can react to a
                                       // possible change in width.
                                       if (value->text().size() != lengthBefore) dispatchEventWith(kDigitChange);
                                   });
    }
    place(container);
}

void TextFieldVH::place(const std::shared_ptr<plat::DisplayObject>& piece) {
    piece->setPosition(_dx, 0);
    addChild(piece);
    // _dx is where the next piece starts, so pieces have to be placed in reading order and with
    // their final width.
    _dx += piece->width() + 10 / S();
}

void TextFieldVH::finish() {
    if (_fFinished) return;
    _fFinished = true;
    const double widthNow = width();
    // Only ever shrinks: content 300 wide in a label of 200 is scaled by two thirds, on top of the
    // scale it already has.
    if (widthNow > _width && widthNow > 0) setScale(_width / widthNow * scaleX());
}

void TextFieldVH::setResourceLabel(double value, double valueOutOf, bool fAddBreak) {
    // There is no value field before the first token is built, or in a text without tokens; the
    // call then changes nothing and is not remembered for later.
    if (!_textfieldValue) return;
    std::string st = stFixed(value);
    if (valueOutOf > -1) st += std::string("/") + (fAddBreak ? "\n" : "") + stFixed(valueOutOf);
    _textfieldValue->setText(st);
}

void TextFieldVH::setStResourceLabel(const std::string& st) {
    // Takes the text as it is, without number formatting. On a live token, the next change of the
    // resource replaces it.
    if (_textfieldValue) _textfieldValue->setText(st);
}
