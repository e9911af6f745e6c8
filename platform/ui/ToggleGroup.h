#pragma once
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace plat {

class CheckBox;

// Radio behaviour over check boxes: at most one member is selected, and once one is, a tap on it
// does not untick it. The first member that joins a group with none selected becomes selected, so
// a group always holds a selection once it has members, unless made without requiring one: then
// members join unselected and the group stays empty until one is picked. Each new selection
// raises events::kChange on the group.
class ToggleGroup : public EventDispatcher {
public:
    explicit ToggleGroup(bool fRequireSelection = true) : fRequireSelection_(fRequireSelection) {}
    ~ToggleGroup() override;

    void addItem(const std::shared_ptr<CheckBox>& item);
    void removeItem(const CheckBox& item);
    void removeAllItems();
    // Selects the member (nothing for one that is not a member).
    void setSelectedItem(const CheckBox& item);
    std::shared_ptr<CheckBox> selectedItem() const { return selected_.lock(); }
    // Unticks the selected member and leaves the group without a selection until one is picked
    // again; raises events::kChange when a member was selected.
    void clearSelection();
    std::size_t cItem() const { return members_.size(); }

private:
    struct Member {
        std::weak_ptr<CheckBox> item;
        ListenerId listener;
    };
    void onChange(const std::shared_ptr<CheckBox>& item);

    std::vector<Member> members_;
    std::weak_ptr<CheckBox> selected_;
    bool fChanging_ = false;
    bool fRequireSelection_;
};

}  // namespace plat
