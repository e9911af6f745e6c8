#pragma once
#include <cstddef>
#include <vector>

namespace plat {

// Where each row of a vertical list stands when only the rows shown so far have been measured:
// rows stack from 0 downwards without gaps, and a row not yet measured counts as tall as the first
// row that was (0 before any), so the rows above a scrolled-to place need never be made.
class VirtualRowLayout {
public:
    // count rows, none measured.
    void reset(std::size_t count);
    // A row not yet measured enters at index.
    void insert(std::size_t index);
    void erase(std::size_t index);
    // The row at index is measured again when next shown.
    void forget(std::size_t index);
    void forgetAll();
    void setHeight(std::size_t index, double height);

    std::size_t count() const { return heights_.size(); }
    bool isMeasured(std::size_t index) const { return heights_.at(index) >= 0; }
    double top(std::size_t index) const;
    double contentHeight() const;
    // The first row whose bottom lies below y, or that has no height and stands at or below y;
    // count() when there is none.
    std::size_t indexAt(double y) const;

private:
    static constexpr double kUnmeasured = -1;
    double heightOf(std::size_t index) const;
    void update() const;

    std::vector<double> heights_;
    double typical_ = kUnmeasured;
    // Tops of every row and, last, the content's bottom; rebuilt when a height changed.
    mutable std::vector<double> tops_{0.0};
    mutable bool dirty_ = false;
};

}  // namespace plat
