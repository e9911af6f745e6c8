/*
 * Draws dialogs as sprites on a layer kept as the stage's last child, newest on top. present
 * builds the overlay and panel from top to bottom, records the dialog in open_ and moves the
 * typing focus to it. Buttons, the Enter key and dismissTop all end in close, which takes the
 * dialog out of open_, collects its texts, gives the focus back to the dialog beneath and calls
 * onClose last. The engine is held by reference and must outlive the presenter.
 */
#include "platform/dialogs/StageDialogPresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/input/KeyInfo.h"
#include "platform/input/Touch.h"
#include "platform/ui/TextInput.h"

namespace plat {

namespace {

constexpr Color kPanel = 0xF4F1EA;
constexpr Color kText = 0x202020;
// Grey that still reads on the light field: contrast 3.6 and more.
constexpr Color kPlaceholder = 0x6E6E6E;
constexpr Color kFieldIdle = 0xDEDAD2;
constexpr Color kFieldFocused = 0xFFFFFF;
constexpr Color kButton = 0x3B6EA8;
constexpr double kOverlayAlpha = 0.4;

// The height passed in is only a start: the label sizes itself vertically, and present reads the
// result to place what follows.
std::shared_ptr<TextField> makeLabel(const std::shared_ptr<FontRegistry>& fonts, double width, const std::string& text,
                                     double size, HAlign align) {
    TextFormat format;
    format.size = size;
    format.color = kText;
    format.hAlign = align;
    format.vAlign = VAlign::Top;
    auto label = std::make_shared<TextField>(fonts, width, size, text, format);
    label->setAutoSize(AutoSize::Vertical);
    label->setTouchable(false);
    return label;
}

}  // namespace

StageDialogPresenter::StageDialogPresenter(Engine& engine) : engine_(engine), layer_(std::make_shared<Sprite>()) {
    layer_->setName("nativeDialogs");
    Stage& stage = engine_.stage();
    stage.addChild(layer_);
    // The added event bubbles, so an object added anywhere below the stage triggers the check.
    listenAdded_ = ScopedListener(stage, events::kAdded, [this](Event&) { keepOnTop(); });
    listenKey_ = ScopedListener(stage, events::kKeyDown, [this](Event& event) {
        if (const auto* key = event.dataAs<KeyInfo>()) onKeyDown(*key);
    });
}

StageDialogPresenter::~StageDialogPresenter() {
    // Both listeners capture this, so they end before the layer is taken apart. Dialogs still open
    // go without a result: their onClose is not called.
    listenAdded_.reset();
    listenKey_.reset();
    for (auto& open : open_)
        for (auto& field : open->fields) field->clearText();
    layer_->removeFromParent(true);
}

void StageDialogPresenter::keepOnTop() {
    Stage& stage = engine_.stage();
    // The index means something only while the layer is the stage's child, and a layer already
    // last is left alone.
    if (layer_->parent() == &stage && stage.getChildIndex(layer_.get()) != stage.numChildren() - 1)
        stage.setChildIndex(layer_.get(), stage.numChildren() - 1);
}

void StageDialogPresenter::fitLayer() {
    // The stage may be stretched onto the pixels with a different factor per direction; the
    // layer undoes that so dialogs keep their shape.
    const Viewport view = engine_.viewport();
    // The larger factor is brought down to the smaller: with scaleX 2 and scaleY 3 the layer gets
    // scaleY 2/3, so one layer unit covers 2 pixels in both directions.
    if (view.scaleX < view.scaleY) {
        layer_->setScaleX(1);
        layer_->setScaleY(view.scaleX / view.scaleY);
    } else {
        layer_->setScaleX(view.scaleY / view.scaleX);
        layer_->setScaleY(1);
    }
}

void StageDialogPresenter::present(const NativeDialogSpec& desc, std::function<void(NativeDialogResult)> onClose) {
    fitLayer();
    keepOnTop();
    const Stage& stage = engine_.stage();
    // Sizes are in layer units, so the overlay still covers the whole stage: 300 stage units at a
    // layer scale of 2/3 are 450 here.
    const double width = stage.stageWidth() / layer_->scaleX();
    const double height = stage.stageHeight() / layer_->scaleY();
    const auto& fonts = engine_.fonts();

    auto dialog = std::make_unique<Open>();
    dialog->onClose = std::move(onClose);
    dialog->root = std::make_shared<Sprite>();
    dialog->root->setName("nativeDialog");

    auto overlay = std::make_shared<Quad>(width, height, 0x000000);
    overlay->setAlpha(kOverlayAlpha);
    dialog->root->addChild(overlay);

    // All measures follow from the width: 400 gives a panel of 336, a pad of 16, an inner width of
    // 304, and text sizes 25 for the title and 18 for the rest.
    const double panelWidth = width * 0.84;
    const double pad = width * 0.04;
    const double sizeTitle = std::floor(width / 16);
    const double sizeText = std::floor(width / 22);
    const double inner = panelWidth - 2 * pad;
    auto panel = std::make_shared<Sprite>();
    // Added first to lie behind the contents; its height of 1 is replaced once the layout below
    // has found the total.
    auto back = std::make_shared<Quad>(panelWidth, 1, kPanel);
    panel->addChild(back);

    double y = pad;
    if (!desc.title.empty()) {
        auto title = makeLabel(fonts, inner, desc.title, sizeTitle, HAlign::Center);
        title->setPosition(pad, y);
        panel->addChild(title);
        y += title->height() + pad / 2;
    }
    if (!desc.message.empty()) {
        auto message = makeLabel(fonts, inner, desc.message, sizeText, HAlign::Center);
        message->setPosition(pad, y);
        panel->addChild(message);
        y += message->height() + pad;
    }
    // Serves the handlers as an identity to compare with the entries of open_. The object stays at
    // this address when its unique_ptr moves there.
    const Open* key = dialog.get();
    for (const NativeDialogField& fieldSpec : desc.fields) {
        const double fieldHeight = sizeText * 2;
        TextFormat format;
        format.size = sizeText;
        format.color = kText;
        auto field = std::make_shared<TextInput>(fonts, inner, fieldHeight, format);
        field->setPlaceholder(fieldSpec.placeholder);
        field->setPlaceholderColor(kPlaceholder);
        field->setBackgroundColors(kFieldIdle, kFieldFocused);
        field->setDisplayAsPassword(fieldSpec.fSecure);
        field->setPosition(pad, y);
        // Taken before the field is appended, so it equals the field's own position.
        const int index = static_cast<int>(dialog->fields.size());
        // A tap focuses the field itself; the dialog only has to know which one it is.
        field->addEventListener(events::kTouch, [key, index, this](Event& event) {
            if (static_cast<TouchEvent&>(event).phase() != TouchPhase::Ended) return;
            for (auto& open : open_)
                if (open.get() == key) open->focus = index;
        });
        panel->addChild(field);
        dialog->fields.push_back(std::move(field));
        y += fieldHeight + pad / 2;
    }
    // Each field leaves half a pad beneath it; this makes the last gap a full one.
    if (!desc.fields.empty()) y += pad / 2;

    const auto cbutton = static_cast<int>(desc.buttons.size());
    dialog->cbutton = cbutton;
    if (cbutton > 0) {
        const double buttonHeight = sizeText * 2.4;
        // Two buttons in an inner width of 304 with a pad of 16 get 144 each; the second starts at
        // 176 and ends at 320, one pad short of the panel's 336.
        const double buttonWidth = (inner - pad * (cbutton - 1)) / cbutton;
        for (int i = 0; i < cbutton; ++i) {
            auto button = Button::fromQuad(buttonWidth, buttonHeight, kButton);
            TextFormat format;
            format.size = sizeText;
            format.color = 0xFFFFFF;
            button->setCaption(fonts, desc.buttons[static_cast<std::size_t>(i)], format);
            button->setPosition(pad + i * (buttonWidth + pad), y);
            // Buttons report from 1, as 0 stands for a dismissal. close may destroy this very
            // button while its event is being dispatched, which the dispatcher allows.
            button->addEventListener(events::kTriggered, [this, key, i](Event&) { close(key, i + 1); });
            panel->addChild(button);
        }
        y += buttonHeight;
    }
    back->setQuadSize(panelWidth, y + pad);
    // A panel taller than the screen starts at the top edge instead of above it.
    panel->setPosition((width - panelWidth) / 2, std::max(0.0, (height - (y + pad)) / 2));
    dialog->root->addChild(panel);

    layer_->addChild(dialog->root);
    // Bound before the move below, which leaves dialog null but the object in place.
    Open& shown = *dialog;
    open_.push_back(std::move(dialog));
    if (!shown.fields.empty()) {
        focus(shown, 0);
    } else if (TextInput* typing = TextInput::focused()) {
        // A dialog without fields still sits above the one that was taking typing.
        typing->clearFocus();
    }
}

void StageDialogPresenter::focus(Open& dialog, int index) {
    // An index out of range leaves the focus as it was, which also covers a dialog without fields.
    if (index < 0 || index >= static_cast<int>(dialog.fields.size())) return;
    dialog.focus = index;
    dialog.fields[static_cast<std::size_t>(index)]->setFocus();
}

void StageDialogPresenter::onKeyDown(const KeyInfo& key) {
    if (open_.empty()) return;
    // Only the newest dialog hears the keys; Enter stands for its first button and does nothing
    // when it has none.
    Open& top = *open_.back();
    if ((key.key == SDLK_RETURN || key.key == SDLK_KP_ENTER) && top.cbutton > 0) {
        close(&top, 1);
    } else if (key.key == SDLK_TAB && !top.fields.empty()) {
        // Tab wraps round: with 3 fields, index 2 is followed by 0.
        focus(top, (top.focus + 1) % static_cast<int>(top.fields.size()));
    }
}

bool StageDialogPresenter::dismissTop() {
    if (open_.empty()) return false;
    const Open& top = *open_.back();
    // Picks the cancelling button where there is one: two buttons give 2, a single one gives 1,
    // none gives 0.
    close(&top, std::min(top.cbutton, 2));
    return true;
}

void StageDialogPresenter::close(const Open* dialog, int button) {
    // A dialog already closed is no longer found, so a second call returns here and onClose runs
    // only once.
    auto it = std::find_if(open_.begin(), open_.end(), [dialog](const auto& open) { return open.get() == dialog; });
    if (it == open_.end()) return;
    // Out of open_ before its callback runs, so onClose may present another dialog without meeting
    // this one in the list.
    std::unique_ptr<Open> closing = std::move(*it);
    open_.erase(it);
    NativeDialogResult result;
    result.button = button;
    for (const auto& field : closing->fields) {
        // Read before the field is cleared, and in field order, so texts[i] belongs to the i-th
        // field of the spec.
        result.texts.push_back(field->text());
        field->clearText();
    }
    closing->root->removeFromParent(true);
    if (!open_.empty()) {
        Open& top = *open_.back();
        // Returns to the field last focused there, or to the first when the stored index is
        // negative.
        if (!top.fields.empty()) focus(top, std::max(0, top.focus));
    }
    // The texts move to the caller, who erases any secret among them once it is used.
    if (closing->onClose) closing->onClose(std::move(result));
}

}  // namespace plat
