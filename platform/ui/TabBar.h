#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace plat {

// A tab: one skin while unselected, another while selected, each with an optional icon on top. A
// tap that ends on it raises events::kTriggered on the tab alone (it does not bubble); the tab
// bar decides what the tap selects. An untouchable tab lets taps through.
class ToggleButton : public DisplayObjectContainer {
public:
    ToggleButton(std::shared_ptr<DisplayObject> skinDefault, std::shared_ptr<DisplayObject> skinSelected);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setDefaultIcon(std::shared_ptr<DisplayObject> icon);
    void setSelectedIcon(std::shared_ptr<DisplayObject> icon);
    const std::shared_ptr<DisplayObject>& defaultIcon() const { return iconDefault_; }
    const std::shared_ptr<DisplayObject>& selectedIcon() const { return iconSelected_; }
    const std::shared_ptr<DisplayObject>& skinDefault() const { return skinDefault_; }
    // The width of the tab's face, which its icons are centred on.
    double skinWidth() const { return skinDefault_ ? skinDefault_->width() : width(); }
    // Stretches both skins to `value` across, keeping their height, and centres the icons on them.
    void setSkinWidth(double value);
    std::string typeName() const override { return "ToggleButton"; }

protected:
    void respondToEvent(Event& event) override;

private:
    void showState();
    void replace(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> icon);

    std::shared_ptr<DisplayObject> skinDefault_, skinSelected_, iconDefault_, iconSelected_;
    bool selected_ = false;
};

// A row of tabs, one of them selected. The factory makes each tab and the initializer dresses it
// with its index. Selecting another tab, by a tap or by code, raises events::kChange on the bar;
// selecting the tab already selected raises nothing.
class TabBar : public DisplayObjectContainer {
public:
    using TabFactory = std::function<std::shared_ptr<ToggleButton>()>;
    using TabInitializer = std::function<void(ToggleButton& tab, std::size_t index)>;

    TabBar(TabFactory factory, TabInitializer initializer);
    // Makes `count` tabs anew, the first one selected, without a change event.
    void setTabCount(std::size_t count);
    std::size_t tabCount() const { return tabs_.size(); }
    const std::shared_ptr<ToggleButton>& tab(std::size_t index) const { return tabs_.at(index); }
    // -1 without tabs.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    // Spreads the tabs over `width`: the first at the left edge, the last at the right, even gaps
    // between; a single tab is centred. Tabs too wide to stand side by side share the width.
    void layout(double width);
    std::string typeName() const override { return "TabBar"; }

private:
    TabFactory factory_;
    TabInitializer initializer_;
    std::vector<std::shared_ptr<ToggleButton>> tabs_;
    int selected_ = -1;
};

}  // namespace plat
