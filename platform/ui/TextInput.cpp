/*
 * Edits one line of UTF-8 text, with the caret counted in characters and turned into a byte offset
 * wherever the string is cut. A touch ending on the input gives it the focus, which starts SDL
 * text input and listens on the stage; typed text then goes to insert and keys to handleKey.
 * Changes to the text, caret or focus end in showState, which brings the background, field and
 * caret view up to date. One input at most has the focus, shared through g_focused.
 */
#include "platform/ui/TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/KeyInfo.h"
#include "platform/input/Touch.h"

namespace plat {

namespace {

// Not an owner: clearFocus and the destructor reset it, so it does not outlast the input it points
// to.
TextInput* g_focused = nullptr;

// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the other bytes counts code
// points: é, stored as C3 A9, is one.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void eraseSecret(std::string& text) {
    // Through a volatile pointer, so the writes are not dropped as dead stores.
    volatile char* p = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
    text.clear();
}

TextInput::TextInput(std::shared_ptr<FontRegistry> fonts, double width, double height, TextFormat format)
    : fonts_(std::move(fonts)), format_(std::move(format)) {
    padding_ = format_.size / 2;
    background_ = std::make_shared<Quad>(width, height, idleColor_);
    addChild(background_);
    // The caret is placed by measuring from the left edge, so the alignment in the caller's format
    // is overridden.
    format_.hAlign = HAlign::Left;
    format_.vAlign = VAlign::Center;
    field_ = std::make_shared<TextField>(fonts_, std::max(0.0, width - 2 * padding_), height, "", format_);
    field_->setX(padding_);
    field_->setWordWrap(false);
    addChild(field_);
    // A font size of 24 gives a caret 2 wide and 26.4 high; small fonts still get a width of 1.
    caretView_ = std::make_shared<Quad>(std::max(1.0, format_.size / 12), format_.size * 1.1, format_.color);
    caretView_->setTouchable(false);
    caretView_->setY((height - caretView_->height()) / 2);
    addChild(caretView_);
    showState();
}

TextInput::~TextInput() {
    if (g_focused == this) {
        g_focused = nullptr;
        SDL_StopTextInput();
    }
    eraseSecret(text_);
}

void TextInput::setText(std::string text) {
    // Wiped before the assignment, which may give the old buffer back with its contents.
    if (fSecure_) eraseSecret(text_);
    text_ = std::move(text);
    // Cut at a character's first byte, so no character is split. The caret is counted after the
    // cut.
    if (maxChars_ > 0 && characterCount() > maxChars_) text_.resize(byteOfCharacter(maxChars_));
    caret_ = characterCount();
    showState();
    dispatchEventWith(events::kChange);
}

void TextInput::clearText() {
    // Wiped whether or not the input is secure. Unlike setText with an empty string, this raises
    // no kChange.
    eraseSecret(text_);
    caret_ = 0;
    showState();
}

void TextInput::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    showState();
}

void TextInput::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    showState();
}

void TextInput::setDisplayAsPassword(bool fSecure) {
    fSecure_ = fSecure;
    // Room for any password typed in one go, so growing the text never leaves a copy behind in
    // memory that was given back.
    if (fSecure_) text_.reserve(256);
    showState();
}

void TextInput::setBackgroundColors(Color idle, Color focused) {
    idleColor_ = idle;
    focusedColor_ = focused;
    showState();
}

void TextInput::setCaret(std::size_t caret) {
    caret_ = std::min(caret, characterCount());
    showState();
}

TextInput* TextInput::focused() { return g_focused; }

void TextInput::setFocus() {
    if (g_focused == this) return;
    // The old input must let go while g_focused still points to it, or clearFocus would return
    // early without redrawing it. Its SDL_StopTextInput also has to come before the start below,
    // not after it.
    if (g_focused) g_focused->clearFocus();
    g_focused = this;
    SDL_StartTextInput();
    if (Stage* onStage = stage()) {
        listenText_ = ScopedListener(*onStage, events::kTextInput, [this](Event& event) {
            if (const auto* typed = event.dataAs<std::string>()) insert(*typed);
        });
        listenKey_ = ScopedListener(*onStage, events::kKeyDown, [this](Event& event) {
            if (const auto* key = event.dataAs<KeyInfo>()) handleKey(*key);
        });
    }
    showState();
}

void TextInput::clearFocus() {
    listenText_.reset();
    listenKey_.reset();
    if (g_focused != this) return;
    g_focused = nullptr;
    SDL_StopTextInput();
    showState();
}

void TextInput::insert(const std::string& utf8) {
    std::string typed;
    // Without the cast, a signed char would make the UTF-8 bytes from 0x80 up negative, and they
    // would be dropped as control characters.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;  // one line: no control characters
    if (typed.empty()) return;
    if (maxChars_ > 0) {
        // Compared before subtracting, as the unsigned difference would wrap around if the text
        // were already longer than the limit.
        const std::size_t room = maxChars_ > characterCount() ? maxChars_ - characterCount() : 0;
        std::size_t cut = 0, count = 0;
        while (cut < typed.size() && count < room) {
            // Takes a first byte together with its continuation bytes. With room for 2, "aéb" is
            // cut after byte 3 and leaves "aé".
            ++cut;
            while (cut < typed.size() && isContinuation(typed[cut])) ++cut;
            ++count;
        }
        typed.resize(cut);
        if (typed.empty()) return;
    }
    // Counted before typed is wiped below; the caret moves by characters, not bytes.
    std::size_t added = 0;
    for (char c : typed)
        if (!isContinuation(c)) ++added;
    text_.insert(byteOfCharacter(caret_), typed);
    if (fSecure_) eraseSecret(typed);
    caret_ += added;
    showState();
    dispatchEventWith(events::kChange);
}

// True means the key was one of the editing keys, even if nothing changed, as with backspace at
// the start.
bool TextInput::handleKey(const KeyInfo& key) {
    const std::size_t count = characterCount();
    switch (key.key) {
        case SDLK_BACKSPACE:
            if (caret_ == 0) return true;
            // Removes all bytes of the character before the caret: in "aé" with the caret at 2,
            // the offsets are 1 and 3, so two bytes go.
            text_.erase(byteOfCharacter(caret_ - 1), byteOfCharacter(caret_) - byteOfCharacter(caret_ - 1));
            --caret_;
            break;
        case SDLK_DELETE:
            if (caret_ >= count) return true;
            text_.erase(byteOfCharacter(caret_), byteOfCharacter(caret_ + 1) - byteOfCharacter(caret_));
            break;
        case SDLK_LEFT:
            if (caret_ > 0) --caret_;
            showState();
            return true;
        case SDLK_RIGHT:
            if (caret_ < count) ++caret_;
            showState();
            return true;
        case SDLK_HOME:
            caret_ = 0;
            showState();
            return true;
        case SDLK_END:
            caret_ = count;
            showState();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            dispatchEventWith(events::kEnter);
            return true;
        default:
            return false;
    }
    // Only the two deleting keys get this far; the others have returned, so moving the caret
    // raises no kChange.
    showState();
    dispatchEventWith(events::kChange);
    return true;
}

std::string TextInput::shownText() const {
    if (text_.empty()) return placeholder_;
    // One star for each character, which lets showState use caret_ itself as the byte offset in a
    // secure input.
    return fSecure_ ? std::string(characterCount(), '*') : text_;
}

void TextInput::showState() {
    const bool fFocused = g_focused == this;
    background_->setColor(fFocused ? focusedColor_ : idleColor_);
    TextFormat format = format_;
    if (text_.empty()) {
        field_->setText(placeholder_);
        format.color = placeholderColor_;
        field_->setFormat(format);
        caretView_->setX(padding_);
        caretView_->setVisible(fFocused);
        return;
    }
    field_->setFormat(format);
    std::string shown = shownText();
    const std::size_t caretByte = fSecure_ ? caret_ : byteOfCharacter(caret_);
    const Font& font = fonts_->font(format_.font);
    const double room = field_->boxWidth();
    // Scrolled so the caret stays in view: leading characters go until the part before it fits.
    std::size_t start = 0;
    while (start < caretByte && font.lineWidth(std::string_view(shown).substr(start, caretByte - start), format_.size) > room) {
        ++start;
        while (start < caretByte && isContinuation(shown[start])) ++start;
    }
    field_->setText(shown.substr(start));
    // Measured from start, the first character still shown, so the caret follows the scrolled
    // text.
    const double caretX = font.lineWidth(std::string_view(shown).substr(start, caretByte - start), format_.size);
    caretView_->setX(padding_ + std::min(caretX, room));
    caretView_->setVisible(fFocused);
}

// An index at or past the end gives text_.size(), so inserting with the caret at the end appends.
// In "aéb", character 2 starts at byte 3 and character 3 gives 4.
std::size_t TextInput::byteOfCharacter(std::size_t character) const {
    std::size_t byte = 0;
    for (std::size_t seen = 0; byte < text_.size(); ++byte) {
        if (isContinuation(text_[byte])) continue;
        if (seen == character) return byte;
        ++seen;
    }
    return text_.size();
}

std::size_t TextInput::characterCount() const {
    return static_cast<std::size_t>(std::count_if(text_.begin(), text_.end(), [](char c) { return !isContinuation(c); }));
}

void TextInput::dispose() {
    // Comes first because losing the focus redraws the child views, before the base class is
    // disposed.
    clearFocus();
    eraseSecret(text_);
    DisplayObjectContainer::dispose();
}

void TextInput::respondToEvent(Event& event) {
    // An input taken off the stage would otherwise keep the focus and SDL text input running.
    if (event.type() == events::kRemovedFromStage && event.target() == this) {
        clearFocus();
        return;
    }
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent) return;
    const Touch* touch = touchEvent->getTouch(*this, TouchPhase::Ended);
    if (!touch || !hitTest(touch->locationIn(*this))) return;
    setFocus();
    // The caret goes to the end wherever the touch fell, also when the input already had the focus
    // and setFocus returned at once.
    setCaret(characterCount());
}

}  // namespace plat
