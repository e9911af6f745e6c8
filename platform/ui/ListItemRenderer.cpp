/*
 * Gathers changes to a row as flag bits, so that several setter calls cost a single draw when the
 * list next validates the row.
 */
#include "platform/ui/ListItemRenderer.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {
// NaN stands for an unset size and never equals itself; without the second test, setting NaN again
// would count as a change.
bool sameSize(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

void ListItemRenderer::setIndex(int index) {
    if (index == index_) return;
    index_ = index;
    invalidate(kData);
}

void ListItemRenderer::setOwner(List* owner) {
    if (owner == owner_) return;
    owner_ = owner;
    invalidate(kData);
}

void ListItemRenderer::setFactoryID(std::string factoryID) {
    if (factoryID == factoryID_) return;
    factoryID_ = std::move(factoryID);
    invalidate(kData);
}

void ListItemRenderer::setData(ListCollection::Item data) {
    if (data == data_) return;
    data_ = std::move(data);
    invalidate(kData);
}

void ListItemRenderer::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    invalidate(kSelected);
    dispatchEventWith(events::kChange);
}

void ListItemRenderer::setPadding(double padding) {
    if (padding == padding_) return;
    padding_ = padding;
    invalidate(kLayout);
}

void ListItemRenderer::setExplicitSize(double width, double height) {
    if (sameSize(width, explicitWidth_) && sameSize(height, explicitHeight_)) return;
    explicitWidth_ = width;
    explicitHeight_ = height;
    invalidate(kSize);
}

double ListItemRenderer::measuredHeight() const {
    if (!std::isnan(explicitHeight_)) return explicitHeight_;
    if (!std::isnan(actualHeight_)) return actualHeight_;
    // The bounds are taken in the row's own space; content ending above the origin counts as 0,
    // not as a negative height.
    return std::max(0.0, getBounds(this).bottom());
}

bool ListItemRenderer::setSizeInternal(double width, double height) {
    if (sameSize(width, actualWidth_) && sameSize(height, actualHeight_)) return false;
    actualWidth_ = width;
    actualHeight_ = height;
    return true;
}

void ListItemRenderer::validate() {
    if (isDisposed()) return;
    if (!initialized_) {
        initialized_ = true;
        initialize();
    }
    if (flags_ == 0) return;
    // The bits move to drawing_ so that isInvalid still answers for them during draw, while an
    // invalidate made by draw itself lands in flags_ and waits for the next validate. With kData
    // and kLayout set, drawing_ becomes 5 and flags_ 0.
    drawing_ = flags_;
    flags_ = 0;
    draw();
    drawing_ = 0;
}

void ListItemRenderer::draw() {
    if (isInvalid(kData)) commitData();
    autoSizeIfNeeded();
    layoutChildren();
}

}  // namespace plat
