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

namespace plat {

namespace {

constexpr Color kPanel = 0xF4F1EA;
constexpr Color kText = 0x202020;
constexpr Color kPlaceholder = 0x8A8A8A;
constexpr Color kFieldIdle = 0xDEDAD2;
constexpr Color kFieldFocused = 0xFFFFFF;
constexpr Color kButton = 0x3B6EA8;
constexpr double kOverlayAlpha = 0.4;

std::size_t countCharacters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void eraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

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
    listenAdded_ = ScopedListener(stage, events::kAdded, [this](Event&) { keepOnTop(); });
    listenText_ = ScopedListener(stage, events::kTextInput, [this](Event& event) {
        if (const auto* text = event.dataAs<std::string>()) onTextInput(*text);
    });
    listenKey_ = ScopedListener(stage, events::kKeyDown, [this](Event& event) {
        if (const auto* key = event.dataAs<KeyInfo>()) onKeyDown(*key);
    });
}

StageDialogPresenter::~StageDialogPresenter() {
    listenAdded_.reset();
    layer_->removeFromParent(true);
}

void StageDialogPresenter::keepOnTop() {
    Stage& stage = engine_.stage();
    if (layer_->parent() == &stage && stage.getChildIndex(layer_.get()) != stage.numChildren() - 1)
        stage.setChildIndex(layer_.get(), stage.numChildren() - 1);
}

void StageDialogPresenter::fitLayer() {
    // The stage may be stretched onto the pixels with a different factor per direction; the
    // layer undoes that so dialogs keep their shape.
    const Viewport view = engine_.viewport();
    if (view.scaleX < view.scaleY) {
        layer_->setScaleX(1);
        layer_->setScaleY(view.scaleX / view.scaleY);
    } else {
        layer_->setScaleX(view.scaleY / view.scaleX);
        layer_->setScaleY(1);
    }
}

void StageDialogPresenter::present(const NativeDialogSpec& spec, std::function<void(NativeDialogResult)> onClose) {
    fitLayer();
    keepOnTop();
    const Stage& stage = engine_.stage();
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

    const double panelWidth = width * 0.84;
    const double pad = width * 0.04;
    const double sizeTitle = std::floor(width / 16);
    const double sizeText = std::floor(width / 22);
    const double inner = panelWidth - 2 * pad;
    auto panel = std::make_shared<Sprite>();
    auto back = std::make_shared<Quad>(panelWidth, 1, kPanel);
    panel->addChild(back);

    double y = pad;
    if (!spec.title.empty()) {
        auto title = makeLabel(fonts, inner, spec.title, sizeTitle, HAlign::Center);
        title->setPosition(pad, y);
        panel->addChild(title);
        y += title->height() + pad / 2;
    }
    if (!spec.message.empty()) {
        auto message = makeLabel(fonts, inner, spec.message, sizeText, HAlign::Center);
        message->setPosition(pad, y);
        panel->addChild(message);
        y += message->height() + pad;
    }
    const Open* key = dialog.get();
    for (const NativeDialogField& fieldSpec : spec.fields) {
        Field field;
        field.spec = fieldSpec;
        auto box = std::make_shared<Sprite>();
        const double fieldHeight = sizeText * 2;
        field.background = std::make_shared<Quad>(inner, fieldHeight, kFieldIdle);
        box->addChild(field.background);
        TextFormat format;
        format.size = sizeText;
        format.hAlign = HAlign::Left;
        format.vAlign = VAlign::Center;
        field.view = std::make_shared<TextField>(fonts, inner - sizeText, fieldHeight, "", format);
        field.view->setX(sizeText / 2);
        field.view->setWordWrap(false);
        box->addChild(field.view);
        box->setPosition(pad, y);
        const int index = static_cast<int>(dialog->fields.size());
        box->addEventListener(events::kTouch, [this, key, index](Event& event) {
            const auto& touch = static_cast<TouchEvent&>(event);
            if (touch.phase() != TouchPhase::Ended) return;
            for (auto& open : open_)
                if (open.get() == key) focus(*open, index);
        });
        panel->addChild(box);
        dialog->fields.push_back(std::move(field));
        y += fieldHeight + pad / 2;
    }
    if (!spec.fields.empty()) y += pad / 2;

    const auto cbutton = static_cast<int>(spec.buttons.size());
    if (cbutton > 0) {
        const double buttonHeight = sizeText * 2.4;
        const double buttonWidth = (inner - pad * (cbutton - 1)) / cbutton;
        for (int i = 0; i < cbutton; ++i) {
            auto button = Button::fromQuad(buttonWidth, buttonHeight, kButton);
            TextFormat format;
            format.size = sizeText;
            format.color = 0xFFFFFF;
            button->setCaption(fonts, spec.buttons[static_cast<std::size_t>(i)], format);
            button->setPosition(pad + i * (buttonWidth + pad), y);
            button->addEventListener(events::kTriggered, [this, key, i](Event&) { close(key, i + 1); });
            panel->addChild(button);
        }
        y += buttonHeight;
    }
    back->setQuadSize(panelWidth, y + pad);
    panel->setPosition((width - panelWidth) / 2, std::max(0.0, (height - (y + pad)) / 2));
    dialog->root->addChild(panel);

    layer_->addChild(dialog->root);
    for (std::size_t i = 0; i < dialog->fields.size(); ++i) showField(dialog->fields[i], false);
    Open& shown = *dialog;
    open_.push_back(std::move(dialog));
    if (!shown.fields.empty()) focus(shown, 0);
}

void StageDialogPresenter::showField(const Field& field, bool fFocused) {
    TextFormat format = field.view->format();
    if (field.text.empty()) {
        field.view->setText(field.spec.placeholder);
        format.color = kPlaceholder;
    } else {
        field.view->setText(field.spec.fSecure ? std::string(countCharacters(field.text), '*') : field.text);
        format.color = kText;
    }
    field.view->setFormat(format);
    static_cast<Quad&>(*field.background).setColor(fFocused ? kFieldFocused : kFieldIdle);
}

void StageDialogPresenter::focus(Open& dialog, int index) {
    if (index < 0 || index >= static_cast<int>(dialog.fields.size())) return;
    dialog.focus = index;
    for (std::size_t i = 0; i < dialog.fields.size(); ++i)
        showField(dialog.fields[i], static_cast<int>(i) == index);
}

void StageDialogPresenter::onTextInput(const std::string& text) {
    if (open_.empty()) return;
    Open& top = *open_.back();
    if (top.focus < 0) return;
    Field& field = top.fields[static_cast<std::size_t>(top.focus)];
    field.text += text;
    showField(field, true);
}

void StageDialogPresenter::onKeyDown(const KeyInfo& key) {
    if (open_.empty()) return;
    Open& top = *open_.back();
    if (top.focus < 0) return;
    if (key.key == SDLK_BACKSPACE) {
        Field& field = top.fields[static_cast<std::size_t>(top.focus)];
        eraseLastCharacter(field.text);
        showField(field, true);
    } else if (key.key == SDLK_TAB) {
        focus(top, (top.focus + 1) % static_cast<int>(top.fields.size()));
    }
}

void StageDialogPresenter::close(const Open* dialog, int button) {
    auto it = std::find_if(open_.begin(), open_.end(), [dialog](const auto& open) { return open.get() == dialog; });
    if (it == open_.end()) return;
    std::unique_ptr<Open> closing = std::move(*it);
    open_.erase(it);
    closing->root->removeFromParent(true);
    NativeDialogResult result;
    result.button = button;
    for (const Field& field : closing->fields) result.texts.push_back(field.text);
    if (closing->onClose) closing->onClose(std::move(result));
}

}  // namespace plat
