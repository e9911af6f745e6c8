/*
 * Keeps one selected flag and shows it through two skins, of which either may be missing. Taps and
 * code both go through setSelected, which updates the skins before it raises the change event, so
 * listeners see the new state.
 */
#include "platform/ui/CheckBox.h"

#include <utility>

#include "platform/input/Touch.h"

namespace plat {

CheckBox::CheckBox(std::shared_ptr<DisplayObject> skinUnselected, std::shared_ptr<DisplayObject> skinSelected)
    : skinUnselected_(std::move(skinUnselected)), skinSelected_(std::move(skinSelected)) {
    if (skinUnselected_) addChild(skinUnselected_);
    if (skinSelected_) addChild(skinSelected_);
    showState();
}

void CheckBox::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    showState();
    dispatchEventWith(events::kChange);
}

void CheckBox::setLabel(std::shared_ptr<DisplayObject> label, double gap) {
    if (label_) removeChild(label_.get());
    label_ = std::move(label);
    if (!label_) return;
    const DisplayObject* box = skinUnselected_ ? skinUnselected_.get() : skinSelected_.get();
    const Rect boxBounds = box ? box->getBounds(this) : Rect{};
    // Placed at zero, the label's bounds give just its own offset: for a box 20 wide at 0, a gap
    // of 5 and bounds from -2, x becomes 27.
    label_->setPosition(0, 0);
    const Rect own = label_->getBounds(this);
    label_->setPosition(boxBounds.right() + gap - own.x, boxBounds.y + (boxBounds.height - own.height) / 2 - own.y);
    addChild(label_);
}

std::string CheckBox::textContent() const { return label_ ? label_->textContent() : std::string(); }

void CheckBox::showState() {
    // Without a selected skin this one stays visible in both states, so the box never vanishes.
    if (skinUnselected_) skinUnselected_->setVisible(!selected_ || !skinSelected_);
    if (skinSelected_) skinSelected_->setVisible(selected_);
}

void CheckBox::respondToEvent(Event& event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent || !enabled_) return;
    const Touch* touch = touchEvent->getTouch(*this, TouchPhase::Ended);
    if (!touch || !hitTest(touch->locationIn(*this))) return;
    // A change listener may release the last owner; this reference keeps the box alive until the
    // event is done.
    auto self = weak_from_this().lock();
    setSelected(!selected_);
}

}  // namespace plat
