#pragma once
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace plat {

// A box that a tap ticks and unticks: one skin while unselected, another while selected, and an
// optional label to the right of the box, centred on it vertically. A tap that ends on the box or
// its label flips the state; every change, by a tap or by code, raises events::kChange. To set it
// by code without telling anyone, take the listener off first.
//
// It reacts through respondToEvent, so stripping its listeners leaves it working.
class CheckBox : public DisplayObjectContainer {
public:
    CheckBox(std::shared_ptr<DisplayObject> skinUnselected, std::shared_ptr<DisplayObject> skinSelected);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // The label stands `gap` units right of the box.
    void setLabel(std::shared_ptr<DisplayObject> label, double gap);
    const std::shared_ptr<DisplayObject>& label() const { return label_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    std::string typeName() const override { return "CheckBox"; }
    std::string textContent() const override;

protected:
    void respondToEvent(Event& event) override;

private:
    void showState();

    std::shared_ptr<DisplayObject> skinUnselected_;
    std::shared_ptr<DisplayObject> skinSelected_;
    std::shared_ptr<DisplayObject> label_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace plat
