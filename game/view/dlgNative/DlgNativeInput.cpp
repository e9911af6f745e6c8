/*
 * Builds one labelled input at a time as a group of its own, stacked under what the panel already
 * holds, and then redraws the panel's back.
 */
#include "view/dlgNative/DlgNativeInput.h"

#include "platform/display/TextField.h"
#include "platform/ui/TextInput.h"

namespace {

constexpr plat::Color kFieldIdle = 0xF2E6D0;
constexpr plat::Color kFieldFocused = 0xFFFFFF;

}  // namespace

std::shared_ptr<plat::TextInput> DlgNativeInput::addInput(const std::string& title, bool fPass) {
    auto group = std::make_shared<plat::Sprite>();
    group->setName("nativeInput");
    auto label = buildLabel(title);
    group->addChild(label);
    plat::TextFormat format{.font = kfont().name, .size = fontSize(), .color = 0x000000};
    auto input = std::make_shared<plat::TextInput>(nativeFonts(), width() - 2 * dxPad, fontSize() + 6, format);
    input->setBackgroundColors(kFieldIdle, kFieldFocused);
    input->setDisplayAsPassword(fPass);
    input->setName(title);
    input->setY(label->height() + 10);
    // A tap gives it the typing.
    input->addEventListener(plat::events::kTouch, [weak = std::weak_ptr<plat::TextInput>(input)](plat::Event&) {
        // The listener lives in the input itself, so a strong pointer here would keep the input
        // alive for good.
        if (auto shown = weak.lock()) shown->setFocus();
    });
    group->addChild(input);
    // dyContent() is read before the group is added, so the group's own height does not push it
    // down.
    group->setPosition(dxPad, dyContent() + 30);
    addChild(group);
    redrawBack();
    return input;
}
