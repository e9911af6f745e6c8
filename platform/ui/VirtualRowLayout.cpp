/*
 * Keeps one height per row, negative for rows not measured, and derives the tops from them as
 * running sums. Changes only mark the sums stale; the next query rebuilds them, so a run of
 * changes costs one rebuild.
 */
#include "platform/ui/VirtualRowLayout.h"

#include <algorithm>
#include <iterator>

namespace plat {

void VirtualRowLayout::reset(std::size_t count) {
    heights_.assign(count, kUnmeasured);
    dirty_ = true;
}

void VirtualRowLayout::insert(std::size_t index) {
    heights_.insert(heights_.begin() + static_cast<std::ptrdiff_t>(std::min(index, heights_.size())), kUnmeasured);
    dirty_ = true;
}

void VirtualRowLayout::erase(std::size_t index) {
    if (index >= heights_.size()) return;
    heights_.erase(heights_.begin() + static_cast<std::ptrdiff_t>(index));
    dirty_ = true;
}

void VirtualRowLayout::forget(std::size_t index) {
    heights_.at(index) = kUnmeasured;
    dirty_ = true;
}

void VirtualRowLayout::forgetAll() { reset(heights_.size()); }

void VirtualRowLayout::setHeight(std::size_t index, double height) {
    // Clamped because a negative height means unmeasured.
    height = std::max(0.0, height);
    // The first height measured becomes the estimate for all unmeasured rows, so the tops go stale
    // even if this slot keeps its value.
    if (typical_ < 0) {
        typical_ = height;
        dirty_ = true;
    }
    double& slot = heights_.at(index);
    if (slot == height) return;
    slot = height;
    dirty_ = true;
}

double VirtualRowLayout::heightOf(std::size_t index) const {
    const double height = heights_[index];
    if (height >= 0) return height;
    return typical_ >= 0 ? typical_ : 0.0;
}

void VirtualRowLayout::update() const {
    if (!dirty_) return;
    // One entry more than there are rows: heights 10 and 20 give tops 0, 10, 30.
    tops_.resize(heights_.size() + 1);
    tops_[0] = 0;
    for (std::size_t i = 0; i < heights_.size(); ++i) tops_[i + 1] = tops_[i] + heightOf(i);
    dirty_ = false;
}

double VirtualRowLayout::top(std::size_t index) const {
    update();
    return tops_.at(std::min(index, heights_.size()));
}

double VirtualRowLayout::contentHeight() const {
    update();
    return tops_.back();
}

std::size_t VirtualRowLayout::indexAt(double y) const {
    update();
    // tops_[i + 1] is the bottom of row i. A row of no height standing at or below y counts too,
    // so that rows not measured yet, and estimated at nothing, are still reached.
    auto bottom = std::upper_bound(tops_.begin() + 1, tops_.end(), y);
    // With heights 10, 0, 0 and y = 10, no bottom lies below y and the first search gives 3; the
    // first top at or below y is row 1's, and the smaller index wins.
    auto top = std::lower_bound(tops_.begin(), tops_.end() - 1, y);
    return static_cast<std::size_t>(
        std::min(std::distance(tops_.begin() + 1, bottom), std::distance(tops_.begin(), top)));
}

}  // namespace plat
