#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Color.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextFormat.h"

namespace plat {

class Quad;
class TextField;
struct KeyInfo;

namespace events {
inline constexpr const char* kEnter = "enter";  // TextInput: Return was pressed while focused
}

// Overwrites a string's characters before emptying it, so a secret does not linger in memory
// after it has been used.
void eraseSecret(std::string& text);

// A single-line editable text field. While focused it takes the stage's text input and keys:
// typed text goes in at the caret; Backspace and Delete remove the character before and after
// it; Left, Right, Home and End move it; Return raises events::kEnter. A tap focuses it and puts
// the caret at the end. One text input is focused at a time: focusing one unfocuses the other,
// and SDL's text input runs while any is focused.
//
// An empty field shows its placeholder in the placeholder colour; a secure field shows one "*"
// per character and keeps its text only until it is cleared. Text longer than the box scrolls so
// the caret stays in view. Every change of the text raises events::kChange.
class TextInput : public DisplayObjectContainer {
public:
    TextInput(std::shared_ptr<FontRegistry> fonts, double width, double height, TextFormat format);
    ~TextInput() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Erases the text with eraseSecret.
    void clearText();
    void setPlaceholder(std::string placeholder);
    void setPlaceholderColor(Color color);
    bool displayAsPassword() const { return fSecure_; }
    void setDisplayAsPassword(bool fSecure);
    // Characters, not bytes; 0 for no limit.
    void setMaxChars(std::size_t maxChars) { maxChars_ = maxChars; }
    void setBackgroundColors(Color idle, Color focused);

    // The caret as a count of characters before it.
    std::size_t caret() const { return caret_; }
    void setCaret(std::size_t caret);

    bool isFocused() const { return focused() == this; }
    void setFocus();
    void clearFocus();
    static TextInput* focused();

    // What typing does; called by the stage listeners while focused, and by tests.
    void insert(const std::string& utf8);
    // True when the key did something here.
    bool handleKey(const KeyInfo& key);

    // What the field shows: the placeholder, the text, or its mask.
    std::string shownText() const;

    void dispose() override;
    std::string typeName() const override { return "TextInput"; }

protected:
    void respondToEvent(Event& event) override;

private:
    void showState();
    std::size_t byteOfCharacter(std::size_t character) const;
    std::size_t characterCount() const;

    std::shared_ptr<FontRegistry> fonts_;
    TextFormat format_;
    std::shared_ptr<Quad> background_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Quad> caretView_;
    std::string text_;
    std::string placeholder_;
    Color placeholderColor_ = 0x6E6E6E;
    Color idleColor_ = 0xDEDAD2;
    Color focusedColor_ = 0xFFFFFF;
    bool fSecure_ = false;
    std::size_t maxChars_ = 0;
    std::size_t caret_ = 0;
    double padding_ = 0;
    ScopedListener listenText_;
    ScopedListener listenKey_;
};

}  // namespace plat
