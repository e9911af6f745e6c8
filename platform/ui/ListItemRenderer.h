#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/ListCollection.h"

namespace plat {

class List;

// A row of a List: the list makes rows through its factory, hands each one an item, an index and
// itself as owner, and recycles rows whose items scrolled out of view for others.
//
// Each setter does nothing when given the value already held; otherwise it stores it and marks
// the row invalid ("data" for index, owner, factoryID and data; "selected" for isSelected, which
// also raises events::kChange on the row; "layout" for padding). The list validates its rows before
// measuring them: the first validation runs initialize, and every validation of an invalid row runs
// draw, which runs commitData when the data is invalid, then autoSizeIfNeeded, then layoutChildren.
class ListItemRenderer : public DisplayObjectContainer {
public:
    enum Invalidation : unsigned { kData = 1, kSelected = 2, kLayout = 4, kSize = 8, kAll = 15 };

    int index() const { return index_; }
    void setIndex(int index);
    List* owner() const { return owner_; }
    void setOwner(List* owner);
    const std::string& factoryID() const { return factoryID_; }
    void setFactoryID(std::string factoryID);
    const ListCollection::Item& data() const { return data_; }
    void setData(ListCollection::Item data);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    double padding() const { return padding_; }
    void setPadding(double padding);

    // A size the owner imposes; NaN leaves that direction to the row.
    double explicitWidth() const { return explicitWidth_; }
    double explicitHeight() const { return explicitHeight_; }
    void setExplicitSize(double width, double height);
    // What the list spaces the row by: the explicit height, else the size autoSizeIfNeeded settled
    // on, else the content's extent below the row's origin.
    double measuredHeight() const;

    void invalidate(unsigned flags = kAll) { flags_ |= flags; }
    bool isInvalid(unsigned flags = kAll) const { return ((flags_ | drawing_) & flags) != 0; }
    void validate();
    std::string typeName() const override { return "ListItemRenderer"; }

protected:
    virtual void initialize() {}
    virtual void draw();
    virtual void commitData() {}
    // Answers whether the size changed.
    virtual bool autoSizeIfNeeded() { return false; }
    virtual void layoutChildren() {}
    // For autoSizeIfNeeded; answers whether the size changed.
    bool setSizeInternal(double width, double height);

private:
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    int index_ = -1;
    List* owner_ = nullptr;
    std::string factoryID_;
    ListCollection::Item data_;
    bool selected_ = false;
    double padding_ = 0;
    double explicitWidth_ = kNone, explicitHeight_ = kNone;
    double actualWidth_ = kNone, actualHeight_ = kNone;
    unsigned flags_ = kAll;
    unsigned drawing_ = 0;
    bool initialized_ = false;
};

}  // namespace plat
