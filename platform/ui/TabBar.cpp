/*
 * Shows a row of tabs and keeps one of them selected. A tap makes a tab raise kTriggered; the
 * bar's listener finds that tab's index and passes it to setSelectedIndex, which switches both
 * tabs over and then raises kChange on the bar. The bar's selected_ and the flag inside each tab
 * must agree, so selection has to go through the bar.
 */
#include "platform/ui/TabBar.h"

#include <utility>

#include "platform/input/Touch.h"

namespace plat {

ToggleButton::ToggleButton(std::shared_ptr<DisplayObject> skinDefault, std::shared_ptr<DisplayObject> skinSelected)
    : skinDefault_(std::move(skinDefault)), skinSelected_(std::move(skinSelected)) {
    if (skinDefault_) addChild(skinDefault_);
    if (skinSelected_) addChild(skinSelected_);
    showState();
}

void ToggleButton::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

// The old icon is disposed, and the new one keeps the x it came with until setSkinWidth centres
// it.
void ToggleButton::replace(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> icon) {
    if (slot) removeChild(slot.get(), true);
    slot = std::move(icon);
    if (slot) addChild(slot);
    showState();
}

void ToggleButton::setDefaultIcon(std::shared_ptr<DisplayObject> icon) { replace(iconDefault_, std::move(icon)); }

void ToggleButton::setSelectedIcon(std::shared_ptr<DisplayObject> icon) { replace(iconSelected_, std::move(icon)); }

void ToggleButton::setSkinWidth(double value) {
    for (const auto& skin : {skinDefault_, skinSelected_})
        if (skin) skin->setWidth(value);
    for (const auto& icon : {iconDefault_, iconSelected_})
        if (icon) icon->setX((value - icon->width()) / 2);
}

void ToggleButton::showState() {
    // A selected tab without a selected skin goes on showing the default one; the icons follow the
    // same rule.
    if (skinDefault_) skinDefault_->setVisible(!selected_ || !skinSelected_);
    if (skinSelected_) skinSelected_->setVisible(selected_);
    if (iconDefault_) iconDefault_->setVisible(!selected_ || !iconSelected_);
    if (iconSelected_) iconSelected_->setVisible(selected_);
}

void ToggleButton::respondToEvent(Event& event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent) return;
    const Touch* touch = touchEvent->getTouch(*this, TouchPhase::Ended);
    if (!touch || !hitTest(touch->locationIn(*this))) return;
    // Holds the tab through the dispatch, since a listener may rebuild the bar and drop the last
    // other reference to it.
    auto self = weak_from_this().lock();
    dispatchEventWith(events::kTriggered);
}

TabBar::TabBar(TabFactory factory, TabInitializer initializer)
    : factory_(std::move(factory)), initializer_(std::move(initializer)) {}

void TabBar::setTabCount(std::size_t count) {
    for (auto& tab : tabs_) removeChild(tab.get(), true);
    tabs_.clear();
    selected_ = -1;
    for (std::size_t i = 0; i < count; ++i) {
        auto tab = factory_();
        ToggleButton* raw = tab.get();
        // The raw pointer avoids a tab that owns itself through its own listener.
        tab->addEventListener(events::kTriggered, [this, raw](Event&) {
            for (std::size_t j = 0; j < tabs_.size(); ++j)
                if (tabs_[j].get() == raw) setSelectedIndex(static_cast<int>(j));
        });
        if (initializer_) initializer_(*tab, i);
        addChild(tab);
        tabs_.push_back(std::move(tab));
    }
    if (!tabs_.empty()) {
        // Set directly, because setSelectedIndex would raise kChange.
        selected_ = 0;
        tabs_[0]->setSelected(true);
    }
}

void TabBar::setSelectedIndex(int index) {
    // A negative index is ignored too, so this method cannot clear the selection.
    if (index == selected_ || index < 0 || index >= static_cast<int>(tabs_.size())) return;
    if (selected_ >= 0) tabs_[selected_]->setSelected(false);
    selected_ = index;
    tabs_[selected_]->setSelected(true);
    dispatchEventWith(events::kChange);
}

void TabBar::layout(double width) {
    if (tabs_.empty()) return;
    const double cTab = static_cast<double>(tabs_.size());
    if (cTab > 1 && cTab * tabs_[0]->skinWidth() > width)
        for (const auto& tab : tabs_) tab->setSkinWidth(width / cTab);
    const double dxTab = tabs_[0]->skinWidth();
    if (tabs_.size() == 1) {
        tabs_[0]->setX((width - dxTab) / 2);
        return;
    }
    // Three tabs of 100 over 400 get a step of 150 and stand at 0, 150 and 300. A single tab has
    // returned above, as it would divide by zero here.
    const double step = (width - dxTab) / static_cast<double>(tabs_.size() - 1);
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setX(step * static_cast<double>(i));
}

}  // namespace plat
