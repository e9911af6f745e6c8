#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/NativeDialogs.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {

class Engine;
class TextInput;
struct KeyInfo;

// Presents the native dialogs on the engine's stage, above everything else: each dialog covers
// the whole stage with an overlay that takes every touch, and shows a panel with its title, its
// message (wrapped), its text fields and its buttons. Dialogs stack, the newest on top; only the
// newest takes typing. Pressing a button closes its dialog and reports the button (1 or 2) with
// the fields' texts.
//
// Fields are single-line text inputs: typing reaches the focused field of the newest dialog
// through the stage's text-input and key events, with a caret that Left, Right, Home and End move
// and Backspace and Delete edit around; Tab moves to the next field and Return presses the first
// button. Escape (dismissTop) presses the second, cancelling, button, or the only one. A tap on a field focuses it. An empty field shows its placeholder; a secure one shows one
// "*" per character, and its text is erased once the dialog has reported it.
class StageDialogPresenter : public NativeDialogPresenter {
public:
    explicit StageDialogPresenter(Engine& engine);
    ~StageDialogPresenter() override;
    StageDialogPresenter(const StageDialogPresenter&) = delete;
    StageDialogPresenter& operator=(const StageDialogPresenter&) = delete;

    void present(const NativeDialogSpec& desc, std::function<void(NativeDialogResult)> onClose) override;

    std::size_t openCount() const { return open_.size(); }
    // Closes the top dialog as its cancelling button would (its only button when it has one);
    // false when none is open.
    bool dismissTop();
    // The layer the dialogs are drawn in; the stage's top child.
    const std::shared_ptr<Sprite>& layer() const { return layer_; }

private:
    struct Open {
        std::shared_ptr<Sprite> root;
        std::vector<std::shared_ptr<TextInput>> fields;
        int focus = -1;
        int cbutton = 0;
        std::function<void(NativeDialogResult)> onClose;
    };

    void close(const Open* dialog, int button);
    void keepOnTop();
    void fitLayer();
    void focus(Open& dialog, int index);
    void onKeyDown(const KeyInfo& key);

    Engine& engine_;
    std::shared_ptr<Sprite> layer_;
    std::vector<std::unique_ptr<Open>> open_;
    ScopedListener listenAdded_;
    ScopedListener listenKey_;
};

}  // namespace plat
